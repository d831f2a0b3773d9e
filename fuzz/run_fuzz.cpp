// A whole run over six arbitrary texts, through the window port the tests use:
// it must end with exactly one of the four messages or the report, leave the
// six texts as they were, never reach the fatal stop, and give the same outcome
// through the pruned search and the text round trip. One more text for each
// kind of condition: refused with one line naming the condition, or, on a
// run that reports, narrowing it to exactly the rows a plain filter keeps.
#include <array>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "convert/message_box.h"
#include "convert/split_text.h"
#include "conditions/condition_kinds.h"
#include "conditions/condition_text_parts.h"
#include "conditions/conditions.h"
#include "filter/control_names.h"
#include "filter/group_size.h"
#include "filter/messages.h"
#include "filter/text_window.h"
#include "run/condition_setting.h"
#include "run/narrow.h"
#include "run/run.h"
#include "tests/support/plain_conditions.h"

namespace {

using namespace xuanhao;

class CountingBoxes : public MessageBoxPort {
  public:
    void ShowInformation(const std::string& caption, const std::string& text, int flags) override {
        if (caption != kDefaultCaption || flags != 0) std::abort();
        ++shown;
        message = text;
    }
    void ShowFatalError(const std::string&) override { std::abort(); }
    int shown = 0;
    std::string message;
};

constexpr std::array<std::string_view, 6> kBoxes = {controls::编辑框1,    controls::奇数编辑框,
                                                    controls::偶数编辑框, controls::前数文本框,
                                                    controls::后数文本框, controls::分解数编辑框};

struct RunOutcome {
    RunEnd end;
    std::string message, label;
    std::uint64_t found;
    std::vector<std::int32_t> rows;
    bool operator==(const RunOutcome&) const = default;
};

// A window with the six texts typed, and the program state they make.
TextWindow Typed(const std::array<std::string, 6>& texts, ProgramState& state) {
    TextWindow window;
    for (std::size_t i = 0; i < kBoxes.size(); ++i) window.texts[std::string(kBoxes[i])] = texts[i];
    state.pickIndex = NewPickIndex();
    state.groupSize = GroupSizeOf(texts[1], texts[2]);
    return window;
}

RunOutcome Run(const std::array<std::string, 6>& texts, RunEngine engine) {
    ProgramState state;
    TextWindow window = Typed(texts, state);
    CountingBoxes boxes;
    MessageBoxPort* previous = InstallMessageBoxPort(&boxes);
    RunOptions options;
    options.engine = engine;
    options.keptRowLimit = 50;
    RunResult result = RunFilter(window, state, options);
    InstallMessageBoxPort(previous);

    for (std::size_t i = 0; i < kBoxes.size(); ++i) {
        if (window.texts[std::string(kBoxes[i])] != texts[i]) std::abort();  // the typed texts stay
    }
    const std::string label = window.texts[std::string(controls::标签9)];
    const bool reported = result.end == RunEnd::kReported;
    if (boxes.shown != (reported ? 0 : 1)) std::abort();  // the report or exactly one message
    if (reported != (label.rfind(messages::kElapsedLead, 0) == 0)) std::abort();
    if (!reported && !label.empty()) std::abort();
    const std::string_view messages[] = {messages::kGroupSizeOutOfRange, messages::kNoOddEvenMatch,
                                         messages::kNoSumMatch, messages::kNoPairMatch};
    if (!reported && messages[static_cast<int>(result.end)] != boxes.message) std::abort();
    const std::string countLine = label.empty() ? "" : label.substr(label.find("\r\n"));
    return {result.end, boxes.message, countLine, result.foundCount, result.keptRows.Elements()};
}

// The conditions over a small run that reported: the engine's count and rows
// against the plain test of every surviving row.
void CheckConditions(const std::array<std::string, 6>& texts, const ConditionTexts& typed) {
    // Refused, the message is one line naming the condition.
    if (const Result<void> checked = CheckConditionTexts(typed); !checked) {
        if (checked.Message().empty() || checked.Message().find('\n') != std::string::npos) std::abort();
        return;
    }
    ProgramState state;
    TextWindow window = Typed(texts, state);
    CountingBoxes boxes;
    MessageBoxPort* previous = InstallMessageBoxPort(&boxes);
    const RunTexts record = ReadRunTexts(window);
    RunResult run = RunFilter(window, state);
    InstallMessageBoxPort(previous);
    if (run.end != RunEnd::kReported) return;
    // Over the run's candidates, with a last draw of a few small numbers.
    const std::vector<std::int32_t> last = {1, 2, 3, 5, 8, 13};
    const Result<ConditionSetting> setting =
        SettingOf(record, run.groupSize, "", std::span<const std::int32_t>(last));
    if (!setting) std::abort();
    const Result<Conditions> conditions = ParseConditions(typed, *setting);
    if (!conditions) {
        // Texts read alone may still ask what no line of the run can show (a
        // ratio of other counts than its members): refused in one line, saying so.
        const std::string& message = conditions.Message();
        if (message.find("没有一注能符合") == std::string::npos || message.find('\n') != std::string::npos) std::abort();
        return;
    }
    const std::vector<std::int32_t> rows = run.keptRows.Elements();
    std::vector<std::int32_t> passing;
    const auto g = static_cast<std::size_t>(run.groupSize);
    for (std::size_t at = 0; at + g <= rows.size(); at += g) {
        const std::span<const std::int32_t> row(rows.data() + at, g);
        if (testing_support::PassesPlainly(typed, row, *setting))
            passing.insert(passing.end(), row.begin(), row.end());
    }
    const Outcome<NarrowResult> outcome = NarrowRun(record, run.groupSize, run.foundCount, *conditions);
    if (!outcome || !outcome->opened) std::abort();
    const NarrowResult& narrowed = *outcome;
    if (conditions->Any()) {
        if (narrowed.funnel.conditions != passing.size() / g) std::abort();
        if (narrowed.keptRows != passing) std::abort();
    }
}

double LogChoose(double n, double k) {
    return std::lgamma(n + 1) - std::lgamma(k + 1) - std::lgamma(n - k + 1);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // Six texts for the boxes, then one for each kind of condition, separated
    // by 0xFF bytes; missing ones stay empty.
    std::vector<std::string> all(6 + ConditionKinds().size());
    std::size_t text = 0;
    for (std::size_t at = 0; at < size; ++at) {
        if (data[at] == 0xFF) {
            if (++text == all.size()) break;
        } else {
            all[text] += static_cast<char>(data[at]);
        }
    }
    std::array<std::string, 6> texts;
    std::copy_n(all.begin(), texts.size(), texts.begin());
    // A kind of two fields takes its text as the command line does, split at the first colon.
    ConditionTexts conditions;
    for (std::size_t k = 0; k < ConditionKinds().size(); ++k) {
        const ConditionKind& kind = *ConditionKinds()[k];
        const std::string& typed = all[6 + k];
        if (kind.fields.size() == 2 && kind.fields[1].option.empty()) {
            auto [first, second] = SplitAtFirstColon(typed);
            conditions.push_back({std::string(kind.key), {first, second}});
        } else {
            conditions.push_back({std::string(kind.key), {typed}});
        }
    }
    // Bound the work, not the input: skip runs of more than two million combinations.
    const double candidates = static_cast<double>(SplitText(texts[0]).Size());
    const double groupSize = GroupSizeOf(texts[1], texts[2]);
    const bool inRange = groupSize >= 1 && groupSize <= 100 && groupSize <= candidates;
    if (inRange && LogChoose(candidates, groupSize) > std::log(2e6)) return 0;

    const RunOutcome pruned = Run(texts, RunEngine::kPrunedSearch);
    if (inRange && LogChoose(candidates, groupSize) > std::log(2e4)) return 0;
    if (!(Run(texts, RunEngine::kTextRoundTrip) == pruned)) std::abort();
    CheckConditions(texts, conditions);
    return 0;
}
