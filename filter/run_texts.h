#pragma once

#include <string>

#include "filter/control_port.h"

namespace xuanhao {

// The six texts a run reads, by what each means, as typed (never validated).
struct RunTexts {
    std::string candidates;  // the candidate numbers
    std::string odd;         // the wanted count of odd members
    std::string even;        // the wanted count of even members
    std::string lower;       // the sum must lie above this
    std::string upper;       // and below this
    std::string target;      // two members must add up to this

    bool operator==(const RunTexts&) const = default;
};

// The texts of the window's six boxes: the one place their controls map to
// what they mean.
RunTexts ReadRunTexts(ControlPort& window);

// Sets the window's six boxes to the texts.
void WriteRunTexts(const RunTexts& texts, ControlPort& window);

}  // namespace xuanhao
