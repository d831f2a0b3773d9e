#include "cli/arguments.h"

#include <algorithm>
#include <iterator>
#include <string_view>

#include "conditions/condition_kinds.h"
#include "conditions/condition_text_parts.h"

namespace xuanhao {

namespace {

struct TextOption {
    std::string_view name;
    std::optional<std::string> CliRequest::*text;
};

constexpr TextOption kTextOptions[] = {
    {"--candidates", &CliRequest::candidates},
    {"--odd", &CliRequest::odd},
    {"--even", &CliRequest::even},
    {"--lower", &CliRequest::lower},
    {"--upper", &CliRequest::upper},
    {"--target", &CliRequest::target},
};

// A condition's option: its text is its first field, or for a kind of two
// fields where the second has no option of its own (SET:MIN:MAX) both, split
// at the first colon. A repeated kind's texts are one more condition; an
// adding kind's sets add up; any other keeps the last (a field set by its
// own option stays).
void AddConditionText(ConditionTexts& texts, const ConditionKind& kind, const std::string& text) {
    std::vector<std::string> fields{text};
    if (kind.fields.size() == 2 && kind.fields[1].option.empty()) {  // SET:MIN:MAX
        auto [first, second] = SplitAtFirstColon(text);
        fields = {std::move(first), std::move(second)};
    }
    const auto given = std::find_if(texts.begin(), texts.end(),
                                    [&](const ConditionText& t) { return t.key == kind.key; });
    if (kind.repeated || given == texts.end()) {
        texts.push_back({std::string(kind.key), std::move(fields)});
    } else if (kind.addsUp && !given->fields[0].empty()) {
        given->fields[0] += "," + text;
    } else {
        given->fields.resize(kind.fields.size());
        for (std::size_t f = 0; f < fields.size(); ++f) given->fields[f] = std::move(fields[f]);
    }
}

// The kind and field whose own option is --key (--big-from).
std::pair<const ConditionKind*, std::size_t> FindFieldOption(std::string_view key) {
    for (const ConditionKind* kind : ConditionKinds())
        for (std::size_t f = 0; f < kind->fields.size(); ++f)
            if (!kind->fields[f].option.empty() && kind->fields[f].option == key) return {kind, f};
    return {nullptr, 0};
}

// A field's own option sets that field of the kind's condition; the last holds.
void SetFieldText(ConditionTexts& texts, const ConditionKind& kind, std::size_t field, const std::string& text) {
    auto given = std::find_if(texts.begin(), texts.end(), [&](const ConditionText& t) { return t.key == kind.key; });
    if (given == texts.end()) {
        texts.push_back({std::string(kind.key), std::vector<std::string>(kind.fields.size())});
        given = texts.end() - 1;
    }
    given->fields.resize(kind.fields.size());
    given->fields[field] = text;
}

// One option's --help line(s): the option and its value, then the help at
// its column, on the next line where the option is long.
std::string OptionHelp(std::string_view option, std::string_view syntax, std::string_view help) {
    constexpr std::size_t kHelpColumn = 21;
    std::string line = "  --" + std::string(option) + " " + std::string(syntax);
    line += line.size() + 2 > kHelpColumn ? "\n" + std::string(kHelpColumn, ' ')
                                          : std::string(kHelpColumn - line.size(), ' ');
    for (const char c : help) {
        line += c;
        if (c == '\n') line += std::string(kHelpColumn, ' ');
    }
    return line + "\n";
}

// --help's lines for the conditions, from their descriptions.
std::string ConditionsHelp() {
    std::string help;
    for (const ConditionKind* kind : ConditionKinds()) {
        help += OptionHelp(kind->key, kind->syntax, kind->help);
        for (const ConditionField& field : kind->fields)
            if (!field.option.empty()) help += OptionHelp(field.option, "N", field.help);
    }
    return help +
           OptionHelp("last-draw", "SET",
                      "the last draw, for --repeat and --neighbours (default:\nthe latest draw of --history)") +
           OptionHelp("tolerance", "N",
                      "容错: a row passes when it fails at most N of the\nconditions (each group counts as one; default 0)") +
           OptionHelp("must", "OPTION",
                      "必须: the tolerance never forgives that condition, e.g.\n--must include; --must group marks every group;\nrepeatable");
}

}  // namespace

Result<CliRequest> ParseArguments(int argc, const char* const* argv) {
    std::string error;
    const auto usage = [&error] { return Failure{error}; };
    CliRequest request;
    std::string format = "plain";
    std::vector<std::string> must;
    for (int a = 1; a < argc; ++a) {
        const std::string_view arg = argv[a];
        const std::size_t equals = arg.find('=');
        const bool isOption = arg.size() > 2 && arg.substr(0, 2) == "--";
        const std::string_view name = isOption ? arg.substr(0, equals) : arg;
        // The option's value: after '=', or the next argument verbatim.
        const auto value = [&]() -> std::optional<std::string> {
            if (equals != std::string_view::npos) return std::string(arg.substr(equals + 1));
            if (a + 1 < argc) return std::string(argv[++a]);
            error = std::string(name) + " 缺少值";
            return std::nullopt;
        };
        const auto noValue = [&] {
            if (equals == std::string_view::npos) return true;
            error = std::string(name) + " 不带值";
            return false;
        };
        // Flags: on when given, and they take no value.
        const std::pair<std::string_view, bool CliRequest::*> flags[] = {
            {"--help", &CliRequest::help},
            {"-h", &CliRequest::help},
            {"--version", &CliRequest::version},
            {"--rows", &CliRequest::rows},
            {"--funnel", &CliRequest::funnel},
            {"--cover-all", &CliRequest::coverAll},
            {"--hits", &CliRequest::hits},
            {"--stats", &CliRequest::stats},
            {"--verbose", &CliRequest::verbose},
            {"--lift", &CliRequest::lift},
            {"--prizes", &CliRequest::prizes},
            {"--odds", &CliRequest::odds},
            {"--big-pool", &CliRequest::bigPool},
            {"--add-on", &CliRequest::addOn}};
        const auto flag = std::find_if(std::begin(flags), std::end(flags),
                                       [&](const auto& f) { return f.first == name; });
        if (flag != std::end(flags)) {
            if (!noValue()) return usage();
            request.*(flag->second) = true;
            continue;
        }
        // Further conditions: their texts are checked once all are read.
        if (const ConditionKind* kind = isOption ? FindConditionKind(name.substr(2)) : nullptr) {
            const auto text = value();
            if (!text) return usage();
            AddConditionText(request.conditions, *kind, *text);
            continue;
        }
        if (const auto [kind, field] = isOption ? FindFieldOption(name.substr(2)) : std::pair{nullptr, 0};
            kind != nullptr) {
            const auto text = value();
            if (!text) return usage();
            SetFieldText(request.conditions, *kind, field, *text);
            continue;
        }
        if (name == "--last-draw" || name == "--tolerance") {
            std::optional<std::string>& text = name == "--last-draw" ? request.lastDraw : request.tolerance;
            text = value();
            if (!text) return usage();
            continue;
        }
        if (name == "--must") {
            const auto key = value();
            if (!key) return usage();
            if (FindConditionKind(*key) == nullptr) {
                error = "--must 后须是一个条件的选项名（如 include、group），而不是 '" + *key + "'";
                return usage();
            }
            must.push_back(*key);
            continue;
        }
        std::optional<std::string> CliRequest::*wheelText = name == "--cover"    ? &CliRequest::cover
                                                           : name == "--effort" ? &CliRequest::effort
                                                           : name == "--match"  ? &CliRequest::match
                                                           : name == "--check"  ? &CliRequest::check
                                                           : name == "--history" ? &CliRequest::history
                                                           : name == "--order"   ? &CliRequest::order
                                                           : name == "--plan"    ? &CliRequest::plan
                                                           : name == "--game"    ? &CliRequest::game
                                                           : name == "--second"  ? &CliRequest::second
                                                           : name == "--ticket"  ? &CliRequest::ticket
                                                                                : nullptr;
        if (wheelText != nullptr) {
            request.*wheelText = value();
            if (!(request.*wheelText)) return usage();
            continue;
        }
        if (name == "--format") {
            const auto text = value();
            if (!text) return usage();
            if (*text != "plain" && *text != "csv" && *text != "slip" && *text != "json") {
                error = "--format 只能是 plain、csv、slip 或 json，而不是 '" + *text + "'";
                return usage();
            }
            format = *text;
            continue;
        }
        bool known = false;
        for (const TextOption& option : kTextOptions) {
            if (name != option.name) continue;
            known = true;
            request.*option.text = value();
            if (!(request.*option.text)) return usage();
            break;
        }
        if (known) continue;
        error = isOption || (arg.size() > 1 && arg[0] == '-')
                    ? "没有选项 '" + std::string(name) + "'"
                    : "多余的参数 '" + std::string(arg) + "'";
        return usage();
    }
    request.csv = format == "csv";
    request.slip = format == "slip";
    request.json = format == "json";
    if (request.json && request.rows) {
        error = "--format json 写报告的各项数字，不写结果的行：不能与 --rows 一起用";
        return usage();
    }
    // Standard input can be read once: two options may not both ask for it.
    std::vector<std::string_view> fromInput;
    for (const TextOption& option : kTextOptions)
        if (request.*option.text == "@-") fromInput.push_back(option.name);
    if (request.check == "-") fromInput.push_back("--check");
    if (request.history == "-") fromInput.push_back("--history");
    if (request.plan == "-") fromInput.push_back("--plan");
    if (fromInput.size() > 1) {
        error = std::string(fromInput[0]) + " 与 " + std::string(fromInput[1]) + " 都要读标准输入，只能有一个";
        return usage();
    }
    // 必须: every condition of the kinds named (--must group: every group).
    for (ConditionText& text : request.conditions)
        text.must = std::find(must.begin(), must.end(), text.key) != must.end();
    return request;
}

std::string CliHelp() {
    return R"(Usage: xuanhao-cli [OPTION]...
Filters combinations of candidate numbers, as the 15选5 window does: forms every
combination of (odd + even) candidates and keeps those with the wanted number of
odd members, a sum strictly between the bounds, and two members adding up to the
target. Prints what the window would show: the report's two lines, or the
message of the first filter that nothing passed.

Each text is taken verbatim, as the window's boxes take it: it may be empty or
begin with '-' (write --odd=TEXT or --odd TEXT). A text that holds no number
counts as 0. A text @PATH is read from the file PATH (UTF-8 or GBK; a byte
order mark and line breaks at its end are dropped); @- is read from standard
input, which only one option may read.
Files are read up to a limit, and one larger is refused naming it: 16 MB for
an @PATH text, 64 MB for --history (and a history whose first 4 MB hold no
draw is refused there), 256 MB for --check.
An option given twice: --include, --exclude and --group add up; any other
keeps the last.

Options:
  --candidates TEXT  candidate numbers, comma-separated
                     (default: 11,24,34,1,3,5,67,88,90,12,22,14,26,27,99)
  --odd TEXT         wanted number of odd members (default: 1)
  --even TEXT        wanted number of even members (default: 6)
  --lower TEXT       the sum must be above this (default: 150)
  --upper TEXT       the sum must be below this (default: 200)
  --target TEXT      two members must add up to this (default: 33)
  --rows             print the surviving combinations on standard output, one
                     per line, members separated by ','; the report or the
                     message then goes to standard error
  --format FORMAT    plain (the default), csv (a byte order mark, a header
                     序号,号码1,... and the row number before the members) or
                     slip (as a betting slip writes a line: two digits a
                     number, separated by spaces, and with --game and
                     --second the second zone after +: 01 08 12 20 29 33 + 09);
                     implies --rows. json: no rows, but every figure of the
                     report as one JSON document on standard output (see
                     "JSON report" below); not with --rows

Further conditions on the survivors (each off unless given; SET is numbers
separated by commas, MIN:MAX a range with either bound left empty, or one
number N for N:N; PATTERNS are counts joined by ':' in the order named,
several separated by commas, and a row passes if it matches one of them;
spaces may stand around a number but not inside one; members count as often
as they appear):
)" + ConditionsHelp() + R"(With any of them, a third line 更多条件：M 组 (with a tolerance,
更多条件：M 组（容错 N）) follows the report, and --rows
writes the M rows that pass them.
  --cover T          cover the survivors (after any conditions) with the fewest
                     lines found such that every survivor shares at least T
                     members with a line (旋转矩阵, 中 k 保 T; T from 1 to the
                     group size); prints 覆盖：W 注, 下界：L 注 and
                     覆盖耗时：X 毫秒 (then 覆盖来源：旋转矩阵库 when the wheel
                     was made ahead of time and ships with the program), and
                     --rows writes the W lines instead of the survivors. The
                     same texts and effort give the same lines every time.
  --cover-all        with --cover: cover every combination of the candidates
                     (全部组合, a plain wheel over the numbers) instead of the
                     survivors. It depends only on the numbers, the group size
                     and the guarantee, so it is computed even when the run
                     ends with a message (which is printed first)
  --match P          with --cover-all: 中 P 保 T, the guarantee holds whenever
                     P of the drawn numbers are among the candidates (P from T
                     to the group size, the default; with a --game that draws
                     more numbers than a line, as 快乐8, up to the numbers it
                     draws and the candidates); --check then checks every P
                     of the candidates, and --rows writes the missed ones, P
                     numbers a row
  --effort N         with --cover: how long to search, 1 to 9 (default 3);
                     each level searches about twice as long
  --check FILE       with --cover: instead of computing a wheel, check the
                     lines in FILE (one line per row, numbers separated by
                     commas or spaces, read as --history reads; - is
                     standard input) against the same rows and guarantee;
                     prints 检查：L 注，覆盖 C / S 组，漏 U 组, then
                     检查：号码 … 不在候选号码里 when lines hold numbers that
                     are no candidates, and --rows writes the U rows the
                     lines miss, ascending
  --history FILE     back-test against past draws: FILE (- is standard input)
                     holds the draws as lottery sites, spreadsheets and
                     players keep them: one a line (text in UTF-8, GBK or
                     UTF-16; columns split by spaces, tabs, commas or 、;
                     CSV with quotes and a header; a second zone after
                     + | \ / : or in its own columns; 期号 as 2024001,
                     24001, 第2024001期 or (2024001); dates anywhere), or a
                     JSON export. With --game a draw is the game's (its
                     pools, no number twice); else the group size of
                     numbers below 10000. The draw is found in the same
                     columns on every line; numbers after it (出球顺序,
                     sales, prizes) are no part of it. Draws are put
                     oldest first by 期号, else by dates, else as --order
                     says; the same 期号 twice counts once, and twice with
                     other numbers is an error. Prints 历史：ORDER (what set
                     the order) on standard error. After the
                     report prints 历史：N 期 and for each stage
                     历史·STAGE：A 期（单独 B 期）, A the draws that pass it and
                     the stages before, B those that pass it alone; the
                     stages are 候选 (every number of the draw among the
                     candidates), 奇偶比, 和值, 分解数 and, with conditions,
                     更多条件. 历史：跳过 K 行 on standard error when lines
                     holding numbers were no draws, and with more than 1 %
                     of them skipped 历史：跳过原因：KIND K 行；…
  --order ORDER      with --history: the order of a file whose draws carry
                     neither 期号 nor dates: oldest-first, newest-first, or
                     auto (the default: as listed, oldest first)
  --verbose          with --history: after 历史：跳过 K 行, a line
                     历史：第 N 行跳过：REASON for every line skipped
  --hits             with --history: 命中 J：C 期 for J from the group size down
                     to 0, how many draws shared J numbers at best with one of
                     the wheel's lines (with --cover), the lines checked
                     (with --check) or the survivors; more than 2000000
                     survivors are not counted: 命中：结果共 N 组，多于 … and
                     exit status 1
  --stats            with --history: 号码 V：出现 F 次，当前遗漏 M 期，最大遗漏 X 期
                     for every number among the candidates and the draws
                     (printed even when --hits is refused)
  --lift             with --history: after the 历史· lines, 提升·NAME：组合 C%，
                     历史 D%（K/N 期），提升 R（95% L–H）for each stage (of the
                     candidates' combinations and the draws all among them;
                     候选 too with a --game drawing a line, of all its lines
                     and draws) and for each condition alone (of the run's
                     survivors and the draws that passed the run): R = D / C,
                     its interval Wilson's on the draws, ，无优势 where it
                     holds 1 (the history shows no edge); 组合未计数 where the
                     stage's combinations are not counted
  --funnel           after the report, one line per stage: how many
                     combinations it leaves (全部组合, 奇偶比, 和值, 分解数,
                     更多条件), or 未计数 where that is not counted

