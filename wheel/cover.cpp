#include "wheel/cover.h"

#include <algorithm>
#include <numeric>

#include "convert/number_text.h"
#include "wheel/anneal.h"
#include "wheel/bounds.h"
#include "wheel/combinations.h"
#include "wheel/coverage.h"
#include "wheel/greedy.h"
#include "wheel/line_parts.h"
#include "wheel/line_search.h"
#include "wheel/lotto_design.h"
#include "wheel/member_rows.h"
#include "wheel/memory_estimate.h"
#include "wheel/one_more_number.h"
#include "wheel/part_index.h"
#include "wheel/split_wheel.h"
#include "wheel/symmetric_design.h"
#include "wheel/tuple_table.h"
#include "wheel/work_meter.h"

namespace xuanhao {

namespace {

constexpr double kMostIndexEntries = 1.6e8;    // about 640 MB of the part index
constexpr std::uint64_t kMostRows = 20000000;  // rows held at once
// The symmetric designs take this part of the budget (a fraction of its
// time: their searches are small and soon stall).
constexpr std::uint64_t kSymmetricShare = 8;
constexpr double kMostPartsCheckingEveryCombination =
    6e8;                                     // parts looked up by the check of every combination
constexpr double kMostDesignLines = 300000;  // lines a part's covering design chooses among
constexpr double kMostLottoLines =
    2.5e6;  // lines a wheel over fewer numbers than a line chooses among
// Each of the two wheels over one number fewer takes this part of the budget.
constexpr std::uint64_t kOneNumberFewerShare = 8;

// A count that may pass 64 bits, grouped in thousands.
std::string GroupedCount(double n) {
    return n >= 1.8e19 ? std::string("超过 10^19")
                       : GroupedNumberText(static_cast<std::uint64_t>(n));
}

// "保 1–2、保 6–7": the guarantees of 1..lineSize that `fits` accepts, as ranges.
std::string FittingGuarantees(std::int32_t lineSize,
                              const std::function<bool(std::int32_t)>& fits) {
    std::string text;
    for (std::int32_t t = 1; t <= lineSize; ++t) {
        if (!fits(t)) continue;
        std::int32_t last = t;
        while (last + 1 <= lineSize && fits(last + 1)) ++last;
        if (!text.empty()) text += "、";
        text += "保 " + std::to_string(t) + (last > t ? "–" + std::to_string(last) : "");
        t = last;
    }
    return text;
}

bool IndexFits(double rows, std::int32_t lineSize, std::int32_t t) {
    if (t == lineSize) return rows <= static_cast<double>(kMostRows);
    return rows <= static_cast<double>(kMostRows) &&
           PartIndex::Entries(rows, static_cast<std::uint32_t>(lineSize), 0, 0,
                              static_cast<std::uint32_t>(t)) <= kMostIndexEntries;
}

// "约需 6.1 GB，本机 24 GB": the memory a wheel would take, beside the
// machine's where it is told (`machineBytes` 0: not told).
std::string MemoryNeeded(double bytes, std::uint64_t machineBytes) {
    std::string text = "约需 " + MemoryText(bytes);
    if (machineBytes > 0)
        text.append("，本机 ").append(MemoryText(static_cast<double>(machineBytes)));
    return text;
}

Failure OutOfRange(std::int32_t lineSize) {
    return Failure{"保号数须在 1 到 " + std::to_string(lineSize) + " 之间"};
}

// The lines, as values, of the chosen rows in the order of the rows.
std::vector<std::int32_t> LinesOf(std::span<const std::int32_t> values, std::uint32_t size,
                                  std::vector<std::size_t> rows) {
    std::sort(rows.begin(), rows.end());
    std::vector<std::int32_t> lines;
    lines.reserve(rows.size() * size);
    for (const std::size_t r : rows) {
        const auto row = values.subspan(r * size, size);
        const std::size_t from = lines.size();
        lines.insert(lines.end(), row.begin(), row.end());
        std::sort(lines.begin() + static_cast<std::ptrdiff_t>(from), lines.end());
    }
    return lines;
}

// The value rows of the distinct rows, each sorted, found by their values.
class RowsByValues {
  public:
    RowsByValues(std::span<const std::int32_t> values, const DistinctMemberRows& distinct)
        : size_(distinct.rows.size), table_(size_) {
        std::vector<std::uint32_t> key;
        for (const std::size_t first : distinct.first) {
            SortedValueKeys(values.subspan(first * size_, size_), key);
            table_.Insert(key.data());
        }
    }
    // Appends the distinct row of each line of `lines` that is one of them.
    void AppendRowsOf(std::span<const std::int32_t> lines, std::vector<std::uint32_t>& rows) const {
        std::vector<std::uint32_t> key;
        for (std::size_t at = 0; at + size_ <= lines.size(); at += size_) {
            SortedValueKeys(lines.subspan(at, size_), key);
            const std::uint32_t row = table_.Find(key.data());
            if (row != TupleTable::kNone) rows.push_back(row);
        }
    }

