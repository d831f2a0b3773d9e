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

namespace {

bool Write(BlockSink& sink, RowFormat format, const RunRecord& record, const ProgressCheck& progress,
           std::string_view rowEnd, bool twoDigits) {
    RowWriter writer(format, record.lineSize, sink, rowEnd, twoDigits);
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

}  // namespace

Outcome<void> WriteSurvivors(BlockSink& sink, RowFormat format, const RunRecord& record,
                             const ProgressCheck& progress, std::string_view rowEnd, bool twoDigits) {
    // Remembers whether the destination refused a block, to tell a failure from a cancel.
    class WatchedSink final : public BlockSink {
      public:
        explicit WatchedSink(BlockSink& to) : to_(to) {}
        bool Write(std::string_view block) override { return to_.Write(block) || (refused = true, false); }
        bool refused = false;

      private:
        BlockSink& to_;
    } watched(sink);
    if (Write(watched, format, record, progress, rowEnd, twoDigits)) return {};
    if (watched.refused) return Failure{"写入失败"};
    return Cancelled{};
}

Outcome<void> SaveSurvivors(const std::string& path, RowFormat format, const RunRecord& record,
                            const ProgressCheck& progress, std::string_view rowEnd, bool twoDigits) {
    return WriteFileAtomically(path,
                               [&](BlockSink& sink) { return Write(sink, format, record, progress, rowEnd, twoDigits); });
}

}  // namespace xuanhao
