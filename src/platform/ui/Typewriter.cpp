/*
 * Reveals a text by raising the label's `visibleCharacters` with game time. Type sets up the run,
 * OnFrame advances it, and Stop ends it and shows everything.
 */
#include "platform/ui/Typewriter.h"

#include <utility>

#include "platform/core/Time.h"
#include "platform/scene/Registration.h"
#include "platform/text/Unicode.h"
#include "platform/ui/Label.h"

namespace korvane {

KORVANE_COMPONENT(Typewriter, FIELDS(secondsPerCharacter), OPERATIONS(Stop));

void Typewriter::Type(std::string text, std::function<void()> done) {
    label = Object().Get<Label>();
    // Counts code points, not bytes: an é of two bytes in UTF-8 is one step.
    length = static_cast<int>(DecodeUtf8(text).size());
    label->text = std::move(text);
    label->visibleCharacters = 0;
    onDone = std::move(done);
    elapsed = 0;
    typing = true;
}

void Typewriter::Stop() {
    // The flag also keeps a Stop before the first Type away from a label that is not set yet.
    if (std::exchange(typing, false)) label->visibleCharacters = -1;
}

void Typewriter::OnFrame() {
    if (!typing) return;
    elapsed += Time::Delta();
    // An empty text or zero seconds per character makes this limit 0, so the run ends on the next
    // frame and the division is not reached.
    if (elapsed < secondsPerCharacter * static_cast<float>(length)) {
        label->visibleCharacters = static_cast<int>(elapsed / secondsPerCharacter);
        return;
    }
    Stop();
    // Taken out after the run has ended, so that `done` may itself call Type without its new state
    // being overwritten.
    if (const auto done = std::exchange(onDone, {})) done();
}

}  // namespace korvane
