#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/Template.h"
#include "state/tables/MissionDetails.h"

namespace korvane {

class Image;
class Label;
class ScrollView;

/// One mission's card on the map.
class MissionScrollItem : public Component {
public:
    Ref<Image> missionImage;
    Ref<Label> missionNumber, missionTitle, missionDescription;
    Ref<Image> starsImage, progressBar;  ///< each is shown and hidden with its parent
    Ref<SceneObject> lockImage;
    Ref<SceneObject> comingSoon;  ///< for a mission that is not installed
    Ref<SceneObject> playMark;
    Ref<SceneObject> lockedNote;  ///< what opens a locked card, in place of its briefing
    bool locked = true;

    void AssignMission(const MissionDetails::Mission& assigned);
    void LockMission() { SetLocked(true); }
    void UnlockMission() { SetLocked(false); }
    void AssignStars(float fill);
    void PlayMission();

private:
    void OnEnable() override { ShowTexts(); }
    void ShowTexts();
    void SetLocked(bool lock);

    const MissionDetails::Mission* mission = nullptr;
};

/// The row of cards of each chapter.
class MissionScrollerMultiple : public Component {
public:
    List<Ref<ScrollView>> scroll;  ///< by chapter
    Template ScrollItem;
    List<List<Ref<MissionScrollItem>>> scrollItems;

    void LoadMissions();
    int GetLevelForChapter(int ch) const;
    void ScrollToIndex(int index, int ch);
    void ShowOnly(int ch);
};

/// One card of the chapter list.
class ChapterButton : public Component {
public:
    int chapterNumber = 0;
    Ref<SceneObject> normalState, lockedState;
    Ref<Label> fractionText;
    Ref<Image> progressIMage;   ///< towards the stars that open it
    Ref<Image> progressIMage2;  ///< through its missions

    /// 0 is open, anything else locked.
    void SetState(int state);
    /// The same, with its progress.
    void SetStateNew(int state);
};

}  // namespace korvane
