#pragma once

#include <array>
#include <cstdint>
#include <vector>

namespace xuanhao {

// For one step: how many of the rows that lines in the cover alone cover the
// moving line covers too, by line. Where a line covers few rows the counts
// sit in a small table that stays in the cache; otherwise by line.
class OverlapCounts {
  public:
    OverlapCounts(std::size_t lines, std::uint64_t mostRowsOfALine)
        : small_(mostRowsOfALine <= kSmallMost), byLine_(small_ ? 0 : lines) {
        if (small_) slots_.fill(Slot{kEmpty, 0});
    }

    void Clear() {
        if (small_) {
            for (const std::uint32_t at : used_) slots_[at].line = kEmpty;
        } else if (++now_ == 0) {
            for (Mark& mark : byLine_) mark.now = 0;
            now_ = 1;
        }
        used_.clear();
    }
    void Count(std::uint32_t line) {
        if (small_) {
            std::uint32_t at = (line * 0x9e3779b1U) >> (32 - kSmallBits);
            while (slots_[at].line != line) {
                if (slots_[at].line == kEmpty) {
                    slots_[at] = Slot{line, 0};
                    used_.push_back(at);
                    break;
                }
                at = (at + 1) & (kSmallSlots - 1);
            }
            ++slots_[at].count;
            return;
        }
        Mark& mark = byLine_[line];
        if (mark.now != now_) {
            mark = Mark{now_, 0};
            used_.push_back(line);
        }
        ++mark.count;
    }
    // Calls visit(line, count) for every line counted.
    template <typename Visit>
    void ForEach(Visit&& visit) const {
        for (const std::uint32_t at : used_) {
            if (small_) {
                visit(slots_[at].line, slots_[at].count);
            } else {
                visit(at, byLine_[at].count);
            }
        }
    }

  private:
    static constexpr std::uint32_t kSmallBits = 9;
    static constexpr std::uint32_t kSmallSlots = 1U << kSmallBits;
    static constexpr std::uint64_t kSmallMost = kSmallSlots / 2;
    static constexpr std::uint32_t kEmpty = UINT32_MAX;
    struct Slot {
        std::uint32_t line, count;
    };
    struct Mark {
        std::uint32_t now, count;
    };
    bool small_;
    std::array<Slot, kSmallSlots> slots_{};
    std::vector<Mark> byLine_;
    std::uint32_t now_ = 0;
    std::vector<std::uint32_t> used_;
};

}  // namespace xuanhao
