#pragma once

#include "platform/render/Graphics.h"
#include "platform/render/gl/ShadowMap.h"

namespace korvane {

class Camera;
class ReflectionProbe;

/// Draws whole frames: shadows, probes, the cameras in order, then the interface. Making one makes the context.
class FrameDrawer {
public:
    FrameDrawer();

    /// Into the window, or off screen when there is none, in which case it waits for the picture.
    DrawCounts DrawScreen(Quality quality);
    /// The whole frame, or what `only` sees, with its alpha.
    PictureData Capture(Quality quality, Camera* only);

private:
    /// What holds for every pass of the frame being drawn.
    struct Frame {
        Quality quality = Quality::High;
        bool smooth = false;
        const Atmosphere* air = nullptr;
        /// Drawn with the shaders for lamps, so that compiling them does not hold up the first shot of a fight.
        bool rehearsal = false;
        bool nightVision = false;
        float motionBlur = 0;
        int triangleAllowance = std::numeric_limits<int>::max();
    };

    /// What one camera draws, kept from when it is gathered until it is painted.
    struct CameraPass {
        View view;
        Lighting lighting;
        std::optional<DrawList> list;
        bool leading = false;
        bool shadowed = false;

        CameraPass(const Camera& camera, const Atmosphere& air, bool nightVision);
    };

    void BeginFrame(Quality quality, bool smooth);
    void Draw(const TargetView& target);
    using CameraOrder = std::vector<Camera*>::const_iterator;

    void DrawScreenCameras(const TargetView& target, const std::vector<Camera*>& cameras);
    /// The leading camera and those after it, which draw over it.
    void DrawLayered(const TargetView& target, CameraOrder leading, CameraOrder end);
    /// The `leading` camera of a frame decides what casts shadows and fits its detail to the triangle budget.
    void DrawCamera(Camera& camera, const TargetView& target, bool leading);
    /// Finds what a camera draws, and counts its triangles.
    std::unique_ptr<CameraPass> Gather(Camera& camera, bool leading);
    /// Lets a camera that is well within the budget draw finer again.
    void Settle(Camera& camera);
    /// Brings the shadows up to date for the pass and clears the target as the camera asks.
    void BeginPainting(Camera& camera, CameraPass& pass, const TargetView& target);
    void DrawIntoPicture(Camera& camera);
    void DrawProbe(ReflectionProbe& probe);
    void Blur(const TargetView& target);
    /// Turns what the cameras drew into the goggles' picture.
    void SeeThroughGoggles(const TargetView& target);
    /// Copies `target` into `picture`, sized to it.
    void Keep(const TargetView& target, PictureData& picture);
    PassOptions OptionsAt(Vec3 eye, bool withProbe) const;

    Painter& painter;
    ShadowMap shadows;
    Frame frame;
    std::pair<int, Quality> rehearsed{-1, Quality::High};  ///< the scene, by its count of loads
    QuadBatch overlay;
    std::optional<OffscreenTarget> screen;
    std::optional<OffscreenTarget> reduced;
    std::optional<OffscreenTarget> blurSource;
    std::optional<OffscreenTarget> probeFace;
    PictureData lastFrame;
    PictureData beforeGoggles;
};

}  // namespace korvane
