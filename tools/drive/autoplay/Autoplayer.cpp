#include "drive/autoplay/Autoplayer.h"

#include "drive/autoplay/Skills.h"

#include "drive/Driver.h"
#include "frontend/training/TutorialManager.h"
#include "mission/bombs/Bombs.h"
#include "mission/hostages/Hostages.h"
#include "mission/objectives/WarningNotify.h"
#include "platform/core/Time.h"
#include "platform/render/Camera.h"
#include "platform/render/Screen.h"
#include "platform/scene/Scenes.h"
#include "player/body/FPSPlayer.h"
#include "player/input/InputControl.h"
#include "player/weapons/PlayerWeapons.h"
#include "player/weapons/WeaponBehavior.h"
#include "state/GameState.h"

namespace korvane::drive {
namespace {

constexpr float kFastestTurn = 230;  // degrees a second
constexpr float kReactionSeconds = 0.3f;
constexpr float kTurnGain = 0.3f;  // the share of the remaining angle that a frame's drag asks for
constexpr float kSightsFrom = 14;
constexpr float kSmallMark = 0.2f;  // metres across, below which it takes the sights to hit
constexpr float kRethinkSeconds = 1;
constexpr float kCalmSeconds = 1.5f;

Vec3 Feet(const FPSPlayer& player) { return player.Position() - kUp * 0.9f; }

Vec3 Eye(const FPSPlayer& player) { return player.mainCamTransform->Position(); }

float PitchOf(Vec3 direction) { return Degrees(std::atan2(-direction.y, Length(Horizontal(direction)))); }

/// What a thumb learns of the look pad.
Vec2 PixelsADegree(const FPSPlayer& player) {
    const Vec2 plain = Vec2(1, 1.25f) * (Screen::Size().y * 16 / 9 / 360);
    if (player.InputComponent->fireHold) return plain * 2.8f;
    const bool scoped = player.zoomed && GameState::GetInstance().CurrentWeaponIsSniper();
    return scoped ? plain * (60 / player.mainCamTransform->Get<Camera>()->fieldOfView) : plain;
}

bool HasAmmunition(const WeaponBehavior& weapon) { return weapon.IsFirearm() && weapon.bulletsLeft + weapon.ammo > 0; }

/// Where a shot that is not silenced gives the player away.
bool IsQuietMission() {
    const GameState& state = GameState::GetInstance();
    return state.IsHostageStealthMission() || state.currentMission == k_JungleNightStealth_Legendary;
}

bool IsReady(const PlayerWeapons& weapons, AllGuns gun) {
    return weapons.WeaponOf(gun).haveWeapon && HasAmmunition(weapons.WeaponOf(gun));
}

/// A gun that would give him away while the silenced pistol is at hand: he does not fire it, but changes guns.
bool IsTooLoud(const FPSPlayer& player) {
    return IsQuietMission() && player.Weapon().IsFirearm() &&
           GameState::GetInstance().currentWeapon != AllGuns::M1911S &&
           IsReady(*player.PlayerWeaponsComponent, AllGuns::M1911S);
}

/// The silenced pistol where a loud shot would give the player away, and otherwise any gun that can fire. With every
/// round spent the switch goes on round to the knife, and the fight goes on at close quarters.
bool WouldRatherSwitch(const FPSPlayer& player) {
    const GameState& state = GameState::GetInstance();
    const PlayerWeapons& weapons = *player.PlayerWeaponsComponent;
    const auto isReady = [&](AllGuns gun) { return IsReady(weapons, gun); };

    if (IsQuietMission() && isReady(AllGuns::M1911S)) return state.currentWeapon != AllGuns::M1911S;
    if (state.currentWeapon == state.secondaryWeapon && isReady(state.primaryWeapon)) return true;
    if (isReady(state.primaryWeapon) || isReady(state.secondaryWeapon)) return !HasAmmunition(player.Weapon());
    return state.currentWeapon != AllGuns::Knife && state.shouldAllowWeaponSwitch;
}

/// Whether a shot that strays a little, or passes its mark, could meet `point`.
bool Endangers(Vec3 eye, Vec3 direction, Vec3 point, float berth) {
    const Vec3 offset = point - eye;
    return Dot(offset, direction) > 0 && Length(Cross(offset, direction)) < berth;
}

/// Whether such a shot could meet a hostage, or set off a charge that is still to be defused.
bool EndangersBystander(Vec3 eye, Vec3 way) {
    constexpr float kHostageBerth = 1.3f, kChargeBerth = 1.6f;
    const Vec3 direction = Normalized(way);
    const bool hostage = std::ranges::any_of(FindComponents<HostageScript>(), [&](const Ref<HostageScript>& hostage) {
        return Endangers(eye, direction, hostage->Position() + kUp * 0.3f, kHostageBerth);
    });
    return hostage || std::ranges::any_of(FindComponents<BombScript>(), [&](const Ref<BombScript>& charge) {
               return charge->activated && charge->Object().IsActive() &&
                      Endangers(eye, direction, charge->Position() + kUp * 0.35f, kChargeBerth);
           });
}

/// Lower is sooner: supplies before all else, and a near enemy before a far objective.
float Cost(Errand::Kind kind, float walk) {
    constexpr float kHuntReluctance = 15;
    return kind == Errand::Kind::Supplies ? walk / 4
           : kind == Errand::Kind::Hunt   ? walk * 1.5f + kHuntReluctance
                                          : walk;
}

}  // namespace

void Autoplayer::Act() {
    const Ref<FPSPlayer> player = FPSPlayer::Find();
    if (!AnswerPanels() && !idle && player && player->IsAlive() && Time::Scale() > 0) Play(*player);
    hands.Commit();
}

bool Autoplayer::AnswerPanels() {
    if (FindObject("Briefing")) return hands.Tap("Start"), true;
    if (FindObject("Last chance")) return hands.Tap("Cancel"), true;
    // The gift shows beside the sights and is put away as the fight goes on. The kit that costs medals is no video: a
    // player low on health takes it.
    if (FindObject("Gift")) hands.Tap("Gift");
    if (!idle && FindObject("Kit for medals")) hands.Tap("Kit for medals");
    return false;
}

void Autoplayer::Play(FPSPlayer& player) {
    firstPlayed = std::min(firstPlayed, Time::Now());
    if (pilot.Fly(hands)) return;
    const std::optional<Mark> mark = ChooseMark(player);
    TendWeapon(player, mark.has_value());
    if (const auto warning = WarningNotify::Instance(); warning && warning->stripImage->IsActive()) {
        if (!player.PlayerWeaponsComponent->switchGoggle) hands.Tap("Night Vision");
    }
    if (mark) return Fight(player, *mark);

    const bool calm = Time::Now() > lastFought + 0.5f;
    if (calm) WantSights(player, false);
    if (!errand || !errand->object || Time::Now() > errandChosenAt + kRethinkSeconds) ChooseErrand(player);
    if (errand && calm) RunErrand(player);
}

// Fighting

std::optional<Mark> Autoplayer::ChooseMark(const FPSPlayer& player) {
    const WeaponBehavior& weapon = player.Weapon();
    const bool rooted = !FindObject("Joystick");
    const float reach =
        weapon.IsMelee() ? 12 : weapon.range * (rooted || GameState::GetInstance().CurrentWeaponIsSniper() ? 1 : 0.7f);

    std::vector<Sighting> current;
    std::optional<Mark> best;
    float lowestCost = kInfinity;
    for (const Mark& mark : MarksInSight(player)) {
        const auto known = std::ranges::find(sightings, mark.object, &Sighting::object);
        current.push_back(known != sightings.end() ? *known : Sighting{mark.object, Time::Now()});
        const Vec3 way = mark.point - Eye(player);
        if (Time::Now() < current.back().since + kReactionSeconds || Length(way) > reach) continue;
        if (EndangersBystander(Eye(player), way)) continue;

        const float cost = (Length(way) + Angle(player.mainCamTransform->Forward(), way) / 8) *
                           (mark.isUrgent ? 0.3f : 1) * (mark.object == quarry ? 0.5f : 1);
        if (cost >= lowestCost) continue;
        lowestCost = cost;
        best = mark;
    }
    sightings = std::move(current);
    quarry = best ? best->object : nullptr;
    return best;
}

/// Live practice targets that stand close about `mark`, the mark's own among them.
int TargetsAround(const Mark& mark) {
    constexpr float kBlastReach = 3;
    if (!mark.object->Get<TargetAI>()) return 0;
    return static_cast<int>(std::ranges::count_if(FindComponents<TargetAI>(), [&](const Ref<TargetAI>& target) {
        return target->isOn && Distance(target->Position(), mark.object->Position()) < kBlastReach;
    }));
}

void Autoplayer::Fight(FPSPlayer& player, const Mark& mark) {
    lastFought = Time::Now();
    if (IsTooLoud(player)) {
        // Not even a glance along the barrel, for autofire would shoot: the sights go to the ground until the pistol
        // is out.
        Face(player, Horizontal(player.mainCamTransform->Forward()) - kUp * 2.f);
        return;
    }
    if (TargetsAround(mark) >= 2 && Time::Now() > lastThrown + 3 && Throw(player, mark)) return;
    const WeaponBehavior& weapon = player.Weapon();
    const Vec3 way = mark.point - Eye(player);
    const float distance = Length(way);
    const float off = Face(player, way);

    if (weapon.IsMelee()) {
        if (const auto step = legs.Towards(Feet(player), mark.object->Position())) Walk(player, *step, false);
        if (distance < weapon.range && Time::FrameCount() % 8 < 4) hands.HoldFire();
        return;
    }
    const bool chasing = ShouldChase(mark);
    const bool isSmall = mark.radius < kSmallMark;  // a head behind cover, or a mine
    WantSights(player, (distance > kSightsFrom || isSmall) && weapon.bulletsLeft > 0 && !chasing);
    if (const auto step = chasing ? legs.Towards(Feet(player), mark.object->Position()) : std::nullopt) {
        Walk(player, *step, false);
    }
    const bool backsOff = distance < mark.keepAway || (mark.isUrgent && distance < kSightsFrom);
    if (backsOff && !IsAboard(player)) hands.Push({0, -1});

    const float tolerance = Degrees(std::atan2(mark.radius, distance)) * (player.InputComponent->fireHold ? 2 : 1);
    const bool triggerIsReset = !weapon.semiAuto || Time::FrameCount() % 8 < 4;
    if (off < tolerance && distance >= mark.keepAway && triggerIsReset) hands.HoldFire();
}

// A grenade among targets that stand together, as the range teaches; lobbed a little high, since it falls short.
bool Autoplayer::Throw(FPSPlayer& player, const Mark& mark) {
    constexpr float kLobDegrees = 8;
    const Vec3 way = mark.object->Position() - Eye(player);
    const Vec3 lob = Euler(-kLobDegrees, 0, 0) * Vec3(0, 0, 1);
    const Vec3 aim = Euler(0, YawOf(way), 0) * (lob * Length(Horizontal(way))) + kUp * way.y;
    if (Face(player, aim) > 1.5f || !hands.Tap("Grenade")) return true;
    lastThrown = Time::Now();
    return true;
}

void Autoplayer::WantSights(const FPSPlayer& player, bool up) {
    if (player.zoomed != up && player.Weapon().canZoom && player.Weapon().IsFirearm()) hands.Tap("Aim");
}

void Autoplayer::TendWeapon(FPSPlayer& player, bool fighting) {
    const WeaponBehavior& weapon = player.Weapon();
    if (Time::Now() > lastSwitched + kRethinkSeconds && WouldRatherSwitch(player) && hands.Tap("Switch")) {
        lastSwitched = Time::Now();
    }
    const bool lull = !fighting && Time::Now() > lastFought + kCalmSeconds;
    const bool wantsRounds = weapon.bulletsLeft == 0 || (lull && weapon.bulletsLeft < weapon.bulletsPerClip / 2);
    if (weapon.IsFirearm() && weapon.ammo > 0 && wantsRounds) hands.Tap("Reload");
}

// Getting about

void Autoplayer::ChooseErrand(const FPSPlayer& player) {
    constexpr float kNearEnough = 3;
    constexpr float kOutOfReach = 200;  // worth a try when nothing else is
    errandChosenAt = Time::Now();
    std::erase_if(setbacks, [](const Setback& setback) { return Time::Now() > setback.until; });

    // A sniper keeps his height while the enemy still shows himself now and then, and goes after him only when he has
    // long stopped showing.
    constexpr float kNestPatience = 20;
    const bool holdsNest = GameState::GetInstance().CurrentWeaponIsSniper() &&
                           Time::Now() < std::max(lastFought, firstPlayed) + kNestPatience;

    std::optional<Errand> best;
    float lowestCost = kInfinity;
    for (const Errand& candidate : ErrandsFor(player)) {
        if (std::ranges::count(setbacks, candidate.object, &Setback::object)) continue;
        if (holdsNest && candidate.kind == Errand::Kind::Hunt) continue;
        const Vec3 place = candidate.object->Position();
        const std::optional<float> walk = WalkingDistance(Feet(player), place, kNearEnough);
        if (!walk && candidate.kind == Errand::Kind::Supplies) continue;

        const float habit = errand && errand->object == candidate.object ? 0.7f : 1;
        const float cost = habit * Cost(candidate.kind, walk.value_or(kOutOfReach + Distance(place, Feet(player))));
        if (cost >= lowestCost) continue;
        lowestCost = cost;
        best = candidate;
    }
    if (!best || !errand || best->object != errand->object) waited = 0;
    errand = best;
}

void Autoplayer::RunErrand(FPSPlayer& player) {
    constexpr float kShunSeconds = 12;
    const Vec3 place = errand->object->Position();
    const bool isHigh = errand->kind == Errand::Kind::Hunt && IsHighAbove(Feet(player), place);
    if (isHigh && (vantageFor != errand->object || Time::Now() > vantageChosenAt + kRethinkSeconds * 5)) {
        vantage = VantageOn(Feet(player), *errand->object, standOffs);
        vantageFor = errand->object;
        vantageChosenAt = Time::Now();
    }
    const Vec3 goal = isHigh && vantage ? *vantage : place;
    if (const auto step = legs.Towards(Feet(player), goal)) {
        const float distance = Distance(goal, Feet(player));
        Face(player, step->direction);
        return Walk(player, *step, distance > (errand->kind == Errand::Kind::Hunt ? 40 : 10));
    }
    Face(player, place - Eye(player));
    waited += Time::Delta();
    if (waited <= errand->patience) return;
    if (isHigh) ++standOffs, vantageFor = nullptr;  // nothing to be seen of him from here after all
    PutAside(kShunSeconds);
}

bool Autoplayer::IsHighAbove(Vec3 feet, Vec3 quarry) {
    constexpr float kHighAbove = 3;
    return quarry.y - feet.y > kHighAbove;
}

void Autoplayer::PutAside(float seconds) {
    setbacks.push_back({errand->object, Time::Now() + seconds});
    errand.reset();
}

float Autoplayer::Face(const FPSPlayer& player, Vec3 direction) {
    const Vec3 ahead = player.mainCamTransform->Forward();
    const Vec3 wanted{DeltaAngle(YawOf(ahead), YawOf(direction)), PitchOf(direction) - PitchOf(ahead), 0};
    hands.Drag(Vec2(ClampLength(wanted * kTurnGain, kFastestTurn * kFrameSeconds)) * PixelsADegree(player));
    return Angle(ahead, direction);
}

// Past nine tenths forward the stick sprints, and only below a half does it stop sprinting.
void Autoplayer::Walk(const FPSPlayer& player, const Legs::Step& step, bool hurry) {
    if (IsAboard(player)) return;  // a rider keeps his seat and only shoots
    const Vec3 local = Euler(0, -YawOf(player.mainCamTransform->Forward()), 0) * step.direction;
    const float strength = hurry ? 1 : player.Weapon().isSprinting ? 0.45f : 0.85f;
    hands.Push(Vec2(local.x, local.z) * strength);
    if (step.jump) hands.Tap("Jump");
}

}  // namespace korvane::drive
