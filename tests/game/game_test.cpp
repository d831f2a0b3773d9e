#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <random>
#include <set>

#include "game/game_file.h"
#include "game/game_library.h"
#include "game/match_counts.h"
#include "game/odds.h"
#include "game/prizes.h"
#include "wheel/combinations.h"

namespace xuanhao {
namespace {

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
    EXPECT_EQ(game->price, 2);
    ASSERT_EQ(game->tiers.size(), 6U);
    EXPECT_TRUE(game->tiers[0].floating);
    EXPECT_EQ(game->tiers[0].amount, 5000000);
    EXPECT_FALSE(game->tiers[1].amount.has_value()) << "浮动 with no figure";
    EXPECT_EQ(game->tiers[3].amount, 200);
    EXPECT_EQ(game->TierOf(4, 1), 3);
    EXPECT_EQ(game->TierOf(0, 1), 5);
    EXPECT_EQ(game->TierOf(3, 0), -1);
    const Result<Game> kuaile = ReadGame("名称 = 快乐8 选十\n号码 = 1-80 开 20 选 10\n单价 = 2\n"
                                         "奖级 中10 = 10 浮动 5000000\n奖级 中0 = 0 2\n",
                                         "快乐8.txt");
    ASSERT_TRUE(kuaile) << kuaile.Message();
    EXPECT_FALSE(kuaile->second.has_value());
    EXPECT_EQ(kuaile->TierOf(0, 0), 1);

