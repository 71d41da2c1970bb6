#pragma once

#include "platform/scene/Component.h"

namespace korvane {

/// Start-up housekeeping of the preferences that the older menus use.
class Preferences : public Component {
public:
    static Ref<Preferences> Instance() { return instance; }

    void UnlockAllGuns();

private:
    void OnCreate() override { instance = this; }
    void OnStart() override { UnlockAllGuns(); }
    void OnApplicationQuit() override;

    static inline Ref<Preferences> instance;
};

}  // namespace korvane
