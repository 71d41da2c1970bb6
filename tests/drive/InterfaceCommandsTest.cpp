#include <gtest/gtest.h>

#include "drive/Driver.h"
#include "platform/core/Files.h"
#include "platform/core/Log.h"
#include "platform/render/Screen.h"
#include "platform/storage/Csv.h"
#include "platform/text/Localisation.h"

namespace korvane::drive {
namespace {

class InterfaceCommands : public testing::Test {
protected:
    InterfaceCommands() {
        Log::SetPrintLevel(Log::Level::Error);
        Do("load test/Widgets");
    }
    ~InterfaceCommands() override { EXPECT_EQ(FaultCount(), 0); }

    Json Do(const std::string& line) {
        Json answer = driver.Run(line);
        EXPECT_TRUE(answer["ok"]) << line << ": " << answer;
        return answer;
    }
    std::string ErrorOf(const std::string& line) { return driver.Run(line).value("error", ""); }

    Driver driver{{}};
};

TEST_F(InterfaceCommands, PressScrollsToAControlAndRefusesOneThatAFingerCannotUse) {
    Do("press 'Entry 17'");
    EXPECT_EQ(ErrorOf("press 'Entry 17'"), "Entry 17 is hidden, or there is no such control");
    EXPECT_EQ(ErrorOf("press Locked"), "Locked is disabled");
    Do("press Object.Show 1");
    EXPECT_EQ(ErrorOf("press Sound"), "Sound is covered");
    EXPECT_EQ(ErrorOf("press 'Entry 1'"), "Entry 1 is covered");
    EXPECT_EQ(Do("controls")["controls"].size(), 1u);
    Do("press Close");

    Do("press Place");
    Do("press Range");
    EXPECT_EQ(Do("get DropDown.value")["value"], 8);
    Do("press Field");
    Do("type 'Ana Luz'");
    Do("key Backspace down");
    EXPECT_EQ(Do("get TextField.text")["value"], "Ana Lu");
}

TEST_F(InterfaceCommands, TheThemeHoldsOnEveryScreenAndInEveryLanguage) {
    for (const glm::ivec2 size : {glm::ivec2(1024, 768), {1280, 720}, {2520, 1080}}) {
        Screen::SetSize(size.x, size.y);
        for (const std::string_view language : kLanguages) {
            Do(fmt::format("language {}", language));
            Do("press Back");
            const Json texts = Do("texts")["texts"];
            for (const Json& text : texts) EXPECT_TRUE(!text["clipped"] && text["missingGlyphs"] == 0) << text;
            Do("press Confirm");
        }
        const Json controls = Do("controls")["controls"];
        for (const Json& control : controls) EXPECT_GE(control["rect"][3], 0.07 * size.y) << control;
    }
}

TEST_F(InterfaceCommands, TheGeneratedTableHasAWholeRowForEachLabelWithATerm) {
    const auto lines = ReadCsv(*ReadFile(Do("localisation-table")["path"].get<std::string>()));
    for (const CsvLine& line : lines) EXPECT_EQ(line.size(), 12u) << line.front();
    EXPECT_EQ(lines.at(1).at(9), "Einstellungen");
    EXPECT_EQ(std::ranges::count(lines, "Settings", [](const CsvLine& line) { return line.back(); }), 3);
}

}  // namespace
}  // namespace korvane::drive
