/*
 * Gives a newly made enemy its health, gun, ranges, grenades, route and target from its wave entry
 * and preset. AssignEnemyProperties builds an Outfitter for one enemy, which finds the preset
 * first and then fills in the components. A stationary shooter is done after its gun, while a
 * soldier goes on to the steps for cover-takers or patrollers. Those steps adjust figures that the
 * common steps have set, so the order matters. The mission, the alarm and endless mode decide the
 * target. Small functions at the end set the size and make-up of endless waves.
 */
#include "mission/waves/Outfitting.h"

#include "ai/damage/CharacterDamage.h"
#include "ai/emplacements/StationaryShooter.h"
#include "ai/soldiers/EnemyAI.h"
#include "ai/soldiers/EnemyAINew.h"
#include "ai/weapons/Launchers.h"
#include "ai/weapons/NPCAttack.h"
#include "mission/GameController.h"
#include "mission/script/Script.h"
#include "platform/core/Random.h"
#include "platform/storage/Pref.h"
#include "player/explosives/GrenadeScript.h"
#include "state/GameState.h"
#include "state/Tags.h"

namespace korvane {
namespace {

using Script::Mission;

// Holds 0 until the player has met a first rocket man. It is a stored preference, so the lesson is
// not repeated in a later session.
const Pref<int> kBazookaFireFirst{"BazookaFireFirst"};

constexpr float kSeesEverything = 999;
constexpr float kHitPointsAStep = 50;
constexpr float kDamageAStep = 0.5f;
// Kept as a string so that a reference can be bound either to it or to the tag in an entry,
// without a copy.
const std::string kPlayerTag(Tags::kPlayer);

/// Where the player stays put, cover-taking soldiers come for him and open fire from a distance drawn from a band.
constexpr struct {
    AllMissions mission;
    int nearest, farthest;
} kFiringBands[] = {{k_SeaPortSniper, 35, 44},
                    {k_SeaPortSniper2, 55, 64},
                    {k_SeaPortNight_CarGunners, 20, 24},
                    {k_SeaPortNight_Flares, 55, 64}};

/// How much farther a patrolling soldier who is sent after the player sees and shoots.
struct Reach {
    float sight, shots;
};

// Sight is added to attackRange, shots to both shootRange and dontComeCloserRange. By default a
// soldier with ranges of 40, 20 and 10 ends up with 55, 35 and 25.
Reach ExtraReachIn(AllMissions mission) {
    switch (mission) {
        case k_JungleNight_First: return {1014, 0};
        case k_JungleNight_Getaway: return {1014, 7};
        case k_CompoundDay_Bombers: return {15, 0};
        case k_JungleDaySniper_Legendary: return {1014, 15};
        default: return {15, 15};
    }
}

// Holds references to the game, the entry and the preset, so it must not outlive them. A missing
// preset throws in the constructor, before anything on the enemy has been changed.
class Outfitter {
public:
    Outfitter(const GameController& game, const EnemyEntry& entry)
        : game(game), entry(entry), preset(PresetOf(entry)), kind(KindOfPreset(entry.difficulty)) {}

    void Outfit(SceneObject& enemy) const {
        enemy.GetInChildren<EnemyHealth>()->hitPoints = static_cast<float>(preset.hitPoints);
        if (const auto shooter = enemy.GetInChildren<StationaryShooter>()) {
            Arm(*shooter);
            shooter->shootRange = static_cast<float>(preset.shootRange);
            // A stationary shooter gets no route, grenades or target here, and the soldier
            // components fetched below are not asked of it.
            return;
        }
        EnemySoldier& soldier = *enemy.Get<EnemySoldier>();
        Arm(*enemy.Get<NPCAttack>());
        enemy.Get<NPCAttack>()->burstShots = preset.burstShots;
        // Has to run before the steps for the two kinds of soldier, which overwrite, swap or add
        // to these figures. Called later, it would undo them.
        GiveFigures(soldier);
        GiveGrenades(soldier);
        GiveRoute(soldier);
        if (const auto coverTaker = enemy.Get<EnemyAINew>()) return OutfitCoverTaker(*coverTaker);
        OutfitPatroller(*enemy.Get<EnemyAI>());
    }

private:
    static const LevelConfiguration& Tables() { return GameState::GetInstance().allGamesConfiguration; }

