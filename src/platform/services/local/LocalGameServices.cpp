/*
 * Acts as the platform's game services, with a JSON file for storage. The constructor restores the
 * saved state, and sign-ins and reports change it and write it back whole. Reports take effect at
 * once and only their answers are posted, whereas a sign-in takes effect when its reply is
 * delivered.
 */
#include "platform/services/local/LocalGameServices.h"

#include "platform/core/Global.h"
#include "platform/core/Log.h"
#include "platform/scene/Scenes.h"
#include "platform/scene/Template.h"
#include "platform/services/local/GameServicesPanel.h"
#include "platform/services/local/Replies.h"
#include "platform/services/local/StandInFiles.h"
#include "platform/storage/JsonReader.h"

namespace korvane {
namespace {

constexpr const char* kFileName = "game-services.json";

Global<LocalGameServices> services;

}  // namespace

GameServices& GameServices::Instance() { return *services; }

LocalGameServices& LocalGameServices::Instance() { return *services; }

LocalGameServices::LocalGameServices() {
    const Json saved = ReadStandInFile(kFileName);
    if (saved.is_null()) return;
    // A missing key or a wrong type throws and ends the reading. What was read before it stays, so
    // damaged scores still leave the player signed in.
    try {
        saved.at("signedIn").get_to(signedIn);
        saved.at("scores").get_to(scores);
        saved.at("achievements").get_to(progress);
    } catch (const Json::exception&) {
        Log::Warning("{} is damaged", kFileName);
    }
}

void LocalGameServices::Authenticate(Ref<Referable> owner, Completion done) {
    // The service itself owns this reply, so the sign-in goes through even if the caller has gone;
    // the caller's owner is tested only for the completion.
    PostReply(this, [this, owner, done] {
        if (!failing && !std::exchange(signedIn, true)) Save();
        if (owner && done) done(!failing);
    });
}

void LocalGameServices::ReportScore(const std::string& board, int64_t score, Ref<Referable> owner, Completion done) {
    Report(scores, board, score, owner, std::move(done));
}

void LocalGameServices::ReportProgress(const std::string& achievement, double percent, Ref<Referable> owner,
                                       Completion done) {
    // Clamps to 0 to 100: 130 becomes 100 and -5 becomes 0. NaN fails the comparison and becomes 0
    // too.
    Report(progress, achievement, percent > 0 ? std::min(percent, 100.0) : 0, owner, std::move(done));
}

template <class Value>
void LocalGameServices::Report(std::map<std::string, Value>& bests, const std::string& id, Value value,
                               Ref<Referable> owner, Completion done) {
    bool accepted = signedIn && !failing;
    if (accepted) {
        // A first report is stored as it is, so a score of -5 is kept and not beaten by a default
        // 0. After that only a higher value counts: 700 leaves a best of 900 alone.
        Value& best = bests.try_emplace(id, value).first->second;
        best = std::max(best, value);
        // If the file cannot be written the report is refused, though the new best stays in memory
        // and goes out with the next save.
        accepted = Save();
    }
    if (configuration.debugLog) Log::Info("Game services {} {} for {}", accepted ? "took" : "refused", value, id);
    // Without an owner the completion is never called, since delivery skips an empty one.
    if (done) PostReply(owner, [done, accepted] { done(accepted); });
}

void LocalGameServices::ShowPanel(const std::string& templateName) const {
    // Both screens are a GameServicesPanel, so while one is open neither can be opened again.
    if (signedIn && !FindComponent<GameServicesPanel>()) Spawn(Template(templateName));
}

bool LocalGameServices::Save() const {
    return WriteStandInFile(kFileName,
                            WriteJson({{"signedIn", signedIn}, {"scores", scores}, {"achievements", progress}}));
}

}  // namespace korvane
