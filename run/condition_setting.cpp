#include "run/condition_setting.h"

#include <algorithm>

#include "conditions/condition_text_parts.h"
#include "convert/message_box.h"
#include "run/candidates.h"

namespace xuanhao {

namespace {

// The run's own message, when its texts open no run, is the run's to show.
class Quiet final : public MessageBoxPort {
  public:
    void ShowInformation(const std::string&, const std::string&, int) override {}
    void ShowFatalError(const std::string& text) override {
        if (MessageBoxPort* port = InstalledMessageBoxPort()) port->ShowFatalError(text);
    }
};

}  // namespace

Result<ConditionSetting> SettingOf(const RunTexts& texts, std::int32_t lineSize, const std::string& typedLastDraw,
                                   std::optional<std::span<const std::int32_t>> latestDraw,
                                   std::optional<std::int32_t> gameLargest) {
    ConditionSetting setting;
    Quiet quiet;
    const ThreadMessageBoxPort silent(&quiet);
    if (const auto candidates = RunCandidates(texts, lineSize); candidates && !candidates->empty()) {
        const auto [least, largest] = std::minmax_element(candidates->begin(), candidates->end());
        setting.largest = gameLargest.value_or(*largest);
        setting.candidatesWithinLargest = *least >= 1 && *largest <= *setting.largest;
    } else if (gameLargest) {
        setting.largest = *gameLargest;
    }
    if (lineSize > 0) setting.lineSize = lineSize;
    Result<std::vector<std::int64_t>> typed = ParseNumberSet(typedLastDraw, "上期开奖");
    if (!typed) return Failure{typed.Message()};
    if (!typed->empty()) {
        setting.lastDraw = std::move(*typed);
    } else if (latestDraw) {
        setting.lastDraw = std::vector<std::int64_t>(latestDraw->begin(), latestDraw->end());
    }
    return setting;
}

}  // namespace xuanhao
