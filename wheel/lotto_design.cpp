#include "wheel/lotto_design.h"

#include "wheel/combinations.h"
#include "wheel/part_index.h"
#include "wheel/set_rank.h"

namespace xuanhao {

MemberRows EveryChoice(std::uint32_t v, std::uint32_t size) {
    MemberRows rows;
    rows.size = size;
    rows.ids.reserve(static_cast<std::size_t>(Choose(v, size)) * size);
    ForEachCombination(v, size, [&](const std::vector<std::uint32_t>& pick) {
        rows.ids.insert(rows.ids.end(), pick.begin(), pick.end());
        return true;
    });
    return rows;
}

bool LottoDesignSearchable(std::uint32_t v, std::uint32_t k, std::uint32_t p, std::uint32_t t,
                           double mostLines, double mostIndexEntries) {
    const double lines = Choose(v, k), rows = Choose(v, p);
    return t >= 1 && t <= p && t <= k && p <= v && k <= v && lines <= mostLines &&
           rows <= mostLines && PartIndex::Entries(rows, p, lines, k, t) <= mostIndexEntries;
}

std::uint64_t LineRank(std::uint32_t v, const std::uint32_t* line, std::uint32_t k) {
    std::uint64_t rank = 0;
    std::uint32_t next = 0;  // the least number this place could hold
    for (std::uint32_t i = 0; i < k; ++i) {
        // Every line that holds a smaller number here comes first.
        for (std::uint32_t x = next; x < line[i]; ++x)
            rank += static_cast<std::uint64_t>(Choose(v - 1 - x, k - 1 - i));
        next = line[i] + 1;
    }
    return rank;
}

std::optional<Searched> LottoDesign(const LottoSearch& search, double from, double to,
                                    WorkMeter& meter, std::vector<std::uint32_t>& design) {
    const MemberRows rows = EveryChoice(search.v, search.p);
    const MemberRows lines = EveryChoice(search.v, search.k);
    const auto ranks = [&](const std::vector<std::uint32_t>& given) {
        std::vector<std::uint32_t> ranked;
        for (std::size_t at = 0; at + search.k <= given.size(); at += search.k)
            ranked.push_back(static_cast<std::uint32_t>(LineRank(search.v, &given[at], search.k)));
        return ranked;
    };
    const ChoiceSpace space{search.v, search.t, &lines, &rows};
    SearchExtras extras{search.v <= kMostRankedNumbers ? &space : nullptr,
                        ranks(search.secondStart)};
    auto searched = SearchLines(rows, &lines, search.t, ranks(search.start), search.budget,
                                search.knownBound, from, to, meter, std::move(extras));
    if (!searched) return std::nullopt;
    design.clear();
    for (const std::uint32_t line : searched->lines) {
        const auto members = lines.Row(line);
        design.insert(design.end(), members.begin(), members.end());
    }
    return searched;
}

}  // namespace xuanhao
