/*
 * Checks how labels and the language list follow a change of language, and who may choose it. A
 * language set for the player takes precedence over the device's default.
 */
#include <gtest/gtest.h>

#include "platform/text/Localisation.h"
#include "platform/ui/Label.h"
#include "platform/ui/WidgetScene.h"
#include "state/language/DefaultLanguageSelector.h"

namespace korvane {
namespace {

using Languages = WidgetScene;

TEST_F(Languages, LabelsAndTheListFollowAChangeButKeepWhatCodeWrote) {
    Tap("Gifts");
    RunFrames();
    // Text written by code is no longer the label's own term, so the change must leave it alone.
    Named("Retry").GetInChildren<Label>()->text = "3";
    EXPECT_FALSE(Localisation::SetLanguage("Klingon"));
    EXPECT_TRUE(Localisation::SetLanguage("German"));

    EXPECT_EQ(Named("Play").GetInChildren<Label>()->text, "Spielen");
    EXPECT_EQ(Named("Retry").GetInChildren<Label>()->text, "3");
    EXPECT_EQ(Named("Current language").Get<Label>()->text, "German");
    EXPECT_TRUE(Named("German").FindChild("Marked")->IsActive());
    EXPECT_FALSE(Named("English").FindChild("Marked")->IsActive());

    // The dialogue was hidden during the change and has to show German once it is activated.
    Named("Question").SetActive(true);
    EXPECT_EQ(Named("Cancel").GetInChildren<Label>()->text, "Abbrechen");
}

TEST_F(Languages, TheDeviceDecidesOnlyUntilThePlayerHas) {
    // A device language that is not supported gives English.
    EXPECT_EQ(LanguageForDevice("fa"), "English");
    Localisation::SetDefaultLanguage(LanguageForDevice("ja"));
    EXPECT_EQ(Localisation::Current(), "Japanese");
    Localisation::SetLanguage("Persian");
    Make<DefaultLanguageSelector>();
    EXPECT_EQ(Localisation::Current(), "Persian");
}

}  // namespace
}  // namespace korvane
