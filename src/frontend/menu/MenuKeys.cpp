/*
 * Answers the keyboard for the main menu: developer chords and the back key. A back press goes
 * first to the popups, then to the panels, and closes at most one thing. Popups are tried in a
 * fixed order, while panels are matched as a set of bits against a table of rules.
 */
#include "frontend/Showing.h"
#include "frontend/map/LevelManager.h"
#include "frontend/menu/GUIManager.h"
#include "frontend/menu/MenuPorts.h"
#include "frontend/rating/RateScript.h"
#include "platform/input/Input.h"
#include "platform/scene/Scenes.h"
#include "platform/storage/PreferenceStore.h"
#include "platform/ui/controls/TextField.h"

namespace korvane {
namespace {

// Fires once, when the letter is let go while the modifier is still down.
bool Chord(Key modifier, Key letter) { return Input::Held(modifier) && Input::Released(letter); }

// The result tells whether something was closed, which ends the chain in CloseTopPopup.
bool HideIfOpen(const Ref<SceneObject>& object) {
    if (!IsOpen(object)) return false;
    object->SetActive(false);
    return true;
}

// For popups whose own closing routine has to run, where hiding the object would not be enough.
bool CloseIfOpen(const Ref<SceneObject>& object, const MenuPorts::Call& close) {
    if (!IsOpen(object)) return false;
    close();
    return true;
}

}  // namespace

void GUIManager::AnswerDeveloperKeys() {
    // Letters typed into a text field must not set off the chords.
    if (TextField::Edited()) return;
    if (debugMode && Chord(Key::LeftControl, Key::N)) {
        ForceLockAllMission();
    } else if (Chord(Key::LeftShift, Key::N)) {
        ForceUnlockNextMission();
    }
    if (Chord(Key::LeftShift, Key::G)) menuPorts->forceBuySelectedWeapon();
    if (debugMode && Chord(Key::LeftShift, Key::R)) {
        // Unlike ResetProgress, this keeps the statistics object and reloads the current scene.
        PreferenceStore::Instance().DeleteAll();
        SavePreferences();
        Scenes::Reload();
    }
}

void GUIManager::AnswerBackKey() {
    ButtonClick();
    // While the language choice is open, back closes no panel beneath it.
    if (!CloseTopPopup() && !IsOpen(languageSelectionParent)) CloseTopPanel();
}

bool GUIManager::CloseTopPopup() {
    const MenuPorts& ports = *menuPorts;
    // The order is the priority: evaluation stops at the first call that returns true, so one
    // press closes one popup. A new popup belongs before those it can cover.
    return HideIfOpen(leaderBoardLOGINPANEL) || ports.backFromTickets() || ports.backFromTournament() ||
           CloseIfOpen(adRewardPopup, ports.hideRewardPopup) || ports.backFromAdPanels() ||
           CloseIfOpen(weaponBuyPopup, ports.closePurchasePopup) ||
           CloseIfOpen(weaponUpgradePopup, ports.closeUpgradePopup) ||
           CloseIfOpen(notEnoughMedals, ports.closeNotEnoughPopup) ||
           CloseIfOpen(ratePopup, [] { FindComponent<RateScript>()->Later(); }) || HideIfOpen(starterDialogue) ||
           ports.backFromDailyBonus() || HideIfOpen(ModeErrorNotificationObject) ||
           HideIfOpen(LevelManager::Instance()->chapterLockedWindow);
}

void GUIManager::CloseTopPanel() {
    enum Layer {
        kQuit = 1 << 0,
        kSettings = 1 << 1,
        kMap = 1 << 2,
        kGuns = 1 << 3,
        kStatistics = 1 << 4,
        kLeaderboard = 1 << 5,
        kServices = 1 << 6,
        kSocial = 1 << 7,
        kShop = 1 << 8,
        kAchievements = 1 << 9,
    };
    const Ref<SceneObject> layers[] = {quitMenuObj,     Settingobject, mapGui,        gunpannelGui, statsGui,
                                       leaderBoardMenu, GPGSMenuObj,   socialMenuObj, shopGui,      achievements};
    int open = 0;
    // Bit i stands for layers[i], so the array must keep the order of Layer: mapGui at index 2
    // sets 1 << 2, which is kMap.
    for (size_t i = 0; i < std::size(layers); ++i) open |= IsOpen(layers[i]) << i;

    // A layer closes when nothing is open but itself and what may lie beneath it.
    constexpr int kPanels = kQuit | kSettings | kMap | kGuns | kStatistics;
    constexpr int kScreens = kPanels | kLeaderboard;
    const struct {
        int layer, beneath;
        Call close;
    } rules[] = {
        {0, 0, &GUIManager::ShowQuitDialogue},
        {kQuit, 0, &GUIManager::HideQuitDialogue},
        {kSettings, 0, &GUIManager::BackFromSettings},
        {kGuns, 0, &GUIManager::BackFromWeapons},
        {kShop, 0, &GUIManager::BackFromWeapons},
        {kMap, 0, &GUIManager::BackFromMapGui},
        {kStatistics, 0, &GUIManager::BackFromStatsGui},
        {kLeaderboard, kPanels, &GUIManager::LeaderBoardBack},
        {kAchievements, kScreens, [] { menuPorts->closeAchievements(); }},
        {kSocial, kScreens, &GUIManager::HideSocialDialogue},
        {kServices, kScreens, &GUIManager::HideGPGSDialogue},
    };
    for (const auto& rule : rules) {
        // Map and leaderboard open give 4 | 32 = 36; clearing kPanels (31) leaves 32, so the
        // leaderboard closes and the map stays. Map and settings together (6) match no rule, and
        // nothing closes. With no layer open, the first rule asks about quitting.
        if ((open & ~rule.beneath) == rule.layer) return rule.close.run(*this);
    }
}

}  // namespace korvane
