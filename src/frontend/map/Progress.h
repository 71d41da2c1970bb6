#pragma once

/// The campaign's rules of access. Chapters and their cards count from 0.
namespace korvane {

inline constexpr int kEndlessChapter = 2;
inline constexpr int kStarsPerMission = 3;

/// Whether the mission's scene and enemies are in this build. The campaign steps over one that is not.
bool IsMissionInstalled(int missionNum);

/// The catalogue position of the first mission in this build: the one that the story opens.
int OpeningPosition();

int StarTotal();
int StarsToOpen(int chapter);
inline bool IsStarLocked(int chapter) { return StarTotal() < StarsToOpen(chapter); }
int BestStars(int chapter, int index);

bool IsCardOpen(int chapter, int index);
/// The card that the player is expected to play next.
int CurrentCard(int chapter);
/// Grants and saves one more mission, unless the chapter lacks stars.
void UnlockNextMission(int chapter);

}  // namespace korvane
