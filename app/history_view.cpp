/*
 * Shows the draw history as a trend chart (走势图) with a statistics table under it, and turns the
 * same two tables into a PNG picture or a printout. SetHistory writes the summary line and keeps
 * the history, candidates and setting. ShowDraws is reached from SetHistory, SetInputs and the
 * range box. It hands the draws and the range's count to the TrendModel, refreshes the
 * TrendSummary, then fits the columns and matches the label widths so each foot column stays under
 * its chart column. The two delegates paint bars, lines and zone separators from the models'
 * roles. Picture builds off-screen copies of both tables with the on-screen widths, and Print and
 * SavePicture both start from it.
 */
#include "app/history_view.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDate>
#include <QPrintDialog>
#include <QPrinter>
#include <QFileInfo>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QSaveFile>
#include <QScrollBar>
#include <QStyle>
#include <QStyledItemDelegate>
#include <QTableView>
#include <QVBoxLayout>
#include <algorithm>

#include "app/grouped_text.h"
#include "app/remembered.h"
#include "app/trend_model.h"
#include "convert/message_box.h"

namespace xuanhao {

namespace {

// Picture keeps at most this many rows, the last ones, and PictureTitle names its first row the
// same way, so the title matches what is drawn and printed.
constexpr int kMostPictureDraws = 500;
// The range box's items in this order, each with its count as item data, so Range reads 0 for 全部.
// The constructor selects the last item, 全部, at start.
constexpr int kRanges[] = {30, 50, 100, 0};  // 0: all

// Draws the 出现次数 of a number as a bar behind its count.
class FrequencyBars : public QStyledItemDelegate {
  public:
    using QStyledItemDelegate::QStyledItemDelegate;
    // The bar is filled first and the default painting then draws the count over it. Cells without
    // a valid kShareRole get only the default painting. Example: a 28 px row loses 2 px at top and
    // bottom, leaving 24 px, so a share of 0.5 fills the lower 12 px.
    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override {
        const QVariant share = index.data(TrendSummary::kShareRole);
        if (share.isValid()) {
            const QRect cell = option.rect.adjusted(2, 2, -2, -2);
            const int height = static_cast<int>(cell.height() * share.toDouble());
            painter->fillRect(QRect(cell.left(), cell.bottom() - height + 1, cell.width(), height),
                              QColor(0x90, 0xCA, 0xF9));
        }
        QStyledItemDelegate::paint(painter, option, index);
    }
};

// The chart's cells: a separator after each zone's last column, and the 和值
// and 跨度 columns' lines, joining each draw's value to the next one's.
class ChartCells : public QStyledItemDelegate {
  public:
    using QStyledItemDelegate::QStyledItemDelegate;
    // The table's property "missBars" asks for 遗漏条: each miss as a bar
    // rising from the cell's foot, as tall as its share of the column's longest.
    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override {
        // Here the text goes first, so the translucent miss bar and the 和值/跨度 line are drawn over
        // it.
        QStyledItemDelegate::paint(painter, option, index);
        if (option.widget != nullptr && option.widget->property("missBars").toBool()) {
            const QVariant share = index.data(TrendModel::kMissShareRole);
            if (share.isValid()) {
                const QRect cell = option.rect.adjusted(3, 1, -3, -1);
                // Any cell with a valid share shows at least a 1 px bar, even when its share
                // rounds down to 0.
                const int height = std::max(1, static_cast<int>(cell.height() * share.toDouble()));
                painter->fillRect(QRect(cell.left(), cell.bottom() - height + 1, cell.width(), height),
                                  QColor(0xFF, 0x98, 0x00, 90));
            }
        }
        // The role's value is a fraction of the cell's width, giving the x of this draw's point.
        const QVariant at = index.data(TrendModel::kLineRole);
        if (at.isValid()) {
            // Half a segment from the row above, half to the row below, each within this cell.
            const QRect cell = option.rect.adjusted(4, 0, -4, 0);
            const auto x = [&cell](const QVariant& share) {
                return cell.left() + static_cast<int>(share.toDouble() * cell.width());
            };
            const QPoint here(x(at), cell.center().y());
            painter->save();
            painter->setRenderHint(QPainter::Antialiasing);
            painter->setPen(QPen(QColor(0x42, 0x85, 0xF4, 170), 1.5));  // the value stays readable under it
            const QModelIndex above = index.siblingAtRow(index.row() - 1);
            const QModelIndex below = index.siblingAtRow(index.row() + 1);
            // Each half segment ends at the cell edge, midway between this point and the
            // neighbour's. The neighbour draws the other half, so the halves meet on the shared
            // border. Example: here at x 40 and above at x 20 gives a line from (30, top) to (40,
            // centre). The first row has no row above, and the last row has no row below.
            if (above.isValid()) painter->drawLine(QPoint((x(above.data(TrendModel::kLineRole)) + here.x()) / 2, cell.top()), here);
            if (below.isValid()) painter->drawLine(here, QPoint((x(below.data(TrendModel::kLineRole)) + here.x()) / 2, cell.bottom() + 1));
            painter->setBrush(QColor(0x42, 0x85, 0xF4, 170));
            painter->drawEllipse(here, 2, 2);
            painter->restore();
        }
        // Drawn last, so the 2 px zone separator lies over bars and lines along the cell's right
        // edge.
        if (index.data(TrendModel::kZoneEndRole).toBool()) {
            painter->save();
            painter->setPen(QPen(QColor(0x55, 0x55, 0x55), 2));
            painter->drawLine(option.rect.topRight(), option.rect.bottomRight());
            painter->restore();
        }
    }
};

// A table of the chart: compact rows, no editing, and the labels on the left.
void SetUpTable(QTableView* table) {
    // Fixed, compact rows of one height. MatchHeaders and Picture compute table heights from this
    // default section size.
    table->verticalHeader()->setDefaultSectionSize(table->fontMetrics().height() + 4);
    table->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    // Lets FitColumns make number columns narrower than the header's usual minimum.
    table->horizontalHeader()->setMinimumSectionSize(8);
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->setTabKeyNavigation(false);
    table->setWordWrap(false);
}

}  // namespace

// Both picture buttons start disabled and stay so until SetHistory gives the chart something to
// show.
HistoryView::HistoryView(QWidget* parent)
    : QWidget(parent),
      summary_(new QLabel(this)),
      range_(new QComboBox(this)),
      savePicture_(new QPushButton(QStringLiteral("另存为图片…"), this)),
      print_(new QPushButton(QStringLiteral("打印…"), this)),
      missBars_(new QCheckBox(QStringLiteral("遗漏条"), this)),
      chart_(new QTableView(this)),
      foot_(new QTableView(this)),
      model_(new TrendModel(this)),
      summaryModel_(new TrendSummary(this, *model_)) {
    setObjectName(QStringLiteral("走势图页"));
    summary_->setObjectName(QStringLiteral("历史说明"));
    summary_->setWordWrap(true);
    summary_->setText(QStringLiteral("还没有开奖历史：用 历史… 打开一个开奖号码文件（每行一期）。"));
    range_->setObjectName(QStringLiteral("走势图范围"));
    range_->setAccessibleName(QStringLiteral("显示"));
    range_->setToolTip(QStringLiteral("走势图、统计和 热号、冷号 只看这些期"));
    for (const int draws : kRanges)
        range_->addItem(draws > 0 ? QStringLiteral("最近 %1 期").arg(draws) : QStringLiteral("全部"), draws);
    // Set before the currentIndexChanged connection below, so this emits neither a redraw nor
    // RangeChanged.
    range_->setCurrentIndex(static_cast<int>(std::size(kRanges)) - 1);
    savePicture_->setObjectName(QStringLiteral("另存为图片按钮"));
    savePicture_->setToolTip(QStringLiteral("把走势图和统计存成 PNG 图片"));
    savePicture_->setEnabled(false);
    print_->setObjectName(QStringLiteral("打印按钮"));
    print_->setToolTip(QStringLiteral("打印走势图和统计"));
    print_->setEnabled(false);
    connect(print_, &QPushButton::clicked, this, &HistoryView::AskToPrint);
    chart_->setObjectName(QStringLiteral("走势图"));
    chart_->setModel(model_);
    chart_->setItemDelegate(new ChartCells(chart_));
    missBars_->setObjectName(QStringLiteral("遗漏条"));
    missBars_->setToolTip(QStringLiteral("把每个遗漏画成条，越高遗漏越久（按这一列所显示的最大遗漏）"));
    connect(missBars_, &QCheckBox::toggled, this, [this](bool on) {
        // ChartCells reads this property through option.widget at paint time, so a repaint is
        // enough and the model is not touched.
        chart_->setProperty("missBars", on);
        chart_->viewport()->update();
    });
    SetUpTable(chart_);
    foot_->setObjectName(QStringLiteral("走势图统计"));
    foot_->setModel(summaryModel_);
    foot_->setItemDelegate(new FrequencyBars(foot_));
    SetUpTable(foot_);
    // The statistics stand under the chart's columns and scroll with them.
    foot_->horizontalHeader()->hide();
    // The foot has no scroll bars of its own. It scrolls sideways with the chart through the
    // connection below, and MatchHeaders fixes its height to show every row.
    foot_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    foot_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    foot_->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    // Always shown, so the width left for the columns does not change when the rows outgrow the
    // view. The spacing added after the foot is this bar's width.
    chart_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);  // the foot leaves room for it too
    connect(chart_->horizontalScrollBar(), &QScrollBar::valueChanged, foot_->horizontalScrollBar(),
            &QScrollBar::setValue);
    // Column widths the user drags in the chart are copied to the foot.
    connect(chart_->horizontalHeader(), &QHeaderView::sectionResized, this,
            [this](int column, int, int size) { foot_->setColumnWidth(column, size); });
    // A new range redraws the chart, then emits RangeChanged for whatever else reads Range.
    connect(range_, &QComboBox::currentIndexChanged, this, [this] {
        ShowDraws();
        emit RangeChanged();
    });
    connect(savePicture_, &QPushButton::clicked, this, &HistoryView::AskWhereToSavePicture);

