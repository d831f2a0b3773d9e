#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "conditions/conditions.h"
#include "filter/run_texts.h"

namespace xuanhao {

// What a run that ended with the report leaves to look at and to save: the
// texts it read, and the surviving combinations it kept (at most a limit);
// with further conditions, the survivors that pass them.
struct RunRecord {
    RunTexts texts;  // the six texts it read
    std::int32_t lineSize = 0;
    std::uint64_t foundCount = 0;        // every surviving combination
    std::vector<std::int32_t> keptRows;  // lineSize values a row, smallest first
    Conditions conditions;               // further conditions the rows pass

    std::uint64_t KeptCount() const {
        return lineSize > 0 ? keptRows.size() / static_cast<std::size_t>(lineSize) : 0;
    }
};

}  // namespace xuanhao
