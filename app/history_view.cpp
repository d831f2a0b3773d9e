#include "app/history_view.h"

#include <QHeaderView>
#include <QLabel>
#include <QPainter>
#include <QStyledItemDelegate>
#include <QTableView>
#include <QVBoxLayout>

#include "app/grouped_text.h"
#include "app/trend_model.h"

namespace xuanhao {

namespace {

// Draws the 出现次数 of a number as a bar behind its count.
class FrequencyBars : public QStyledItemDelegate {
  public:
    using QStyledItemDelegate::QStyledItemDelegate;
    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override {
        const QVariant share = index.data(TrendModel::kShareRole);
        if (share.isValid()) {
            const QRect cell = option.rect.adjusted(3, 2, -3, -2);
            const int height = static_cast<int>(cell.height() * share.toDouble());
            painter->fillRect(QRect(cell.left(), cell.bottom() - height + 1, cell.width(), height),
                              QColor(0x90, 0xCA, 0xF9));
        }
        QStyledItemDelegate::paint(painter, option, index);
    }
};

}  // namespace

HistoryView::HistoryView(QWidget* parent)
    : QWidget(parent), summary_(new QLabel(this)), chart_(new QTableView(this)), model_(new TrendModel(this)) {
    setObjectName(QStringLiteral("走势图页"));
    summary_->setObjectName(QStringLiteral("历史说明"));
    summary_->setWordWrap(true);
    summary_->setText(QStringLiteral("还没有开奖历史：用 历史… 打开一个开奖号码文件（每行一期）。"));
    chart_->setObjectName(QStringLiteral("走势图"));
    chart_->setModel(model_);
    chart_->setItemDelegate(new FrequencyBars(chart_));
    chart_->verticalHeader()->hide();
    chart_->verticalHeader()->setDefaultSectionSize(20);
    chart_->horizontalHeader()->setDefaultSectionSize(30);
    chart_->horizontalHeader()->setMinimumSectionSize(24);
    chart_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    chart_->setTabKeyNavigation(false);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(summary_);
    layout->addWidget(chart_, 1);
}

void HistoryView::SetHistory(std::shared_ptr<const DrawHistory> history,
                             const std::vector<std::int32_t>& candidates, const QString& name) {
    QString text = QStringLiteral("%1：%2 期").arg(name, Grouped(history->draws.size()));
    const QString by = QString::fromStdString(history->orderedBy);
    if (history->reversed) {
        text += QStringLiteral("（按%1，文件从新到旧，已按从旧到新排列）").arg(by);
    } else if (!by.isEmpty()) {
        text += QStringLiteral("（按%1，文件从旧到新）").arg(by);
    }
    if (history->skipped > 0) {
        QStringList lines;
        for (const SkippedLine& line : history->firstSkipped)
            lines << QStringLiteral("第 %1 行：%2").arg(line.line).arg(QString::fromStdString(line.reason));
        text += QStringLiteral("，跳过 %1 行（%2%3）")
                    .arg(Grouped(history->skipped))
                    .arg(lines.join(QStringLiteral("；")))
                    .arg(history->skipped > history->firstSkipped.size() ? QStringLiteral("…") : QString());
    }
    summary_->setText(text);
    model_->SetHistory(std::move(history), candidates);
    chart_->resizeColumnToContents(0);
    chart_->scrollToBottom();
}

}  // namespace xuanhao
