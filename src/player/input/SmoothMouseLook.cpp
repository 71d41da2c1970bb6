/*
 * Adds input and recoil to a target yaw and pitch, then turns the object part of the way there
 * each frame.
 */
#include "player/input/SmoothMouseLook.h"

#include "platform/core/Time.h"
#include "platform/scene/Registration.h"
#include "player/body/FPSPlayer.h"
#include "player/input/InputControl.h"

namespace korvane {

KORVANE_COMPONENT(SmoothMouseLook, FIELDS(sensitivity, smoothSpeed, minimumY, maximumY, recoilX, recoilY));

void SmoothMouseLook::OnStart() {
    player = FPSPlayer::Find();
    baseYaw = YawOf(Forward());
}

void SmoothMouseLook::OnFrame() {
    // While time stands still the frame is skipped whole, so pending recoil waits instead of being
    // spent.
    if (Time::Delta() == 0) return;
    const InputControl& input = *player->InputComponent;
    rotationX = Repeat(rotationX + input.lookX * sensitivity + std::exchange(recoilX, 0), 360);
    rotationY = Clamp(rotationY + input.lookY * sensitivity + std::exchange(recoilY, 0), minimumY, maximumY);
    const Quat eased = Slerp(Rotation(), Euler(-rotationY, baseYaw + rotationX, 0), smoothSpeed * Time::Delta());
    // Rebuilt from the direction alone, which drops any roll that the easing brought in.
    Object().SetRotation(LookRotation(eased * kForward));
}

}  // namespace korvane
