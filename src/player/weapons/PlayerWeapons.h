#pragma once

#include <string>

#include "platform/audio/Sound.h"
#include "platform/scene/Component.h"
#include "platform/scene/Template.h"
#include "state/Identifiers.h"

namespace korvane {

class FPSPlayer;
class SoundSource;
class TunnelLights;
class WeaponBehavior;

/// The slots whose "weapons" are actions of the hands.
inline constexpr int kGogglesSlot = static_cast<int>(AllGuns::Katana_1);
inline constexpr int kGrenadeSlot = static_cast<int>(AllGuns::Katana_2);

/// The weapon holder: what the player carries into a mission, which of it is drawn, and the two actions that put it
/// away for a moment, the grenade's throw and the goggles.
class PlayerWeapons : public Component {
public:
    Ref<SceneObject> playerObj;
    /// One for each `AllGuns` value, each with a `WeaponBehavior`.
    List<Ref<SceneObject>> weaponOrder;
    Ref<SoundSource> firefx;
    Ref<SoundSource> otherfx;
    Sound changesnd;
    Template ammoGuiObj;
    Color waterMuzzleFlashColor;

    int currentWeapon = 0;
    Ref<WeaponBehavior> CurrentWeaponBehaviorComponent;
    int totalWeapons = 0;
    bool switching = false;
    float switchTime = 0;
    float sprintSwitchTime = 0;

    Template GrenadeObject;
    Ref<SceneObject> grenOrigin;
    float grenadeTimer = 5;  ///< how long a throw takes
    std::string notifyGren = "Empty";
    Sound fullSound;
    bool throwGrenade = false;

    Ref<SceneObject> nightVision;
    float nightTimer = 3;  ///< how long the goggles take
    bool equipNight = false;
    bool switchGoggle = false;  ///< they are on, or going on

    WeaponBehavior& WeaponAt(int index) const;
    WeaponBehavior& WeaponOf(AllGuns gun) const { return WeaponAt(static_cast<int>(gun)); }

    /// Does nothing for a weapon that the player does not own.
    Routine SelectWeapon(int index);
    /// Primary, secondary, knife, and round again.
    void SelectWeaponNext();
    void SelectWeaponPrimary();
    /// Hands the player this gun, and draws it.
    void SelectWeaponTertiary(AllGuns weapon);
    /// The next and the previous of those owned.
    void SelectNext() { SelectOwnedBy(1); }
    void SelectPrevious() { SelectOwnedBy(-1); }
    /// The next slot.
    void SelectAny();

    /// Gives a gun the figures of its upgrade level.
    void AssignWeaponProperties(AllGuns gunIndex);
    void UpdateTotalWeapons();
    void UpdateGrenadeStats();
    void DropWeapon(int weapon);

    // The power cut of the dark tunnel, in order.
    void AnimateDarkTunnel();
    void TunnelDark();
    void KillPlayer();

private:
    void OnCreate() override;
    void OnStart() override;
    void OnFrame() override;
    void OnLateFrame() override;

    void ApplyLoadout();
    void Select(int index);
    void SelectAndShow(AllGuns gun);
    void SelectOwnedBy(int step);
    void Draw(int index);
    bool CanSwitch() const;
    bool OwnsAnotherWeapon() const;
    void UpdateSwitching();
    void UpdateSoundPause();

    bool CanAct() const;
    Routine TakeUp(int slot);
    void ReadGrenadeRequest();
    Routine grenadeThrowFunc();
    void ReleaseGrenade();
    void ReadGoggleRequest();
    void ToggleGoggles();
    void CompleteGoggleObjective();
    Routine equipNightFunc(bool on);
    void ShowNightVision(bool on);

    Ref<FPSPlayer> player;
    Ref<TunnelLights> tunnel;
    int currentLoadedWeapon = 0;  // comes back after an action
    int currentIndexForFullWeaponsList = 0;
    bool deadDropped = false;
    bool grenadeWasPressed = false;
    bool soundPaused = false;
};

}  // namespace korvane
