/*
 * Decides how each advertising slot behaves and counts what was shown. Both local networks ask
 * ScriptOf whether something is available and send full-screen shows through Play, which answers
 * at once or leaves the answer to an AdCard. Scripts and counts are kept per slot for the whole
 * program.
 */
#include "platform/services/local/LocalAds.h"

#include "platform/core/Global.h"
#include "platform/services/local/AdCard.h"
#include "platform/storage/Settings.h"

namespace korvane::LocalAds {
namespace {

Global<std::map<AdSlot, AdScript>> scripts;
Global<std::map<AdSlot, int>> shows;

bool IsRewarded(AdSlot slot) { return slot == AdSlot::Rewarded || slot == AdSlot::RewardedZone; }

}  // namespace

void Script(AdSlot slot, AdScript script) { (*scripts)[slot] = script; }

AdScript ScriptOf(AdSlot slot) {
    // A script outranks the setting. Without one, "all" makes a banner Ready and "none" makes even
    // a rewarded video Unavailable; with other values only the rewarded slots are Ready.
    if (const auto found = scripts->find(slot); found != scripts->end()) return found->second;
    const std::string& standIn = Settings::Text("ads.standIn");
    return standIn == "all" || (standIn != "none" && IsRewarded(slot)) ? AdScript::Ready : AdScript::Unavailable;
}

int ShowCount(AdSlot slot) { return (*shows)[slot]; }

void CountShow(AdSlot slot) { ++(*shows)[slot]; }

void Play(AdSlot slot, std::function<void(AdResult)> done) {
    const AdScript script = ScriptOf(slot);
    // The script is read again here, as it may have changed since loading. A failed show is not
    // counted.
    if (script == AdScript::Unavailable || script == AdScript::Failed || AdCard::IsShown())
        return done(AdResult::Failed);
    CountShow(slot);
    // This calls done before Play returns, so callers that promise a later frame must post the
    // result themselves.
    if (script != AdScript::Ready) return done(script == AdScript::Finished ? AdResult::Finished : AdResult::Skipped);
    AdCard::Show(IsRewarded(slot) ? "services/RewardedVideo" : "services/Interstitial", std::move(done));
}

}  // namespace korvane::LocalAds
