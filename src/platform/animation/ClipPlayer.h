#pragma once

#include <deque>
#include <string>
#include <unordered_map>

#include "platform/animation/Animated.h"

namespace korvane {

/// Plays clips by name, one at a time or fading from one to the next. An unknown name throws a `Fault`.
/// Deactivating the object stops it.
class ClipPlayer : public Animated {
public:
    /// Not to be changed once a clip has been used.
    ClipSet clips;
    /// A clip that starts whenever the component is switched on and nothing plays.
    std::string playOnEnable;

    bool Has(std::string_view name) const { return clips && clips->Find(name); }
    /// A clip's `speed`, `wrap` and time, to read or set whether it plays or not. A clip is rewound when it stops.
    Playback& State(std::string_view name);

    /// Goes on from the clip's own time; one that plays `Once` backwards goes from its end when it is at its start.
    /// Asking for the clip that is already playing changes nothing.
    void CrossFade(std::string_view name, float seconds = kUsualFade);
    void Play(const std::string& name) { CrossFade(name, 0); }
    /// Rewinds the clip, sets its speed and cross-fades to it.
    void Restart(std::string_view name, float speed, float fadeSeconds);
    /// Cross-fades to the clip once all before it have come to their end. `CrossFade` and `Stop` empty the queue.
    void Queue(std::string_view name, float fadeSeconds = kUsualFade);
    void Rewind(std::string_view name) { State(name).Rewind(); }
    /// Leaves the pose as it is.
    void Stop();

    bool IsPlaying() const { return blend.Current(); }
    bool IsPlaying(std::string_view name) const;

private:
    static constexpr float kUsualFade = 0.3f;

    struct Queued {
        std::shared_ptr<Playback> playback;
        float fadeSeconds;
    };

    void OnEnable() override;
    void Animate(float seconds) override;
    void Reset() override { Stop(); }

    const std::shared_ptr<Playback>& PlaybackOf(std::string_view name);
    void Begin(const std::shared_ptr<Playback>& playback, float fadeSeconds);
    void BeginQueuedIfDue();

    std::unordered_map<const Clip*, std::shared_ptr<Playback>> playbacks;
    Blend blend;
    std::deque<Queued> queue;
};

}  // namespace korvane
