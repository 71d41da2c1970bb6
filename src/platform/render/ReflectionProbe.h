#pragma once

#include "platform/core/Enum.h"
#include "platform/render/GpuSlot.h"
#include "platform/scene/Component.h"
#include "platform/scene/LayerMask.h"

namespace korvane {

enum class ProbeRefresh { OnStart, EveryFrame, OnRequest };
KORVANE_ENUM(ProbeRefresh, OnStart, EveryFrame, OnRequest);
/// How the six faces are spread over frames: three in each, one in each, or all in one.
enum class ProbeSlicing { AllFacesAtOnce, IndividualFaces, None };
KORVANE_ENUM(ProbeSlicing, AllFacesAtOnce, IndividualFaces, None);

/// A small picture of everything around it, mirrored by materials with a `reflection` while the camera is in range.
class ReflectionProbe : public Component {
public:
    ProbeRefresh refresh = ProbeRefresh::OnStart;
    ProbeSlicing slicing = ProbeSlicing::IndividualFaces;
    float range = 60;
    LayerMask layers = LayerMask::All();

    /// Has it drawn anew, in the next frames that are drawn.
    void Render();

private:
    friend class FrameDrawer;

    void OnEnable() override;
    void OnDisable() override;

    static constexpr int kFaces = 6;

    int facesOwed = 0;
    int nextFace = 0;
    bool whole = false;
    GpuSlot gpu;
};

}  // namespace korvane
