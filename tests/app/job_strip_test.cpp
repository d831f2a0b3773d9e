// The strip under a panel that runs long work and tells how it goes.
#include "app/job_strip.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QTest>
#include <atomic>
#include <chrono>
#include <thread>

#include "tests/support/recording_boxes.h"

namespace xuanhao {
namespace {

// Work that runs until it is cancelled or let go.
BackgroundJob::Work UntilCancelled(std::atomic<bool>& ended) {
    return [&ended](const ProgressCheck& progress) -> Result<void> {
        while (progress(0.5, 1)) std::this_thread::sleep_for(std::chrono::milliseconds(1));
        ended = true;
        return {};
    };
}

TEST(JobStrip, WorkStartedOverRunningWorkIsNotEndedByTheCancelOfTheOld) {
    JobStrip strip(QStringLiteral("测试"), nullptr);
    strip.SetProgressInterval(1);
    std::atomic<bool> oldEnded{false};
    strip.Run(
        QStringLiteral("旧的"), QString(), UntilCancelled(oldEnded), [] {}, QString(),
        QStringLiteral("已取消旧的"));

    std::atomic<bool> newEnded{false};
    bool newDone = false;
    strip.Run(
        QStringLiteral("新的"), QString(), UntilCancelled(newEnded), [&newDone] { newDone = true; },
        QString(), QStringLiteral("已取消新的"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return oldEnded.load(); }, 10000));
    QTest::qWait(200);  // time for the old work's last word to arrive, were it heard
    EXPECT_TRUE(strip.Busy());
    EXPECT_TRUE(strip.Text()->text().startsWith(QStringLiteral("新的")))
        << strip.Text()->text().toStdString();

    strip.CancelWork();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !strip.Busy(); }, 10000));
    EXPECT_EQ(strip.Text()->text().toStdString(), "已取消新的");
    EXPECT_FALSE(newDone);
}

TEST(JobStrip, DroppedWorkLeavesTheTextAsItWas) {
    JobStrip strip(QStringLiteral("测试"), nullptr);
    strip.SetProgressInterval(1);
    strip.Say(QStringLiteral("上次的结果"));
    std::atomic<bool> ended{false};
    strip.Run(
        QStringLiteral("统计"), QString(), UntilCancelled(ended), [] {}, QString(),
        QStringLiteral("已取消统计"));
    strip.CancelSilently();
    EXPECT_FALSE(strip.Busy());
    strip.Say(QStringLiteral("结果太多，不统计"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return ended.load(); }, 10000));
    QTest::qWait(200);
    EXPECT_EQ(strip.Text()->text().toStdString(), "结果太多，不统计");
}

// Once the work ends, its progress line is gone however it ended, unless
// what it ended with says something.
TEST(JobStrip, NoProgressLineOutlivesItsWork) {
    JobStrip strip(QStringLiteral("测试"), nullptr);
    strip.SetProgressInterval(1);
    // The work reports until the strip has shown its progress, then ends.
    std::atomic<bool> shown{false};
    const auto nearlyDone = [&shown](const ProgressCheck& progress) -> Result<void> {
        while (!shown && progress(0.998, 1)) std::this_thread::sleep_for(std::chrono::milliseconds(1));
        return {};
    };
    bool done = false;
    strip.Run(QStringLiteral("计算"), QString(), nearlyDone, [&done] { done = true; }, QString(), QString());
    ASSERT_TRUE(QTest::qWaitFor([&] { return strip.Text()->text().contains(QStringLiteral("99.8%")); }, 10000));
    shown = true;
    ASSERT_TRUE(QTest::qWaitFor([&] { return done; }, 20000));
    EXPECT_EQ(strip.Text()->text().toStdString(), "");
    EXPECT_TRUE(strip.isHidden());

    std::atomic<bool> ended{false};
    strip.Run(QStringLiteral("统计"), QString(), UntilCancelled(ended), [] {}, QString(), QString());
    ASSERT_TRUE(QTest::qWaitFor([&] { return strip.Text()->text().contains(QStringLiteral("50.0%")); }, 10000));
    strip.CancelSilently();
    EXPECT_EQ(strip.Text()->text().toStdString(), "");
    ASSERT_TRUE(QTest::qWaitFor([&] { return ended.load(); }, 10000));
}

// A box the work would show from its own thread is shown by the window's
// thread instead, as the work's failure.
TEST(JobStrip, AMessageOfTheWorkIsShownOnTheWindowsThreadAsItsFailure) {
    JobStrip strip(QStringLiteral("测试"), nullptr);
    std::thread::id shownOn;
    struct Recorder : testing_support::RecordingBoxes {
        std::thread::id* on;
        void ShowInformation(const std::string& caption, const std::string& text,
                             int flags) override {
            *on = std::this_thread::get_id();
            RecordingBoxes::ShowInformation(caption, text, flags);
        }
    } recorder;
    recorder.on = &shownOn;
    bool done = false;
    strip.Run(
        QStringLiteral("计算"), QString(),
        [](const ProgressCheck&) -> Result<void> {
            ShowMessage("没有符合分解数要求的结果!");
            return {};
        },
        [&done] { done = true; }, QStringLiteral("保存"), QStringLiteral("已取消"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return !strip.Busy(); }, 10000));
    EXPECT_FALSE(done);
    ASSERT_EQ(recorder.shown.size(), 1U);
    EXPECT_EQ(recorder.shown[0].caption, "保存");
    EXPECT_EQ(recorder.shown[0].text, "没有符合分解数要求的结果!");
    EXPECT_EQ(shownOn, std::this_thread::get_id());
    EXPECT_EQ(strip.Text()->text().toStdString(), "没有符合分解数要求的结果!");
}

}  // namespace
}  // namespace xuanhao
