/*
 * Runs the full-screen card that plays an advertisement. Show spawns it and hands it the callback;
 * each frame then adds real time until the card closes itself as Finished, unless Skip closes it
 * first. The game clock is suspended while the card is enabled.
 */
#include "platform/services/local/AdCard.h"

#include "platform/core/Clock.h"
#include "platform/core/Time.h"
#include "platform/scene/Registration.h"
#include "platform/scene/Scenes.h"
#include "platform/scene/Template.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"

namespace korvane {

KORVANE_COMPONENT(AdCard, FIELDS(seconds, countdown, progress), OPERATIONS(Skip));

void AdCard::Show(const std::string& templateName, std::function<void(AdResult)> done) {
    SceneObject& card = Spawn(Template(templateName));
    card.KeepAcrossScenes();
    card.Get<AdCard>()->done = std::move(done);
}

bool AdCard::IsShown() { return static_cast<bool>(FindComponent<AdCard>()); }

void AdCard::OnEnable() {
    theClock->suspended = true;
    ShowTimeLeft();
}

void AdCard::OnFrame() {
    // Game time is suspended by this very card, so only real time can bring the countdown to its
    // end.
    elapsed += Time::RealDelta();
    ShowTimeLeft();
    if (elapsed >= seconds) Close(AdResult::Finished);
}

void AdCard::OnDisable() { theClock->suspended = false; }

void AdCard::ShowTimeLeft() {
    // With 5 seconds and 1.2 elapsed this shows 4 and a bar filled to 0.76. The last frame may
    // overshoot, hence the floors of 1 and 0.
    countdown->text = std::to_string(std::max(RoundToInt(std::ceil(seconds - elapsed)), 1));
    progress->fillAmount = std::max(1 - elapsed / seconds, 0.f);
}

void AdCard::Close(AdResult result) {
    Object().SetActive(false);
    Object().Destroy();
    // The callback is taken out before it runs, so a second Close finds none and the result is
    // reported once.
    if (done) std::exchange(done, {})(result);
}

}  // namespace korvane
