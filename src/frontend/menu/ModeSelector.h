#pragma once

#include "platform/render/Picture.h"
#include "platform/scene/Component.h"
#include "state/Identifiers.h"

namespace korvane {

class Image;
class Label;

/// The menu's two pairs of mode buttons, and the lifetime statistics of the mode that they name.
class ModeSelector : public Component {
public:
    Ref<Label> totalKillStats, totalHeadShotKillStats, overallAccuracyStats, longestShotStats, totalTimeStats;
    Ref<Label> totalMedalsStats, gameModeText;
    Ref<Image> gameModeImage;
    Picture heroicSprite, legendarySprite;
    Ref<SceneObject> HeroicSelected, LegendarySelected, HeroicSelectedSettings, LegendarySelectedSettings;

    void ShowStatisticsOf(GameMode mode);
    /// The second mode only changes the menu's looks: missions are always played in the first.
    void Select(GameMode mode);

private:
    void OnFrame() override;
};

}  // namespace korvane
