/*
 * Tests the game both inside the test's own process, through Drive, Game and Quit, and as separate
 * programs started from a shell. Both ways work on one user folder, so a test can prepare it one
 * way and check it the other. Checks rest on what reached the disk, what was printed and the exit
 * status.
 */
#include <sys/wait.h>

#include "platform/storage/Pref.h"
#include "platform/storage/SaveFile.h"
#include "platform/storage/Settings.h"
#include "support/DriveTest.h"

namespace korvane {
namespace {

using testing::HasSubstr;

class TheApplication : public DriveTest {
protected:
    struct Outcome {
        int status;
        std::string output;
    };

    /// Runs a shell command in the user's folder, with the game's programs on the path.
    Outcome Shell(const std::string& command) {
        const Path output = scratch.Location() / "output";
        const int status =
            std::system(fmt::format("cd '{}' && PATH='{}':$PATH && ({}) >'{}' 2>&1", options.data.string(),
                                    ProgramFolder().string(), command, output.string())
                            .c_str());
        // std::system answers a wait status, not an exit code: on Linux an exit with 1 comes back
        // as 256, and WEXITSTATUS makes it 1 again.
        return {WEXITSTATUS(status), ReadFile(output).value_or("")};
    }

    /// What a crash at this moment would leave.
    SaveFile::Entries OnDisk() {
        // The copy takes the save's log along with save.db, and opening it does not touch the
        // files the running game is using.
        const TemporaryFolder copy;
        std::filesystem::copy(options.data, copy.Location());
        return SaveFile(copy.Location() / "save.db").Read();
    }

    TemporaryFolder scratch;
};

TEST_F(TheApplication, SavesOnASceneChangeInTheBackgroundAndOnQuitting) {
    Drive("load test/Managers");
    int value = 0;
    // The mark goes 1, 2, 3, so no occasion can pass on what an earlier one saved. "quitting" is a
    // label for Quit, not a command.
    for (const std::string_view occasion : {"load test/Managers", "background on", "quitting"}) {
        Pref<int>("mark").Set(++value);
        EXPECT_NE(OnDisk()["mark"], PreferenceValue(value));
        if (occasion == "quitting") {
            Quit();
        } else {
            Drive(occasion);
        }
        EXPECT_EQ(OnDisk()["mark"], PreferenceValue(value)) << occasion;
    }
}

TEST_F(TheApplication, SettingsComeFromTheDefaultsThenTheUserThenTheCommandLine) {
    WriteFile(options.data / "settings.yaml", "tournament: {host: file, user: file}\ntickets.token: hunter22\n");
    // Only the first equals sign divides name from value, so the user becomes "a=b", which also
    // beats the file's.
    options.settings = {"tournament.user=a=b"};
    Game();
    EXPECT_EQ(Settings::Text("leaderboard.host"), "");
    EXPECT_EQ(Settings::Text("tournament.host"), "file");
    EXPECT_EQ(Settings::Text("tournament.user"), "a=b");
    Log::Info("sent {}", Settings::Text("tickets.token"));
    EXPECT_THAT(Logged(), testing::Contains(HasSubstr("sent ***")));
}

TEST_F(TheApplication, ABadStartEndsWithOneClearLine) {
    // Keeps the user's folder in use, which is what the first case runs into.
    Game();
    const struct {
        const char *command, *reason;
    } cases[] = {
        {"korvane --data .", "already running"},
        {"korvane-drive --assets nowhere", "does not exist"},
        {"korvane-drive --assets .", "damaged"},
        {"MESA_GLES_VERSION_OVERRIDE=2.0 SDL_VIDEODRIVER=offscreen ALSOFT_DRIVERS=null korvane --data c",
         "OpenGL ES 3"},
        {"korvane --bogus", "--bogus"},
        {"korvane --size 12", "WIDTHxHEIGHT"},
        {"korvane-drive --now yesterday", "--now"},
        {"korvane-drive --set tournament.hots=x", "no setting 'tournament.hots'"},
        {"touch plain && korvane-drive --data plain", "user folder"},
        {"mkdir a && echo 'ads: [' > a/settings.yaml && korvane-drive --data a", "settings.yaml:"},
        {"mkdir b && echo 'a: &a {b: *a}' > b/settings.yaml && korvane-drive --data b", "settings.yaml:"},
    };
    for (const auto& c : cases) {
        // With no input to read, a driver that did start would come to its end instead of waiting
        // for commands.
        const Outcome outcome = Shell(std::string(c.command) + " </dev/null");
        EXPECT_EQ(outcome.status, 1) << c.command;
        EXPECT_THAT(outcome.output, HasSubstr(c.reason));
        EXPECT_EQ(std::ranges::count(outcome.output, '\n'), 1) << outcome.output;
    }
}

TEST_F(TheApplication, TheGameQuitsInOrderOnSigterm) {
    // The save appears with the first scene, and only an orderly quit deletes the key "splash".
    Drive("pref splash 1");
    // The folder has to be free again, or the game started below would stop with "already
    // running".
    Quit();
    // The loop ends when the key is in the save's log or the game has died, so a failed start
    // cannot hang it. The closing wait hands on the game's own status: death by the signal itself
    // would give 143, not 0.
    const Outcome outcome = Shell(
        "SDL_VIDEODRIVER=offscreen ALSOFT_DRIVERS=null korvane --data . --size 160x90 & game=$!;"
        "while kill -0 $game && ! grep -qs gun19Unlock save.db-wal; do sleep 0.02; done;"
        "kill -TERM $game; wait $game");
    EXPECT_EQ(outcome.status, 0) << outcome.output;
    EXPECT_EQ(Value("pref splash"), nullptr);
    EXPECT_EQ(Value("pref StatstotalCash"), 350);
}

TEST_F(TheApplication, TheDriverAnswersEachLineAndFailsIfAnyDid) {
    // The blank line between the two commands gets no answer, and an absent key answers null but
    // still counts as ok.
    const Outcome good = Shell("printf 'pref a 1\\n\\npref b\\n' | korvane-drive 2>/dev/null");
    EXPECT_EQ(good.status, 0);
    EXPECT_EQ(good.output, "{\"ok\":true,\"value\":1}\n{\"ok\":true,\"value\":null}\n");
    EXPECT_EQ(Shell("printf 'load nowhere\\npref a\\n' | korvane-drive").status, 1);
}

}  // namespace
}  // namespace korvane
