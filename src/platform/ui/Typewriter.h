#pragma once

#include <functional>
#include <string>

#include "platform/scene/Component.h"

namespace korvane {

class Label;

/// Types a text into the label of its object, one character at a time, on game time.
class Typewriter : public Component {
public:
    float secondsPerCharacter = 0.05f;

    /// Replaces whatever was being typed. `done` runs after the last character.
    void Type(std::string text, std::function<void()> done = {});
    /// Shows the label's whole text at once; `done` does not run.
    void Stop();
    bool IsTyping() const { return typing; }

private:
    void OnFrame() override;

    Ref<Label> label;
    std::function<void()> onDone;
    float elapsed = 0;
    int length = 0;
    bool typing = false;
};

}  // namespace korvane
