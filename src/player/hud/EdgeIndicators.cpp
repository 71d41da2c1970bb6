/*
 * Lights markers around the screen in the direction of a danger and lets them go out by
 * themselves. A direction becomes a sector, the sector's timer is filled, and OnFrame shows or
 * hides each marker from its timer. Markers and timers are parallel lists, so the base OnCreate
 * must run before either is used.
 */
#include "player/hud/EdgeIndicators.h"

#include "platform/animation/Animator.h"
#include "platform/core/Time.h"
#include "platform/scene/Registration.h"
#include "player/body/FPSPlayer.h"

namespace korvane {
namespace {

constexpr int kFullTurn = 360;

}  // namespace

void EdgeIndicators::OnCreate() {
    indicatorTimer.assign(fireIndicators.size(), 0);
    for (const auto& marker : fireIndicators) marker->SetActive(false);
}

void EdgeIndicators::EnableIndicator(float angle) {
    // Eight markers give a gap of 45, so an angle of -90 becomes 270 and lights sector 6. The
    // clamp keeps an empty list from dividing by zero. With seven markers the gap is cut to 51,
    // and 358 degrees gives sector 7, which the index check drops.
    const int angleGap = kFullTurn / std::clamp(fireIndicators.Count(), 1, kFullTurn);
    const int sector = TruncateToInt(Repeat(angle, kFullTurn)) / angleGap;
    if (indicatorTimer.HasIndex(sector)) indicatorTimer[sector] = onTime;
}

void EdgeIndicators::PointAt(Vec3 danger) {
    const FPSPlayer& player = *FPSPlayer::Find();
    EnableIndicator(SignedAngle(player.Forward(), Horizontal(danger - player.Position())));
}

bool EdgeIndicators::IsAnyLit() const {
    return std::ranges::any_of(indicatorTimer, [](float left) { return left > 0; });
}

void EdgeIndicators::OnFrame() {
    for (int sector = 0; sector < indicatorTimer.Count(); ++sector) {
        // Showing comes before counting down, so a marker is lit for at least one frame even if
        // the frame is longer than onTime.
        fireIndicators[sector]->SetActive(indicatorTimer[sector] > 0);
        indicatorTimer[sector] = std::max(0.f, indicatorTimer[sector] - Time::Delta());
    }
}

KORVANE_COMPONENT(CanvasBloodEffects, FIELDS(fireIndicators, onTime, healthBloodAnimator, knifeKillAnimator),
                  OPERATIONS(EnableIndicator, PlayKnfieKillAnimation));

void CanvasBloodEffects::OnCreate() {
    EdgeIndicators::OnCreate();
    instance = this;
}

void CanvasBloodEffects::OnFrame() {
    // The timers count down first, so the animator is told the state after this frame.
    EdgeIndicators::OnFrame();
    healthBloodAnimator->SetInt("animstate", IsAnyLit());
}

void CanvasBloodEffects::PlayKnfieKillAnimation() { knifeKillAnimator->SetInt("animState", 1); }

KORVANE_COMPONENT(CanvasGrenadeEffects, FIELDS(fireIndicators, onTime), OPERATIONS(EnableIndicator));

void CanvasGrenadeEffects::OnCreate() {
    EdgeIndicators::OnCreate();
    instance = this;
}

}  // namespace korvane
