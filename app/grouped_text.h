#pragma once

#include <QString>
#include <QVariant>
#include <cstdint>

#include "convert/number_text.h"

namespace xuanhao {

// A count as the windows show it: digits grouped by three, 656,353.
inline QString Grouped(std::uint64_t n) { return QString::fromStdString(GroupedNumberText(n)); }

// A lottery number as a cell shows it: the number, or with `twoDigits` a
// text of two digits (03) as slips and charts print it.
inline QVariant NumberShown(std::int32_t number, bool twoDigits) {
    if (twoDigits && number >= 0 && number < 10) return QStringLiteral("0%1").arg(number);
    return number;
}

}  // namespace xuanhao
