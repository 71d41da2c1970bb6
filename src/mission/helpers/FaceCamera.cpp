/*
 * Turns its object to match the main camera's view.
 */
#include "mission/helpers/FaceCamera.h"

#include "platform/render/Camera.h"
#include "platform/scene/Registration.h"

namespace korvane {

KORVANE_COMPONENT(FaceCamera);

void FaceCamera::OnStart() { m_Camera = Camera::Main(); }

void FaceCamera::OnLateFrame() {
    if (!m_Camera) {
        m_Camera = Camera::Main();
        return;
    }
    // Uses the camera's direction, not its position, so the canvas stays parallel to the view.
    Object().LookAt(Position() + m_Camera->Forward(), m_Camera->Object().Up());
}

}  // namespace korvane
