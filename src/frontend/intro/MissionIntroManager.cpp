/*
 * Shows a mission's title card and hands over to the scene to be played, and picks random loading
 * pictures. On start the card takes the mission's name and, a quarter of a second later,
 * LoadMission chooses the training scene, the mission's scene or the menu. TitleAnimation opens a
 * second path, a chain of pauses and typed lines in which each step names its successor. That
 * chain and the skip button both end in LastCallBack, which cancels what is pending before it
 * calls LoadMission.
 */
#include "frontend/FrontEnd.h"
#include "frontend/Showing.h"
#include "frontend/map/Progress.h"
#include "frontend/menu/MenuPorts.h"
#include "platform/audio/SoundSource.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/scene/Registration.h"
#include "platform/scene/Scenes.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/Typewriter.h"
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
        // Needs at least one picture, as the drawn number indexes the list directly.
        loading->picture = allLoadingScreens[Random::Decoration().Range(0, static_cast<int>(allLoadingScreens.size()))];
    }
};

KORVANE_COMPONENT(LoadingScreenManager, FIELDS(allLoadingScreens, loading));

/// The title card that stands on the screen while a mission loads. It can also type its lines, title, day, date and
/// place, one after another, though the mission is loaded before the first would begin.
class MissionIntroManager : public Component {
public:
    struct Texts {
        std::string titleText, dayText, dateText, placeText;
        std::string videoName;
    };

    List<Texts> allTexts, allTextsLegendary;
    Texts tutText, currentText;
    Ref<Label> title, day, date, place;
    Ref<SceneObject> loadingText, skipButton;
    float typingSpeed = 0.1f;  ///< seconds a character
    float lineDelay = 1.5f;
    Ref<SoundSource> audioSource;  ///< the typing
    Ref<SoundSource> musicSource;

    /// A mission that is not installed leads back to the map.
    void LoadMission() {
        Log::Info("LOADING MISSION");
        SetShown(loadingText, true);
        if (audioSource) audioSource->Pause();
        GameState& state = GameState::GetInstance();
        // The training mission has to pass this check as well, since it comes before the choice of
        // scene.
        if (!IsMissionInstalled(state.currentMission)) {
            // Set before the scene change, so the flag is already there when the menu scene
            // starts.
            state.openMissionScreen = true;
            return Scenes::Load(kMenuScene);
        }
        Scenes::Load(IsTraining() ? std::string(kTrainingScene) : GameState::SceneName(state.currentMission));
    }

    void SkipPressed() {
        for (const auto& [label, line] : Lines()) {
            if (!label) continue;
            // Typing stops before the text is set, so that the typewriter does not go on writing
            // over the full line.
            if (const auto typing = label->Get<Typewriter>()) typing->Stop();
            if (!line.empty()) label->text = line;  // the card's own title stands until a line is given
        }
        LastCallBack();
    }

    void LastCallBack() {
        // The delayed LoadMission from OnStart or the pause before a line may still be waiting.
        // Left alone, they could load the mission a second time or type on after a skip.
        StopAllRoutines();
        CancelAllCalls();
        SetShown(skipButton, false);
        if (audioSource) audioSource->Pause();
        LoadMission();
    }

    std::string GetVideoNameForMission() const { return currentText.videoName; }

    // Starts the chain of title, day, date and place. With the default timings a title of ten
    // characters begins after 1.5 seconds and takes about 1 second, and the day begins 1.5 seconds
    // after that, at about 4 seconds.
    void TitleAnimation() { TypeAfterPause("PlayTitleAnimation", &MissionIntroManager::PlayTitleAnimation); }
    void DayAnimation() { TypeAfterPause("PlayDayAnimation", &MissionIntroManager::PlayDayAnimation); }
    void DateAnimation() { TypeAfterPause("PlayDateAnimation", &MissionIntroManager::PlayDateAnimation); }
    void PlaceAnimation() { TypeAfterPause("PlayPlaceAnimation", &MissionIntroManager::PlayPlaceAnimation); }
    void PlayTitleAnimation() { TypeLine(title, currentText.titleText, &MissionIntroManager::DayAnimation); }
    void PlayDayAnimation() { TypeLine(day, currentText.dayText, &MissionIntroManager::DateAnimation); }
    void PlayDateAnimation() { TypeLine(date, currentText.dateText, &MissionIntroManager::PlaceAnimation); }
    // The last line leads to LastCallBack instead of another pause, which ends the chain by
    // loading the mission.
    void PlayPlaceAnimation() { TypeLine(place, currentText.placeText, &MissionIntroManager::LastCallBack); }

private:
    using Step = void (MissionIntroManager::*)();

    static bool IsTraining() { return GameState::GetInstance().currentMission == k_Tutorial; }

    // Pairs labels with their lines for SkipPressed. A label may be null here, so the caller has
    // to test it.
    std::vector<std::pair<Ref<Label>, std::string>> Lines() const {
        return {{title, currentText.titleText},
                {day, currentText.dayText},
                {date, currentText.dateText},
                {place, currentText.placeText}};
    }

    void OnCreate() override { allTexts.clear(); }

    void OnStart() override {
        if (!IsTraining()) menuPorts->showFirstLoadInterstitial();
        title->text = Translate(IsTraining() ? "Training" : GameState::GetInstance().MissionName());
        // Any setting other than kSwitchOff plays at full volume.
        musicSource->volume = kMusic.Get() == kSwitchOff ? 0 : 1;
        CallAfter(kTitleSeconds, "LoadMission", &MissionIntroManager::LoadMission);
    }

    void TypeAfterPause(std::string_view name, Step next) {
        // The typing sound is silent between lines; TypeLine starts it again.
        if (audioSource) audioSource->Pause();
        CallAfter(lineDelay, name, next);
    }

    /// A label without a typewriter shows its line at once.
    void TypeLine(const Ref<Label>& label, const std::string& line, Step next) {
        if (audioSource) audioSource->Play();
        const auto typing = label ? label->Get<Typewriter>() : nullptr;
        // A missing label or typewriter must still call the next step, or the chain would stop and
        // never reach LastCallBack.
        if (!typing) {
            if (label) label->text = line;
            return (this->*next)();
        }
        typing->secondsPerCharacter = typingSpeed;
        // The next step is handed over as the typewriter's callback, so this method returns while
        // the line is still being typed.
        typing->Type(line, [this, next] { (this->*next)(); });
    }
};

KORVANE_RECORD(MissionIntroManager::Texts, FIELDS(titleText, dayText, dateText, placeText, videoName));
KORVANE_COMPONENT(MissionIntroManager,
                  FIELDS(allTexts, allTextsLegendary, tutText, currentText, title, day, date, place, loadingText,
                         skipButton, typingSpeed, lineDelay, audioSource, musicSource),
                  OPERATIONS(LoadMission, SkipPressed, LastCallBack, GetVideoNameForMission, TitleAnimation,
                             DayAnimation, DateAnimation, PlaceAnimation, PlayTitleAnimation, PlayDayAnimation,
                             PlayDateAnimation, PlayPlaceAnimation));

}  // namespace korvane
