// What each mission costs as it is played: `scripts/measure` prints these rows as one table.

#include <benchmark/benchmark.h>

#include <fstream>

#include "drive/Driver.h"
#include "platform/core/Assets.h"
#include "platform/core/Fault.h"
#include "platform/core/Files.h"
#include "platform/core/Log.h"
#include "platform/scene/Scenes.h"
#include "state/GameState.h"
#include "state/Identifiers.h"
#include "state/MissionFacts.h"

namespace korvane {
namespace {

/// A figure of this process from /proc/self/status, such as "VmHWM" (the peak) or "VmRSS", in megabytes.
double Megabytes(std::string_view figure) {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        if (line.starts_with(figure) && line.size() > figure.size() && line[figure.size()] == ':') {
            return std::stod(line.substr(figure.size() + 1)) / 1024;
        }
    }
    return 0;
}

/// Starts the peak of "VmHWM" again from what is in use now.
void ResetPeakMemory() { std::ofstream("/proc/self/clear_refs") << "5"; }

bool IsBuilt(int mission) {
    const GameState& state = GameState::GetInstance();
    const auto number = static_cast<AllMissions>(mission);
    return mission == k_Tutorial || state.GetLevelData(number) || !state.GetEndlessData(number).empty();
}

struct Game {
    Game() {
        Log::SetPrintLevel(Log::Level::Error);
        drive::DriverOptions options;
        options.data = data.Location();
        options.width = 1280;
        options.height = 720;
        driver.emplace(options);
    }
    ~Game() { driver->Quit(); }

    Json Run(std::string_view line) {
        Json answer = driver->Run(line);
        if (answer["ok"] != true) throw Fault("{}: {}", line, answer.value("error", std::string()));
        return answer;
    }

    TemporaryFolder data;
    std::optional<drive::Driver> driver;
};

constexpr float kSecondsAtEachQuality = 10;

/// Loads a mission at 1280x720 and lets the autoplayer play it, drawn every frame at high quality and then at low.
void PlayMission(benchmark::State& state) {
    const int mission = static_cast<int>(state.range(0));
    Game game;
    if (!IsBuilt(mission)) {
        state.SkipWithError("not built");
        return;
    }
    for (auto _ : state) {
        ResetPeakMemory();
        game.Run(fmt::format("mission {}", mission));
        state.counters["load_ms"] = Scenes::LastLoadMilliseconds();
        game.Run("render on");
        game.Run("quality high");
        game.Run("stats");
        game.Run(fmt::format("autoplay {}", kSecondsAtEachQuality));
        const Json high = game.Run("stats");
        game.Run("quality low");
        game.Run(fmt::format("autoplay {}", kSecondsAtEachQuality));
        const Json low = game.Run("stats");

        const auto simulation = [&](const char* figure) {
            return std::max(high["simMs"][figure].get<double>(), low["simMs"][figure].get<double>());
        };
        state.counters["sim_mean"] = simulation("mean");
        state.counters["sim_p99"] = simulation("p99");
        state.counters["draw_high"] = high["renderMs"]["mean"].get<double>();
        state.counters["draw_low"] = low["renderMs"]["mean"].get<double>();
        state.counters["triangles"] = high["triangles"].get<double>();
        state.counters["peak_MB"] = Megabytes("VmHWM");
    }
}
BENCHMARK(PlayMission)->DenseRange(k_Tutorial, kLastMission)->Iterations(1)->Unit(benchmark::kSecond);

/// Fifty scene changes through the built missions and the menu: memory and objects in the menu after the tenth and
/// after the fiftieth.
void FiftySceneChanges(benchmark::State& state) {
    Game game;
    std::vector<int> missions;
    for (int mission = k_Prison1; mission <= kLastMission; ++mission) {
        if (IsBuilt(mission)) missions.push_back(mission);
    }
    for (auto _ : state) {
        for (int change = 1; change <= 50; ++change) {
            if (change % 2) {
                game.Run(fmt::format("mission {}", missions[(change / 2) % missions.size()]));
                game.Run("autoplay 2");
            } else {
                game.Run("load 'Menu 1'");
                game.Run("wait 2");
            }
            if (change == 10 || change == 50) {
                state.counters[fmt::format("rss_MB_{}", change)] = Megabytes("VmRSS");
                state.counters[fmt::format("objects_{}", change)] = Scenes::ObjectCount();
            }
        }
    }
}
BENCHMARK(FiftySceneChanges)->Iterations(1)->Unit(benchmark::kSecond);

/// What the baker wrote, in megabytes.
void BakedAssets(benchmark::State& state) {
    Game game;
    for (auto _ : state) {
        std::uintmax_t bytes = 0;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(Assets::Folder())) {
            if (entry.is_regular_file()) bytes += entry.file_size();
        }
        state.counters["MB"] = static_cast<double>(bytes) / (1024 * 1024);
    }
}
BENCHMARK(BakedAssets)->Iterations(1);

}  // namespace
}  // namespace korvane
