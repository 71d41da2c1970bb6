/*
 * Keeps the router's list of enabled look pads up to date and lifts the look finger whenever that
 * list changes.
 */
#include "platform/ui/controls/LookPad.h"

#include "platform/scene/Registration.h"
#include "platform/ui/system/FingerRouter.h"

namespace korvane {

KORVANE_COMPONENT(LookPad);

void LookPad::OnEnable() {
    FingerRouter::Instance().lookPads.push_back(this);
    Input::LiftLookFinger();
}

void LookPad::OnDisable() {
    std::erase(FingerRouter::Instance().lookPads, this);
    Input::LiftLookFinger();
}

}  // namespace korvane
