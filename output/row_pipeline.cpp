#include "output/row_pipeline.h"

namespace xuanhao {

RowPipeline::RowPipeline(RowWriter& writer) : writer_(writer), thread_([this] { Write(); }) {}

RowPipeline::~RowPipeline() { Finish(); }

bool RowPipeline::Push(std::span<const std::int32_t> rows) {
    std::unique_lock lock(mutex_);
    changed_.wait(lock, [this] { return waiting_ < kBatches || failed_; });
    if (failed_) return false;
    batches_[next_].assign(rows.begin(), rows.end());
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
        std::vector<std::int32_t>& batch = batches_[(next_ + kBatches - waiting_) % kBatches];
        lock.unlock();
        writer_.Rows(batch);
        written_ += batch.size() / static_cast<std::size_t>(std::max(writer_.GroupSize(), 1));
        const bool ok = writer_.Ok();
        lock.lock();
        --waiting_;
        if (!ok) failed_ = true;
        changed_.notify_all();
        if (!ok) return;
    }
}

}  // namespace xuanhao
