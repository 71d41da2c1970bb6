/*
 * Leads a new player through the shop and then the training mission by lighting one menu item or
 * weapon tile at a time. OnStart picks the stage from the stored prefs, so an interrupted tutorial
 * resumes from what was finished. MenuTutorialProgress and ShopTutorialProgress turn a stage into
 * an index, and Spotlight applies it to the groups. The menu's index is also kept in spotlit, from
 * which OnFrame drives the pointers.
 */
#include "frontend/tutorial/Tutorial.h"

#include "frontend/FrontEnd.h"
#include "frontend/map/Progress.h"
#include "frontend/menu/GUIManager.h"
#include "frontend/menu/MenuPorts.h"
#include "platform/animation/Animator.h"
#include "platform/scene/Registration.h"
#include "platform/scene/Scenes.h"
#include "platform/ui/Group.h"
#include "state/GameState.h"
#include "state/Prefs.h"
#include "state/statistics/GameStatisticsManager.h"
#include "state/tables/WeaponProperties.h"

namespace korvane {
namespace {

// The items are positions in MainMenuItems, so the order of that list matters. kNoTile equals no
// position, which makes Spotlight dim every tile.
constexpr int kMapItem = 0, kShopItem = 1, kTrainingItem = 4, kNoTile = -1;

/// Undoes an interrupted shop tutorial, money and all, so that it can be played again from its start.
void TakeBackTutorialGuns() {
    const SaveBatch batch;
    GameStatisticsManager& statistics = *GameStatisticsManager::Instance();
    for (int number = 0; number <= static_cast<int>(AllGuns::Sniper_2); ++number) {
        const auto gun = static_cast<AllGuns>(number);
        const auto offer = WeaponProperties::GetInstance().GetWeaponProperties(gun);
        // The refund depends on the purchase flag, so it has to come before the flag is cleared
        // below. A gun bought for 500 of the soft currency gives back 500 cash; other currencies
        // are paid back as medals.
        if (offer && kWeaponPurchased(gun).Get() == 1) {
            offer->currency == kSoftCurrency ? statistics.IncrementCash(offer->price)
                                             : statistics.IncrementMedals(offer->price);
            kWeaponLevel(gun).Delete();
        }
        kWeaponPurchased(gun).Set(0);
    }
    for (const auto& pref : {Pref<int>("weapon0"), Pref<int>("weapon1"), kPrimaryWeaponGun, kSecWeaponGun}) pref.Set(0);
}

}  // namespace

KORVANE_COMPONENT(Tutorial, FIELDS(MainMenuItems, AllWeapons, fade),
                  OPERATIONS(isShopTutorialDone, isTrainingDone, isCompleteTutorialDone, RunTutorial, ClickedInShop));

void Tutorial::OnStart() {
    MainMenuItems[kTrainingItem]->Object().SetActive(IsMissionInstalled(k_Tutorial));
    if (kTutorialComplete.Get() != 0) return isCompleteTutorialDone();

    GameState::GetInstance().isInTutorial = true;
    // The shop stage starts over only if neither stage was finished and the menu has a gun panel.
    // Otherwise the shop part is closed, and a finished shop stage leads straight into the
    // training mission.
    if (kTrainingDone.Get() == 0 && kShopTutorial.Get() == 0 && Get<GUIManager>()->gunpannelGui) {
        TakeBackTutorialGuns();
        menuPorts->resetShopTutorial();
        return MenuTutorialProgress(TutorialState::ShopTutorial);
    }
    menuPorts->closeShopTutorial();
    isShopTutorialDone();
    if (kTrainingDone.Get() != 0) return isTrainingDone();
    if (kShopTutorial.Get() != 0) RunTutorial();
}

// An animator forgets its parameters whenever the main panel is hidden.
void Tutorial::OnFrame() {
    for (int item = 0; item < std::ssize(MainMenuItems); ++item) {
        const Ref<Animator> pointer = MainMenuItems[item]->Get<Animator>();
        // When spotlit is empty no item equals it, so every pointer stops.
        if (pointer && pointer->IsLive()) pointer->SetBool("Animate", item == spotlit);
    }
}

void Tutorial::Spotlight(const List<Ref<Group>>& groups, std::optional<int> index) const {
    for (int i = 0; i < std::ssize(groups); ++i) {
        // No index frees all the groups, while an index frees that one alone: index 1 of three
        // leaves 0 and 2 faded and not interactable.
        groups[i]->interactable = !index || i == index;
        groups[i]->opacity = groups[i]->interactable ? 1 : fade;
    }
}

void Tutorial::MenuTutorialProgress(TutorialState state) {
    switch (state) {
        case TutorialState::ShopTutorial: spotlit = kShopItem; break;
        case TutorialState::ShopDone:
        case TutorialState::TrainingTutorial:
            // Without the training mission its item is hidden, so the map is lit instead.
            spotlit = IsMissionInstalled(k_Tutorial) ? kTrainingItem : kMapItem;
            break;
        case TutorialState::TrainingDone: spotlit = kMapItem; break;
        case TutorialState::AllDone:
            spotlit.reset();
            GameState::GetInstance().isInTutorial = false;
            break;
    }
    Spotlight(MainMenuItems, spotlit);
}

void Tutorial::ShopTutorialProgress(ShopTutorialState state) {
    switch (state) {
        case ShopTutorialState::SelectWeapon1: return Spotlight(AllWeapons, 0);
        case ShopTutorialState::SelectWeapon2: return Spotlight(AllWeapons, 1);
        // Done locks every tile, whereas Complete below frees them all.
        case ShopTutorialState::Done: return Spotlight(AllWeapons, kNoTile);
        case ShopTutorialState::Complete: return Spotlight(AllWeapons, std::nullopt);
        default: return;
    }
}

void Tutorial::isShopTutorialDone() {
    ShopTutorialProgress(ShopTutorialState::Complete);
    // The tiles are freed in any case, but the menu's spotlight moves on only while the whole
    // tutorial is unfinished.
    if (kTutorialComplete.Get() == 0) MenuTutorialProgress(TutorialState::ShopDone);
}

void Tutorial::RunTutorial() {
    if (!IsMissionInstalled(k_Tutorial)) return;
    Get<GUIManager>()->ButtonClick();
    GameState& state = GameState::GetInstance();
    // The mission and the tutorial flag are set before the intro scene is loaded, so that they are
    // in place when it starts.
    state.currentMission = k_Tutorial;
    state.isInTutorial = true;
    Scenes::Load(kMissionIntroScene);
}

void Tutorial::PopulateTutorial(const SceneObject& tiles) {
    // The list is rebuilt from the given tiles, so groups from an earlier call do not linger and
    // shift the positions that Spotlight uses. Each tile needs a Group, since Spotlight uses it
    // without a check.
    AllWeapons.clear();
    for (const SceneObject* tile : tiles.Children()) AllWeapons.push_back(tile->Get<Group>());
    if (kShopTutorial.Get() == 0) ShopTutorialProgress(ShopTutorialState::SelectWeapon1);
}

}  // namespace korvane
