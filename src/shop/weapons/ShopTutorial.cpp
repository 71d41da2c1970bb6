// The first visit to the shop: buy the first gun, then the second, and go on to the training.

#include "frontend/Showing.h"
#include "frontend/tutorial/Tutorial.h"
#include "online/analytics/AnalyticsManager.h"
#include "platform/animation/Animator.h"
#include "platform/storage/PreferenceStore.h"
#include "platform/ui/Frame.h"
#include "shop/weapons/ShopManagerNew.h"
#include "state/Prefs.h"

namespace korvane {

void ShopManagerNew::UpdateTutorialStateTo(TutorialState tState) {
    // The new state is in force before anything below runs; the old one is kept for the last test,
    // which depends on where the tutorial came from.
    const TutorialState previous = std::exchange(tutorialState, tState);
    // The state's number is the index into both lists, so their order must follow the enumerators.
    // A short list or an empty entry lights nothing.
    const auto entry = static_cast<size_t>(tState);

    for (const Ref<Animator>& highlight : tutorialStateAnimators) {
        if (!highlight) continue;
        highlight->SetEnabled(false);
        // An animator stopped part-way may leave its tile enlarged or shrunk, so the scale is
        // reset after it is disabled.
        highlight->Object().SetLocalScale(Vec3(1));
    }
    if (entry < tutorialStateAnimators.size() && tutorialStateAnimators[entry]) {
        tutorialStateAnimators[entry]->SetEnabled(true);
    }
    for (const Ref<Animator>& arrow : tutorialStateArrows) {
        if (arrow) arrow->Object().SetActive(false);
    }
    if (entry < tutorialStateArrows.size() && tutorialStateArrows[entry]) {
        tutorialStateArrows[entry]->Object().SetActive(true);
    }

    if (tState == TutorialState::shop_closed) {
        kShopTutorial.Set(1);
        SavePreferences();
        if (const Ref<Tutorial> menuTutorial = Get<Tutorial>()) menuTutorial->isShopTutorialDone();
    }
    // Depends on the enumerators' order: the five buying states, 0 to 4, are reported as steps 1
    // to 5, and the last two are left out.
    if (tState <= TutorialState::secondary_confirmed) {
        AnalyticsManager::GetInstance().FunnelTutorialWithStep(static_cast<int>(tState) + 1, NameOf(tState));
    }
    // Only finishing with the second gun leads on to the training; reaching `shop_closed` from
    // another state does not.
    if (previous == TutorialState::secondary_confirmed && tState == TutorialState::shop_closed) {
        if (const Ref<Tutorial> menuTutorial = Get<Tutorial>()) menuTutorial->RunTutorial();
    }
}

void ShopManagerNew::EnableFirstPreviewObjects() {
    SetAllShown(firstPreviewObjects, true);
    SetAllShown(firstPreviewObjectsToShow, false);
}

void ShopManagerNew::DisableFirstPreviewObjects() {
    SetAllShown(firstPreviewObjects, false);
    SetAllShown(firstPreviewObjectsToShow, true);
}

}  // namespace korvane
