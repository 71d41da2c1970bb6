/*
 * Reads the current mission as the scene comes up and switches scene objects on or off to match.
 * Three of the components do this when they are created and the pickups do it at the start. Each
 * decides once and does not look again, so the mission must be chosen before the scene's objects
 * are created. The components do not call one another, but the seaport ones lean on the order of
 * the mission values, so that order and the lists here must change together.
 */
#include "ai/common/Senses.h"
#include "ai/cover/CoverParent.h"
#include "mission/script/Script.h"
#include "platform/core/Log.h"
#include "platform/physics/Physics.h"
#include "platform/scene/Registration.h"

// Missions share scenes. These components leave standing only what belongs to the mission being played.
namespace korvane {

using Script::Mission;

/// Shows an object in the listed missions only.
class OnlyInMissions : public Component {
public:
    // An empty list hides the object in every mission.
    List<int> missions;

private:
    void OnCreate() override { Object().SetActive(missions.Contains(Mission())); }
};

KORVANE_COMPONENT(OnlyInMissions, FIELDS(missions));

/// The seaport's sets of props.
class MissionObjectsEnable : public Component {
public:
    using Objects = List<Ref<SceneObject>>;

    Ref<SceneObject> seaportFirstObjects, seaportSecondObjects, seaportCollectionObjects, seaportSniperObjects,
        seaportEnemySnipersObjects, seaportSniper2Objects, seaportEnemyBazookasObjects;
    // Each night mission has a pair of lists: what it needs, and what must go away while it is
    // played.
    Objects seaportNight_CarGunnersObjects, seaportNight_CarGunnersObjectsDisable;
    Objects seaportNight_CarProtectObjects, seaportNight_CarProtectObjectsDisable;
    Objects seaportNight_FlaresObjects, seaportNight_FlaresObjectsDisable;
    Objects seaportNight_ThunderObjects, seaportNight_ThunderObjectsDisable;
    Objects seaportNight_EscapeObjects, seaportNight_EscapeObjectsDisable;

private:
    void OnCreate() override {
        // The order must follow the mission values counted up from k_SeaPortFirst, because the
        // position in this list is what picks the mission.
        const Objects byDay = {seaportFirstObjects,        seaportSecondObjects,       seaportCollectionObjects,
                               seaportSniperObjects,       seaportEnemySnipersObjects, seaportSniper2Objects,
                               seaportEnemyBazookasObjects};
        // Entry 0 is shown in k_SeaPortFirst, entry 1 in the mission whose value is one higher,
        // and so on. In a mission outside these seven all of them are hidden. Wrapping the entry
        // in a list lets Switch skip one that is not set.
        for (int i = 0; i < byDay.Count(); ++i) Switch({byDay[i]}, Mission() == k_SeaPortFirst + i);

        // The two escorts share props, so neither hides the other's.
        Arrange(k_SeaPortNight_CarGunners, seaportNight_CarGunnersObjects, seaportNight_CarGunnersObjectsDisable);
        // While Thunder is played, the CarProtect props are left as the scene has them, and the
        // Thunder call below shows the shared ones.
        if (Mission() != k_SeaPortNight_Thunder) {
            Arrange(k_SeaPortNight_CarProtect, seaportNight_CarProtectObjects, seaportNight_CarProtectObjectsDisable);
        }
        Arrange(k_SeaPortNight_Flares, seaportNight_FlaresObjects, seaportNight_FlaresObjectsDisable);
        // This test decides the result for shared props. Thunder is arranged after CarProtect, so
        // without it a CarProtect mission would show them above and then hide them again here.
        if (Mission() != k_SeaPortNight_CarProtect) {
            Arrange(k_SeaPortNight_Thunder, seaportNight_ThunderObjects, seaportNight_ThunderObjectsDisable);
        }
        Arrange(k_SeaPortNight_Escape, seaportNight_EscapeObjects, seaportNight_EscapeObjectsDisable);
    }

