#pragma once

#include <string>

#include "platform/scene/Component.h"

namespace korvane {

class Label;

/// One row of the tournament leaderboard, or the player's own below it.
class LeaderBoardEntryTournament : public Component {
public:
    Ref<Label> rankText, nameText, scoreText;
    /// A marker for each top rank, the first for rank 1.
    List<Ref<SceneObject>> topPositions;
    Ref<SceneObject> claimButton;  ///< only on the player's own row

    void PopulateTextItems(const std::string& rank, const std::string& name, const std::string& score);
    void EnableClaimButton();
    void Claim();
};

}  // namespace korvane
