/*
 * Turns a camera's pose and lens settings into matrices, and converts between world points and
 * pixels. Both conversions go through `ProjectionMatrix` and `PixelSize`, so they follow the
 * picture's shape, whether that is the screen or a target. Enabled cameras stand in a list in
 * RenderWorld, which `Main` searches.
 */
#include "platform/render/Camera.h"

#include <glm/ext/matrix_clip_space.hpp>

#include "platform/render/Screen.h"
#include "platform/render/frame/RenderWorld.h"
#include "platform/scene/Registration.h"

namespace korvane {

KORVANE_COMPONENT(Camera, FIELDS(fieldOfView, orthographic, orthographicSize, nearPlane, farPlane, depth, clearMode,
                                 background, layers, targetSize, nightVision, motionBlur));

Camera* Camera::Main() {
    Camera* main = nullptr;
    for (Camera* camera : RenderWorld::Get().cameras) {
        if (!camera->Object().HasTag("MainCamera")) continue;
        // The lowest serial wins, so the order of enabling does not matter.
        if (!main || camera->Object().Serial() < main->Object().Serial()) main = camera;
    }
    return main;
}

void Camera::OnEnable() { RenderWorld::Get().cameras.push_back(this); }

void Camera::OnDisable() { std::erase(RenderWorld::Get().cameras, this); }

const PictureData& Camera::Target() {
    const int width = std::max(RoundToInt(targetSize.x), 1);
    const int height = std::max(RoundToInt(targetSize.y), 1);
    // The picture is replaced only when its size changes, and is at least one pixel each way.
    if (target.Width() != width || target.Height() != height) {
        target = PictureData(width, height);
        target.mipmapped = false;
    }
    return target;
}

Vec2 Camera::PixelSize() const { return HasTarget() ? targetSize : Screen::Size(); }

// Built without the object's scale, which therefore cannot distort the view.
Mat4 Camera::ViewMatrix() const { return glm::inverse(Compose(Position(), Rotation())); }

Mat4 Camera::ProjectionMatrix() const {
    const float aspect = PixelSize().x / PixelSize().y;
    if (!orthographic)
        return glm::perspectiveLH_NO(Radians(Clamp(fieldOfView, 0.1f, 179)), aspect, nearPlane, farPlane);
    const Vec2 half = Vec2(aspect, 1) * orthographicSize;
    return glm::orthoLH_NO(-half.x, half.x, -half.y, half.y, nearPlane, farPlane);
}

Vec3 Camera::WorldToViewport(const Vec3& point) const {
    const Vec3 seen = Inverse(Rotation()) * (point - Position());
    const Vec4 clip = ProjectionMatrix() * Vec4(seen, 1);
    // In perspective w is the depth, near zero beside the eye; the floor keeps the division
    // finite.
    const float w = std::abs(clip.w) > 1e-6f ? clip.w : 1e-6f;
    return {0.5f + 0.5f * clip.x / w, 0.5f - 0.5f * clip.y / w, seen.z};
}

Vec3 Camera::WorldToScreen(const Vec3& point) const { return WorldToViewport(point) * Vec3(PixelSize(), 1); }

ViewRay Camera::ScreenToRay(const Vec2& pixel) const {
    const Mat4 projection = ProjectionMatrix();
    const Vec2 share = pixel / PixelSize();
    // Dividing by the projection's scale gives the offset at depth 1 in perspective, or on the
    // camera's plane when orthographic: with size 5, the top edge lies 5 up.
    const Vec3 aside{(share.x * 2 - 1) / projection[0][0], (1 - share.y * 2) / projection[1][1], 0};
    if (orthographic) return {Position() + Rotation() * aside, Forward()};
    return {Position(), Normalized(Rotation() * (aside + kForward))};
}

}  // namespace korvane
