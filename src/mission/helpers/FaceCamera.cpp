#include "mission/helpers/FaceCamera.h"

#include "platform/render/Camera.h"
#include "platform/scene/Registration.h"

namespace korvane {

KORVANE_COMPONENT(FaceCamera);

void FaceCamera::OnLateFrame() {
    if (const auto camera = Camera::Main()) Object().SetRotation(camera->Rotation());
}

}  // namespace korvane
