#include "game/game_file.h"

#include <algorithm>

#include "conditions/condition_text_parts.h"
#include "convert/encoding.h"
#include "convert/number_fields.h"
#include "history/draw_fields.h"

namespace xuanhao {

namespace {

constexpr std::string_view kSeparator = " = ";
constexpr std::string_view kTier = "奖级 ";
constexpr std::string_view kRules = "规则";
constexpr std::string_view kSpecialMark = "特";
constexpr std::int64_t kMostPool = 1000;

std::string_view Trimmed(std::string_view text) {
    const std::size_t first = text.find_first_not_of(" \t");
    if (first == std::string_view::npos) return {};
    const std::size_t last = text.find_last_not_of(" \t");
    return text.substr(first, last - first + 1);
}

// The words of a text, split at white space.
std::vector<std::string> Words(std::string_view text) {
    std::vector<std::string> words;
    for (const std::string_view field : SplitFields(text)) words.emplace_back(field);
    return words;
}

std::optional<std::int64_t> WholeNumber(const std::string& text) {
    const std::optional<std::int64_t> number = ParseWholeNumber(text);
    if (!number || text.find_first_not_of("0123456789") != std::string::npos) return std::nullopt;
    return number;
}

// "1-33 开 6 选 6": the pool, drawn and picked.
Result<GameZone> ReadZone(std::string_view value) {
    const std::vector<std::string> words = Words(value);
    const std::string shape = "应为 “最小-最大 开 D 选 K”，如 1-33 开 6 选 6";
    if (words.size() != 5 || words[1] != "开" || words[3] != "选") return Failure{shape};
    const std::size_t dash = words[0].find('-');
    if (dash == std::string::npos) return Failure{shape};
    const auto least = WholeNumber(words[0].substr(0, dash));
    const auto most = WholeNumber(words[0].substr(dash + 1));
    const auto drawn = WholeNumber(words[2]);
    const auto picked = WholeNumber(words[4]);
    if (!least || !most || !drawn || !picked) return Failure{shape};
    if (*least > *most || *most - *least + 1 > kMostPool)
        return Failure{"号码范围 " + words[0] + " 不对（最多 " + std::to_string(kMostPool) + " 个号码）"};
    const std::int64_t size = *most - *least + 1;
    if (*drawn < 1 || *drawn > size) return Failure{"开出的个数须在 1 到 " + std::to_string(size) + " 之间"};
    if (*picked < 1 || *picked > size) return Failure{"每注的个数须在 1 到 " + std::to_string(size) + " 之间"};
    return GameZone{static_cast<std::int32_t>(*least), static_cast<std::int32_t>(*most),
                    static_cast<std::int32_t>(*drawn), static_cast<std::int32_t>(*picked)};
}

// "5+0, 4+1 200" or "6+1 浮动 5000000" or "10 浮动" or, with a special
// number, "6+特 浮动" and "5 50".
Result<PrizeTier> ReadTier(std::string name, std::string_view value, const Game& game) {
    PrizeTier tier;
    tier.name = std::move(name);
    std::vector<std::string> words = Words(value);
    // What follows the amount: 大奖池 6666, 仅大奖池, 追加 80%.
    for (auto word = words.begin(); word != words.end();) {
        if (*word == "仅大奖池") {
            if (game.bigPool.empty()) return Failure{"“仅大奖池”：这个游戏没有写大奖池（大奖池 = 8 亿元）"};
            tier.onlyBigPool = true;
            word = words.erase(word);
        } else if (*word == "大奖池" || *word == "追加") {
            if (word + 1 == words.end()) return Failure{"“" + *word + "” 后应有" + (*word == "追加" ? "百分数，如 追加 80%" : "金额，如 大奖池 6666")};
            const std::string figure = *(word + 1);
            if (*word == "大奖池") {
                if (game.bigPool.empty()) return Failure{"“大奖池”：这个游戏没有写大奖池（大奖池 = 8 亿元）"};
                tier.bigPoolFen = ParseYuan(figure);
                if (!tier.bigPoolFen) return Failure{"大奖池的金额 “" + figure + "” 不是以元计的数（如 5、4.5）"};
            } else {
                if (game.addOnFen == 0) return Failure{"“追加”：这个游戏没有写追加（追加 = 1）"};
                const std::optional<std::int64_t> percent =
                    figure.size() > 1 && figure.back() == '%' ? WholeNumber(figure.substr(0, figure.size() - 1)) : std::nullopt;
                if (!percent || *percent > 1000) return Failure{"追加的 “" + figure + "” 不是百分数，如 80%"};
                tier.addOnPercent = static_cast<std::int32_t>(*percent);
            }
            word = words.erase(word, word + 2);
        } else {
            ++word;
        }
    }
    const auto floating = std::find(words.begin(), words.end(), "浮动");
    std::vector<std::string> patterns;
    std::optional<std::string> amount;
    if (floating != words.end()) {
        tier.floating = true;
        const auto after = floating + 1;
        if (after != words.end()) {
            if (after + 1 != words.end()) return Failure{"“浮动” 后只能有一个金额"};
            amount = *after;
        }
        patterns.assign(words.begin(), floating);
    } else {
        if (words.size() < 2) return Failure{"应为 “中几个 金额”，如 5+0, 4+1 200"};
        amount = words.back();
        patterns.assign(words.begin(), words.end() - 1);
    }
    if (amount) {
        tier.fen = ParseYuan(*amount);
        if (!tier.fen) return Failure{"金额 “" + *amount + "” 不是以元计的数（如 5、4.5）"};
    }
    for (const std::string& text : patterns) {  // Words parted them at commas too
        const std::size_t plus = text.find('+');
        const std::string after = plus == std::string::npos ? std::string() : text.substr(plus + 1);
        if (game.second && plus == std::string::npos) return Failure{"“" + text + "” 须写成 前区+第二区，如 5+1"};
        if (game.special > 0 && plus != std::string::npos && after != kSpecialMark)
            return Failure{"“" + text + "”：中特别号写成 6+特，不论特别号只写中几个，如 5"};
        if (!game.second && game.special == 0 && plus != std::string::npos)
            return Failure{"“" + text + "”：这个游戏没有第二区，只写中几个，如 5"};
        const auto main = WholeNumber(text.substr(0, plus));
        const auto second = game.second ? WholeNumber(after) : std::optional<std::int64_t>(plus != std::string::npos ? 1 : 0);
        if (!main || !second) return Failure{"“" + text + "” 不是中奖的个数"};
        tier.matches.emplace_back(static_cast<std::int32_t>(*main), static_cast<std::int32_t>(*second));
        // Matches written without the special number win whether the line holds it or not.
        if (game.special > 0 && plus == std::string::npos && *main < game.main.picked)
            tier.matches.emplace_back(static_cast<std::int32_t>(*main), 1);
    }
    if (tier.matches.empty()) return Failure{"没写中几个号码才中这一奖级"};
    return tier;
}

// "第2025350期起" (or 第26014期起): the first 期号 a rule set prices.
std::optional<PrizeRules> ReadRulesStart(std::string_view value) {
    constexpr std::string_view kFrom = "起";
    if (value.size() <= kFrom.size() || value.substr(value.size() - kFrom.size()) != kFrom) return std::nullopt;
    const std::string_view issue = Trimmed(value.substr(0, value.size() - kFrom.size()));
    if (issue.rfind("第", 0) != 0) return std::nullopt;
    const std::optional<std::string> digits = IssueOfField(issue);
    const std::optional<std::int64_t> from = digits ? IssueNumber(*digits) : std::nullopt;
    if (!from) return std::nullopt;
    return PrizeRules{*from, *digits, {}};
}

}  // namespace

Result<Game> ReadGame(std::string_view bytes, const std::string& name) {
    const std::optional<std::string> text = AsUtf8(bytes);
    if (!text) return Failure{"读不了游戏 " + name + "：既不是 UTF-8 也不是 GBK 编码的文字"};
    Game game;
    bool named = false, zoned = false, priced = false;
    struct PendingTier {
        std::size_t line;
        std::string name, value;
        std::size_t rules;  // the rule set it belongs to
    };
    std::vector<PendingTier> tiers;  // read once the zones are known
    const std::vector<std::string_view> lines = TextLines(*text);
    const auto fail = [&name](std::size_t n, const std::string& why) {
        std::string message = "游戏 " + name;
        message.append(" 第 ").append(std::to_string(n + 1)).append(" 行：").append(why);
        return Failure{message};
    };
    for (std::size_t n = 0; n < lines.size(); ++n) {
        std::string_view line = lines[n];
        if (n == 0 && line.rfind("\xEF\xBB\xBF", 0) == 0) line.remove_prefix(3);
        line = Trimmed(line);
        if (line.empty() || line[0] == '#') continue;
        const std::size_t separator = line.find(kSeparator);
        if (separator == std::string_view::npos) return fail(n, "不是 “名称 = 内容” 的形式");
        const std::string key(Trimmed(line.substr(0, separator)));
        const std::string_view value = Trimmed(line.substr(separator + kSeparator.size()));
        if (key == "名称") {
            game.name = std::string(value);
            named = !game.name.empty();
        } else if (key == "号码" || key == "第二区") {
            Result<GameZone> zone = ReadZone(value);
            if (!zone) return fail(n, key + "：" + zone.Message());
            (key == "号码" ? game.main : game.second.emplace()) = *zone;
            zoned = zoned || key == "号码";
        } else if (key == "号码叫" || key == "第二区叫") {
            // What players call a zone's numbers (红球, 后区), for the messages about draws.
            if (value.empty() || value.size() > 24) return fail(n, key + "：写玩家对这一区号码的叫法，如 红球");
            (key == "号码叫" ? game.mainName : game.secondName) = std::string(value);
        } else if (key == "大奖池") {
            if (value.empty()) return fail(n, "大奖池：写奖池的门槛，如 8 亿元");
            game.bigPool = std::string(value);
        } else if (key == "追加") {
            const auto addOn = WholeNumber(std::string(value));
            if (!addOn || *addOn < 1) return fail(n, "追加：写每注多花的元数，如 1");
            game.addOnFen = *addOn * kFenPerYuan;
        } else if (key == "特别号") {
            if (value != "0" && value != "1") return fail(n, "特别号：写 1（开完号码后再从其余号码中开 1 个特别号）或 0");
            game.special = value == "1" ? 1 : 0;
        } else if (key == "单价") {
            const auto price = WholeNumber(std::string(value));
            if (!price || *price < 1) return fail(n, "单价须为以元计的正整数");
            game.priceFen = *price * kFenPerYuan;
            priced = true;
        } else if (key == kRules) {
            // The tiers that follow price the draws from this 期号 on.
            std::optional<PrizeRules> start = ReadRulesStart(value);
            if (!start) return fail(n, "规则：应为 “第N期起”，如 第2025350期起");
            if (game.rules.size() == 1 && tiers.empty()) {  // the first rules: from where they say
                game.rules.back() = std::move(*start);
            } else {
                if (start->from <= game.rules.back().from) return fail(n, "规则须按期号从早到晚写");
                game.rules.push_back(std::move(*start));
            }
        } else if (key.rfind(kTier, 0) == 0 && key.size() > kTier.size()) {
            tiers.push_back({n, std::string(Trimmed(key.substr(kTier.size()))), std::string(value), game.rules.size() - 1});
        } else {
            return fail(n, "没有 “" + key + "” 这一项");
        }
    }
    if (!named) return Failure{"游戏 " + name + " 没有写名称（名称 = …）"};
    if (!zoned) return Failure{"游戏 " + name + " 没有写号码（号码 = 1-33 开 6 选 6）"};
    if (!priced) return Failure{"游戏 " + name + " 没有写单价（单价 = 2）"};
    if (game.special > 0 && game.second) return Failure{"游戏 " + name + " 有第二区，就不能再有特别号"};
    if (game.special > 0 && game.main.drawn >= game.main.Size())
        return Failure{"游戏 " + name + " 开完号码后没有剩下的号码可开特别号"};
    for (const PendingTier& pending : tiers) {
        Result<PrizeTier> tier = ReadTier(pending.name, pending.value, game);
        if (!tier) return fail(pending.line, "奖级 " + pending.name + "：" + tier.Message());
        for (const auto& [m, s] : tier->matches) {
            const std::int32_t most = std::min(game.main.drawn, game.main.picked);
            const std::int32_t mostSecond = game.second ? std::min(game.second->drawn, game.second->picked) : game.special;
            // The special number is none of the main ones drawn: a line holds it beside them.
            const bool beyondLine = game.special > 0 && s > 0 && m + s > game.main.picked;
            if (m > most || s > mostSecond || beyondLine) {
                const std::string second = game.second ? "+" + std::to_string(s) : (s > 0 ? "+特" : "");
                return fail(pending.line, "奖级 " + pending.name + "：中 " + std::to_string(m) + second + " 不可能");
            }
        }
        game.rules[pending.rules].tiers.push_back(std::move(*tier));
    }
    for (const PrizeRules& rules : game.rules) {
        if (!rules.tiers.empty()) continue;
        if (game.rules.size() == 1) return Failure{"游戏 " + name + " 没有奖级（奖级 名称 = 中几个 金额）"};
        return Failure{"游戏 " + name + " 的规则 " + RulesStartText(rules) + " 没有奖级"};
    }
    return game;
}

}  // namespace xuanhao
