#pragma once

#include <span>
#include <string>

#include "mission/screen/WinRules.h"
#include "platform/audio/Sound.h"
#include "platform/core/Global.h"
#include "platform/scene/Component.h"

namespace korvane {

class GiftBox;
class Image;
class Label;
class MissionHud;
class ResultScreen;

/// The in-mission screen: its states, the pause, the offers and the exits. It is the one place where a mission is won
/// or lost.
class GUIManagerInGame : public Component {
public:
    enum class GamePlayState { GAME, PAUSE, FAILED, SUCCESS, SETTINGS, EMPTY };

    /// Null outside a mission.
    static Ref<GUIManagerInGame> Instance() { return instance; }

    static inline Global<int> KilledAnimals;  ///< enemies dead in this mission
    static inline Global<bool> missionfailed;
    // What the HUD shows of the player.
    static inline Global<int> magazinebullets;
    static inline Global<int> totalbullets;
    static inline Global<int> totalbulletsPerMagazine;
    static inline Global<float> health;

    GamePlayState stateGame = GamePlayState::GAME;

    Ref<MissionHud> hud;
    Ref<ResultScreen> results;
    Ref<GiftBox> gifts;
    Ref<SceneObject> gamePlayPanelObj;
    Ref<SceneObject> joystick;
    Ref<SceneObject> miniMap;
    Ref<SceneObject> nightVisionButton;
    Ref<SceneObject> briefingPanel;
    List<Ref<Image>> missionPictures;  ///< show the mission's card
    Ref<SceneObject> pausePanelObj;
    Ref<Label> hint;
    Ref<SceneObject> settingsPanel;
    Ref<SceneObject> soundOnTexture;
    Ref<SceneObject> soundOffTexture;
    Ref<SceneObject> loadingPanel;
    Ref<SceneObject> leaderBoardMenu;
    Ref<SceneObject> fbPanel;
    Ref<SceneObject> injectionPanel;
    Ref<SceneObject> injectionButtonAds;
    Ref<SceneObject> injectionButtonMedals;
    Ref<SceneObject> AdHealthMenu;
    Ref<SceneObject> adRewardPanel;
    Ref<Label> LogText;  ///< what the look input is doing, for developers
    Sound btnClick;
    Sound popClip;
    Sound grenadeThrowSound;

    int lowTimeCutoff = 10;
    int injectionPrice = 20;      ///< medals
    float timerValueFromCP = -1;  ///< -1 while no checkpoint counts down
    bool keepCursorLocked = true;
    bool killedBySniper = false;
    bool adPanelSkipped = false;  ///< the last chance has been used
    float tempGlobalDamage = 0;   ///< the hit that the last chance holds back

    // Winning and losing
    static bool AllKilled();
    /// The one function behind every way of losing.
    void FailMission();
    /// Its first half, for a death: the world knows at once, and the screen follows.
    static void MarkFailed();
    void FailMissionWithWait(float sec) { Start(FailMissionIn(sec)); }

    // Pausing
    void PauseBtn();
    void SettingsButton();
    void Resume();
    void SettingDone();
    void SoundOnOff();
    void EnableGameUI();
    void DisableGameUI();
    void LeaderBoardButton();
    void LeaderBoardBack() { leaderBoardMenu->SetActive(false); }
    void FacebookButton() { fbPanel->SetActive(!fbPanel->IsActiveSelf()); }

    // Leaving
    void Retry();
    void Menu();
    void Next();

    // The last chance
    void ShowFullHealthAdPanel();
    void ShowAD();
    void SkipFullHealthAdPanel();

    // The recovery kit
    void EnableInjection();
    void DisableInjection() { injectionPanel->SetActive(false); }
    void InjectionWithAds();
    void InjectionWithMedals();

    // Gifts and rewards
    void TrigGift();
    void VanishGift();
    void IncrementGrenades(int grenadeAmount);
    void IncrementArmor(int armorAmount);
    void IncrementArmorAndEquip(int armorAmount);

    void ButtonClick() const;
    void PopSound() const;
    void GrenadeThrowSound() const;

    /// "01:15"
    static std::string GetTimeString(int timeTkn);
    /// One of the ten tips, translated.
    static std::string RandomHint();
    /// The tips, in English.
    static std::span<const char* const> Hints();

private:
    void OnCreate() override;
    void OnStart() override;
    void OnFrame() override;

    void Play();
    void ShowPanels() const;
    void ReadKeys();
    void Escape();
    void Suspend(GamePlayState state, float freezeAfter);
    void LeaveFor(std::string_view scene);
    Routine FailMissionIn(float sec);
    Routine waitforSuccess(float seconds);

    static inline Ref<GUIManagerInGame> instance;
    WinRules winRules;
    float timeSinceMissionBegun = 0;
    bool briefed = false;
    bool injectionAlreadyShown = false;
};

}  // namespace korvane