    // The line about the file above the chart's controls: however long it
    // grows, it wraps and never widens the window.
    auto* bar = new QHBoxLayout;
    bar->addWidget(range_);
    bar->addWidget(missBars_);
    bar->addStretch(1);
    bar->addWidget(savePicture_);
    bar->addWidget(print_);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(summary_);
    layout->addLayout(bar);
    layout->addWidget(chart_, 1);
    // The foot leaves room under the chart's scroll bar, so that its columns line up.
    auto* foot = new QHBoxLayout;
    foot->setSpacing(0);
    foot->addWidget(foot_);
    foot->addSpacing(chart_->verticalScrollBar()->sizeHint().width());
    layout->addLayout(foot);
}

void HistoryView::SetHistory(std::shared_ptr<const DrawHistory> history, const std::vector<std::int32_t>& candidates,
                             const QString& name, const ConditionSetting& setting) {
    // The line lists the name, the draw count and the order text, then only the extras whose
    // counts are nonzero. history must be non-null here.
    QString text = QStringLiteral("%1：%2 期").arg(name, Grouped(history->draws.size()));
    text += QStringLiteral("（%1）").arg(QString::fromStdString(history->OrderText()));
    if (history->merged > 0) text += QStringLiteral("，重复列出的 %1 期只算一次").arg(Grouped(history->merged));
    if (history->mainOnly > 0) text += QStringLiteral("，%1 期文件里没有第二区").arg(Grouped(history->mainOnly));
    if (history->skipped > 0) {
        // JSON histories count skipped 条, other files skipped 行. An ellipsis follows the listed
        // firstSkipped entries when more were skipped than listed. Example: 5 skipped with 3
        // listed gives 跳过 5 行（three entries joined by ；…）.
        const QString word = history->json ? QStringLiteral("条") : QStringLiteral("行");
        QStringList lines;
        for (const SkippedLine& line : history->firstSkipped)
            lines << QStringLiteral("第 %1 %2：%3").arg(line.line).arg(word, QString::fromStdString(line.reason));
        text += QStringLiteral("，跳过 %1 %2（%3%4）")
                    .arg(Grouped(history->skipped), word)
                    .arg(lines.join(QStringLiteral("；")))
                    .arg(history->skipped > history->firstSkipped.size() ? QStringLiteral("…") : QString());
        // Many lines skipped is a file read wrong, or of another game: say why, by kind.
        if (history->ManySkipped())
            text += QStringLiteral("；跳过原因：%1").arg(QString::fromStdString(history->SkippedKindsText()));
    }
    summary_->setText(text);
    history_ = std::move(history);
    candidates_ = candidates;
    setting_ = setting;
    savePicture_->setEnabled(true);
    print_->setEnabled(true);
    ShowDraws();
}

