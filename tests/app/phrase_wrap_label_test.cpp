#include "app/phrase_wrap_label.h"

#include <gtest/gtest.h>

#include <QDate>
#include <QFile>
#include <QPrinter>
#include <QHeaderView>
#include <QImage>
#include <QLabel>
#include <QTableView>

#include "app/history_view.h"
#include "app/trend_model.h"

namespace xuanhao {
namespace {

const QString kFunnel = QStringLiteral(
    "全部组合 6,724,520 → 奇偶比 1,942,080 → 和值 1,332,057 → 分解数 656,353 → 更多条件 155,555");

// However narrow, a line breaks only between phrases, and says all of them in order.
TEST(PhraseWrapLabel, BreaksOnlyBetweenPhrasesAndLosesNothing) {
    PhraseWrapLabel label(nullptr);
    label.setText(kFunnel);
    const QStringList stages = kFunnel.split(QStringLiteral(" → "));
    for (const int width : {2000, 600, 300, 150, 20}) {
        SCOPED_TRACE(width);
        const QStringList lines = label.LinesAt(width);
        EXPECT_EQ(lines.join(' '), kFunnel) << "nothing lost, nothing added";
        for (const QString& stage : stages) {
            EXPECT_TRUE(std::any_of(lines.begin(), lines.end(), [&](const QString& l) { return l.contains(stage); }))
                << "a stage is never broken: " << stage.toStdString();
        }
        for (int l = 0; l + 1 < lines.size(); ++l) {
            EXPECT_TRUE(lines[l].endsWith(QStringLiteral("→")));
        }
        if (width >= 2000) {
            EXPECT_EQ(lines.size(), 1);
        }
        if (width <= 20) {
            EXPECT_EQ(lines.size(), stages.size());
        }
    }
    EXPECT_GT(label.heightForWidth(150), label.heightForWidth(2000));
    // A count of hits breaks after its commas and the colon that ends its heading, never inside 中 6：12 期.
    label.setText(QStringLiteral("开奖历史命中（300 期，对表中全部 155,555 组）：中 7：5 期，中 6：12 期"));
    const QStringList parts = label.LinesAt(120);
    EXPECT_GT(parts.size(), 2);
    for (int l = 0; l + 1 < parts.size(); ++l) {
        const bool atAMark = parts[l].endsWith(QStringLiteral("，")) || parts[l].endsWith(QStringLiteral("）：")) ||
                             parts[l + 1].startsWith(QStringLiteral("（"));
        EXPECT_TRUE(atAMark) << parts[l].toStdString() << " | " << parts[l + 1].toStdString();
    }
    EXPECT_EQ(parts.join(QString()), label.text());
}

TEST(PhraseWrapLabel, APhraseWiderThanTheLabelIsElidedWithTheWholeTextAsTooltip) {
    PhraseWrapLabel label(nullptr);
    label.setText(kFunnel);
    label.resize(60, 200);
    label.grab();  // painted
    EXPECT_EQ(label.toolTip(), kFunnel);
    label.resize(2000, 40);
    label.grab();
    EXPECT_EQ(label.toolTip(), QString());
}

TEST(HistoryView, TheCaptionGroupsItsCounts) {
    auto history = std::make_shared<DrawHistory>();
    for (int d = 0; d < 2000; ++d) history->draws.push_back({std::to_string(d), {1, 2, 3}});
    history->skipped = 1234;
    history->firstSkipped = {{7, "不是开奖号码"}};
    HistoryView view(nullptr);
    view.SetHistory(history, {1, 2, 3}, QStringLiteral("开奖.txt"));
    const QString caption = view.findChild<QLabel*>("历史说明")->text();
    EXPECT_TRUE(caption.startsWith(QStringLiteral("开奖.txt：2,000 期"))) << caption.toStdString();
    EXPECT_NE(caption.indexOf(QStringLiteral("跳过 1,234 行")), -1) << caption.toStdString();
}

// The last 30 draws: the chart, its statistics and what is hot and cold
// follow; the picture holds them all and is written whole.
TEST(HistoryView, ShowsTheLatestDrawsChosenAndSavesThemAsAPicture) {
    auto history = std::make_shared<DrawHistory>();
    for (int d = 0; d < 120; ++d)
        history->draws.push_back({std::to_string(2026001 + d), {1 + d % 33, 1 + (d + 7) % 33, 1 + (d * 5) % 33}});
    HistoryView view(nullptr);
    std::vector<std::int32_t> candidates;
    for (int n = 1; n <= 35; ++n) candidates.push_back(n);
    view.SetHistory(history, candidates, QStringLiteral("开奖.txt"));
    EXPECT_EQ(view.Model()->rowCount(), 120) << "all at first";
    EXPECT_EQ(view.RangeName(), "全部 120 期");
    int changed = 0;
    QObject::connect(&view, &HistoryView::RangeChanged, [&changed] { ++changed; });
    view.SetRange(30);
    EXPECT_EQ(changed, 1);
    EXPECT_EQ(view.RangeName(), "最近 30 期");
    ASSERT_EQ(view.Model()->rowCount(), 30);
    EXPECT_EQ(view.Model()->headerData(0, Qt::Vertical, Qt::DisplayRole).toString(), "2026091");
    std::uint64_t appeared = 0;
    for (const NumberStats& stats : view.Model()->Stats()) appeared += stats.appeared;
    std::uint64_t held = 0;  // distinct numbers of the last 30 draws, counted plainly
    for (std::size_t d = 90; d < 120; ++d) {
        std::vector<std::int32_t> numbers(history->draws[d].numbers.begin(), history->draws[d].numbers.end());
        std::sort(numbers.begin(), numbers.end());
        held += static_cast<std::uint64_t>(std::unique(numbers.begin(), numbers.end()) - numbers.begin());
    }
    EXPECT_EQ(appeared, held) << "the statistics are of the 30 shown";
    // A miss counts from the whole history: 34, never drawn, has missed 91 draws by the first shown.
    int never = -1;
    for (int c = 0; c < view.Model()->NumberColumns(); ++c)
        if (view.Model()->headerData(c, Qt::Horizontal, Qt::DisplayRole).toInt() == 34) never = c;
    ASSERT_NE(never, -1);
    EXPECT_EQ(view.Model()->index(0, never).data().toInt(), 91);
    EXPECT_EQ(view.SummaryModel()->index(TrendSummary::kCurrentMiss, never).data().toInt(), 120);
    // 35 numbers as narrow as two digits need.
    EXPECT_LT(view.WidthWanted(), 35 * 40);
    const QImage picture = view.Picture();
    const int row = view.Chart()->verticalHeader()->defaultSectionSize();
    EXPECT_GE(picture.height(), (30 + 5) * row);
    EXPECT_GE(picture.width(), view.WidthWanted() - 40);
    const QString path = QString::fromStdString(::testing::TempDir()) + QStringLiteral("走势图.png");
    ASSERT_TRUE(view.SavePicture(path));
    EXPECT_EQ(QImage(path).size(), picture.size());
    QFile::remove(path);
    // Its title: the game, the 期号 shown, the day.
    view.SetGame(QStringLiteral("双色球"));
    EXPECT_EQ(view.PictureTitle(), QStringLiteral("双色球 走势图 2026091–2026120（最近 30 期），%1 制")
                                       .arg(QDate::currentDate().toString(QStringLiteral("yyyy-MM-dd"))));
    // Printed to a PDF: a page or more, never nothing.
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    const QString pdf = QString::fromStdString(::testing::TempDir()) + QStringLiteral("走势图.pdf");
    printer.setOutputFileName(pdf);
    ASSERT_TRUE(view.Print(printer));
    QFile printed(pdf);
    ASSERT_TRUE(printed.open(QIODevice::ReadOnly));
    EXPECT_TRUE(printed.read(5) == "%PDF-");
    EXPECT_GT(printed.size(), 1000);
    printed.close();
    QFile::remove(pdf);
}

// The chart as players read it: the second zone in columns of its own after
// the main numbers, a separator after each third of 1..33, the 热号 and 冷号
// marked, each miss's share for 遗漏条, and 和值 and 跨度 placed for their lines.
TEST(TrendModel, SecondZoneZonesHeatAndLines) {
    std::vector<Draw> draws = {{"1", {1, 2, 3, 12, 23, 33}, {5}},
                               {"2", {1, 2, 4, 13, 24, 30}, {7}},
                               {"3", {1, 2, 5, 14, 25, 31}, {5}}};
    std::vector<std::int32_t> candidates;
    for (int n = 1; n <= 33; ++n) candidates.push_back(n);
    ConditionSetting setting;
    setting.largest = 33;
    TrendModel model(nullptr);
    model.SetDraws(draws, 3, candidates, setting);
    ASSERT_EQ(model.NumberColumns(), 33 + 2) << "1..33, then the blue 5 and 7";
    EXPECT_FALSE(model.SecondZone(32));
    EXPECT_TRUE(model.SecondZone(33));
    EXPECT_EQ(model.headerData(33, Qt::Horizontal, Qt::DisplayRole).toInt(), 5);
    EXPECT_EQ(model.headerData(33, Qt::Horizontal, Qt::ToolTipRole).toString(), "第二区");
    EXPECT_TRUE(model.index(2, 33).data(TrendModel::kDrawnRole).toBool());
    EXPECT_EQ(model.index(1, 33).data().toInt(), 1) << "the blue 5 missed once, counted in its own column";
    EXPECT_EQ(model.index(2, 34).data().toInt(), 1);
    EXPECT_NE(model.index(2, 33).data(Qt::BackgroundRole), model.index(2, 0).data(Qt::BackgroundRole))
        << "a blue drawn is not shown as a red";
    // Separators after 11, 22 and 33, none elsewhere among the main numbers.
    std::vector<int> ends;
    for (int c = 0; c < model.NumberColumns(); ++c)
        if (model.index(0, c).data(TrendModel::kZoneEndRole).toBool()) ends.push_back(c + 1);
    EXPECT_EQ(ends, (std::vector<int>{11, 22, 33}));
    // 1 and 2 came in every draw: 热号; numbers never drawn are 冷号.
    EXPECT_EQ(model.index(0, 0).data(TrendModel::kHeatRole).toInt(), 1);
    EXPECT_EQ(model.index(0, 5).data(TrendModel::kHeatRole).toInt(), -1) << "6, never drawn";
    EXPECT_EQ(model.index(0, 33).data(TrendModel::kHeatRole).toInt(), 0) << "the second zone is not ranked with them";
    // 遗漏条: 3 came in the first draw only, so its misses are 1 and 2 of the most, 2.
    EXPECT_FALSE(model.index(0, 2).data(TrendModel::kMissShareRole).isValid());
    EXPECT_DOUBLE_EQ(model.index(1, 2).data(TrendModel::kMissShareRole).toDouble(), 0.5);
    EXPECT_DOUBLE_EQ(model.index(2, 2).data(TrendModel::kMissShareRole).toDouble(), 1.0);
    const std::span<const NumberStats> main = model.MainStats();
    EXPECT_EQ(main.size(), 33U);
    // 和值 74, 74, 78: the lines run from the least to the most shown.
    const int sum = model.NumberColumns();
    EXPECT_DOUBLE_EQ(model.index(0, sum).data(TrendModel::kLineRole).toDouble(), 0.0);
    EXPECT_DOUBLE_EQ(model.index(2, sum).data(TrendModel::kLineRole).toDouble(), 1.0);
    EXPECT_FALSE(model.index(0, sum + 2).data(TrendModel::kLineRole).isValid()) << "奇偶比 has no line";
}

// The labels on the left stay whole as the chart scrolls: as wide as the
// longest of every row's, also where rows far down the chart have longer ones.
TEST(HistoryView, EveryDrawsLabelFitsItsColumn) {
    auto history = std::make_shared<DrawHistory>();
    for (int d = 0; d < 3000; ++d)
        history->draws.push_back({d < 1400 || d >= 1500 ? std::to_string(d) : "第" + std::to_string(2026000000 + d) + "期", {1, 2, 3}});
    HistoryView view(nullptr);
    view.SetHistory(history, {1, 2, 3}, QStringLiteral("开奖.txt"));
    view.SetRange(0);
    const QHeaderView* labels = view.Chart()->verticalHeader();
    const QString longest = view.Model()->headerData(1450, Qt::Vertical, Qt::DisplayRole).toString();
    EXPECT_GE(labels->width(), labels->fontMetrics().horizontalAdvance(longest) + 8) << longest.toStdString();
}

}  // namespace
}  // namespace xuanhao
