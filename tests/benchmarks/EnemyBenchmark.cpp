#include <benchmark/benchmark.h>

#include "ai/soldiers/EnemySoldier.h"
#include "ai/weapons/NPCAttack.h"
#include "drive/Driver.h"
#include "platform/core/Files.h"
#include "platform/core/Log.h"
#include "platform/navigation/Navigation.h"
#include "platform/scene/Template.h"
#include "player/body/FPSPlayer.h"

namespace korvane {
namespace {

constexpr int kFightFrames = 30 * 60;

/// Riflemen and cover-takers in turn, on a spiral from 15 to 40 m round the player.
List<Ref<NPCAttack>> Surround(Vec3 middle, int count) {
    constexpr const char* kKinds[] = {"enemies/Rifleman", "enemies/Commando"};
    constexpr float kGoldenAngle = 137.5f;
    List<Ref<NPCAttack>> guns;
    for (int i = 0; i < count; ++i) {
        const Vec3 spot = middle + Euler(0, kGoldenAngle * i, 0) * kForward * (15 + 25.f * i / count);
        EnemySoldier& soldier =
            *Spawn(Template(kKinds[i % 2]), Navigation::SamplePosition(spot, 15).value()).Get<EnemySoldier>();
        soldier.doPatrol = false;
        soldier.shootRange = 30;
        soldier.attackRange = 60;
        soldier.GoToAttack();
        guns.push_back(soldier.Get<NPCAttack>());
    }
    return guns;
}

/// A whole frame of a mission's simulation, over half a minute in which soldiers close in on a player in the jungle
/// village, take cover and fire. "firing" is how many of them got a shot in.
void SoldiersFightingInTheJungle(benchmark::State& state) {
    Log::SetPrintLevel(Log::Level::Error);
    const TemporaryFolder userFolder;
    drive::DriverOptions options;
    options.data = userFolder.Location();
    drive::Driver game(options);
    for (const char* line : {"mission 4", "pref autofire 0", "idle 2", "place Main 11 3.6 16", "wait 1"})
        game.Run(line);
    for (const Ref<EnemySoldier>& posted : EnemySoldier::All()) posted->Object().Destroy();

    FPSPlayer& player = *FPSPlayer::Find();
    player.maximumHitPoints = player.hitPoints = 1e7f;
    const List<Ref<NPCAttack>> guns = Surround(player.Position(), static_cast<int>(state.range(0)));
    game.RunFrame();

    for (auto _ : state) game.RunFrame();
    state.counters["firing"] =
        static_cast<double>(std::ranges::count_if(guns, [](const auto& gun) { return gun && gun->bulletCounter > 0; }));
    game.Quit();
}
BENCHMARK(SoldiersFightingInTheJungle)
    ->ArgName("soldiers")
    ->Arg(12)
    ->Arg(100)
    ->Iterations(kFightFrames)
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace korvane
