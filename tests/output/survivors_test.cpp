#include "output/survivors.h"

#include <gtest/gtest.h>

#include <sys/resource.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "output/atomic_file.h"
#include "run/run.h"
#include "tests/support/failing_sink.h"
#include "tests/support/fake_window.h"
#include "tests/support/recording_boxes.h"

namespace xuanhao {
namespace {

// A run of 1..`last` that keeps only `kept` of its rows.
RunRecord RecordKeeping(std::int64_t kept, int last = 30, const char* odd = "1",
                        const char* even = "2", const char* upper = "60") {
    testing_support::FakeWindow window;
    ProgramState state = testing_support::StartState();
    const std::string list = testing_support::NumbersUpTo(last);
    window.TypeRunTexts({list, odd, even, "0", upper, std::to_string(last + 1)}, state);
    const RunTexts texts = ReadRunTexts(window);
    RunOptions options;
    options.keptRowLimit = kept;
    RunResult result = RunFilter(window, state, options);
    return {
        texts, result.groupSize, result.foundCount, std::move(result.keptRows).TakeElements(), {}};
}

TEST(WriteSurvivors, WritesEveryRowAlsoBeyondTheKeptOnes) {
    const RunRecord all = RecordKeeping(1000000);
    const RunRecord some = RecordKeeping(5);
    ASSERT_EQ(all.KeptCount(), all.foundCount);
    ASSERT_EQ(some.KeptCount(), 5U);
    ASSERT_GT(some.foundCount, 100U);
    for (const RowFormat format : {RowFormat::kSpaced, RowFormat::kComma, RowFormat::kCsv, RowFormat::kSlip}) {
        const std::string rowEnd = format == RowFormat::kSlip ? "+ 05" : "";
        std::string fromKept, fromRerun;
        StringSink keptSink(fromKept), rerunSink(fromRerun);
        EXPECT_TRUE(WriteSurvivors(keptSink, format, all, {}, rowEnd));
        EXPECT_TRUE(WriteSurvivors(rerunSink, format, some, {}, rowEnd));
        EXPECT_EQ(fromRerun, fromKept);
    }
    std::string slip;
    StringSink slipSink(slip);
    ASSERT_TRUE(WriteSurvivors(slipSink, RowFormat::kSlip, some, {}, "+ 05 09").Done());
    EXPECT_EQ(slip.substr(0, slip.find('\n')), "01 02 30 + 05 09");
    std::string csv;
    StringSink csvSink(csv);
    ASSERT_TRUE(WriteSurvivors(csvSink, RowFormat::kCsv, some).Done());
    EXPECT_EQ(csv.substr(0, csv.find('\n', csv.find('\n') + 1)),
              "\xEF\xBB\xBF序号,号码1,号码2,号码3\n1,1,2,30");
}

// A destination that fails while the rows stream: the writing stops and
// says it failed; a stop asked for is a cancel, not a failure.
TEST(WriteSurvivors, AFailingDestinationStopsTheStreamAsAFailure) {
    const RunRecord many = RecordKeeping(5, 50, "3", "2", "1000");
    ASSERT_GT(many.foundCount * 12, 1U << 20) << "more than one block of text";
    testing_support::FailingSink sink;
    EXPECT_TRUE(WriteSurvivors(sink, RowFormat::kComma, many).Failed());
    EXPECT_EQ(sink.writes, 1) << "nothing is handed on after the failure";

    std::string text;
    StringSink fine(text);
    EXPECT_TRUE(
        WriteSurvivors(fine, RowFormat::kComma, many, [](double, std::uint64_t) { return false; })
            .WasCancelled());
}

TEST(SaveSurvivors, TheFileHoldsEveryRowAndNoPartLeftOver) {
    const RunRecord some = RecordKeeping(5);
    const std::string folder = ::testing::TempDir() + "save-complete/";
    std::filesystem::create_directories(folder);
    const std::string path = folder + "survivors.txt";
    std::vector<double> shares;
    const auto progress = [&](double share, std::uint64_t) {
        shares.push_back(share);
        return true;
    };
    const Outcome<void> saved = SaveSurvivors(path, RowFormat::kSpaced, some, progress);
    ASSERT_TRUE(saved.Done()) << (saved.Failed() ? saved.Message() : "cancelled");
    std::ifstream in(path);
    std::uint64_t lines = 0;
    for (std::string line; std::getline(in, line);) ++lines;
    EXPECT_EQ(lines, some.foundCount);
    for (std::size_t i = 1; i < shares.size(); ++i) EXPECT_LE(shares[i - 1], shares[i]);
    for (const double share : shares) EXPECT_LE(share, 1.0);
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder),
                            std::filesystem::directory_iterator()),
              1);
    std::filesystem::remove_all(folder);
}

