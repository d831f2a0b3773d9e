#include "run/candidates.h"

#include <algorithm>

#include "filter/run_lists.h"
#include "filter/run_start.h"
#include "filter/text_window.h"

namespace xuanhao {

std::optional<std::vector<std::int32_t>> RunCandidates(const RunTexts& texts,
                                                       std::int32_t groupSize) {
    TextWindow window(texts);
    ProgramState state;
    state.pickIndex = NewPickIndex();
    state.groupSize = groupSize;
    RunLists lists;
    std::int32_t tickStart = 0;
    if (!OpenRun(window, state, lists, tickStart)) return std::nullopt;
    std::vector<std::int32_t> values = lists.candidateValues.Elements();
    lists.Release();
    return values;
}

bool IsCombinationOf(std::span<const std::int32_t> row,
                     const std::vector<std::int32_t>& sortedCandidates) {
    std::vector<std::int32_t> sorted(row.begin(), row.end());
    std::sort(sorted.begin(), sorted.end());
    return std::includes(sortedCandidates.begin(), sortedCandidates.end(), sorted.begin(),
                         sorted.end());
}

}  // namespace xuanhao
