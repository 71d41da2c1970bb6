/*
 * Gives developers commands to change progress, damage and balances from the menu. The MenuDebug
 * component keeps the debug panels in step with the menu's debug flag, while the commands
 * themselves are GUIManager methods that write preferences or statistics.
 */
#include "frontend/Showing.h"
#include "frontend/map/LevelManager.h"
#include "frontend/menu/GUIManager.h"
#include "frontend/menu/MenuPorts.h"
#include "platform/scene/Registration.h"
#include "platform/scene/Scenes.h"
#include "platform/ui/controls/TextField.h"
#include "state/GameState.h"
#include "state/Prefs.h"
#include "state/statistics/GameStatisticsManager.h"

namespace korvane {
namespace {

void SetMissionsCompleted(int count) {
    kMissionsCompleted.Set(count);
    SavePreferences();
    // The map reads the stored count, so it is refreshed after the new one is set.
    LevelManager::Instance()->CheckMissionLocksCompletedRewards();
}

}  // namespace

/// Shows the developers' panels while the menu is in debug mode.
class MenuDebug : public Component {
public:
    List<Ref<SceneObject>> debugPanels;
    Ref<SceneObject> playerDamageOn, playerDamageOff;

private:
    void OnStart() override {
        // The menu is looked up on this component's own object, so both must sit on the same one.
        const GUIManager& menu = *Get<GUIManager>();
        menu.additionalStars->text = kAdditionalStarsField.Get();
        // Outside debug mode, damage is turned back on at each start, so a switch made while
        // debugging does not carry over.
        if (!menu.debugMode) kPlayerDamage.Set(1);
    }

    void OnFrame() override {
        SetAllShown(debugPanels, Get<GUIManager>()->debugMode);
        ShowEither(kPlayerDamage.Get() == 1, playerDamageOn, playerDamageOff);
    }
};

KORVANE_COMPONENT(MenuDebug, FIELDS(debugPanels, playerDamageOn, playerDamageOff));

void GUIManager::ForceUnlockAllMission() { SetMissionsCompleted(GameState::totalMissionsHeroic); }
// A count of 1 leaves the first two cards of the first chapter reached, as card 0 is open in any
// case and card 1 needs one completed mission.
void GUIManager::ForceLockAllMission() { SetMissionsCompleted(1); }

void GUIManager::TogglePlayerDamage() {
    kPlayerDamage.Set(kPlayerDamage.Get() == 1 ? 0 : 1);
    SavePreferences();
}

void GUIManager::ResetProgress() {
    PreferenceStore::Instance().DeleteAll();
    // From here until the scene has loaded there may be no statistics; ShowBalances allows for
    // that by returning early.
    GameStatisticsManager::Instance()->Object().Destroy();
    SavePreferences();
    Scenes::Load(0);
}

void GUIManager::FreeMedals(int medalsRewardAmount) {
    GameStatisticsManager::Instance()->IncrementMedals(medalsRewardAmount);
    menuPorts->announceReward(AdRewardType::low_currency_medals, medalsRewardAmount);
}

void GUIManager::FreeCash(int cashRewardAmount) {
    GameStatisticsManager::Instance()->IncrementCash(cashRewardAmount);
    menuPorts->announceReward(AdRewardType::low_currency_cash, cashRewardAmount);
}

void GUIManager::TestShowInterstial() { menuPorts->showPauseAd(); }
void GUIManager::TestShowBanner() { menuPorts->showBanner(); }

}  // namespace korvane
