/*
 * Shows where shots go and what they strike: tracers or bubbles from the muzzle, then particles, a
 * sound and a mark at the hit. EffectsOf chooses the surface's set by the struck object's tag and
 * the kind of weapon, and both ImpactEffects and BulletMarks draw on it. Particle objects are
 * spawned at the first hit that needs them and then moved and reused, while each mark is a new
 * object attached to what was struck.
 */
#include "player/weapons/WeaponEffects.h"

#include "platform/physics/Physics.h"
#include "platform/render/Camera.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/effects/ParticleEmitter.h"
#include "platform/scene/Registration.h"
#include "player/RandomPick.h"
#include "player/body/FPSPlayer.h"
#include "player/weapons/BulletMark.h"
#include "player/weapons/WeaponBehavior.h"
#include "state/Layers.h"
#include "state/SoundEffects.h"
#include "state/Tags.h"

namespace korvane {
namespace {

constexpr float kTracerLead = 0.5f;
// Negative, so bubbles start a little behind the mouth of the barrel while tracers start ahead of
// it.
constexpr float kBubbleLead = -0.2f;
// Holds the mark just off the surface, since two faces in the same plane would flicker.
constexpr float kMarkLift = 0.025f;
constexpr float kMarkSizeChange = 0.25f;
constexpr int kMarkTurn = 50;

/// Where in the world the main camera would see a point of the gun, which its own narrower camera draws.
Vec3 ApparentPosition(const FPSPlayer& player, Vec3 point) {
    const auto halfView = [](const SceneObject& camera) {
        return std::tan(Radians(camera.Get<Camera>()->fieldOfView) / 2);
    };
    // The ratio of the two half-views. With the main camera at 90 degrees and the gun's at 60 it
    // is 1 / 0.577, or about 1.73, so a point 0.1 to the right for the gun's camera is placed
    // 0.173 to the right for the main one. The depth stays the same.
    const float widening = halfView(*player.mainCamTransform) / halfView(*player.weaponCamera);
    return player.mainCamTransform->PointToWorld(player.weaponCamera->PointToLocal(point) *
                                                 Vec3(widening, widening, 1));
}

Vec3 EmitterOffset(const std::string& name, Vec3 normal, Vec3 viewForward) {
    // The names are those of the objects inside the impact templates, so renaming one there loses
    // its offset. Sparks stand off the surface, the splash sinks into it, and blood is pulled back
    // against the view.
    if (name == "HitSpark" || name == "HitSpark2") return normal * 0.075f;
    if (name == "FastSplash") return normal * -0.15f;
    if (name == "BloodSplatter") return viewForward * -0.4f;
    return kZero;
}

bool IsDust(const std::string& name) { return name == "SlowSmoke" || name == "FastSmoke" || name == "Debris"; }

bool TakesMarks(const SceneObject& object) {
    constexpr LayerMask kUnmarked{Layers::kLooseProps, Layers::kEnemies, Layers::kHeadsAndHostages};
    constexpr std::string_view kUnmarkedTags[] = {Tags::kHostage, Tags::kNoHitMark, Tags::kPickUp, Tags::kFlesh,
                                                  Tags::kWater};
    // Either the layer or the tag is enough to rule a mark out.
    return !kUnmarked.Has(object.Layer()) && std::ranges::find(kUnmarkedTags, object.Tag()) == std::end(kUnmarkedTags);
}

float ImpactVolume(const WeaponBehavior& weapon) {
    // Each pellet that hits plays its own sound, so guns with several projectiles get the lowest
    // volume, whether semi-automatic or not.
    return weapon.projectileCount > 1 ? 0.35f : weapon.semiAuto ? 1 : 0.8f;
}

}  // namespace

KORVANE_RECORD(SurfaceEffects, FIELDS(impact, sounds, marks));
KORVANE_COMPONENT(WeaponEffects, FIELDS(gunSurfaces, meleeSurfaces, tracerParticles, bubbleParticles));

void WeaponEffects::BulletTracers(Vec3 target, const SceneObject& muzzle, bool submerged) {
    const Vec3 mouth = ApparentPosition(*FPSPlayer::Find(), muzzle.Position());
    const Vec3 direction = Normalized(target - mouth);
    if (Dot(direction, muzzle.Forward()) <= 0) return;  // the wall is nearer than the muzzle
    // Each kind has a single emitter, moved to the muzzle for every shot.
    ParticleEmitter& emitter = *(submerged ? bubbleParticles : tracerParticles);
    emitter.Object().SetPose(mouth + direction * (submerged ? kBubbleLead : kTracerLead), LookRotation(direction));
    emitter.Emit();
}

const SurfaceEffects& WeaponEffects::EffectsOf(const RayHit& hit, const WeaponBehavior& weapon) const {
    const auto& surfaces = weapon.IsMelee() ? meleeSurfaces : gunSurfaces;
    const auto found = surfaces.find(hit.collider->Object().Tag());
    // Both maps must have a "Dirt" entry: at() throws if the fallback itself is absent.
    return found != surfaces.end() ? found->second : surfaces.at("Dirt");
}

const List<Ref<ParticleEmitter>>& WeaponEffects::EmittersOf(const Template& impact) {
    auto& emitters = impacts[impact.Name()];
    // Kept under the template's name, so surfaces with the same impact share one set, and two
    // different impacts must not share a name. An impact needs at least one emitter, because an
    // empty list means not made yet.
    if (emitters.empty()) emitters = Spawn(impact).GetAllInChildren<ParticleEmitter>();
    return emitters;
}

void WeaponEffects::ImpactEffects(const RayHit& hit, const WeaponBehavior& weapon) {
    const SurfaceEffects& effects = EffectsOf(hit, weapon);
    const int layer = hit.collider->Object().Layer();
    const bool raisesDust = layer != Layers::kLooseProps && layer != Layers::kEnemies;
    for (const auto& emitter : EmittersOf(effects.impact)) {
        SceneObject& object = emitter->Object();
        // Loose props and enemies give off no dust, but the other emitters of the same impact
        // still play.
        if (!raisesDust && IsDust(object.Name())) continue;
        // The pose is set before Emit so that the particles appear at this hit and not at the last
        // one. The rotation tips the effect's up axis onto the surface normal.
        object.SetPose(hit.point + EmitterOffset(object.Name(), hit.normal, Forward()),
                       FromToRotation(kUp, hit.normal));
        emitter->Emit();
    }
    // A surface without sounds leaves hitSound as the previous hit set it.
    if (!effects.sounds.empty()) hitSound = PickDecoration(effects.sounds);
    PlayEffectAt(hitSound, hit.point, ImpactVolume(weapon));
}

void WeaponEffects::BulletMarks(const RayHit& hit, const WeaponBehavior& weapon) {
    SceneObject& struck = hit.collider->Object();
    const List<Template>& marks = EffectsOf(hit, weapon).marks;
    if (marks.empty() || !TakesMarks(struck)) return;

    RandomStream& random = Random::Decoration();
    // Turns the mark about the normal by up to 50 degrees either way, so that neighbouring marks
    // don't look alike.
    const Quat turn = AngleAxis(static_cast<float>(random.Range(-kMarkTurn, kMarkTurn)), hit.normal);
    SceneObject& mark = Spawn(PickDecoration(marks), hit.point + hit.normal * kMarkLift,
                              turn * FromToRotation(kUp, hit.normal), struck);
    // Bullet marks vary from 0.75 to 1.25 of their size, while blade marks keep theirs.
    const float size = 1 + (weapon.IsMelee() ? 0 : random.Range(-kMarkSizeChange, kMarkSizeChange));
    // The mark hangs on the struck object and would take on its scale, so that is divided out: on
    // an object scaled by 2, a size of 1.1 becomes 0.55.
    mark.SetLocalScale(Vec3(size, 1, size) / struck.Scale());
    BulletMark& fading = mark.Add<BulletMark>();
    // Only marks on breakables are given the renderer of the object they sit on.
    if (struck.Layer() == Layers::kBreakables) fading.prop = struck.Get<MeshRenderer>();
}

}  // namespace korvane
