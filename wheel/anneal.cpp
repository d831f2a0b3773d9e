#include "wheel/anneal.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>
#include <utility>

#include "wheel/anneal_chain.h"

namespace xuanhao {

namespace {

// The temperatures that race, coldest first: large sets of rows do best cold,
// small ones warmer, and small wheels whose lines each cover many rows (so
// that a move changes the cost by much) warmer still. Short races favour the
// cold, so the coldest is already warm enough for the largest sets.
constexpr double kTemperatures[] = {0.22, 0.3, 0.5, 0.8, 1.2};
constexpr std::size_t kChains = std::size(kTemperatures);
constexpr std::uint64_t kPilotShareTwentieths = 1;  // each temperature's share of the budget
// A racing chain stops when it has found no smaller cover in the lesser of a
// share of the budget and a number of steps for each pair of a line and a row
// (and each row): small sets are soon done. The final chains wait longer, as a
// minimum that holds for hundreds of millions of steps still gives way on sets
// of a few thousand rows.
struct StallRule {
    std::uint64_t shareOfSixths;
    double stepsPerPair;
};
constexpr StallRule kRaceStall = {1, 1000};
constexpr StallRule kFinalStall = {2, 8000};
constexpr double kLeastStall = 2e6;
constexpr std::uint64_t kRounds = 16;  // the two final chains compare this often

constexpr std::array<Thresholds, kChains> kThresholds = [] {
    std::array<Thresholds, kChains> all{};
    for (std::size_t c = 0; c < kChains; ++c) all[c] = ThresholdsAt(kTemperatures[c]);
    return all;
}();

// Runs the chains for their steps, side by side where there are cores: as
// many threads as cores each take the next chain not yet run, so that no core
// waits while a chain is left (five chains on two cores do not run as 2, 2,
// 1). Each chain's lines depend only on its own seed and steps, never on
// which thread ran it or when. Tells the meter how far they have come from
// this thread. False when stopped.
template <typename Chain>
bool RunChains(const std::vector<Chain*>& chains, std::uint64_t steps, std::uint64_t lowerBound,
               std::uint64_t stall, std::uint64_t& best, WorkMeter& meter) {
    const std::size_t cores = std::max(1U, std::min(std::thread::hardware_concurrency(), 8U));
    const std::size_t side = std::min(cores, chains.size());
    std::atomic<bool> stop{false};
    std::atomic<std::size_t> next{0};
    std::mutex mutex;
    std::condition_variable finished;
    std::size_t running = side;
    std::vector<std::uint64_t> startSteps(chains.size());
    for (std::size_t c = 0; c < chains.size(); ++c) startSteps[c] = chains[c]->Steps();
    std::vector<std::thread> threads;
    for (std::size_t t = 0; t < side; ++t) {
        threads.emplace_back([&] {
            for (std::size_t c = next++; c < chains.size() && !stop; c = next++)
                chains[c]->Run(steps, lowerBound, stall, stop);
            const std::lock_guard lock(mutex);
            --running;
            finished.notify_one();
        });
    }
    std::uint64_t reported = 0;
    while (true) {
        std::unique_lock lock(mutex);
        const bool done =
            finished.wait_for(lock, std::chrono::milliseconds(20), [&] { return running == 0; });
        lock.unlock();
        std::uint64_t total = 0;
        for (std::size_t c = 0; c < chains.size(); ++c) {
            total += chains[c]->Steps() - startSteps[c];
            best = std::min(best, chains[c]->BestSize());
        }
        meter.SetCount(best);
        meter.Add(total > reported ? total - reported : 0);
        reported = std::max(total, reported);
        if (meter.Stopped()) stop = true;
        if (done) break;
    }
    for (std::thread& thread : threads) thread.join();
    return !meter.Stopped();
}

template <typename Word>
std::optional<std::vector<std::uint32_t>> AnnealWith(const Coverage& coverage,
                                                     const std::vector<std::uint32_t>& start,
                                                     const AnnealOptions& options,
                                                     WorkMeter& meter) {
    using Chain = AnnealChain<Word>;
    const std::uint64_t pilot = options.steps * kPilotShareTwentieths / 20;
    const double sizeOfSet = coverage.PairsBound() + static_cast<double>(coverage.Rows());
    const auto stallOf = [&](const StallRule& rule) {
        return std::max<std::uint64_t>(
            1, std::min<std::uint64_t>(options.steps * rule.shareOfSixths / 6,
                                       static_cast<std::uint64_t>(
                                           std::max(kLeastStall, rule.stepsPerPair * sizeOfSet))));
    };
    const std::uint64_t stall = stallOf(kRaceStall);

    // The temperatures race on the pilot's budget from the same start.
    // (From the second start too, where there is one: its chains' seeds follow the twin's.)
    std::vector<std::unique_ptr<Chain>> chains;
    std::vector<Chain*> racing;
    const bool twoStarts = !options.secondStart.empty();
    for (std::size_t c = 0; c < (twoStarts ? 2 : 1) * kChains; ++c) {
        const bool second = c >= kChains;
        chains.push_back(std::make_unique<Chain>(coverage, second ? options.secondStart : start,
                                                 options.seed + c + (second ? 1 : 0),
                                                 kThresholds[c % kChains], options.space));
        racing.push_back(chains.back().get());
    }
    std::uint64_t best = start.size();
    if (!RunChains(racing, pilot, options.lowerBound, stall, best, meter)) return std::nullopt;
    // The smallest cover wins; of equal ones the warmer, as a colder chain's
    // lead in rows left uncovered is its coldness, not a better place to go on
    // from; of equal temperatures the one from the first start. A chain from
    // the second start wins only where it has left that start behind: one
    // still at it sits in a hollow. The smallest of those stays the answer
    // where the rest ends larger.
    std::vector<std::uint32_t> secondBest = options.secondStart;
    std::size_t winner = 0;
    for (std::size_t c = 1; c < chains.size(); ++c) {
        const std::size_t size = chains[c]->BestSize(), winning = chains[winner]->BestSize();
        if (c >= kChains && size < secondBest.size()) secondBest = chains[c]->Best();
        if (c >= kChains && size >= options.secondStart.size()) continue;
        const bool warmer =
            c % kChains > winner % kChains || (c % kChains == winner % kChains && c < kChains);
        if (size < winning || (size == winning && warmer)) winner = c;
    }
    for (std::size_t c = 0; c < chains.size(); ++c)
        if (c != winner) chains[c].reset();

    // The winner goes on beside a twin at its temperature with random numbers
    // of its own; after each round the one behind takes over the other's lines.
    const std::uint64_t finalStall = stallOf(kFinalStall);
    Chain& first = *chains[winner];
    Chain second(coverage, {}, options.seed + kChains, kThresholds[winner % kChains],
                 options.space);
    second.Adopt(first);
    const std::uint64_t rest = options.steps - std::min(options.steps, kChains * pilot);
    const std::uint64_t round = std::max<std::uint64_t>(rest / kRounds, 1);
    for (std::uint64_t r = 0; r < kRounds; ++r) {
        std::vector<Chain*> going;
        for (Chain* chain : {&first, &second})
            if (!chain->Stalled(finalStall)) going.push_back(chain);
        if (going.empty() || first.Best().size() <= options.lowerBound) break;
        if (!RunChains(going, round, options.lowerBound, finalStall, best, meter))
            return std::nullopt;
        if (second.Standing() < first.Standing()) {
            first.Adopt(second);
        } else {
            second.Adopt(first);
        }
    }
    if (twoStarts && secondBest.size() < first.Best().size()) return secondBest;
    return first.Best();
}

}  // namespace

std::uint64_t AnnealWork(std::uint64_t steps, bool twoStarts) {
    const std::uint64_t pilot = steps * kPilotShareTwentieths / 20;
    return (twoStarts ? 2 : 1) * kChains * pilot + 2 * (steps - std::min(steps, kChains * pilot));
}

std::optional<std::vector<std::uint32_t>> Anneal(const Coverage& coverage,
                                                 const std::vector<std::uint32_t>& start,
                                                 const AnnealOptions& options, WorkMeter& meter) {
    // A line named twice would count twice in the rows it covers: each once,
    // where first named.
    const auto once = [&](const std::vector<std::uint32_t>& lines) {
        std::vector<std::uint8_t> named(coverage.Lines(), 0);
        std::vector<std::uint32_t> distinct;
        distinct.reserve(lines.size());
        for (const std::uint32_t line : lines)
            if (!std::exchange(named[line], 1)) distinct.push_back(line);
        return distinct;
    };
    const std::vector<std::uint32_t> first = once(start);
    AnnealOptions distinct = options;
    distinct.secondStart = once(options.secondStart);
    if (first.size() <= distinct.lowerBound || coverage.Rows() == 0) return first;
    // No chain holds more lines than its start: a move swaps, a full cover loses one.
    if (RowStateFits32(coverage, std::max(first.size(), distinct.secondStart.size())))
        return AnnealWith<std::uint32_t>(coverage, first, distinct, meter);
    return AnnealWith<std::uint64_t>(coverage, first, distinct, meter);
}

}  // namespace xuanhao
