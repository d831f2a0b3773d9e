#pragma once

#include <compare>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <iterator>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace xuanhao {

// One past draw (开奖): its numbers in the order the file gives them, and the
// label the line gives it (期号, a date, any text; empty when none).
struct Draw {
    std::string label;
    std::vector<std::int32_t> numbers;
    std::vector<std::int32_t> second{};  // the second zone's (the blue ball, the 后区); empty when the file gives none
    std::string issue{};                 // its 期号 as DrawIssueOf writes it, empty when the line has none
};

// A draw as a list holds it: views of its numbers and texts, valid while
// the list (or the Draw) it shows is neither changed nor gone.
struct DrawView {
    std::string_view label;
    std::span<const std::int32_t> numbers;
    std::span<const std::int32_t> second;
    std::string_view issue;

    DrawView() = default;
    DrawView(std::string_view label, std::span<const std::int32_t> numbers, std::span<const std::int32_t> second,
             std::string_view issue)
        : label(label), numbers(numbers), second(second), issue(issue) {}
    // Implicit: a Draw is read wherever a held draw is.
    DrawView(const Draw& draw) : label(draw.label), numbers(draw.numbers), second(draw.second), issue(draw.issue) {}

    // A Draw of its own holding the same.
    Draw Owned() const {
        return {std::string(label), {numbers.begin(), numbers.end()}, {second.begin(), second.end()}, std::string(issue)};
    }
};

// Draws held compactly: every draw's numbers in one array and its texts in
// one string, each draw an entry of places in them. A history of millions of
// draws costs tens of bytes a draw, not a vector and two strings each.
class DrawList {
public:
    class Iterator {
    public:
        using iterator_concept = std::random_access_iterator_tag;
        using iterator_category = std::input_iterator_tag;
        using value_type = DrawView;
        using reference = DrawView;
        using difference_type = std::ptrdiff_t;

        Iterator() = default;
        Iterator(const DrawList* list, std::size_t at) : list_(list), at_(at) {}
        DrawView operator*() const { return (*list_)[at_]; }
        DrawView operator[](difference_type n) const { return (*list_)[at_ + static_cast<std::size_t>(n)]; }
        Iterator& operator++() { return ++at_, *this; }
        Iterator operator++(int) { return {list_, at_++}; }
        Iterator& operator--() { return --at_, *this; }
        Iterator operator--(int) { return {list_, at_--}; }
        Iterator& operator+=(difference_type n) { return at_ += static_cast<std::size_t>(n), *this; }
        Iterator& operator-=(difference_type n) { return at_ -= static_cast<std::size_t>(n), *this; }
        friend Iterator operator+(Iterator it, difference_type n) { return it += n; }
        friend Iterator operator+(difference_type n, Iterator it) { return it += n; }
        friend Iterator operator-(Iterator it, difference_type n) { return it -= n; }
        friend difference_type operator-(const Iterator& a, const Iterator& b) {
            return static_cast<difference_type>(a.at_) - static_cast<difference_type>(b.at_);
        }
        friend bool operator==(const Iterator& a, const Iterator& b) { return a.at_ == b.at_; }
        friend auto operator<=>(const Iterator& a, const Iterator& b) { return a.at_ <=> b.at_; }

    private:
        const DrawList* list_ = nullptr;
        std::size_t at_ = 0;
    };

    DrawList() = default;
    // Implicit: draws made one by one are read as a list.
    DrawList(const std::vector<Draw>& draws);
    DrawList(std::initializer_list<Draw> draws);

    std::size_t size() const { return entries_.size(); }
    bool empty() const { return entries_.empty(); }
    // Inline, so that a reader of the numbers alone pays for nothing else.
    DrawView operator[](std::size_t d) const {
        const Entry& entry = entries_[d];
        const std::int32_t* numbers = numbers_.data() + entry.numbersAt;
        const char* label = text_.data() + entry.textAt;
        return {{label, entry.labelLength},
                {numbers, entry.mainCount},
                {numbers + entry.mainCount, entry.secondCount},
                entry.issueIsLabel ? std::string_view(label, entry.labelLength)
                                   : std::string_view(label + entry.labelLength, entry.issueLength)};
    }
    DrawView front() const { return (*this)[0]; }
    DrawView back() const { return (*this)[size() - 1]; }
    Iterator begin() const { return {this, 0}; }
    Iterator end() const { return {this, size()}; }

    // Room for `draws` draws holding `numbers` numbers in all.
    void reserve(std::size_t draws, std::size_t numbers = 0);
    // Adds a copy of the draw (which may be one of this list's own).
    void push_back(DrawView draw);
    void push_back(const Draw& draw) { push_back(DrawView(draw)); }
    // Puts draw order[i] at i for every i below `kept` and drops the rest;
    // `order` holds every draw's place once.
    void Reorder(const std::vector<std::uint32_t>& order, std::size_t kept);

    friend bool operator==(const DrawList& a, const DrawList& b);

private:
    struct Entry {
        std::uint32_t numbersAt = 0;  // in numbers_: the main numbers, then the second zone's
        std::uint32_t textAt = 0;     // in text_: the label, then the 期号 unless it is the label
        std::uint32_t labelLength = 0;
        std::uint32_t issueLength = 0;
        std::uint16_t mainCount = 0;
        std::uint16_t secondCount = 0;
        bool issueIsLabel = false;
    };

    std::vector<Entry> entries_;
    std::vector<std::int32_t> numbers_;
    std::string text_;
};

}  // namespace xuanhao
