/*
 * Fills the menu's statistics labels for a mode and records the chosen mode. Select goes through
 * ShowStatisticsOf, which can also be called alone to look at a mode's figures without storing a
 * choice. The medal count does not depend on the mode: OnFrame copies it from GUIManager's own
 * label.
 */
#include "frontend/menu/ModeSelector.h"

#include "frontend/Showing.h"
#include "frontend/menu/GUIManager.h"
#include "platform/scene/Registration.h"
#include "platform/storage/Pref.h"
#include "platform/text/Localisation.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "state/GameState.h"
#include "state/statistics/GameStatisticsManager.h"

namespace korvane {
namespace {

const Pref<std::string> kGameMode{"Fraywood_GameMode"};

}  // namespace

KORVANE_COMPONENT(ModeSelector,
                  FIELDS(totalKillStats, totalHeadShotKillStats, overallAccuracyStats, longestShotStats, totalTimeStats,
                         totalMedalsStats, gameModeText, gameModeImage, heroicSprite, legendarySprite, HeroicSelected,
                         LegendarySelected, HeroicSelectedSettings, LegendarySelectedSettings));

void ModeSelector::OnFrame() { totalMedalsStats->text = Get<GUIManager>()->MainMenuMedals->text; }

void ModeSelector::ShowStatisticsOf(GameMode mode) {
    const auto totals = GameStatisticsManager::Instance()->LifetimeOf(mode);
    totalKillStats->text = std::to_string(totals.kills);
    totalHeadShotKillStats->text = std::to_string(totals.headKills);
    overallAccuracyStats->text = fmt::format("{}%", totals.accuracy);
    longestShotStats->text = fmt::format("{}{}", totals.longestShot, Localisation::Translate("m"));
    // The fraction is cut off before the rounding, so 59.9 seconds count as 59 and not 60.
    totalTimeStats->text = GUIManager::GetTimeString(RoundToInt(std::trunc(totals.seconds)));
    ShowEither(mode == GameMode::Heroic, HeroicSelected, LegendarySelected);
}

void ModeSelector::Select(GameMode mode) {
    const bool heroic = mode == GameMode::Heroic;
    // Both choices put the first mode in the state, the pref and the label; only the picture, the
    // statistics and the button marks follow `mode`.
    const std::string played(NameOf(GameMode::Heroic));
    ShowStatisticsOf(mode);
    ShowEither(heroic, HeroicSelectedSettings, LegendarySelectedSettings);
    GameState::GetInstance().currentGameMode = GameMode::Heroic;
    kGameMode.Set(played);
    gameModeImage->picture = heroic ? heroicSprite : legendarySprite;
    gameModeText->SetTerm(played);
}

}  // namespace korvane
