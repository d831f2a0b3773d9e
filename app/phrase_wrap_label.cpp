/*
 * Lays out the label's text itself. Phrases cuts a line of text into pieces at fixed marks, and
 * LinesAt packs whole phrases into lines that fit a width. heightForWidth, sizeHint and paintEvent
 * all go through LinesAt, so the size a layout asks for matches what is painted. A phrase wider
 * than the room is elided when painted, and UpdateTooltip then shows the full text as the tooltip.
 */
#include "app/phrase_wrap_label.h"

#include <QPainter>
#include <QStyle>

namespace xuanhao {

namespace {

// The text's phrases, each with the mark that ends it.
QStringList Phrases(const QString& text) {
    static const QString kEnds[] = {QStringLiteral(" → "), QStringLiteral("，"), QStringLiteral("；"),
                                    QStringLiteral("）："), QStringLiteral("（")};
    QStringList phrases;
    int from = 0;
    for (int at = 0; at < text.size(); ++at) {
        for (const QString& end : kEnds) {
            if (text.mid(at, end.size()) != end) continue;
            // An opening bracket starts the next phrase; the other marks end this one.
            const int cut = end == QStringLiteral("（") ? at : at + static_cast<int>(end.size());
            if (cut > from) phrases << text.mid(from, cut - from);
            from = cut;
            // at moves to the mark's last character, so scanning resumes after the mark. For "（",
            // at stays in place, and ++at steps past it.
            at = std::max(at, cut - 1);
            break;
        }
    }
    if (from < text.size()) phrases << text.mid(from);
    return phrases;
}

}  // namespace

PhraseWrapLabel::PhraseWrapLabel(QWidget* parent) : QLabel(parent) {
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    QSizePolicy policy = sizePolicy();
    // With height-for-width on, layouts ask heightForWidth for the height at each width.
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
}

QStringList PhraseWrapLabel::LinesAt(int width) const {
    const QFontMetrics metrics = fontMetrics();
    QStringList lines;
    for (const QString& text : this->text().split('\n')) {
        QString line;
        for (const QString& phrase : Phrases(text)) {
            // A line is broken only when it already holds something, so a single phrase wider than
            // width stays alone on its line.
            if (!line.isEmpty() && metrics.horizontalAdvance((line + phrase).trimmed()) > width) {
                lines << line.trimmed();
                line.clear();
            }
            line += phrase;
        }
        // Each '\n' in the text starts a new line, and an empty line still counts toward the
        // height.
        lines << line.trimmed();
    }
    return lines;
}

int PhraseWrapLabel::heightForWidth(int width) const {
    const QMargins margins = contentsMargins();
    const int lines = static_cast<int>(LinesAt(width - margins.left() - margins.right()).size());
    return lines * fontMetrics().lineSpacing() + margins.top() + margins.bottom();
}

QSize PhraseWrapLabel::sizeHint() const {
    // The preferred width is that of the text on one line, capped at 600 pixels, plus the margins.
    const int width = std::min(fontMetrics().horizontalAdvance(text()), 600) + contentsMargins().left() +
                      contentsMargins().right();
    return {width, heightForWidth(width)};
}

QSize PhraseWrapLabel::minimumSizeHint() const {
    return {fontMetrics().averageCharWidth() * 8, fontMetrics().lineSpacing()};
}

void PhraseWrapLabel::paintEvent(QPaintEvent*) {
    UpdateTooltip();  // the text may have changed since the last paint
    QPainter painter(this);
    const QRect room = contentsRect();
    int top = room.top();
    for (const QString& line : LinesAt(room.width())) {
        const QString shown = fontMetrics().elidedText(line, Qt::ElideRight, room.width());
        style()->drawItemText(&painter, QRect(room.left(), top, room.width(), fontMetrics().lineSpacing()),
                              Qt::AlignLeft | Qt::AlignVCenter, palette(), isEnabled(), shown, foregroundRole());
        top += fontMetrics().lineSpacing();
    }
}

void PhraseWrapLabel::resizeEvent(QResizeEvent* event) {
    QLabel::resizeEvent(event);
    UpdateTooltip();
}

void PhraseWrapLabel::UpdateTooltip() {
    // The whole text where a phrase had to be cut short.
    const int width = contentsRect().width();
    bool elided = false;
    // A line wider than the room can only be a single oversized phrase, which the paint elides.
    for (const QString& line : LinesAt(width)) elided = elided || fontMetrics().horizontalAdvance(line) > width;
    setToolTip(elided ? text() : QString());
}

}  // namespace xuanhao
