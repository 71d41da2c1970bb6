/*
 * Drives the mission map from the choice of a chapter to the loading of a mission's scene. OnStart
 * builds the cards and reopens the chapter saved last, and both views go through ShowView, which
 * refreshes the title, the locks and the star progress together. PlayLevel turns down a mission
 * that has no catalogue position or is not downloaded, and otherwise records it before LoadRoutine
 * fills the card's bar and changes the scene. Catalogue positions count from 1, chapters and cards
 * from 0.
 */
#include "frontend/map/LevelManager.h"

#include "frontend/FrontEnd.h"
#include "frontend/Showing.h"
#include "frontend/download/DownloadingScreen.h"
#include "frontend/map/MissionCards.h"
#include "frontend/map/Progress.h"
#include "frontend/menu/GUIManager.h"
#include "online/analytics/TimeEvents.h"
#include "platform/scene/Registration.h"
#include "platform/scene/Scenes.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "state/GameState.h"
#include "state/Prefs.h"
#include "state/Translate.h"

namespace korvane {
namespace {

const Pref<int> kLastSelectedChapter{"lastSelectedChapter"};

// Three stars come to 0.99, just short of a full fill.
constexpr float kFillPerStar = 0.33f;
constexpr int kLoadingSteps = 20;
// With twenty steps, the bar takes about two seconds to fill.
constexpr float kLoadingStepSeconds = 0.1f;

// Visits the cards chapter by chapter, passing the two indices that the progress functions take.
// Rows may differ in length, and an empty one is passed over.
template <class Visit>
void ForEachCard(const MissionScrollerMultiple& rows, Visit visit) {
    for (int chapter = 0; chapter < std::ssize(rows.scrollItems); ++chapter) {
        const auto& cards = rows.scrollItems[chapter];
        for (int index = 0; index < std::ssize(cards); ++index) visit(*cards[index], chapter, index);
    }
}

}  // namespace

KORVANE_COMPONENT(LevelManager,
                  FIELDS(missionsCanvas, chaptersCanvas, titleText, chapterButtons, endlessNormalImages,
                         endlessTournamentImages, chapterLockDialogue, chapterLockedWindow, chapterLockText,
                         percentageText, fractionText, chapterLockProgress, progressIMage, missionErrorNotification,
                         playButtons, selectionFrames, selectedChapter, chapterSelected, startingLevel,
                         lastSelectedMission, downloadPanel, downloadBar, downloadText, downloadTextHeading, errorText,
                         sceneAssetDownloader),
                  OPERATIONS(SelectChapter, OpenMissionSelection, OpenChapterSelection,
                             CheckMissionLocksCompletedRewards, ChapterCheckLockedWarning, CalculateAndShowStars,
                             ShowWarningChapterWarning, HideChapterLockWindow, EnableEndlessTornamentImages, TakeToShop,
                             CheckMissionValidity, OpenMissionStatement, PlayLevel, DownloadScene,
                             CloseDownloadPanelButton));

// The text gives the plain requirement, while the divisor is held to at least 1 so that a chapter
// needing no stars does not divide by zero. With 30 stars of 40 the bar gets 0.75; with 50 of 40
// it gets 1.25, as nothing here caps it.
void ShowStarProgress(int chapter, Label& fraction, std::string_view slash, Image& bar) {
    fraction.text = fmt::format("{}{}{}", StarTotal(), slash, StarsToOpen(chapter));
    bar.fillAmount = static_cast<float>(StarTotal()) / static_cast<float>(std::max(StarsToOpen(chapter), 1));
}

void LevelManager::OnStart() {
    ShowTournamentArtwork(false);
    missionScrollerMultiple = Get<MissionScrollerMultiple>();
    // The cards must be loaded before SelectChapter, which shows one chapter's row and scrolls to
    // a card in it.
    missionScrollerMultiple->LoadMissions();
    SelectChapter(kLastSelectedChapter.Get());
}

void LevelManager::SelectChapter(int ch) {
    // The number may come from the saved preference, so it is brought into range before it serves
    // as an index and is saved again.
    selectedChapter = std::clamp(ch, 0, kEndlessChapter);
    missionScrollerMultiple->ShowOnly(selectedChapter);
    kLastSelectedChapter.Set(selectedChapter);
    SavePreferences();
    OpenMissionSelection();
    missionScrollerMultiple->ScrollToIndex(CurrentCard(selectedChapter), selectedChapter);
}

void LevelManager::OpenMissionSelection() { ShowView(true); }

void LevelManager::OpenChapterSelection() { ShowView(false); }

void LevelManager::ShowView(bool missions) {
    chapterSelected = missions;
    ShowEither(missions, missionsCanvas, chaptersCanvas);
    titleText->SetTerm(missions ? "Select Mission" : "Select Chapter");
    // Locks are worked out anew at each switch, so stars won since the last one count.
    CheckAndUpdateChapterLockState();
    CheckMissionLocksCompletedRewards();
    chapterLockDialogue->SetActive(missions && IsStarLocked(selectedChapter));
    ShowStarProgress(selectedChapter, *chapterLockText, " / ", *chapterLockProgress);
}

void LevelManager::CheckAndUpdateChapterLockState() {
    // Each button is matched by its own chapterNumber, so the order of the list does not matter.
    for (const Ref<ChapterButton>& button : chapterButtons) button->SetStateNew(IsStarLocked(button->chapterNumber));
}

void LevelManager::CheckMissionLocksCompletedRewards() {
    // The rows are null until OnStart gets them; a view opened earlier leaves the cards alone.
    if (!missionScrollerMultiple) return;
    ForEachCard(*missionScrollerMultiple, [](MissionScrollItem& card, int chapter, int index) {
        IsCardOpen(chapter, index) ? card.UnlockMission() : card.LockMission();
    });
}

bool LevelManager::ChapterCheckLockedWarning(int ch) const { return IsStarLocked(ch); }

void LevelManager::CalculateAndShowStars() {
    ForEachCard(*missionScrollerMultiple, [](MissionScrollItem& card, int chapter, int index) {
        card.AssignStars(static_cast<float>(BestStars(chapter, index)) * kFillPerStar);
    });
}

void LevelManager::ShowWarningChapterWarning() {
    ShowStarProgress(selectedChapter, *fractionText, "/", *progressIMage);
    // The product is taken in 64 bits so that a large star total cannot overflow, and the division
    // rounds down: 2 stars of 3 show 66%.
    percentageText->text = fmt::format("{}%", int64_t{100} * StarTotal() / std::max(StarsToOpen(selectedChapter), 1));
    chapterLockedWindow->SetActive(true);
}

void LevelManager::ShowTournamentArtwork(bool shown) {
    SetAllShown(endlessNormalImages, !shown);
    SetAllShown(endlessTournamentImages, shown);
}

void LevelManager::TakeToShop() { GUIManager::Instance()->showWeapons(); }

void LevelManager::OpenMissionStatement(int num) {
    // Here -1 means that nothing was chosen yet. The latch keeps a second tap from starting
    // another LoadRoutine; CloseDownloadPanel calls PlayLevel directly and is not held by it.
    if (lastSelectedMission != -1) return;
    lastSelectedMission = num;
    PlayLevel(num);
}

void LevelManager::PlayLevel(int missionNum) {
    GUIManager::Instance()->MissionSelect();
    const MissionDetails& catalogue = MissionDetails::GetInstance();
    const int position = catalogue.GetMissionNumberFromEnum(missionNum);
    // Returning here leaves the current mission and the saved level as they were, though
    // MissionSelect has already run.
    if (position < 1 || !GameState::CheckIsGameDownloaded(missionNum)) return;

    startingLevel = true;
    if (TimeEvents::instance) TimeEvents::instance->AddMissionNum(missionNum);
    GameState& state = GameState::GetInstance();
    state.currentMission = static_cast<AllMissions>(missionNum);
    state.currentMissionTitle = catalogue.AtPosition(position)->title;
    // This stores the catalogue position, whereas currentMission above holds the enum value.
    kCurrentLevel.Set(position);
    Start(LoadRoutine(position));
}

Routine LevelManager::LoadRoutine(int position) {
    // The lookup counts from 0, so position 1 is asked for as 0.
    const MissionDetails::ChapterAndIndex place = MissionDetails::GetInstance().GetMissionChapterAndIndex(position - 1);
    const Ref<Image> bar = missionScrollerMultiple->scrollItems[place.chapter][place.index]->progressBar;
    bar->Object().Parent()->SetActive(true);
    for (int step = 1; step <= kLoadingSteps; ++step) {
        co_await Seconds(kLoadingStepSeconds);
        // The cast keeps the division from being done in integers, which would give 0 until the
        // last step; step 5 gives 0.25.
        bar->fillAmount = static_cast<float>(step) / kLoadingSteps;
    }
    // The story opens the campaign: the first mission, or while that is not in the build, the first that is.
    Scenes::Load(position == OpeningPosition() ? kStoryIntroScene : kMissionIntroScene);
}

}  // namespace korvane

namespace korvane {

bool LevelManager::CheckMissionValidity(int missionNumber) {
    const AllGuns primary = GameState::GetInstance().primaryWeapon;
    const bool sniper = primary == AllGuns::Sniper || primary == AllGuns::Sniper_1 || primary == AllGuns::Sniper_2;
    // Just one mission makes a demand; any other passes with whatever gun is equipped.
    const bool valid = missionNumber != k_JungleDay_Easy || sniper;
    if (missionErrorNotification) {
        missionErrorNotification->Object().SetActive(!valid);
        if (!valid)
            missionErrorNotification->text = Translate("Primary weapon must be a Sniper Rifle for this mission");
    }
    // A pass leaves these lists untouched, so whatever an earlier refusal hid is not shown again
    // from here.
    if (!valid) {
        SetAllShown(playButtons, false);
        SetAllShown(selectionFrames, false);
    }
    return valid;
}

}  // namespace korvane
