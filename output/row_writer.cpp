#include "output/row_writer.h"

#include <charconv>
#include <string>

namespace xuanhao {

namespace {
constexpr std::size_t kBufferBytes = std::size_t{1} << 20;
constexpr std::size_t kMemberBytes = 12;     // "-2147483648" and a separator
constexpr std::size_t kRowNumberBytes = 21;  // 20 digits and a separator
}  // namespace

RowWriter::RowWriter(RowFormat format, std::int32_t lineSize, BlockSink& sink, std::string_view rowEnd,
                     bool twoDigits)
    : format_(format),
      twoDigits_(twoDigits || format == RowFormat::kSlip),
      lineSize_(lineSize),
      separator_(format == RowFormat::kSpaced || format == RowFormat::kSlip ? ' ' : ','),
      rowEnd_(rowEnd),
      sink_(sink),
      rowRoom_(kRowNumberBytes + static_cast<std::size_t>(lineSize) * kMemberBytes + rowEnd.size() + 1 +
               sizeof(MemberText)),
      buffer_(new char[std::max(kBufferBytes, 2 * rowRoom_)]),
      at_(buffer_.get()),
      end_(buffer_.get() + std::max(kBufferBytes, 2 * rowRoom_)) {
    keptStorage_.resize(static_cast<std::size_t>(std::max(lineSize, 0)) + 2 * static_cast<std::size_t>(kPadding));
    kept_ = keptStorage_.data() + kPadding;
    rowNumber_.back() = separator_;
    rowNumberStart_ = rowNumber_.size() - 1;
    CountRowNumberUp();  // the first row is number 1
}

void RowWriter::Header() {
    if (format_ != RowFormat::kCsv) return;
    std::string header = "\xEF\xBB\xBF序号";
    for (std::int32_t c = 1; c <= lineSize_; ++c) header += ",号码" + std::to_string(c);
    header += '\n';
    if (static_cast<std::size_t>(end_ - at_) < header.size()) Flush();
    if (static_cast<std::size_t>(end_ - at_) < header.size()) {
        failed_ = failed_ || !sink_.Write(header);
        return;
    }
    std::memcpy(at_, header.data(), header.size());
    at_ += header.size();
}

bool RowWriter::Flush() {
    if (at_ != buffer_.get() && !failed_)
        failed_ = !sink_.Write({buffer_.get(), static_cast<std::size_t>(at_ - buffer_.get())});
    at_ = buffer_.get();
    previousStart_ = nullptr;
    return !failed_;
}

void RowWriter::FillMember(std::int32_t value, std::size_t slot) {
    MemberText& text = table_[slot];
    char* first = text.bytes;
    if (twoDigits_ && value >= 0 && value < 10) *first++ = '0';  // 03, as slips print it
    char* last = std::to_chars(first, text.bytes + sizeof(text.bytes), value).ptr;
    *last++ = separator_;
    textLength_[slot] = static_cast<std::uint8_t>(last - text.bytes);
}

void RowWriter::PutMemberOutsideTable(std::int32_t value) {
    if (!tablePlaced_) {
        // Centre the table on the first value met: a run's members lie close together.
        tablePlaced_ = true;
        tableBase_ = std::int64_t{value} - kTabledValues / 2;
        table_.resize(kTabledValues);
        textLength_.assign(kTabledValues, 0);
        PutMember(value);
        return;
    }
    if (twoDigits_ && value >= 0 && value < 10) *at_++ = '0';
    at_ = std::to_chars(at_, at_ + kMemberBytes, value).ptr;
    *at_++ = separator_;
}

void RowWriter::PutNumber() {
    const std::size_t length = rowNumber_.size() - rowNumberStart_;
    std::memcpy(at_, rowNumber_.data() + rowNumberStart_, length);
    at_ += length;
    CountRowNumberUp();
}

void RowWriter::CountRowNumberUp() {
    // Digits stand right-aligned before the separator in the last byte.
    std::size_t digit = rowNumber_.size() - 1;
    while (digit-- > rowNumberStart_) {
        if (rowNumber_[digit] != '9') {
            ++rowNumber_[digit];
            return;
        }
        rowNumber_[digit] = '0';
    }
    rowNumber_[--rowNumberStart_] = '1';
}

}  // namespace xuanhao
