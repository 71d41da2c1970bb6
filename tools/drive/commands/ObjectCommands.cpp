/*
 * Inspects and edits the objects of the loaded scene, and asks the navigation for paths. Listing
 * walks all objects and describes those that pass the filter; the editing commands look one object
 * up by name and change it at once, without running a frame. Positions and angles are rounded for
 * reading, so they are not exact enough to restore a pose.
 */
#include "drive/Command.h"
#include "drive/Lookup.h"
#include "platform/core/Strings.h"
#include "platform/navigation/Navigation.h"
#include "platform/scene/ComponentType.h"
#include "platform/scene/Template.h"

namespace korvane::drive {
namespace {

// Counted in slashes of the full path: "Level/Door" has one and is listed, "Level/Door/Handle" has
// two and is not.
constexpr int kRootsAndChildren = 1;

Json Rounded(Vec3 v) {
    // Keeps two decimals: 1.236 becomes 1.24, and -0.001 would become -0 without the addition.
    const auto round = [](double value) { return std::round(value * 100) / 100 + 0.0; };  // adding 0 drops a minus zero
    return {round(v.x), round(v.y), round(v.z)};
}

// Leaves out what is at its default, to keep long lists short: no "turn" means unrotated, no
// "active" means active, no "layer" means layer 0.
Json Describe(const SceneObject& object) {
    Json description = {{"path", object.FullPath()}, {"at", Rounded(object.Position())}};
    if (object.Rotation() != kNoRotation) description["turn"] = Rounded(object.EulerAngles());
    if (!object.IsActive()) description["active"] = false;
    if (!object.Tag().empty()) description["tag"] = object.Tag();
    if (object.Layer() != 0) description["layer"] = object.Layer();
    for (const auto& component : object.Components()) description["components"].push_back(component->Type().name);
    return description;
}

// A tag or component type must match whole and in case, while the text search ignores case and
// takes any part of the name.
bool Matches(const SceneObject& object, const std::string& filter) {
    const auto isOfType = [&](const auto& component) { return component->Type().name == filter; };
    const bool byPath = Contains(filter, "/");
    return object.HasTag(filter) || std::ranges::any_of(object.Components(), isOfType) ||
           Contains(ToLower(byPath ? object.FullPath() : object.Name()), ToLower(filter));
}

/// Lists the top of the tree, or the objects with that tag or component, or whose name contains that text. A filter
/// with a slash is looked for in whole paths: "Player/" lists all below the player.
Json ListObjects(Driver&, const Arguments& arguments) {
    Json objects = Json::array();
    ForEachObject([&](const SceneObject& object) {
        const bool wanted = arguments.empty() ? std::ranges::count(object.FullPath(), '/') <= kRootsAndChildren
                                              : Matches(object, arguments[0]);
        if (wanted) objects.push_back(Describe(object));
    });
    return {{"objects", objects}};
}

Json Place(Driver&, const Arguments& arguments) {
    SceneObject& object = RequireObject(arguments[0]);
    // The point fills arguments 1 to 3, so pitch is 4 and yaw 5. Without a pitch the object keeps
    // its rotation; with a pitch alone the yaw becomes 0, not the old one.
    const Quat rotation =
        arguments.HasIndex(4) ? Euler(arguments.Float(4), arguments.FloatOr(5, 0), 0) : object.Rotation();
    object.SetPose(arguments.Point(1), rotation);
    return {};
}

Json Aim(Driver&, const Arguments& arguments) {
    RequireObject(arguments[0]).LookAt(arguments.Point(1));
    return {};
}

Json SpawnTemplate(Driver&, const Arguments& arguments) {
    // Answers with the name of the new object, which later commands can use to address it.
    return {{"name", Spawn(Template(arguments[0]), arguments.Point(1), Euler(0, arguments.FloatOr(4, 0), 0)).Name()}};
}

// One body serves both `show` and `hide`; the flag is fixed where each is registered.
template <bool kActive>
Json SetActive(Driver&, const Arguments& arguments) {
    RequireObject(arguments[0]).SetActive(kActive);
    return {};
}

/// The way a walker would take between two points, as the autoplayer asks for it.
Json FindPath(Driver&, const Arguments& arguments) {
    // Each point takes three arguments: 0 to 2 are the start, 3 to 5 the end.
    const NavPath path = Navigation::CalculatePath(arguments.Point(0), arguments.Point(3));
    // Made an array up front, so a path without corners gives an empty list rather than null.
    Json corners = Json::array();
    for (const Vec3 corner : path.Corners()) corners.push_back(Rounded(corner));
    return {
        {"valid", path.IsValid()}, {"complete", path.IsComplete()}, {"length", path.Length()}, {"corners", corners}};
}

}  // namespace

KORVANE_COMMAND("path X Y Z X Y Z", FindPath);
KORVANE_COMMAND("objects [FILTER]", ListObjects);
KORVANE_COMMAND("place NAME X Y Z [PITCH] [YAW]", Place);
KORVANE_COMMAND("aim NAME X Y Z", Aim);
KORVANE_COMMAND("spawn TEMPLATE X Y Z [YAW]", SpawnTemplate);
KORVANE_COMMAND("show NAME", SetActive<true>);
KORVANE_COMMAND("hide NAME", SetActive<false>);

}  // namespace korvane::drive
