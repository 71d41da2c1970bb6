#pragma once

#include "platform/scene/Component.h"

namespace korvane {

/// The frame-rate meter. It reads high in a scene's first frames.
class HUDFPS : public Component {
public:
    static Ref<HUDFPS> Instance() { return instance; }

    float fps = 60;
    int time = 0;  ///< whole seconds since the scene was loaded

private:
    void OnCreate() override { instance = this; }
    void OnFrame() override;

    static inline Ref<HUDFPS> instance;
    float deltaTime = 0;
};

}  // namespace korvane