    // In another mission this hides the mission's own props and stops there, leaving the other
    // list alone. In the mission itself it shows its own first and then hides what is in the way,
    // so an object in both lists ends hidden. Across calls, too, the last one to touch an object
    // wins.
    static void Arrange(AllMissions mission, const Objects& own, const Objects& inTheWay) {
        Switch(own, Mission() == mission);
        if (Mission() != mission) return;
        Switch(inTheWay, false);
        if (mission == k_SeaPortNight_CarProtect) {
            for (const Ref<SceneObject>& object : own) {
                if (object) Log::Info("here");
            }
        }
    }

    static void Switch(const Objects& objects, bool on) {
        for (const Ref<SceneObject>& object : objects) {
            if (object) object->SetActive(on);
        }
    }
};

KORVANE_COMPONENT(MissionObjectsEnable,
                  FIELDS(seaportFirstObjects, seaportSecondObjects, seaportCollectionObjects, seaportSniperObjects,
                         seaportEnemySnipersObjects, seaportSniper2Objects, seaportEnemyBazookasObjects,
                         seaportNight_CarGunnersObjects, seaportNight_CarGunnersObjectsDisable,
                         seaportNight_CarProtectObjects, seaportNight_CarProtectObjectsDisable,
                         seaportNight_FlaresObjects, seaportNight_FlaresObjectsDisable, seaportNight_ThunderObjects,
                         seaportNight_ThunderObjectsDisable, seaportNight_EscapeObjects,
                         seaportNight_EscapeObjectsDisable));

/// A seaport prop that is hidden in the missions flagged, and in the first sniper mission also when the sniper cannot
/// see the cover that it gives.
class SeaportPropHider : public Component {
public:
    // These flags have the same names as the missions and hide them inside this class. To mean the
    // mission here, write AllMissions:: in front.
    bool k_SeaPortFirst = false, k_SeaPortSecond = false, k_SeaPortCollection = false, k_SeaPortSniper = false,
         k_SeaPortEnemySnipers = false, k_SeaPortSniper2 = false, k_SeaPortEnemyBazookas = false;
    // Only the entry for the first sniper mission is read.
    List<Ref<SceneObject>> positions;  ///< where the player is, in the order of the flags
    LayerMask searchMask;

