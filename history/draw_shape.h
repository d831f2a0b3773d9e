#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace xuanhao {

// What one draw of a game is: how many numbers it draws from which pool,
// and what it draws after them (a second zone from its own pool, or a
// special number from the rest of the main pool), with the names players
// give them. Without a game, the run's group size and any number below
// 10000, repeats allowed (a digit game draws them).
struct DrawShape {
    std::int32_t drawn = 0;
    std::int32_t least = 0, most = 9999;
    bool distinct = false;
    std::int32_t secondDrawn = 0;
    std::int32_t secondLeast = 0, secondMost = 0;
    bool special = false;  // the second is drawn from the rest of the main pool
    std::string mainName = "号码";
    std::string secondName = "第二区号码";

    // The shape of a draw of `drawn` numbers alone, as a run's lines are.
    static DrawShape Plain(std::int32_t drawn);
    // A game's draw: `drawn` numbers of least..most, none twice, then
    // `secondDrawn` of the second zone's pool (none: 0).
    static DrawShape Zones(std::int32_t drawn, std::int32_t least, std::int32_t most, std::int32_t secondDrawn = 0,
                           std::int32_t secondLeast = 0, std::int32_t secondMost = 0);
    // A game's draw and then a special number from the rest of its pool.
    static DrawShape WithSpecial(std::int32_t drawn, std::int32_t least, std::int32_t most);
    bool operator==(const DrawShape&) const = default;
};

// Why numbers read as a draw cannot be one: the kind (to count lines by)
// and the words for this line.
struct NoDraw {
    std::string kind;    // 蓝球不在 1-16 里
    std::string reason;  // 蓝球 99 不在 1-16 里
};

// Whether `main` and `second` are a draw of the shape: the counts, the
// pools, no number twice in a zone (a special number apart from the main
// ones). An empty `second` passes: a line that gives the main numbers alone.
std::optional<NoDraw> CheckDraw(const DrawShape& shape, const std::vector<std::int32_t>& main,
                                const std::vector<std::int32_t>& second);

// What a draw holds in the game's words: "6 个红球和 1 个蓝球", "3 个号码".
std::string DrawContents(const DrawShape& shape);

// A line holding one such draw, to show: "2026001 01 05 09 13 17 21 + 03".
std::string DrawLineExample(const DrawShape& shape);

}  // namespace xuanhao
