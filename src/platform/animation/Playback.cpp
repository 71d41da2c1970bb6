/*
 * Moves playbacks through their clips, collects the events they pass, and shares out weight within
 * a blend. A repeating playback's `time` runs on without wrapping, which lets `CollectEvents` tell
 * one pass from another, while `TimeInClip` folds it back for sampling. `FadeTo` and `Fade` both
 * leave the sharing to `Weigh`.
 */
#include "platform/animation/Playback.h"

#include <algorithm>

namespace korvane {
namespace {

constexpr float kNegligibleWeight = 0.001f;

/// The events between two times of a playback, which may lie in different passes through the clip.
void CollectEvents(const Playback& playback, float from, float to, std::vector<const ClipEvent*>& due) {
    const float length = playback.Length();
    const float low = std::min(from, to), high = std::max(from, to);
    const bool repeats = playback.Repeats() && length > 0;
    // With a looping clip of 2 s, going from 1.5 to 4.5 touches passes 0 to 2, so an event at 0.5
    // is due at 2.5 and at 4.5.
    const int firstPass = repeats ? FloorToInt(low / length) : 0;
    const int lastPass = repeats ? FloorToInt(high / length) : 0;

    std::vector<std::pair<float, const ClipEvent*>> passed;
    for (int pass = firstPass; pass <= lastPass; ++pass) {
        const bool returning = playback.wrap == WrapMode::PingPong && pass % 2 != 0;
        for (const ClipEvent& event : playback.clip->events) {
            if (returning && (event.time == 0 || event.time == length)) continue;  // the turns belong to the way out
            // On the way back time is mirrored: in pass 1 of a 2 s clip, an event at 0.5 comes at
            // 2 + 1.5 = 3.5.
            const float at = pass * length + (returning ? length - event.time : event.time);
            // An event exactly at `from` was already collected by the step that ended there,
            // unless the playback is fresh.
            if (at >= low && at <= high && (at != from || playback.fresh))
                passed.emplace_back(std::abs(at - from), &event);
        }
    }
    // Sorting by distance from the start puts events in reverse when playing backwards; those at
    // one time keep the clip's order.
    std::ranges::stable_sort(passed, {}, [](const auto& entry) { return entry.first; });
    for (const auto& entry : passed) due.push_back(entry.second);
}

}  // namespace

float Playback::TimeInClip() const {
    if (!Repeats() || Length() <= 0) return Clamp(time, 0, Length());
    return wrap == WrapMode::Loop ? Repeat(time, Length()) : PingPong(time, Length());
}

void Playback::Advance(float seconds, std::vector<const ClipEvent*>* due) {
    // Clamped first where the clip does not repeat, so that a time set beyond an end does not
    // delay the way back.
    const float from = Repeats() ? time : TimeInClip();
    time = from + seconds * speed;
    if (!Repeats()) time = TimeInClip();
    if (due && clip && !clip->events.empty()) CollectEvents(*this, from, time, *due);
    fresh = false;
}

void Blend::FadeTo(std::shared_ptr<Playback> playback, float seconds) {
    // A playback that is still fading out keeps its weight and rises from there, which avoids a
    // jump.
    if (!std::erase(playbacks, playback)) playback->weight = 0;
    playbacks.push_back(std::move(playback));
    fadeSeconds = seconds;
    if (seconds <= 0 || playbacks.size() == 1) Weigh(1);
}

void Blend::Fade(float seconds) {
    // More than one playback remains only after a fade of more than zero seconds, so the divisor
    // is positive.
    if (playbacks.size() > 1) Weigh(std::min(Current()->weight + seconds / fadeSeconds, 1.f));
}

void Blend::Weigh(float currentWeight) {
    Playback* current = Current();
    // Shrinks the others alike. When the current weight goes from 0.2 to 0.6 the factor is 0.4 /
    // 0.8, so 0.5 and 0.3 become 0.25 and 0.15.
    const float share = current->weight < 1 ? (1 - currentWeight) / (1 - current->weight) : 0;
    float others = 0;
    std::erase_if(playbacks, [&](const auto& playback) {
        if (playback.get() == current) return false;
        playback->weight *= share;
        if (playback->weight < kNegligibleWeight) {
            playback->Rewind();
            return true;
        }
        others += playback->weight;
        return false;
    });
    // Takes what is left rather than `currentWeight`, so that the weight of those dropped is not
    // lost.
    current->weight = 1 - others;
}

void Blend::Clear() {
    for (const auto& playback : playbacks) playback->Rewind();
    playbacks.clear();
}

bool Blend::IsStill() const {
    return playbacks.empty() || (playbacks.size() == 1 && (!Current()->clip || Current()->IsAtEnd()));
}

}  // namespace korvane
