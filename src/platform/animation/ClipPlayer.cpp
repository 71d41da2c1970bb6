/*
 * Keeps one playback for each clip that has been asked for, so that its speed, wrap and time can
 * be set before it plays, and runs the chosen ones through a blend. Requests reach the blend
 * through `Begin`, at once or by way of the queue. Each step fades, advances, poses, starts what
 * is queued and due, and fires the collected events last.
 */
#include "platform/animation/ClipPlayer.h"

#include <algorithm>

#include "platform/scene/Registration.h"

namespace korvane {

KORVANE_COMPONENT(ClipPlayer, FIELDS(clips, playOnEnable, realTime), OPERATIONS(Play, Stop));

const std::shared_ptr<Playback>& ClipPlayer::PlaybackOf(std::string_view name) {
    const Clip& clip = clips->Require(name);
    // Keyed by the clip's address. The reference that is returned outlives later insertions, as an
    // unordered_map does not move its elements.
    std::shared_ptr<Playback>& playback = playbacks[&clip];
    if (!playback) playback = std::make_shared<Playback>(Playback{.clip = &clip, .wrap = clip.wrap});
    return playback;
}

Playback& ClipPlayer::State(std::string_view name) {
    Wake();
    return *PlaybackOf(name);
}

void ClipPlayer::CrossFade(std::string_view name, float seconds) {
    queue.clear();
    Begin(PlaybackOf(name), seconds);
}

void ClipPlayer::Restart(std::string_view name, float speed, float fadeSeconds) {
    Playback& playback = State(name);
    playback.speed = speed;
    // Done before the cross-fade, because `Begin` returns early for the current clip, which must
    // start over all the same. At speed -1 a clip of 2 s starts at 2.
    playback.SetNormalisedTime(speed < 0 ? 1 : 0);
    CrossFade(name, fadeSeconds);
}

void ClipPlayer::Queue(std::string_view name, float fadeSeconds) {
    const std::shared_ptr<Playback>& playback = PlaybackOf(name);
    if (!IsPlaying()) {
        Begin(playback, fadeSeconds);
    } else if (std::ranges::count(queue, playback, &Queued::playback) == 0) {
        queue.push_back({playback, fadeSeconds});
    }
}

void ClipPlayer::Stop() {
    queue.clear();
    blend.Clear();
}

bool ClipPlayer::IsPlaying(std::string_view name) const {
    return std::ranges::any_of(blend.Playbacks(),
                               [name](const auto& playback) { return playback->clip->name == name; });
}

void ClipPlayer::OnEnable() {
    Animated::OnEnable();
    if (!playOnEnable.empty() && !IsPlaying()) Play(playOnEnable);
}

void ClipPlayer::Begin(const std::shared_ptr<Playback>& playback, float fadeSeconds) {
    if (playback.get() == blend.Current()) return;
    if (playback->wrap == WrapMode::Once && playback->speed < 0 && playback->time <= 0) playback->SetNormalisedTime(1);
    blend.FadeTo(playback, fadeSeconds);
    Wake();
}

void ClipPlayer::BeginQueuedIfDue() {
    if (queue.empty()) return;
    const Playback* current = blend.Current();
    // A clip that repeats is never at its end, so whatever is queued behind it waits.
    if (current && !current->IsAtEnd()) return;
    const Queued next = queue.front();
    queue.pop_front();
    // Rewinding here lets a clip that has just ended and was queued again play forwards once more,
    // though `Begin` does nothing for the current one.
    next.playback->Rewind();
    Begin(next.playback, next.fadeSeconds);
}

void ClipPlayer::Animate(float seconds) {
    if (!IsPlaying()) return;
    blend.Fade(seconds);
    for (const auto& playback : blend.Playbacks()) {
        // Clips that are fading out move on too, but only the current one reports its events.
        playback->Advance(seconds, playback.get() == blend.Current() ? &dueEvents : nullptr);
    }
    // A clip that is shorter than its fade still ends on its own last pose.
    const bool ended = blend.Current()->wrap == WrapMode::Once && blend.Current()->IsAtEnd();
    // An infinite step takes the current weight to 1, which drops the others before the pose is
    // taken.
    if (ended) blend.Fade(kInfinity);
    Pose({&blend, 1});
    // Cleared only after posing, or the last pose would be lost. With a clip in the queue the
    // blend stays, to give it something to fade from.
    if (ended && queue.empty()) blend.Clear();
    BeginQueuedIfDue();
    FireEvents();
}

}  // namespace korvane
