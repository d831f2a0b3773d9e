#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "filter/run_texts.h"

namespace xuanhao {

// The candidate values a run over `texts` works with, as the run sorts them
// (largest first); nothing when the texts open no run (its message is shown
// through the message box port, as a run would show it).
std::optional<std::vector<std::int32_t>> RunCandidates(const RunTexts& texts,
                                                       std::int32_t groupSize);

// Whether the row is one of the combinations a run forms from the candidates
// (sorted ascending): each of its values among them, as often as it holds it.
bool IsCombinationOf(std::span<const std::int32_t> row,
                     const std::vector<std::int32_t>& sortedCandidates);

}  // namespace xuanhao
