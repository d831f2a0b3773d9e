#pragma once

#include <QByteArray>
#include <QMimeData>

namespace xuanhao {

// What the clipboard holds as lines of text a history is read from: a
// table copied from a web page (its HTML) as rows of cells apart by tabs,
// else its plain text; empty when it holds neither.
QByteArray PastedTableText(const QMimeData& data);

}  // namespace xuanhao