void HistoryView::SetInputs(const std::vector<std::int32_t>& candidates, const ConditionSetting& setting) {
    // The chart reads the candidates and the largest number only.
    if (candidates == candidates_ && setting.largest == setting_.largest) return;
    candidates_ = candidates;
    setting_ = setting;
    ShowDraws();
}

// Selects the item whose count equals draws, and a count not in kRanges leaves the choice
// unchanged. A changed index redraws and emits RangeChanged through the combo box's signal.
void HistoryView::SetRange(int draws) {
    for (int i = 0; i < range_->count(); ++i)
        if (range_->itemData(i).toInt() == draws) range_->setCurrentIndex(i);
}

int HistoryView::Range() const { return range_->currentData().toInt(); }

// Names 最近 N 期 only when N is below the draw count, otherwise the whole history. Example: range
// 100 with 60 draws gives 全部 60 期.
QString HistoryView::RangeName() const {
    const std::size_t all = history_ ? history_->draws.size() : 0;
    const int range = Range();
    return range > 0 && static_cast<std::size_t>(range) < all ? QStringLiteral("最近 %1 期").arg(range)
                                                              : QStringLiteral("全部 %1 期").arg(Grouped(all));
}

void HistoryView::ShowDraws() {
    if (!history_) return;
    const DrawList& all = history_->draws;
    // 0 means every draw, and other counts are clipped to the history. Example: 最近 30 期 with 12
    // draws passes 12.
    const std::size_t range = Range() > 0 ? std::min(all.size(), static_cast<std::size_t>(Range())) : all.size();
    model_->SetDraws(all, range, candidates_, setting_);
    summaryModel_->Update();
    FitColumns(chart_);
    MatchHeaders();
    // Keeps the last rows in view after each redraw.
    chart_->scrollToBottom();
}

