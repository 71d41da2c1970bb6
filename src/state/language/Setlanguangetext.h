#pragma once

#include "platform/scene/Component.h"

namespace korvane {

/// Shows the current language's name in the label of its object, whose `onLocalised` is bound to it.
class Setlanguangetext : public Component {
public:
    void Onlocalize();
};

}  // namespace korvane
