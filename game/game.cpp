#include "game/game.h"

#include <algorithm>

namespace xuanhao {

std::size_t Game::RulesFor(std::optional<std::int64_t> issue) const {
    if (!issue) return rules.size() - 1;
    std::size_t at = 0;
    for (std::size_t r = 1; r < rules.size(); ++r)
        if (rules[r].from <= *issue) at = r;
    return at;
}

int Game::TierOf(std::int32_t mainMatches, std::int32_t secondMatches, std::size_t rulesAt) const {
    const std::vector<PrizeTier>& tiers = rules[rulesAt].tiers;
    for (std::size_t t = 0; t < tiers.size(); ++t)
        for (const auto& [m, s] : tiers[t].matches)
            if (m == mainMatches && s == secondMatches) return static_cast<int>(t);
    return -1;
}

std::optional<std::int64_t> IssueNumber(std::string_view digits) {
    if (digits.size() < 5 || digits.size() > 12) return std::nullopt;  // shorter: a row's 序号, not a 期号
    std::int64_t number = 0;
    for (const char c : digits) {
        if (c < '0' || c > '9') return std::nullopt;
        number = number * 10 + (c - '0');
    }
    // 大乐透 and others write the year in two digits: 26014 is the 14th draw of 2026.
    if (digits.size() == 5) number += 2'000'000;
    return number;
}

DrawShape DrawShapeOf(const Game& game) {
    const GameZone& main = game.main;
    DrawShape shape = game.special > 0 ? DrawShape::WithSpecial(main.drawn, main.least, main.most)
                      : game.second    ? DrawShape::Zones(main.drawn, main.least, main.most, game.second->drawn,
                                                          game.second->least, game.second->most)
                                       : DrawShape::Zones(main.drawn, main.least, main.most);
    shape.mainName = game.mainName;
    if (!game.secondName.empty()) shape.secondName = game.secondName;
    return shape;
}

std::string RulesStartText(const PrizeRules& rules) {
    if (rules.from == 0) return "首期起";
    return "第" + (rules.fromText.empty() ? std::to_string(rules.from) : rules.fromText) + "期起";
}

std::uint64_t VariantsPerLine(const Game& game, std::size_t secondPicked) {
    if (!game.second) return 1;
    return ChooseCount(secondPicked, static_cast<std::uint64_t>(game.second->picked));
}

std::vector<std::uint64_t> SecondZoneTickets(const Game& game, std::size_t picked, std::size_t held) {
    if (!game.second) return {1};
    const auto perLine = static_cast<std::size_t>(game.second->picked);
    std::vector<std::uint64_t> tickets(perLine + 1);
    for (std::size_t j = 0; j <= perLine; ++j)
        tickets[j] = ChooseCount(held, j) * ChooseCount(picked - held, perLine - j);
    return tickets;
}

std::string GameMismatch(const Game& game, std::int32_t groupSize, const std::vector<std::int32_t>& candidates) {
    if (groupSize != game.main.picked) {
        return game.name + "每注 " + std::to_string(game.main.picked) + " 个号码，而每组是 " +
               std::to_string(groupSize) + " 个（奇数个数 + 偶数个数）";
    }
    std::vector<std::int32_t> outside;
    for (const std::int32_t n : candidates)
        if (!game.main.Holds(n) && std::find(outside.begin(), outside.end(), n) == outside.end()) outside.push_back(n);
    if (outside.empty()) return {};
    std::sort(outside.begin(), outside.end());
    std::string named;
    for (std::size_t i = 0; i < std::min<std::size_t>(outside.size(), 10); ++i)
        named += (i > 0 ? "、" : "") + std::to_string(outside[i]);
    return "候选号码 " + named + (outside.size() > 10 ? " 等" : "") + " 不在" + game.name + "的号码 " +
           std::to_string(game.main.least) + "-" + std::to_string(game.main.most) + " 里";
}

Result<std::vector<std::int32_t>> SecondPicks(const Game& game, const std::vector<std::int64_t>& numbers) {
    if (!game.second) return Failure{game.name + "没有第二区"};
    const GameZone& zone = *game.second;
    std::vector<std::int32_t> picks;
    for (const std::int64_t n : numbers) {
        if (!zone.Holds(n))
            return Failure{"第二区的号码 " + std::to_string(n) + " 不在 " + std::to_string(zone.least) + "-" +
                           std::to_string(zone.most) + " 里"};
        if (std::find(picks.begin(), picks.end(), n) != picks.end())
            return Failure{"第二区的号码 " + std::to_string(n) + " 写了两次"};
        picks.push_back(static_cast<std::int32_t>(n));
    }
    if (picks.size() < static_cast<std::size_t>(zone.picked))
        return Failure{"第二区至少要选 " + std::to_string(zone.picked) + " 个号码"};
    std::sort(picks.begin(), picks.end());
    return picks;
}

Game AsPlayed(const Game& game, const PlayChoices& choices) {
    Game played = game;
    if (choices.addOn) played.priceFen += game.addOnFen;
    for (PrizeRules& rules : played.rules) {
        std::vector<PrizeTier> tiers;
        for (PrizeTier tier : rules.tiers) {
            if (tier.onlyBigPool && !choices.bigPool) continue;
            if (choices.bigPool && tier.bigPoolFen) tier.fen = tier.bigPoolFen;
            if (choices.addOn && game.addOnFen > 0 && tier.fen) tier.fen = *tier.fen + *tier.fen * tier.addOnPercent / 100;
            tiers.push_back(std::move(tier));
        }
        rules.tiers = std::move(tiers);
    }
    return played;
}

std::string PlayChoicesText(const Game& game, const PlayChoices& choices) {
    std::string text;
    if (!game.bigPool.empty()) text = choices.bigPool ? "奖池 " + game.bigPool + "及以上" : "奖池不足 " + game.bigPool;
    if (game.addOnFen > 0 && choices.addOn) text += text.empty() ? "追加" : "，追加";
    return text;
}

}  // namespace xuanhao
