/*
 * Commands that steer the program as a whole: they start it, load scenes, let time pass, pause it,
 * and read or change preferences, the log and the counters. Each handler takes the driver and the
 * parsed arguments and gives its reply as Json, empty when there is nothing to tell; bad input
 * ends in a thrown Fault instead of a reply.
 */
#include "drive/Command.h"
#include "drive/Driver.h"
#include "platform/core/Log.h"
#include "platform/core/Strings.h"
#include "platform/physics/Physics.h"
#include "platform/scene/Fields.h"
#include "platform/scene/Scenes.h"
#include "platform/storage/PreferenceStore.h"

namespace korvane::drive {
namespace {

Json Boot(Driver& driver, const Arguments&) {
    driver.App().Boot();
    return {};
}

Json Load(Driver& driver, const Arguments& arguments) {
    driver.App().LoadScene(arguments[0]);
    return {};
}

Json RunFor(Driver& driver, const Arguments& arguments) {
    const float seconds = arguments.Float(0);
    if (seconds < 0) throw Fault("Cannot wait for a negative time");
    driver.RunSeconds(seconds);
    return {};
}

Json Background(Driver&, const Arguments& arguments) {
    // Both words are checked first, so a misspelt one is refused rather than taken as "off".
    if (arguments[0] != "on" && arguments[0] != "off") throw Fault("Expected on or off");
    Engine::SetPaused(arguments[0] == "on");
    return {};
}

// The order decides the type: "5" becomes an integer, "5.0" and "1e3" become floats, and anything
// else, "abc" or twenty digits in a row, stays text.
PreferenceValue ValueByLook(const std::string& word) {
    if (const auto whole = ParseInt(word)) return *whole;
    const auto number = ParseFloat(word);
    // A run of digits too long for an integer is an id, which a float would spoil.
    if (number && word.find_first_of(".eE") != word.npos) return *number;
    return word;
}

Json Preference(Driver&, const Arguments& arguments) {
    PreferenceStore& store = PreferenceStore::Instance();
    PreferenceStore::Slot& slot = store.At(arguments[0]);
    if (arguments.HasIndex(1)) {
        store.Set(slot, ValueByLook(arguments[1]));
        store.Save();
    }
    // The generic lambda needs a branch for each type the slot can hold; monostate, a slot without
    // a value, is shown as null.
    const auto show = []<class T>(const T& value) -> Json {
        if constexpr (std::is_same_v<T, std::monostate>) {
            return nullptr;
        } else {
            return WriteField(value);
        }
    };
    // Visited after the Set above, so a write answers with the value now held.
    return {{"value", std::visit(show, slot.value)}};
}

Json RecentLog(Driver&, const Arguments&) { return {{"lines", Log::TakeRecent()}}; }

Json Stats(Driver& driver, const Arguments&) {
    const Physics::BodyCount bodies = Physics::CountBodies();
    Json stats = {{"scene", Scenes::CurrentName()},
                  {"faults", FaultCount()},
                  {"loadMs", WriteField(Scenes::LastLoadMilliseconds())},
                  {"objects", Scenes::ObjectCount()},
                  {"bodies", {{"simulated", bodies.simulated}, {"awake", bodies.awake}}},
                  {"quitRequested", Engine::QuitRequested()}};
    // Merged last: where both have a key, the driver's figure replaces the one above.
    stats.update(driver.Statistics().Take());
    return stats;
}

Json Help(Driver&, const Arguments&) {
    Json usages = Json::array();
    for (const Command& command : AllCommands()) usages.push_back(command.usage);
    return {{"commands", usages}};
}

}  // namespace

KORVANE_COMMAND("boot", Boot);
KORVANE_COMMAND("load SCENE", Load);
KORVANE_COMMAND("wait SECONDS", RunFor);
KORVANE_COMMAND("background on|off", Background);
KORVANE_COMMAND("pref KEY [VALUE]", Preference);
KORVANE_COMMAND("log", RecentLog);
KORVANE_COMMAND("stats", Stats);
KORVANE_COMMAND("help", Help);

}  // namespace korvane::drive
