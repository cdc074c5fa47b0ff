#pragma once
// A baseline benchmark's runs (iterations, seconds per iteration), kept for a
// later benchmark of the same program to divide by. The baseline is the median
// of its longest runs (its repetitions, not the short runs that find the
// iteration count), so one run slowed by a busy machine does not set it.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <utility>
#include <vector>

namespace dwbench {

class BaselineRuns {
public:
    void Add(benchmark::IterationCount iterations, double secondsPerIteration) {
        if (iterations > 0) runs_.emplace_back(iterations, secondsPerIteration);
    }
    // 0 when the baseline did not run (filtered out).
    double Median() const {
        benchmark::IterationCount longest = 0;
        for (const auto& run : runs_) longest = std::max(longest, run.first);
        std::vector<double> perIteration;
        for (const auto& run : runs_)
            if (run.first == longest) perIteration.push_back(run.second);
        if (perIteration.empty()) return 0;
        std::sort(perIteration.begin(), perIteration.end());
        return perIteration[perIteration.size() / 2];
    }

private:
    std::vector<std::pair<benchmark::IterationCount, double>> runs_;
};

// Seconds per iteration of the state's loop, timed by the wall clock around it.
template <class Body>
double TimedLoop(benchmark::State& state, Body&& body) {
    const auto start = std::chrono::steady_clock::now();
    for (auto _ : state) body();
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    return state.iterations() > 0 ? seconds / static_cast<double>(state.iterations()) : 0;
}

} // namespace dwbench
