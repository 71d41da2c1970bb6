/*
 * Flattens the catalogue's chapters into two separate lists, one of chapters and one of missions.
 * A mission is tied to its chapter only by the chapter number written into its entry. The number
 * of chapters, like the other figures, is written as text.
 */
#include "bake/core/Recipe.h"
#include "bake/tables/TableFile.h"
#include "state/Identifiers.h"

namespace korvane::bake {
namespace {

constexpr int kDefaultHealth = 100;

Json MissionEntry(const Node& mission, int chapter) {
    mission.AllowOnly({"id", "title", "briefing", "health", "video", "card"});
    const auto id = mission["id"].As<AllMissions>();
    // Health falls back to kDefaultHealth, and a mission without a card of its own takes the
    // number of its enumeration value.
    Json entry = {{"enumValue", NameOf(id)},
                  {"Title", mission["title"].As<std::string>()},
                  {"Description", mission["briefing"].As<std::string>()},
                  {"reward", "0"},
                  {"playerHealth", std::to_string(mission["health"].Or(kDefaultHealth))},
                  {"chapter", std::to_string(chapter)},
                  {"SpriteNo", std::to_string(mission["card"].Or<int>(id))}};
    if (mission["video"]) entry["videoName"] = mission["video"].As<std::string>();
    return entry;
}

void BakeCatalogue(Job& job) {
    const Node table = job.Load("tables/catalogue.yaml");
    table.AllowOnly({"chapters"});
    Json chapters = Json::array();
    Json missions = Json::array();
    // Lives outside the chapter loop, so a mission can't appear in two chapters either.
    std::set<AllMissions> listed;
    for (const Node& chapter : table["chapters"].Items()) {
        chapter.AllowOnly({"stars", "missions"});
        chapters.push_back({{"qualificationStars", IntText(chapter["stars"])}});
        for (const Node& mission : chapter["missions"].Items()) {
            if (!listed.insert(mission["id"].As<AllMissions>()).second) mission.Fail("this mission is listed twice");
            // The chapter has already been added, so the list's size is its number counted from 1.
            missions.push_back(MissionEntry(mission, static_cast<int>(chapters.size())));
        }
    }
    WriteTable(job, "MissionConfigurations",
               {{"totalChapters", std::to_string(chapters.size())}, {"Chapters", chapters}, {"Missions", missions}});
}

KORVANE_RECIPE({.name = "catalogue", .code = {"tools/bake/tables", "src/state/Identifiers.h"}, .run = BakeCatalogue});

}  // namespace
}  // namespace korvane::bake