    // Sight is measured from the cover below the prop, not from the prop itself, and anything on
    // the search mask between the two blocks it. There must be a CoverParent to ask; OnCreate
    // checks that before it calls.
    bool CanSeeTarget(Vec3 targetPosition) const {
        const Ref<CoverParent> cp = GetInChildren<CoverParent>();
        return !Physics::Linecast(cp->Position(), targetPosition, searchMask) &&
               InViewCone(cp->Object(), targetPosition, 360);
    }

private:
    void OnCreate() override {
        // These are the flags, not the missions, listed in the order of the mission values so that
        // the index below fits.
        const List<bool> hidden = {k_SeaPortFirst,        k_SeaPortSecond,  k_SeaPortCollection,   k_SeaPortSniper,
                                   k_SeaPortEnemySnipers, k_SeaPortSniper2, k_SeaPortEnemyBazookas};
        // Playing k_SeaPortFirst gives 0, and the mission after it gives 1. Without the qualifier
        // the flag would be subtracted instead, as 0 or 1, and the index would be wrong.
        const int index = Mission() - AllMissions::k_SeaPortFirst;
        // In missions outside the seven, such as those at night, the prop stays as the scene has
        // it.
        if (!hidden.HasIndex(index)) return;
        // The tests run from left to right, so the position is looked up and the line cast only in
        // the sniper mission, and only for props that have cover.
        const bool unseenCover = Mission() == AllMissions::k_SeaPortSniper && GetInChildren<CoverParent>() &&
                                 !CanSeeTarget(positions[index]->Position());
        // This can hide the prop but does not show it, so a prop that starts inactive stays so.
        if (hidden[index] || unseenCover) Object().SetActive(false);
    }
};

KORVANE_COMPONENT(SeaportPropHider,
                  FIELDS(k_SeaPortFirst, k_SeaPortSecond, k_SeaPortCollection, k_SeaPortSniper, k_SeaPortEnemySnipers,
                         k_SeaPortSniper2, k_SeaPortEnemyBazookas, positions, searchMask));

/// Shows the mission's set of pickups.
class LevelPickupsManager : public Component {
public:
    Ref<SceneObject> pickupJungleNight_First, pickupJungleNight_Sniper, pickupJungleNight_Getaway, pickupJungleDay_Easy,
        pickupJungleDay_Hostages, pickupTunnelBombs, pickupTunnelDark, pickupPathwayToTunnel_Part1,
        pickupPathwayToTunnel_Part2, pickupCompoundNight_Boss, pickupCompoundDay_Gunners, pickupPathwayBackwards_Part1,
        pickupPathwayBackwards_Part2, pickupCompoundDay_Bombers, pickupJungleDaySniper_Legendary;

private:
    // Sets are switched on here and not off, so those of other missions must already be inactive
    // in the scene.
    void OnStart() override {
        // One set can serve several missions: the three prisons share theirs with
        // k_JungleDay_Easy. A mission that is in no row gets no pickups from here. A new mission
        // needs either a place in an existing row or a row and a field of its own.
        const struct {
            List<AllMissions> missions;
            Ref<SceneObject> pickups;
        } sets[] = {
            {{k_Prison1, k_Prison2, k_Prison3, k_JungleDay_Easy}, pickupJungleDay_Easy},
            {{k_JungleDay_Hostages}, pickupJungleDay_Hostages},
            {{k_PathwayToTunnel_Part1}, pickupPathwayToTunnel_Part1},
            {{k_PathwayToTunnel_Part2}, pickupPathwayToTunnel_Part2},
            {{k_TunnelBombs, k_TunnelCollection, k_TunnelDestruction}, pickupTunnelBombs},
            {{k_TunnelDark}, pickupTunnelDark},
            {{k_JungleNight_First}, pickupJungleNight_First},
            {{k_JungleNight_Sniper}, pickupJungleNight_Sniper},
            {{k_JungleNight_Getaway}, pickupJungleNight_Getaway},
            {{k_CompoundNight_Boss, k_CompoundNight_StealthHostage, k_CompoundNight_Documents},
             pickupCompoundNight_Boss},
            {{k_CompoundDay_Gunners}, pickupCompoundDay_Gunners},
            {{k_CompoundDay_Bombers}, pickupCompoundDay_Bombers},
            {{k_PathwayBackwards_Part1}, pickupPathwayBackwards_Part1},
            {{k_PathwayBackwards_Part2}, pickupPathwayBackwards_Part2},
            {{k_JungleDaySniper_Legendary}, pickupJungleDaySniper_Legendary},
        };
        for (const auto& set : sets) {
            // A set that the scene does not assign is skipped, so a scene needs to fill in only
            // its own missions' sets.
            if (set.pickups && set.missions.Contains(Mission())) set.pickups->SetActive(true);
        }
    }
};

KORVANE_COMPONENT(LevelPickupsManager,
                  FIELDS(pickupJungleNight_First, pickupJungleNight_Sniper, pickupJungleNight_Getaway,
                         pickupJungleDay_Easy, pickupJungleDay_Hostages, pickupTunnelBombs, pickupTunnelDark,
                         pickupPathwayToTunnel_Part1, pickupPathwayToTunnel_Part2, pickupCompoundNight_Boss,
                         pickupCompoundDay_Gunners, pickupPathwayBackwards_Part1, pickupPathwayBackwards_Part2,
                         pickupCompoundDay_Bombers, pickupJungleDaySniper_Legendary));

}  // namespace korvane
