/*
 * Keeps the older shops' medals, ownership flags and tile names. The balance lives in the
 * statistics manager while one exists and in the saved total otherwise; Medals and SetMedals
 * choose in the same way, so PayMedals takes from the balance it has just checked. SetMedals saves
 * at once, whereas SetOwned only sets the preference and leaves SavePreferences to its caller.
 */
#include "shop/legacy/OlderShop.h"

#include <fmt/format.h>

#include "frontend/menu/GUIManager.h"
#include "platform/storage/PreferenceStore.h"
#include "platform/ui/Gui.h"
#include "state/Prefs.h"
#include "state/Translate.h"
#include "state/statistics/GameStatisticsManager.h"

namespace korvane::older {

namespace {

const Pref<int> kArmorUpgrade{"ArmorUpgrade"};

const Picture kPanel{"ui/art/panel"};

}  // namespace

int Medals() {
    const Ref<GameStatisticsManager> stats = GameStatisticsManager::Instance();
    return stats ? stats->totalMedals : kStatsTotalMedals.Get();
}

void SetMedals(int medals) {
    if (const Ref<GameStatisticsManager> stats = GameStatisticsManager::Instance()) {
        stats->totalMedals = medals;
        stats->SaveStats();
        return;
    }
    kStatsTotalMedals.Set(medals);
    SavePreferences();
}

// A negative price is refused, since subtracting it would raise the balance. A price of 0, or one
// equal to the whole balance, goes through.
bool PayMedals(int price) {
    const int medals = Medals();
    if (price < 0 || medals < price) return false;
    SetMedals(medals - price);
    return true;
}

bool Owned(int tile) { return Pref<int>(fmt::format("weapon{}", tile)).Get() == 1; }
void SetOwned(int tile) { Pref<int>(fmt::format("weapon{}", tile)).Set(1); }
int ArmorUpgrades() { return kArmorUpgrade.Get(); }

void PlayClick() {
    if (const Ref<GUIManager> menu = GUIManager::Instance()) menu->ButtonClick();
}

std::string TileName(int tile) {
    static constexpr const char* kNames[kTiles] = {"M1911",         "MP-5",    "AK-47",        "Shotgun", "M4",
                                                   "Sniper Rifle",  "Uzi CO2", "Sniper Rifle", "SWAT",    "FNP-90",
                                                   "DSR 50 Sniper", "Grenade", "Armor"};
    // The range check comes before the array is indexed; a tile outside 0 to 12 gets an empty
    // name.
    if (tile < 0 || tile >= kTiles) return {};
    // The makes stand as they are; the kinds are words of the player's language.
    const std::string_view name = kNames[tile];
    const bool isKind = name == "Shotgun" || name == "Sniper Rifle" || name == "Grenade" || name == "Armor";
    return isKind ? Translate(name) : std::string(name);
}

void DrawPanel(const Rect& rect, float shade) { Gui::Box(rect, kPanel, {shade, shade, shade, 0.94f}); }

}  // namespace korvane::older
