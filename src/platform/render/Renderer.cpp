/*
 * Enters renderers in the RenderWorld when enabled and removes them when disabled.
 */
#include "platform/render/Renderer.h"

#include "platform/render/frame/RenderWorld.h"

namespace korvane {

void Renderer::OnEnable() { RenderWorld::Get().Join(*this); }

void Renderer::OnDisable() { RenderWorld::Get().Leave(*this); }

}  // namespace korvane
