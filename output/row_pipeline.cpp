#include "output/row_pipeline.h"

namespace xuanhao {

RowPipeline::RowPipeline(RowWriter& writer) : writer_(writer), thread_([this] { Write(); }) {}

RowPipeline::~RowPipeline() { Finish(); }

bool RowPipeline::Push(RowBatch& batch) {
    std::unique_lock lock(mutex_);
    changed_.wait(lock, [this] { return waiting_ < kBatches || failed_; });
    if (failed_) return false;
    // The slot's vector goes back to the search in exchange: the same size, no copy.
    std::vector<std::int32_t>& slot = batches_[next_];
    if (slot.size() != batch.values.size()) slot.assign(batch.values.size(), 0);
    slot.swap(batch.values);
    filled_[next_] = batch.filled;
    rows_[next_] = batch.rows;
    next_ = (next_ + 1) % kBatches;
    ++waiting_;
    changed_.notify_all();
    return true;
}

bool RowPipeline::Finish() {
    {
        std::lock_guard lock(mutex_);
        finishing_ = true;
    }
    changed_.notify_all();
    if (thread_.joinable()) thread_.join();
    return !failed_;
}

void RowPipeline::Write() {
    std::unique_lock lock(mutex_);
    while (true) {
        changed_.wait(lock, [this] { return waiting_ > 0 || finishing_; });
        if (waiting_ == 0) return;  // finishing, and everything is written
        const std::size_t at = (next_ + kBatches - waiting_) % kBatches;
        const std::span<const std::int32_t> told(batches_[at].data(), filled_[at]);
        const std::size_t rows = rows_[at];
        lock.unlock();
        writer_.ToldRows(told);
        written_ += rows;
        const bool ok = writer_.Ok();
        lock.lock();
        --waiting_;
        if (!ok) failed_ = true;
        changed_.notify_all();
        if (!ok) return;
    }
}

}  // namespace xuanhao
