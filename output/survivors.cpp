#include "output/survivors.h"

#include <span>

#include "filter/text_window.h"
#include "output/atomic_file.h"
#include "output/row_writer.h"
#include "run/narrow.h"
#include "run/run.h"

namespace xuanhao {

namespace {
constexpr std::size_t kRowsBetweenChecks = 65536;
}  // namespace

bool WriteSurvivors(BlockSink& sink, RowFormat format, const RunRecord& record,
                    const ProgressCheck& progress) {
    RowWriter writer(format, record.groupSize, sink);
    writer.Header();
    const double total = record.foundCount > 0 ? static_cast<double>(record.foundCount) : 1.0;
    const auto share = [&](std::uint64_t written) {
        return !progress || progress(static_cast<double>(written) / total, written);
    };
    if (record.KeptCount() == record.foundCount) {
        const auto step = static_cast<std::size_t>(record.groupSize) * kRowsBetweenChecks;
        const std::span<const std::int32_t> rows(record.keptRows);
        for (std::size_t at = 0; at < rows.size(); at += step) {
            writer.Rows(rows.subspan(at, std::min(step, rows.size() - at)));
            if (!writer.Flush() || !share(writer.RowsWritten())) return false;
        }
        return writer.Flush();
    }
    const auto stream = [&](std::span<const std::int32_t> rows) {
        writer.Rows(rows);
        return writer.Ok();
    };
    if (record.conditions.Any()) {
        NarrowOptions options;
        options.keptRowLimit = 0;
        options.progress = [&](double, std::uint64_t) { return share(writer.RowsWritten()); };
        options.onRows = stream;
        const NarrowResult narrowed =
            NarrowRun(record.texts, record.groupSize, 0, record.conditions, options);
        return writer.Flush() && narrowed.opened && !narrowed.cancelled &&
               writer.RowsWritten() == record.foundCount;
    }
    TextWindow window;
    window.texts = record.texts;
    ProgramState state;
    state.pickIndex = NewPickIndex();
    state.groupSize = record.groupSize;
    RunOptions options;
    options.keptRowLimit = 0;
    // The rows found so far are the rows written: the share is of the exact total.
    options.progress = [&](double, std::uint64_t) { return share(writer.RowsWritten()); };
    options.onRows = stream;
    const RunResult streamed = RunFilter(window, state, options);
    return writer.Flush() && streamed.end == RunEnd::kReported &&
           writer.RowsWritten() == record.foundCount;
}

std::string SaveSurvivors(const std::string& path, RowFormat format, const RunRecord& record,
                          const ProgressCheck& progress) {
    return WriteFileAtomically(
        path, [&](BlockSink& sink) { return WriteSurvivors(sink, format, record, progress); });
}

}  // namespace xuanhao
