#pragma once

namespace xuanhao {

// How surviving combinations are written out, one per line.
enum class RowFormat {
    kSpaced,  // members separated by one space
    kComma,   // members separated by ","
    kCsv,  // a byte order mark and a header "序号,号码1,…,号码k", then the row number and the
           // members
    kSlip,  // as a betting slip writes a line: two digits a member (03), separated by a space,
            // then the second zone's numbers after " + " where there are any
};

}  // namespace xuanhao
