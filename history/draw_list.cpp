/*
 * Holds draws compactly: push_back appends each draw's main and second-zone numbers to one array
 * and its label and 期号 to one string, and records their offsets and lengths in an Entry. The
 * inline operator[] turns an Entry back into views. Reorder moves only the entries, so every
 * stored offset stays valid. Offsets and counts are narrowed to 32 and 16 bits, and push_back
 * throws std::length_error before changing anything when a draw would not fit.
 */
#include "history/draw_list.h"

#include <algorithm>
#include <cstdint>
#include <functional>
#include <limits>
#include <stdexcept>

namespace xuanhao {

namespace {

// Whether `part` lies within `whole` (compared as addresses, which the
// ordering of std::less makes total).
template <typename T>
bool Within(const T* part, const T* wholeBegin, std::size_t wholeSize) {
    // std::less orders any two pointers, even into different arrays, where plain < does not; a
    // null pointer is never within.
    return part != nullptr && !std::less<const T*>()(part, wholeBegin) &&
           std::less<const T*>()(part, wholeBegin + wholeSize);
}

template <typename Count>
Count Narrowed(std::size_t n) {
    // Throwing, not wrapping: 70000 main numbers would exceed 65535 and otherwise be stored as a
    // wrong count.
    if (n > std::numeric_limits<Count>::max()) throw std::length_error("a draw list holds too much to place");
    return static_cast<Count>(n);
}

}  // namespace

DrawList::DrawList(const std::vector<Draw>& draws) {
    std::size_t numbers = 0;
    for (const DrawView draw : draws) numbers += draw.numbers.size() + draw.second.size();
    // Both arrays are sized once, so the pushes below never regrow them.
    reserve(draws.size(), numbers);
    for (const DrawView draw : draws) push_back(draw);
}

DrawList::DrawList(std::initializer_list<Draw> draws) {
    for (const DrawView draw : draws) push_back(draw);
}

void DrawList::reserve(std::size_t draws, std::size_t numbers) {
    entries_.reserve(draws);
    numbers_.reserve(numbers);
}

void DrawList::push_back(DrawView draw) {
    // A draw of this list's own is copied first: growing would move what it shows.
    if (Within(draw.numbers.data(), numbers_.data(), numbers_.size()) ||
        Within(draw.label.data(), text_.data(), text_.size())) {
        push_back(draw.Owned());
        return;
    }
    Entry entry;
    entry.numbersAt = Narrowed<std::uint32_t>(numbers_.size());
    entry.mainCount = Narrowed<std::uint16_t>(draw.numbers.size());
    entry.secondCount = Narrowed<std::uint16_t>(draw.second.size());
    entry.textAt = Narrowed<std::uint32_t>(text_.size());
    entry.labelLength = Narrowed<std::uint32_t>(draw.label.size());
    // A 期号 equal to the label is stored once and shares the label's text.
    entry.issueIsLabel = draw.issue == draw.label;
    entry.issueLength = entry.issueIsLabel ? 0 : Narrowed<std::uint32_t>(draw.issue.size());
    // These checks run before anything is appended, so a draw that would carry the ends past
    // 32-bit offsets throws and leaves the list unchanged.
    Narrowed<std::uint32_t>(numbers_.size() + draw.numbers.size() + draw.second.size());
    Narrowed<std::uint32_t>(text_.size() + draw.label.size() + entry.issueLength);
    entries_.push_back(entry);
    numbers_.insert(numbers_.end(), draw.numbers.begin(), draw.numbers.end());
    numbers_.insert(numbers_.end(), draw.second.begin(), draw.second.end());
    text_.append(draw.label);
    if (!entry.issueIsLabel) text_.append(draw.issue);
}

void DrawList::Reorder(const std::vector<std::uint32_t>& order, std::size_t kept) {
    // The entries alone move, each once or twice, in place: the numbers and
    // texts stay where they are.
    std::vector<bool> done(entries_.size(), false);
    for (std::size_t i = 0; i < entries_.size(); ++i) {
        if (done[i]) continue;
        const Entry first = entries_[i];
        std::size_t at = i;
        // Follows one cycle of the permutation: with order {2,0,1}, entry 0 is saved, slot 0 takes
        // entry 2, slot 2 takes entry 1, and slot 1 takes the saved entry 0.
        for (;;) {
            done[at] = true;
            const std::size_t from = order[at];
            if (from == i) {
                entries_[at] = first;
                break;
            }
            entries_[at] = entries_[from];
            at = from;
        }
    }
    // Dropped entries' numbers and text stay in numbers_ and text_.
    entries_.resize(kept);
}

bool operator==(const DrawList& a, const DrawList& b) {
    if (a.size() != b.size()) return false;
    for (std::size_t d = 0; d < a.size(); ++d) {
        const DrawView x = a[d], y = b[d];
        // Contents are compared, not storage, so equal draws at different offsets compare equal.
        if (x.label != y.label || x.issue != y.issue || !std::ranges::equal(x.numbers, y.numbers) ||
            !std::ranges::equal(x.second, y.second))
            return false;
    }
    return true;
}

}  // namespace xuanhao
