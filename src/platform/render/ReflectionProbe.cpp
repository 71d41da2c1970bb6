/*
 * Lists enabled probes in the RenderWorld and notes how many faces each still owes.
 */
#include "platform/render/ReflectionProbe.h"

#include "platform/render/frame/RenderWorld.h"
#include "platform/scene/Registration.h"

namespace korvane {

KORVANE_COMPONENT(ReflectionProbe, FIELDS(refresh, slicing, range, layers), OPERATIONS(Render));

// Sets the count instead of adding, so repeated requests never owe more than six.
void ReflectionProbe::Render() { facesOwed = kFaces; }

void ReflectionProbe::OnEnable() {
    if (refresh != ProbeRefresh::OnRequest) Render();
    RenderWorld::Get().probes.push_back(this);
}

void ReflectionProbe::OnDisable() { std::erase(RenderWorld::Get().probes, this); }

}  // namespace korvane
