#pragma once

#include "platform/core/Signal.h"
#include "platform/render/Picture.h"

namespace korvane {

class Camera;
class DrawList;
class QuadBatch;

enum class Quality { Low, High };

/// What the frames drawn since the last `TakeFigures` cost.
struct DrawFigures {
    std::vector<float> milliseconds;  ///< of each frame
    int drawCalls = 0;                ///< the most in one frame, all passes together
    int triangles = 0;                ///< likewise
};

/// Draws the scene's cameras and then the interface. Nothing here changes the game, and no graphics context exists
/// until the first frame is drawn.
namespace Graphics {

void SetQuality(Quality quality);
Quality CurrentQuality();

/// Whether every frame is drawn even though there is no window. Off at first.
void SetDrawing(bool on);
/// True with a window, or after SetDrawing(true).
bool IsDrawing();

/// Draws the scene as it stands, with smoothed edges, at the screen's size.
PictureData Capture();
/// Likewise, but what one camera sees and no interface. Where nothing covers its background, that keeps its alpha.
PictureData Photograph(Camera& camera);

DrawFigures TakeFigures();

/// Raised in each drawn frame, after the cameras: add the interface, in pixels from the screen's top left.
Signal<QuadBatch&>& OnOverlay();
/// Raised for each camera in each drawn frame: add what is no `Renderer`, such as a canvas in the world.
Signal<DrawList&>& OnView();

}  // namespace Graphics
}  // namespace korvane
