/*
 * Records emissions as bursts, each with a time, a seed and the emitter's pose, and works out the
 * sprites only when a camera collects them. Emit and the steady flow of OnLateFrame both end in
 * AddBurst. Collect skips bursts that are over or out of sight, and CollectParticle rebuilds each
 * particle from its seed and age. The random draws there must keep their order from frame to
 * frame, or living particles would jump.
 */
#include "platform/render/effects/ParticleEmitter.h"

#include "platform/core/Time.h"
#include "platform/render/DrawList.h"
#include "platform/render/Graphics.h"
#include "platform/scene/Registration.h"

namespace korvane {
namespace {

constexpr int kMostInABurst = 2000;
constexpr float kWeatherClearance = 2;  // metres; a drop any closer would fill the screen
constexpr float kWarmingStep = 0.1f;
constexpr float kFadeNearEye = 0.9f;  // in particle sizes; also spares the screen whole layers of smoke

/// Numbers that follow from a seed alone, so that a particle is the same whenever it is worked out, and the game's
/// own random stream is never touched.
class Chance {
public:
    explicit Chance(uint32_t seed) : state(seed) {}

    uint32_t Next() {
        uint32_t bits = state += 0x9E3779B9u;
        bits = (bits ^ bits >> 16) * 0x21F0AAADu;
        bits = (bits ^ bits >> 15) * 0x735A2D97u;
        return bits ^ bits >> 15;
    }
    // The top 24 bits fit a float exactly, so the result stays below 1.
    float Unit() { return (Next() >> 8) / float{1 << 24}; }
    float Signed() { return Unit() * 2 - 1; }
    float In(Vec2 range) { return Lerp(range.x, range.y, Unit()); }

private:
    uint32_t state;
};

Global<Chance> seeds{Chance(1)};

/// Evenly over the cap of `degrees` around the up axis.
Vec3 DirectionInCone(float degrees, Chance& chance) {
    // Equal steps in height cover equal areas of a sphere; blending the angle instead would crowd
    // particles around the axis.
    const float up = Lerp(1, std::cos(Radians(degrees)), chance.Unit());
    const float around = chance.Unit() * 2 * kPi;
    const float aside = std::sqrt(std::max(1 - up * up, 0.f));
    return {aside * std::cos(around), up, aside * std::sin(around)};
}

Color ColorAt(const std::vector<Color>& colors, float life) {
    if (colors.empty()) return kWhite;
    // With three colours, a life of 0.75 gives place 1.5, halfway between the second and the
    // third.
    const float place = life * (colors.size() - 1);
    const auto before = static_cast<size_t>(place);
    return Lerp(colors[before], colors[std::min(before + 1, colors.size() - 1)], place - before);
}

struct Flight {
    Vec3 offset;
    Vec3 velocity;
};

Flight FlightAfter(float age, Vec3 velocity, float gravity, float drag) {
    const Vec3 pull = -kUp * gravity;
    // Without drag the formula below would divide by zero, so plain constant acceleration takes
    // over.
    if (drag < 0.01f) return {velocity * age + pull * (age * age / 2), velocity + pull * age};
    const Vec3 terminal = pull / drag;
    const float kept = std::exp(-drag * age);
    // The exact solution for drag proportional to speed: velocity decays towards `terminal`, and
    // no steps need simulating.
    return {terminal * age + (velocity - terminal) * ((1 - kept) / drag), terminal + (velocity - terminal) * kept};
}

}  // namespace

KORVANE_COMPONENT(ParticleEmitter,
                  FIELDS(material, tint, minEmission, maxEmission, emitOnEnable, delay, emitting, rate, duration, warm,
                         axis, spread, extent, speed, lifetime, gravity, drag, drift, local, aroundCamera, facing, size,
                         growth, stretch, spin, upright, variants, brightness, colors),
                  OPERATIONS(Emit, EmitCount, Clear, ParticleCount));

void ParticleEmitter::OnEnable() {
    Renderer::OnEnable();
    // On the first enabling OnStart calls Begin; later ones begin here.
    if (started) Begin();
}

// The first emission waits for this, so that whoever made the effect can still place it.
void ParticleEmitter::OnStart() {
    started = true;
    Begin();
}

void ParticleEmitter::OnDisable() {
    Renderer::OnDisable();
    Clear();
}

void ParticleEmitter::Begin() {
    enabledAt = Time::Now();
    // Goes back one longest lifetime, as anything older would be dead by now.
    for (float ago = warm && emitting ? lifetime.y : 0; ago > 0; ago -= kWarmingStep)
        Flow(enabledAt - ago, kWarmingStep);
    if (emitOnEnable) Emit();
}

void ParticleEmitter::OnLateFrame() {
    if (rate <= 0 || !emitting || (duration > 0 && Time::Now() - enabledAt > duration)) return;
    Flow(Time::Now(), Time::Delta());
}

void ParticleEmitter::Flow(float until, float seconds) {
    owed += rate * seconds;
    const int count = FloorToInt(owed);
    // The fraction carries over: a rate of 30 at 60 frames a second owes 0.5 a frame and emits one
    // particle every second frame.
    owed -= count;
    AddBurst(count, until, seconds);
}

// Both ends are included: 3 and 5 give 3 plus 0 to 2. A maximum below the minimum counts as equal
// to it.
void ParticleEmitter::Emit() { EmitCount(minEmission + seeds->Next() % (std::max(maxEmission - minEmission, 0) + 1)); }

void ParticleEmitter::EmitCount(int count) { AddBurst(count, Time::Now(), 0); }

void ParticleEmitter::AddBurst(int count, float time, float spanOfBirths) {
    if (count <= 0) return;
    while (!bursts.empty() && IsOver(bursts.front())) bursts.pop_front();
    bursts.push_back({time + delay, spanOfBirths, std::min(count, kMostInABurst), seeds->Next(), Position(), Rotation(),
                      std::abs(Object().Scale().y)});
}

void ParticleEmitter::Clear() { bursts.clear(); }

// Measured from the burst's latest birth with the longest lifetime, so its other particles are
// over as well.
bool ParticleEmitter::IsOver(const Burst& burst) const { return Time::Now() - burst.time > lifetime.y; }

int ParticleEmitter::ParticleCount() const {
    int count = 0;
    for (const Burst& burst : bursts) count += IsOver(burst) ? 0 : burst.count;
    return count;
}

void ParticleEmitter::Collect(DrawList& list) const {
    if (bursts.empty() || IsOver(bursts.back())) return;
    const View& view = list.Viewpoint();
    // Half the box's diagonal, the sprite's size and the travel. A speed of 3, gravity of 10 and
    // lifetime of 2 make the travel 2 * (3 + 10) = 26.
    const float reach = Length(extent) + size.y * std::max(growth, 1.f) +
                        lifetime.y * (speed.y + Length(drift) + std::abs(gravity) * lifetime.y / 2);
    // Skipping every second index leaves the others unchanged, because each index has its own
    // seed.
    const int thinning = Graphics::CurrentQuality() == Quality::Low ? 2 : 1;
    list.BeginSprites(*this, aroundCamera ? view.eye
                             : local      ? Position()
                                          : bursts.back().position)
        .brightness = brightness;
    // A copy, so that the pose set for `local` does not overwrite the stored one.
    for (Burst burst : bursts) {
        if (IsOver(burst)) continue;
        if (local) std::tie(burst.position, burst.rotation) = std::pair(Position(), Rotation());
        if (!aroundCamera && !view.Sees(Sphere{burst.position, reach * burst.scale})) continue;
        for (int i = 0; i < burst.count; i += thinning) CollectParticle(list, burst, i);
    }
}

void ParticleEmitter::CollectParticle(DrawList& list, const Burst& burst, int index) const {
    const View& view = list.Viewpoint();
    Chance chance(burst.seed + index * 0x632BE5ABu);
    // `burst.time` is the end of the span of births, so a span of 0.1 makes particles up to 0.1
    // seconds older.
    const float age = Time::Now() - burst.time + burst.spanOfBirths * chance.Unit();
    const float life = age / chance.In(lifetime);
    // Negative while `delay` still runs. Written as a negation, the test also rejects the NaN of 0
    // / 0.
    if (!(life >= 0 && life < 1)) return;

    static const Quat kUpToForward = Euler(90, 0, 0);
    const Quat aim = axis == EmitterAxis::Forward ? burst.rotation * kUpToForward : burst.rotation;
    // Braces evaluate from left to right, which fixes the order of the three draws.
    const Vec3 start = burst.rotation * (Vec3{chance.Signed(), chance.Signed(), chance.Signed()} * extent);
    const Vec3 direction = aim * DirectionInCone(spread, chance);
    const Flight flight = FlightAfter(age, direction * chance.In(speed), gravity, drag);
    Vec3 centre = burst.position + (start + flight.offset) * burst.scale + drift * age;
    // Wraps each axis into the box around the eye: with an extent of 10, an offset of 13 becomes
    // mod(23, 20) - 10 = -7. The lower bound avoids a modulus of 0.
    if (aroundCamera) centre = view.eye + glm::mod(centre - view.eye + extent, glm::max(extent, 0.1f) * 2.f) - extent;

    // At half its life `rest` is 0.125, so seven eighths of the growth is done.
    const float rest = (1 - life) * (1 - life) * (1 - life);
    const float half = chance.In(size) * Lerp(growth, 1, rest) * burst.scale / 2;
    const float turn = (upright ? 0 : chance.Unit() * 2 * kPi);
    const float angle = turn + Radians(spin) * chance.Signed() * age;
    const float column = chance.Next() % std::max(variants, 1);
    const Rect uv{column / std::max(variants, 1), 0, 1.f / std::max(variants, 1), 1};
    Color color = ColorAt(colors, life);
    // Invisible up to half the given distance and full from the whole of it: weather fades in
    // between 1 and 2 metres.
    color.a *=
        Clamp01(Distance(centre, view.eye) / (aroundCamera ? kWeatherClearance : half * 2 * kFadeNearEye) * 2 - 1);

    if (facing == ParticleFacing::Motion) {
        const Vec3 velocity = flight.velocity * burst.scale + drift;
        // The small nudge gives a motionless particle a direction. Limiting `stretch` to the age
        // keeps a streak from reaching back before its birth.
        const Vec3 along =
            Normalized(velocity + direction * 1e-3f) * (half + Length(velocity) * std::min(stretch, age) / 2);
        const Vec3 across = Normalized(Cross(Normalized(along), centre - view.eye)) * half;
        // Moved back so that the tip stays `half` ahead of the particle and the streak trails
        // behind.
        return list.AddSprite(centre - along + Normalized(along) * half, along, across, color, uv);
    }
    const bool flat = facing == ParticleFacing::Flat;
    const Vec3 right = (flat ? aim : view.rotation) * kRight * half;
    const Vec3 up = (flat ? aim * kForward : view.rotation * kUp) * half;
    const float cosine = std::cos(angle), sine = std::sin(angle);
    // Turns the sprite within its own plane, so both axes keep their length.
    list.AddSprite(centre, right * cosine + up * sine, up * cosine - right * sine, color, uv);
}

}  // namespace korvane
