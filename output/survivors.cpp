#include "output/survivors.h"

#include <span>

#include "output/atomic_file.h"
#include "output/row_pipeline.h"
#include "output/row_writer.h"
#include "run/gather_survivors.h"

namespace xuanhao {

namespace {

constexpr std::size_t kRowsBetweenChecks = 65536;

}  // namespace

bool WriteSurvivors(BlockSink& sink, RowFormat format, const RunRecord& record,
                    const ProgressCheck& progress) {
    RowWriter writer(format, record.lineSize, sink);
    writer.Header();
    const double total = record.foundCount > 0 ? static_cast<double>(record.foundCount) : 1.0;
    // The rows found so far are the rows written: the share is of the exact total.
    const auto share = [&](std::uint64_t written) {
        return !progress || progress(static_cast<double>(written) / total, written);
    };
    if (record.KeptCount() == record.foundCount) {
        const auto step = static_cast<std::size_t>(record.lineSize) * kRowsBetweenChecks;
        const std::span<const std::int32_t> rows(record.keptRows);
        for (std::size_t at = 0; at < rows.size(); at += step) {
            writer.Rows(rows.subspan(at, std::min(step, rows.size() - at)));
            if (!writer.Flush() || !share(writer.RowsWritten())) return false;
        }
        return writer.Flush();
    }
    // The rows are formatted and written on a second thread while the search goes on.
    std::uint64_t streamed = 0;
    RowPipeline pipeline(writer);
    const bool all = StreamSurvivors(
        record, [&](RowBatch& batch) { return pipeline.Push(batch); },
        [&] { return share(pipeline.Written()); }, streamed);
    const bool written = pipeline.Finish();
    return written && writer.Flush() && all;
}

Result<Written> SaveSurvivors(const std::string& path, RowFormat format, const RunRecord& record,
                              const ProgressCheck& progress) {
    return WriteFileAtomically(
        path, [&](BlockSink& sink) { return WriteSurvivors(sink, format, record, progress); });
}

}  // namespace xuanhao
