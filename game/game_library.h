#pragma once

#include <string>
#include <vector>

#include "convert/result.h"
#include "game/game.h"

namespace xuanhao {

// The folders games are read from, the player's own first: the games
// folder under the user's data folder ($XDG_DATA_HOME or ~/.local/share,
// then xuanhao/games), the games installed with the program, and those of
// the source tree the program was built from.
std::vector<std::string> GameFolders();

// A game by the path of its file, or by its name (名称) or file name among
// the games of the folders. A failure says what cannot be read, or which
// games there are.
Result<Game> FindGame(const std::string& pathOrName);

// Every game of the folders that reads, by name, the player's first where
// two share a name.
std::vector<Game> AvailableGames();

}  // namespace xuanhao