    static const EnemyPreset& PresetOf(const EnemyEntry& entry) {
        // A custom entry must bring its own preset, and value() throws if it does not. The
        // reference returned points into the entry or the shared tables.
        if (entry.difficulty == "Custom") return entry.custom.value();
        const EnemyPreset* preset = Tables().FindPreset(entry.difficulty);
        if (!preset) throw Fault("there is no enemy preset \"{}\"", entry.difficulty);
        return *preset;
    }

    template <class Gun>
    void Arm(Gun& gun) const {
        gun.damage = preset.damage;
        gun.damageX = preset.distanceDamageX;
        gun.fireRate = preset.fireRate;
        gun.accuracy = preset.accuracy;
    }

    void GiveFigures(EnemySoldier& soldier) const {
        soldier.shootRange = static_cast<float>(preset.shootRange);
        soldier.attackRange = static_cast<float>(preset.activateRange);
        soldier.listenRange = static_cast<float>(preset.listenRange);
        soldier.deathRange = static_cast<float>(preset.deathAlertRadius);
        soldier.dontComeCloserRange = static_cast<float>(preset.stopDistance);
        soldier.shootDurationMin = preset.shootDurationMin;
        soldier.shootDurationMax = preset.shootDurationMax;
        soldier.runSpeed = preset.speed;
        // A preset may leave the angle out, and the soldier then keeps the one he has.
        soldier.viewAngle = preset.viewAngle.value_or(soldier.viewAngle);
    }

    void GiveGrenades(EnemySoldier& soldier) const {
        const std::optional<std::string> name = GrenadePresetName(entry.difficulty);
        // The difficulty decides whether there are grenades at all. A static soldier also needs
        // the entry's permission, while the other kinds do not.
        if (!name || (kind == EnemyKind::Static && !entry.canThrowGrenade)) return;
        game.Guard([&] {
            const GrenadePreset* grenade = Tables().FindGrenadePreset(*name);
            if (!grenade) throw Fault("there is no grenade preset \"{}\"", *name);
            soldier.grenadeConfig.SetGrenadeConfig(true, grenade->throwTime, grenade->throwDistanceActivate,
                                                   grenade->throwDistanceDeActivate, grenade->damageRadius,
                                                   grenade->damage);
        });
    }

    void GiveRoute(Soldier& soldier) const {
        soldier.doPatrol = soldier.walkOnPatrol = entry.doPatrol;
        soldier.patrolOnce = entry.doPatrol && entry.patrolOnce;
        // Asks whether an index is present and not whether it is nonzero, so way point 0 can be
        // used.
        if (entry.doPatrol && entry.wayPointIndex) soldier.firstWayPoint = game.wayPoints[*entry.wayPointIndex];
    }

    void OutfitCoverTaker(EnemyAINew& soldier) const {
        soldier.minBurstsInCover = preset.minBurstsInCover;
        soldier.maxBurstsInCover = preset.burstsInCover;
        soldier.coverTime = preset.stayInCover;
        soldier.minCoverPercentage = preset.percentageCoverRange;
        if (const auto launcher = soldier.Get<BazookaFire>()) SightIn(*launcher);

        // An alarm overrides the entry's orders: whoever arrives after it gets the player as his
        // target.
        const bool hasOrders = entry.targetTag && !game.alarmRaised;
        const std::string& tag = hasOrders ? *entry.targetTag : kPlayerTag;
        if (hasOrders && Mission() == k_SeaPortSniper) soldier.enemyMarker->SetActive(true);
        if (Mission() == k_SeaPortNight_CarProtect) soldier.SetTarget(tag, false);

        for (const auto& band : kFiringBands) {
            if (band.mission != Mission()) continue;
            // The upper bound is passed one higher so that the farthest distance can be drawn as
            // well: a band of 35 to 44 is asked for as 35 and 45.
            soldier.shootRange = static_cast<float>(Random::Range(band.nearest, band.farthest + 1));
            // Replaces the preset's value set at the top of this method.
            soldier.minCoverPercentage = 0;
            soldier.SetTarget(tag, true);
            // Follows the range just drawn: 20 to 24 for shooting gives 15 to 19 for stopping.
            if (Mission() == k_SeaPortNight_CarGunners) soldier.dontComeCloserRange = soldier.shootRange - 5;
        }
        if (game.isEndless) {
            const auto step = static_cast<float>(GetEndlessWaveStep(game.currentWaveIndex));
            // Added to what the soldier already has. In step 3 that makes 150 more hit points and
            // 1.5 more damage. Patrollers and bombers get no such increase.
            soldier.Get<CharacterDamage>()->hitPoints += kHitPointsAStep * step;
            soldier.Get<NPCAttack>()->damage += kDamageAStep * step;
            soldier.SetTarget(tag, true);
        }
    }

