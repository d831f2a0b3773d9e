#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "convert/outcome.h"
#include "convert/progress_check.h"
#include "game/game.h"

namespace xuanhao {

// The odds of lines against a draw chosen uniformly among every draw the
// game can make.
struct TierOdds {
    double atLeastOne = 0;  // that at least one ticket wins it
    double halfWidth = 0;   // of its 95 % interval when estimated; 0 when exact
    double expected = 0;    // winning tickets on average: the same for any lines of that count
    double perTicket = 0;   // that one ticket wins it (exact)
};

struct Odds {
    std::vector<TierOdds> tiers;  // by tier of the rules in force
    TierOdds any;                 // any tier at all
    bool exact = true;            // every draw was visited; else sampled
    std::uint64_t drawsVisited = 0;
};

inline constexpr double kDefaultOddsSteps = 1e9;  // line-draw steps before sampling

// What `tickets` tickets win on average and one ticket's chance of each
// tier (exact, hypergeometric): the same for any tickets of that count. The
// chances that at least one wins are left at 0.
Odds ExpectedOdds(const Game& game, double tickets);

// Visits every main-zone draw where lines × draws stays within `mostSteps`
// (the second zone is counted exactly by how many of the picked it holds);
// beyond that, samples as many draws as the steps allow (`seed` fixes which)
// and gives "at least one" with its 95 % interval. The expected counts are
// always exact (hypergeometric).
// `progress` hears the share of draws visited now and then, and may cancel.
Outcome<Odds> OddsOf(const Game& game, std::span<const std::int32_t> lines, std::span<const std::int32_t> secondPicked,
                     double mostSteps = kDefaultOddsSteps, std::uint64_t seed = 1, const ProgressCheck& progress = {});

// What tickets win on average against a draw chosen uniformly: fixed tiers
// at their amounts, 浮动 tiers at the game file's figure where it gives one
// (else left out).
struct ExpectedReturn {
    double perTicketFen = 0;
    double allFen = 0;             // for the lines the odds were counted for
    bool floatingCounted = false;  // a 浮动 tier counted at the file's figure
    bool floatingLeftOut = false;  // a 浮动 tier without a figure, left out
};
ExpectedReturn ExpectedReturnOf(const Game& game, const Odds& odds);

// A chance as one in N, as draw centres print it: "1/21,425,712" (N rounded,
// grouped); "—" for a chance of 0.
std::string OneInText(double chance);

// A chance or a mean as players read it: `significant` digits as a decimal
// fraction, never in exponent form (0.000123457); 0 as 0.
std::string DecimalFigure(double value, int significant);

}  // namespace xuanhao
