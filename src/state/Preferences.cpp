/*
 * Sets the unlock flags of guns 1 to 19 at each start, saving once after the loop, and deletes the
 * "splash" preference on quitting.
 */
#include "state/Preferences.h"

#include "platform/scene/Registration.h"
#include "state/Prefs.h"

namespace korvane {
namespace {

constexpr int kUnlockableGuns = 19;

const Pref<int> kSplash{"splash"};

}  // namespace

KORVANE_COMPONENT(Preferences, OPERATIONS(UnlockAllGuns));

void Preferences::UnlockAllGuns() {
    for (int number = 1; number <= kUnlockableGuns; ++number) GunUnlockPref(number).Set(1);
    SavePreferences();
}

void Preferences::OnApplicationQuit() { kSplash.Delete(); }

}  // namespace korvane
