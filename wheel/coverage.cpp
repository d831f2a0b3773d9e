#include "wheel/coverage.h"

#include <algorithm>

namespace xuanhao {

std::optional<Coverage> Coverage::Build(const PartIndex& index, double mostListed,
                                        WorkMeter& meter) {
    Coverage coverage;
    coverage.index_ = &index;
    coverage.rows_ = index.Rows();
    coverage.lines_ = index.Lines();
    coverage.symmetric_ = index.LinesAreRows();
    // A bound on each line's rows: the rows holding each of its parts, summed.
    double pairs = 0;
    std::uint64_t most = 0;
    for (std::size_t l = 0; l < index.Lines(); ++l) {
        std::uint64_t rows = 0;
        for (const std::uint32_t p : index.PartsOfLine(l)) rows += index.RowsWithPart(p).size();
        rows = std::min<std::uint64_t>(rows, index.Rows());
        most = std::max(most, rows);
        pairs += static_cast<double>(rows);
        if (!meter.Add(index.PartsOfLine(l).size() + 1)) return std::nullopt;
    }
    coverage.mostRowsOfALine_ = most;
    coverage.pairsBound_ = pairs;
    coverage.mostLinesOfARow_ = index.Lines();
    if (pairs > mostListed) return coverage;

    // Few enough: every line's rows, in the order the parts give them.
    GroupedLists& lineRows = coverage.lineRows_;
    lineRows.start.reserve(index.Lines() + 1);
    lineRows.start.push_back(0);
    lineRows.items.reserve(static_cast<std::size_t>(pairs));
    std::vector<std::uint32_t> mark(index.Rows(), UINT32_MAX);
    for (std::size_t l = 0; l < index.Lines(); ++l) {
        const std::size_t from = lineRows.items.size();
        for (const std::uint32_t p : index.PartsOfLine(l)) {
            for (const std::uint32_t r : index.RowsWithPart(p)) {
                if (mark[r] == l) continue;
                mark[r] = static_cast<std::uint32_t>(l);
                lineRows.items.push_back(r);
            }
        }
        lineRows.start.push_back(lineRows.items.size());
        if (!meter.Add(lineRows.items.size() - from + 1)) return std::nullopt;
    }
    if (!coverage.ListRowLines(meter)) return std::nullopt;
    return coverage;
}

std::optional<Coverage> Coverage::FromLineRows(GroupedLists lineRows, std::size_t rows,
                                               WorkMeter& meter) {
    Coverage coverage;
    coverage.rows_ = rows;
    coverage.lines_ = lineRows.Owners();
    coverage.lineRows_ = std::move(lineRows);
    if (coverage.lineRows_.start.empty()) coverage.lineRows_.start.push_back(0);
    if (!coverage.ListRowLines(meter)) return std::nullopt;
    return coverage;
}

bool Coverage::ListRowLines(WorkMeter& meter) {
    mostRowsOfALine_ = 0;
    for (std::size_t l = 0; l < lineRows_.Owners(); ++l)
        mostRowsOfALine_ = std::max<std::uint64_t>(mostRowsOfALine_, lineRows_.Of(l).size());
    pairsBound_ = static_cast<double>(lineRows_.items.size());
    if (!symmetric_) {
        auto rowLines = Transposed(lineRows_, rows_, meter);
        if (!rowLines) return false;
        rowLines_ = std::move(*rowLines);
    }
    const GroupedLists& rowLines = RowLines();
    mostLinesOfARow_ = 0;
    for (std::size_t r = 0; r < rowLines.Owners(); ++r)
        mostLinesOfARow_ = std::max<std::uint64_t>(mostLinesOfARow_, rowLines.Of(r).size());
    return true;
}

}  // namespace xuanhao
