#include <regex>
#include <set>

#include "online/tournament/TournamentServices.h"
#include "platform/render/Screen.h"
#include "platform/text/Localisation.h"
#include "services/StandIn.h"
#include "services/TournamentStandIn.h"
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

/// A panel that waits beside the screen to slide in is not shown yet.
bool IsOutsideTheScreen(const Json& rect) {
    const int x = rect[0], y = rect[1], width = rect[2], height = rect[3];
    return x >= Screen::Width() || y >= Screen::Height() || x + width <= 0 || y + height <= 0;
}

bool IsWrittenInLatin(std::string_view language) {
    return language != "Arabic" && language != "Russian" && language != "Chinese" && language != "Japanese" &&
           language != "Persian";
}

constexpr std::pair<int, int> kSizes[] = {{1024, 768}, {2520, 1080}};

/// A player who reads every screen of the game in one language, on the squarest and the widest screens.
class EveryScreen : public DriveTest, public testing::WithParamInterface<std::string_view> {
protected:
    EveryScreen() {
        for (const auto& [key, value] : standIns.Settings()) options.settings.push_back(key + "=" + value);
    }

    std::string_view Language() const { return GetParam(); }

    /// The tournament's name, rules and entrants are the server's words; they are shown as they come.
    bool IsFromTheServer(const std::string& shown) const {
        const services::TournamentStandIn::Tournament sent = standIns.Find<services::TournamentStandIn>()->Current();
        std::vector<std::string> words = {sent.name, sent.detail, sent.rules};
        for (const auto& entrant : sent.entrants) words.push_back(entrant.userName);
        return std::ranges::all_of(Split(shown, '\n'), [&](const std::string& line) {
            return std::ranges::any_of(words, [&](const std::string& sentWords) { return Contains(sentWords, line); });
        });
    }

    /// The tournament and content servers, on an address for each language so that the languages may run at once.
    static std::string AddressOf(std::string_view language) {
        const auto index = std::ranges::find(kLanguages, language) - kLanguages.begin();
        return fmt::format("127.0.0.{}", 160 + index);
    }

