/*
 * Queues callbacks and runs them in the input phase of a later frame, in the order in which they
 * were posted.
 */
#include "platform/services/local/Replies.h"

#include "platform/core/Global.h"
#include "platform/scene/Engine.h"

namespace korvane {
namespace {

struct Mailbox : Referable {
    Mailbox() { Engine::At(Phase::Input).Connect(*this, &Mailbox::Deliver); }

    void Deliver() {
        // The queue is emptied first, so a reply posted by a reply waits for the next delivery and
        // cannot disturb this loop.
        for (const auto& [owner, reply] : std::exchange(waiting, {})) {
            // Tested just before each call, because an earlier reply may have destroyed the owner.
            if (owner) CatchFaults("a service's reply", reply);
        }
    }

    std::vector<std::pair<Ref<Referable>, std::function<void()>>> waiting;
};

Global<Mailbox> mailbox;

}  // namespace

void PostReply(Ref<Referable> owner, std::function<void()> reply) {
    mailbox->waiting.emplace_back(owner, std::move(reply));
}

}  // namespace korvane
