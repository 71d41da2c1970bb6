// Gives the interface its turns in each frame: fingers first, the immediate-mode pass late, and drawing on demand.

#include "platform/core/Global.h"
#include "platform/render/DrawList.h"
#include "platform/render/Graphics.h"
#include "platform/scene/Engine.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/system/FingerRouter.h"
#include "platform/ui/system/ImmediatePass.h"
#include "platform/ui/system/Painter.h"

namespace korvane {
namespace {

Global<InterfaceAtlas> atlas;

void RunImmediatePass() {
    atlas->Trim();
    if (Engine::HasImmediateDrawing()) Engine::RunImmediatePass();
}

void DrawOverlay(QuadBatch& batch) {
    Painter painter(batch, *atlas);
    painter.Paint(PlaceScreenCanvases(Posing::Moving));
    ImmediatePass::Instance().Paint(painter);
}

void DrawWorldCanvases(DrawList& list) {
    for (Canvas* canvas : ShownCanvases()) {
        if (!canvas->inWorld || !list.Sees(canvas->Object().Layer())) continue;
        QuadBatch batch;
        Painter(batch, *atlas).Paint(PlaceWorldCanvas(*canvas));
        const Vec3 metres = Vec3(1, -1, 1) * canvas->metresPerUnit;
        const Mat4 fromUnits = Compose(Vec3(canvas->worldSize / -2.0f, 0) * metres, kNoRotation, metres);
        list.AddQuads(batch, canvas->Object().Matrix() * fromUnits);
    }
}

struct InterfaceSystem : Referable {
    InterfaceSystem() {
        Engine::At(Phase::Interface).Connect(*this, [] { FingerRouter::Instance().Route(); });
        Engine::At(Phase::Layout).Connect(*this, RunImmediatePass);
        Graphics::OnOverlay().Connect(*this, DrawOverlay);
        Graphics::OnView().Connect(*this, DrawWorldCanvases);
    }
};

// The immediate-mode pass needs no canvas, so there is no first widget that could start all this.
InterfaceSystem interfaceSystem;

}  // namespace
}  // namespace korvane
