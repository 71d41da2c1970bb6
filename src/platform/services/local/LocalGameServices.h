/*
 * Declares the game services that run without a platform behind them. Callers reach them through
 * the GameServices interface, while the panel rows read the stored values directly. Sign-in state,
 * scores and progress form one record that is saved together.
 */
#pragma once

#include <map>

#include "platform/services/GameServices.h"

namespace korvane {

/// Keeps the sign-in, the best scores and the achievements in game-services.json in the user's folder.
class LocalGameServices : public GameServices, public Referable {
public:
    // The same object as GameServices::Instance(), under its own type, for access to the members
    // below.
    static LocalGameServices& Instance();
    LocalGameServices();

    void Initialise(const Configuration& newConfiguration) override { configuration = newConfiguration; }
    void Authenticate(Ref<Referable> owner, Completion done) override;
    bool IsAuthenticated() const override { return signedIn; }
    void ShowLeaderboards() override { ShowPanel("services/Leaderboards"); }
    void ShowAchievements() override { ShowPanel("services/Achievements"); }
    void ReportScore(const std::string& board, int64_t score, Ref<Referable> owner = {}, Completion done = {}) override;
    void ReportProgress(const std::string& achievement, double percent, Ref<Referable> owner = {},
                        Completion done = {}) override;

    /// While set, sign-ins and reports fail.
    bool failing = false;
    // Best value by board id; the panel rows read this map and the next, and a missing id means
    // that nothing was reported.
    std::map<std::string, int64_t> scores;
    std::map<std::string, double> progress;

private:
    void ShowPanel(const std::string& templateName) const;
    // Shared by scores and progress. The body is in the source file, so it can be used only there.
    template <class Value>
    void Report(std::map<std::string, Value>& bests, const std::string& id, Value value, Ref<Referable> owner,
                Completion done);
    // Answers whether the file was written, which decides whether a report is accepted.
    bool Save() const;

    Configuration configuration;
    bool signedIn = false;
};

}  // namespace korvane
