/*
 * Turns clipboard data into text lines for reading a history. HTML is laid out in a QTextDocument,
 * and each table found in its frame tree gives one line per row, with cells joined by tabs. When
 * the HTML holds no table, the clipboard's plain text is preferred, and the document's own text is
 * used only when there is none.
 */
#include "app/pasted_table.h"

#include <QStringList>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextTable>

namespace xuanhao {

namespace {

// Every table of the frame and the frames within it, rows as lines.
void TablesOf(QTextFrame* frame, QStringList& lines) {
    // Once a frame is a table, its rows are read and frames nested inside it are not searched.
    if (auto* table = qobject_cast<QTextTable*>(frame)) {
        for (int row = 0; row < table->rows(); ++row) {
            QStringList cells;
            for (int column = 0; column < table->columns(); ++column) {
                const QTextTableCell cell = table->cellAt(row, column);
                QTextCursor cursor = cell.firstCursorPosition();
                // Selecting from the cell's first cursor position to its last takes the cell's
                // whole text.
                cursor.setPosition(cell.lastCursorPosition().position(), QTextCursor::KeepAnchor);
                // A cell's lines (several numbers, a <br>) stay in its column.
                cells << cursor.selectedText().replace(QChar::ParagraphSeparator, QLatin1Char(' ')).simplified();
            }
            lines << cells.join(QLatin1Char('\t'));
        }
        return;
    }
    for (QTextFrame* inner : frame->childFrames()) TablesOf(inner, lines);
}

}  // namespace

QByteArray PastedTableText(const QMimeData& data) {
    if (data.hasHtml()) {
        QTextDocument document;
        document.setHtml(data.html());
        QStringList lines;
        TablesOf(document.rootFrame(), lines);
        if (!lines.isEmpty()) return lines.join(QLatin1Char('\n')).toUtf8();
        if (!data.hasText()) return document.toPlainText().toUtf8();
    }
    // Without HTML or text, the result is an empty byte array.
    return data.hasText() ? data.text().toUtf8() : QByteArray();
}

}  // namespace xuanhao
