/*
 * Fills the cards and chapter buttons of the map from the mission catalogue. LoadMissions spawns a
 * card for each mission under its chapter's scroll row, and AssignMission ties the card to its
 * catalogue entry and locks it. A card stays locked until UnlockMission is called, and its lock
 * decides what PlayMission does. Chapter buttons read their progress from the access rules instead
 * of from the cards.
 */
#include "frontend/map/MissionCards.h"

#include "frontend/Showing.h"
#include "frontend/map/LevelManager.h"
#include "frontend/map/Progress.h"
#include "frontend/menu/MenuPorts.h"
#include "platform/scene/Registration.h"
#include "platform/ui/Frame.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/controls/ScrollView.h"
#include "state/MissionFacts.h"
#include "state/Prefs.h"

namespace korvane {

KORVANE_COMPONENT(MissionScrollItem,
                  FIELDS(missionImage, missionNumber, missionTitle, missionDescription, starsImage, progressBar,
                         lockImage, comingSoon, playMark, lockedNote, locked),
                  OPERATIONS(PlayMission));
KORVANE_COMPONENT(MissionScrollerMultiple, FIELDS(scroll, ScrollItem), OPERATIONS(GetLevelForChapter, ScrollToIndex));
KORVANE_COMPONENT(ChapterButton,
                  FIELDS(chapterNumber, normalState, lockedState, fractionText, progressIMage, progressIMage2),
                  OPERATIONS(SetState));

void MissionScrollItem::AssignMission(const MissionDetails::Mission& assigned) {
    // The card keeps a pointer into the catalogue, not a copy, so the catalogue's lists must stay
    // in place for as long as the card lives.
    mission = &assigned;
    const int position = assigned.missionIndex + 1;
    const bool endless = IsEndlessMission(assigned.enumValue);
    Object().SetName(fmt::format("Mission {}", position));
    missionImage->picture = Picture(fmt::format("Missions/Maps1/{}", assigned.SpriteNo));
    // Positions count from 1 and are padded to two digits: missionIndex 0 shows "01".
    missionNumber->text = fmt::format("{:02}", position);
    missionNumber->Object().Parent()->SetActive(!endless);
    starsImage->Object().Parent()->SetActive(!endless);
    comingSoon->SetActive(!IsMissionInstalled(assigned.enumValue));
    ShowTexts();
    LockMission();
}

void MissionScrollItem::ShowTexts() {
    // OnEnable also comes here, and may do so before a mission is assigned.
    if (!mission) return;
    missionTitle->text = mission->TranslateName(mission->title);
    missionDescription->text = mission->Translate(mission->description);
}

void MissionScrollItem::SetLocked(bool lock) {
    // A locked picture is tinted to half on each colour channel, while its alpha stays 1.
    const float shade = lock ? 0.5f : 1;
    locked = lock;
    ShowEither(lock, lockImage, playMark);
    missionDescription->Object().SetActive(!lock);
    // An endless stand opens with its chapter's stars, which the chapter's own notice tells.
    SetShown(lockedNote, lock && mission && !IsEndlessMission(mission->enumValue));
    missionImage->color = Color{shade, shade, shade, 1};
}

void MissionScrollItem::AssignStars(float fill) { starsImage->fillAmount = fill; }

void MissionScrollItem::PlayMission() {
    // The banner is hidden and the press counted before the lock is looked at, so presses on
    // locked cards count too.
    menuPorts->hideBottomBanner();
    kFirstPlay.Add(1);
    LevelManager& map = *LevelManager::Instance();
    if (!locked) return map.OpenMissionStatement(mission->enumValue);
    // A card that is locked although its chapter has enough stars gives no warning; the press just
    // ends here.
    if (IsStarLocked(map.selectedChapter)) map.ShowWarningChapterWarning();
}

void MissionScrollerMultiple::LoadMissions() {
    for (const List<MissionDetails::Mission>& missions : MissionDetails::GetInstance().chaptersList) {
        // The size before the new row is added is the chapter number, so scrollItems must be empty
        // on entry and scroll needs a row for each chapter.
        const int chapter = static_cast<int>(scrollItems.size());
        List<Ref<MissionScrollItem>>& cards = scrollItems.emplace_back();
        for (const MissionDetails::Mission& mission : missions) {
            cards.push_back(Spawn(ScrollItem, &scroll[chapter]->content->Object()).Get<MissionScrollItem>());
            cards.back()->AssignMission(mission);
        }
    }
}

int MissionScrollerMultiple::GetLevelForChapter(int ch) const { return CurrentCard(ch); }

void MissionScrollerMultiple::ScrollToIndex(int index, int ch) {
    if (ch == kEndlessChapter) return;
    const int last = static_cast<int>(scrollItems[ch].size()) - 1;
    // An index past the end goes to the last card: 7 in a row of 5 scrolls to card 4. The row must
    // hold a card, or the upper bound would be -1, below the lower one.
    scroll[ch]->ScrollTo(scrollItems[ch][std::clamp(index, 0, last)]->Object());
}

void MissionScrollerMultiple::ShowOnly(int ch) {
    for (const Ref<ScrollView>& row : scroll) row->Object().SetActive(row == scroll[ch]);
}

void ChapterButton::SetState(int state) { ShowEither(state == 0, normalState, lockedState); }

void ChapterButton::SetStateNew(int state) {
    SetState(state);
    if (state != 0) return ShowStarProgress(chapterNumber, *fractionText, "/", *progressIMage);
    const size_t cards = MissionDetails::GetInstance().chaptersList[chapterNumber].size();
    // The current card counts as reached: card 4 of 10 fills 5 / 10 = 0.5. Without the casts the
    // integer division would give 0 until the last card.
    progressIMage2->fillAmount = static_cast<float>(CurrentCard(chapterNumber) + 1) / static_cast<float>(cards);
}

}  // namespace korvane
