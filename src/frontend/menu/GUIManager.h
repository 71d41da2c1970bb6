#pragma once

#include <string>

#include "platform/audio/Sound.h"
#include "platform/scene/Component.h"

namespace korvane {

class Label;
class TextField;

/// The main menu: which of its panels shows, the balances, and the interface sounds of the whole front end.
class GUIManager : public Component {
public:
    /// Null outside the menu scene.
    static Ref<GUIManager> Instance() { return instance; }

    Sound btnClick, msnSelect, buySound, upgradeSound;

    Ref<SceneObject> mainGui, soldierImage, mapGui, statsGui;
    Ref<SceneObject> Settingobject, Settingspanel, LanguagesPanel;
    Ref<SceneObject> socialMenuObj, GPGSMenuObj, quitMenuObj, ratePopup, ModeErrorNotificationObject;
    Ref<SceneObject> languageSelectionParent, languageSelectionBlocker;
    Ref<SceneObject> watchVideoMission;

    // Other subsystems' panels. Any may be absent, and the controls that lead to it are then hidden.
    Ref<SceneObject> gunpannelGui, shopGui, weaponBuyPopup, weaponUpgradePopup, notEnoughMedals, starterDialogue;
    Ref<SceneObject> achievements, adRewardPopup, leaderBoardMenu, leaderBoardLOGINPANEL, cRButton;
    List<Ref<SceneObject>> shopButtons;
    Ref<SceneObject> achievementsButton, leaderboardButton, gameServicesButton;

    Ref<Label> MainMenuMedals, starsText /* the cash */, starsTextReal, mapStarsText, questsText;
    Ref<TextField> userName, userNameLeaderboard, additionalStars;

    bool debugMode = false;
    bool showCR = false;

    void ButtonClick();
    void MissionSelect();
    void GunBuy();
    void GunUpgrade();

    void ShowMapGui();
    void BackFromMapGui();
    void ShowStatsGui();
    void BackFromStatsGui();
    void ShowSetting();
    void BackFromSettings();
    void showWeapons();
    void BackFromWeapons();
    void ShowAchievements();
    void UpdateQuestsCount();
    void ShowSocialDialogue() { socialMenuObj->SetActive(true); }
    void HideSocialDialogue() { socialMenuObj->SetActive(false); }
    void ShowQuitDialogue();
    void HideQuitDialogue();
    void QuitApplication();

    void WatchVideoForMission();
    /// Opens one more mission of the map's selected chapter, unless that lacks stars.
    void ForceUnlockNextMission();

    void HeroicClicked();
    void LegendaryClicked();
    void HeroicModeSelected();
    void LegendaryModeSelected();
    /// "1h:2m"
    static std::string GetTimeString(int seconds);

    void LeaderBoardButton();
    /// Enters the leaderboard under the player's tournament identity.
    void LeaderBoardFB();
    void LeaderBoardBack();
    void HideLeaderboardLoginPanel();
    void LoginLeaderboard();
    void LoginTournamentLeaderboard();
    void GPGSLogin();
    void GPGSShowLeaderboard();
    void GPGSShowAchievements();
    void HideGPGSDialogue() { GPGSMenuObj->SetActive(false); }

    void Rate();
    void EmailClicked();
    void SocialFacebookClick();
    void SocialGoogleClick();
    void SocialTwitterClick();
    void OpenDeveloperPage();
    /// From 1 to 4.
    void OpenPromotion(int number);
    void EnableCR();

    void ForceUnlockAllMission();
    void ForceLockAllMission();
    void TogglePlayerDamage();
    void ResetProgress();
    void FreeMedals(int medalsRewardAmount);
    void FreeCash(int cashRewardAmount);
    void TestShowInterstial();
    void TestShowBanner();

private:
    enum class Panel { Map, Shop, Statistics };

    void OnCreate() override { instance = this; }
    void OnStart() override;
    void OnFrame() override;

    void HideControlsOfAbsentPanels();
    void ShowMainMenu();
    void ShowBalances();
    bool OffersUnlockVideo() const;
    Routine SwitchTo(Panel panel);
    void ShowMenu(Panel panel);
    void HidePanel(SceneObject& panel);
    void AnswerDeveloperKeys();
    void AnswerBackKey();
    bool CloseTopPopup();
    void CloseTopPanel();

    static inline Ref<GUIManager> instance;
};

}  // namespace korvane
