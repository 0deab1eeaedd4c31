#pragma once
#include <benchmark/benchmark.h>

#include <map>
#include <string>
#include <utility>
#include <vector>

// The console table of Google Benchmark, followed by lines that set a measure next to its
// reference from the same run ("... 0.412 ms against ... 1.37 ms: 3.33x"), in CPU time. A
// measure run with repetitions is taken at its median; measures are named as registered.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    // After the table: the measure named `name` against the one named `reference`.
    void compare(std::string name, std::string reference);

    void ReportRuns(const std::vector<Run>& runs) override;
    void Finalize() override;

    // Milliseconds of the measure named `name`, or a negative number when it did not run.
    double milliseconds(const std::string& name) const;

private:
    std::map<std::string, double> milliseconds_;
    std::vector<std::pair<std::string, std::string>> comparisons_;
};
