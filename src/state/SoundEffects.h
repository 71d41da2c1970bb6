#pragma once

#include "platform/audio/Sound.h"
#include "platform/core/Math.h"

/// Effects and interface sounds, which play only while the player's "soundfx" setting is on.
/// An unnamed sound plays nothing.
namespace korvane {

class SoundSource;

bool SoundEffectsOn();

/// From no direction.
void PlayEffect(const Sound& sound, float volume = 1);
void PlayEffectAt(const Sound& sound, Vec3 position, float volume = 1);
/// Starts the source's own sound.
void PlayEffect(SoundSource& source);
/// Once, over whatever the source is playing.
void PlayEffect(SoundSource& source, const Sound& sound, float volume = 1);
/// The few sounds that are heard whatever the setting.
void PlayAnywayAt(const Sound& sound, Vec3 position, float volume = 1);

}  // namespace korvane
