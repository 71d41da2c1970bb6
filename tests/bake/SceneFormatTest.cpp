/*
 * Writes small YAML scenes and templates into a temporary content folder, bakes them into an
 * assets folder and loads the result into the engine. Most tests then read the Probe components,
 * whose fields show what was resolved and whose shared event list shows the order of calls.
 * TakeEvents empties that list, so tests call it first to drop the events of loading. The last two
 * tests look at the bake itself: its error messages and how many jobs it runs.
 */
#include "bake/core/Baker.h"
#include "platform/core/Strings.h"
#include "support/EngineTest.h"
#include "support/Probe.h"

namespace korvane {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

/// Bakes content of its own, and plays it.
class SceneFormat : public EngineTest {
protected:
    SceneFormat() {
        // Loading has to read from the folder that Bake writes to.
        Assets::SetFolder(options.assets);
        Write("scene-order", "[]");
        // With the default height of 2 the guard stands at 4, and with 4 at 8. The guard's partner
        // ".." is the tower that holds it.
        Write("templates/Tower", R"(
params: {height: 2, top: "= $height * 2", chief: Guard, crew: []}
Probe: {number: $height, partner: $chief}
children:
  - {name: Guard, at: [0, $top, 0], Probe: {partner: .., action: Probe.Note fire}}
  - {name: Crew, children: $crew}
)");
    }

    void Write(const std::string& name, std::string_view text) { WriteFile(options.content / (name + ".yaml"), text); }
    bake::BakeResult Bake() { return bake::Bake(options); }
    void Play(std::string_view objects) {
        Write("scenes/Yard", fmt::format("objects:\n{}", objects));
        ASSERT_THAT(Bake().errors, IsEmpty());
        LoadScene("Yard");
    }
    // Dereferences both lookups unchecked, so the path must name an object that carries a Probe.
    static Probe& At(std::string_view path) { return *FindObject(path)->Get<Probe>(); }