  --game GAME        a game as played (a file, or the name of one of the games
                     that ship or of the player's own in
                     ~/.local/share/xuanhao/games): prints 费用：T 注，M 元
                     for the lines --hits takes (T tickets: with a second
                     zone, each line with every choice of --second), or
                     游戏：REASON when the groups are not its lines or no
                     second-zone numbers were picked; --history is read as
                     it draws (its draw size, the second zone after + or | or
                     in the last columns), and where it draws more than a
                     line (快乐8) hits count a line's numbers among all drawn
                     and the stages are not compared
  --second SET       with --game: the second-zone numbers each line is played
                     with
  --ticket TEXT      with --game: price one ticket as a slip writes it
                     instead of the lines: a 复式 (01 03 07 12 18 22 29 + 05 09)
                     or 胆拖 (胆 03 07 拖 12 18 22 29 31 + 05), the second zone
                     after +. Prints 票：KIND：T 注，M 元 (复式 7+2：14 注，28 元),
                     then with --prizes and --odds its figures as for lines,
                     counted without listing them. A file given to --check
                     may hold such tickets too, each standing for its lines
  --prizes           with --game and --history: 奖级 NAME：C 注次，X 元 for
                     each tier in the file's order, then
                     投入：L 注 × P 期 = S 元；奖金 W 元（税后 V 元）；回报率 R%
                     (V: each draw's winnings above 10,000 元 taxed at 20 %
                     of the whole; （浮动奖按设定金额计） after it when a 浮动
                     tier won;
                     元 with 角 and 分 where not zero, as 4.5). Each draw
                     is priced by the rules of its 期号 (those in force
                     without one); a game whose rules changed heads the
                     tiers of each rule set used with 规则 第N期起：D 期
  --odds             with --game: 概率 NAME：至少一注 p，平均 e 注，单注 1/N for
                     each tier and 概率 任一奖级：至少一注 p，单注 1/N (N: one
                     ticket's odds), then 期望奖金：每注 X 元，共 Y 元 (what a
                     ticket and the lines win on average; a 浮动 tier at the
                     game file's figure, said, or left out, said), against a
                     draw chosen
                     uniformly among all the game can make: exact where every
                     draw can be visited, else 约 p ± h (95 %); p and e to 6
                     significant digits. The average is the same for any
                     lines of that count. By the rules in force, named
                     first (概率规则：第N期起) where the game's rules changed
  --big-pool         with --game: amounts as paid while the pool before the
                     draw is at the game's threshold or above (大乐透 8 亿元,
                     双色球's 福运奖 at 15 亿元); without it, below. The 费用
                     line names it: 费用：T 注，M 元（奖池不足 8 亿元）
  --add-on           with --game: lines played with 追加 (大乐透: 1 元 more a
                     line, 80 % more on 一等奖 and 二等奖 at the figure the
                     game file gives them); the 费用 line ends in （…，追加）
  --plan FILE        take what is not given from the 方案 FILE (as the
                     window's 保存方案… writes it; - is standard input): the
                     six texts verbatim, the conditions with 容错 and 必须,
                     上期开奖, the wheel's 覆盖 and 努力 (with --cover), its 中
                     (with --cover-all) and the history (as --history). An
                     option given beside it wins,
                     for a condition over every text of its kind

  -h, --help         print this help and exit
  --version          print the version and exit

On a terminal, a long --rows shows its progress on standard error.

JSON report (--format json):
  One object, UTF-8, on standard output, written once everything has run;
  a usage error, a file that cannot be used, a failed write or Ctrl-C write
  none (the message goes to standard error as always). Counts are numbers,
  money is in fen (1 元 = 100 fen) as whole numbers, shares and chances are
  numbers; a count the text calls 未计数 is null. Its members, each present
  only where the options ask for it:
    exit         the exit status
    report       the report's lines as the window's label shows them, or
    message      the message the run ended with
    conditions   {kept, tolerance}: what the further conditions kept
    funnel       {combinations, odd_even, sum, target, conditions}
    wheel        {lines, lower_bound, milliseconds, from_library, rows}, the
                 rows its lines; or {message} where it was refused
    check        {lines, rows, covered, missed, outside}; or {message}
    history      {draws, order, merged, main_only, skipped, skipped_kinds
                 [{kind, lines}], latest {issue, label, numbers, second},
                 comparable, stages [{stage, draws, alone}], lift [{name,
                 condition, counted, combination_share, draw_share, ratio,
                 low, high, kept_draws, base_draws, text}], hits {draws,
                 lines, by_match [{match, draws}]} or hits_refused, stats and
                 second_stats [{number, appeared, current_miss, longest_miss,
                 longest_run, average_miss}]}
    game         {name, choices, refused, tickets, cost_fen, ticket_kind,
                 prizes {tickets, draws, unpriced, spent_fen, won_fen,
                 won_after_tax_fen, return_percent, floating_won, rules
                 [{from, draws, tiers [{name, wins, won_fen}]}], best_draw
                 {draw, won_fen}}, odds {exact, draws_visited, rules_from,
                 tiers [{name, at_least_one, half_width, expected,
                 per_ticket}], any, expected_fen_per_ticket, expected_fen,
                 floating_counted, floating_left_out}}

Exit status:
  0    the run reported (and the rows, if asked for, were written)
  1    the run ended with a message (unless --cover-all then gave its
       wheel or check), a wheel, --hits or a game's figures
       were refused (the reason is printed), the file of --check, --history
       or --game could not be used, or writing failed
  2    a usage error (two options reading standard input among them), a
       condition that is not a set or a range, or a file of an @PATH text
       or of --plan that cannot be used
  130  stopped by Ctrl-C

Every message is in Chinese, on standard error. A usage error or a file that
cannot be used is one line beginning with xuanhao-cli: (a usage error ends
with a hint to --help).

Examples:
The survivors of ten numbers, one row a line:
  xuanhao-cli --candidates 1,2,3,4,5,6,7,8,9,10 --odd 2 --even 1 --lower 10 --upper 20 --target 11 --rows

The candidates from a file, the survivors saved for a spreadsheet:
  xuanhao-cli --candidates @numbers.txt --format csv > survivors.csv

A further condition, and how many rows each stage leaves:
  xuanhao-cli --candidates 1,2,3,4,5,6,7,8,9,10,11,12 --odd 3 --even 3 --lower 20 --upper 50 --target 13 --exclude 4 --span 6:9 --funnel

A wheel over the survivors, back-tested against past draws:
  xuanhao-cli --cover 4 --history draws.txt --hits --rows

What the survivors cost as 双色球 lines with two blue balls, what they would
have won, and their odds:
  xuanhao-cli --candidates @red.txt --odd 3 --even 3 --lower 80 --upper 130 --target 33 --game 双色球 --second 3,11 --history ssq.txt --prizes --odds
)";
}

}  // namespace xuanhao
