#pragma once

#include <array>
#include <optional>

#include "platform/audio/SoundSource.h"
#include "platform/audio/Speaker.h"
#include "platform/core/Global.h"

namespace korvane {

/// One sound being played, heard or not.
struct Voice {
    Sound sound;
    /// While there is one, it rules the settings below.
    Ref<SoundSource> source;
    bool oneShot = true;
    /// Whether its kind's switch can silence it.
    bool switched = true;
    float volumeScale = 1;

    float volume = 1;
    float pitch = 1;
    bool loop = false;
    std::optional<Vec3> position;
    float spatialBlend = 1;
    float nearDistance = Audio::kNearDistance;
    float farDistance = Audio::kFarDistance;

    float time = 0;
    bool presented = false;
    bool paused = false;
    /// Held only while the voice can be heard.
    std::optional<Speaker::Channel> channel;
};

/// Keeps the time of every voice, and gives the speaker those that can be heard. For the audio layer alone.
class SoundStage : public Referable {
public:
    SoundStage();

    void Start(Voice voice);
    void StopWhere(const std::function<bool(const Voice&)>& chosen);
    void SetPaused(const SoundSource& source, bool paused);

    std::vector<Voice> voices;
    std::vector<const SoundListener*> listeners;
    std::array<std::function<bool()>, 2> switches;
    std::unique_ptr<Speaker> speaker;

private:
    void Advance();
    void Present();
    Speaker::Mix MixOf(const Voice& voice) const;
    void Silence(Voice& voice);

    bool inBackground = false;
};

extern Global<SoundStage> theSoundStage;

}  // namespace korvane
