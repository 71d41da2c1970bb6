#pragma once

#include <vector>

#include "platform/core/Global.h"

namespace korvane {

class Atmosphere;
class Camera;
class Lamp;
class ReflectionProbe;
class Renderer;

/// The live components that drawing reads. Joining it is all that they cost while nothing is drawn.
class RenderWorld {
public:
    static RenderWorld& Get();

    void Join(Renderer& renderer);
    void Leave(Renderer& renderer);
    const std::vector<Renderer*>& Renderers() const { return renderers; }

    std::vector<Camera*> cameras;
    std::vector<Lamp*> lamps;
    std::vector<Atmosphere*> atmospheres;
    std::vector<ReflectionProbe*> probes;

private:
    std::vector<Renderer*> renderers;
};

}  // namespace korvane
