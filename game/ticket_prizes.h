#pragma once

#include <cstdint>
#include <vector>

#include "convert/outcome.h"
#include "convert/progress_check.h"
#include "convert/result.h"
#include "game/game.h"
#include "game/odds.h"
#include "game/prizes.h"
#include "history/draw_history.h"
#include "ticket/ticket.h"

namespace xuanhao {

// Whether a ticket can be played in the game: its main numbers in the pool,
// its line size the game's, its second-zone numbers in that zone and at least
// a line's worth (none where the game has no second zone), and no more than a
// billion tickets. A failure says what is wrong.
Result<void> TicketFitsGame(const Game& game, const Ticket& ticket);

// The tickets (注) it stands for: each line with every choice of its
// second-zone numbers.
std::uint64_t TicketsOf(const Game& game, const Ticket& ticket);

// What the ticket would have won over past draws, as its lines would have,
// counted from how many of its 胆 and 拖 each draw holds, without listing them.
Outcome<PrizeTally> TicketPrizesOver(const Game& game, const Ticket& ticket, const DrawList& draws,
                                     const ProgressCheck& progress = {});

// The ticket's odds against a draw chosen uniformly, exact: from how many of
// its 胆 and 拖 a draw holds, its second zone, and where its special number
// falls.
Odds TicketOdds(const Game& game, const Ticket& ticket);

}  // namespace xuanhao
