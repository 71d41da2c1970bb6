#pragma once

#include "platform/audio/Audio.h"
#include "platform/scene/Component.h"

namespace korvane {

/// Plays its own sound, and any number of one-shots over it. A change to a field reaches all of them within the frame.
/// It runs on real time, and is silent unless live.
class SoundSource : public Component {
public:
    Sound sound;
    float volume = 1;
    /// Speed and pitch together; at 0 the sound stands still.
    float pitch = 1;
    bool loop = false;
    /// A muted sound plays on unheard.
    bool mute = false;
    /// Plays `sound` whenever the source becomes live.
    bool autoplay = false;
    /// Heard from where the object is.
    bool spatial = false;
    /// How much of a spatial sound comes from where the object is: at 0 it is heard alike everywhere, at 1 it falls
    /// with the distance and comes from its side.
    float spatialBlend = 1;
    float nearDistance = Audio::kNearDistance;
    float farDistance = Audio::kFarDistance;

    /// Starts `sound` from its beginning; if it was paused, goes on from there instead.
    void Play();
    void PlayOnce(const Sound& oneShot, float volumeScale = 1);
    // These take the one-shots with them.
    void Stop();
    void Pause();
    void Resume();
    /// Whether its sound or a one-shot is running, muted or not. A paused one is not.
    bool IsPlaying() const;

private:
    void OnEnable() override;
    void OnDisable() override;
};

/// The ears. Of several live ones the newest hears; with none, nothing that is placed in the world is heard.
class SoundListener : public Component {
private:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace korvane
