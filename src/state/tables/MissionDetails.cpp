#include "state/tables/MissionDetails.h"

#include <algorithm>

#include "platform/core/Global.h"
#include "state/MissionFacts.h"
#include "state/Translate.h"
#include "state/tables/ReadOrLog.h"

namespace korvane {
namespace {

constexpr const char* kCatalogue = "Plists/MissionConfigurations";

constexpr std::string_view kJungleCoordinates = "14°08'S 31°42'W";
constexpr std::string_view kDefaultCoordinates = "14°21'S 31°30'W";
constexpr std::pair<std::string_view, std::string_view> kSceneCoordinates[] = {
    {"GamePlay1", kJungleCoordinates}, {"GamePlay4", kJungleCoordinates}, {"GamePlay5", "14°13'S 31°37'W"},
    {"GamePlay6", "14°11'S 31°39'W"},  {"GamePlay7", "14°34'S 31°18'W"},
};

Global<MissionDetails> instance;

std::string CoordinatesOf(AllMissions mission) {
    for (const auto& [scene, coordinates] : kSceneCoordinates) {
        if (scene == FactsOfMission(mission).scene) return std::string(coordinates);
    }
    return std::string(kDefaultCoordinates);
}

MissionDetails::Mission ReadMission(const Json& entry, int sequence) {
    const std::string name = plist::Text(entry, "enumValue");
    const auto mission = ParseEnum<AllMissions>(name);
    if (!mission) throw plist::Error(fmt::format("'{}' is not a mission", name));
    return {
        .enumValue = *mission,
        .title = plist::Text(entry, "Title"),
        .description = plist::Text(entry, "Description"),
        .latLong = CoordinatesOf(*mission),
        .videoName = entry.contains("videoName") ? plist::Text(entry, "videoName") : "",
        .imageFileName = fmt::format("SL_{:02}", static_cast<int>(*mission)),
        .missionIndex = sequence,
        .reward = plist::Int(entry, "reward"),
        .playerHealth = plist::Int(entry, "playerHealth"),
        .chapter = plist::Int(entry, "chapter"),
        .SpriteNo = entry.contains("SpriteNo") ? plist::Int(entry, "SpriteNo") : 1,
    };
}

}  // namespace

std::string MissionDetails::Mission::Translate(std::string_view description) { return korvane::Translate(description); }

const MissionDetails& MissionDetails::GetInstance() { return *instance; }

MissionDetails::MissionDetails() : MissionDetails(LoadPropertyList(kCatalogue)) {}

MissionDetails::MissionDetails(const Json& root) {
    ReadOrLog(kCatalogue, [&] { PopulateMissionsList(root); });
}

void MissionDetails::PopulateMissionsList(const Json& root) {
    totalChapters = std::max(plist::Int(root, "totalChapters"), 0);
    chaptersList.resize(totalChapters);
    for (const Json& chapter : plist::Array(root, "Chapters")) {
        starsQualificationsList.push_back(plist::Int(chapter, "qualificationStars"));
    }
    for (const Json& entry : plist::Array(root, "Missions")) {
        const Mission mission = ReadMission(entry, missionsList.Count());
        if (mission.chapter > totalChapters) throw plist::Error(fmt::format("there is no chapter {}", mission.chapter));
        missionsList.push_back(mission);
        if (mission.chapter >= 1) chaptersList[mission.chapter - 1].push_back(mission);
    }
}

int MissionDetails::GetMissionNumberFromEnum(int enumVal) const {
    const auto found =
        std::ranges::find_if(missionsList, [&](const Mission& each) { return each.enumValue == enumVal; });
    return found == missionsList.end() ? -1 : found->missionIndex + 1;
}

MissionDetails::ChapterAndIndex MissionDetails::GetMissionChapterAndIndex(int sequence) const {
    const Mission* mission = AtPosition(sequence + 1);
    if (!mission || mission->chapter < 1) return {};
    const auto& chapter = chaptersList[mission->chapter - 1];
    const auto index = std::ranges::find(chapter, sequence, &Mission::missionIndex) - chapter.begin();
    return {mission->chapter - 1, static_cast<int>(index)};
}

int MissionDetails::GetSequenceNumber(int chapter, int index) const {
    for (int earlier = 0; earlier < chapter; ++earlier) index += chaptersList[earlier].Count();
    return index;
}

const MissionDetails::Mission* MissionDetails::AtPosition(int position) const {
    return position >= 1 && position <= missionsList.Count() ? &missionsList[position - 1] : nullptr;
}

}  // namespace korvane
