/*
 * Ties the camera's night vision flag to this component: enabling it sets the flag, disabling it
 * clears it.
 */
#include "player/camera/NightVisionView.h"

#include "platform/render/Camera.h"
#include "platform/scene/Registration.h"

namespace korvane {

KORVANE_COMPONENT(NightVisionView, FIELDS(camera));

void NightVisionView::OnEnable() { camera->nightVision = true; }

void NightVisionView::OnDisable() { camera->nightVision = false; }

}  // namespace korvane
