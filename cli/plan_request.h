#pragma once

#include "cli/arguments.h"
#include "plan/plan.h"

namespace xuanhao {

// Fills what the command line did not give from a plan: an option given
// beside --plan wins over the plan's text (for a condition, every text of its
// kind). The plan's six texts are taken verbatim, never as @PATH. The plan's
// wheel settings apply to a wheel asked for with --cover; its history is
// back-tested against as --history would be.
void FillFromPlan(const Plan& plan, CliRequest& request);

}  // namespace xuanhao
