/*
 * Counts a deadline down on a strip: Notify loads the texts and schedules the strip, OnFrame runs
 * the clock, and Disable ends it.
 */
#include "mission/objectives/WarningNotify.h"

#include "platform/core/Time.h"
#include "platform/scene/Registration.h"
#include "platform/ui/Label.h"
#include "state/Translate.h"

namespace korvane {

KORVANE_COMPONENT(WarningNotify, FIELDS(stripImage, WarningText, WarningTime), OPERATIONS(Notify, Enable, Disable));

void WarningNotify::Notify(const std::string& warning, int timer, float invTime) {
    WarningText->text = Translate(warning);
    secondsLeft = static_cast<float>(timer);
    CallAfter(invTime, "Enable", &WarningNotify::Enable);
}

void WarningNotify::Disable() {
    // Without this, a warning withdrawn during its delay would still appear.
    CancelCalls("Enable");
    stripImage->SetActive(false);
}

void WarningNotify::OnFrame() {
    // A hidden strip stops the clock, so `invTime` 2 and `timer` 5 give a 2 second wait and then
    // the full 5.
    if (!stripImage->IsActiveSelf()) return;
    secondsLeft -= Time::Delta();
    WarningTime->text = std::to_string(RoundToInt(secondsLeft));
    if (secondsLeft <= 0) Disable();
}

}  // namespace korvane
