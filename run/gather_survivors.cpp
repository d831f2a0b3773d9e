#include "run/gather_survivors.h"

#include "filter/text_window.h"
#include "run/narrow.h"
#include "run/run.h"

namespace xuanhao {

bool StreamSurvivors(const RunRecord& record, const RowStream& onRows,
                     const std::function<bool()>& goOn, std::uint64_t& streamed) {
    const RowStream counted = [&](RowBatch& batch) {
        streamed += batch.rows;
        return onRows(batch);
    };
    if (record.conditions.Any()) {
        NarrowOptions options;
        options.keptRowLimit = 0;
        options.progress = [&](double, std::uint64_t) { return goOn(); };
        options.onRows = counted;
        const Outcome<NarrowResult> narrowed =
            NarrowRun(record.texts, record.lineSize, 0, record.conditions, options);
        return narrowed && narrowed->opened && streamed == record.foundCount;
    }
    TextWindow window(record.texts);
    ProgramState state;
    state.pickIndex = NewPickIndex();
    state.groupSize = record.lineSize;  // the run forms lines of this many members
    RunOptions options;
    options.keptRowLimit = 0;
    options.progress = [&](double, std::uint64_t) { return goOn(); };
    options.onRows = counted;
    const RunResult run = RunFilter(window, state, options);
    return run.end == RunEnd::kReported && streamed == record.foundCount;
}

Outcome<std::vector<std::int32_t>> GatherSurvivors(const RunRecord& record,
                                                   const ProgressCheck& progress) {
    if (record.KeptCount() == record.foundCount) return record.keptRows;
    std::vector<std::int32_t> rows;
    rows.reserve(static_cast<std::size_t>(record.foundCount) *
                 static_cast<std::size_t>(record.lineSize));
    std::uint64_t streamed = 0;
    const double total = static_cast<double>(record.foundCount);
    const bool all = StreamSurvivors(
        record,
        [&](RowBatch& batch) {
            AppendRows(batch, rows);
            return true;
        },
        [&] { return !progress || progress(static_cast<double>(streamed) / total, streamed); },
        streamed);
    if (!all) return Cancelled{};
    return rows;
}

}  // namespace xuanhao
