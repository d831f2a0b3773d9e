#include "wheel/split_wheel.h"

#include <algorithm>
#include <map>
#include <numeric>

namespace xuanhao {

namespace {

// The covering design of each part size, found once.
class DesignsBySize {
  public:
    DesignsBySize(std::uint32_t k, std::uint32_t t, const DesignSearch& design)
        : k_(k), t_(t), design_(design) {}

    // Lines of numbers 0..size-1 (a part of at most k numbers is one short
    // line; one of fewer than t numbers needs none); nothing when not found.
    const std::optional<std::vector<std::uint32_t>>& Of(std::uint32_t size) {
        auto found = known_.find(size);
        if (found != known_.end()) return found->second;
        std::optional<std::vector<std::uint32_t>> lines;
        if (size < t_) {
            lines.emplace();
        } else if (size <= k_) {
            lines.emplace(size);
            std::iota(lines->begin(), lines->end(), 0U);
        } else {
            lines = design_(size, k_, t_);
        }
        return known_.emplace(size, std::move(lines)).first->second;
    }
    std::size_t Lines(std::uint32_t size) {
        const auto& lines = Of(size);
        if (!lines) return SIZE_MAX;
        return size <= k_ ? (size < t_ ? 0 : 1) : lines->size() / k_;
    }

  private:
    std::uint32_t k_, t_;
    const DesignSearch& design_;
    std::map<std::uint32_t, std::optional<std::vector<std::uint32_t>>> known_;
};

// Every way to write `left` as `parts` sizes in [least, most], largest first.
void Splits(std::uint32_t left, std::uint32_t parts, std::uint32_t least, std::uint32_t most,
            std::vector<std::uint32_t>& sizes, std::vector<std::vector<std::uint32_t>>& out) {
    if (parts == 0) {
        if (left == 0) out.push_back(sizes);
        return;
    }
    for (std::uint32_t size = std::min(most, left); size >= least && size > 0; --size) {
        if (std::uint64_t{size} * parts < left) break;  // the rest cannot reach `left`
        sizes.push_back(size);
        Splits(left - size, parts - 1, least, size, sizes, out);
        sizes.pop_back();
    }
}

}  // namespace

std::optional<std::vector<std::uint32_t>> SplitWheel(std::uint32_t v, std::uint32_t k,
                                                     std::uint32_t p, std::uint32_t t,
                                                     const DesignSearch& design,
                                                     WorkMeter& meter) {
    if (t < 2 || p < t || k < t || v <= k) return std::nullopt;
    const std::uint32_t mostParts = (p - 1) / (t - 1);
    DesignsBySize designs(k, t, design);
    std::vector<std::uint32_t> best;
    std::size_t bestLines = SIZE_MAX;
    for (std::uint32_t parts = 2; parts <= mostParts && parts <= v; ++parts) {
        // Near-equal splits, and those a number or two away from equal.
        const std::uint32_t even = v / parts;
        std::vector<std::vector<std::uint32_t>> splits;
        std::vector<std::uint32_t> sizes;
        Splits(v, parts, even > 2 ? even - 2 : 1, even + 2, sizes, splits);
        for (const auto& split : splits) {
            std::uint64_t meets = 0;  // the most numbers a draw can hold with fewer than t in each part
            for (const std::uint32_t size : split) meets += std::min(size, t - 1);
            if (meets >= p) continue;
            std::size_t lines = 0;
            for (const std::uint32_t size : split) {
                const std::size_t of = designs.Lines(size);
                lines = of == SIZE_MAX || lines == SIZE_MAX ? SIZE_MAX : lines + of;
                if (meter.Stopped()) return std::nullopt;
            }
            if (lines < bestLines) bestLines = lines, best = split;
        }
    }
    if (best.empty()) return std::nullopt;

    // The parts take the numbers in turn; each part's lines move to its numbers.
    std::vector<std::uint32_t> wheel;
    std::uint32_t offset = 0;
    std::vector<std::uint32_t> line;
    for (const std::uint32_t size : best) {
        const auto& lines = designs.Of(size);
        const std::uint32_t length = size <= k ? size : k;
        for (std::size_t at = 0; length > 0 && at + length <= lines->size(); at += length) {
            line.clear();
            for (std::uint32_t i = 0; i < length; ++i) line.push_back(offset + (*lines)[at + i]);
            // A short line is filled with the first numbers it lacks.
            for (std::uint32_t n = 0; line.size() < k && n < v; ++n)
                if (std::find(line.begin(), line.end(), n) == line.end()) line.push_back(n);
            std::sort(line.begin(), line.end());
            wheel.insert(wheel.end(), line.begin(), line.end());
        }
        offset += size;
    }
    return wheel;
}

}  // namespace xuanhao
