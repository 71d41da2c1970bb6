/*
 * Builds and runs the achievements screen: a row for each tier in the achievements model, and the
 * medals paid when a completed one is claimed. OnStart collects pointers to the tiers, sorts them
 * and makes the rows; a row reads its tier whenever SetUp runs. A claim goes from the row's
 * ClaimReward, which marks the tier, to the screen's Claim, which pays and refreshes the balance.
 * The hook at the end starts the reward popup's medal animation. The tiers belong to the model and
 * must stay in place while the screen points to them.
 */
#include "shop/achievements/AchievementsUI.h"

#include "ads/manager/AdsManagerJQ.h"
#include "ads/popup/AdRewardPopup.h"
#include "frontend/Showing.h"
#include "frontend/menu/GUIManager.h"
#include "platform/animation/Animator.h"
#include "platform/animation/StateHook.h"
#include "platform/core/Log.h"
#include "platform/scene/Registration.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "shop/achievements/AchievementsManager.h"
#include "state/Prefs.h"
#include "state/statistics/GameStatisticsManager.h"

namespace korvane {

KORVANE_COMPONENT(IndividualAchievement,
                  FIELDS(rewardValue, description, progressText, tickMark, completedButton, claimButton, bgProgress,
                         progress, parent),
                  OPERATIONS(SetUp, ClaimReward));
KORVANE_COMPONENT(AchievementsUI, FIELDS(scrollContent, medals, cash, row), OPERATIONS(Back, Claim, UpdateMedals));

namespace {

constexpr float kBalanceRefreshSeconds = 1;

/// "+ 06" below ten, "+ 12" from there.
std::string RewardText(int reward) { return reward < 10 ? fmt::format("+ 0{}", reward) : fmt::format("+ {}", reward); }

// The manager's running total is preferred; the stored total stands in only when there is no
// manager.
int MedalBalance() {
    const Ref<GameStatisticsManager> stats = GameStatisticsManager::Instance();
    return stats ? stats->totalMedals : kStatsTotalMedals.Get();
}

int CashBalance() {
    const Ref<GameStatisticsManager> stats = GameStatisticsManager::Instance();
    return stats ? stats->totalCash : kStatsTotalCash.Get();
}

}  // namespace

// The tier and the parent are set before SetUp, which returns at once without a tier. The row
// template must carry an IndividualAchievement, since the result of Get is dereferenced directly.
IndividualAchievement& IndividualAchievement::MakeAchievement(Achievement& _achievement, AchievementsUI& _parent) {
    auto& made = *Spawn(_parent.row, _parent.scrollContent).Get<IndividualAchievement>();
    made.achievement = &_achievement;
    made.parent = &_parent;
    made.SetUp();
    return made;
}

void IndividualAchievement::SetUp() {
    if (!achievement) return;
    Achievement& tier = *achievement;
    rewardValue->text = RewardText(tier.reward);
    tier.UpdateText();
    description->text = tier.text;
    progress->fillAmount = tier.progress;
    // The cast cuts the fraction off, so a progress of 0.756 reads 75 % and 0.999 still reads 99
    // %.
    progressText->text = fmt::format("{} %", static_cast<int>(tier.progress * 100));
    // Exactly one of the three flags is true, and claimed outranks completed: the row shows the
    // tick, the claim button or the progress bar. The reward stays visible in both unclaimed
    // cases.
    const bool claimed = tier.claimed;
    const bool claimable = tier.completed && !claimed;
    const bool open = !tier.completed && !claimed;
    SetShown(rewardValue->Object(), !claimed);
    SetAllShown({bgProgress, progress->Object(), progressText->Object()}, open);
    SetShown(claimButton, claimable);
    SetAllShown({tickMark, completedButton}, claimed);
}

void IndividualAchievement::ClaimReward() {
    if (!achievement || !achievement->IsClaimable()) return;
    {
        SaveBatch batch;  // the claim mark and its medals reach the disk together
        achievement->Claim();
        parent->Claim(achievement->reward);
    }
    // Redraws the row where it stands, once the batch has closed; the list is not sorted again
    // after a claim.
    SetUp();
}

// When this runs before OnStart has filled the lists, both loops pass over nothing. Later it
// renews only the descriptions; bars and buttons keep what SetUp last gave them.
void AchievementsUI::OnEnable() {
    AdsManagerJQ::Instance().ShowBannerAd();
    UpdateMedals();
    cash->text = std::to_string(CashBalance());
    for (Achievement* tier : allList) tier->UpdateText();
    for (const Ref<IndividualAchievement>& item : allUIAchievements) item->description->text = item->achievement->text;
}

void AchievementsUI::OnStart() {
    for (auto& [type, tiers] : AchievementsManager::GetInstance().allAchievements) {
        for (Achievement& tier : tiers) allList.push_back(&tier);
    }
    Sort();
    Display();
}

void AchievementsUI::Sort() {
    // An exchange sort, kept so that tiers of equal progress keep the order that players know.
    const int count = allList.Count();
    // Equal tiers can change places: with A at 0.2, B at 0.2 and C at 0.5, C is exchanged with A
    // and the result is C, B, A. A stable sort would give C, A, B, so putting one here changes
    // what is shown.
    for (int i = 0; i + 1 < count; ++i) {
        for (int j = i + 1; j < count; ++j) {
            if (allList[i]->progress < allList[j]->progress) std::swap(allList[i], allList[j]);
        }
    }
    claimedList.clear();
    for (Achievement* tier : allList) {
        if (tier->claimed) claimedList.push_back(tier);
    }
}

// Needs the claimedList that Sort fills: claimed tiers are skipped in the first pass and get their
// rows in the second.
void AchievementsUI::Display() {
    for (Achievement* tier : allList) {
        if (!tier->claimed) MakeItem(*tier);
    }
    for (Achievement* tier : claimedList) MakeItem(*tier);
}

void AchievementsUI::MakeItem(Achievement& achievement) {
    IndividualAchievement& item = IndividualAchievement::MakeAchievement(achievement, *this);
    item.Object().SetLocalScale(Vec3(1));
    allUIAchievements.push_back(&item);
}

void AchievementsUI::Claim(int _medals) {
    if (const Ref<AdRewardPopup> popup = AdRewardPopup::Instance()) {
        popup->ShowAchievementReward(AdRewardType::none, _medals);  // pays at once, and shows the medals flying
    } else if (const Ref<GameStatisticsManager> stats = GameStatisticsManager::Instance()) {
        stats->IncrementMedals(_medals);
    } else {
        Log::Warning("{} medals could not be paid: there is no statistics manager", _medals);
    }
    UpdateMedals();
    // The balance is read again a second later, so a total that changes after the first reading
    // still reaches the label.
    CallAfter(kBalanceRefreshSeconds, "UpdateMedals", &AchievementsUI::UpdateMedals);
}

void AchievementsUI::UpdateMedals() { medals->text = std::to_string(MedalBalance()); }

void AchievementsUI::Back() {
    AdsManagerJQ& ads = AdsManagerJQ::Instance();
    ads.HideBannerDouble();
    ads.AdmobHideBanner();
    if (const Ref<GUIManager> menu = GUIManager::Instance()) {
        menu->UpdateQuestsCount();
        SetShown(menu->mainGui, true);
    }
    Object().SetActive(false);
}

}  // namespace korvane

namespace korvane {

/// Starts the reward popup's medal animation when the animated state that lists it is left.
class StartMedalFlyAway : public StateHook {
public:
    // The popup is looked for on the parent of the animated object; without a parent or a popup
    // there, nothing happens.
    void OnStateExit(Animator& animator) const override {
        const Ref<SceneObject> above = animator.Object().Parent();
        if (!above) return;
        if (const Ref<AdRewardPopup> popup = above->Get<AdRewardPopup>()) popup->PlayClaimAnimation();
    }
};

KORVANE_STATE_HOOK(StartMedalFlyAway);

}  // namespace korvane
