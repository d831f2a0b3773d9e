#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "wheel/tuple_table.h"
#include "wheel/work_meter.h"

namespace xuanhao {

// Rows of a fixed size as ascending member ids. A member is a value together
// with which copy of it the row holds (its first 7, its second 7), so that the
// members two rows share are exactly the values they share, counted as
// multisets: {5, 5, 7} and {5, 7, 7} share 5 and 7.
struct MemberRows {
    std::uint32_t size = 0;          // members a row
    std::vector<std::uint32_t> ids;  // `size` ids a row, ascending within each row

    std::size_t Count() const { return size == 0 ? 0 : ids.size() / size; }
    std::span<const std::uint32_t> Row(std::size_t r) const { return {ids.data() + r * size, size}; }
};

// Members as dense ids in the order first met: a value together with which
// copy of it a row holds.
class MemberIds {
  public:
    MemberIds() : members_(2) {}
    // The ids of the row's members, its values ascending, into `ids` (the row's size).
    void Of(std::span<const std::int32_t> row, std::span<std::uint32_t> ids);
    std::uint32_t Count() const { return members_.Count(); }
    // A member as (its value's key, its copy): ordered as the values are.
    std::span<const std::uint32_t> Member(std::uint32_t id) const { return members_.Tuple(id); }

  private:
    TupleTable members_;
    std::vector<std::uint32_t> keys_;
};

// The distinct rows among value rows (equal as multisets count once), as
// member rows, and for each the index of the first value row it stands for.
struct DistinctMemberRows {
    MemberRows rows;
    std::vector<std::size_t> first;
};

// Value rows of `size` values each, in any order within a row. The ids are
// dense from 0 and follow the order of (value, copy). Nothing when stopped.
std::optional<DistinctMemberRows> ToDistinctMemberRows(std::span<const std::int32_t> values,
                                                       std::uint32_t size, WorkMeter& meter);

}  // namespace xuanhao
