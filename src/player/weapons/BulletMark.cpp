/*
 * Ages a mark by frame time, fades it over its last seconds and destroys it at the end of its life
 * or once its prop is gone.
 */
#include "player/weapons/BulletMark.h"

#include "platform/core/Time.h"
#include "platform/render/Renderer.h"
#include "platform/scene/Registration.h"

namespace korvane {
namespace {

constexpr float kLifetime = 30;
constexpr float kFadeSeconds = 3;

}  // namespace

KORVANE_COMPONENT(BulletMark);

void BulletMark::OnStart() { picture = GetInChildren<Renderer>(); }

void BulletMark::OnFrame() {
    age += Time::Delta();
    // Above 1 until age 27, then falling: at 28.5 it is 1.5 / 3 = 0.5. The minimum keeps a picture
    // that began fainter from brightening.
    picture->tint.a = std::min(picture->tint.a, (kLifetime - age) / kFadeSeconds);
    if (age >= kLifetime || (prop && !prop->IsLive())) Object().Destroy();
}

}  // namespace korvane
