#pragma once

#include <string>

#include "platform/scene/Component.h"

namespace korvane {

class Label;

/// A strip that counts a deadline down.
class WarningNotify : public Component {
public:
    static Ref<WarningNotify> Instance() { return instance; }

    Ref<SceneObject> stripImage;
    Ref<Label> WarningText;
    Ref<Label> WarningTime;

    /// Translates `warning`, and shows it after `invTime` seconds for `timer` seconds.
    void Notify(const std::string& warning, int timer, float invTime);
    void Enable() { stripImage->SetActive(true); }
    void Disable();

private:
    void OnCreate() override { instance = this; }
    void OnFrame() override;

    static inline Ref<WarningNotify> instance;
    float secondsLeft = 0;
};

}  // namespace korvane
