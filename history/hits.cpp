/*
 * For each past draw, finds the largest number of members it shares with any one line, and tallies
 * draws by that number. CountHits maps every value of the lines and draws to dense ids through one
 * MemberIds. It then chooses a method by how many ids there are: bit sets of 1, 2 or 4 words
 * compared with popcount, or beyond 256 ids an index from each member to the lines holding it.
 * Both methods poll progress every 256 draws, and a stop becomes Cancelled. CountHitsOf feeds
 * CountHits either the kept rows or rows gathered again, splitting the progress in two halves.
 */
#include "history/hits.h"

#include <algorithm>
#include <array>
#include <bit>

#include "wheel/member_rows.h"

namespace xuanhao {

namespace {

// The loops ask for progress only at draws 0, 256, 512 and so on, to keep the callback cheap.
constexpr std::size_t kDrawsBetweenChecks = 256;

// Whether the progress check, asked now and then, says stop at draw d of `draws`.
bool Stopped(std::size_t d, std::size_t draws, const ProgressCheck& progress) {
    // A missing callback never stops the count. The first check comes at draw 0 with a share of 0.
    return d % kDrawsBetweenChecks == 0 && progress &&
           !progress(static_cast<double>(d) / static_cast<double>(draws), d);
}

// Rows as bit sets of `kWords` words, where every member's id is below 64 kWords.
template <std::size_t kWords>
std::optional<HitDistribution> ByBits(const std::vector<std::vector<std::uint32_t>>& draws,
                                      const std::vector<std::vector<std::uint32_t>>& lines,
                                      std::size_t lineSize, const ProgressCheck& progress) {
    using Bits = std::array<std::uint64_t, kWords>;
    const auto bitsOf = [](const std::vector<std::uint32_t>& ids) {
        Bits bits{};
        // Id 70, for example, sets bit 6 of word 1. CountHits chooses kWords so that every id
        // fits.
        for (const std::uint32_t id : ids) bits[id / 64] |= std::uint64_t{1} << (id % 64);
        return bits;
    };
    std::vector<Bits> lineBits;
    lineBits.reserve(lines.size());
    for (const auto& line : lines) lineBits.push_back(bitsOf(line));
    HitDistribution hits;
    // There is one slot for each overlap from 0 to lineSize, so a draw's best overlap indexes it
    // directly.
    hits.byMatch.assign(lineSize + 1, 0);
    for (std::size_t d = 0; d < draws.size(); ++d) {
        if (Stopped(d, draws.size(), progress)) return std::nullopt;
        const Bits draw = bitsOf(draws[d]);
        // With no lines, best stays 0 and every draw is counted in byMatch[0].
        int best = 0;
        for (const Bits& line : lineBits) {
            int shared = 0;
            for (std::size_t w = 0; w < kWords; ++w) shared += std::popcount(draw[w] & line[w]);
            best = std::max(best, shared);
            // Once one line matches in full no other can beat it, so the scan of lines ends early.
            if (static_cast<std::size_t>(best) == lineSize) break;
        }
        ++hits.byMatch[static_cast<std::size_t>(best)];
    }
    return hits;
}

// Through the lines holding each member: counts of members shared, by line.
std::optional<HitDistribution> ByMembers(const std::vector<std::vector<std::uint32_t>>& draws,
                                         const std::vector<std::vector<std::uint32_t>>& lines,
                                         std::size_t members, std::size_t lineSize,
                                         const ProgressCheck& progress) {
    // Each id indexes the index vector directly, so every id must be below members.
    std::vector<std::vector<std::uint32_t>> linesWith(members);
    for (std::uint32_t l = 0; l < lines.size(); ++l)
        for (const std::uint32_t id : lines[l]) linesWith[id].push_back(l);
    // The touched list records which counters were raised, so only those are reset after each draw
    // instead of the whole vector.
    std::vector<std::uint32_t> shared(lines.size(), 0), touched;
    HitDistribution hits;
    hits.byMatch.assign(lineSize + 1, 0);
    for (std::size_t d = 0; d < draws.size(); ++d) {
        if (Stopped(d, draws.size(), progress)) return std::nullopt;
        std::uint32_t best = 0;
        for (const std::uint32_t id : draws[d]) {
            for (const std::uint32_t l : linesWith[id]) {
                // The post-increment sees 0 only on a line's first hit in this draw, so each line
                // enters the touched list once.
                if (shared[l]++ == 0) touched.push_back(l);
                best = std::max(best, shared[l]);
            }
        }
        for (const std::uint32_t l : touched) shared[l] = 0;
        touched.clear();
        ++hits.byMatch[best];
    }
    return hits;
}

}  // namespace

Outcome<HitDistribution> CountHits(const DrawList& draws,
                                         std::span<const std::int32_t> lines,
                                         std::int32_t lineSize, const ProgressCheck& progress) {
    // A negative line size becomes 0. The loop below then forms no lines, and every draw counts as
    // 0 shared.
    const auto g = static_cast<std::size_t>(std::max(lineSize, 0));
    MemberIds members;
    std::vector<std::vector<std::uint32_t>> lineIds, drawIds;
    const auto idsOf = [&members](std::span<const std::int32_t> row) {
        std::vector<std::uint32_t> ids(row.size());
        members.Of(row, ids);
        return ids;
    };
    // The flat value list is cut into consecutive lines of g values, and a partial tail is
    // dropped. For 14 values with g = 6, that gives 2 lines, and 2 values are ignored.
    for (std::size_t at = 0; g > 0 && at + g <= lines.size(); at += g) lineIds.push_back(idsOf(lines.subspan(at, g)));
    // A draw may be larger than a line (快乐8 draws 20 for lines of up to 10):
    // a line's numbers are counted among all of it.
    for (const DrawView draw : draws) drawIds.push_back(idsOf(draw.numbers));
    std::optional<HitDistribution> hits;
    // Up to 256 ids fit in four 64-bit words. Beyond that, the member index avoids bit sets that
    // would grow with the id count.
    if (members.Count() <= 64) {
        hits = ByBits<1>(drawIds, lineIds, g, progress);
    } else if (members.Count() <= 128) {
        hits = ByBits<2>(drawIds, lineIds, g, progress);
    } else if (members.Count() <= 256) {
        hits = ByBits<4>(drawIds, lineIds, g, progress);
    } else {
        hits = ByMembers(drawIds, lineIds, members.Count(), g, progress);
    }
    if (!hits) return Cancelled{};
    hits->draws = drawIds.size();
    hits->lines = lineIds.size();
    return std::move(*hits);
}

bool TooManyForHits(const RunRecord& lines) {
    // Hits count as too many only when the record dropped some rows and the total found exceeds
    // kMostHitRows.
    return lines.KeptCount() < lines.foundCount && lines.foundCount > kMostHitRows;
}

Outcome<HitDistribution> CountHitsOf(const DrawList& draws, const RunRecord& lines,
                                           std::int32_t lineSize, const ProgressCheck& progress) {
    // When every row was kept, the rows are used as they are and the progress is passed on
    // unscaled.
    if (lines.KeptCount() == lines.foundCount) return CountHits(draws, lines.keptRows, lineSize, progress);
    // Gathering reports shares in 0..0.5, so one progress bar covers both steps. Without a
    // callback, the work always goes on.
    const auto firstHalf = [&progress](double share, std::uint64_t n) { return !progress || progress(share / 2, n); };
    const Outcome<std::vector<std::int32_t>> gathered = GatherSurvivors(lines, firstHalf);
    if (!gathered) return Cancelled{};
    const auto secondHalf = [&progress](double share, std::uint64_t n) {
        // Counting reports shares in 0.5..1.
        return !progress || progress(0.5 + share / 2, n);
    };
    return CountHits(draws, *gathered, lineSize, secondHalf);
}

}  // namespace xuanhao
