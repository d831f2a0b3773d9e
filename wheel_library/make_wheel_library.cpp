// Makes the file of wheels that ships with the program (旋转矩阵库): for
// every line size, count of numbers and 中 p 保 t in its range, the search
// at the default effort and at a higher one going on from it, the smaller
// kept, each checked against every draw of p before it is written; where
// the file already holds a smaller design for the same wheel, that one
// stays, so that a wheel never grows when the search changes. The same
// program and the same file before make the same file on any machine. Each
// design depends on its own v, k, p and t only, so the file can be made a
// part at a time (--part): the designs of the part are made again, the
// others kept as the file has them, and the file is the same as one made
// whole.
#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <numeric>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <tuple>
#include <vector>

#include "wheel/bounds.h"
#include "wheel/cover.h"
#include "wheel_library/design_file.h"
#include "wheel_library/design_library.h"

namespace {

using xuanhao::Design;

constexpr std::int32_t kLibraryEffort = xuanhao::kDefaultEffort + 1;
constexpr std::uint64_t kLeastSteps = 20000000;  // fewer: the search is instant anyway
constexpr std::size_t kMostLines = 3000;

// The library's parts: a line size and the numbers its wheels go over. Made
// whole, they take about 100 minutes on two cores (the parts' times added up);
// bench/README.md says how long each part took.
struct Part {
    std::uint32_t k, fewestNumbers, mostNumbers;
};
constexpr Part kParts[] = {{5, 6, 22}, {6, 7, 18}, {7, 8, 16}};
constexpr std::uint32_t kMostNumbers = 30;

int Usage(const char* why) {
    if (*why != '\0') std::fprintf(stderr, "xuanhao-make-wheels: %s\n", why);
    std::fprintf(stderr,
                 "usage: xuanhao-make-wheels FILE [--part K:FROM-TO]\n"
                 "  --part K:FROM-TO  only the designs with lines of K (5 to 7) over FROM to TO\n"
                 "                    numbers (K+1 to %u); FILE's other designs are kept\n",
                 kMostNumbers);
    return 2;
}

// "K:FROM-TO" in plain digits; nothing where it is not one.
std::optional<Part> ReadPart(std::string_view text) {
    std::uint32_t read[3] = {};
    for (std::size_t i = 0; i < 3; ++i) {
        const std::size_t digits = std::min(text.find_first_not_of("0123456789"), text.size());
        if (digits == 0 || digits > 2) return std::nullopt;
        for (const char c : text.substr(0, digits))
            read[i] = read[i] * 10 + static_cast<std::uint32_t>(c - '0');
        text.remove_prefix(digits);
        const char after = i == 0 ? ':' : i == 1 ? '-' : '\0';
        if (after == '\0') break;
        if (text.empty() || text.front() != after) return std::nullopt;
        text.remove_prefix(1);
    }
    const auto [k, from, to] = read;
    if (!text.empty() || k < 5 || k > 7 || from <= k || from > to || to > kMostNumbers)
        return std::nullopt;
    return Part{k, from, to};
}

// One design: nothing when it is not kept (not computable, instant at the
// default effort, or too large); the message of a design that breaks its
// guarantee.
struct Made {
    std::optional<Design> design;
    std::string line;  // what the log says of it
    bool broken = false;
};

std::string Words(std::uint32_t v, std::uint32_t k, std::uint32_t p, std::uint32_t t) {
    return std::to_string(v) + " 选 " + std::to_string(k) + " 中 " + std::to_string(p) + " 保 " +
           std::to_string(t);
}

// `before`: the file's design for the same wheel, if any. A library never
// loses a line it had: where the search ends larger, that design stays.
// `fewer` finds the file's wheels over fewer numbers, which the wheel may be
// built from, as the program builds it from the library it ships.
Made MakeOne(std::uint32_t v, std::uint32_t k, std::uint32_t p, std::uint32_t t,
             const Design* before, const xuanhao::KnownWheelLookup& fewer) {
    const auto k32 = static_cast<std::int32_t>(k);
    Made made;
    if (!xuanhao::CheckAllCombinationsCoverable(v, k32, static_cast<std::int32_t>(t), 0,
                                                static_cast<std::int32_t>(p)) ||
        xuanhao::AllCombinationsBound(v, k, p, t) > kMostLines)
        return made;
    std::vector<std::int32_t> numbers(v);
    std::iota(numbers.begin(), numbers.end(), 1);
    const auto started = std::chrono::steady_clock::now();
    xuanhao::CoverOptions options;
    options.match = static_cast<std::int32_t>(p);
    options.guarantee = static_cast<std::int32_t>(t);
    options.library = fewer;
    const auto plain = xuanhao::CoverAllCombinations(numbers, k32, options);
    const bool worthMaking =
        plain && plain->steps >= kLeastSteps && plain->LineCount(k32) <= kMostLines;
    if (worthMaking) {
        options.effort = kLibraryEffort;
        options.start = plain->lines;
        const auto more = xuanhao::CoverAllCombinations(numbers, k32, options);
        const auto& best = more && more->lines.size() < plain->lines.size() ? *more : *plain;
        Design design{v, k, p, t, kLibraryEffort, {}};
        for (const std::int32_t n : best.lines)
            design.lines.push_back(static_cast<std::uint32_t>(n));
        made.design = std::move(design);
    }
    const std::size_t searched = plain ? plain->LineCount(k32) : SIZE_MAX;
    const std::size_t madeSize = made.design ? made.design->LineCount() : searched;
    std::string kept;
    if (before != nullptr && before->LineCount() < madeSize &&
        xuanhao::KeepsItsGuarantee(*before)) {
        made.design = *before;
        kept = ", the file's kept";
    }
    if (!made.design) return made;
    char line[200];
    std::snprintf(
        line, sizeof line, "%s: %zu 注 (effort 3: %zu%s), %.1f s\n", Words(v, k, p, t).c_str(),
        made.design->LineCount(), plain ? plain->LineCount(k32) : 0, kept.c_str(),
        std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count());
    made.line = line;
    made.broken = !xuanhao::KeepsItsGuarantee(*made.design);
    return made;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2 || argv[1][0] == '-' || argv[1][0] == '\0') return Usage("");
    if (argc > 4) return Usage("too many arguments");
    if (argc > 2 && std::strcmp(argv[2], "--part") != 0) return Usage("unknown option");
    if (argc == 3) return Usage("--part needs K:FROM-TO");
    const std::string out = argv[1];
    std::vector<Part> parts(std::begin(kParts), std::end(kParts));
    if (argc == 4) {
        const std::optional<Part> part = ReadPart(argv[3]);
        if (!part) return Usage("--part takes K:FROM-TO, such as 5:18-20");
        parts = {*part};
    }
    // The file as it is (none where there is none yet): its designs outside
    // the part stay as they are, and each of the part's is made again beside it.
    std::vector<Design> before;
    if (std::filesystem::exists(out)) {
        xuanhao::Result<std::vector<Design>> read = xuanhao::ReadDesignFile(out);
        if (!read) {
            std::fprintf(stderr, "%s\n", read.Message().c_str());
            return 1;
        }
        before = std::move(*read);
    }
    const auto inParts = [&parts](const Design& d) {
        return std::any_of(parts.begin(), parts.end(), [&d](const Part& part) {
            return d.k == part.k && d.v >= part.fewestNumbers && d.v <= part.mostNumbers;
        });
    };
    const auto beforeOf = [&before](std::uint32_t v, std::uint32_t k, std::uint32_t p,
                                    std::uint32_t t) -> const Design* {
        for (const Design& d : before)
            if (d.v == v && d.k == k && d.p == p && d.t == t) return &d;
        return nullptr;
    };
    // The file's wheels as read, over fewer numbers than the one made (never
    // the one made, which is searched again): the same tree and file make the
    // same designs.
    const xuanhao::KnownWheelLookup inFile = xuanhao::LookupIn(before);
    const auto fewerThan = [&inFile](std::uint32_t most) -> xuanhao::KnownWheelLookup {
        return [&inFile, most](std::uint32_t v, std::uint32_t k, std::uint32_t p,
                               std::uint32_t t) -> std::optional<xuanhao::KnownWheel> {
            return v < most ? inFile(v, k, p, t) : std::nullopt;
        };
    };
    struct Job {
        std::uint32_t v, k, p, t;
    };
    std::vector<Job> jobs;
    for (const Part& part : parts)
        for (std::uint32_t v = part.fewestNumbers; v <= part.mostNumbers; ++v)
            for (std::uint32_t p = 2; p <= part.k; ++p)
                for (std::uint32_t t = 2; t <= p; ++t) jobs.push_back({v, part.k, p, t});
    // Two designs at a time: much of a search is one thread. Each design is
    // the same whichever thread made it, and the file keeps the jobs' order.
    std::vector<Made> made(jobs.size());
    std::atomic<std::size_t> next{0};
    std::mutex log;
    const auto work = [&] {
        for (std::size_t j = next++; j < jobs.size(); j = next++) {
            const Job& job = jobs[j];
            made[j] = MakeOne(job.v, job.k, job.p, job.t, beforeOf(job.v, job.k, job.p, job.t),
                              fewerThan(job.v));
            const std::lock_guard lock(log);
            std::fputs(made[j].line.c_str(), stderr);
        }
    };
    std::thread second(work);
    work();
    second.join();
    std::vector<Design> designs;
    for (const Design& d : before)
        if (!inParts(d)) designs.push_back(d);
    for (Made& m : made) {
        if (m.broken) {
            std::fprintf(stderr, "the guarantee does not hold: %s", m.line.c_str());
            return 1;
        }
        if (m.design) designs.push_back(std::move(*m.design));
    }
    // One order whichever parts were made when: by line size, numbers, 中, 保.
    std::stable_sort(designs.begin(), designs.end(), [](const Design& a, const Design& b) {
        return std::tie(a.k, a.v, a.p, a.t) < std::tie(b.k, b.v, b.p, b.t);
    });
    // Written whole beside the old file, then put in its place.
    const std::string written = out + ".new";
    {
        std::ofstream file(written, std::ios::binary | std::ios::trunc);
        file << xuanhao::WriteDesigns(designs);
        if (!file.flush()) {
            std::fprintf(stderr, "cannot write %s\n", written.c_str());
            return 1;
        }
    }
    std::error_code renamed;
    std::filesystem::rename(written, out, renamed);
    if (renamed) {
        std::fprintf(stderr, "cannot put %s in place: %s\n", written.c_str(),
                     renamed.message().c_str());
        return 1;
    }
    std::fprintf(stderr, "%zu designs written to %s\n", designs.size(), out.c_str());
    return 0;
}
