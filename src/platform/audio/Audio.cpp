/*
 * Turns requests for sounds into voices on the shared `theSoundStage`, which keeps their time and
 * hands the audible ones to its speaker. A call made before a device is open still starts a voice,
 * whose clock then runs in silence. The first speaker opened stays in use, so later open calls
 * change nothing.
 */
#include "platform/audio/Audio.h"

#include "platform/audio/SoundStage.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"

namespace korvane::Audio {
namespace {

void Open(Speaker::Output output) {
    if (!theSoundStage->speaker) theSoundStage->speaker = Speaker::Open(output);
    if (!theSoundStage->speaker) Log::Warning("There is no sound device; the game is silent");
}

Global<std::pair<int64_t, Sound>> lastPlayed;

// Only the latest frame and sound are kept: a sound asked for twice running in frame 7 starts
// once, and can start again in frame 8. An empty sound leaves the pair as it was.
bool RepeatsWithinFrame(const Sound& sound) {
    const std::pair now(Time::FrameCount(), sound);
    return sound && std::exchange(*lastPlayed, now) == now;
}

}  // namespace

void Play(const Sound& sound, float volume, float pitch) {
    if (pitch > 0 && !RepeatsWithinFrame(sound))
        theSoundStage->Start({.sound = sound, .volume = volume, .pitch = pitch});
}

void PlayAt(const Sound& sound, Vec3 position, float volume, float pitch) {
    if (pitch > 0) theSoundStage->Start({.sound = sound, .volume = volume, .pitch = pitch, .position = position});
}

void PlayAtPastTheSwitch(const Sound& sound, Vec3 position, float volume) {
    theSoundStage->Start({.sound = sound, .switched = false, .volume = volume, .position = position});
}

void SetSwitch(SoundKind kind, std::function<bool()> isOn) {
    theSoundStage->switches[static_cast<size_t>(kind)] = std::move(isOn);
}

void OpenDevice() { Open(Speaker::Output::Device); }

void OpenLoopback() { Open(Speaker::Output::Loopback); }

SoundData Record(float seconds) {
    if (!theSoundStage->speaker) throw Fault("there is no loopback device to record");
    return theSoundStage->speaker->Record(seconds);
}

}  // namespace korvane::Audio
