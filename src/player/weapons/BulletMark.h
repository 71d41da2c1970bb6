#pragma once

#include "platform/scene/Component.h"

namespace korvane {

class Renderer;

/// A mark that fades away after a while, or goes at once with the prop that it is on.
class BulletMark : public Component {
public:
    Ref<Renderer> prop;

private:
    void OnStart() override;
    void OnFrame() override;

    Ref<Renderer> picture;
    float age = 0;
};

}  // namespace korvane