    // Must stay above options, whose initialisers call it: members are built in the order they are
    // declared.
    TemporaryFolder folder;
    bake::BakeOptions options{.content = folder.Location() / "content",
                              .assets = folder.Location() / "assets",
                              .jobs = 2,
                              .recipes = {"scene", "template", "scene order"}};
};

TEST_F(SceneFormat, ASceneIsBuiltWholeThenCreatedThenStarted) {
    Play(R"(
- name: A
  Probe: {mood: Angry, tint: "#ff000080", partner: C, route: [{at: B, seconds: 3}, {at: A/B}]}
  children: [{name: B, Probe: {enabled: false}}]
- {name: C, tag: Goal, layer: 9, turn: 90, Probe: }
- {name: D, active: false, Probe: }
)");
    // B is created but, being disabled, neither enabled nor started, and the inactive D gets no
    // event at all. All creation comes first, so A can refer to C, which is written after it.
    EXPECT_EQ(Probe::TakeEvents(), "A.Create B.Create C.Create A.Enable C.Enable A.Start C.Start");
    EXPECT_EQ(At("A").mood, Probe::Mood::Angry);
    EXPECT_EQ(At("A").tint, Color::Rgb(255, 0, 0, 128));
    EXPECT_EQ(&At("A").partner->Object(), FindWithTag("Goal").Get());
    EXPECT_EQ(At("A").route[0].seconds, 3);
    EXPECT_EQ(At("A").route[1].at, FindObject("B"));
    EXPECT_EQ(FindObject("C")->Layer(), 9);
    EXPECT_NEAR(At("C").Forward().x, 1, 1e-5);
}

TEST_F(SceneFormat, TemplatesTakeParametersAndOverridesAndKeepTheirOwnReferences) {
    // The condition gives 0 for item 3, which drops it, and 2 for item 5, which keeps it. $number
    // still counts the dropped item, so the only post is "Post 2".
    Write("places/posts", R"([{each: [3, 5], if: "= $item - 3", name: Post $number, at: [$item, 0, 0]}])");
    Play(R"(
- {template: Tower, name: North}
- template: Tower
  name: South
  with: {height: 4, chief: North/Guard, crew: [{include: places/posts}]}
  overrides: {Guard: {Probe: {number: 7}}}
- {template: Tower, name: Bare, remove: [Probe, Guard]}
)");
    // The default chief is looked up inside the tower itself, while the one South is given is
    // looked up from the scene.
    EXPECT_EQ(At("North").partner, &At("North/Guard"));
    EXPECT_EQ(At("South").partner, &At("North/Guard"));
    EXPECT_EQ(At("South/Guard").partner, &At("South"));
    EXPECT_EQ(At("South/Guard").number, 7);
    EXPECT_EQ(At("South/Guard").Position().y, 8);
    EXPECT_EQ(FindObject("South/Crew")->Children().Count(), 1);
    EXPECT_EQ(FindObject("South/Crew/Post 2")->Position().x, 5);
    EXPECT_FALSE(FindObject("Bare")->GetInChildren<Probe>());
}

TEST_F(SceneFormat, ACopyIsCreatedAtOnceAndStartsAfterItsMakerHasSetItUp) {
    Play("- {name: Maker, Probe: {child: Tower}}");
    Probe::TakeEvents();
    SceneObject& copy = Spawn(At("Maker").child, {1, 0, 0});
    EXPECT_EQ(Probe::TakeEvents(), "Tower.Create Guard.Create Tower.Enable Guard.Enable");
    // The copy's partner is its own guard, at the spawn point (1, 0, 0) plus the guard's (0, 4,
    // 0).
    EXPECT_EQ(copy.Get<Probe>()->partner->Position(), Vec3(1, 4, 0));
    engine.RunFrame(0.02f);
    // Only the beginning is compared, because the events of the rest of the frame follow.
    EXPECT_THAT(Probe::TakeEvents(), testing::StartsWith("Tower.Start Guard.Start"));
}

TEST_F(SceneFormat, BindingsCallOperations) {
    Play(R"(
- {name: Button, Probe: {action: [Probe.Ping, "Probe.Note 'a b' @Big door", "Probe.Note @Big door", Object.Hide]}}
- {name: Big door, Probe: }
)");
    Probe::TakeEvents();
    At("Button").action.Run("value");
    // A written argument wins over the value given to Run, which the third binding passes on.
    // Without a target the operation falls to the button itself, so Object.Hide disables it last.
    EXPECT_EQ(Probe::TakeEvents(), "Button.Ping Big door.a b Big door.value Button.Disable");
}

TEST_F(SceneFormat, ScenesChangeAtTheFramesEndAndSpareWhatIsKept) {
    Write("scene-order", "[Yard, Hall]");
    Write("scenes/Hall", "objects: [{name: New, Probe: }]");
    Play("- {name: Old, Probe: }\n- {name: Kept, Probe: }");
    FindObject("Kept")->KeepAcrossScenes();
    EXPECT_THROW(Scenes::Load("Nowhere"), Fault);
    // Scenes are numbered from 0 in scene-order, so 1 is Hall. The change only takes place in the
    // next RunFrame.
    Scenes::Load(1);
    Probe::TakeEvents();

    engine.RunFrame(0);
    // The old scene finishes its whole frame, late events included, before Old is destroyed. Kept
    // gets no Disable or Destroy, and New is created and started within the same call.
    EXPECT_EQ(Probe::TakeEvents(),
              "Old.Frame Kept.Frame Old.Late Kept.Late Old.Disable Old.Destroy New.Create New.Enable New.Start");
    EXPECT_EQ(Scenes::CurrentName(), "Hall");

    // Cuts the baked scene to its first 40 bytes, so that loading it fails.
    WriteFile(options.assets / "scenes/Yard.tree", Assets::Read("scenes/Yard.tree").substr(0, 40));
    LoadScene("Yard");
    EXPECT_TRUE(FindObject("New")) << "a damaged scene leaves the current one in place";
    expectedFaults = 1;
}

TEST_F(SceneFormat, MistakesAreReportedWithFileLineAndReason) {
    const struct {
        const char *line, *reason;
    } cases[] = {
        {"Prob: {}", "no component \"Prob\". Did you mean \"Probe\"?"},
        {"Probe: {numbr: 1}", "no field \"numbr\""},
        {"Probe: {number: 1.5}", "expected a whole number"},
        {"Probe: {mood: Sad}", "one of Calm, Angry"},
        {"Probe: {route: [{att: A}]}", "no field \"att\""},
        {"Probe: {partner: Nobody}", "no object \"Nobody\""},
        {"Probe: {partner: Twin}", "give more of its path"},
        {"Probe: {partner: Plain}", "carries no Probe"},
        {"Probe: {child: Castle}", "no asset templates/Castle.tree"},
        {"Probe: {action: Probe.Pong}", "no operation \"Pong\""},
        {"Probe: {action: Probe.Ping 1}", "takes 0 argument"},
        {"template: Castle", "no template or file \"Castle\""},
        {"children: [{template: Tower, with: {hight: 1}}]", "unknown key \"hight\""},
        {"children: [{include: scenes/Yard}]", "seems to contain itself"},
        {"overrides: {Lid: {}}", "no object \"Lid\""},
        {"position: [1, 2, 3]", "unknown key \"position\""},
        {"at: [1, 2]", "expected 3 numbers"},
        {"at: [1, ~, 2]", "needs a place"},
        {"scale: = 2 +", "cannot work out"},
        {"name: Again", "written twice"},
        {"tag: a: b", "illegal map value"},
    };
    for (const auto& c : cases) {
        Write("scenes/Yard",
              fmt::format("objects:\n- name: A\n  {}\n- name: Plain\n- name: Twin\n- name: Twin", c.line));
        EXPECT_THAT(Bake().errors, ElementsAre(AllOf(HasSubstr("content/scenes/Yard.yaml:3: "), HasSubstr(c.reason))));
    }
}

TEST_F(SceneFormat, OnlyWhatChangedIsBakedAgain) {
    Write("scenes/Plain", "objects: []");
    Write("scenes/Yard", "objects: [{template: Tower}]");
    // One job each for the scene order, the Tower template and the two scenes.
    EXPECT_EQ(Bake().jobsRun, 4);
    EXPECT_EQ(Bake().jobsRun, 0);

    Write("templates/Tower", "tag: Changed");
    // The template and Yard, which uses it, are baked again; Plain and the scene order are not.
    EXPECT_EQ(Bake().jobsRun, 2);
    LoadScene("Yard");
    EXPECT_TRUE(FindWithTag("Changed"));

    std::filesystem::remove(options.assets / "scenes/Plain.tree");
    // A missing result is baked again even though its source has not changed.
    EXPECT_EQ(Bake().jobsRun, 1);
    std::filesystem::remove(options.content / "scenes/Plain.yaml");
    // Deleting the source makes the next bake take away the baked scene too.
    Bake();
    EXPECT_FALSE(Scenes::Exists("Plain"));
}

}  // namespace
}  // namespace korvane
