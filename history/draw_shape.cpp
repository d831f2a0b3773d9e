/*
 * Describes what one draw of a game looks like and checks numbers read from a history against that
 * description. The three factories fill a DrawShape. Plain keeps the default pool of 0-9999 with
 * repeats allowed. Zones sets distinct numbers and an optional second zone, and WithSpecial adds
 * one special number taken from the main pool. CheckDraw tests the main zone and then the second
 * zone, and returns the first NoDraw it meets. DrawContents and DrawLineExample turn a shape into
 * text for messages.
 */
#include "history/draw_shape.h"

#include <algorithm>

namespace xuanhao {

// Only the count is set, so the defaults stand: any value from 0 to 9999, with repeats allowed.
DrawShape DrawShape::Plain(std::int32_t drawn) {
    DrawShape shape;
    shape.drawn = drawn;
    return shape;
}

DrawShape DrawShape::Zones(std::int32_t drawn, std::int32_t least, std::int32_t most, std::int32_t secondDrawn,
                           std::int32_t secondLeast, std::int32_t secondMost) {
    DrawShape shape;
    shape.drawn = drawn;
    shape.least = least;
    shape.most = most;
    // CheckDraw also uses this flag for the second zone of a non-special shape, so Zones forbids
    // repeats in both zones.
    shape.distinct = true;
    shape.secondDrawn = secondDrawn;
    shape.secondLeast = secondLeast;
    shape.secondMost = secondMost;
    return shape;
}

DrawShape DrawShape::WithSpecial(std::int32_t drawn, std::int32_t least, std::int32_t most) {
    // The second zone's own bounds stay 0, because CheckDraw checks a special number against
    // least..most instead.
    DrawShape shape = Zones(drawn, least, most, 1);
    shape.special = true;
    shape.secondName = "特别号";
    return shape;
}

namespace {

std::string Range(std::int32_t least, std::int32_t most) {
    return std::to_string(least) + "-" + std::to_string(most);
}

// The first number of `numbers` outside least..most, or drawn twice (among
// `numbers` and `others` when distinct), as why they are no draw.
std::optional<NoDraw> CheckZone(const std::vector<std::int32_t>& numbers, const std::string& name,
                                std::int32_t least, std::int32_t most, bool distinct,
                                const std::vector<std::int32_t>& others = {}) {
    for (std::size_t i = 0; i < numbers.size(); ++i) {
        const std::int32_t n = numbers[i];
        // The range is tested before repeats, so a value that is both out of range and repeated is
        // reported as out of range.
        if (n < least || n > most) {
            const std::string within = "不在 " + Range(least, most) + " 里";
            std::string reason = name;
            reason.append(" ").append(std::to_string(n)).append(" ").append(within);
            return NoDraw{name + within, std::move(reason)};
        }
        if (!distinct) continue;
        // Only earlier positions are searched, so the second occurrence is the one reported: for
        // {3, 7, 3}, the check fires at i = 2.
        const bool again = std::find(numbers.begin(), numbers.begin() + static_cast<std::ptrdiff_t>(i), n) !=
                               numbers.begin() + static_cast<std::ptrdiff_t>(i) ||
                           std::find(others.begin(), others.end(), n) != others.end();
        if (again) return NoDraw{name + "重复", name + " " + std::to_string(n) + " 出现两次"};
    }
    return std::nullopt;
}

}  // namespace

std::optional<NoDraw> CheckDraw(const DrawShape& shape, const std::vector<std::int32_t>& main,
                                const std::vector<std::int32_t>& second) {
    const auto count = [](const std::vector<std::int32_t>& numbers, std::int32_t wanted, const std::string& name)
        -> std::optional<NoDraw> {
        // The lambda compares the actual count with the wanted count and builds the reason from
        // both.
        if (static_cast<std::int32_t>(numbers.size()) == wanted) return std::nullopt;
        const std::string each = "每期 " + std::to_string(wanted) + " 个";
        return NoDraw{name + "个数不对", name + "有 " + std::to_string(numbers.size()) + " 个，" + each};
    };
    // The count is checked before the pool, so a line with the wrong count is never reported for
    // its values.
    if (auto wrong = count(main, shape.drawn, shape.mainName)) return wrong;
    if (auto wrong = CheckZone(main, shape.mainName, shape.least, shape.most, shape.distinct)) return wrong;
    // An empty second zone passes even when the shape expects one.
    if (second.empty()) return std::nullopt;
    if (auto wrong = count(second, shape.secondDrawn, shape.secondName)) return wrong;
    // A special number must lie in the main pool and must differ from every main number. With
    // WithSpecial(6, 1, 49) and 12 among the main numbers, a special 12 is a repeat.
    if (shape.special) return CheckZone(second, shape.secondName, shape.least, shape.most, true, main);
    return CheckZone(second, shape.secondName, shape.secondLeast, shape.secondMost, shape.distinct);
}

std::string DrawContents(const DrawShape& shape) {
    std::string text = std::to_string(shape.drawn) + " 个" + shape.mainName;
    // The second part is added only when the shape draws a second zone.
    if (shape.secondDrawn > 0) text += "和 " + std::to_string(shape.secondDrawn) + " 个" + shape.secondName;
    return text;
}

std::string DrawLineExample(const DrawShape& shape) {
    std::string example = "2026001";
    // At most 12 numbers are written, and an ellipsis marks the rest.
    const std::int32_t shown = std::min(shape.drawn, 12);
    // The step spreads the shown numbers over the pool, clamped to 1..4, starting at 1 or above.
    // For 6 of 1..33, (33 - 1 + 1) / 6 = 5 is cut to 4, which gives 01 05 09 13 17 21.
    const std::int32_t step = std::max(1, std::min(4, (shape.most - std::max(shape.least, 1) + 1) / std::max(shown, 1)));
    // Values below 10 get a leading zero. Larger values are written as they are.
    const auto two = [](std::int32_t value) { return (value < 10 ? " 0" : " ") + std::to_string(value); };
    for (std::int32_t n = 0; n < shown; ++n) example += two(std::max(shape.least, 1) + step * n);
    if (shape.drawn > 12) example += " …";
    if (shape.secondDrawn > 0) {
        example += " +";
        // A special number continues the main sequence: with step 4 and 6 shown, it is 1 + 4 * 6 =
        // 25. A second zone starts from its own low end instead.
        const std::int32_t from = shape.special ? std::max(shape.least, 1) + step * shown : std::max(shape.secondLeast, 1);
        // Non-special second numbers are from + 2, + 4 and so on, so a zone starting at 1 shows
        // 03, or 03 05.
        for (std::int32_t n = 0; n < shape.secondDrawn; ++n) example += two(from + (shape.special ? 0 : 2 * n + 2));
    }
    return example;
}

}  // namespace xuanhao
