/*
 * Lets scene objects play sounds and hear them. A source owns no playback state: its voices live
 * in `theSoundStage` and are found again by comparing their source with `this`. Going live may
 * start the source's sound, and going out of life stops its voices, one-shots included.
 */
#include "platform/audio/SoundSource.h"

#include "platform/audio/SoundStage.h"
#include "platform/scene/Registration.h"

namespace korvane {

KORVANE_COMPONENT(SoundSource,
                  FIELDS(sound, volume, pitch, loop, mute, autoplay, spatial, spatialBlend, nearDistance, farDistance),
                  OPERATIONS(Play, Stop, Pause, Resume, IsPlaying));
KORVANE_COMPONENT(SoundListener);

void SoundSource::Play() {
    if (!IsLive()) return;
    const auto isOwn = [this](const Voice& voice) { return voice.source.Get() == this && !voice.oneShot; };
    // This must be asked before `Resume` clears the paused flags. A paused voice counts only if it
    // plays the present `sound`; after a change of sound the old voice is stopped and the new one
    // starts at 0, while one-shots resume either way.
    const bool resumes = std::ranges::any_of(theSoundStage->voices, [&](const Voice& voice) {
        return isOwn(voice) && voice.paused && voice.sound == sound;
    });
    Resume();
    if (resumes) return;
    theSoundStage->StopWhere(isOwn);
    theSoundStage->Start({.sound = sound, .source = this, .oneShot = false});
}

void SoundSource::PlayOnce(const Sound& oneShot, float volumeScale) {
    if (IsLive()) theSoundStage->Start({.sound = oneShot, .source = this, .volumeScale = volumeScale});
}

void SoundSource::Stop() {
    theSoundStage->StopWhere([this](const Voice& voice) { return voice.source.Get() == this; });
}

void SoundSource::Pause() { theSoundStage->SetPaused(*this, true); }

void SoundSource::Resume() { theSoundStage->SetPaused(*this, false); }

bool SoundSource::IsPlaying() const {
    return std::ranges::any_of(theSoundStage->voices,
                               [this](const Voice& voice) { return voice.source.Get() == this && !voice.paused; });
}

void SoundSource::OnEnable() {
    if (autoplay) Play();
}

void SoundSource::OnDisable() { Stop(); }

// Appending keeps the newest listener last, where the stage looks for it. The list holds plain
// pointers, so a listener must leave it in `OnDisable`; the one before it then hears again.
void SoundListener::OnEnable() { theSoundStage->listeners.push_back(this); }

void SoundListener::OnDisable() { std::erase(theSoundStage->listeners, this); }

}  // namespace korvane