void HistoryView::FitColumns(QTableView* table) const {
    // A number's column is as narrow as two digits (or its own) need; a figure's fits its texts.
    QFont bold = table->font();  // a drawn number is shown bold
    bold.setBold(true);
    const QFontMetrics metrics(bold);
    // Two bold digits plus 8 px. A number column whose value needs more text gets its own width
    // instead.
    const int digits = metrics.horizontalAdvance(QStringLiteral("00")) + 8;
    for (int c = 0; c < model_->columnCount(); ++c) {
        if (c < model_->NumberColumns()) {
            const int own = metrics.horizontalAdvance(QString::number(model_->Stats()[static_cast<std::size_t>(c)].value)) + 8;
            table->setColumnWidth(c, std::max(digits, own));
        } else {
            table->resizeColumnToContents(c);
            // 和值 and 跨度 leave their lines room to move.
            if (model_->index(0, c).data(TrendModel::kLineRole).isValid())
                table->setColumnWidth(c, std::max(table->columnWidth(c), 6 * digits / 2));
        }
    }
}

void HistoryView::MatchHeaders() {
    // The labels on the left are as wide in both tables, so that columns line
    // up, and as wide as the longest of every row's (the header measures only
    // some of them).
    int longest = 0;
    const QFontMetrics metrics(chart_->verticalHeader()->font());
    for (int r = 0; r < model_->rowCount(); ++r)
        longest = std::max(longest, metrics.horizontalAdvance(model_->headerData(r, Qt::Vertical, Qt::DisplayRole).toString()));
    // One width for both label columns: the larger header hint, or the longest label of all rows
    // plus the header margins and 8 px.
    const int width = std::max({chart_->verticalHeader()->sizeHint().width(), foot_->verticalHeader()->sizeHint().width(),
                                longest + 2 * chart_->style()->pixelMetric(QStyle::PM_HeaderMargin) + 8});
    chart_->verticalHeader()->setFixedWidth(width);
    foot_->verticalHeader()->setFixedWidth(width);
    // Runs after FitColumns, so the foot takes the chart's final widths.
    for (int c = 0; c < model_->columnCount(); ++c) foot_->setColumnWidth(c, chart_->columnWidth(c));
    const int rows = summaryModel_->rowCount();
    // Exactly as tall as all summary rows plus its frame, since it has no vertical scroll bar.
    foot_->setFixedHeight(rows * foot_->verticalHeader()->defaultSectionSize() + 2 * foot_->frameWidth());
}

