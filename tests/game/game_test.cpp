/*
 * Tests reading game files, the money texts, and the prize, odds and ticket engines against
 * brute-force counts. ReadGame turns player-written lines into a Game with zones, a price and rule
 * sets of prize tiers, and must name the exact line of any fault. Seeded random games from
 * AnyGame, with lines from AnyPlay and draws from AnyDraws, feed PrizesOver, OddsOf,
 * TicketPrizesOver and TicketOdds. Their results are compared with PlainPrizes, which prices each
 * ticket against each draw, and PlainOdds, which visits every possible draw. Tickets expands lines
 * into one ticket per choice of second-zone numbers, the unit that both sides count.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <limits>
#include <random>
#include <set>
#include <tuple>

#include "game/game_file.h"
#include "game/game_library.h"
#include "game/match_counts.h"
#include "game/money.h"
#include "game/odds.h"
#include "game/prizes.h"
#include "game/ticket_prizes.h"
#include "wheel/combinations.h"

namespace xuanhao {
namespace {

// A game file as players write it: 号码 gives least-most, then the numbers drawn (开) and picked (选).
// Each tier lists main+second matches and an amount in 元, with 浮动 marking a floating amount whose
// figure is optional. Amounts become fen, so 5000000 元 is 500000000.
constexpr const char* kDoubleColour =
    "# 双色球\n名称 = 双色球\n号码 = 1-33 开 6 选 6\n第二区 = 1-16 开 1 选 1\n单价 = 2\n"
    "奖级 一等奖 = 6+1 浮动 5000000\n奖级 二等奖 = 6+0 浮动\n奖级 三等奖 = 5+1 3000\n"
    "奖级 四等奖 = 5+0, 4+1 200\n奖级 五等奖 = 4+0, 3+1 10\n奖级 六等奖 = 2+1, 1+1, 0+1 5\n";

TEST(ReadGame, ReadsAGameAsPlayersWriteItAndNamesTheLineThatIsNot) {
    const Result<Game> game = ReadGame(kDoubleColour, "双色球.txt");
    ASSERT_TRUE(game) << game.Message();
    EXPECT_EQ(game->name, "双色球");
    EXPECT_EQ(game->main.most, 33);
    EXPECT_EQ(game->main.drawn, 6);
    ASSERT_TRUE(game->second.has_value());
    EXPECT_EQ(game->second->most, 16);
    EXPECT_EQ(game->priceFen, 200);
    // With no 规则 line the file has a single rule set.
    ASSERT_EQ(game->rules.size(), 1U);
    ASSERT_EQ(game->Tiers().size(), 6U);
    EXPECT_TRUE(game->Tiers()[0].floating);
    EXPECT_EQ(game->Tiers()[0].fen, 500000000);
    EXPECT_FALSE(game->Tiers()[1].fen.has_value()) << "浮动 with no figure";
    EXPECT_EQ(game->Tiers()[3].fen, 20000);
    // TierOf returns the index of the tier that lists that pair of matches: 4+1 is in 四等奖 at index
    // 3, and 3+0 is in no tier, giving -1.
    EXPECT_EQ(game->TierOf(4, 1), 3);
    EXPECT_EQ(game->TierOf(0, 1), 5);
    EXPECT_EQ(game->TierOf(3, 0), -1);
    const Result<Game> kuaile = ReadGame("名称 = 快乐8 选十\n号码 = 1-80 开 20 选 10\n单价 = 2\n"
                                         "奖级 中10 = 10 浮动 5000000\n奖级 中0 = 0 2\n",
                                         "快乐8.txt");
    ASSERT_TRUE(kuaile) << kuaile.Message();
    EXPECT_FALSE(kuaile->second.has_value());
    // Without a second zone, tiers name only main matches, so 0 matches finds 中0 at index 1.
    EXPECT_EQ(kuaile->TierOf(0, 0), 1);

    // Rules changed from a 期号 on, amounts with 角 and 分, 期号 of five digits.
    const Result<Game> changed = ReadGame("名称 = 快乐8 选一\n号码 = 1-80 开 20 选 1\n单价 = 2\n"
                                          "规则 = 第2021313期起\n奖级 中1 = 1 4.6\n"
                                          "规则 = 第25350期起\n奖级 中1 = 1 4.5\n奖级 试 = 0 0.05\n",
                                          "k.txt");
    ASSERT_TRUE(changed) << changed.Message();
    ASSERT_EQ(changed->rules.size(), 2U);
    // Seven-digit 期号 are kept as written, while the five-digit 25350 is read as 2025350.
    EXPECT_EQ(changed->rules[0].from, 2021313);
    EXPECT_EQ(changed->rules[1].from, 2025350);
    EXPECT_EQ(changed->rules[0].tiers[0].fen, 460);
    EXPECT_EQ(changed->Tiers()[0].fen, 450);
    EXPECT_EQ(changed->Tiers()[1].fen, 5);
    // RulesFor gives the index of the rule set that prices an issue: the last set when there is no
    // 期号, and the first set for issues before any start.
    EXPECT_EQ(changed->RulesFor(std::nullopt), 1U) << "a draw without a 期号: the rules in force";
    EXPECT_EQ(changed->RulesFor(2025349), 0U);
    EXPECT_EQ(changed->RulesFor(2025350), 1U);
    EXPECT_EQ(changed->RulesFor(2019001), 0U) << "before the first rules: the first";
    EXPECT_EQ(changed->TierOf(0, 0), 1);
    // The third argument selects rule set 0, which has no tier for 0 matches; the last set has 试.
    EXPECT_EQ(changed->TierOf(0, 0, 0), -1);

    // Amounts by the pool before the draw, a tier paid only with a large one,
    // 追加: each as the player chooses.
    const Result<Game> choices = ReadGame("名称 = 乐\n号码 = 1-35 开 5 选 5\n单价 = 2\n追加 = 1\n大奖池 = 8 亿元\n"
                                          "奖级 一 = 5 浮动 1000 追加 80%\n奖级 二 = 4 5000 大奖池 6666\n"
                                          "奖级 三 = 3 5 仅大奖池\n",
                                          "c.txt");
    ASSERT_TRUE(choices) << choices.Message();
    // The first choice is the large pool and the second is 追加. 追加 adds 1 元 to the price (200 to
    // 300 fen) and 80 % to tier 一 (100000 to 180000 fen). The large pool pays tier 二 6666 元 and
    // brings in tier 三, which is paid only then.
    const std::tuple<PlayChoices, Fen, std::vector<std::optional<Fen>>, const char*> played[] = {
        {{false, false}, 200, {100000, 500000}, "奖池不足 8 亿元"},
        {{true, false}, 200, {100000, 666600, 500}, "奖池 8 亿元及以上"},
        {{false, true}, 300, {180000, 500000}, "奖池不足 8 亿元，追加"},
    };
    for (const auto& [chosen, price, amounts, text] : played) {
        SCOPED_TRACE(text);
        const Game game = AsPlayed(*choices, chosen);
        EXPECT_EQ(game.priceFen, price);
        std::vector<std::optional<Fen>> fen;
        for (const PrizeTier& tier : game.Tiers()) fen.push_back(tier.fen);
        EXPECT_EQ(fen, amounts);
        EXPECT_EQ(PlayChoicesText(*choices, chosen), text);
    }

    // A special number drawn from the main pool after the main numbers (七乐彩):
    // 6+特 needs it; 6 wins with it or without, below the tiers listed first.
    const Result<Game> special = ReadGame("名称 = 七乐彩\n号码 = 1-30 开 7 选 7\n特别号 = 1\n单价 = 2\n"
                                          "奖级 一等奖 = 7 浮动\n奖级 二等奖 = 6+特 浮动\n奖级 三等奖 = 6 浮动\n",
                                          "q.txt");
    ASSERT_TRUE(special) << special.Message();
    EXPECT_EQ(special->special, 1);
    EXPECT_EQ(special->SecondDrawn(), 1) << "a history's draw holds the special number after the main ones";
    EXPECT_EQ(special->TierOf(7, 0), 0);
    EXPECT_EQ(special->TierOf(6, 1), 1);
    // Six main matches with the special number fall to tier 1, because 6+特 is listed before 6;
    // without the special number they fall to tier 2.
    EXPECT_EQ(special->TierOf(6, 0), 2);
    EXPECT_EQ(special->TierOf(5, 1), -1);

    // Each malformed file is paired with the exact message it must produce, which names the file
    // and, where one applies, the line.
    const std::pair<const char*, const char*> faults[] = {
        {"名称 = x\n号码 = 1-33 开 6\n", "游戏 g.txt 第 2 行：号码：应为 “最小-最大 开 D 选 K”，如 1-33 开 6 选 6"},
        {"名称 = x\n号码 = 1-5 开 6 选 6\n", "游戏 g.txt 第 2 行：号码：开出的个数须在 1 到 5 之间"},
        {"名称 = x\n号码 = 1-33 开 6 选 6\n单价 = 2\n奖级 一 = 6+1 5\n", "游戏 g.txt 第 4 行：奖级 一：“6+1”：这个游戏没有第二区，只写中几个，如 5"},
        {"名称 = x\n号码 = 1-33 开 6 选 6\n单价 = 2\n奖级 一 = 7 5\n", "游戏 g.txt 第 4 行：奖级 一：中 7 不可能"},
        {"名称 = x\n号码 = 1-33 开 6 选 6\n单价 = 2\n奖级 一 = 6 五元\n", "游戏 g.txt 第 4 行：奖级 一：金额 “五元” 不是以元计的数（如 5、4.5）"},
        {"名称 = x\n号码 = 1-33 开 6 选 6\n单价 = 2\n奖级 一 = 6 4.555\n", "游戏 g.txt 第 4 行：奖级 一：金额 “4.555” 不是以元计的数（如 5、4.5）"},
        {"名称 = x\n号码 = 1-33 开 6 选 6\n单价 = 2\n规则 = 2025350\n", "游戏 g.txt 第 4 行：规则：应为 “第N期起”，如 第2025350期起"},
        {"名称 = x\n号码 = 1-33 开 6 选 6\n单价 = 2\n奖级 一 = 6 5\n规则 = 第3期起\n奖级 一 = 6 5\n",
         "游戏 g.txt 第 5 行：规则：应为 “第N期起”，如 第2025350期起"},
        {"名称 = x\n号码 = 1-33 开 6 选 6\n单价 = 2\n规则 = 第2025350期起\n奖级 一 = 6 5\n规则 = 第2025001期起\n",
         "游戏 g.txt 第 6 行：规则须按期号从早到晚写"},
        {"名称 = x\n号码 = 1-33 开 6 选 6\n单价 = 2\n奖级 一 = 6 5\n规则 = 第2025350期起\n",
         "游戏 g.txt 的规则 第2025350期起 没有奖级"},
        {"名称 = x\n号码 = 1-33 开 6 选 6\n单价 = 2\n", "游戏 g.txt 没有奖级（奖级 名称 = 中几个 金额）"},
        {"名称 = x\n颜色 = 红\n", "游戏 g.txt 第 2 行：没有 “颜色” 这一项"},
        {"名称 = x\n号码 = 1-33 开 6 选 6\n单价 = 2\n奖级 一 = 6 5 大奖池 6\n",
         "游戏 g.txt 第 4 行：奖级 一：“大奖池”：这个游戏没有写大奖池（大奖池 = 8 亿元）"},
        {"名称 = x\n号码 = 1-33 开 6 选 6\n单价 = 2\n追加 = 1\n奖级 一 = 6 5 追加 八成\n",
         "游戏 g.txt 第 5 行：奖级 一：追加的 “八成” 不是百分数，如 80%"},
        {"名称 = x\n号码 = 1-30 开 7 选 7\n特别号 = 1\n单价 = 2\n奖级 一 = 6+1 5\n",
         "游戏 g.txt 第 5 行：奖级 一：“6+1”：中特别号写成 6+特，不论特别号只写中几个，如 5"},
        {"名称 = x\n号码 = 1-30 开 7 选 7\n特别号 = 1\n单价 = 2\n奖级 一 = 7+特 5\n",
         "游戏 g.txt 第 5 行：奖级 一：中 7+特 不可能"},
        {"名称 = x\n号码 = 1-30 开 7 选 7\n特别号 = 2\n",
         "游戏 g.txt 第 3 行：特别号：写 1（开完号码后再从其余号码中开 1 个特别号）或 0"},
        {"名称 = x\n号码 = 1-30 开 7 选 7\n第二区 = 1-5 开 1 选 1\n特别号 = 1\n单价 = 2\n奖级 一 = 7+1 5\n",
         "游戏 g.txt 有第二区，就不能再有特别号"},
        {"名称 = x\n号码 = 1-7 开 7 选 7\n特别号 = 1\n单价 = 2\n奖级 一 = 7 5\n",
         "游戏 g.txt 开完号码后没有剩下的号码可开特别号"},
        {"号码 = 1-33 开 6 选 6\n单价 = 2\n奖级 一 = 6 5\n", "游戏 g.txt 没有写名称（名称 = …）"},
    };
    for (const auto& [file, says] : faults) {
        SCOPED_TRACE(file);
        const Result<Game> read = ReadGame(file, "g.txt");
        ASSERT_FALSE(read);
        EXPECT_EQ(read.Message(), says);
    }
}

// Every game that ships reads, a fixed amount never without the source its
// file cites, and each is found by its name.
TEST(ShippedGames, EachReadsAndIsFoundByItsName) {
    int games = 0;
    // Reads every file in the XUANHAO_SHIPPED_GAMES directory in binary, so the text reaches
    // ReadGame unchanged.
    for (const auto& entry : std::filesystem::directory_iterator(XUANHAO_SHIPPED_GAMES)) {
        SCOPED_TRACE(entry.path().string());
        std::ifstream file(entry.path(), std::ios::binary);
        const std::string text((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
        const Result<Game> game = ReadGame(text, entry.path().filename().string());
        ASSERT_TRUE(game) << game.Message();
        // A file has a fixed amount when some tier of some rule set is not floating and carries an
        // amount.
        const bool fixed = std::any_of(game->rules.begin(), game->rules.end(), [](const PrizeRules& rules) {
            return std::any_of(rules.tiers.begin(), rules.tiers.end(),
                               [](const PrizeTier& tier) { return !tier.floating && tier.fen; });
        });
        if (fixed) {
            EXPECT_NE(text.find("http"), std::string::npos) << "a fixed amount cites its source";
        }
        const Result<Game> found = FindGame(game->name);
        ASSERT_TRUE(found) << found.Message();
        EXPECT_EQ(found->name, game->name);
        ++games;
    }
    // At least two game files must be present.
    EXPECT_GE(games, 2);
}

// A small random game: a pool, a draw at least a line, maybe a second zone
// or a special number, rule sets of tiers.
Game AnyGame(std::mt19937& random) {
    const auto any = [&random](int least, int most) { return std::uniform_int_distribution<int>(least, most)(random); };
    Game game;
    game.name = "g";
    const int pool = any(5, 11);
    // GameZone fields are least, most, drawn and picked; drawn runs from 2 to pool - 2, so at
    // least two numbers stay undrawn.
    game.main = {1, pool, any(2, pool - 2), 0};
    game.main.picked = any(1, game.main.drawn);  // a line no larger than a draw (快乐8), or as large
    const int extra = any(0, 2);  // none, a second zone, a special number
    // The comma operator chains all three assignments under the one condition: a zone from 1 up to
    // 2–6, with 1 or 2 drawn and no more picked than drawn.
    if (extra == 1) game.second = GameZone{1, any(2, 6), 0, 0}, game.second->drawn = any(1, 2),
                    game.second->picked = any(1, game.second->drawn);
    if (extra == 2) game.special = 1;
    game.priceFen = any(1, 3) * kFenPerYuan;
    // One to three rule sets, each from a later 期号, with tiers over random
    // matches, the first listed taking a pair; amounts with 角 and 分 too.
    game.rules.resize(static_cast<std::size_t>(any(1, 3)));
    for (std::size_t r = 0; r < game.rules.size(); ++r) {
        // The first rule set starts at 0, and each later one starts 1 to 5 after max(2020000, the
        // previous start), for example 2020003 and then 2020007.
        game.rules[r].from = r == 0 ? 0 : std::max<std::int64_t>(2020000, game.rules[r - 1].from) + any(1, 5);
        for (int t = 0; t < any(1, 4); ++t) {
            PrizeTier tier;
            tier.name = "t" + std::to_string(t);
            for (int p = 0; p < any(1, 3); ++p)
                tier.matches.emplace_back(any(0, game.main.picked), any(0, game.SecondMost()));
            // Now and then large enough that a draw's winnings are taxed.
            tier.fen = any(0, 1) == 1 ? std::optional<Fen>(Fen{any(1, 10000)} * (any(0, 3) == 0 ? 10000 : 1)) : std::nullopt;
            // A tier without an amount is always floating; one with an amount is floating one time
            // in four.
            tier.floating = !tier.fen || any(0, 3) == 0;
            game.rules[r].tiers.push_back(tier);
        }
    }
    return game;
}

// Returns count distinct numbers of the zone in random order; count must not exceed the zone's
// size.
std::vector<std::int32_t> AnySet(std::mt19937& random, const GameZone& zone, int count) {
    std::vector<std::int32_t> pool;
    for (std::int32_t n = zone.least; n <= zone.most; ++n) pool.push_back(n);
    std::shuffle(pool.begin(), pool.end(), random);
    pool.resize(static_cast<std::size_t>(count));
    return pool;
}

// Lines of a game, one after another too, and the second-zone numbers picked:
// its per-line count and up to `morePicks` more.
struct Play {
    std::vector<std::vector<std::int32_t>> lines;
    std::vector<std::int32_t> flat, picks;
};
// Makes 1 to mostLines lines. Second-zone picks are picked plus up to min(morePicks, room) more:
// with a zone of 6, picked 1 and morePicks 1, that is 1 or 2 picks.
Play AnyPlay(std::mt19937& random, const Game& game, int mostLines, int morePicks) {
    Play play;
    play.lines.resize(static_cast<std::size_t>(1 + static_cast<int>(random() % static_cast<unsigned>(mostLines))));
    for (auto& line : play.lines) {
        line = AnySet(random, game.main, game.main.picked);
        play.flat.insert(play.flat.end(), line.begin(), line.end());
    }
    if (game.second) {
        const int room = std::min(morePicks, game.second->Size() - game.second->picked);
        play.picks = AnySet(random, *game.second, game.second->picked + static_cast<int>(random() % static_cast<unsigned>(room + 1)));
    }
    return play;
}

// Counts each element of a that occurs in b, so a number repeated in a is counted each time.
int Shared(const std::vector<std::int32_t>& a, const std::vector<std::int32_t>& b) {
    int shared = 0;
    for (const std::int32_t n : a) shared += std::find(b.begin(), b.end(), n) != b.end() ? 1 : 0;
    return shared;
}

// A ticket's second count against a draw: the second-zone numbers it shares,
// or 1 where its line holds the special number, plainly.
int SecondShared(const Game& game, const std::vector<std::int32_t>& line, const std::vector<std::int32_t>& chosen,
                 const std::vector<std::int32_t>& drawSecond) {
    // With a special number, draw.second holds that number, so the count is 1 when the line holds
    // it and 0 otherwise.
    if (game.second) return Shared(chosen, drawSecond);
    if (game.special > 0) return Shared(line, drawSecond);
    return 0;
}

// The numbers of a zone's pool that are not in `drawn`: where a special number comes from.
std::vector<std::int32_t> LeftOf(const GameZone& zone, const std::vector<std::int32_t>& drawn) {
    std::vector<std::int32_t> left;
    for (std::int32_t n = zone.least; n <= zone.most; ++n)
        if (std::find(drawn.begin(), drawn.end(), n) == drawn.end()) left.push_back(n);
    return left;
}

// Every ticket of the lines (a line with each choice of the second-zone picks), plainly.
std::vector<std::pair<std::vector<std::int32_t>, std::vector<std::int32_t>>> Tickets(
    const Game& game, const std::vector<std::vector<std::int32_t>>& lines, const std::vector<std::int32_t>& picks) {
    std::vector<std::pair<std::vector<std::int32_t>, std::vector<std::int32_t>>> tickets;
    for (const auto& line : lines) {
        if (!game.second) {
            tickets.emplace_back(line, std::vector<std::int32_t>{});
            continue;
        }
        // Each combination of picked indices into picks gives one ticket: 3 picks with picked 1
        // give 3 tickets per line.
        ForEachCombination(static_cast<std::uint32_t>(picks.size()), static_cast<std::uint32_t>(game.second->picked),
                           [&](const std::vector<std::uint32_t>& pick) {
                               std::vector<std::int32_t> second;
                               for (const std::uint32_t p : pick) second.push_back(picks[p]);
                               tickets.emplace_back(line, second);
                               return true;
                           });
    }
    return tickets;
}

// The tier a ticket wins under a set of tiers, plainly: the first listed that names its matches.
int PlainTier(const std::vector<PrizeTier>& tiers, int main, int second) {
    for (std::size_t t = 0; t < tiers.size(); ++t)
        for (const auto& [m, s] : tiers[t].matches)
            if (m == main && s == second) return static_cast<int>(t);
    return -1;
}

// The rules that price a draw, plainly: 期号 of 5 digits are 20YY and the
// draw; none, or a 序号 of fewer digits, is priced by the rules in force.
std::size_t PlainRules(const Game& game, const std::string& issue) {
    // An issue shorter than five characters (empty, or "7") uses the last rules. A five-digit 期号
    // such as "20005" becomes 2020005. The loop keeps the last set whose start is at most the
    // number; set 0 always qualifies, so earlier issues get the first set. With starts {0,
    // 2020003, 2020007}, "2020004" gives 1.
    if (issue.size() < 5) return game.rules.size() - 1;
    const std::int64_t number = std::stoll(issue) + (issue.size() == 5 ? 2000000 : 0);
    std::size_t at = 0;
    for (std::size_t r = 0; r < game.rules.size(); ++r)
        if (r == 0 || game.rules[r].from <= number) at = r;
    return at;
}

// Past draws of a game, their 期号 around its changes of rules.
std::vector<Draw> AnyDraws(std::mt19937& random, const Game& game) {
    // The issues fall before, between and after the random rule starts, and include short and
    // five-digit forms.
    static const std::vector<std::string> issues = {"", "7", "2019999", "2020001", "2020004", "20005", "2020008", "2020012", "20999"};
    // From 0 to 7 draws, so a history may be empty.
    std::vector<Draw> draws(random() % 8);
    for (Draw& draw : draws) {
        draw.numbers = AnySet(random, game.main, game.main.drawn);
        if (game.second) draw.second = AnySet(random, *game.second, game.second->drawn);
        if (game.special > 0 && random() % 8 != 0) {  // now and then read without it
            const std::vector<std::int32_t> left = LeftOf(game.main, draw.numbers);
            // left is never empty, because at most pool - 2 numbers are drawn.
            draw.second = {left[random() % left.size()]};
        }
        draw.issue = issues[random() % issues.size()];
    }
    return draws;
}

// What tickets (a line and its second-zone numbers each) won, plainly: by
// rules, by tier.
struct PlainTally {
    // wins[r][t] counts ticket wins of tier t under rule set r, and drawsBy counts the draws
    // priced by each rule set.
    std::vector<std::vector<std::uint64_t>> wins;
    std::vector<std::uint64_t> drawsBy;
    Fen won = 0, best = 0, afterTax = 0;
};
PlainTally PlainPrizes(const Game& game, const std::vector<std::pair<std::vector<std::int32_t>, std::vector<std::int32_t>>>& tickets,
                       const std::vector<Draw>& draws) {
    PlainTally plain;
    for (const PrizeRules& rules : game.rules) plain.wins.emplace_back(rules.tiers.size(), 0);
    plain.drawsBy.assign(game.rules.size(), 0);
    for (const Draw& draw : draws) {
        const std::size_t r = PlainRules(game, draw.issue);
        ++plain.drawsBy[r];
        Fen paid = 0;
        for (const auto& [main, second] : tickets) {
            const int tier = PlainTier(game.rules[r].tiers, Shared(main, draw.numbers),
                                       SecondShared(game, main, second, draw.second));
            if (tier < 0) continue;
            ++plain.wins[r][static_cast<std::size_t>(tier)];
            // A floating tier with no amount counts as a win but adds nothing to the payout.
            paid += game.rules[r].tiers[static_cast<std::size_t>(tier)].fen.value_or(0);
        }
        // won sums every draw's payout and best keeps the largest. After tax, a draw paying
        // 2,000,000 fen keeps 1,600,000, while exactly 1,000,000 is untaxed.
        plain.won += paid;
        plain.best = std::max(plain.best, paid);
        plain.afterTax += paid > 1'000'000 ? paid - paid / 5 : paid;  // 20 % of the whole above 10,000 元
    }
    return plain;
}

void ExpectTallyAsPlain(const PrizeTally& tally, const PlainTally& plain, const Game& game, std::size_t tickets,
                        std::size_t draws) {
    ASSERT_EQ(tally.byRules.size(), game.rules.size());
    for (std::size_t r = 0; r < game.rules.size(); ++r) {
        EXPECT_EQ(tally.byRules[r].wins, plain.wins[r]) << r;
        EXPECT_EQ(tally.byRules[r].draws, plain.drawsBy[r]) << r;
    }
    // A tally spans rules when some draw was priced by a rule set other than the last.
    EXPECT_EQ(tally.SpansRules(),
              std::any_of(plain.drawsBy.begin(), plain.drawsBy.end() - 1, [](std::uint64_t d) { return d > 0; }));
    EXPECT_EQ(tally.tickets, tickets);
    // Spending is tickets × draws × price: 4 tickets over 3 draws at 200 fen is 2400.
    EXPECT_EQ(tally.spentFen, static_cast<Fen>(tickets * draws) * game.priceFen);
    EXPECT_EQ(tally.wonFen, plain.won);
    EXPECT_EQ(tally.bestWonFen, plain.best);
    EXPECT_EQ(tally.wonAfterTaxFen, plain.afterTax);
}

TEST(PrizesOver, AgreesWithAPlainCountOfEveryTicketAndDrawByTheRulesOfItsIssue) {
    std::mt19937 random(11);
    bool spanned = false;
    for (int round = 0; round < 400; ++round) {
        SCOPED_TRACE(round);
        const Game game = AnyGame(random);
        // Allowing as many extra picks as the second zone holds lets a play take up to the whole
        // zone.
        const Play play = AnyPlay(random, game, 5, game.second ? game.second->Size() : 0);
        const auto& [lines, flat, picks] = play;
        const std::vector<Draw> draws = AnyDraws(random, game);
        const Outcome<PrizeTally> tally = PrizesOver(game, flat, picks, draws);
        ASSERT_TRUE(tally.Done()) << tally.Message();
        const auto tickets = Tickets(game, lines, picks);
        const PlainTally plain = PlainPrizes(game, tickets, draws);
        ExpectTallyAsPlain(*tally, plain, game, tickets.size(), draws.size());
        // A round shows a change of rules when it has draws under an earlier set and under the
        // last one.
        for (std::size_t r = 0; r + 1 < game.rules.size(); ++r)
            spanned = spanned || (plain.drawsBy[r] > 0 && plain.drawsBy.back() > 0);
    }
    EXPECT_TRUE(spanned) << "some history spans a change of rules";
}

// Pools of one, two and three words of masks (64, 80 and 150 numbers): the
// lines' matches counted word by word as a plain count finds them.
TEST(PrizesOver, CountsMatchesInPoolsOfAnyWidth) {
    std::mt19937 random(17);
    for (const int pool : {64, 80, 150}) {
        SCOPED_TRACE(pool);
        Game game;
        game.name = "g";
        // 20 drawn and 6 picked; tier 中m pays m fen and sits at index 6 - m.
        game.main = {1, pool, 20, 6};
        for (int m = 6; m >= 0; --m) game.Tiers().push_back({"中" + std::to_string(m), {{m, 0}}, false, Fen{m}});
        std::vector<std::vector<std::int32_t>> lines(50);
        std::vector<std::int32_t> flat;
        for (auto& line : lines) {
            line = AnySet(random, game.main, 6);
            flat.insert(flat.end(), line.begin(), line.end());
        }
        std::vector<Draw> draws(20);
        for (Draw& draw : draws) draw.numbers = AnySet(random, game.main, 20);
        // No second zone, so no second-zone numbers are passed.
        const Outcome<PrizeTally> tally = PrizesOver(game, flat, {}, draws);
        ASSERT_TRUE(tally.Done());
        const auto tickets = Tickets(game, lines, {});
        ExpectTallyAsPlain(*tally, PlainPrizes(game, tickets, draws), game, tickets.size(), draws.size());
    }
}

// 元 written and read back as players write them.
TEST(Money, YuanAreWrittenWithTheirJiaoAndFenAndReadBack) {
    // Each case is fen, plain text and grouped text: 285384000 fen is 2853840 元, grouped as
    // "2,853,840".
    const std::tuple<Fen, const char*, const char*> cases[] = {
        {0, "0", "0"},          {450, "4.5", "4.5"},         {5, "0.05", "0.05"},
        {200, "2", "2"},        {-1230, "-12.3", "-12.3"},   {285384000, "2853840", "2,853,840"},
        {100001, "1000.01", "1,000.01"},
    };
    for (const auto& [fen, plain, grouped] : cases) {
        EXPECT_EQ(YuanText(fen), plain);
        EXPECT_EQ(YuanText(fen, true), grouped);
        // Only non-negative amounts are read back; "-1" is refused below.
        if (fen >= 0) {
            EXPECT_EQ(ParseYuan(plain), fen) << plain;
        }
    }
    // Even the smallest Fen value is written out, with its last two digits as 分.
    EXPECT_EQ(YuanText(std::numeric_limits<Fen>::min()), "-92233720368547758.08");
    // Refused inputs: empty, a missing digit on either side of the point, three decimals, a sign,
    // an exponent, a comma, a non-digit and an amount too large.
    for (const char* bad : {"", ".5", "4.", "4.555", "-1", "+1", "1e3", "4,5", "五", "10000000000000"})
        EXPECT_FALSE(ParseYuan(bad).has_value()) << bad;
    EXPECT_EQ(ParseYuan("4.50"), 450);
    // OneInText shows odds as 1 in the inverse, so 0.3 gives 1/3.33, shown as 1/3, and zero shows
    // a dash.
    EXPECT_EQ(OneInText(1 / 21425712.0), "1/21,425,712");
    EXPECT_EQ(OneInText(0.3), "1/3");
    EXPECT_EQ(OneInText(0), "—");
}

// The lines by matches through subset counts, beside counting line by line:
// lines holding a number twice, draws larger and smaller than a line.
TEST(MatchCounts, FindTheLinesByMatchesAsCountingEachLineDoes) {
    std::mt19937 random(29);
    for (int round = 0; round < 200; ++round) {
        SCOPED_TRACE(round);
        const int pool = 3 + static_cast<int>(random() % 30);
        const int picked = 1 + static_cast<int>(random() % std::min(pool, 8));
        std::vector<std::int32_t> lines;
        const int lineCount = static_cast<int>(random() % 300);
        // Numbers run from 5 to 5 + pool - 1, and a line may repeat a number.
        for (int i = 0; i < lineCount * picked; ++i) lines.push_back(5 + static_cast<std::int32_t>(random() % static_cast<unsigned>(pool)));
        // The arguments are the least number, the pool size, the numbers per line and the flat
        // lines.
        MatchCounts counts(5, static_cast<std::uint32_t>(pool), static_cast<std::uint32_t>(picked), lines);
        for (int draw = 0; draw < 20; ++draw) {
            std::vector<std::int32_t> numbers;
            for (std::int32_t n = 5; n < 5 + pool; ++n) numbers.push_back(n);
            std::shuffle(numbers.begin(), numbers.end(), random);
            // A draw holds 1 to pool numbers, so it can be smaller or larger than a line.
            numbers.resize(1 + random() % static_cast<unsigned>(pool));
            // One slot per match count, 0 to picked; the set below counts a repeated number once.
            std::vector<std::uint64_t> plain(static_cast<std::size_t>(picked) + 1, 0);
            for (int l = 0; l < lineCount; ++l) {
                std::set<std::int32_t> line(lines.begin() + l * picked, lines.begin() + (l + 1) * picked);
                int shared = 0;
                for (const std::int32_t n : line) shared += std::find(numbers.begin(), numbers.end(), n) != numbers.end();
                ++plain[static_cast<std::size_t>(shared)];
            }
            std::vector<std::uint64_t> byMatch;
            counts.LinesByMatch(numbers, byMatch);
            EXPECT_EQ(byMatch, plain);
        }
    }
}

// Exact odds beside a plain visit of every draw of both zones, tickets and all.
// The odds of tickets against every draw of both zones (and every special
// number), plainly: the draws visited, by tier the draws where some ticket
// wins it and the tickets winning it.
struct PlainOddsFigures {
    // atLeastOne[t] counts draws where some ticket wins tier t, expected[t] counts the tickets
    // winning it, any counts draws with any win, and draws counts every draw visited.
    std::vector<double> atLeastOne, expected;
    double any = 0, draws = 0;
};
PlainOddsFigures PlainOdds(const Game& game,
                           const std::vector<std::pair<std::vector<std::int32_t>, std::vector<std::int32_t>>>& tickets) {
    PlainOddsFigures plain;
    plain.atLeastOne.assign(game.Tiers().size(), 0);
    plain.expected.assign(game.Tiers().size(), 0);
    // Each main draw is a combination of indices moved to the zone's numbers by least.
    ForEachCombination(static_cast<std::uint32_t>(game.main.Size()), static_cast<std::uint32_t>(game.main.drawn),
                       [&](const std::vector<std::uint32_t>& pickMain) {
        std::vector<std::int32_t> main;
        for (const std::uint32_t p : pickMain) main.push_back(game.main.least + static_cast<std::int32_t>(p));
        const auto visitSecond = [&](const std::vector<std::int32_t>& second) {
            std::set<int> won;
            for (const auto& [line, chosen] : tickets) {
                const int tier = PlainTier(game.Tiers(), Shared(line, main), SecondShared(game, line, chosen, second));
                if (tier < 0) continue;
                won.insert(tier);
                plain.expected[static_cast<std::size_t>(tier)] += 1;
            }
            for (const int t : won) plain.atLeastOne[static_cast<std::size_t>(t)] += 1;
            plain.any += won.empty() ? 0 : 1;
            plain.draws += 1;
        };
        if (game.special > 0) {
            // Each main draw is paired once with every undrawn number as the special number, so
            // each pair weighs the same.
            for (const std::int32_t special : LeftOf(game.main, main)) visitSecond({special});
        } else if (!game.second) {
            visitSecond({});
        } else {
            ForEachCombination(static_cast<std::uint32_t>(game.second->Size()), static_cast<std::uint32_t>(game.second->drawn),
                               [&](const std::vector<std::uint32_t>& pickSecond) {
                                   std::vector<std::int32_t> second;
                                   // The second zone is numbered from 1, as AnyGame builds it.
                                   for (const std::uint32_t p : pickSecond) second.push_back(1 + static_cast<std::int32_t>(p));
                                   visitSecond(second);
                                   return true;
                               });
        }
        return true;
    });
    return plain;
}

void ExpectOddsAsPlain(const Odds& odds, const PlainOddsFigures& plain, const Game& game, std::size_t tickets) {
    double expectedFen = 0;
    for (std::size_t t = 0; t < game.Tiers().size(); ++t) {
        EXPECT_NEAR(odds.tiers[t].atLeastOne, plain.atLeastOne[t] / plain.draws, 1e-12) << t;
        EXPECT_NEAR(odds.tiers[t].expected, plain.expected[t] / plain.draws, 1e-9) << t;
        // The per-ticket figure is the winning tickets per draw divided by the ticket count;
        // weighted by each tier's amount, these figures sum to the expected return per ticket.
        const double perTicket = plain.expected[t] / plain.draws / static_cast<double>(tickets);
        EXPECT_NEAR(odds.tiers[t].perTicket, perTicket, 1e-12) << t;
        expectedFen += perTicket * static_cast<double>(game.Tiers()[t].fen.value_or(0));
    }
    EXPECT_NEAR(ExpectedReturnOf(game, odds).perTicketFen, expectedFen, 1e-6);
    EXPECT_NEAR(odds.any.atLeastOne, plain.any / plain.draws, 1e-12);
}

TEST(OddsOf, AgreeWithAPlainVisitOfEveryDrawAndSamplingStaysWithinItsInterval) {
    std::mt19937 random(3);
    int sampledWithin = 0, sampledCases = 0;
    for (int round = 0; round < 120; ++round) {
        SCOPED_TRACE(round);
        const Game game = AnyGame(random);
        const Play play = AnyPlay(random, game, 4, 1);
        const auto& [lines, flat, picks] = play;
        const auto tickets = Tickets(game, lines, picks);
        const Odds odds = *OddsOf(game, flat, picks);
        // The default call must visit every draw exactly.
        ASSERT_TRUE(odds.exact);
        ExpectOddsAsPlain(odds, PlainOdds(game, tickets), game, tickets.size());
        // Sampled with too few steps for every draw: within its interval most times.
        const Odds sampled = *OddsOf(game, flat, picks, 1.0, 1000 + static_cast<std::uint64_t>(round));
        ASSERT_FALSE(sampled.exact);
        // Only cases with a chance between 0.05 and 0.95 are counted, so the sampled interval has
        // room on both sides.
        if (odds.any.atLeastOne > 0.05 && odds.any.atLeastOne < 0.95) {
            ++sampledCases;
            sampledWithin += std::abs(sampled.any.atLeastOne - odds.any.atLeastOne) <= sampled.any.halfWidth ? 1 : 0;
        }
    }
    ASSERT_GT(sampledCases, 20);
    // 85 % of the cases leaves room for random misses of a 95 % interval.
    EXPECT_GE(sampledWithin, sampledCases * 85 / 100) << "a 95 % interval holds the exact figure nearly always";
}

// A 复式 or 胆拖 ticket, counted without listing its lines, beside every one
// of its lines and second-zone choices counted plainly: prizes over histories
// spanning changes of rules, and odds over every draw.
TEST(Tickets, ArePricedAsEveryLineTheyStandForWouldBe) {
    std::mt19937 random(23);
    int bankers = 0, specialsHeld = 0;
    for (int round = 0; round < 300; ++round) {
        SCOPED_TRACE(round);
        const Game game = AnyGame(random);
        // 胆 fewer than a line, and 拖 enough to make at least one.
        std::vector<std::int32_t> numbers = AnySet(random, game.main, game.main.Size());
        Ticket ticket;
        // The 胆 count runs from 0 to picked - 1. 拖 runs from picked - 胆 up to three more, capped
        // by the pool: with pool 9, picked 4 and one 胆, 拖 is 3 to 6.
        const auto banker = static_cast<std::size_t>(random() % static_cast<unsigned>(game.main.picked));
        const std::size_t most = static_cast<std::size_t>(game.main.Size()) - banker;
        const std::size_t least = static_cast<std::size_t>(game.main.picked) - banker;
        const std::size_t drag = least + random() % (std::min<std::size_t>(most, least + 3) - least + 1);
        ticket.banker.assign(numbers.begin(), numbers.begin() + static_cast<std::ptrdiff_t>(banker));
        ticket.drag.assign(numbers.begin() + static_cast<std::ptrdiff_t>(banker),
                           numbers.begin() + static_cast<std::ptrdiff_t>(banker + drag));
        std::sort(ticket.banker.begin(), ticket.banker.end());
        std::sort(ticket.drag.begin(), ticket.drag.end());
        if (game.second) {
            const int room = game.second->Size() - game.second->picked;
            ticket.second = AnySet(random, *game.second, game.second->picked + static_cast<int>(random() % static_cast<unsigned>(room + 1)));
            std::sort(ticket.second.begin(), ticket.second.end());
        }
        ASSERT_TRUE(TicketFitsGame(game, ticket));
        bankers += banker > 0 ? 1 : 0;
        // Every line of the ticket, listed plainly: each set of its numbers holding every 胆.
        std::vector<std::vector<std::int32_t>> lines;
        // Every line is the 胆 plus one subset of 拖 of size least, giving C(drag, least) lines.
        ForEachCombination(static_cast<std::uint32_t>(drag), static_cast<std::uint32_t>(least),
                           [&](const std::vector<std::uint32_t>& pick) {
                               std::vector<std::int32_t> line = ticket.banker;
                               for (const std::uint32_t p : pick) line.push_back(ticket.drag[p]);
                               lines.push_back(line);
                               return true;
                           });
        const auto tickets = Tickets(game, lines, ticket.second);
        // TicketsOf must equal the lines times their second-zone choices, counted without listing
        // them.
        EXPECT_EQ(TicketsOf(game, ticket), tickets.size());
        const std::vector<Draw> draws = AnyDraws(random, game);
        // Counts draws whose special number lies among the 拖, a case the engine must price by the
        // line it falls in.
        for (const Draw& draw : draws)
            specialsHeld += game.special > 0 && !draw.second.empty() &&
                            std::find(ticket.drag.begin(), ticket.drag.end(), draw.second[0]) != ticket.drag.end();
        const Outcome<PrizeTally> tally = TicketPrizesOver(game, ticket, draws);
        ASSERT_TRUE(tally.Done()) << tally.Message();
        ExpectTallyAsPlain(*tally, PlainPrizes(game, tickets, draws), game, tickets.size(), draws.size());
        ExpectOddsAsPlain(TicketOdds(game, ticket), PlainOdds(game, tickets), game, tickets.size());
    }
    EXPECT_GT(bankers, 50);
    EXPECT_GT(specialsHeld, 10) << "draws whose special number is among a ticket's 拖";
}

}  // namespace
}  // namespace xuanhao
