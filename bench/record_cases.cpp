#include "bench/record_cases.h"

#include <chrono>
#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#include "bench/bench_support.h"
#include "wheel/cover.h"

namespace xuanhao {

namespace {

// A cell of the table of best known covering designs C(v, k, t).
struct RecordCell {
    std::int32_t v = 0, k = 0, t = 0;
    double record = 0;
};

std::vector<RecordCell> ReadRecords(const char* path) {
    std::vector<RecordCell> cells;
    std::ifstream file(path);
    std::string line;
    while (std::getline(file, line)) {
        RecordCell cell;
        if (line.empty() || line[0] == '#') continue;
        if (std::sscanf(line.c_str(), "%d,%d,%d,%lf", &cell.v, &cell.k, &cell.t, &cell.record) == 4)
            cells.push_back(cell);
    }
    return cells;
}

// Ours at the default effort over 1..v, 中 p 保 t, in a child: lines, lower
// bound, seconds.
Measured Ours(std::int32_t v, std::int32_t k, std::int32_t p, std::int32_t t) {
    return InChild(1, [=] {
        std::vector<std::int32_t> numbers;
        for (std::int32_t n = 1; n <= v; ++n) numbers.push_back(n);
        CoverOptions options;
        options.match = p;
        options.guarantee = t;
        const auto start = std::chrono::steady_clock::now();
        const Outcome<Wheel> wheel = CoverAllCombinations(numbers, k, options);
        const double seconds =
            std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        if (!wheel) return std::array<double, 8>{-1, -1, -1};
        return std::array<double, 8>{static_cast<double>(wheel->LineCount(k)),
                                     static_cast<double>(wheel->lowerBound), seconds};
    });
}

// How many cells of a class meet each mark.
struct Tally {
    int cells = 0, atRecord = 0, within3 = 0, within5 = 0, over60s = 0, over2gb = 0;
    double worst = 0;  // the largest share over the record
    void Add(double lines, double record, double seconds, long peakKb) {
        const double over = (lines - record) / record;
        ++cells;
        atRecord += lines <= record ? 1 : 0;
        within3 += over <= 0.03 ? 1 : 0;
        within5 += over <= 0.05 ? 1 : 0;
        over60s += seconds > 60 ? 1 : 0;
        over2gb += peakKb > 2L * 1024 * 1024 ? 1 : 0;
        worst = std::max(worst, over);
    }
    void Print(const char* name) const {
        std::printf("| %s | %d | %d | %d | %d | %+.1f %% | %d | %d |\n", name, cells, atRecord,
                    within3, within5, 100 * worst, over60s, over2gb);
    }
};

// Lotto designs players ask for (中 p 保 t, t < p < k), where no table of
// sizes was found: beside the lower bound only.
void LottoDesignCases() {
    const std::int32_t cases[][4] = {{15, 5, 4, 3}, {20, 5, 4, 3}, {20, 6, 5, 4},
                                     {18, 6, 4, 3}, {20, 6, 3, 3}, {25, 7, 5, 4}};
    std::printf(
        "\n| v | k | 中 p 保 t | ours, effort 3 | lower bound | ours s | peak MB |\n"
        "|---:|---:|---|---:|---:|---:|---:|\n");
    for (const auto& c : cases) {
        const Measured ours = Ours(c[0], c[1], c[2], c[3]);
        std::printf("| %d | %d | 中 %d 保 %d | %.0f | %.0f | %.1f | %.1f |\n", c[0], c[1], c[2],
                    c[3], ours.figures[0], ours.figures[1], ours.figures[2], ours.peakKb / 1024.0);
        std::fflush(stdout);
    }
}

}  // namespace

void RecordCases(const RecordSelection& selection) {
    const std::vector<RecordCell> cells = ReadRecords(XUANHAO_BENCH_DIR "/covering-records.csv");
    if (cells.empty()) {
        std::printf("no records in %s\n", XUANHAO_BENCH_DIR "/covering-records.csv");
        return;
    }
    std::printf(
        "\n| v | k | t | record | ours, effort 3 | over it | lower bound | ours s | peak MB |\n"
        "|---:|---:|---:|---:|---:|---:|---:|---:|---:|\n");
    Tally small, upTo2000, all;
    for (const RecordCell& c : cells) {
        if (c.v < selection.fewestV || c.v > selection.mostV || c.record > selection.mostRecord ||
            (selection.k != 0 && c.k != selection.k))
            continue;
        const Measured ours = Ours(c.v, c.k, c.t, c.t);
        const double lines = ours.figures[0], seconds = ours.figures[2];
        if (lines <= 0) {
            std::printf("| %d | %d | %d | %.0f | refused | — | — | — | — |\n", c.v, c.k, c.t,
                        c.record);
            continue;
        }
        if (c.v <= selection.tableV) {
            std::printf("| %d | %d | %d | %.0f | %.0f | %+.1f %% | %.0f | %.1f | %.1f |\n", c.v,
                        c.k, c.t, c.record, lines, 100 * (lines - c.record) / c.record,
                        ours.figures[1], seconds, ours.peakKb / 1024.0);
            std::fflush(stdout);
        }
        if (c.v <= 20 && c.t <= 4 && c.record <= 300)
            small.Add(lines, c.record, seconds, ours.peakKb);
        if (c.record <= 2000) upTo2000.Add(lines, c.record, seconds, ours.peakKb);
        all.Add(lines, c.record, seconds, ours.peakKb);
    }
    std::printf(
        "\n| cells | measured | at the record | within 3 %% | within 5 %% | most over | over 60 s "
        "| "
        "over 2 GB |\n|---|---:|---:|---:|---:|---:|---:|---:|\n");
    small.Print("v ≤ 20, t ≤ 4, record ≤ 300");
    upTo2000.Print("record ≤ 2,000");
    all.Print("every cell measured");
    if (selection.lotto) LottoDesignCases();
}

}  // namespace xuanhao
