#pragma once

#include <string>
#include <vector>

#include "platform/core/Json.h"
#include "platform/core/List.h"
#include "state/Identifiers.h"

namespace korvane {

/// The mission catalogue: the order of the missions, their chapters and their texts.
/// A position counts from 1 along it, a sequence number from 0.
class MissionDetails {
public:
    struct Mission {
        AllMissions enumValue = k_None;
        std::string title;  ///< in English, like the description
        std::string description;
        std::string latLong;
        std::string videoName;  ///< of the intro video, without extension; empty for none
        std::string imageFileName;
        int missionIndex = 0;  ///< its sequence number
        int reward = 0;
        int playerHealth = 0;
        int chapter = 0;   ///< from 1; 0 is in no chapter
        int SpriteNo = 1;  ///< the picture of its card

        static std::string Translate(std::string_view description);
        static std::string TranslateName(std::string_view name) { return Translate(name); }
    };

    struct ChapterAndIndex {
        int chapter = 0;  ///< from 0
        int index = 0;

        bool operator==(const ChapterAndIndex&) const = default;
    };

    static const MissionDetails& GetInstance();

    /// Reads the shipped catalogue.
    MissionDetails();
    /// A malformed mission is logged and ends the catalogue there.
    explicit MissionDetails(const Json& root);

    /// The mission's position, or -1.
    int GetMissionNumberFromEnum(int enumVal) const;
    /// (0, 0) for a mission in no chapter.
    ChapterAndIndex GetMissionChapterAndIndex(int sequence) const;
    int GetSequenceNumber(int chapter, int index) const;
    /// Null when there is no such position.
    const Mission* AtPosition(int position) const;

    List<Mission> missionsList;
    int totalChapters = 0;
    List<List<Mission>> chaptersList;
    List<int> starsQualificationsList;  ///< the stars that open each chapter

private:
    void PopulateMissionsList(const Json& root);
};

}  // namespace korvane