TEST(SaveSurvivors, ACancelOrAFailureLeavesTheOldFileAsItWasAndNoPart) {
    const std::string folder = ::testing::TempDir() + "save-cancel/";
    std::filesystem::create_directories(folder);
    const std::string path = folder + "survivors.csv";
    std::ofstream(path) << "the old file\n";
    const auto oldFileAndNothingElse = [&] {
        std::ifstream in(path);
        std::string text((std::istreambuf_iterator<char>(in)), {});
        EXPECT_EQ(text, "the old file\n");
        EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder),
                                std::filesystem::directory_iterator()),
                  1);
    };
    for (const std::int64_t kept : {std::int64_t{5}, std::int64_t{1000000}}) {
        SCOPED_TRACE(kept);
        // Keeping 5 of many rows, saving re-runs the filters and streams well over one batch.
        RunRecord record = kept == 5 ? RecordKeeping(5, 40, "2", "2", "1000") : RecordKeeping(kept);
        ASSERT_GT(record.foundCount, 0U);
        const Outcome<void> cancelled = SaveSurvivors(path, RowFormat::kCsv, record,
                                                      [](double, std::uint64_t) { return false; });
        EXPECT_TRUE(cancelled.WasCancelled());
        oldFileAndNothingElse();
    }

    // The target's folder is a plain file: the reason names the target, not the temporary file.
    const std::string below = path + "/x.txt";
    const Outcome<void> failed = SaveSurvivors(below, RowFormat::kSpaced, RecordKeeping(5));
    ASSERT_TRUE(failed.Failed());
    EXPECT_EQ(failed.Message().rfind("无法保存 " + below + "：", 0), 0U) << failed.Message();
    EXPECT_EQ(failed.Message().find(".part"), std::string::npos) << failed.Message();
    oldFileAndNothingElse();

    // A folder as the target is refused and left alone.
    const Outcome<void> folderTarget = SaveSurvivors(folder, RowFormat::kSpaced, RecordKeeping(5));
    ASSERT_TRUE(folderTarget.Failed());
    EXPECT_NE(folderTarget.Message().find(folder), std::string::npos);
    oldFileAndNothingElse();
    std::filesystem::remove_all(folder);
}

// A file that stops growing partway (here at a size limit, as a full disk
// would) is a failure naming the target, never a cancel; the old file stays.
TEST(SaveSurvivors, AWriteThatFailsPartwayIsAFailureNotACancel) {
    const std::string folder = ::testing::TempDir() + "save-limit/";
    std::filesystem::create_directories(folder);
    const std::string path = folder + "survivors.txt";
    std::ofstream(path) << "the old file\n";
    const RunRecord many = RecordKeeping(5, 40, "2", "2", "1000");
    const auto saveUnderALimit = [&] {
        rlimit limit{};
        limit.rlim_cur = limit.rlim_max = 1 << 16;  // 64 KB; the rows take megabytes
        ::signal(SIGXFSZ, SIG_IGN);
        ::setrlimit(RLIMIT_FSIZE, &limit);
        const Outcome<void> saved = SaveSurvivors(path, RowFormat::kSpaced, many);
        std::fprintf(stderr, "%s\n", !saved.Failed() ? "not a failure" : saved.Message().c_str());
        std::exit(!saved.Failed() ? 0 : 3);
    };
    EXPECT_EXIT(saveUnderALimit(),
        testing::ExitedWithCode(3), "无法保存 .*survivors.txt：文件太大");
    std::ifstream in(path);
    EXPECT_EQ(std::string((std::istreambuf_iterator<char>(in)), {}), "the old file\n");
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder), std::filesystem::directory_iterator()), 1);
    std::filesystem::remove_all(folder);
}

}  // namespace
}  // namespace xuanhao
