#include "cli/plan_request.h"

#include <algorithm>

namespace xuanhao {

void FillFromPlan(const Plan& plan, CliRequest& request) {
    const std::pair<std::optional<std::string> Plan::*, std::optional<std::string> CliRequest::*> texts[] = {
        {&Plan::candidates, &CliRequest::candidates}, {&Plan::odd, &CliRequest::odd},
        {&Plan::even, &CliRequest::even},             {&Plan::lower, &CliRequest::lower},
        {&Plan::upper, &CliRequest::upper},           {&Plan::target, &CliRequest::target},
    };
    for (const auto& [planned, given] : texts) {
        if (request.*given || !(plan.*planned)) continue;
        request.*given = plan.*planned;
        request.verbatim.push_back(given);
    }
    if (plan.conditions) {
        // The kinds the command line names keep its texts alone.
        ConditionTexts merged;
        for (const ConditionText& planned : *plan.conditions) {
            const bool given = std::any_of(request.conditions.begin(), request.conditions.end(),
                                           [&](const ConditionText& t) { return t.key == planned.key; });
            if (!given) merged.push_back(planned);
        }
        merged.insert(merged.end(), request.conditions.begin(), request.conditions.end());
        request.conditions = std::move(merged);
    }
    if (!request.tolerance && plan.tolerance) request.tolerance = std::to_string(*plan.tolerance);
    if (!request.lastDraw && plan.lastDraw) request.lastDraw = plan.lastDraw;
    if (request.cover) {
        if (!request.effort && plan.effort) request.effort = std::to_string(*plan.effort);
        if (plan.wheelBase == 1) request.coverAll = true;
        if (!request.match && plan.match && request.coverAll) request.match = std::to_string(*plan.match);
    }
    if (!request.history && plan.history) request.history = plan.history;
    if (!request.game && plan.game && !plan.game->empty()) request.game = plan.game;
    if (!request.second && plan.second && !plan.second->empty() && request.game) request.second = plan.second;
    if (request.game && plan.game && request.game == plan.game) {
        request.bigPool = request.bigPool || plan.bigPool.value_or(false);
        request.addOn = request.addOn || plan.addOn.value_or(false);
    }
}

}  // namespace xuanhao
