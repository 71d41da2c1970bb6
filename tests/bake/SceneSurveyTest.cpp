/*
 * Loads a yard scene through a bake job and checks the survey's answers about walls, reach and
 * sight against spots whose answer is known.
 */
#include "bake/navigation/SceneSurvey.h"

#include "bake/core/Workspace.h"
#include "platform/core/Assets.h"
#include "platform/scene/Scenes.h"

namespace korvane::bake {
namespace {

TEST(SceneSurveying, AnswersForWallsWaysAndSight) {
    Workspace workspace({}, {}, Assets::DefaultFolder());
    Job job(workspace, "", "");
    const SceneSurvey survey(job, "test/Yard");
    const std::vector<SceneObject*> dummies = survey.ObjectsWith("NavAgent");
    ASSERT_EQ(dummies.size(), 12u);
    EXPECT_EQ(survey.FieldOf(*dummies[0], "NavAgent", "speed"), 6);
    const Vec3 start = dummies[0]->Position();
    const SceneObject& prize = *FindObject("Prize");

    EXPECT_TRUE(survey.IsInsideWall({-20, 1, 0}));
    EXPECT_FALSE(survey.IsInsideWall(prize.Position()));
    EXPECT_TRUE(survey.CanReach(start, {-15.9f, 1.5f, 0})) << "a switch on the bunker's wall";
    EXPECT_TRUE(survey.CanSee({-5, 1, 9}, *FindObject("Bunker")));
    // The survey was made before this loop, so its answers have to follow the gate as it stands
    // when asked: an active gate blocks both the way and the sight.
    for (const bool open : {false, true}) {
        FindObject("Pen")->FindChild("Gate")->SetActive(!open);
        EXPECT_EQ(survey.CanReach(start, prize.Position()), open);
        EXPECT_EQ(survey.CanSee({20, 1.6f, -10}, prize), open);
    }
}

}  // namespace
}  // namespace korvane::bake
