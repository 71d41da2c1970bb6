#pragma once

#include <string>

#include "platform/audio/Sound.h"
#include "platform/scene/Component.h"

namespace korvane {

class Label;

/// A toast: shows one text for a moment of game time.
class PowerUpNotifier : public Component {
public:
    /// Null when the scene has no toast with that tag.
    static Ref<PowerUpNotifier> Tagged(std::string_view tag);

    float notifyTimer = 2;
    Ref<SceneObject> strip;
    Ref<Label> label;
    Sound sound;
    bool isPicked = false;  ///< a text is showing

    /// Translates the text. It cuts short the one that is showing, and follows it after a blink.
    void Picked(const std::string& notifyText);
    /// The same for a text that is already translated.
    void Post(const std::string& text);
    /// At once, and as it stands.
    void ok(const std::string& notifyText);

private:
    void Hide();
};

}  // namespace korvane
