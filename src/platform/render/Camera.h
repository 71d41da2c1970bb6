#pragma once

#include "platform/core/Enum.h"
#include "platform/render/Picture.h"
#include "platform/scene/Component.h"
#include "platform/scene/LayerMask.h"

namespace korvane {

/// What a camera starts from: the sky, its `background`, or what earlier cameras drew.
enum class ClearMode { Sky, Color, Depth };
KORVANE_ENUM(ClearMode, Sky, Color, Depth);

struct ViewRay {
    Vec3 origin;
    Vec3 direction;
};

/// Looks along its object's forward axis.
class Camera : public Component {
public:
    float fieldOfView = 60;  ///< vertical, in degrees
    bool orthographic = false;
    float orthographicSize = 5;  ///< half the height of what is seen
    float nearPlane = 0.1f;
    float farPlane = 400;
    float depth = 0;  ///< cameras draw in rising order
    ClearMode clearMode = ClearMode::Sky;
    Color background{0, 0, 0, 1};
    LayerMask layers = LayerMask::All();
    /// When not zero, the camera draws into a picture of this many pixels (see `Target`) and not on the screen.
    Vec2 targetSize{};
    /// Green and amplified. Set on one camera, it holds for all that draw on the screen, as does `motionBlur`.
    bool nightVision = false;
    /// How much of the previous frame lingers, from 0 to 1.
    float motionBlur = 0;

    /// The first enabled camera whose object is tagged "MainCamera", or null.
    static Camera* Main();

    bool HasTarget() const { return targetSize.x >= 1 && targetSize.y >= 1; }
    /// What a camera with a `targetSize` last drew, for a QuadBatch. Its pixels live on the graphics card alone.
    const PictureData& Target();

    /// The screen's size or the target's.
    Vec2 PixelSize() const;
    Mat4 ViewMatrix() const;
    Mat4 ProjectionMatrix() const;

    /// Pixels from the top left in x and y; in z the distance in front of the camera, negative behind it.
    Vec3 WorldToScreen(const Vec3& point) const;
    /// The same, with x and y from 0 to 1.
    Vec3 WorldToViewport(const Vec3& point) const;
    ViewRay ScreenToRay(const Vec2& pixel) const;

private:
    friend class FrameDrawer;

    void OnEnable() override;
    void OnDisable() override;

    PictureData target;
    GpuSlot gpu;
    int triangles = 0;        ///< in the last frame drawn
    float detail = 1;         ///< scales every level's distance; sinks while the view would exceed the triangle budget
    int framesSinceDrop = 0;  ///< counted up to the wait before the detail may rise again
};

}  // namespace korvane
