/*
 * Keeps the accounts that enemies share: a registry of the enabled ones, the hit points with their
 * bar, and the player's credit for a kill. TakeHit gathers the hit counts and the time since the
 * first hit, and RecordKill later judges the kill by them, so the fatal hit has to be taken before
 * the kill is recorded. BeginDeath lets a death through once.
 */
#include "ai/damage/EnemyHealth.h"

#include "ai/MissionLink.h"
#include "ai/soldiers/EnemyAI.h"
#include "platform/core/Global.h"
#include "platform/core/Time.h"
#include "platform/ui/Image.h"
#include "shop/achievements/AchievementsManager.h"
#include "state/GameState.h"
#include "state/statistics/GameStatisticsManager.h"

namespace korvane {
namespace {

constexpr Color kHealthy{1, 0.92f, 0.016f};
constexpr Color kWounded{1, 0, 0};
constexpr int kHeadKillPoints = 50;
constexpr int kQuickKillPoints = 25;
constexpr float kQuickKillSeconds = 5;

Global<List<Ref<EnemyHealth>>> present;

}  // namespace

// Returns a filtered copy, so a caller can kill enemies while walking the list without disturbing
// the registry.
List<Ref<EnemyHealth>> EnemyHealth::Living() {
    List<Ref<EnemyHealth>> living = *present;
    std::erase_if(living, [](const Ref<EnemyHealth>& enemy) { return enemy->hitPoints <= 0; });
    return living;
}

void EnemyHealth::OnEnable() { present->emplace_back(this); }

void EnemyHealth::OnDisable() { std::erase(*present, Ref(this)); }

bool EnemyHealth::TakeHit(float damage, bool isHeadShot) {
    if (healthBar) healthBar->SetActive(true);
    if (hitPoints <= 0) return false;

    hitPoints = std::max(hitPoints - damage, 0.f);
    if (healthBarImage) {
        const float share = maxHealth > 0 ? hitPoints / maxHealth : 0;
        healthBarImage->fillAmount = Clamp01(share);
        // Exactly half already counts as wounded: 100 of 200 fills half the bar and shows red.
        healthBarImage->color = share > 0.5f ? kHealthy : kWounded;
    }
    const bool knife = GameState::GetInstance().currentWeapon == AllGuns::Knife;
    // A knife blow to the head goes down as a body hit.
    ++(isHeadShot && !knife ? hitHeadShotCount : hitBodyShotCount);
    // A negative value means not yet hit. A kill with a single hit therefore takes 0 seconds and
    // counts as quick.
    if (startTime < 0) startTime = Time::Now();
    timeTakenToKillFromFirstHit = Time::Now() - startTime;
    return true;
}

bool EnemyHealth::BeginDeath() {
    if (std::exchange(died, true)) return false;
    // Die can come without a fatal hit; zeroing the points takes the enemy out of Living and makes
    // TakeHit refuse it.
    hitPoints = 0;
    EnemyAI::StartleAround(Position(), 1);
    Battle::CountDeath();
    return true;
}

bool EnemyHealth::RecordKill(float distance) {
    const Ref<GameStatisticsManager> statistics = GameStatisticsManager::Instance();
    if (!statistics) return false;
    AchievementsManager& achievements = AchievementsManager::GetInstance();

    ++statistics->killsCurrentLevel;
    achievements.UpdateTotalKills();
    achievements.UpdateWeaponKills();
    // A tie is no head kill: one head and one body hit go on to the test for a quick kill.
    if (hitHeadShotCount > hitBodyShotCount) {
        ++statistics->headKillsCurrentLevel;
        achievements.UpdateHeadKills();
        statistics->GiveKillPoints(kHeadKillPoints, true);
    } else if (timeTakenToKillFromFirstHit < kQuickKillSeconds) {
        statistics->GiveKillPoints(kQuickKillPoints, false);
    }
    statistics->UpdateCurrentLevelAccuracy();

    if (distance <= statistics->longestShotDistanceCurrentLevel) return false;
    statistics->longestShotDistanceCurrentLevel = distance;
    return true;
}

}  // namespace korvane
