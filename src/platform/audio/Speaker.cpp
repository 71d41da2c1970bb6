/*
 * Plays sounds through OpenAL on a limited set of channels, each an index into `slots` that stays
 * valid because slots are never removed. `Start` takes a free slot, attaches the sound's cached
 * buffer and sets the mix; the caller then adjusts the channel until it stops it or lets it ring
 * out. Placement and loudness arrive already worked out in the mix. A loopback speaker renders
 * into memory instead, when `Record` asks for it.
 */
#include "platform/audio/Speaker.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>

#include "platform/core/Fault.h"

namespace korvane {
namespace {

constexpr size_t kMostChannels = 96;
constexpr int kLoopbackRate = 44100;
constexpr float kSourceRadius = 0.6f;  // metres: what is closer than this surrounds the listener
// Many loud sounds at once add up past full scale; the limiter turns the whole mix down for a moment rather than
// cutting the waves flat. It is asked for, so that no setting of the player's sound library can leave it out.
constexpr ALCint kDeviceOptions[] = {ALC_OUTPUT_LIMITER_SOFT, ALC_TRUE, 0};
// The format must agree with `Record`, which reads the result as stereo 16-bit samples at
// `kLoopbackRate`.
constexpr ALCint kLoopbackOptions[] = {ALC_FORMAT_CHANNELS_SOFT, ALC_STEREO_SOFT, ALC_FORMAT_TYPE_SOFT,
                                       ALC_SHORT_SOFT,           ALC_FREQUENCY,   kLoopbackRate,
                                       ALC_OUTPUT_LIMITER_SOFT,  ALC_TRUE,        0};

bool IsSounding(ALuint source) {
    ALint state = 0;
    alGetSourcei(source, AL_SOURCE_STATE, &state);
    return state == AL_PLAYING;
}

}  // namespace

struct Speaker::Connection {
    // The context is made no longer current before it is destroyed, and goes before its device.
    // The null checks matter when `Open` gives up halfway and leaves the cleaning to this.
    ~Connection() {
        alcMakeContextCurrent(nullptr);
        if (context) alcDestroyContext(context);
        if (device) alcCloseDevice(device);
    }

    Output output = Output::Device;
    ALCdevice* device = nullptr;
    ALCcontext* context = nullptr;
};

std::unique_ptr<Speaker> Speaker::Open(Output output) {
    const bool loopback = output == Output::Loopback;
    auto connection = std::make_unique<Connection>();
    connection->output = output;
    connection->device = loopback ? alcLoopbackOpenDeviceSOFT(nullptr) : alcOpenDevice(nullptr);
    if (!connection->device) return nullptr;
    connection->context = alcCreateContext(connection->device, loopback ? kLoopbackOptions : kDeviceOptions);
    if (!connection->context || !alcMakeContextCurrent(connection->context)) return nullptr;
    // The gain already includes the fall with distance; OpenAL's own model would apply it a second
    // time.
    alDistanceModel(AL_NONE);
    return std::unique_ptr<Speaker>(new Speaker(std::move(connection)));
}

Speaker::Speaker(std::unique_ptr<Connection> connection) : connection(std::move(connection)) {}

Speaker::~Speaker() {
    // Sources go first, because OpenAL refuses to delete a buffer that is still attached to one.
    // The connection is a member, so its context outlives this body and is there for both loops.
    for (const Slot& slot : slots) alDeleteSources(1, &slot.source);
    for (const auto& [sound, buffer] : buffers) alDeleteBuffers(1, &buffer);
}

std::optional<Speaker::Channel> Speaker::Start(const std::shared_ptr<const SoundData>& sound, float fromSeconds,
                                               const Mix& mix) {
    const std::optional<Channel> channel = FreeChannel();
    if (!channel) return std::nullopt;
    Slot& slot = slots[*channel];
    alSourcei(slot.source, AL_BUFFER, static_cast<ALint>(BufferOf(sound)));
    slot.sound = sound;
    slot.held = true;
    // The mix and the offset are set before playing, so that nothing is heard at the slot's
    // previous gain or position. The offset needs the buffer attached first, as it is a place
    // within it.
    Adjust(*channel, mix);
    alSourcef(slot.source, AL_SEC_OFFSET, fromSeconds);
    alSourcePlay(slot.source);
    return channel;
}

void Speaker::Adjust(Channel channel, const Mix& mix) {
    const ALuint source = slots[channel].source;
    alSourcef(source, AL_GAIN, mix.gain);
    alSourcef(source, AL_PITCH, mix.pitch);
    alSourcei(source, AL_LOOPING, mix.loop);
    alSource3f(source, AL_POSITION, mix.offset.x, mix.offset.y, -mix.offset.z);  // OpenAL looks down -z
}

void Speaker::Stop(Channel channel) {
    Slot& slot = slots[channel];
    alSourceStop(slot.source);
    // Detaching the buffer lets it be deleted later. The slot is then reset except for its source,
    // which the next sound reuses.
    alSourcei(slot.source, AL_BUFFER, 0);
    slot = {.source = slot.source};
}

void Speaker::LetRingOut(Channel channel) {
    // Without this a looping source would never finish. Clearing `held` gives up the channel, yet
    // `FreeChannel` passes over it until the source has stopped sounding.
    alSourcei(slots[channel].source, AL_LOOPING, AL_FALSE);
    slots[channel].held = false;
}

SoundData Speaker::Record(float seconds) {
    if (connection->output != Output::Loopback) throw Fault("only the loopback device can be recorded");
    // Half a second is 22050 frames and, in stereo, 44100 samples; the render call counts in
    // frames. A negative length gives an empty recording.
    const int frames = std::max(RoundToInt(seconds * kLoopbackRate), 0);
    SoundData recording{kLoopbackRate, 2, std::vector<int16_t>(2 * static_cast<size_t>(frames))};
    alcRenderSamplesSOFT(connection->device, recording.samples.data(), frames);
    return recording;
}

std::optional<Speaker::Channel> Speaker::FreeChannel() {
    for (Channel channel = 0; channel < slots.size(); ++channel) {
        if (!slots[channel].held && !IsSounding(slots[channel].source)) return channel;
    }
    // Stays 0 when the limit is reached or OpenAL has no more sources to give, and the caller then
    // gets no channel.
    ALuint source = 0;
    if (slots.size() < kMostChannels) alGenSources(1, &source);
    if (source == 0) return std::nullopt;
    // Positions count from the listener, so the listener itself can stay at the origin.
    alSourcei(source, AL_SOURCE_RELATIVE, AL_TRUE);
    alSourcef(source, AL_SOURCE_RADIUS, kSourceRadius);
    slots.push_back({.source = source});
    return slots.size() - 1;
}

unsigned Speaker::BufferOf(const std::shared_ptr<const SoundData>& sound) {
    // All channels playing a sound share one buffer. Only a miss goes on to sweep out the buffers
    // of unloaded sounds, so replaying a known sound costs just the lookup.
    if (const auto found = buffers.find(sound); found != buffers.end()) return found->second;
    std::erase_if(buffers, [](const auto& entry) {
        const bool unloaded = entry.first.expired();
        if (unloaded) alDeleteBuffers(1, &entry.second);
        return unloaded;
    });
    ALuint buffer = 0;
    alGenBuffers(1, &buffer);
    alBufferData(buffer, sound->channels == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16, sound->samples.data(),
                 static_cast<ALsizei>(sound->samples.size() * sizeof(int16_t)), sound->rate);
    return buffers[sound] = buffer;
}

}  // namespace korvane
