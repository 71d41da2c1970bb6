#pragma once

#include <memory>
#include <vector>

#include "platform/animation/Clip.h"

namespace korvane {

/// A place in a clip, and how it moves on.
struct Playback {
    /// Null plays nothing, for one second.
    const Clip* clip = nullptr;
    WrapMode wrap = WrapMode::Clamp;
    /// Negative plays backwards.
    float speed = 1;
    /// Seconds from the clip's start. It stops at the ends of a clip that does not repeat.
    float time = 0;
    float weight = 0;
    /// Nothing has played since it was put here, so an event at this very time is still due.
    bool fresh = true;

    float Length() const { return clip ? clip->length : 1; }
    /// 0 at the start and 1 at the end.
    float NormalisedTime() const { return Length() > 0 ? time / Length() : 1; }
    void SetNormalisedTime(float share) { time = share * Length(), fresh = true; }
    void Rewind() { SetNormalisedTime(0); }

    bool Repeats() const { return wrap == WrapMode::Loop || wrap == WrapMode::PingPong; }
    /// Whether time no longer changes its pose.
    bool IsAtEnd() const { return !Repeats() && (speed < 0 ? time <= 0 : time >= Length()); }
    /// `time`, wrapped into the clip.
    float TimeInClip() const;
    /// Moves on at `speed`, and adds the events that it passes to `due`, if given, in order.
    void Advance(float seconds, std::vector<const ClipEvent*>* due);
};

/// A playback that is fading in or playing, and those that it is taking over from.
class Blend {
public:
    /// With nothing to fade from, it has full weight at once.
    void FadeTo(std::shared_ptr<Playback> playback, float seconds);
    void Fade(float seconds);
    /// Those that are dropped, here or by fading out, are rewound.
    void Clear();

    /// Null when nothing plays.
    Playback* Current() const { return playbacks.empty() ? nullptr : playbacks.back().get(); }
    /// The current one is last. Their weights add up to 1.
    const std::vector<std::shared_ptr<Playback>>& Playbacks() const { return playbacks; }
    /// Whether the pose will stay as it is.
    bool IsStill() const;

private:
    void Weigh(float currentWeight);

    std::vector<std::shared_ptr<Playback>> playbacks;
    float fadeSeconds = 0;
};

}  // namespace korvane
