/*
 * Drives the widget test screen through commands as a player's finger and keyboard would, and
 * reads back what is shown. The tests cover which controls can be pressed, whether texts and
 * controls fit on several screens in every language, how untranslated English is recognised, and
 * the generated table of terms. Each starts with the scene freshly loaded by the fixture.
 */
#include <gtest/gtest.h>

#include "platform/core/Files.h"
#include "platform/render/Screen.h"
#include "platform/storage/Csv.h"
#include "platform/text/Localisation.h"
#include "support/DriveTest.h"

namespace korvane::drive {
namespace {

class InterfaceCommands : public DriveTest {
protected:
    InterfaceCommands() { Drive("load test/Widgets"); }

    // Goes through Try() because a refusal is the expected answer here; an accepted line gives an
    // empty string.
    std::string ErrorOf(const std::string& line) { return Try(line).value("error", ""); }
};

TEST_F(InterfaceCommands, PressScrollsToAControlAndRefusesOneThatAFingerCannotUse) {
    // The first press scrolls to the entry and succeeds, and the entry is gone afterwards, so the
    // same line is refused the second time.
    Drive("press 'Entry 17'");
    EXPECT_EQ(ErrorOf("press 'Entry 17'"), "Entry 17 is hidden, or there is no such control");
    EXPECT_EQ(ErrorOf("press Locked"), "Locked is disabled");
    // Opens something over the rest, which leaves one control within reach: the Close pressed
    // below.
    Drive("press Object.Show 1");
    EXPECT_EQ(ErrorOf("press Sound"), "Sound is covered");
    EXPECT_EQ(ErrorOf("press 'Entry 1'"), "Entry 1 is covered");
    EXPECT_EQ(Drive("controls")["controls"].size(), 1u);
    Drive("press Close");

    Drive("press Place");
    Drive("press Range");
    EXPECT_EQ(Drive("get DropDown.value")["value"], 8);
    Drive("press Field");
    Drive("type 'Ana Luz'");
    Drive("key Backspace down");
    EXPECT_EQ(Drive("get TextField.text")["value"], "Ana Lu");
}

TEST_F(InterfaceCommands, TheThemeHoldsOnEveryScreenAndInEveryLanguage) {
    // Shapes from 4:3 through 16:9 to a very wide 21:9, where texts and controls are squeezed
    // differently.
    for (const glm::ivec2 size : {glm::ivec2(1024, 768), {1280, 720}, {2520, 1080}}) {
        Screen::SetSize(size.x, size.y);
        for (const std::string_view language : kLanguages) {
            Drive(fmt::format("language {}", language));
            Drive("press Back");
            const Json texts = Drive("texts")["texts"];
            for (const Json& text : texts) EXPECT_TRUE(!text["clipped"] && text["missingGlyphs"] == 0) << text;
            Drive("press Confirm");
        }
        const Json controls = Drive("controls")["controls"];
        // A control must be at least 7% of the screen's height to be hit by a finger: about 54 of
        // 768 pixels, or 76 of 1080.
        for (const Json& control : controls) EXPECT_GE(control["rect"][3], 0.07 * size.y) << control;
    }
}

TEST_F(InterfaceCommands, TextsTellEnglishThatIsLeftInAnotherLanguage) {
    // Asks again at each call, so it sees the effect of the commands just sent.
    const auto heading = [&] { return Drive("texts")["texts"][0]; };
    Drive("language Russian\nset Label.text Settings");
    EXPECT_EQ(heading()["text"], "Settings");
    EXPECT_TRUE(heading()["untranslated"]);
    Drive("language English");
    EXPECT_FALSE(heading()["untranslated"]);

    // A term that the table lacks shows as it stands, in English.
    Drive("set Label.term 'Made up heading'\nset Label.text 'Made up heading'\nlanguage German");
    EXPECT_TRUE(heading()["untranslated"]);
    // The text now equals the German for its term, so it no longer counts as left in English.
    Drive("set Label.term Settings\nset Label.text Einstellungen");
    EXPECT_FALSE(heading()["untranslated"]);
}

TEST_F(InterfaceCommands, TheChosenLanguageIsKeptBetweenRuns) {
    Drive("language Russian");
    // Ends the first run; the next Drive() starts another, which must come up in Russian without
    // being told.
    Quit();
    EXPECT_EQ(Drive("load test/Widgets\ntexts")["texts"][0]["text"], "Настройки");
}

TEST_F(InterfaceCommands, TheGeneratedTableHasAWholeRowForEachLabelWithATerm) {
    const auto lines = ReadCsv(*ReadFile(Drive("localisation-table")["path"].get<std::string>()));
    for (const CsvLine& line : lines) EXPECT_EQ(line.size(), 12u) << line.front();
    EXPECT_EQ(lines.at(1).at(9), "Einstellungen");
    // Labels that share a term have a row each, so "Settings" closes two rows.
    EXPECT_EQ(std::ranges::count(lines, "Settings", [](const CsvLine& line) { return line.back(); }), 2);
}

}  // namespace
}  // namespace korvane::drive
