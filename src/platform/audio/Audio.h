#pragma once

#include <functional>

#include "platform/audio/Sound.h"
#include "platform/core/Math.h"

namespace korvane {

/// Sounds named "music/..." are music, and all others effects.
enum class SoundKind { Effect, Music };

/// Sounds that need no `SoundSource`, and the way out to the speakers. What is playing follows the engine's real time
/// alone, so the game is the same whether or not anything can be heard.
namespace Audio {

/// In metres: a sound is at full volume up to the first, and gone at the second.
inline constexpr float kNearDistance = 5;
inline constexpr float kFarDistance = 150;

/// From nowhere in particular; it plays on through a scene change. An unnamed sound does nothing, here and everywhere.
void Play(const Sound& sound, float volume = 1, float pitch = 1);
/// From a fixed point of the scene.
void PlayAt(const Sound& sound, Vec3 position, float volume = 1, float pitch = 1);
/// The same, and heard even while its kind is switched off.
void PlayAtPastTheSwitch(const Sound& sound, Vec3 position, float volume = 1);

/// Sounds of this kind are muted whenever `isOn` answers false. It is asked once a frame.
void SetSwitch(SoundKind kind, std::function<bool()> isOn);

/// Until a device is opened the game is silent; with none to open, it stays so.
void OpenDevice();
/// Opens a device that plays only into `Record`.
void OpenLoopback();
/// Mixes the next `seconds` of the loopback device, in stereo.
SoundData Record(float seconds);

}  // namespace Audio
}  // namespace korvane
