#pragma once

#include <gtest/gtest.h>

#include <string>

#include "game/game_library.h"

namespace xuanhao::testing_support {

// A game that ships, by its name.
inline Game NamedGame(const std::string& name) {
    Result<Game> game = FindGame(name);
    EXPECT_TRUE(game) << game.Message();
    return *game;
}

}  // namespace xuanhao::testing_support
