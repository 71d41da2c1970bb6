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

    void BeginFrame(Quality quality, bool smooth);
    void Draw(const TargetView& target);
    void DrawScreenCameras(const TargetView& target, const std::vector<Camera*>& cameras);
    /// The `leading` camera of a frame decides what casts shadows and fits its detail to the triangle budget;
    /// `countOnly` finds what a camera would draw and leaves it at that.
    void DrawCamera(Camera& camera, const TargetView& target, bool leading, bool countOnly = false);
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