// Counts the label column, the scroll bar, the frame and the number columns only; the figure
// columns are left out.
int HistoryView::WidthWanted() const {
    int width = chart_->verticalHeader()->width() + chart_->verticalScrollBar()->sizeHint().width() +
                2 * chart_->frameWidth();
    for (int c = 0; c < model_->NumberColumns(); ++c) width += chart_->columnWidth(c);
    return width;
}

QImage HistoryView::Picture() const {
    // Tables as large as their contents, off screen, painted one above the other.
    const int draws = std::min(model_->rowCount(), kMostPictureDraws);
    QTableView chart;
    chart.setAttribute(Qt::WA_DontShowOnScreen);
    chart.setModel(model_);
    chart.setItemDelegate(new ChartCells(&chart));
    // The picture shows miss bars only when the on-screen chart does.
    chart.setProperty("missBars", chart_->property("missBars"));
    SetUpTable(&chart);
    chart.setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    chart.setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Hides the rows above the last draws rows, the same rows PictureTitle names.
    for (int r = 0; r < model_->rowCount() - draws; ++r) chart.setRowHidden(r, true);
    QTableView foot;
    foot.setAttribute(Qt::WA_DontShowOnScreen);
    foot.setModel(summaryModel_);
    foot.setItemDelegate(new FrequencyBars(&foot));
    SetUpTable(&foot);
    foot.horizontalHeader()->hide();
    foot.setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    foot.setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The picture uses the wider on-screen label column for both tables and the on-screen width of
    // every column.
    const int labels = std::max(chart_->verticalHeader()->width(), foot_->verticalHeader()->width());
    int width = labels + 2 * chart.frameWidth();
    for (int c = 0; c < model_->columnCount(); ++c) {
        chart.setColumnWidth(c, chart_->columnWidth(c));
        foot.setColumnWidth(c, chart_->columnWidth(c));
        width += chart_->columnWidth(c);
    }
    chart.verticalHeader()->setFixedWidth(labels);
    foot.verticalHeader()->setFixedWidth(labels);
    const int row = chart.verticalHeader()->defaultSectionSize();
    // Tall enough for the header and every kept row, with scroll bars off, so render draws the
    // whole table.
    chart.resize(width, chart_->horizontalHeader()->height() + draws * row + 2 * chart.frameWidth());
    foot.resize(width, summaryModel_->rowCount() * row + 2 * foot.frameWidth());
    // Shown with WA_DontShowOnScreen so the tables lay themselves out at these sizes without
    // appearing, before they are rendered.
    chart.show();
    foot.show();
    QFont titleFont = chart.font();
    titleFont.setBold(true);
    const QFontMetrics titleMetrics(titleFont);
    const int titleHeight = titleMetrics.height() + 12;
    // A title longer than the tables widens the picture, and the extra width stays white.
    width = std::max(width, titleMetrics.horizontalAdvance(PictureTitle()) + 16);
    QImage picture(width, titleHeight + chart.height() + foot.height(), QImage::Format_RGB32);
    picture.fill(Qt::white);
    QPainter painter(&picture);
    painter.setFont(titleFont);
    painter.drawText(QRect(8, 0, width - 16, titleHeight), Qt::AlignLeft | Qt::AlignVCenter, PictureTitle());
    // The title band on top, the chart under it, and the foot under the chart.
    chart.render(&painter, QPoint(0, titleHeight));
    foot.render(&painter, QPoint(0, titleHeight + chart.height()));
    return picture;
}

