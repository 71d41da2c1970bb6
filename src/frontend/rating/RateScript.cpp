/*
 * Counts starts in a pref and shows a rating prompt once the count passes a limit. Later and Never
 * both store the refusal that stops the counting; Rate does not.
 */
#include "frontend/rating/RateScript.h"

#include "frontend/Links.h"
#include "platform/scene/Registration.h"
#include "platform/storage/Pref.h"

namespace korvane {
namespace {

const Pref<int> kRateComplete{"rateComplete"};
const Pref<int> kShownOnce{"firstTime"};
const Pref<int> kRateCounter{"rateCounter"};

}  // namespace

KORVANE_COMPONENT(RateScript, FIELDS(ratePopUp, firstTimeShowPopup, repeatShowPopup),
                  OPERATIONS(ShowPopup, Rate, Later, Never));

void RateScript::OnStart() {
    ratePopUp->SetActive(false);
    if (kRateComplete.Get() == 1) return;
    // With a limit of 5, the counts 1 to 5 pass and 6 asks. The counter restarts even when there
    // is no store link.
    if (kRateCounter.Add(1) > (kShownOnce.Get() == 0 ? firstTimeShowPopup : repeatShowPopup)) {
        if (HasLink(Link::Store)) ShowPopup();
        kShownOnce.Set(1);
        kRateCounter.Set(0);
    }
    SavePreferences();
}

void RateScript::Rate() {
    OpenLink(Link::Store);
    ratePopUp->SetActive(false);
}

void RateScript::Never() {
    ratePopUp->SetActive(false);
    kRateComplete.Set(1);
    SavePreferences();
}

}  // namespace korvane
