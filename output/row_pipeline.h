#pragma once

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <span>
#include <thread>
#include <vector>

#include "engine/pruned_search.h"
#include "output/row_writer.h"

namespace xuanhao {

// Formats and writes rows on a thread of its own while the caller goes on
// finding the next ones: a few batches wait between the two, and the caller
// waits only when all of them are full.
class RowPipeline {
  public:
    explicit RowPipeline(RowWriter& writer);
    ~RowPipeline();
    RowPipeline(const RowPipeline&) = delete;
    RowPipeline& operator=(const RowPipeline&) = delete;

    // Takes the batch's rows, giving it an empty vector of the same size in
    // exchange; false once the writer has failed.
    bool Push(RowBatch& batch);

    // Waits until every row handed over is written; false when the writer failed.
    bool Finish();

    // Rows written so far.
    std::uint64_t Written() const { return written_; }

  private:
    static constexpr std::size_t kBatches = 4;
    void Write();

    RowWriter& writer_;
    std::mutex mutex_;
    std::condition_variable changed_;
    std::vector<std::int32_t> batches_[kBatches];
    std::size_t filled_[kBatches] = {};
    std::size_t rows_[kBatches] = {};
    std::size_t next_ = 0;     // the next batch to fill
    std::size_t waiting_ = 0;  // filled and not yet written, from next_ - waiting_ on
    bool finishing_ = false;
    std::atomic<bool> failed_{false};
    std::atomic<std::uint64_t> written_{0};
    std::thread thread_;
};

}  // namespace xuanhao
