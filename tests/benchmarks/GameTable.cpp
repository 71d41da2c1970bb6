// The benchmarks' own start. After the usual rows, a run that played the missions also prints what the whole game
// costs against the limits it must keep, as one table that the README quotes.

#include <benchmark/benchmark.h>

#include <fmt/core.h>

#include <algorithm>
#include <string>
#include <vector>

namespace korvane {
namespace {

// Only printed as the total in the table's heading, so a filtered run of three missions reads "3
// of 48". It plays no part in the means or the limits.
constexpr int kMissions = 48;

struct Figure {
    std::string what;
    std::string measured;
    bool kept;
    std::string limit;
};

/// What one run reported, by counter.
struct Row {
    std::string name;
    std::string argument;
    benchmark::UserCounters counters;

    // A counter that the row lacks reads as 0. The lookup goes through find() because operator[]
    // of the map would insert the missing name, which a const row cannot do.
    double operator[](const std::string& counter) const {
        const auto found = counters.find(counter);
        return found == counters.end() ? 0 : found->second.value;
    }
};

// Prints the usual console rows as they come and keeps a copy of each run, since the table needs
// all of them together and can only be worked out in Finalize().
class GameTable : public benchmark::ConsoleReporter {
public:
    using ConsoleReporter::ConsoleReporter;

    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            // A mission that called SkipWithError has no counters; its zeros would pull the means
            // down, and it must not count as played.
            if (run.error_occurred) continue;
            rows.push_back({run.run_name.function_name, run.run_name.args, run.counters});
        }
    }

    void Finalize() override {
        ConsoleReporter::Finalize();
        // Points into rows, so rows must not grow while this function runs.
        std::vector<const Row*> missions;
        for (const Row& row : rows) {
            if (row.name == "PlayMission") missions.push_back(&row);
        }
        // From here on there is at least one mission, which mean() needs for its division and
        // worst() for dereferencing the largest element.
        if (missions.empty()) return;

        std::vector<Figure> figures;
        const auto mean = [&](const char* counter) {
            double sum = 0;
            for (const Row* mission : missions) sum += (*mission)[counter];
            return sum / static_cast<double>(missions.size());
        };
        // Gives the mission's row, not the value, so that the table can also name the mission. The
        // first one wins a tie.
        const auto worst = [&](const char* counter) {
            return *std::ranges::max_element(missions, {}, [&](const Row* mission) { return (*mission)[counter]; });
        };
        // Adds a line for one counter, judged by its mean over the missions or by its worst
        // mission. A mean still names the worst mission beside it. The limit is exclusive: a
        // measured 500 against 500 is over.
        const auto add = [&](std::string what, const char* counter, double limit, const char* unit, bool averaged) {
            const Row& top = *worst(counter);
            const double measured = averaged ? mean(counter) : top[counter];
            figures.push_back({std::move(what),
                               averaged ? fmt::format("{:.2f} {} (the most: {:.2f} in mission {})", measured, unit,
                                                      top[counter], top.argument)
                                        : fmt::format("{:.2f} {} (mission {})", measured, unit, top.argument),
                               measured < limit, fmt::format("{} {}", limit, unit)});
        };
        // The counter names must match those that PlayMission sets, letter for letter, or the
        // figure reads 0.
        add("Simulation a frame, mean", "sim_mean", 0.7, "ms", true);
        add("Simulation a frame, 99th percentile, the worst mission", "sim_p99", 2, "ms", false);
        add("Drawing a frame at high quality, mean", "draw_high", 20, "ms", true);
        add("Drawing a frame at low quality, mean", "draw_low", 11, "ms", true);
        add("Loading a scene, the slowest", "load_ms", 500, "ms", false);
        add("Peak memory, the highest", "peak_MB", 350, "MB", false);

        for (const Row& row : rows) {
            if (row.name == "FiftySceneChanges") {
                const double before = row["rss_MB_10"], after = row["rss_MB_50"];
                // Memory may grow by a twentieth, so 200 MB after ten changes allows 210 MB after
                // fifty. The object count may not grow by even one.
                figures.push_back({"Memory in the menu after ten and after fifty scene changes",
                                   fmt::format("{:.0f} MB, then {:.0f} MB; {:.0f}, then {:.0f} objects", before, after,
                                               row["objects_10"], row["objects_50"]),
                                   after <= before * 1.05 && row["objects_50"] <= row["objects_10"], "no growth"});
            }
            if (row.name == "BakedAssets") {
                figures.push_back({"Baked assets", fmt::format("{:.1f} MB", row["MB"]), row["MB"] < 100, "100 MB"});
            }
        }

        auto& out = GetOutputStream();
        out << fmt::format("\n{} of {} missions at 1280x720 on the software rasteriser\n\n", missions.size(),
                           kMissions);
        out << "| Figure | Measured | Limit | |\n|---|---|---|---|\n";
        for (const Figure& figure : figures) {
            out << fmt::format("| {} | {} | {} | {} |\n", figure.what, figure.measured, figure.limit,
                               figure.kept ? "kept" : "OVER");
        }
    }

private:
    std::vector<Row> rows;
};

}  // namespace
}  // namespace korvane

// Initialize() takes the flags it knows out of argv, so whatever is left is a mistake and ends the
// run before anything is measured.
int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    korvane::GameTable table(benchmark::ConsoleReporter::OO_Tabular);
    benchmark::RunSpecifiedBenchmarks(&table);
    benchmark::Shutdown();
    return 0;
}
