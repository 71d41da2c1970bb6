#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "platform/core/Ref.h"

namespace korvane {

/// The platform's sign-in, leaderboards and achievements. Their ids are the settings `serviceBoards.*` and
/// `serviceAchievements.*`.
class GameServices {
public:
    /// Called once with the success, in a later frame, if the owner given with it is still there.
    using Completion = std::function<void(bool)>;

    struct Configuration {
        bool debugLog = false;
    };

    static GameServices& Instance();
    virtual ~GameServices() = default;

    virtual void Initialise(const Configuration& configuration) = 0;
    virtual void Authenticate(Ref<Referable> owner, Completion done) = 0;
    virtual bool IsAuthenticated() const = 0;

    // For a player who is not signed in, the screens do not open and the reports fail.
    virtual void ShowLeaderboards() = 0;
    virtual void ShowAchievements() = 0;
    virtual void ReportScore(const std::string& board, int64_t score, Ref<Referable> owner = {},
                             Completion done = {}) = 0;
    /// 100 per cent unlocks it.
    virtual void ReportProgress(const std::string& achievement, double percent, Ref<Referable> owner = {},
                                Completion done = {}) = 0;
};

}  // namespace korvane
