/*
 * Renderers stand in no fixed order, so each one leaves in constant time by its slot.
 */
#include "platform/render/frame/RenderWorld.h"

#include "platform/render/Renderer.h"

namespace korvane {

RenderWorld& RenderWorld::Get() {
    static Global<RenderWorld> world;
    return *world;
}

void RenderWorld::Join(Renderer& renderer) {
    renderer.slot = renderers.size();
    renderers.push_back(&renderer);
}

void RenderWorld::Leave(Renderer& renderer) {
    renderers[renderer.slot] = renderers.back();
    // The slot is rewritten before the pop, which also suits a lone renderer.
    renderers[renderer.slot]->slot = renderer.slot;
    renderers.pop_back();
}

}  // namespace korvane
