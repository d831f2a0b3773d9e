#include "filter/run_texts.h"

#include <array>
#include <string_view>
#include <utility>

#include "filter/control_names.h"

namespace xuanhao {

namespace {

// Each text's box.
template <typename Texts>
auto Boxes(Texts& texts) {
    using Text = decltype((texts.candidates));  // a reference, const as the texts are
    return std::array<std::pair<std::string_view, Text>, 6>{{
        {controls::编辑框1, texts.candidates},
        {controls::奇数编辑框, texts.odd},
        {controls::偶数编辑框, texts.even},
        {controls::前数文本框, texts.lower},
        {controls::后数文本框, texts.upper},
        {controls::分解数编辑框, texts.target},
    }};
}

}  // namespace

RunTexts ReadRunTexts(ControlPort& window) {
    RunTexts texts;
    for (auto& [box, text] : Boxes(texts)) text = window.GetControlText(box);
    return texts;
}

void WriteRunTexts(const RunTexts& texts, ControlPort& window) {
    for (const auto& [box, text] : Boxes(texts)) window.SetControlText(box, text);
}

}  // namespace xuanhao