    const std::pair<const char*, const char*> faults[] = {
        {"名称 = x\n号码 = 1-33 开 6\n", "游戏 g.txt 第 2 行：号码：应为 “最小-最大 开 D 选 K”，如 1-33 开 6 选 6"},
        {"名称 = x\n号码 = 1-5 开 6 选 6\n", "游戏 g.txt 第 2 行：号码：开出的个数须在 1 到 5 之间"},
        {"名称 = x\n号码 = 1-33 开 6 选 6\n单价 = 2\n奖级 一 = 6+1 5\n", "游戏 g.txt 第 4 行：奖级 一：“6+1”：这个游戏没有第二区，只写中几个，如 5"},
        {"名称 = x\n号码 = 1-33 开 6 选 6\n单价 = 2\n奖级 一 = 7 5\n", "游戏 g.txt 第 4 行：奖级 一：中 7 不可能"},
        {"名称 = x\n号码 = 1-33 开 6 选 6\n单价 = 2\n奖级 一 = 6 五元\n", "游戏 g.txt 第 4 行：奖级 一：金额 “五元” 不是以元计的整数"},
        {"名称 = x\n号码 = 1-33 开 6 选 6\n单价 = 2\n", "游戏 g.txt 没有奖级（奖级 名称 = 中几个 金额）"},
        {"名称 = x\n颜色 = 红\n", "游戏 g.txt 第 2 行：没有 “颜色” 这一项"},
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
    for (const auto& entry : std::filesystem::directory_iterator(XUANHAO_SHIPPED_GAMES)) {
        SCOPED_TRACE(entry.path().string());
        std::ifstream file(entry.path(), std::ios::binary);
        const std::string text((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
        const Result<Game> game = ReadGame(text, entry.path().filename().string());
        ASSERT_TRUE(game) << game.Message();
        const bool fixed = std::any_of(game->tiers.begin(), game->tiers.end(),
                                       [](const PrizeTier& tier) { return !tier.floating && tier.amount; });
        if (fixed) {
            EXPECT_NE(text.find("http"), std::string::npos) << "a fixed amount cites its source";
        }
        const Result<Game> found = FindGame(game->name);
        ASSERT_TRUE(found) << found.Message();
        EXPECT_EQ(found->name, game->name);
        ++games;
    }
    EXPECT_GE(games, 2);
}

// A small random game// A small random game: a pool, a draw at least a line, maybe a second zone, tiers.
Game AnyGame(std::mt19937& random) {
    const auto any = [&random](int least, int most) { return std::uniform_int_distribution<int>(least, most)(random); };
    Game game;
    game.name = "g";
    const int pool = any(5, 11);
    game.main = {1, pool, any(2, pool - 2), 0};
    game.main.picked = any(1, game.main.drawn);  // a line no larger than a draw (快乐8), or as large
    if (any(0, 1) == 1) game.second = GameZone{1, any(2, 6), 0, 0}, game.second->drawn = any(1, 2),
                        game.second->picked = any(1, game.second->drawn);
    game.price = any(1, 3);
    // Tiers over random matches, the first listed taking a pair.
    for (int t = 0; t < any(1, 4); ++t) {
        PrizeTier tier;
        tier.name = "t" + std::to_string(t);
        for (int p = 0; p < any(1, 3); ++p)
            tier.matches.emplace_back(any(0, game.main.picked), game.second ? any(0, game.second->picked) : 0);
        tier.amount = any(0, 1) == 1 ? std::optional<std::int64_t>(any(1, 100)) : std::nullopt;
        tier.floating = !tier.amount || any(0, 3) == 0;
        game.tiers.push_back(tier);
    }
    return game;
}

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

int Shared(const std::vector<std::int32_t>& a, const std::vector<std::int32_t>& b) {
    int shared = 0;
    for (const std::int32_t n : a) shared += std::find(b.begin(), b.end(), n) != b.end() ? 1 : 0;
    return shared;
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

TEST(PrizesOver, AgreesWithAPlainCountOfEveryTicketAndDraw) {
    std::mt19937 random(11);
    for (int round = 0; round < 300; ++round) {
        SCOPED_TRACE(round);
        const Game game = AnyGame(random);
        const Play play = AnyPlay(random, game, 5, game.second ? game.second->Size() : 0);
        const auto& [lines, flat, picks] = play;
        std::vector<Draw> draws(random() % 8);
        for (Draw& draw : draws) {
            draw.numbers = AnySet(random, game.main, game.main.drawn);
            if (game.second) draw.second = AnySet(random, *game.second, game.second->drawn);
        }
        const Outcome<PrizeTally> tally = PrizesOver(game, flat, picks, draws);
        ASSERT_TRUE(tally.Done()) << tally.Message();
        std::vector<std::uint64_t> wins(game.tiers.size(), 0);
        std::int64_t won = 0, best = 0;
        const auto tickets = Tickets(game, lines, picks);
        for (const Draw& draw : draws) {
            std::int64_t paid = 0;
            for (const auto& [main, second] : tickets) {
                const int tier = game.TierOf(Shared(main, draw.numbers), game.second ? Shared(second, draw.second) : 0);
                if (tier < 0) continue;
                ++wins[static_cast<std::size_t>(tier)];
                paid += game.tiers[static_cast<std::size_t>(tier)].amount.value_or(0);
            }
            won += paid;
            best = std::max(best, paid);
        }
        EXPECT_EQ(tally->wins, wins);
        EXPECT_EQ(tally->tickets, tickets.size());
        EXPECT_EQ(tally->spent, static_cast<std::int64_t>(tickets.size() * draws.size()) * game.price);
        EXPECT_EQ(tally->won, won);
        EXPECT_EQ(tally->bestWon, best);
    }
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
        for (int i = 0; i < lineCount * picked; ++i) lines.push_back(5 + static_cast<std::int32_t>(random() % static_cast<unsigned>(pool)));
        MatchCounts counts(5, static_cast<std::uint32_t>(pool), static_cast<std::uint32_t>(picked), lines);
        for (int draw = 0; draw < 20; ++draw) {
            std::vector<std::int32_t> numbers;
            for (std::int32_t n = 5; n < 5 + pool; ++n) numbers.push_back(n);
            std::shuffle(numbers.begin(), numbers.end(), random);
            numbers.resize(1 + random() % static_cast<unsigned>(pool));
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
TEST(OddsOf, AgreeWithAPlainVisitOfEveryDrawAndSamplingStaysWithinItsInterval) {
    std::mt19937 random(3);
    int sampledWithin = 0, sampledCases = 0;
    for (int round = 0; round < 120; ++round) {
        SCOPED_TRACE(round);
        const Game game = AnyGame(random);
        const Play play = AnyPlay(random, game, 4, 1);
        const auto& [lines, flat, picks] = play;
        const auto tickets = Tickets(game, lines, picks);
        std::vector<double> atLeastOne(game.tiers.size(), 0), expected(game.tiers.size(), 0);
        double any = 0, draws = 0;
        ForEachCombination(static_cast<std::uint32_t>(game.main.Size()), static_cast<std::uint32_t>(game.main.drawn),
                           [&](const std::vector<std::uint32_t>& pickMain) {
            std::vector<std::int32_t> main;
            for (const std::uint32_t p : pickMain) main.push_back(game.main.least + static_cast<std::int32_t>(p));
            const auto visitSecond = [&](const std::vector<std::int32_t>& second) {
                std::set<int> won;
                for (const auto& [line, chosen] : tickets) {
                    const int tier = game.TierOf(Shared(line, main), game.second ? Shared(chosen, second) : 0);
                    if (tier < 0) continue;
                    won.insert(tier);
                    expected[static_cast<std::size_t>(tier)] += 1;
                }
                for (const int t : won) atLeastOne[static_cast<std::size_t>(t)] += 1;
                any += won.empty() ? 0 : 1;
                draws += 1;
            };
            if (!game.second) {
                visitSecond({});
            } else {
                ForEachCombination(static_cast<std::uint32_t>(game.second->Size()), static_cast<std::uint32_t>(game.second->drawn),
                                   [&](const std::vector<std::uint32_t>& pickSecond) {
                                       std::vector<std::int32_t> second;
                                       for (const std::uint32_t p : pickSecond) second.push_back(1 + static_cast<std::int32_t>(p));
                                       visitSecond(second);
                                       return true;
                                   });
            }
            return true;
        });
        const Odds odds = *OddsOf(game, flat, picks);
        ASSERT_TRUE(odds.exact);
        for (std::size_t t = 0; t < game.tiers.size(); ++t) {
            EXPECT_NEAR(odds.tiers[t].atLeastOne, atLeastOne[t] / draws, 1e-12) << t;
            EXPECT_NEAR(odds.tiers[t].expected, expected[t] / draws, 1e-9) << t;
        }
        EXPECT_NEAR(odds.any.atLeastOne, any / draws, 1e-12);
        // Sampled with too few steps for every draw: within its interval most times.
        const Odds sampled = *OddsOf(game, flat, picks, 1.0, 1000 + static_cast<std::uint64_t>(round));
        ASSERT_FALSE(sampled.exact);
        if (odds.any.atLeastOne > 0.05 && odds.any.atLeastOne < 0.95) {
            ++sampledCases;
            sampledWithin += std::abs(sampled.any.atLeastOne - odds.any.atLeastOne) <= sampled.any.halfWidth ? 1 : 0;
        }
    }
    ASSERT_GT(sampledCases, 20);
    EXPECT_GE(sampledWithin, sampledCases * 85 / 100) << "a 95 % interval holds the exact figure nearly always";
}

}  // namespace
}  // namespace xuanhao
