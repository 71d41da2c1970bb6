/*
 * Draws small SVG texts with a shared stylesheet, compares single pixels with what the shapes
 * should fill, and requires a Fault for content that cannot be drawn.
 */
#include "bake/picture/Svg.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/core/Fault.h"

namespace korvane::bake {
namespace {

PictureData Draw(std::string_view attributes, std::string_view body) {
    return DrawSvg(fmt::format("<svg width='8' height='4' {}>{}</svg>", attributes, body),
                   "/* Shared. */\n.red { fill: #ff0000 }\n.blue { fill: #0000ff; opacity: 1.0; }");
}

TEST(Svg, FillsInStylesAndCopiesAtTwiceTheSize) {
    const PictureData picture = Draw("data-slice='1 0 2 0'",
                                     "<defs><rect id='tile' width='2' height='4'/></defs>"
                                     "<use href='#tile' class='red'/><use href='#tile' x='6' class='blue'/>");
    EXPECT_EQ(picture.Size(), Vec2(16, 8));
    EXPECT_EQ(picture.border, Vec4(2, 0, 4, 0));
    // The picture is 16 pixels wide, twice the 8 asked for. The tile covers columns 0 to 3, its
    // copy at x = 6 covers 12 to 15, and column 8 between them stays clear.
    EXPECT_EQ(picture.Pixels()[1], (PackedColor{255, 0, 0, 255}));
    EXPECT_EQ(picture.Pixels()[8].a, 0);
    EXPECT_EQ(picture.Pixels()[14], (PackedColor{0, 0, 255, 255}));
}

TEST(Svg, RefusesWhatWouldSilentlyGoMissing) {
    for (const char* body : {"<text>Fire</text>", "<rect class='green'/>", "<use href='#absent'/>", "<rect",
                             "<g id='loop'><use href='#loop'/></g>"}) {
        EXPECT_THROW(Draw("", body), Fault) << body;
    }
    EXPECT_THROW(Draw("data-slice='1 2'", ""), Fault);
}

}  // namespace
}  // namespace korvane::bake
