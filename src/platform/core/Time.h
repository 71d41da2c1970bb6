#pragma once

#include <cstdint>

/// The engine's clock, in seconds. Game time follows the time scale; real time does not. Both advance only when the
/// engine is given a frame, so whoever drives the engine decides how fast they run.
namespace korvane::Time {

inline constexpr float kPhysicsStep = 0.02f;

/// Game time since the engine started. During a physics step, that step's time.
float Now();
/// The game time that this frame covers. During a physics step, `kPhysicsStep`.
float Delta();
float RealNow();
float RealDelta();
float SinceSceneLoad();
int64_t FrameCount();

float Scale();
/// At 0, frames go on with a `Delta` of 0 and no physics step runs. Takes effect with the next frame.
void SetScale(float scale);

bool InPhysicsStep();
/// How far the frame's time is past the last physics step, from 0 to 1 of a step.
float PhysicsStepFraction();

/// A wish to whoever drives the engine.
int TargetFrameRate();
void SetTargetFrameRate(int framesPerSecond);

}  // namespace korvane::Time
