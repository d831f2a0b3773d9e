#include "wheel/member_rows.h"

#include <algorithm>
#include <numeric>


namespace xuanhao {

void MemberIds::Of(std::span<const std::int32_t> row, std::span<std::uint32_t> ids) {
    SortedValueKeys(row, keys_);
    std::uint32_t copy = 0;
    for (std::size_t c = 0; c < keys_.size(); ++c) {
        copy = c > 0 && keys_[c] == keys_[c - 1] ? copy + 1 : 0;
        const std::uint32_t member[2] = {keys_[c], copy};
        ids[c] = members_.Insert(member);
    }
}

std::optional<DistinctMemberRows> ToDistinctMemberRows(std::span<const std::int32_t> values,
                                                       std::uint32_t size, WorkMeter& meter) {
    DistinctMemberRows result;
    result.rows.size = size;
    if (size == 0) return result;
    const std::size_t count = values.size() / size;

    // Each row's members as (value, copy), and the distinct members met.
    MemberIds members;
    std::vector<std::uint32_t> memberOf(count * size);
    for (std::size_t r = 0; r < count; ++r) {
        members.Of(values.subspan(r * size, size), std::span(memberOf).subspan(r * size, size));
        if (!meter.Add(size)) return std::nullopt;
    }
    // Ids follow the order of the members, so that each row's ids ascend as its values do.
    std::vector<std::uint32_t> byOrder(members.Count());
    std::iota(byOrder.begin(), byOrder.end(), 0U);
    std::sort(byOrder.begin(), byOrder.end(), [&](std::uint32_t a, std::uint32_t b) {
        const auto x = members.Member(a), y = members.Member(b);
        return std::lexicographical_compare(x.begin(), x.end(), y.begin(), y.end());
    });
    std::vector<std::uint32_t> idOf(members.Count());
    for (std::uint32_t rank = 0; rank < byOrder.size(); ++rank) idOf[byOrder[rank]] = rank;

    // Equal rows count once; the first of them stands for all.
    TupleTable seen(size);
    std::vector<std::uint32_t> ids(size);
    for (std::size_t r = 0; r < count; ++r) {
        for (std::uint32_t c = 0; c < size; ++c) ids[c] = idOf[memberOf[r * size + c]];
        const std::uint32_t before = seen.Count();
        seen.Insert(ids.data());
        if (seen.Count() > before) {
            result.rows.ids.insert(result.rows.ids.end(), ids.begin(), ids.end());
            result.first.push_back(r);
        }
        if (!meter.Add(size)) return std::nullopt;
    }
    return result;
}

}  // namespace xuanhao
