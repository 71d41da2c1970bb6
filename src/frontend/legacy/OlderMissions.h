#pragma once

#include <string>

#include "platform/core/List.h"
#include "platform/net/Http.h"
#include "platform/render/Picture.h"
#include "platform/scene/Component.h"

namespace korvane {

/// The older mission map: one row of cards for the whole catalogue, a statement of the chosen mission typed out a
/// letter at a time, a red lock on a locked card that is pressed, and a missions button that the second web service
/// may turn on.
class MissionScroller : public Component {
public:
    static constexpr int kFillers = 3;  ///< empty places after the last card
    static constexpr int kShown = 4;

    Picture background;
    List<std::string> missionMainStatements;
    List<std::string> missionSecStatements;
    int scroll = 0;  ///< the card at the left

    // Read by the driver.
    std::string missionMainText;
    std::string missionSecText;
    bool setStatement = false;
    float timer = 0;
    int indexSecStatement = 0;
    int redLock = -1;  ///< the card whose red lock shows
    bool missionsInteractable = true;

    void LoadMissions();
    void ScrollToIndex(int index);
    void LockedClicked(int num);
    void RedLockedOFF();
    void SetMissionStatement(int num);
    void TestEnableMissions();
    int CardCount() const { return missionMainStatements.Count(); }

private:
    void OnStart() override;
    void OnFrame() override;
    void OnImmediateDraw() override;

    Routine CheckMissions();
    void DrawCard(int place, const Rect& rect);

    List<Picture> pictures;
    List<int> sprites;
    std::string tempStatement;
};

}  // namespace korvane
