#pragma once

namespace xuanhao {

// How surviving combinations are written out, one per line.
enum class RowFormat {
    kSpaced,  // members separated by one space
    kComma,   // members separated by ","
    kCsv,  // a byte order mark and a header "序号,号码1,…,号码k", then the row number and the
           // members
};

}  // namespace xuanhao
