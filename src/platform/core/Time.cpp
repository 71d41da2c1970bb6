/*
 * Advances real and game time once per frame, then lets physics catch up with game time in fixed
 * steps. BeginFrame comes first, then NextPhysicsStep until it answers false; that last call also
 * clears the flag that makes Time::Delta report the fixed step.
 */
#include "platform/core/Time.h"

#include "platform/core/Clock.h"
#include "platform/core/Math.h"

namespace korvane {
namespace {

constexpr float kLongestFrame = 0.1f;

}  // namespace

void Clock::BeginFrame(float realSeconds) {
    // A long stall counts as 0.1 seconds, which bounds how many physics steps must catch up.
    realDelta = Clamp(realSeconds, 0, kLongestFrame);
    delta = suspended ? 0 : realDelta * scale;
    real += realDelta;
    game += delta;
    ++frames;
}

bool Clock::NextPhysicsStep() {
    // Testing delta stops physics in a suspended frame even if game time is still ahead.
    inPhysicsStep = delta > 0 && physics + Time::kPhysicsStep <= game;
    if (inPhysicsStep) physics += Time::kPhysicsStep;
    return inPhysicsStep;
}

float Time::Now() { return static_cast<float>(theClock->Now()); }
float Time::Delta() { return theClock->inPhysicsStep ? kPhysicsStep : theClock->delta; }
float Time::RealNow() { return static_cast<float>(theClock->real); }
float Time::RealDelta() { return theClock->realDelta; }
float Time::SinceSceneLoad() { return std::max(0.f, static_cast<float>(theClock->Now() - theClock->sceneLoaded)); }
int64_t Time::FrameCount() { return theClock->frames; }
float Time::Scale() { return theClock->scale; }
// Negative and NaN scales become 0.
void Time::SetScale(float scale) { theClock->scale = scale > 0 ? std::min(scale, 100.f) : 0; }
bool Time::InPhysicsStep() { return theClock->inPhysicsStep; }
int Time::TargetFrameRate() { return theClock->targetFrameRate; }
void Time::SetTargetFrameRate(int framesPerSecond) { theClock->targetFrameRate = framesPerSecond; }

float Time::PhysicsStepFraction() {
    // With game time at 1.05 and physics at 1.04, the fraction is 0.5.
    return Clamp01(static_cast<float>(theClock->game - theClock->physics) / kPhysicsStep);
}

}  // namespace korvane
