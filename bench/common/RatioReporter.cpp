#include "RatioReporter.h"

#include <cstdio>

void RatioReporter::compare(std::string name, std::string reference) {
    comparisons_.emplace_back(std::move(name), std::move(reference));
}

void RatioReporter::ReportRuns(const std::vector<Run>& runs) {
    ConsoleReporter::ReportRuns(runs);
    for (const Run& run : runs) {
        if (run.error_occurred) continue;
        const bool median = run.run_type == Run::RT_Aggregate && run.aggregate_name == "median";
        if (run.run_type == Run::RT_Aggregate && !median) continue;
        // A median replaces the single repetitions reported before it.
        // CPU time (of the thread, or of the process where a benchmark asks for it): on a shared
        // machine it counts only what the measured code used.
        const double ms = run.GetAdjustedCPUTime() / benchmark::GetTimeUnitMultiplier(run.time_unit) * 1e3;
        milliseconds_[run.run_name.function_name] = ms;
    }
}

double RatioReporter::milliseconds(const std::string& name) const {
    const auto it = milliseconds_.find(name);
    return it == milliseconds_.end() ? -1 : it->second;
}

void RatioReporter::Finalize() {
    ConsoleReporter::Finalize();
    if (comparisons_.empty()) return;
    std::printf("\nEach measure next to its reference, from this run (CPU time, medians of repetitions):\n");
    for (const auto& [name, reference] : comparisons_) {
        const double ms = milliseconds(name), ref = milliseconds(reference);
        if (ms <= 0 || ref <= 0) continue;
        std::printf("  %-34s %8.3f ms against %-30s %8.3f ms: %5.2fx %s\n", name.c_str(), ms, reference.c_str(), ref,
                    ms < ref ? ref / ms : ms / ref, ms < ref ? "faster" : "slower");
    }
    std::fflush(stdout);
}
