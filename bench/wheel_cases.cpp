#include "bench/wheel_cases.h"

#include <chrono>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "bench/bench_support.h"
#include "bench/plain_anneal.h"
#include "wheel/cover.h"
#include "wheel/plain_greedy.h"

namespace xuanhao {

namespace {

constexpr double kPlainSeconds = 30;

// Where a wheel's rows come from: every combination of 1..v taken k at a
// time, or the survivors of a run.
struct WheelCase {
    const char* name;
    Case run;        // survivors; unused when v > 0
    std::int32_t v;  // every combination of 1..v
    std::int32_t k;
    std::int32_t guarantee;
    const char* goal;
};

std::vector<std::int32_t> Numbers(std::int32_t v) {
    std::vector<std::int32_t> numbers;
    for (std::int32_t n = 1; n <= v; ++n) numbers.push_back(n);
    return numbers;
}

// The rows the wheel covers, and their group size.
std::vector<std::int32_t> RowsOf(const WheelCase& c, std::int32_t& groupSize) {
    std::vector<std::int32_t> rows;
    if (c.v > 0) {
        groupSize = c.k;
        std::vector<std::int32_t> pick(static_cast<std::size_t>(c.k));
        for (std::int32_t i = 0; i < c.k; ++i) pick[static_cast<std::size_t>(i)] = i;
        while (true) {
            for (const std::int32_t p : pick) rows.push_back(p + 1);
            std::int32_t i = c.k - 1;
            while (i >= 0 && pick[static_cast<std::size_t>(i)] == c.v - c.k + i) --i;
            if (i < 0) break;
            ++pick[static_cast<std::size_t>(i)];
            for (std::int32_t j = i + 1; j < c.k; ++j)
                pick[static_cast<std::size_t>(j)] = pick[static_cast<std::size_t>(j - 1)] + 1;
        }
        return rows;
    }
    const RunResult run = RunOnce(c.run, RunEngine::kPrunedSearch);
    groupSize = run.groupSize;
    return run.keptRows.Elements();
}

// Ours at an effort, in a child of its own: figures rows, lines, bound,
// seconds, steps, listed pairs (or -1 when found through the parts).
Measured Ours(const WheelCase& c, std::int32_t effort) {
    return InChild(1, [&c, effort] {
        std::int32_t groupSize = 0;
        const std::vector<std::int32_t> rows = RowsOf(c, groupSize);
        CoverOptions options;
        options.guarantee = c.guarantee;
        options.effort = effort;
        const auto start = std::chrono::steady_clock::now();
        const Outcome<Wheel> wheel = c.v > 0 ? CoverAllCombinations(Numbers(c.v), c.k, options)
                                            : CoverRows(rows, groupSize, options);
        const double seconds =
            std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        if (!wheel) return std::array<double, 8>{-1, -1};
        return std::array<double, 8>{static_cast<double>(wheel->rows),
                                     static_cast<double>(wheel->LineCount(groupSize)),
                                     static_cast<double>(wheel->lowerBound),
                                     seconds,
                                     static_cast<double>(wheel->steps),
                                     wheel->pairsListed ? wheel->pairs : -1};
    });
}

// The plain greedy (quadratic: small sets only) and the plain annealing.
std::string PlainGreedy(const WheelCase& c, std::size_t rows) {
    if (rows > 20000) return "—";
    const Measured plain = InChild(1, [&c] {
        std::int32_t groupSize = 0;
        const std::vector<std::int32_t> rows = RowsOf(c, groupSize);
        return std::array<double, 8>{
            static_cast<double>(PlainGreedyCover(rows, groupSize, c.guarantee))};
    });
    return std::to_string(static_cast<long long>(plain.figures[0]));
}

double PlainAnneal(const WheelCase& c) {
    const Measured plain = InChild(1, [&c] {
        std::int32_t groupSize = 0;
        const std::vector<std::int32_t> rows = RowsOf(c, groupSize);
        return std::array<double, 8>{static_cast<double>(
            PlainAnnealLines(rows, groupSize, c.guarantee, kPlainSeconds))};
    });
    return plain.figures[0];
}

Case Survivors(const char* name, int from, int to, const char* odd, const char* even,
               const char* lower, const char* upper, const char* target) {
    return Case{name, Range(from, to), odd, even, lower, upper, target, false, false};
}

void GoalTable() {
    const Case b = Survivors("b", 1, 35, "3", "4", "100", "150", "36");
    const WheelCase cases[] = {
        {"全部组合 1..15", {}, 15, 5, 3, "≤ 13 (published)"},
        {"全部组合 1..15", {}, 15, 5, 4, "≤ 116"},
        {"全部组合 1..12", {}, 12, 6, 5, "≤ 39"},
        {"全部组合 1..20", {}, 20, 5, 3, "≤ 32 (published)"},
        {"survivors b: 1..35, 3+4, 100..150, 36", b, 0, 7, 6, "≤ 21,500, < 30 s"},
    };
    std::printf(
        "\n| base | line | guarantee | rows | plain greedy | plain SA 30 s | ours, effort 3 | "
        "lower bound | ours s | ours peak MB | goal |\n"
        "|---|---:|---:|---:|---:|---:|---:|---:|---:|---:|---|\n");
    for (const WheelCase& c : cases) {
        const Measured ours = Ours(c, kDefaultEffort);
        const auto rows = static_cast<std::size_t>(ours.figures[0]);
        const std::string greedy = PlainGreedy(c, rows);
        const double annealed = PlainAnneal(c);
        std::printf("| %s | %d | %d | %zu | %s | %.0f | %.0f | %.0f | %.1f | %.1f | %s |\n", c.name,
                    c.k, c.guarantee, rows, greedy.c_str(), annealed, ours.figures[1],
                    ours.figures[2], ours.figures[3], ours.peakKb / 1024.0, c.goal);
        std::fflush(stdout);
    }
}

void SmallSetsTable() {
    struct Small {
        Case run;
        std::int32_t guarantee;
        const char* tuning;  // whether the search's constants were tuned on it
    };
    const Small sets[] = {
        {Survivors("1..20, 3+3, 40..80, 21", 1, 20, "3", "3", "40", "80", "21"), 4, "tuned on"},
        {Survivors("1..20, 3+3, 40..80, 21", 1, 20, "3", "3", "40", "80", "21"), 5, "tuned on"},
        {Survivors("1..25, 2+3, 50..80, 26", 1, 25, "2", "3", "50", "80", "26"), 4, "tuned on"},
        {Survivors("1..18, 3+4, 50..90, 19", 1, 18, "3", "4", "50", "90", "19"), 6, "tuned on"},
        {Survivors("1..24, 3+3, 60..90, 25", 1, 24, "3", "3", "60", "90", "25"), 5, "held out"},
        {Survivors("1..28, 2+3, 40..100, 29", 1, 28, "2", "3", "40", "100", "29"), 4, "held out"},
        {Survivors("1..19, 4+3, 60..100, 20", 1, 19, "4", "3", "60", "100", "20"), 5, "held out"},
        {Survivors("1..26, 3+2, 30..90, 27", 1, 26, "3", "2", "30", "90", "27"), 3, "held out"},
        {Survivors("1..16, 2+2, 0..100, 17", 1, 16, "2", "2", "0", "100", "17"), 3, "held out"},
    };
    std::printf(
        "\n| survivor set | set | rows | guarantee | plain greedy | plain SA 30 s | ours, effort 3 "
        "| ours s | ours ≤ plain SA |\n|---|---|---:|---:|---:|---:|---:|---:|---|\n");
    for (const Small& set : sets) {
        const WheelCase c{set.run.name, set.run, 0, 0, set.guarantee, ""};
        const Measured ours = Ours(c, kDefaultEffort);
        const auto rows = static_cast<std::size_t>(ours.figures[0]);
        const std::string greedy = PlainGreedy(c, rows);
        const double annealed = PlainAnneal(c);
        std::printf("| %s | %s | %zu | %d | %s | %.0f | %.0f | %.1f | %s |\n", set.run.name,
                    set.tuning, rows, set.guarantee, greedy.c_str(), annealed, ours.figures[1],
                    ours.figures[3], ours.figures[1] <= annealed ? "yes" : "NO");
        std::fflush(stdout);
    }
}

// Every guarantee on the large set, and how the search scales with it.
void GuaranteesTable() {
    const Case b = Survivors("b", 1, 35, "3", "4", "100", "150", "36");
    std::printf(
        "\n| survivors b, guarantee | lines | lower bound | seconds | peak MB | pairs of a line and "
        "a row | rows a line covers | steps | steps/s |\n|---:|---:|---:|---:|---:|---|---:|---:|---:|\n");
    for (std::int32_t t = 1; t <= 7; ++t) {
        const WheelCase c{"b", b, 0, 7, t, ""};
        const Measured ours = Ours(c, kDefaultEffort);
        const auto& f = ours.figures;
        if (f[1] < 0) {
            std::printf("| %d | refused | | | | | | | |\n", t);
            continue;
        }
        const std::string pairs = f[5] < 0 ? std::string("through the parts")
                                           : "listed, " + std::to_string(static_cast<long long>(f[5]));
        std::printf("| %d | %.0f | %.0f | %.1f | %.1f | %s | %s | %.3g | %.3g |\n", t, f[1], f[2],
                    f[3], ours.peakKb / 1024.0, pairs.c_str(),
                    f[5] < 0 ? "—" : std::to_string(std::llround(f[5] / f[0])).c_str(),
                    f[4], f[4] / std::max(f[3], 1e-9));
        std::fflush(stdout);
    }
}

void EffortTable() {
    const Case b = Survivors("b", 1, 35, "3", "4", "100", "150", "36");
    std::printf("\n| survivors b, guarantee 6, effort | lines | seconds |\n|---:|---:|---:|\n");
    for (std::int32_t effort = 1; effort <= 4; ++effort) {
        const Measured ours = Ours({"b", b, 0, 7, 6, ""}, effort);
        std::printf("| %d | %.0f | %.1f |\n", effort, ours.figures[1], ours.figures[3]);
        std::fflush(stdout);
    }
}

}  // namespace

void WheelCases() {
    GoalTable();
    SmallSetsTable();
    GuaranteesTable();
    EffortTable();
}

}  // namespace xuanhao
