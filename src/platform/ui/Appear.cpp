/*
 * Derives the pose of an object that is easing in. Enabling it stamps the time and plays the
 * sound, and CurrentPose computes the pose from that stamp, so nothing is advanced frame by frame.
 */
#include "platform/ui/Appear.h"

#include "platform/audio/Audio.h"
#include "platform/core/Time.h"
#include "platform/scene/Registration.h"
#include "platform/ui/system/WidgetParts.h"

namespace korvane {
namespace {

constexpr float kSlide = 60;

/// Where each entrance starts.
constexpr WidgetPose kStartPoses[] = {{0, 1, {0, 0}},      {0, 0.88f, {0, 0}},   {0, 1, {-kSlide, 0}},
                                      {0, 1, {kSlide, 0}}, {0, 1, {0, -kSlide}}, {0, 1, {0, kSlide}}};

}  // namespace

KORVANE_COMPONENT(Appear, FIELDS(entrance, seconds, delay, sound));

WidgetPose Appear::CurrentPose() const {
    // Negative during the delay, which the clamp turns into 0, so the start pose holds until then.
    // With `seconds` at 0 the pose is at rest at once, delay or not.
    const float progress = seconds > 0 ? Clamp01((Time::RealNow() - shownAt - delay) / seconds) : 1;
    // The share of the way still to go, cubed so that it slows towards the end: at half time it is
    // 0.125, and FromLeft is 7.5 units short of its place.
    const float left = (1 - progress) * (1 - progress) * (1 - progress);
    // Indexed by the enum's value, so the table must keep the order of Entrance.
    const WidgetPose& start = kStartPoses[static_cast<int>(entrance)];
    return {Lerp(1.0f, start.opacity, left), Lerp(1.0f, start.scale, left), start.shift * left};
}

void Appear::Join(WidgetParts& parts) { parts.appear = this; }

void Appear::OnEnable() {
    shownAt = Time::RealNow();
    Audio::Play(sound);
}

}  // namespace korvane
