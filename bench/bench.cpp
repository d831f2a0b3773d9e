// Prints how fast a run is: each case through the engine, the text round trip
// (where it ends within a minute) and, when asked, a plain Python script, side
// by side in one run. Times are medians; memory is the peak resident size of a
// child process that ran the case alone.
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <charconv>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "bench/bench_support.h"
#include "bench/game_cases.h"
#include "bench/record_cases.h"
#include "bench/history_cases.h"
#include "bench/wheel_cases.h"
#include "filter/group_size.h"
#include "filter/text_window.h"
#include "output/survivors.h"
#include "run/gather_survivors.h"
#include "run/narrow.h"
#include "run/run.h"

namespace xuanhao {
namespace {

// A run of the case, `repeats` times in a child: figure 0 is the found count.
Measured RunInChild(const Case& c, RunEngine engine, int repeats) {
    // Only the first of the eight figures is filled, and the rest stay zero.
    return InChild(repeats, [&] {
        return std::array<double, 8>{static_cast<double>(RunOnce(c, engine).foundCount)};
    });
}

// The Python script's median time over `repeats` runs, in milliseconds.
double PythonMs(const Case& c, const std::string& script, int repeats) {
    std::vector<double> times;
    for (int r = 0; r < repeats; ++r) {
        // The script gets the quoted candidate list and the case's five numbers. Its output is
        // read as a found count followed by seconds.
        const std::string command = "python3 '" + script + "' '" + c.candidates + "' " + c.odd +
                                    " " + c.even + " " + c.lower + " " + c.upper + " " + c.target;
        FILE* pipe = popen(command.c_str(), "r");
        unsigned long long found = 0;
        double seconds = -1;
        // A pipe that fails to open, or output that does not parse as two numbers, records -1 s,
        // that is -1000 ms, which sorts first.
        if (pipe == nullptr || std::fscanf(pipe, "%llu %lf", &found, &seconds) != 2) seconds = -1;
        if (pipe != nullptr) pclose(pipe);
        times.push_back(seconds * 1000);
    }
    std::sort(times.begin(), times.end());
    // Upper median: with 4 runs the third smallest is taken.
    return times[times.size() / 2];
}

// The plain way to the same bytes: every combination of `groupSize` of the
// values (largest first), in the engine's order, tested in full, its members
// formatted with std::to_chars into a buffer written in blocks. Returns the rows.
std::uint64_t PlainExport(const std::vector<std::int32_t>& values, int odd, int groupSize,
                          std::int64_t lower, std::int64_t upper, std::int64_t target,
                          std::FILE* out) {
    // at holds positions into values in strictly decreasing order. The first combination is the
    // last groupSize positions, so for 30 values and groupSize 15 that is positions 29 down to 15.
    const int n = static_cast<int>(values.size());
    std::vector<int> at(static_cast<std::size_t>(groupSize));
    for (int c = 0; c < groupSize; ++c) at[static_cast<std::size_t>(c)] = n - 1 - c;
    std::vector<char> buffer(1 << 20);
    std::size_t used = 0;
    std::uint64_t rows = 0;
    while (true) {
        // A row passes with exactly `odd` odd members, a sum strictly between lower and upper, and
        // at least one pair summing to target.
        int odds = 0;
        std::int64_t sum = 0;
        for (const int p : at) {
            odds += values[static_cast<std::size_t>(p)] & 1;
            sum += values[static_cast<std::size_t>(p)];
        }
        bool pair = false;
        // The pair search runs only when the cheaper tests pass, and it stops at the first pair
        // found.
        if (odds == odd && sum > lower && sum < upper) {
            for (std::size_t a = 0; a < at.size() && !pair; ++a)
                for (std::size_t b = a + 1; b < at.size() && !pair; ++b)
                    pair = values[static_cast<std::size_t>(at[a])] +
                               values[static_cast<std::size_t>(at[b])] ==
                           target;
        }
        if (pair) {
            // Flushes when fewer than 16 characters per member plus 2 remain. One row's to_chars
            // calls then cannot run past the buffer, since an int32 takes at most 11 characters.
            if (buffer.size() - used < 16 * at.size() + 2) {
                std::fwrite(buffer.data(), 1, used, out);
                used = 0;
            }
            for (std::size_t c = 0; c < at.size(); ++c) {
                used = static_cast<std::size_t>(
                    std::to_chars(buffer.data() + used, buffer.data() + buffer.size(),
                                  values[static_cast<std::size_t>(at[c])])
                        .ptr -
                    buffer.data());
                // A comma goes between members and a newline after the last.
                buffer[used++] = c + 1 < at.size() ? ',' : '\n';
            }
            ++rows;
        }
        // Next combination: find the rightmost position that can still step down (its floor
        // groupSize-1-c leaves room for those after it), step it down, and set the rest just below
        // it. For n 4 and groupSize 2 the order is (3,2), (3,1), (3,0), (2,1), (2,0), (1,0), and
        // then c reaches -1.
        int c = groupSize - 1;
        while (c >= 0 && at[static_cast<std::size_t>(c)] == groupSize - 1 - c) --c;
        if (c < 0) break;
        --at[static_cast<std::size_t>(c)];
        for (int d = c + 1; d < groupSize; ++d)
            at[static_cast<std::size_t>(d)] = at[static_cast<std::size_t>(d - 1)] - 1;
    }
    // Writes what the last block left in the buffer.
    std::fwrite(buffer.data(), 1, used, out);
    return rows;
}

// The export case: every survivor of case c to /dev/null, as `xuanhao-cli --rows`
// writes them (a counting run, then the rows streamed), beside the plain way.
void ExportCase(int repeats) {
    // The same inputs as case c in Main: candidates 1..30, 7 and 8, sum bounds 200 and 260, and
    // pair target 31.
    const Case c{"c", Range(1, 30), "7", "8", "200", "260", "31", false, false, 0};
    // Counts the bytes on their way to /dev/null.
    class NullSink final : public BlockSink {
      public:
        // Counts every byte handed to it, and reports failure when fwrite writes fewer bytes than
        // the block holds.
        bool Write(std::string_view block) override {
            bytes += block.size();
            return std::fwrite(block.data(), 1, block.size(), out) == block.size();
        }
        std::FILE* out = std::fopen("/dev/null", "wb");
        std::uint64_t bytes = 0;
    };
    // Figures: the rows, and the bytes written.
    const Measured engine = InChild(repeats, [&c] {
        // A counting run gives the row count the record carries. WriteSurvivors then streams the
        // rows from it.
        const RunResult counted = RunOnce(c, RunEngine::kPrunedSearch);
        RunRecord record{TextsOf(c), counted.groupSize, counted.foundCount, {}, {}};
        NullSink sink;
        // A failed write aborts the child rather than timing a partial export.
        if (!WriteSurvivors(sink, RowFormat::kComma, record)) std::abort();
        std::fclose(sink.out);
        return std::array<double, 8>{static_cast<double>(counted.foundCount),
                                     static_cast<double>(sink.bytes)};
    });
    const Measured plain = InChild(repeats, [] {
        std::vector<std::int32_t> values;
        // Values 30 down to 1, in the largest-first order PlainExport expects.
        for (int v = 30; v >= 1; --v) values.push_back(v);
        std::FILE* out = std::fopen("/dev/null", "wb");
        // 7 odd members out of 15, a sum strictly between 200 and 260, and a pair summing to 31.
        const std::uint64_t rows = PlainExport(values, 7, 15, 200, 260, 31, out);
        std::fclose(out);
        return std::array<double, 8>{static_cast<double>(rows)};  // the same bytes as the engine's
    });
    std::printf(
        "\n| export: case c, every row to /dev/null | rows | ms | MB/s | rows/s | peak MB | ratio "
        "|\n"
        "|---|---:|---:|---:|---:|---:|---:|\n");
    // Both ways must write the same rows. Only the engine's byte count is measured, and it gives
    // the MB/s of both lines.
    if (plain.figures[0] != engine.figures[0]) std::printf("(row counts differ!)\n");
    for (const auto& [name, timed] : {std::pair{"plain filter, std::to_chars", plain},
                                      std::pair{"xuanhao-cli --rows", engine}}) {
        const double seconds = timed.medianMs / 1000;
        // ratio is the plain median over this line's median, so the plain line always reads 1.00×.
        std::printf("| %s | %.0f | %.0f | %.0f | %.3g | %.1f | %.2f× |\n", name, timed.figures[0],
                    timed.medianMs, engine.figures[1] / 1e6 / seconds, timed.figures[0] / seconds,
                    timed.peakKb / 1024.0, plain.medianMs / timed.medianMs);
    }
}

// Case c narrowed by conditions, counted as the results window and
// `xuanhao-cli --include …` count it: the first six; one of every kind, with
// and without 容错; what the count by sums takes of them; and beside them a
// plain filter of the same job, every survivor streamed and tested whole.
void ConditionsCase(int repeats) {
    const Case c{"c", Range(1, 30), "7", "8", "200", "260", "31", false, false, 0};
    // One pruned run gives the survivor count that every narrowing below starts from.
    const RunResult run = RunOnce(c, RunEngine::kPrunedSearch);
    const auto texts = TextsOf(c);
    ConditionSetting setting;
    setting.largest = 30;
    setting.lastDraw = std::vector<std::int64_t>{3, 9, 14, 22, 27};
    const ConditionTexts firstSix = {{"include", {"5"}},  {"exclude", {"17"}}, {"group", {"1,2,3,4,5,6,7,8,9,10", "3:6"}},
                                     {"span", {"20:29"}}, {"run", {":4"}},     {"ac", {"8:"}}};
    const ConditionTexts bySums = {{"include", {"5"}},
                                   {"exclude", {"17"}},
                                   {"group", {"1,2,3,4,5,6,7,8,9,10", "3:6"}},
                                   {"big-small", {"7:8,8:7"}}};
    ConditionTexts every = firstSix;
    every.insert(every.end(), {{"big-small", {"7:8,8:7"}},
                               {"prime-composite", {"4:11,5:10,6:9"}},
                               {"road012", {"5:5:5,4:5:6,6:5:4,5:4:6,5:6:4,4:6:5,6:4:5"}},
                               {"zones", {"5:5:5,4:5:6,6:5:4,5:4:6,5:6:4,4:6:5,6:4:5"}},
                               {"empty-zones", {"0"}},
                               {"sum-tail", {"0,1,2,3,4,5,6,7,8"}},
                               {"first", {"1:3"}},
                               {"last", {"28:30"}},
                               {"tails", {"8:10"}},
                               {"same-tail", {":3"}},
                               {"pairs", {"5:11"}},
                               {"repeat", {"1:4"}},
                               {"neighbours", {"2:8"}}});
    // The every-kind set is parsed again with the same setting and then given 容错 1.
    Conditions forgiving = *ParseConditions(every, setting);
    forgiving.tolerance = 1;
    const std::pair<const char*, Conditions> cases[] = {
        {"the first six: include 5, exclude 17, group 1..10 3:6, span 20:29, run :4, ac 8:",
         *ParseConditions(firstSix, setting)},
        {"include, exclude, group, big-small (by sums)", *ParseConditions(bySums, setting)},
        {"one of every kind (19)", *ParseConditions(every, setting)},
        {"one of every kind, 容错 1", forgiving},
    };
    std::printf("\n| case c narrowed by | survivors | passing | ms |\n|---|---:|---:|---:|\n");
    for (const auto& [name, conditions] : cases) {
        std::vector<double> times;
        std::uint64_t passing = 0;
        for (int r = 0; r < repeats; ++r) {
            const auto start = std::chrono::steady_clock::now();
            NarrowOptions options;
            options.keptRowLimit = 0;
            // The passing count is the funnel's conditions stage, or 0 where that stage holds no
            // value.
            passing = NarrowRun(texts, run.groupSize, run.foundCount, conditions, options)
                          ->funnel.conditions.value_or(0);
            times.push_back(
                std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
                    .count());
        }
        std::sort(times.begin(), times.end());
        std::printf("| %s | %llu | %llu | %.0f |\n", name,
                    static_cast<unsigned long long>(run.foundCount),
                    static_cast<unsigned long long>(passing), times[times.size() / 2]);
    }
    // The plain way: every survivor of the run, each tested whole.
    const auto start = std::chrono::steady_clock::now();
    const RunRecord record{texts, run.groupSize, run.foundCount, {}, {}};
    // The plain filter tests the same 19-kind set as the third case.
    const Conditions& all = cases[2].second;
    std::uint64_t passing = 0, streamed = 0;
    std::vector<std::int32_t> rows;
    // Each batch is unpacked into rows of groupSize numbers, and each row is tested whole with
    // PassesConditions. streamed is printed as the survivor count.
    StreamSurvivors(
        record,
        [&](RowBatch& batch) {
            rows.clear();
            AppendRows(batch, rows);
            const auto g = static_cast<std::size_t>(run.groupSize);
            for (std::size_t at = 0; at < rows.size(); at += g)
                passing += PassesConditions(all, std::span<const std::int32_t>(rows).subspan(at, g)) ? 1 : 0;
            return true;
        },
        [] { return true; }, streamed);
    // This plain line is timed once, so unlike the lines above it is not a median.
    std::printf("| one of every kind, a plain filter of every survivor | %llu | %llu | %.0f |\n",
                static_cast<unsigned long long>(streamed), static_cast<unsigned long long>(passing),
                std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
}

double Choose(int n, int k) {
    double value = 1;
    // C(n,k) as a running product. Each step's division is exact in exact arithmetic: C(5,2) goes
    // 1·5/1 = 5, then 5·4/2 = 10. The double stays finite for C(100000,2).
    for (int i = 0; i < k; ++i) value = value * (n - i) / (i + 1);
    return value;
}

int Main(int argc, char** argv) {
    std::string script;
    int repeats = 5;
    bool slow = false;  // also time the text round trip where it takes minutes (case c)
    bool exportOnly = false, conditionsOnly = false, coverOnly = false, historyOnly = false, gameOnly = false,
         recordsOnly = false;
    RecordSelection records;
    // Flags are tested one by one, so several can combine. An option that takes a value consumes
    // its argument with ++i, and a trailing one with no value is ignored.
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--slow") == 0) slow = true;
        if (std::strcmp(argv[i], "--export") == 0) exportOnly = true;
        if (std::strcmp(argv[i], "--conditions") == 0) conditionsOnly = true;
        if (std::strcmp(argv[i], "--cover") == 0) coverOnly = true;
        if (std::strcmp(argv[i], "--history") == 0) historyOnly = true;
        if (std::strcmp(argv[i], "--game") == 0) gameOnly = true;
        if (std::strcmp(argv[i], "--records") == 0) recordsOnly = true;
        // Each records option turns on the records cases alone and sets lotto to false.
        if (std::strcmp(argv[i], "--records-upto") == 0 && i + 1 < argc) {
            recordsOnly = true;
            records.mostV = std::atoi(argv[++i]);
            records.lotto = false;
        }
        if (std::strcmp(argv[i], "--records-from") == 0 && i + 1 < argc) {
            recordsOnly = true;
            records.fewestV = std::atoi(argv[++i]);
            records.tableV = 99;  // a row for each
            records.lotto = false;
        }
        if (std::strcmp(argv[i], "--records-most") == 0 && i + 1 < argc) {
            recordsOnly = true;
            records.mostRecord = std::atof(argv[++i]);
            records.lotto = false;
        }
        if (std::strcmp(argv[i], "--records-k") == 0 && i + 1 < argc) {
            recordsOnly = true;
            records.k = std::atoi(argv[++i]);
            records.lotto = false;
        }
        if (std::strcmp(argv[i], "--python") == 0 && i + 1 < argc) script = argv[++i];
        if (std::strcmp(argv[i], "--repeats") == 0 && i + 1 < argc)
            repeats = std::max(1, std::atoi(argv[++i]));
    }
    // Any section flag runs only the chosen sections, in this fixed order, and skips the main
    // table.
    if (exportOnly || conditionsOnly || coverOnly || historyOnly || gameOnly || recordsOnly) {  // later cases alone
        if (exportOnly) ExportCase(repeats);
        if (conditionsOnly) ConditionsCase(repeats);
        if (coverOnly) WheelCases();
        if (historyOnly) HistoryCases();
        if (gameOnly) GameCases();
        if (recordsOnly) RecordCases(records);
        return 0;
    }
    std::string bigList;
    // v·7 mod 100003 for v in 1..100000 gives distinct, nonzero values. 7 shares no factor with
    // 100003, and any two v differ by less than 100003.
    for (int v = 1; v <= 100000; ++v)
        bigList += std::to_string(v * 7 % 100003) + (v < 100000 ? "," : "");

    const std::vector<Case> cases = {
        {"a  texts at start", "11,24,34,1,3,5,67,88,90,12,22,14,26,27,99", "1", "6", "150", "200",
         "33", true, true},
        {"b  1..35, 3+4", Range(1, 35), "3", "4", "100", "150", "36", true, true},
        {"c  1..30, 7+8", Range(1, 30), "7", "8", "200", "260", "31", false, false},
        {"d  1..60, 7+8, first 1M rows", Range(1, 60), "7", "8", "250", "253", "61", false, false},
        {"d' 1..60, 7+8, count only", Range(1, 60), "7", "8", "250", "253", "61", false, false, 0},
        {"e  1..45, 3+3 (a 6 of 45 lotto)", Range(1, 45), "3", "3", "120", "160", "46", true, true},
        {"f  100,000 candidates, 1+1", bigList, "1", "1", "0", "200000", "100003", false, false},
    };
    // sizes[i] is the n and k of case i's combination count, so it must follow the order of cases.
    // {30, 15}, for example, gives 155,117,520.
    const int sizes[][2] = {{15, 7}, {35, 7}, {30, 15}, {60, 15}, {60, 15}, {45, 6}, {100000, 2}};

    std::printf(
        "| case | combinations | survivors | engine ms | engine peak MB | text round trip ms | "
        "ratio | "
        "python ms | ratio |\n|---|---:|---:|---:|---:|---:|---:|---:|---:|\n");
    for (std::size_t i = 0; i < cases.size(); ++i) {
        const Case& c = cases[i];
        const Measured engine = RunInChild(c, RunEngine::kPrunedSearch, repeats);
        std::string reference = "—", referenceRatio = "—", python = "—", pythonRatio = "—";
        // A floor of 0.001 ms keeps the ratios finite when the engine's median is 0.
        const double floorMs = std::max(engine.medianMs, 0.001);
        // The text round trip runs for cases marked as reference. Case c, index 2, runs it only
        // with --slow, and then only once.
        if (c.reference || (slow && i == 2)) {
            const Measured plain = RunInChild(c, RunEngine::kTextRoundTrip,
                                              c.reference ? std::max(1, repeats / 2) : 1);
            reference = std::to_string(std::llround(plain.medianMs));
            // The ratio is cut to a whole number before printing.
            referenceRatio = std::to_string(static_cast<long long>(plain.medianMs / floorMs)) + "×";
            if (plain.figures[0] != engine.figures[0]) referenceRatio += " (counts differ!)";
        }
        if (c.python && !script.empty()) {
            const double ms = PythonMs(c, script, std::max(1, repeats / 2));
            python = std::to_string(std::llround(ms));
            pythonRatio = std::to_string(static_cast<long long>(ms / floorMs)) + "×";
        }
        std::printf("| %s | %.0f | %llu | %.2f | %.1f | %s | %s | %s | %s |\n", c.name,
                    Choose(sizes[i][0], sizes[i][1]),
                    static_cast<unsigned long long>(engine.figures[0]), engine.medianMs,
                    engine.peakKb / 1024.0, reference.c_str(), referenceRatio.c_str(),
                    python.c_str(), pythonRatio.c_str());
        std::fflush(stdout);
    }
    ExportCase(repeats);
    ConditionsCase(repeats);
    HistoryCases();
    GameCases();
    WheelCases();
    return 0;
}

}  // namespace
}  // namespace xuanhao

int main(int argc, char** argv) { return xuanhao::Main(argc, argv); }
