/*
 * Counts won missions and decides from the stored count when to ask for a rating. The three popups
 * are switched through ShowOnly, so showing one hides the others. Either answer about feedback, or
 * a yes to rating, ends in NeverAskAgain; a no to rating only closes the popup.
 */
#include "frontend/rating/RatePopUpScript.h"

#include "frontend/Links.h"
#include "platform/scene/Registration.h"
#include "platform/storage/Pref.h"

namespace korvane {
namespace {

const Pref<int> kRated{"Rated"};
const Pref<int> kMissionsSucceeded{"missionsSucceeded"};

constexpr int kSuccessesPerPrompt = 3;

}  // namespace

KORVANE_COMPONENT(RatePopUpScript, FIELDS(enjoyGamePopup, ratePopup, feedbackPopup),
                  OPERATIONS(RatePopupCriteria, CheckAndShowPopup, ShowRatePopup, ShowEnjoyGamePopup, ShowFeedbackPopup,
                             RateYesPressed, RateNoPressed, FeedBackYesPressed, FeedBackNoPressed));

bool RatePopUpScript::RatePopupCriteria() {
    // The count is read before the current win is added: a stored 2 gives 2 % 3 == 2, so the third
    // win asks, and then the sixth.
    return kRated.Get() == 0 && kMissionsSucceeded.Get() % kSuccessesPerPrompt == kSuccessesPerPrompt - 1 &&
           HasLink(Link::Store);
}

bool RatePopUpScript::CheckAndShowPopup() {
    const bool due = RatePopupCriteria();
    if (due) ShowRatePopup();
    kMissionsSucceeded.Add(1);
    SavePreferences();
    return due;
}

void RatePopUpScript::RateYesPressed() {
    OpenLink(Link::Store);
    NeverAskAgain();
}

void RatePopUpScript::FeedBackYesPressed() {
    OpenLink(Link::MissionFeedback);
    NeverAskAgain();
}

void RatePopUpScript::ShowOnly(const Ref<SceneObject>& shown) {
    // An empty `shown` matches no popup, so all three are hidden.
    for (const Ref<SceneObject>& popup : {enjoyGamePopup, ratePopup, feedbackPopup}) popup->SetActive(popup == shown);
}

void RatePopUpScript::NeverAskAgain() {
    ShowOnly({});
    kRated.Set(1);
    SavePreferences();
}

}  // namespace korvane
