#pragma once

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <map>
#include <string>
#include <vector>

#include "filter/group_size.h"
#include "filter/text_window.h"
#include "run/run.h"

namespace xuanhao {

// The median time of `repeats` runs of the work, in this process.
template <typename Work>
double MedianMs(int repeats, Work work) {
    std::vector<double> times;
    for (int r = 0; r < repeats; ++r) {
        const auto start = std::chrono::steady_clock::now();
        work();
        times.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    }
    std::sort(times.begin(), times.end());
    return times[times.size() / 2];
}

struct Case {
    const char* name;
    std::string candidates, odd, even, lower, upper, target;
    bool reference;  // the text round trip ends within a minute
    bool python;     // so does the Python script
    std::int64_t keptRows = 1000000;
};

inline std::string Range(int from, int to) {
    std::string text;
    for (int v = from; v <= to; ++v) text += std::to_string(v) + (v < to ? "," : "");
    return text;
}

// The case's six texts.
inline RunTexts TextsOf(const Case& c) { return {c.candidates, c.odd, c.even, c.lower, c.upper, c.target}; }

inline RunResult RunOnce(const Case& c, RunEngine engine) {
    TextWindow window(TextsOf(c));
    ProgramState state;
    state.pickIndex = NewPickIndex();
    state.groupSize = GroupSizeOf(c.odd, c.even);
    RunOptions options;
    options.engine = engine;
    options.keptRowLimit = c.keptRows;
    return RunFilter(window, state, options);
}

// What a piece of work measured in a child process of its own gives: the
// median time of its runs, the figures its last run returned, and the child's
// peak memory (so that each case is measured alone).
struct Measured {
    double medianMs = -1;
    long peakKb = 0;
    std::array<double, 8> figures{};
};

template <typename Work>
Measured InChild(int repeats, Work work) {
    int channel[2];
    if (pipe(channel) != 0) return {};
    const pid_t child = fork();
    if (child == 0) {
        close(channel[0]);
        std::vector<double> times;
        std::array<double, 8> figures{};
        for (int r = 0; r < repeats; ++r) {
            const auto start = std::chrono::steady_clock::now();
            figures = work();
            times.push_back(
                std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
                    .count());
        }
        std::sort(times.begin(), times.end());
        const double median = times[times.size() / 2];
        if (write(channel[1], &median, sizeof median) < 0 ||
            write(channel[1], figures.data(), sizeof figures) < 0)
            _exit(1);
        _exit(0);
    }
    close(channel[1]);
    Measured measured;
    if (read(channel[0], &measured.medianMs, sizeof measured.medianMs) < 0 ||
        read(channel[0], measured.figures.data(), sizeof measured.figures) < 0) {
        measured.medianMs = -1;
    }
    close(channel[0]);
    int status = 0;
    rusage usage{};
    wait4(child, &status, 0, &usage);
    measured.peakKb = usage.ru_maxrss;
    return measured;
}

}  // namespace xuanhao
