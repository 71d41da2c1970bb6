/*
 * Runs a clock for each voice and decides each frame which voices deserve a speaker channel.
 * `Advance` moves the clocks in the input phase and drops voices that have ended; `Present` in the
 * effects phase starts, adjusts or stops channels. A voice that becomes inaudible gives up its
 * channel but keeps its time, so it can come back at the right point. Both steps first copy the
 * settings of the voice's source, if it has one.
 */
#include "platform/audio/SoundStage.h"

#include "platform/core/Time.h"
#include "platform/scene/Engine.h"
#include "platform/scene/Scenes.h"

namespace korvane {
namespace {

constexpr float kFaintest = 0.002f;
// Bounds both the clock and the speaker's pitch, so that the two keep the same pace.
constexpr float kHighestPitch = 8;

SoundKind KindOf(const Sound& sound) {
    return sound.Name().starts_with("music/") ? SoundKind::Music : SoundKind::Effect;
}

/// NaN counts as 0.
float Bounded(float value, float most) { return value > 0 ? std::min(value, most) : 0; }

void FollowSource(Voice& voice) {
    const SoundSource* source = voice.source.Get();
    if (!source) return;
    // Muting only takes the volume to 0, so the clock runs on. `volumeScale` is left alone, which
    // keeps a one-shot's own loudness relative to its source.
    voice.volume = source->mute ? 0 : source->volume;
    voice.pitch = source->pitch;
    voice.loop = source->loop && !voice.oneShot;
    voice.position = source->spatial ? std::optional(source->Position()) : std::nullopt;
    voice.spatialBlend = Clamp01(source->spatialBlend);
    voice.nearDistance = source->nearDistance;
    voice.farDistance = source->farDistance;
}

/// Falls with the distance as real sound does, and is faded out on the way to the far distance.
float Attenuation(const Voice& voice, float distance) {
    // These two returns also guard the divisions below: with equal near and far distances one of
    // them always applies. For 5 and 150 metres, a sound at 50 has `way` = 45 / 145, about 0.31,
    // and a gain of 0.1 * (1 - 0.096), about 0.09.
    if (distance <= voice.nearDistance) return 1;
    if (distance >= voice.farDistance) return 0;
    const float way = (distance - voice.nearDistance) / (voice.farDistance - voice.nearDistance);
    return voice.nearDistance / distance * (1 - way * way);
}

}  // namespace

Global<SoundStage> theSoundStage;

SoundStage::SoundStage() {
    Engine::At(Phase::Input).Connect(*this, &SoundStage::Advance);
    Engine::At(Phase::Effects).Connect(*this, &SoundStage::Present);
    // Presenting at once silences the channels as the pause begins, without waiting for the next
    // effects phase.
    Engine::Paused().Connect(*this, [this](bool paused) {
        inBackground = paused;
        Present();
    });
    Scenes::Unloaded().Connect(
        *this, [this] { StopWhere([](const Voice& voice) { return !voice.source && voice.position; }); });
}

void SoundStage::Start(Voice voice) {
    // A sound of no length is refused here, so the clock can divide by the length when it loops.
    if (voice.sound && voice.sound->Length() > 0) voices.push_back(std::move(voice));
}

void SoundStage::StopWhere(const std::function<bool(const Voice&)>& chosen) {
    // Channels are given back before the voices are erased, as the voice alone knows its channel.
    // `chosen` is asked twice for a voice and must answer the same both times.
    for (Voice& voice : voices) {
        if (chosen(voice)) Silence(voice);
    }
    std::erase_if(voices, chosen);
}

void SoundStage::SetPaused(const SoundSource& source, bool paused) {
    for (Voice& voice : voices) {
        if (voice.source.Get() == &source) voice.paused = paused;
    }
}

void SoundStage::Advance() {
    const auto hasEnded = [](const Voice& voice) { return voice.time >= voice.sound->Length(); };
    for (Voice& voice : voices) {
        FollowSource(voice);
        // A voice that began between two frames has not been offered to the speaker yet, and must not lose its attack.
        if (voice.paused || !voice.presented) continue;
        voice.time += Time::RealDelta() * Bounded(voice.pitch, kHighestPitch);
        // A loop of 2 seconds that reaches 2.1 goes on from 0.1, and so never counts as ended.
        if (voice.loop) voice.time = std::fmod(voice.time, voice.sound->Length());
        // The device runs a little behind the engine.
        if (hasEnded(voice) && voice.channel) speaker->LetRingOut(*voice.channel);
    }
    std::erase_if(voices, hasEnded);
}

void SoundStage::Present() {
    // Set even without a speaker, so that time passes in a silent game too.
    for (Voice& voice : voices) voice.presented = true;
    if (!speaker) return;
    std::array<bool, 2> heard{};
    std::ranges::transform(switches, heard.begin(),
                           [this](const auto& isOn) { return !inBackground && (!isOn || isOn()); });
    for (Voice& voice : voices) {
        FollowSource(voice);
        const Speaker::Mix mix = MixOf(voice);
        if (voice.paused || mix.pitch == 0 || mix.gain < kFaintest ||
            (voice.switched && !heard[static_cast<size_t>(KindOf(voice.sound))]) || inBackground) {
            Silence(voice);
        } else if (voice.channel) {
            speaker->Adjust(*voice.channel, mix);
        } else {
            // Starts from the voice's clock, not from 0. If no channel is free the result is
            // empty, and the next `Present` tries again.
            voice.channel = speaker->Start(voice.sound.Shared(), voice.time, mix);
        }
    }
}

Speaker::Mix SoundStage::MixOf(const Voice& voice) const {
    Speaker::Mix mix{Bounded(voice.volume * voice.volumeScale, 1), Bounded(voice.pitch, kHighestPitch), voice.loop};
    if (!voice.position) return mix;
    if (listeners.empty()) return {};
    const SceneObject& ears = listeners.back()->Object();
    // Turned into the listener's own axes, since the speaker takes offsets relative to the ears.
    const Vec3 offset = ears.DirectionToLocal(*voice.position - ears.Position());
    const float distance = glm::length(offset);
    // A blend below 1 draws the sound towards straight ahead, and its loudness towards that of a plain sound.
    mix.offset = Lerp(kForward * distance, offset, voice.spatialBlend);
    mix.gain = Bounded(mix.gain * Lerp(1.f, Attenuation(voice, distance), voice.spatialBlend), 1);
    return mix;
}

void SoundStage::Silence(Voice& voice) {
    if (voice.channel) speaker->Stop(*std::exchange(voice.channel, std::nullopt));
}

}  // namespace korvane
