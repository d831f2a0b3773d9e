#pragma once

#include <algorithm>
#include <bit>
#include <cstdint>
#include <span>
#include <vector>

namespace xuanhao {

// Sets of a zone's numbers as bit masks, a line or a draw each, so that the
// numbers two share are a few popcounts away.
class ZoneMasks {
  public:
    ZoneMasks(std::int32_t least, std::int32_t most)
        : least_(least), words_((static_cast<std::size_t>(most - least) + 64) / 64) {}

    std::size_t Words() const { return words_; }
    // Adds the set's mask to `masks` (numbers outside the zone are left out).
    void Add(std::span<const std::int32_t> numbers, std::vector<std::uint64_t>& masks) const {
        const std::size_t at = masks.size();
        masks.resize(at + words_, 0);
        for (const std::int32_t n : numbers) {
            if (n < least_) continue;
            const auto bit = static_cast<std::size_t>(n - least_);
            if (bit / 64 < words_) masks[at + bit / 64] |= std::uint64_t{1} << (bit % 64);
        }
    }
    // The numbers the set at `a` and the one at `b` share.
    std::int32_t Shared(const std::uint64_t* a, const std::uint64_t* b) const {
        int shared = 0;
        for (std::size_t w = 0; w < words_; ++w) shared += std::popcount(a[w] & b[w]);
        return shared;
    }

    // The lines (masks one after another) by how many numbers each shares with
    // the draw's mask: byMatch[m], m from 0 to its size less one.
    void LinesByShared(const std::vector<std::uint64_t>& lineMasks, const std::vector<std::uint64_t>& drawMask,
                       std::vector<std::uint64_t>& byMatch) const {
        std::fill(byMatch.begin(), byMatch.end(), 0);
        // Locals the counts cannot alias: a store to a count (a 64-bit word) could
        // otherwise be taken to change the width or the masks' end, read again
        // for every line.
        const std::size_t words = words_;
        const std::uint64_t* line = lineMasks.data();
        const std::uint64_t* const end = line + lineMasks.size();
        const std::uint64_t* const draw = drawMask.data();
        std::uint64_t* const counts = byMatch.data();
        // The widths of most games (up to 64 numbers, or 快乐8's 80) unrolled.
        if (words == 1) {
            const std::uint64_t d0 = draw[0];
            for (; line < end; ++line) ++counts[std::popcount(*line & d0)];
        } else if (words == 2) {
            const std::uint64_t d0 = draw[0], d1 = draw[1];
            for (; line < end; line += 2) ++counts[std::popcount(line[0] & d0) + std::popcount(line[1] & d1)];
        } else {
            for (; line < end; line += words) {
                int shared = 0;
                for (std::size_t w = 0; w < words; ++w) shared += std::popcount(line[w] & draw[w]);
                ++counts[shared];
            }
        }
    }

  private:
    std::int32_t least_;
    std::size_t words_;
};

}  // namespace xuanhao
