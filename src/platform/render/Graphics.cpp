/*
 * Draws a frame in the draw phase while drawing is switched on, and gathers what the frames cost.
 * One `Drawing` holds the quality, the switch and the figures; the free functions read and change
 * it, while `drawer` does the drawing both for the screen and for pictures. Figures pile up until
 * `TakeFigures` empties them.
 */
#include "platform/render/Graphics.h"

#include <chrono>

#include "platform/core/Global.h"
#include "platform/render/frame/FrameDrawer.h"
#include "platform/scene/Engine.h"

namespace korvane::Graphics {
namespace {

/// A game in a window never asks for its figures; this bounds them.
constexpr size_t kMostFramesTimed = 1 << 18;

Global<FrameDrawer> drawer;

struct Drawing : Referable {
    Quality quality = Quality::High;
    bool on = false;
    DrawFigures figures;

    Drawing() { Engine::At(Phase::Draw).Connect(*this, &Drawing::DrawFrame); }

    void DrawFrame() {
        if (!on) return;
        const auto start = std::chrono::steady_clock::now();
        const DrawCounts counts = drawer->DrawScreen(quality);
        const std::chrono::duration<float, std::milli> spent = std::chrono::steady_clock::now() - start;
        // Past the bound only the times stop; the peaks still follow every drawn frame.
        if (figures.milliseconds.size() < kMostFramesTimed) figures.milliseconds.push_back(spent.count());
        Count(counts);
    }

    void Count(const DrawCounts& counts) {
        figures.drawCalls = std::max(figures.drawCalls, counts.drawCalls);
        figures.triangles = std::max(figures.triangles, counts.triangles);
    }
};

Global<Drawing> drawing;

}  // namespace

void SetQuality(Quality quality) { drawing->quality = quality; }

Quality CurrentQuality() { return drawing->quality; }

void SetDrawing(bool on) { drawing->on = on; }

bool IsDrawing() { return drawing->on; }

PictureData Capture() {
    PictureData picture = drawer->Capture(drawing->quality, nullptr);
    // A capture can raise the peaks but adds no entry to `milliseconds`.
    drawing->Count(Painter::Get().counts);
    return picture;
}

PictureData Photograph(Camera& camera) { return drawer->Capture(drawing->quality, &camera); }

// Hands the figures over and starts afresh, so no frame is reported twice.
DrawFigures TakeFigures() { return std::exchange(drawing->figures, {}); }

Signal<QuadBatch&>& OnOverlay() {
    static Signal<QuadBatch&> signal;
    return signal;
}

Signal<DrawList&>& OnView() {
    static Signal<DrawList&> signal;
    return signal;
}

}  // namespace korvane::Graphics