    /// Every text shown fits, has all its glyphs and is in the language; the table knew every term looked up.
    void Read(std::string_view screen) {
        const std::string where = fmt::format("{} at {}x{}: ", screen, Screen::Width(), Screen::Height());
        const Json texts = Drive("texts")["texts"];
        for (const Json& text : texts) {
            if (IsOutsideTheScreen(text["rect"])) continue;
            // A broken download shows the network's own words after its translated start.
            const std::string whole = text["text"];
            const bool isDownloadError =
                whole.starts_with(Localisation::Translate("Download Error", Language()) + ": ");
            const std::string shown = isDownloadError ? whole.substr(0, whole.find(": ")) : whole;
            EXPECT_FALSE(text["clipped"]) << where << whole;
            EXPECT_EQ(text["missingGlyphs"], 0) << where << whole;
            EXPECT_FALSE(text["untranslated"]) << where << whole;
            if (!IsWrittenInLatin(Language()) && !IsAName(shown) && !IsFromTheServer(shown)) {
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

    /// The map's chapters, the endless one among them, each with its missions.
    void WalkTheChapters() {
        OpenMenu();
        Drive("press Play\nwait 1\npress LevelManager.OpenChapterSelection\nwait 1");
        const Json controls = Drive("controls")["controls"];
        int chapters = 0;
        for (const Json& control : controls) chapters += control.value("operation", "") == "LevelManager.SelectChapter";
        ASSERT_EQ(chapters, 3);
        for (int chapter = 0; chapter < chapters; ++chapter) {
            Drive(fmt::format("press LevelManager.SelectChapter {}\nwait 1", chapter));
            Read(fmt::format("chapter {}", chapter + 1));
            Drive("press LevelManager.OpenChapterSelection\nwait 1");
        }
    }

    /// At the squarest and the widest screens; for screens that can be reached only once.
    void ReadAtBothSizes(std::string_view screen) {
        for (const auto& [width, height] : kSizes) {
            Screen::SetSize(width, height);
            Drive("wait 0.2");
            Read(screen);
        }
    }

    /// Joining a tournament, its boards, and the winner's claim after its end.
    void WalkTheTournament() {
        OpenMenu();
        Drive("press TournamentManager.OpenTournamentPopup\nwait 1");
        ReadAtBothSizes("tournament");
        Drive("press TournamentManager.Participate\nwait 1");
        ReadAtBothSizes("tournament sign-in");
        Drive("press 'Name field'\ntype 'Ali'\npress GUIManager.LoginTournamentLeaderboard\nwait 2");
        ReadAtBothSizes("tournament board");
        Drive("press TournamentManager.SwitchList 1\nwait 1");
        ReadAtBothSizes("tournament board, by time");
        // An endless mission's totals, which put the player first in both rankings.
        TournamentServices::Instance().PushScores("", Value("pref userID_tournament"), "Ali", "13", "500", "0", "0",
                                                  "0", "0", "20000", "0");
        Drive("press TournamentManager.CloseTournamentLeaderBoard\nwait 1");
        standIns.Command("end-tournament");
        Drive("call TournamentManager.CheckTournamentsAndShowButton\nwait 1");
        ReadAtBothSizes("menu after the tournament");
        Drive("press TournamentManager.OpenTournamentPopup\nwait 1");
        ReadAtBothSizes("tournament over");
        Drive("press LeaderBoardEntryTournament.Claim\nwait 1");
        ReadAtBothSizes("tournament prize claimed");
        Drive("press TournamentManager.OpenRewardPopup\nwait 1");
        ReadAtBothSizes("tournament prize");
        Drive("press TournamentManager.SubmitPhone\nwait 1");
        ReadAtBothSizes("tournament prize, no address");
    }

    /// A mission fetched from the content server, and one whose download breaks off.
    void WalkTheDownloads() {
        OpenMenu();
        standIns.Command("slow-downloads");
        Drive("press Play\nwait 1\ncall LevelManager.DownloadScene 4\nwait 0.3");
        Read("download");
        Drive("press LevelManager.CloseDownloadPanelButton\nwait 1");
        standIns.Command("cut-next-download");
        Drive("call LevelManager.DownloadScene 4\nwait 2");
        Read("broken download");
        Drive("press LevelManager.CloseDownloadPanelButton\nwait 1");
    }

    /// Reads the mission as it is played, banners and all, until its result.
    Json PlayReading(std::string_view mission, bool idle, float seconds) {
        Json played;
        for (float played_for = 0; played_for < seconds; played_for += 2) {
            played = Drive(fmt::format("{} 2", idle ? "idle" : "autoplay"));
            Read(fmt::format("{} at {} s", mission, played_for));
            if (played["result"] != "RUNNING") break;
        }
        return played;
    }

    void WalkAMission() {
        Drive("mission 4\nwait 1");
        Read("briefing");
        Drive("press Start\nwait 3");
        Read("mission");
        Drive("press PauseBtn\nwait 0.4");
        Read("pause");
        Drive("press Resume\nwait 0.5");
        ASSERT_EQ(PlayReading("mission 4", false, 300)["result"], "SUCCESS");
        Drive("wait 4");
        Read("won");
        Drive("mission 6\nwait 1\npress Start\nwait 1");
        ASSERT_EQ(PlayReading("mission 6", true, 120)["result"], "FAILED");
        Drive("wait 4");
        Read("lost");
    }

    /// The training's prompts, and missions whose banners, counts and prompts are their own: bombs, hostages, mines
    /// and a jeep, papers, a drone.
    void ReadMoreMissions() {
        for (const int mission : {0, 1, 5, 12, 22, 41}) {
            Drive(fmt::format("mission {}\nwait 1", mission));
            if (Offers("Start")) Drive("press Start");
            PlayReading(fmt::format("mission {}", mission), false, 120);
        }
    }

    /// Each older screen, and what its buttons open.
    void WalkTheOlderScreens() {
        const std::pair<std::string_view, std::vector<std::string_view>> screens[] = {
            {"OlderMenu", {"Play", "Weapons", "Rate"}},
            {"OlderShop", {"Map", "Shop", ">"}},
            {"OlderMissions", {">"}},
            {"OlderLoadout", {}},
            {"OlderHud", {"Pause"}},
            {"OlderLevels", {"PlayBtn", "Settings", "Tab 2", "Tab 3", "Tab 4"}},
            {"selectMission", {"Play", "Settings"}},
            {"MissionIntro", {}},
            {"GameIntro", {}}};
        for (const auto& [scene, buttons] : screens) {
            Drive(fmt::format("load '{}'\nwait 1.5", scene));
            Read(scene);
            for (const std::string_view button : buttons) {
                // A button is named by its label, in the language.
                const std::string name = Localisation::Translate(button, Language());
                Drive(fmt::format("load '{}'\nwait 1\npress '{}'\nwait 1", scene, name));
                Read(fmt::format("{} / {}", scene, button));
            }
        }
    }

    /// The end story, page by page.
    void WalkTheEnd() {
        Drive("load GameEnd\nwait 1");
        for (int page = 0; page < 5; ++page) {
            Read(fmt::format("GameEnd after {} s", 1 + page * 3));
            Drive("wait 3");
        }
    }

    services::StandIns standIns{AddressOf(GetParam()), {"tournament", "content"}};
};

TEST_P(EveryScreen, ReadsWholeAndInItsLanguage) {
    Drive("pref firstTimeLanguage 1\npref ShopTutorial 1\npref TutorialComplete 1\npref TrainingDone 1");
    Drive("pref MissionsCompleted 5");
    Drive(fmt::format("language {}", Language()));
    for (const auto& [width, height] : kSizes) {
        Screen::SetSize(width, height);
        WalkTheMenu();
        WalkTheChapters();
        WalkTheDownloads();
        WalkAMission();
        WalkTheOlderScreens();
        WalkTheEnd();
    }
    WalkTheTournament();
    Screen::SetSize(1024, 768);
    ReadMoreMissions();
}

INSTANTIATE_TEST_SUITE_P(Languages, EveryScreen, testing::ValuesIn(kLanguages),
                         [](const testing::TestParamInfo<std::string_view>& info) { return std::string(info.param); });

}  // namespace
}  // namespace korvane
