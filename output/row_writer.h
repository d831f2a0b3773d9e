#pragma once

#include <array>
#include <cstdint>
#include <cstring>
#include <memory>
#include <span>
#include <vector>

#include "output/block_sink.h"
#include "output/row_format.h"

namespace xuanhao {

// Formats surviving combinations into a large buffer and hands it to a sink a
// block at a time: each member's text is copied from a table filled on first
// use, the CSV row number is counted up as text, and nothing goes through a
// stream per number. The bytes are those of the format, exactly.
class RowWriter {
  public:
    RowWriter(RowFormat format, std::int32_t groupSize, BlockSink& sink);

    // The start of the output: for CSV a UTF-8 byte order mark, so that a
    // spreadsheet reads the Chinese header, then the header line.
    void Header();

    // One combination of groupSize members. Rows come mostly in the search's
    // order, where a row shares its first members with the one before: their
    // text is copied from that row's line at once.
    void Row(const std::int32_t* members) {
        if (groupSize_ < 1) return;  // no run reports rows of no members
        if (static_cast<std::size_t>(end_ - at_) < rowRoom_) Flush();
        if (format_ == RowFormat::kCsv) PutNumber();
        char* const membersStart = at_;
        std::int32_t c = 0;
        if (previousStart_ != nullptr) {
            while (c < groupSize_ && members[c] == previous_[static_cast<std::size_t>(c)]) ++c;
            if (c > 0) {
                // In blocks of 16 bytes: the bytes past `shared` are written over
                // below, and the line before ends before at_, so nothing read is
                // written first.
                const std::uint32_t shared = memberEnd_[static_cast<std::size_t>(c - 1)];
                for (std::uint32_t k = 0; k < shared; k += 16)
                    std::memcpy(at_ + k, previousStart_ + k, 16);
                at_ += shared;
            }
        }
        for (; c < groupSize_; ++c) {
            const auto at = static_cast<std::size_t>(c);
            previous_[at] = members[c];
            PutMember(members[c]);
            memberEnd_[at] = static_cast<std::uint32_t>(at_ - membersStart);
        }
        previousStart_ = membersStart;
        at_[-1] = '\n';  // the last member's separator ends the line
        ++rowsWritten_;
    }

    // Rows one after another, groupSize values each.
    void Rows(std::span<const std::int32_t> values) {
        const auto step = static_cast<std::size_t>(groupSize_);
        for (std::size_t r = 0; r + step <= values.size(); r += step) Row(values.data() + r);
    }

    // Hands what is buffered to the sink; false once the sink has failed.
    bool Flush();

    // False once the sink has failed.
    bool Ok() const { return !failed_; }

    std::uint64_t RowsWritten() const { return rowsWritten_; }
    std::int32_t GroupSize() const { return groupSize_; }

  private:
    // Member texts with their separator, 16 bytes a slot, for the values in a
    // window around the first one met.
    static constexpr std::int64_t kTabledValues = 1 << 16;
    struct MemberText {
        char bytes[16];
    };

    void PutMember(std::int32_t value) {
        const std::int64_t slot = std::int64_t{value} - tableBase_;
        if (slot >= 0 && slot < kTabledValues) {
            const auto s = static_cast<std::size_t>(slot);
            if (textLength_[s] == 0) FillMember(value, s);
            std::memcpy(at_, table_[s].bytes, sizeof(MemberText));
            at_ += textLength_[s];
        } else {
            PutMemberOutsideTable(value);
        }
    }
    void FillMember(std::int32_t value, std::size_t slot);
    void PutMemberOutsideTable(std::int32_t value);
    void PutNumber();
    void CountRowNumberUp();

    RowFormat format_;
    std::int32_t groupSize_;
    char separator_;
    BlockSink& sink_;
    bool failed_ = false;
    std::uint64_t rowsWritten_ = 0;
    std::size_t rowRoom_;  // bytes one row may take, with the overrun of 16-byte copies

    std::unique_ptr<char[]> buffer_;
    char* at_;
    char* end_;

    std::int64_t tableBase_ = INT64_MIN / 2;  // set by the first member
    bool tablePlaced_ = false;
    std::vector<MemberText> table_;
    std::vector<std::uint8_t> textLength_;  // 0: slot not filled yet

    // The members of the row before and where each one's text ends in its
    // line; previousStart_ is null when that line is no longer in the buffer.
    std::vector<std::int32_t> previous_;
    std::vector<std::uint32_t> memberEnd_;
    const char* previousStart_ = nullptr;

    // The next CSV row number as text with its separator, right-aligned in rowNumber_.
    std::array<char, 24> rowNumber_{};
    std::size_t rowNumberStart_ = 0;
};

}  // namespace xuanhao
