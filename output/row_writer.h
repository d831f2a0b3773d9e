#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <memory>
#include <span>
#include <string>
#include <string_view>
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
    // `rowEnd` ends every row after its members (a slip's "+ 05 09"), with a
    // space before it; `twoDigits` writes 3 as 03 (as a slip always does).
    RowWriter(RowFormat format, std::int32_t lineSize, BlockSink& sink, std::string_view rowEnd = {},
              bool twoDigits = false);

    // The start of the output: for CSV a UTF-8 byte order mark, so that a
    // spreadsheet reads the Chinese header, then the header line.
    void Header();

    // One combination of lineSize members. Rows come mostly in the search's
    // order, where a row shares its first members with the one before: their
    // text is copied from that row's line at once.
    void Row(const std::int32_t* members) {
        if (lineSize_ < 1) return;  // no run reports rows of no members
        std::int32_t shared = 0;
        if (previousStart_ != nullptr) {
            while (shared < lineSize_ && members[shared] == kept_[shared].value) ++shared;
        }
        const std::int32_t from = std::min(shared, lineSize_ - 1);
        RowFrom(from, members + from);
    }

    // Rows one after another, lineSize values each.
    void Rows(std::span<const std::int32_t> values) {
        const auto step = static_cast<std::size_t>(lineSize_);
        for (std::size_t r = 0; r + step <= values.size(); r += step) Row(values.data() + r);
    }

    // Rows told by what differs from the row before (see RowBatch): no
    // comparing, the shared members' text is copied from the line before.
    void ToldRows(std::span<const std::int32_t> told) {
        if (lineSize_ < 1) return;
        const std::int32_t* at = told.data();
        const std::int32_t* const end = at + told.size();
        while (at < end) {
            const std::int32_t from = std::clamp(*at++, 0, lineSize_ - 1);
            RowFrom(from, at);
            at += lineSize_ - from;
        }
    }

    // Hands what is buffered to the sink; false once the sink has failed.
    bool Flush();

    // False once the sink has failed.
    bool Ok() const { return !failed_; }

    std::uint64_t RowsWritten() const { return rowsWritten_; }
    std::int32_t LineSize() const { return lineSize_; }

  private:
    // A row whose members before depth `from` are those of the row before and
    // whose members from there on are tail[0..lineSize - from).
    void RowFrom(std::int32_t from, const std::int32_t* tail) {
        if (static_cast<std::size_t>(end_ - at_) < rowRoom_) Flush();
        if (format_ == RowFormat::kCsv) PutNumber();
        char* const membersStart = at_;
        std::int32_t c = 0;
        if (from > 0 && previousStart_ != nullptr) {
            // The shared members' text from the line before, in blocks of 16
            // bytes (moved, as a short line before may overlap): the bytes past
            // `shared` are written over below.
            const std::uint32_t shared = kept_[from - 1].textEnd;
            for (std::uint32_t k = 0; k < shared; k += 16)
                std::memmove(at_ + k, previousStart_ + k, 16);
            at_ += shared;
            c = from;
        }
        for (; c < from; ++c) PutKept(c, kept_[c].value, membersStart);
        for (; c < lineSize_; ++c) PutKept(c, tail[c - from], membersStart);
        previousStart_ = membersStart;
        if (!rowEnd_.empty()) {
            std::memcpy(at_, rowEnd_.data(), rowEnd_.size());  // after the last member's separator
            at_ += rowEnd_.size() + 1;
        }
        at_[-1] = '\n';  // the last member's separator (or the row's end) ends the line
        ++rowsWritten_;
    }

    // The member at depth c, kept for the next row with where its text ends in the line.
    void PutKept(std::int32_t c, std::int32_t value, const char* membersStart) {
        kept_[c].value = value;
        PutMember(value);
        kept_[c].textEnd = static_cast<std::uint32_t>(at_ - membersStart);
    }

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
    bool twoDigits_;
    std::int32_t lineSize_;
    char separator_;
    std::string rowEnd_;  // what ends each row after its members; empty for none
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
    // line, written with every row. A cache line of padding on either side
    // keeps them off the lines of other small allocations: the search, on
    // another thread, reads its own at every step, and a shared line would
    // go back and forth between the cores with every row.
    struct KeptMember {
        std::int32_t value;
        std::uint32_t textEnd;
    };
    static constexpr std::int32_t kPadding = 64 / static_cast<std::int32_t>(sizeof(KeptMember));
    std::vector<KeptMember> keptStorage_;
    KeptMember* kept_;  // the first member past the padding
    // The line of the row before; null when it is no longer in the buffer.
    const char* previousStart_ = nullptr;

    // The next CSV row number as text with its separator, right-aligned in rowNumber_.
    std::array<char, 24> rowNumber_{};
    std::size_t rowNumberStart_ = 0;
};

}  // namespace xuanhao
