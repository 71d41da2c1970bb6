#include "frontend/FrontEnd.h"
#include "frontend/map/Progress.h"
#include "frontend/menu/MenuPorts.h"
#include "platform/audio/SoundSource.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/scene/Registration.h"
#include "platform/scene/Scenes.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "state/GameState.h"
#include "state/Prefs.h"
#include "state/Translate.h"

namespace korvane {
namespace {

constexpr float kTitleSeconds = 0.25f;

}  // namespace

/// Shows another loading picture each time its object appears.
class LoadingScreenManager : public Component {
public:
    List<Picture> allLoadingScreens;
    Ref<Image> loading;

private:
    void OnEnable() override {
        loading->picture = allLoadingScreens[Random::Decoration().Range(0, static_cast<int>(allLoadingScreens.size()))];
    }
};

KORVANE_COMPONENT(LoadingScreenManager, FIELDS(allLoadingScreens, loading));

/// The title card that stands on the screen while a mission loads.
class MissionIntroManager : public Component {
public:
    Ref<Label> title;
    Ref<SoundSource> musicSource;

    /// A mission that is not installed leads back to the map.
    void LoadMission() {
        Log::Info("LOADING MISSION");
        GameState& state = GameState::GetInstance();
        if (!IsMissionInstalled(state.currentMission)) {
            state.openMissionScreen = true;
            return Scenes::Load(kMenuScene);
        }
        Scenes::Load(IsTraining() ? std::string(kTrainingScene) : GameState::SceneName(state.currentMission));
    }

    void SkipPressed() { LastCallBack(); }

    void LastCallBack() {
        CancelAllCalls();
        LoadMission();
    }

private:
    static bool IsTraining() { return GameState::GetInstance().currentMission == k_Tutorial; }

    void OnStart() override {
        if (!IsTraining()) menuPorts->showFirstLoadInterstitial();
        title->text = Translate(IsTraining() ? "Training" : GameState::GetInstance().MissionName());
        musicSource->volume = kMusic.Get() == kSwitchOff ? 0 : 1;
        CallAfter(kTitleSeconds, "LoadMission", &MissionIntroManager::LoadMission);
    }
};

KORVANE_COMPONENT(MissionIntroManager, FIELDS(title, musicSource), OPERATIONS(LoadMission, SkipPressed, LastCallBack));

}  // namespace korvane
