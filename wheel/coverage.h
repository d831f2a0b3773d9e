#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "wheel/part_index.h"
#include "wheel/work_meter.h"

namespace xuanhao {

// The most pairs of a line and a row a search lists outright.
inline constexpr double kMostListedPairs = 1e8;

// Which rows each line covers and which lines cover each row. Where the pairs
// are few enough they are listed outright; otherwise they are found through
// the parts each time, which takes no memory beyond the part index.
class Coverage {
  public:
    // Lists the pairs when there are at most `mostListed` of them. Nothing when stopped.
    static std::optional<Coverage> Build(const PartIndex& index, double mostListed,
                                         WorkMeter& meter);
    // From each line's rows (distinct rows each, every row below `rows`),
    // with no part index behind them. Nothing when stopped.
    static std::optional<Coverage> FromLineRows(GroupedLists lineRows, std::size_t rows,
                                                WorkMeter& meter);

    // The part index: only where the pairs are not listed.
    const PartIndex& Index() const { return *index_; }
    std::size_t Rows() const { return rows_; }
    std::size_t Lines() const { return lines_; }
    bool Listed() const { return !lineRows_.start.empty(); }
    bool Symmetric() const { return symmetric_; }

    // How many rows a line covers at most: exact where listed, else a bound.
    std::uint64_t MostRowsOfALine() const { return mostRowsOfALine_; }
    // How many lines cover a row at most: exact where listed, else every line.
    std::uint64_t MostLinesOfARow() const { return mostLinesOfARow_; }
    // The rows the lines cover at most, summed over the lines (the greedy's first gains).
    double PairsBound() const { return pairsBound_; }

    const GroupedLists& LineRows() const { return lineRows_; }
    const GroupedLists& RowLines() const { return Symmetric() ? lineRows_ : rowLines_; }

  private:
    // The rows each line covers listed: their row lists, the most of either.
    bool ListRowLines(WorkMeter& meter);

    const PartIndex* index_ = nullptr;
    std::size_t rows_ = 0, lines_ = 0;
    bool symmetric_ = false;
    GroupedLists lineRows_, rowLines_;
    std::uint64_t mostRowsOfALine_ = 0, mostLinesOfARow_ = 0;
    double pairsBound_ = 0;
};

// Visits the rows of a line, or the lines of a row, each once. Holds marks of
// its own, so that each thread that searches has its own cursor.
class CoverageCursor {
  public:
    explicit CoverageCursor(const Coverage& coverage)
        : coverage_(coverage),
          rowMark_(coverage.Listed() ? 0 : coverage.Rows(), 0),
          lineMark_(coverage.Listed() ? 0 : coverage.Lines(), 0) {}

    // Calls visit(row) for every row the line covers; returns the steps taken.
    template <typename Visit>
    std::uint64_t RowsOf(std::uint32_t line, Visit&& visit) {
        if (coverage_.Listed()) {
            const auto rows = coverage_.LineRows().Of(line);
            for (const std::uint32_t r : rows) visit(r);
            return rows.size() + 1;
        }
        const PartIndex& index = coverage_.Index();
        return Through(
            index.PartsOfLine(line), rowMark_, rowNow_,
            [&](std::uint32_t p) { return index.RowsWithPart(p); }, visit);
    }

    // Calls visit(line) for every line that covers the row; returns the steps taken.
    template <typename Visit>
    std::uint64_t LinesOf(std::uint32_t row, Visit&& visit) {
        if (coverage_.Listed()) {
            const auto lines = coverage_.RowLines().Of(row);
            for (const std::uint32_t l : lines) visit(l);
            return lines.size() + 1;
        }
        const PartIndex& index = coverage_.Index();
        return Through(
            index.PartsOfRow(row), lineMark_, lineNow_,
            [&](std::uint32_t p) { return index.LinesWithPart(p); }, visit);
    }

  private:
    template <typename Owners, typename Visit>
    static std::uint64_t Through(std::span<const std::uint32_t> parts,
                                 std::vector<std::uint32_t>& mark, std::uint32_t& now,
                                 Owners&& owners, Visit& visit) {
        if (++now == 0) {  // the marks wrapped: clear them
            std::fill(mark.begin(), mark.end(), 0);
            now = 1;
        }
        std::uint64_t steps = 1;
        for (const std::uint32_t p : parts) {
            const auto list = owners(p);
            steps += list.size();
            for (const std::uint32_t o : list) {
                if (mark[o] == now) continue;
                mark[o] = now;
                visit(o);
            }
        }
        return steps;
    }

    const Coverage& coverage_;
    std::vector<std::uint32_t> rowMark_, lineMark_;
    std::uint32_t rowNow_ = 0, lineNow_ = 0;
};

}  // namespace xuanhao
