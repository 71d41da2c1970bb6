/*
 * Plays the part of the video network by mapping each zone to a slot of LocalAds. Nothing is ready
 * before Initialise; after that the slot's script decides, and Show passes its result back through
 * a posted reply.
 */
#include "platform/core/Global.h"
#include "platform/core/Strings.h"
#include "platform/services/VideoAdNetwork.h"
#include "platform/services/local/LocalAds.h"
#include "platform/services/local/Replies.h"

namespace korvane {
namespace {

// The match ignores case: "RewardedVideo" is a rewarded zone, "video" is not, and the default zone
// counts as rewarded.
AdSlot SlotOf(const std::string& zone) {
    return zone.empty() || Contains(ToLower(zone), "reward") ? AdSlot::RewardedZone : AdSlot::InterstitialZone;
}

class LocalVideoAdNetwork : public VideoAdNetwork {
public:
    bool IsSupported() const override { return true; }
    bool IsInitialised() const override { return initialised; }
    void Initialise(const std::string&, bool) override { initialised = true; }

    bool IsReady(const std::string& zone) const override {
        // A zone scripted to fail is ready all the same, so that the failure appears in Show.
        return initialised && LocalAds::ScriptOf(SlotOf(zone)) != AdScript::Unavailable;
    }

    void Show(const std::string& zone, Ref<Referable> owner, std::function<void(AdResult)> done) override {
        // Play may answer inside the call or after the owner has gone. Posting moves the answer to
        // a later frame and drops it if the owner no longer exists.
        const auto report = [owner, done](AdResult result) {
            if (done) PostReply(owner, [done, result] { done(result); });
        };
        if (!IsReady(zone)) return report(AdResult::Failed);
        LocalAds::Play(SlotOf(zone), report);
    }

private:
    bool initialised = false;
};

Global<LocalVideoAdNetwork> network;

}  // namespace

VideoAdNetwork& VideoAdNetwork::Instance() { return *network; }

}  // namespace korvane
