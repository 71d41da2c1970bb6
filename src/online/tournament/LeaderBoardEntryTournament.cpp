/*
 * Fills one tournament row with its texts and rank marker, and passes a press on its claim button
 * to the tournament manager.
 */
#include "online/tournament/LeaderBoardEntryTournament.h"

#include "frontend/Showing.h"
#include "online/tournament/TournamentData.h"
#include "online/tournament/TournamentManager.h"
#include "platform/core/Strings.h"
#include "platform/scene/Registration.h"
#include "platform/ui/Label.h"

namespace korvane {

KORVANE_COMPONENT(LeaderBoardEntryTournament, FIELDS(rankText, nameText, scoreText, topPositions, claimButton),
                  OPERATIONS(EnableClaimButton, Claim));

void LeaderBoardEntryTournament::PopulateTextItems(const std::string& rank, const std::string& name,
                                                   const std::string& score) {
    // Clears the markers first, so a row that is filled again does not keep that of its former
    // rank.
    SetAllShown(topPositions, false);
    rankText->text = rank;
    nameText->text = ShortName(name);
    scoreText->text = score;
    // Rank 2 shows topPositions[1]; a rank beyond the markers, or one that is no number, shows
    // none.
    if (const auto place = ParseInt(rank); place && *place >= 1 && *place <= topPositions.Count()) {
        SetShown(topPositions[*place - 1], true);
    }
    // Filling hides the button, so EnableClaimButton has to come after it.
    SetShown(claimButton, false);
}

void LeaderBoardEntryTournament::EnableClaimButton() { SetShown(claimButton, true); }

void LeaderBoardEntryTournament::Claim() {
    // Hidden before the claim goes out, so the button is not there for a second press.
    SetShown(claimButton, false);
    if (const Ref<TournamentManager> manager = TournamentManager::Instance()) manager->Claim();
}

}  // namespace korvane
