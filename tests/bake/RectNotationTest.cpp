/*
 * Checks the short text notation for rectangles by applying what it reads to a real Frame and
 * comparing the resulting place on a 1280 by 720 screen, then checks that malformed notations
 * throw.
 */
#include "bake/interface/RectNotation.h"

#include <gtest/gtest.h>

#include "platform/scene/ComponentType.h"
#include "platform/scene/Fields.h"
#include "platform/ui/Frame.h"
#include "support/EngineTest.h"

namespace korvane::bake {
namespace {

using RectNotation = EngineTest;

TEST_F(RectNotation, PlacesAFrameOnTheReferenceScreen) {
    // Offsets run inwards from the named edge: at the bottom right, 1280 - 200 - 20 = 1060 and 720
    // - 100 - 10 = 610. A side not named is centred, so "top" with width 1240 starts at 20, plus
    // 5.
    const std::pair<std::string_view, Rect> cases[] = {{"fill", {0, 0, 1280, 720}},
                                                       {"fill 40 10", {40, 10, 1200, 700}},
                                                       {"fill 1 2 3 4 pivot 0 0", {1, 2, 1276, 714}},
                                                       {"200 100", {540, 310, 200, 100}},
                                                       {"bottom-right 200 100 at 20 10", {1060, 610, 200, 100}},
                                                       {"top 100%-40 25% at 5 50%+1", {25, 361, 1240, 180}},
                                                       {"right auto>30 50% at 25% 0", {930, 180, 30, 360}}};
    Frame& frame = Make<Frame>();
    FieldContext context;
    for (const auto& [notation, rect] : cases) {
        const Json fields = ReadRectNotation(notation);
        // Sets every field for every case, so the one frame carries nothing over from the case
        // before.
        for (const FieldInfo& field : frame.Type().fields)
            field.Set(static_cast<Component*>(&frame), fields[field.name], context);
        EXPECT_EQ(frame.LocalRect(), rect) << notation;
    }
}

TEST_F(RectNotation, RefusesWhatItCannotRead) {
    // "fill" takes no, two or four insets, so three are refused.
    for (const char* notation : {"", "fill 1 2 3", "middle 10 10", "top 10", "10 10 at 5", "10 10 20 20", "10%% 5"}) {
        EXPECT_THROW(ReadRectNotation(notation), Fault) << notation;
    }
}

}  // namespace
}  // namespace korvane::bake
