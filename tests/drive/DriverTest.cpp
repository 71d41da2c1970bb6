/*
 * Checks the driver's text commands against a small component made for the purpose, with a field
 * of each kind and one operation. The fixture sets the clock and places one hidden and one shown
 * object under a shelf; the tests then send command lines and compare the JSON answers. They cover
 * reading and writing fields, moving and listing objects, refusing bad lines, and counting frames
 * and faults.
 */
#include "platform/scene/Registration.h"
#include "support/DriveTest.h"

namespace korvane {

class DrivenThing : public Component {
public:
    enum class Mood { Calm, Angry };

    Mood mood = Mood::Calm;
    std::string label;
    Vec3 offset{};
    Ref<SceneObject> other;
    bool breaks = false;

    int Sum(int a, int b) const { return a + b; }

private:
    void OnFrame() override {
        // The flag is cleared before the throw, so setting it gives exactly one fault and not one
        // in every frame.
        if (std::exchange(breaks, false)) throw Fault("broken on purpose");
    }
};

KORVANE_ENUM(DrivenThing::Mood, Calm, Angry);
KORVANE_COMPONENT(DrivenThing, FIELDS(mood, label, offset, other, breaks), OPERATIONS(Sum));

namespace {

class TheDriver : public DriveTest {
protected:
    TheDriver() {
        // Set before the first Game() call, which starts the game with these options. One second
        // before midnight lets a short wait cross into the next day.
        options.now = Calendar::Parse("2030-01-31T23:59:59");
        Game();
        SceneObject& shelf = SceneObject::Create("Top shelf");
        // Created first but inactive: a bare "DrivenThing" still finds the shown one, and the
        // hidden one is reached by naming its object before the colon.
        SceneObject& hidden = SceneObject::Create("Hidden", shelf);
        hidden.SetActive(false);
        hidden.Add<DrivenThing>().label = "hidden";
        SceneObject::Create("Shown", shelf).Add<DrivenThing>().label = "shown";
    }
};

TEST_F(TheDriver, ReachesFieldsAndOperations) {
    // The lines run in order on the same game. A string field keeps "007" as text, while a pref
    // turns into a number if it can; 923001234567 does not fit in 32 bits and stays text.
    const std::pair<const char*, Json> cases[] = {
        {"get DrivenThing.label", "shown"},
        {"get 'Top shelf/Hidden:DrivenThing.label'", "hidden"},
        {"set DrivenThing.label 007", "007"},
        {"set DrivenThing.mood Angry", "Angry"},
        {"set DrivenThing.offset 1 2 3", {1, 2, 3}},
        {"set Hidden:DrivenThing.enabled false", false},
        {"call DrivenThing.Sum 2 -5", -3},
        {"pref a 12", 12},
        {"pref a 3.21", 3.21},
        {"pref a 'two words'", "two words"},
        {"pref a 923001234567", "923001234567"},
    };
    for (const auto& [line, value] : cases) EXPECT_EQ(Value(line), value) << line;
    EXPECT_THAT(Value("set DrivenThing.other Hidden").get<std::string>(), testing::EndsWith("Hidden"));
}

TEST_F(TheDriver, MovesAndListsObjects) {
    // The last two numbers of "place" are pitch and yaw, giving the turn [0, 90, 0] below.
    Drive("place Hidden 1 2 3 0 90\nshow Hidden\nhide Shown");
    const Json found = Drive("objects DrivenThing")["objects"];
    ASSERT_EQ(found.size(), 2u);
    // The whole object is compared, so an active one must be listed without an "active" key; only
    // the one just hidden has it.
    EXPECT_EQ(found[0], Json::parse(R"({"path": "Top shelf/Hidden", "at": [1, 2, 3], "turn": [0, 90, 0],
                                        "components": ["DrivenThing"]})"));
    EXPECT_EQ(found[1]["active"], false);
}

TEST_F(TheDriver, RefusesBadCommandsAndGoesOn) {
    for (const char* line : {"fly", "wait", "wait soon", "wait -1", "wait 1 2", "load Nowhere", "get Nothing.x",
                             "get DrivenThing.nothing", "set DrivenThing.mood Sad", "set DrivenThing.other Nobody",
                             "call DrivenThing.Sum 1", "spawn Nothing 0 0 0", "pref 'open"}) {
        EXPECT_EQ(Try(line)["ok"], false) << line;
    }
    // A good command must still work after all those refusals.
    Drive("wait 0.1");
    EXPECT_FALSE(Game().Quit());
}

TEST_F(TheDriver, StepsItsOwnClockAndCountsFaults) {
    Drive("set DrivenThing.breaks true\nwait 2");
    expectedFaults = 1;
    // Two seconds on from 23:59:59 is 00:00:01 on the first of February, so the game's clock
    // follows the frames run and not the machine's time.
    EXPECT_EQ(Calendar::Format(Calendar::Local(), "%F"), "2030-02-01");
    const Json stats = Drive("stats");
    EXPECT_EQ(stats["frames"], 120);
    EXPECT_EQ(stats["faults"], 1);
    // Asking for the statistics also starts them again, so nothing is left to count.
    EXPECT_EQ(Drive("stats")["frames"], 0);
    EXPECT_FALSE(Game().Quit());
}

}  // namespace
}  // namespace korvane
