/*
 * Passes sounds on to the audio platform after checking the player's setting at each call, so a
 * change applies from the next sound on. `PlayAnywayAt` skips that check.
 */
#include "state/SoundEffects.h"

#include "platform/audio/SoundSource.h"
#include "state/Prefs.h"

namespace korvane {

// Compares with `kSwitchOn` because both 0, never set, and 2, switched off, mean silence.
bool SoundEffectsOn() { return kSoundFx.Get() == kSwitchOn; }

void PlayEffect(const Sound& sound, float volume) {
    if (SoundEffectsOn()) Audio::Play(sound, volume);
}

void PlayEffectAt(const Sound& sound, Vec3 position, float volume) {
    if (SoundEffectsOn()) Audio::PlayAt(sound, position, volume);
}

void PlayEffect(SoundSource& source) {
    if (SoundEffectsOn()) source.Play();
}

void PlayEffect(SoundSource& source, const Sound& sound, float volume) {
    if (SoundEffectsOn()) source.PlayOnce(sound, volume);
}

void PlayAnywayAt(const Sound& sound, Vec3 position, float volume) {
    Audio::PlayAtPastTheSwitch(sound, position, volume);
}

}  // namespace korvane
