#include <regex>
#include <set>

#include "platform/render/Screen.h"
#include "platform/text/Localisation.h"
#include "support/DriveTest.h"

namespace korvane {
namespace {

/// Texts that stand as they are in every language: the game's name, other games' titles, guns' makes, and the
/// language list, which names each language in its own words and in English.
bool IsAName(const std::string& text) {
    static const std::set<std::string, std::less<>> kNames = {
        "Korvane",       "Valley Patrol", "Kestrel Down", "Night Raid", "M-1911 Silenced", "Uzi CO2",
        "DSR 50 Sniper", "Français",      "Español",      "Português",  "Deutsch",         "Türkçe"};
    return kNames.contains(text) || std::ranges::find(kLanguages, text) != kLanguages.end();
}

/// Whether a text has a word of Latin letters, in a language that is written in another script. Words in capitals
/// are makes and call signs, and stand as they are.
bool HasLatinWords(const std::string& text) {
    static const std::regex kWord("[A-Za-z]{3,}");
    for (auto word = std::sregex_iterator(text.begin(), text.end(), kWord); word != std::sregex_iterator(); ++word) {
        const std::string found = word->str();
        if (!std::ranges::all_of(found, [](char c) { return std::isupper(static_cast<unsigned char>(c)); })) {
            return true;
        }
    }
    return false;
}

bool IsWrittenInLatin(std::string_view language) {
    return language != "Arabic" && language != "Russian" && language != "Chinese" && language != "Japanese" &&
           language != "Persian";
}

/// A player who reads every screen of the game in one language, on the squarest and the widest screens.
class EveryScreen : public DriveTest, public testing::WithParamInterface<std::string_view> {
protected:
    std::string_view Language() const { return GetParam(); }

    /// Every text shown fits, has all its glyphs and is in the language; the table knew every term looked up.
    void Read(std::string_view screen) {
        const std::string where = fmt::format("{} at {}x{}: ", screen, Screen::Width(), Screen::Height());
        const Json texts = Drive("texts")["texts"];
        for (const Json& text : texts) {
            const std::string shown = text["text"];
            EXPECT_FALSE(text["clipped"]) << where << shown;
            EXPECT_EQ(text["missingGlyphs"], 0) << where << shown;
            EXPECT_FALSE(text["untranslated"]) << where << shown;
            if (!IsWrittenInLatin(Language()) && !IsAName(shown)) {
                EXPECT_FALSE(HasLatinWords(shown)) << where << shown;
            }
        }
        const std::vector<std::string> logged = Logged();
        for (const std::string& line : logged) {
            EXPECT_FALSE(Contains(line, "LOCALIZATION KEY NOT FOUND") || Contains(line, "Language not found"))
                << where << line;
        }
    }

    /// An advertisement outlasts the scene that showed it; it is read, and skipped here.
    void OpenMenu() {
        if (Offers("Skip ad")) Drive("press 'Skip ad'\nwait 0.3");
        Drive("load 'Menu 1'\nwait 0.6");
    }

    /// The controls that may be pressed, without those that leave the game or start a mission.
    std::vector<std::string> Pressable() {
        std::vector<std::string> names;
        const Json controls = Drive("controls")["controls"];
        for (const Json& control : controls) {
            const std::string operation = control.value("operation", "");
            if (Contains(operation, "Quit") || Contains(operation, "PlayMission")) continue;
            names.push_back(control["name"]);
        }
        return names;
    }

    /// Each panel of the menu, and each screen or dialogue that a control of the panel opens.
    void WalkTheMenu() {
        OpenMenu();
        Read("menu");
        for (const std::string& panel : Pressable()) {
            OpenMenu();
            // What the last screen left behind, a reward or a notice, may stand in the way.
            if (Try(fmt::format("press '{}'", panel))["ok"] != true) {
                Read(fmt::format("menu before {}", panel));
                continue;
            }
            Drive("wait 1");
            Read(panel);
            if (Drive("idle 0")["scene"] != "Menu 1") continue;
            for (const std::string& control : Pressable()) {
                OpenMenu();
                if (Try(fmt::format("press '{}'", panel))["ok"] != true) {
                    Read(fmt::format("menu after {}", panel));
                    continue;
                }
                Drive("wait 1");
                if (Try(fmt::format("press '{}'", control))["ok"] != true) continue;
                Drive("wait 1");
                Read(fmt::format("{} / {}", panel, control));
            }
        }
    }

    void WalkAMission() {
        Drive("mission 4\nwait 1");
        Read("briefing");
        Drive("press Start\nwait 3");
        Read("mission");
        Drive("press PauseBtn\nwait 0.4");
        Read("pause");
        Drive("press Resume\nwait 0.5");
        ASSERT_EQ(Drive("autoplay 300")["result"], "SUCCESS");
        Drive("wait 4");
        Read("won");
        Drive("mission 6\nwait 1\npress Start\nwait 1");
        ASSERT_EQ(Drive("idle 120")["result"], "FAILED");
        Drive("wait 4");
        Read("lost");
    }

    void WalkTheOlderScreens() {
        for (const std::string_view scene : {"OlderMenu", "OlderShop", "OlderMissions", "OlderLoadout", "OlderHud",
                                             "selectMission", "MissionIntro", "GameIntro"}) {
            Drive(fmt::format("load '{}'\nwait 1.5", scene));
            Read(scene);
        }
    }
};

TEST_P(EveryScreen, ReadsWholeAndInItsLanguage) {
    Drive("pref firstTimeLanguage 1\npref ShopTutorial 1\npref TutorialComplete 1\npref TrainingDone 1");
    Drive("pref MissionsCompleted 5");
    Drive(fmt::format("language {}", Language()));
    for (const auto& [width, height] : {std::pair(1024, 768), {2520, 1080}}) {
        Screen::SetSize(width, height);
        WalkTheMenu();
        WalkAMission();
        WalkTheOlderScreens();
    }
}

INSTANTIATE_TEST_SUITE_P(Languages, EveryScreen, testing::ValuesIn(kLanguages),
                         [](const testing::TestParamInfo<std::string_view>& info) { return std::string(info.param); });

}  // namespace
}  // namespace korvane