    /// The very first rocket man that a player meets does not miss, so that the lesson is learnt.
    void SightIn(BazookaFire& launcher) const {
        launcher.accuracy = preset.accuracy;
        if (kBazookaFireFirst.Get() != 0) return;
        launcher.accuracy = 100;
        kBazookaFireFirst.Set(1);
        SavePreferences();
    }

    void OutfitPatroller(EnemyAI& soldier) const {
        soldier.enemyDifficulty = entry.difficulty;
        soldier.isStaticEnemy = kind == EnemyKind::Static;
        soldier.isStealthMode = kind == EnemyKind::Stealth;
        // Comes before GiveTarget, which may lengthen the ranges that are swapped for a bomber.
        if (kind == EnemyKind::Suicide) OutfitBomber(soldier);
        if (Mission() == k_JungleNight_Sniper || Mission() == k_JungleDaySniper_Legendary)
            soldier.enemyMarker->SetActive(true);
        GiveTarget(soldier);
    }

    void OutfitBomber(EnemyAI& bomber) const {
        bomber.isSuicideBomber = true;
        bomber.suicideTimer = preset.explodeTimer;
        bomber.Get<GrenadeScript>()->radius = preset.blastRadius;
        // With a preset shootRange of 12 and a stopDistance of 3, the bomber gets 3 and 12.
        std::swap(bomber.shootRange, bomber.dontComeCloserRange);
        if (!game.isEndless) return;
        bomber.attackRange = kSeesEverything;
        // Set here because GiveTarget leaves early in endless mode unless the alarm is raised.
        bomber.SetTarget(entry.targetTag.value_or(kPlayerTag), true);
    }

    void GiveTarget(EnemyAI& soldier) const {
        if (Mission() == k_PathwayRescue_Hostage && game.currentWaveIndex > 0) {
            // From the second wave on, a soldier who can move goes for the player in about 33 of
            // 100 cases and otherwise for the hostage. A static one gets the player whatever is
            // drawn.
            const bool player = Random::Range(0, 100) < 33 || soldier.isStaticEnemy;
            return soldier.SetTarget(player ? kPlayerTag : std::string(Tags::kHostage), false);
        }
        // Without an alarm, a soldier who has no orders or belongs to an endless wave gets no
        // target here. Past this line the entry has a tag whenever the alarm is not raised, so the
        // next line can read it.
        if (!game.alarmRaised && (!entry.targetTag || game.isEndless)) return;
        const std::string& tag = game.alarmRaised ? kPlayerTag : *entry.targetTag;
        soldier.SetTarget(tag, true);

        if (tag == Tags::kTarget1 && Mission() == k_JungleNight_Sniper) {
            // One draw serves for both ranges, so the soldier shoots from the distance at which he
            // stops.
            soldier.shootRange = soldier.dontComeCloserRange = static_cast<float>(Random::Range(10, 22));
        } else if (tag == kPlayerTag && !game.isEndless && Mission() != k_PathwayRescue_Hostage) {
            const Reach extra = ExtraReachIn(Mission());
            soldier.attackRange += extra.sight;
            soldier.shootRange += extra.shots;
            soldier.dontComeCloserRange += extra.shots;
        }
    }

    const GameController& game;
    const EnemyEntry& entry;
    const EnemyPreset& preset;
    EnemyKind kind;
};

}  // namespace

void AssignEnemyProperties(const GameController& game, SceneObject& enemy, const EnemyEntry& entry) {
    Outfitter(game, entry).Outfit(enemy);
}

// Rises every second wave up to 3: waves 1 and 2 give 0, 3 and 4 give 1, 5 and 6 give 2, and 7
// onwards give 3. The clamp also keeps wave 0 at step 0.
int GetEndlessWaveStep(int wave) { return std::clamp((wave - 1) / 2, 0, 3); }

// Grows from 3 enemies in the first waves to 6 from wave 7 on.
int EndlessWaveSize(int wave) { return 3 + GetEndlessWaveStep(wave); }

// Counted from 0, positions 0 to 3 are cover-takers, 4 is a bomber and the rest are rocket men.
// With the sizes above, a bomber first fits into wave 5 and a rocket man into wave 7.
std::string GetEndlessDifficulty(int position) {
    return position < 4 ? "CoverE" : position == 4 ? "Suicide1" : "Bazooka1";
}

}  // namespace korvane
