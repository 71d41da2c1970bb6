/*
 * Gathers the waves of all missions into one property list, keyed by mission name, with the preset
 * table beside them. A folder's number picks the mission, the mission picks the scene whose routes
 * limit its patrols, and the file's place supplies the ground for its points. The presets are read
 * first because every level is checked against them.
 */
#include "bake/core/Recipe.h"
#include "bake/scene/Draft.h"
#include "bake/tables/LevelBaker.h"
#include "bake/tables/TableFile.h"
#include "platform/core/Strings.h"
#include "state/MissionFacts.h"

namespace korvane::bake {
namespace {

/// The ground of each place, found as a scene finds it: by drafting one that holds nothing but the place.
class Grounds {
public:
    explicit Grounds(Job& job) : job(job) {}

    const Draft& Of(const Node& place) {
        // Missions with an identical place share one draft. A new key yields an empty pointer,
        // which shows that the draft has yet to be made. Drafts stay put as the map grows, so
        // references handed out last as long as this object.
        std::unique_ptr<Draft>& draft = drafts[place ? place.ToJson().dump() : ""];
        if (draft) return *draft;
        const Node objects = Node::ListOf({Node::MapOf({{"place", place}}, place)}, place);
        draft.reset(new Draft{.job = job, .document = Node::MapOf({{"objects", objects}}, place), .isScene = true});
        if (place) Expand(*draft);
        return *draft;
    }

private:
    Job& job;
    std::map<std::string, std::unique_ptr<Draft>> drafts;
};

/// The length of the `wayPoints` list that the controller of a mission's scene is given.
int PatrolRoutesOf(Job& job, AllMissions mission, const Node& askedBy) {
    const std::string path = fmt::format("scenes/{}.yaml", FactsOfMission(mission).scene);
    for (const Node& object : job.Load(path, askedBy)["objects"].Items()) {
        // The first object with a GameController decides. A scene without one has 0 routes, so its
        // mission can have no patrols.
        if (const Node& controller = object["GameController"]) return controller["wayPoints"].Count();
    }
    return 0;
}

/// "missions/04-canopy/waves.yaml" is mission 4.
AllMissions MissionOf(const std::string& path, const Node& file) {
    const std::string folder = Path(path).parent_path().filename();
    // Only the text before the first hyphen is parsed. A name without a hyphen is parsed whole.
    const int number = ParseInt(folder.substr(0, folder.find('-'))).value_or(k_None);
    if (number < k_Tutorial || number > kLastMission) file.Fail("the folder's name must begin with a mission's number");
    return static_cast<AllMissions>(number);
}

void BakeLevels(Job& job) {
    const PresetTable presets(job.Load("tables/presets.yaml"));
    Grounds grounds(job);
    Json root = Json::object();
    for (const std::string& path : job.ListContent("missions", "waves.yaml")) {
        // The name must match exactly, whatever else the listing yields.
        if (Path(path).filename() != "waves.yaml") continue;
        const Node file = job.Load(path).Applied({});
        const AllMissions mission = MissionOf(path, file);
        const std::string name(NameOf(mission));
        // Folders "04-a" and "04-b" would both be mission 4, and the second would overwrite the
        // first.
        if (root.contains(name)) file.Fail("another folder already has the waves of {}", name);
        const Draft& place = grounds.Of(file["place"]);
        // Refers to this round's place, so it must not be kept after BakeLevel returns.
        const auto onGround = [&](const Node& point) { return place.PointOnGround(point); };
        root[name] = BakeLevel(mission, file, presets, onGround, PatrolRoutesOf(job, mission, file));
    }
    root["TerroristsProperties"] = presets.Baked();
    WriteTable(job, "GameConfigurations", root);
}

KORVANE_RECIPE({.name = "levels", .stage = Stage::Scenes, .run = BakeLevels});

}  // namespace
}  // namespace korvane::bake
