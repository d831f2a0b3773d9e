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
        const NarrowResult narrowed =
            NarrowRun(record.texts, record.lineSize, 0, record.conditions, options);
        return narrowed.opened && !narrowed.cancelled && streamed == record.foundCount;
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

bool GatherSurvivors(const RunRecord& record, std::vector<std::int32_t>& rows,
                     const ProgressCheck& progress) {
    if (record.KeptCount() == record.foundCount) {
        rows = record.keptRows;
        return true;
    }
    rows.clear();
    rows.reserve(static_cast<std::size_t>(record.foundCount) *
                 static_cast<std::size_t>(record.lineSize));
    std::uint64_t streamed = 0;
    const double total = static_cast<double>(record.foundCount);
    return StreamSurvivors(
        record,
        [&](RowBatch& batch) {
            AppendRows(batch, rows);
            return true;
        },
        [&] { return !progress || progress(static_cast<double>(streamed) / total, streamed); },
        streamed);
}

}  // namespace xuanhao