  private:
    std::uint32_t size_;
    TupleTable table_;
};

// The exact check that ends every wheel, for one row: a row that no line
// shares t members with becomes a line of its own. True when it did.
bool BecameALine(LineParts& parts, std::span<const std::int32_t> row) {
    if (parts.Covers(row)) return false;
    parts.Add(row);
    return true;
}

// The rows of `values` at `rows` that no chosen line shares t members with
// become lines of their own (see CompleteWheel). False when stopped.
bool CheckAndRepair(std::span<const std::int32_t> values, std::uint32_t size, std::uint32_t t,
                    std::span<const std::size_t> rows, std::vector<std::size_t>& chosen,
                    WorkMeter& meter) {
    LineParts parts(LinesOf(values, size, chosen), size, t);
    const auto stepsPerRow = static_cast<std::uint64_t>(Choose(size, t)) + 1;
    for (const std::size_t r : rows) {
        if (BecameALine(parts, values.subspan(r * size, size))) chosen.push_back(r);
        if (!meter.Add(stepsPerRow)) return false;
    }
    return true;
}

SearchBudget BudgetOf(const CoverOptions& options) {
    return {options.steps > 0 ? options.steps : EffortSteps(options.effort), options.seed};
}

// A covering design of t-sets of 0..v-1 by k-sets, for a part of a split wheel.
std::optional<std::vector<std::uint32_t>> CoveringDesign(std::uint32_t v, std::uint32_t k,
                                                         std::uint32_t t, SearchBudget budget,
                                                         double from, double to, WorkMeter& meter) {
    if (!LottoDesignSearchable(v, k, t, t, kMostDesignLines, kMostIndexEntries))
        return std::nullopt;
    std::vector<std::uint32_t> design;
    LottoSearch search{v, k, t, t, {}, {}, budget, AllCombinationsBound(v, k, t, t)};
    if (!LottoDesign(search, from, to, meter, design)) return std::nullopt;
    return design;
}

// The match a wheel over every combination keeps: p, or the line size.
std::int32_t MatchOf(std::int32_t match, std::int32_t lineSize) {
    return match > 0 ? match : lineSize;
}

// The lines given as values (继续优化) as lines of positions among the
// ascending candidates, each ascending; a line with a value that is no
// candidate (or more copies of one than there are) is left out.
std::vector<std::uint32_t> PositionLines(std::span<const std::int32_t> candidates,
                                         std::span<const std::int32_t> lines, std::uint32_t k) {
    std::vector<std::uint32_t> positions, line;
    for (std::size_t at = 0; at + k <= lines.size(); at += k) {
        line.clear();
        for (const std::int32_t value : lines.subspan(at, k)) {
            // The first copy of the value this line does not hold yet.
            auto found = std::lower_bound(candidates.begin(), candidates.end(), value);
            while (found != candidates.end() && *found == value &&
                   std::find(line.begin(), line.end(),
                             static_cast<std::uint32_t>(found - candidates.begin())) != line.end())
                ++found;
            if (found == candidates.end() || *found != value) break;
            line.push_back(static_cast<std::uint32_t>(found - candidates.begin()));
        }
        if (line.size() != k) continue;
        std::sort(line.begin(), line.end());
        positions.insert(positions.end(), line.begin(), line.end());
    }
    return positions;
}

// For 保 1: lines of consecutive numbers over the first v - p + 1, which every
// draw of p meets; the last line ends at the last number.
std::vector<std::uint32_t> MeetingLines(std::uint32_t v, std::uint32_t k, std::uint32_t p) {
    std::vector<std::uint32_t> positions;
    for (std::uint32_t from = 0; from <= v - p; from += k)
        for (std::uint32_t i = 0; i < k; ++i) positions.push_back(std::min(from, v - k) + i);
    return positions;
}

}  // namespace

std::uint64_t EffortSteps(std::int32_t effort) {
    const std::int32_t level = std::clamp(effort, kLeastEffort, kMostEffort);
    return std::uint64_t{600000000} << (level - 1);
}

bool CompleteWheel(std::span<const std::int32_t> values, std::uint32_t size, std::uint32_t t,
                   std::vector<std::size_t>& lines, const ProgressCheck& progress) {
    if (size == 0) return true;
    WorkMeter meter(progress);
    std::vector<std::size_t> rows(values.size() / size);
    std::iota(rows.begin(), rows.end(), std::size_t{0});
    return CheckAndRepair(values, size, t, rows, lines, meter);
}

Result<void> CheckCoverable(std::uint64_t rows, std::int32_t lineSize, std::int32_t t,
                            double numbers, std::uint64_t machineBytes) {
    if (lineSize < 1 || t < 1 || t > lineSize) return OutOfRange(lineSize);
    const auto count = static_cast<double>(rows);
    const auto k = static_cast<std::uint32_t>(lineSize);
    const auto bytes = [&](double n, std::int32_t g) {
        return WheelSearchBytes(n, numbers, k, static_cast<std::uint32_t>(g));
    };
    const auto inMemory = [&](double n, std::int32_t g) {
        return machineBytes == 0 || bytes(n, g) <= static_cast<double>(machineBytes);
    };
    const auto fits = [&](double n, std::int32_t g) {
        return IndexFits(n, lineSize, g) && inMemory(n, g);
    };
    if (fits(count, t)) return {};
    std::string text = "共 " + GroupedCount(rows) + " 组";
    const std::string others =
        FittingGuarantees(lineSize, [&](std::int32_t g) { return fits(count, g); });
    const std::string orOthers = others.empty() ? "" : "，或改为" + others;
    const std::string needed = MemoryNeeded(bytes(count, t), machineBytes);
    if (!IndexFits(count, lineSize, t) && t == lineSize) {
        return Failure{text + "，太多，无法都列为注（最多 " + GroupedCount(kMostRows) + " 组；" +
                       needed + "）；请用更多条件把结果缩小到 " + GroupedCount(kMostRows) +
                       " 组以下"};
    }
    if (!IndexFits(count, lineSize, t)) {
        const double entries = PartIndex::Entries(count, k, 0, 0, static_cast<std::uint32_t>(t));
        const double fitting =
            std::min(static_cast<double>(kMostRows), count * kMostIndexEntries / entries);
        return Failure{text + "、保 " + std::to_string(t) + " 时要索引的部分太多（约 " +
                       GroupedCount(entries / 2) + " 个，最多 " +
                       GroupedCount(kMostIndexEntries / 2) + " 个；" + needed +
                       "）；可以用更多条件把结果缩小到约 " + GroupedCount(fitting) + " 组以下" +
                       orOthers};
    }
    // The memory grows about as the rows do.
    const double fitting = count * static_cast<double>(machineBytes) / bytes(count, t);
    return Failure{text + "，保 " + std::to_string(t) + " 的旋转矩阵" + needed +
                   "；可以用更多条件把结果缩小到约 " + GroupedCount(fitting) + " 组以下" +
                   orOthers};
}

Outcome<Wheel> CoverRows(std::span<const std::int32_t> values, std::int32_t lineSize,
                         const CoverOptions& options) {
    const std::int32_t t = options.guarantee;
    const std::size_t count = lineSize > 0 ? values.size() / static_cast<std::size_t>(lineSize) : 0;
    if (Result<void> fits = CheckCoverable(count, lineSize, t); !fits)
        return Failure{fits.Message()};
    const auto g = static_cast<std::uint32_t>(lineSize);
    const auto guarantee = static_cast<std::uint32_t>(t);
    WorkMeter meter(options.progress);
    Wheel wheel;

    meter.Phase(0, 0.05, values.size() * 2 + 1);
    const std::optional<DistinctMemberRows> distinct = ToDistinctMemberRows(values, g, meter);
    if (!distinct) return Cancelled{};
    const MemberRows& rows = distinct->rows;
    wheel.rows = rows.Count();
    std::vector<std::size_t> chosen;  // value rows chosen as lines
    if (guarantee == g || rows.Count() == 0) {
        // Only a line equal to a row shares all its members: every distinct row.
        chosen = distinct->first;
        wheel.lowerBound = chosen.size();
    } else {
        std::vector<std::uint32_t> start;
        RowsByValues(values, *distinct).AppendRowsOf(options.start, start);
        auto searched =
            SearchLines(rows, nullptr, guarantee, start, BudgetOf(options), 0, 0.05, 0.95, meter);
        if (!searched) return Cancelled{};
        wheel.lowerBound = searched->lowerBound;
        wheel.greedyLines = searched->greedyLines;
        wheel.pairsListed = searched->pairsListed;
        wheel.pairs = searched->pairs;
        for (const std::uint32_t r : searched->lines) chosen.push_back(distinct->first[r]);
    }
    meter.Phase(0.95, 1, rows.Count() * (static_cast<std::uint64_t>(Choose(g, guarantee)) + 1) + 1);
    if (!CheckAndRepair(values, g, guarantee, distinct->first, chosen, meter)) return Cancelled{};
    wheel.lines = LinesOf(values, g, std::move(chosen));
    wheel.steps = meter.Done();
    return wheel;
}

std::int32_t MostMatch(std::uint64_t candidates, std::int32_t lineSize) {
    return static_cast<std::int32_t>(
        std::max<std::uint64_t>(static_cast<std::uint64_t>(std::max(lineSize, 1)),
                                std::min<std::uint64_t>(candidates, INT32_MAX)));
}

std::int32_t MostMatchOffered(std::uint64_t candidates, std::int32_t lineSize,
                              std::int32_t gameDrawn) {
    const std::int32_t line = std::max(lineSize, 1);
    return gameDrawn > line ? std::min(MostMatch(candidates, lineSize), gameDrawn) : line;
}

Result<void> CheckAllCombinationsCoverable(std::uint64_t candidates, std::int32_t lineSize,
                                           std::int32_t t, std::uint64_t machineBytes,
                                           std::int32_t match) {
    const std::int32_t p = MatchOf(match, lineSize);
    const std::int32_t mostMatch = MostMatch(candidates, lineSize);
    if (lineSize < 1 || p < 1 || p > mostMatch)
        return Failure{"中号数须在 1 到 " + std::to_string(mostMatch) + " 之间"};
    if (t < 1 || t > std::min(p, lineSize)) return OutOfRange(std::min(p, lineSize));
    const auto v = static_cast<double>(candidates);
    const auto k = static_cast<std::uint32_t>(lineSize);
    const auto drawn = static_cast<std::uint32_t>(p);
    // Whether the search over every line can be held: among the rows
    // themselves, or for a smaller draw among every line of the numbers.
    const auto searchable = [&](double numbers, std::int32_t guarantee) {
        const auto g = static_cast<std::uint32_t>(guarantee);
        if (guarantee < 2) return false;
        if (drawn == k) return IndexFits(Choose(numbers, k), lineSize, guarantee);
        return numbers <= 64 && LottoDesignSearchable(static_cast<std::uint32_t>(numbers), k, drawn,
                                                      g, kMostLottoLines, kMostIndexEntries);
    };
    // Where every line is searched, the memory that takes.
    const auto bytes = [&](double numbers, std::int32_t guarantee) {
        return WheelSearchBytes(Choose(numbers, k), numbers, k,
                                static_cast<std::uint32_t>(guarantee));
    };
    const auto inMemory = [&](double numbers, std::int32_t guarantee) {
        return machineBytes == 0 || !searchable(numbers, guarantee) ||
               bytes(numbers, guarantee) <= static_cast<double>(machineBytes);
    };
    const auto computable = [&](double numbers, std::int32_t guarantee) {
        if (guarantee == 1) return true;  // built outright, checked number by number
        const bool split = (drawn - 1) / static_cast<std::uint32_t>(guarantee - 1) >= 2;
        const bool checkable =
            Choose(numbers, drawn) * Choose(drawn, static_cast<std::uint32_t>(guarantee)) <=
            kMostPartsCheckingEveryCombination;
        return checkable && (split || searchable(numbers, guarantee));
    };
    const auto fits = [&](double numbers, std::int32_t guarantee) {
        return computable(numbers, guarantee) && inMemory(numbers, guarantee);
    };
    if (fits(v, t)) return {};
    std::uint64_t fewer = candidates;
    while (fewer > k && !fits(static_cast<double>(fewer), t)) --fewer;
    const std::string named =
        (drawn != k ? "中 " + std::to_string(p) + " " : std::string()) + "保 " + std::to_string(t);
    std::string text = "全部组合共 " + GroupedCount(Choose(v, k)) + " 组，" + named + " 的旋转矩阵";
    if (computable(v, t)) {
        text += MemoryNeeded(bytes(v, t), machineBytes);
    } else {
        // Past what the search or the check can hold, whatever the memory: say which limit.
        const double checked = Choose(v, drawn) * Choose(drawn, static_cast<std::uint32_t>(t));
        const std::string limit = checked > kMostPartsCheckingEveryCombination
                                      ? "逐组检查要看约 " + GroupedCount(checked) +
                                            " 个部分，最多 " +
                                            GroupedCount(kMostPartsCheckingEveryCombination) + " 个"
                                      : "要列出的组或索引超过上限";
        text += "太大，算不出来（" + limit + "；" + MemoryNeeded(bytes(v, t), machineBytes) + "）";
    }
    text += "；可以减少号码到 " + std::to_string(fewer) + " 个以下";
    const std::string others = FittingGuarantees(
        std::min(p, lineSize), [&](std::int32_t guarantee) { return fits(v, guarantee); });
    if (!others.empty()) text += "，或改为" + others;
    return Failure{text};
}

namespace {

Outcome<Wheel> CoverEveryCombination(std::span<const std::int32_t> typed, std::int32_t lineSize,
                                     const CoverOptions& options, bool fromOneNumberFewer);

// The lines of a wheel made ahead of time over 0..v-1, where the library
// holds one made at the effort asked for or more.
std::optional<std::vector<std::uint32_t>> KnownLines(const CoverOptions& options, std::uint32_t v,
                                                     std::uint32_t k, std::uint32_t p,
                                                     std::uint32_t t) {
    if (!options.library) return std::nullopt;
    std::optional<KnownWheel> known = options.library(v, k, p, t);
    if (!known || known->effort < options.effort) return std::nullopt;
    for (std::uint32_t& n : known->lines) --n;
    return std::move(known->lines);
}

// A wheel over 0..v-1 built from two over one number fewer (see
// WithOneNumberMore), and what making its parts took.
struct FromFewer {
    std::vector<std::uint32_t> lines;  // empty where it does not apply or a part cannot be had
    std::uint64_t budget = 0;          // of the search's budget
    std::uint64_t steps = 0;           // of the work meter's
};

// Each part taken from the library, or found the way every wheel is, on a
// share of the budget, but not itself built so. Nothing when stopped. Tells
// the progress check of the share from `from` to `to`.
std::optional<FromFewer> FromOneNumberFewer(std::uint32_t v, std::uint32_t k, std::uint32_t p,
                                            std::uint32_t t, const CoverOptions& options,
                                            double from, double to) {
    FromFewer built;
    if (!OneNumberMoreApplies(v, k, p, t)) return built;
    std::vector<std::int32_t> numbers(v - 1);
    std::iota(numbers.begin(), numbers.end(), 0);
    std::vector<std::uint32_t> parts[2];
    for (std::uint32_t drop = 0; drop < 2; ++drop) {
        if (auto known = KnownLines(options, v - 1, k - drop, p - drop, t - drop)) {
            parts[drop] = std::move(*known);
            continue;
        }
        const double partFrom = from + (to - from) * drop / 2, partTo = partFrom + (to - from) / 2;
        CoverOptions smaller;
        smaller.match = static_cast<std::int32_t>(p - drop);
        smaller.guarantee = static_cast<std::int32_t>(t - drop);
        smaller.effort = options.effort;
        smaller.steps = BudgetOf(options).steps / kOneNumberFewerShare;
        smaller.seed = options.seed;
        smaller.library = options.library;
        if (options.progress) {
            smaller.progress = [&](double share, std::uint64_t found) {
                return options.progress(partFrom + (partTo - partFrom) * share, found);
            };
        }
        Outcome<Wheel> wheel =
            CoverEveryCombination(numbers, static_cast<std::int32_t>(k - drop), smaller, false);
        if (wheel.WasCancelled()) return std::nullopt;
        built.budget += smaller.steps;
        if (!wheel.Done()) return built;
        built.steps += wheel->steps;
        for (const std::int32_t n : wheel->lines)
            parts[drop].push_back(static_cast<std::uint32_t>(n));
    }
    built.lines = WithOneNumberMore(v, k, parts[0], parts[1]);
    return built;
}

Outcome<Wheel> CoverEveryCombination(std::span<const std::int32_t> typed, std::int32_t lineSize,
                                     const CoverOptions& options, bool fromOneNumberFewer) {
    const std::int32_t t = options.guarantee;
    if (Result<void> fits =
            CheckAllCombinationsCoverable(typed.size(), lineSize, t, 0, options.match);
        !fits)
        return Failure{fits.Message()};
    // The numbers ascending, so that the order they come in does not change the wheel.
    std::vector<std::int32_t> candidates(typed.begin(), typed.end());
    std::sort(candidates.begin(), candidates.end());
    const auto v = static_cast<std::uint32_t>(candidates.size());
    const auto k = static_cast<std::uint32_t>(lineSize);
    const auto guarantee = static_cast<std::uint32_t>(t);
    WorkMeter meter(options.progress);
    Wheel wheel;
    const auto drawn = static_cast<std::uint32_t>(MatchOf(options.match, lineSize));
    if (v < k || v < drawn) return wheel;  // no line, or no draw to cover
    const bool distinctValues =
        std::adjacent_find(candidates.begin(), candidates.end()) == candidates.end();
    const double all = Choose(v, k);
    const auto valuesOf = [&](const std::vector<std::uint32_t>& positions) {
        std::vector<std::int32_t> values;
        values.reserve(positions.size());
        for (const std::uint32_t p : positions) values.push_back(candidates[p]);
        return values;
    };

    // Lines of positions: built, or searched, whichever is smaller.
    std::vector<std::uint32_t> positions, symmetric;
    std::vector<std::uint32_t> constructed;  // the answer where the search ends larger
    std::uint64_t bound = distinctValues ? AllCombinationsBound(v, k, drawn, guarantee) : 1;
    // A wheel made ahead of time: taken as it is when searched at least as
    // long as asked; otherwise where the search starts.
    std::vector<std::int32_t> start = options.start;
    if (options.library && distinctValues && guarantee > 1 && options.start.empty()) {
        if (std::optional<KnownWheel> known = options.library(v, k, drawn, guarantee)) {
            std::vector<std::uint32_t> known0;
            for (const std::uint32_t n : known->lines) known0.push_back(n - 1);
            if (options.steps == 0 && known->effort >= options.effort) {
                wheel.lines = valuesOf(known0);
                wheel.fromLibrary = true;
                wheel.lowerBound = bound;
                wheel.rows = static_cast<std::uint64_t>(Choose(v, drawn));
                return wheel;
            }
            start = valuesOf(known0);
        }
    }
    if (guarantee == 1) positions = MeetingLines(v, k, drawn);
    bool searchable =
        guarantee > 1 && (drawn == k ? IndexFits(all, lineSize, t)
                                     : LottoDesignSearchable(v, k, drawn, guarantee,
                                                             kMostLottoLines, kMostIndexEntries));
    // What the search has left of the budget, once the wheels it is built from took theirs.
    SearchBudget searchBudget = BudgetOf(options);
    if (guarantee > 1) {
        const double splitShare = searchable ? 0.2 : 0.9;
        // Each part's design takes half of the share still left to the split.
        double designFrom = 0;
        const DesignSearch design = [&](std::uint32_t size, std::uint32_t lineSize,
                                        std::uint32_t part) {
            const double designTo = designFrom + (splitShare - designFrom) / 2;
            const SearchBudget budget = BudgetOf(options);
            auto lines = CoveringDesign(size, lineSize, part, {budget.steps / 32, budget.seed},
                                        designFrom, designTo, meter);
            designFrom = designTo;
            return lines;
        };
        if (auto split = SplitWheel(v, k, drawn, guarantee, design, meter))
            positions = std::move(*split);
        if (meter.Stopped()) return Cancelled{};
        // A design a group of the numbers maps to itself: the annealing
        // races from it beside the greedy cover. Not in place of that: a
        // design that regular is a hollow the annealing often stays in.
        if (searchable && distinctValues) {
            const SearchBudget budget = BudgetOf(options);
            auto found = SmallestSymmetricDesign(v, k, drawn, guarantee,
                                                 {budget.steps / kSymmetricShare, budget.seed},
                                                 splitShare, 0.3, meter);
            if (!found) return Cancelled{};
            symmetric = std::move(*found);
        }
        // Built from wheels over one number fewer: beside the design of
        // whole orbits where the search races from one, else beside the split.
        if (fromOneNumberFewer) {
            // After the split's share where nothing is searched after it.
            const double buildFrom = searchable ? 0.3 : splitShare,
                         buildTo = searchable ? 0.35 : 0.95;
            std::optional<FromFewer> built =
                FromOneNumberFewer(v, k, drawn, guarantee, options, buildFrom, buildTo);
            if (!built) return Cancelled{};
            searchBudget.steps -= std::min(searchBudget.steps, built->budget);
            meter.Phase(buildTo, buildTo, 1);
            if (!meter.Add(built->steps)) return Cancelled{};
            std::vector<std::uint32_t>& lines = built->lines;
            if (distinctValues && !lines.empty() && lines.size() / k <= bound) {
                positions = std::move(lines);  // as few as there can be: nothing to search
                searchable = false;
            } else if (!lines.empty() && searchable && symmetric.empty()) {
                symmetric = std::move(lines);
            } else if (!lines.empty()) {
                std::vector<std::uint32_t>& beside = searchable ? constructed : positions;
                if (beside.empty() || lines.size() < beside.size()) beside = std::move(lines);
            }
        }
        if (positions.empty() && !searchable)
            return Failure{
                "全部组合共 " + GroupedCount(all) + " 组，保 " + std::to_string(t) +
                " 的旋转矩阵太大，算不出来（" +
                MemoryNeeded(WheelSearchBytes(all, v, k, guarantee), MachineMemoryBytes()) +
                "）；请减少号码或改用别的保号数"};
    }
    if (searchable && drawn != k) {
        // Every draw of fewer or more numbers than a line: lines among every line of the numbers.
        LottoSearch search{v,         k,         drawn,        guarantee,
                           positions, symmetric, searchBudget, distinctValues ? bound : 0};
        const std::vector<std::uint32_t> given = PositionLines(candidates, start, k);
        search.start.insert(search.start.end(), given.begin(), given.end());
        std::vector<std::uint32_t> searchedLines;
        const auto searched = LottoDesign(search, 0.35, 0.95, meter, searchedLines);
        if (!searched) return Cancelled{};
        if (distinctValues) bound = std::max(bound, searched->lowerBound);
        wheel.greedyLines = searched->greedyLines;
        wheel.pairsListed = searched->pairsListed;
        wheel.pairs = searched->pairs;
        if (positions.empty() || searchedLines.size() < positions.size())
            positions = std::move(searchedLines);
        if (!constructed.empty() && constructed.size() < positions.size()) positions = constructed;
    }
    std::vector<std::int32_t> values;  // every combination, when searched
    std::optional<DistinctMemberRows> distinct;
    std::vector<std::size_t> chosen;
    if (searchable && drawn == k) {
        values.reserve(static_cast<std::size_t>(all) * k);
        ForEachCombination(v, k, [&](const std::vector<std::uint32_t>& pick) {
            for (const std::uint32_t p : pick) values.push_back(candidates[p]);
            return true;
        });
        meter.Phase(0.35, 0.4, values.size() * 2 + 1);
        distinct = ToDistinctMemberRows(values, k, meter);
        if (!distinct) return Cancelled{};
        // The built wheel is where the search starts when it is smaller than the greedy's.
        std::vector<std::uint32_t> firstRows;
        const RowsByValues byValues(values, *distinct);
        byValues.AppendRowsOf(valuesOf(positions), firstRows);
        byValues.AppendRowsOf(start, firstRows);
        std::sort(firstRows.begin(), firstRows.end());
        firstRows.erase(std::unique(firstRows.begin(), firstRows.end()), firstRows.end());
        SearchExtras extras;
        byValues.AppendRowsOf(valuesOf(symmetric), extras.secondStart);
        auto searched =
            SearchLines(distinct->rows, nullptr, guarantee, firstRows, searchBudget,
                        distinctValues ? bound : 0, 0.4, 0.95, meter, std::move(extras));
        if (!searched) return Cancelled{};
        bound = std::max(bound, searched->lowerBound);
        wheel.greedyLines = searched->greedyLines;
        wheel.pairsListed = searched->pairsListed;
        wheel.pairs = searched->pairs;
        std::vector<std::uint32_t> rows = std::move(searched->lines);
        if (!constructed.empty() && constructed.size() / k < rows.size()) {
            rows.clear();
            byValues.AppendRowsOf(valuesOf(constructed), rows);
        }
        for (const std::uint32_t r : rows) chosen.push_back(distinct->first[r]);
    }
    wheel.lowerBound = bound;
    wheel.rows = distinct ? distinct->rows.Count() : static_cast<std::uint64_t>(Choose(v, drawn));

    // The check: over the distinct rows searched, or over every draw.
    const auto stepsPerRow = static_cast<std::uint64_t>(Choose(drawn, guarantee)) + 1;
    meter.Phase(0.95, 1, static_cast<std::uint64_t>(Choose(v, drawn)) * stepsPerRow + 1);
    if (distinct) {
        if (!CheckAndRepair(values, k, guarantee, distinct->first, chosen, meter))
            return Cancelled{};
        wheel.lines = LinesOf(values, k, std::move(chosen));
        wheel.steps = meter.Done();
        return wheel;
    }
    std::vector<std::int32_t> built = valuesOf(positions);
    LineParts parts(built, k, guarantee);
    std::vector<std::int32_t> draw(drawn), line(k);
    TupleTable seen(drawn);  // repeated values: each distinct draw once
    std::uint64_t distinctDraws = 0;
    std::vector<std::uint32_t> key;
    const bool finished = ForEachCombination(v, drawn, [&](const std::vector<std::uint32_t>& pick) {
        for (std::uint32_t i = 0; i < drawn; ++i) draw[i] = candidates[pick[i]];
        if (!distinctValues) {
            SortedValueKeys(draw, key);
            const std::uint32_t before = seen.Count();
            seen.Insert(key.data());
            if (seen.Count() == before) return meter.Add(1);
        }
        ++distinctDraws;
        if (!parts.Covers(draw)) {
            // The draw becomes a line: its first k numbers where it holds
            // more, else filled with the first numbers it lacks.
            const std::uint32_t taken = std::min(drawn, k);
            std::copy(draw.begin(), draw.begin() + taken, line.begin());
            std::uint32_t filled = taken;
            for (std::uint32_t at = 0, i = 0; at < v && filled < k; ++at) {
                if (i < drawn && pick[i] == at) {
                    ++i;
                    continue;
                }
                line[filled++] = candidates[at];
            }
            parts.Add(line);
            built.insert(built.end(), line.begin(), line.end());
        }
        return meter.Add(stepsPerRow);
    });
    if (!finished) return Cancelled{};
    wheel.rows = distinctDraws;
    for (std::size_t at = 0; at < built.size(); at += k)
        std::sort(built.begin() + static_cast<std::ptrdiff_t>(at),
                  built.begin() + static_cast<std::ptrdiff_t>(at + k));
    wheel.lines = std::move(built);
    wheel.steps = meter.Done();
    return wheel;
}

}  // namespace

Outcome<Wheel> CoverAllCombinations(std::span<const std::int32_t> candidates, std::int32_t lineSize,
                                    const CoverOptions& options) {
    return CoverEveryCombination(candidates, lineSize, options, true);
}

}  // namespace xuanhao
