#pragma once

#include <optional>
#include <string>
#include <vector>

#include "convert/result.h"
#include "conditions/conditions.h"

namespace xuanhao {

// What the command line asks for. Each text is taken verbatim: empty, led by a
// dash, any bytes; `@PATH` and `@-` are resolved later.
struct CliRequest {
    std::optional<std::string> candidates, odd, even, lower, upper, target;
    ConditionTexts conditions;  // further conditions, checked later
    std::optional<std::string> lastDraw;  // the draw 重号 and 邻号 compare with, checked later
    std::optional<std::string> tolerance;  // 容错: how many conditions a row may fail, checked later
    bool funnel = false;
    std::optional<std::string> cover;   // the guarantee of a wheel, checked later
    bool coverAll = false;              // the wheel covers every combination of the candidates
    std::optional<std::string> effort;  // how long the wheel is searched, 1..9, checked later
    std::optional<std::string> match;   // 中 p of a wheel over every combination, checked later
    std::optional<std::string> check;   // a file of lines to check instead of computing a wheel
    std::optional<std::string> history;  // a file of past draws to back-test against
    std::optional<std::string> order;    // with history: the order of a file without 期号 or dates, checked later
    bool hits = false;                   // with history: how the lines would have matched
    bool stats = false;                  // with history: how each number has come
    bool verbose = false;                // with history: every line skipped, and why
    bool lift = false;                   // with history: what each stage and condition is worth by it
    std::optional<std::string> plan;     // a 方案 file filling what is not given
    std::optional<std::string> game;     // a game file or name: its cost, prizes and odds
    std::optional<std::string> second;   // the second-zone numbers played with each line, checked later
    std::optional<std::string> ticket;   // a ticket as a slip writes it, priced instead of the lines
    bool prizes = false;                 // with game and history: what the lines would have won
    bool odds = false;                   // with game: the lines' exact odds
    bool bigPool = false;                // with game: amounts as with a pool at its threshold or above
    bool addOn = false;                  // with game: lines played with 追加
    // The texts taken as they stand, never as @PATH (those of a plan).
    std::vector<std::optional<std::string> CliRequest::*> verbatim;
    bool rows = false;
    bool csv = false;
    bool slip = false;  // rows as a betting slip writes them
    bool json = false;  // every figure as one JSON document, no rows
    bool help = false;
    bool version = false;
};

// Parses argv[1..argc). `--opt TEXT` takes the next argument whatever it is;
// `--opt=TEXT` takes what follows the '='. A usage error is a failure with a
// one-line reason.
Result<CliRequest> ParseArguments(int argc, const char* const* argv);

// The text --help prints.
std::string CliHelp();

}  // namespace xuanhao