// Used only for the picture's title, and an empty game gives a plain 走势图.
void HistoryView::SetGame(const QString& game) { game_ = game; }

QString HistoryView::PictureTitle() const {
    // 双色球 走势图 第2025071–2025100期（最近 30 期），2026-12-14 制
    QString title = game_.isEmpty() ? QStringLiteral("走势图") : game_ + QStringLiteral(" 走势图");
    const int rows = model_->rowCount();
    if (rows > 0) {
        // The first kept row, not row 0, when there are more than kMostPictureDraws rows, so the
        // title matches the picture.
        const QString first = model_->headerData(std::max(0, rows - kMostPictureDraws), Qt::Vertical, Qt::DisplayRole).toString();
        const QString last = model_->headerData(rows - 1, Qt::Vertical, Qt::DisplayRole).toString();
        title += QStringLiteral(" %1–%2（%3）").arg(first, last, RangeName());
    }
    return title + QStringLiteral("，%1 制").arg(QDate::currentDate().toString(QStringLiteral("yyyy-MM-dd")));
}

bool HistoryView::Print(QPrinter& printer) const {
    // The picture a page wide, as tall as it then is; longer charts go on over the pages.
    const QImage picture = Picture();
    QPainter painter;
    if (!painter.begin(&printer)) return false;
    const QRect page = printer.pageLayout().paintRectPixels(printer.resolution());
    // Scales the picture to the page width, magnifying at most twice. The slice height is one
    // page's height in picture pixels. Example: page 4000×6000 and picture 1000 wide gives scale 2
    // (capped from 4) and 3000 picture rows per page.
    const double scale = std::min(1.0 * page.width() / picture.width(), 2.0);
    const int sliceHeight = std::max(1, static_cast<int>(page.height() / scale));
    for (int top = 0; top < picture.height(); top += sliceHeight) {
        // A new page precedes each slice after the first, and a page that cannot be started stops
        // the print with false.
        if (top > 0 && !printer.newPage()) return false;
        const QImage slice = picture.copy(0, top, picture.width(), std::min(sliceHeight, picture.height() - top));
        // Each slice is drawn at the top left of its page's paint area, scaled by the same factor.
        painter.drawImage(QRect(0, 0, static_cast<int>(slice.width() * scale), static_cast<int>(slice.height() * scale)), slice);
    }
    return painter.end();
}

void HistoryView::AskToPrint() {
    QPrinter printer;
    QPrintDialog dialog(&printer, this);
    dialog.setWindowTitle(QStringLiteral("打印走势图"));
    // A cancelled dialog prints nothing and shows no message.
    if (dialog.exec() != QDialog::Accepted) return;
    if (!Print(printer)) ShowMessage("走势图没能打印", 0, "走势图");
}

bool HistoryView::SavePicture(const QString& path) {
    QSaveFile file(path);  // whole or not at all: an old file stays as it was
    // Each step runs only if the one before succeeded, and the file is replaced only by the final
    // commit.
    const bool saved = file.open(QIODevice::WriteOnly) && Picture().save(&file, "PNG") && file.commit();
    if (!saved) {
        ShowMessage(QStringLiteral("无法保存图片 %1：%2").arg(path, file.errorString()).toStdString(), 0, "走势图");
        return false;
    }
    return true;
}

void HistoryView::AskWhereToSavePicture() {
    QString path = QFileDialog::getSaveFileName(this, QStringLiteral("另存为图片"),
                                                LastFolder(QStringLiteral("图片")) + QStringLiteral("/走势图.png"),
                                                QStringLiteral("PNG 图片 (*.png)"));
    // An empty path means the dialog was cancelled.
    if (path.isEmpty()) return;
    // A name typed without a suffix still gets saved as .png.
    if (QFileInfo(path).suffix().isEmpty()) path += QStringLiteral(".png");
    // The folder is remembered under 图片 before saving, so the next dialog opens there even if this
    // save fails.
    RememberFolder(QStringLiteral("图片"), path);
    SavePicture(path);
}

}  // namespace xuanhao
