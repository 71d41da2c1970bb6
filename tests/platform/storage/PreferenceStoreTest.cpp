/*
 * Checks that preferences survive restarts, damaged files, failed saves and a killed process.
 * Values are set in memory and reach the file through SavePreferences, and Restart throws the
 * memory away and opens the same file again, so what is read afterwards came from disk. The last
 * test goes below the preferences and lets a child process write through SaveFile until it is
 * killed.
 */
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <thread>

#include "platform/core/Global.h"
#include "platform/storage/Pref.h"
#include "platform/storage/SaveFile.h"
#include "support/EngineTest.h"

namespace korvane {
namespace {

enum class Tint { Red, Green };
KORVANE_ENUM(Tint, Red, Green);

// The second value is what Get answers while nothing usable is stored under the key.
const Pref<int> kCoins{"coins", 5};
const Pref<float> kSpeed{"speed", 1.5f};
const Pref<std::string> kName{"name"};

class Saving : public testing::Test {
protected:
    Saving() { Restart(); }
    // Closes the store while the temporary folder still exists, since members are destroyed after
    // this body.
    ~Saving() override { GlobalBase::ResetAll(); }

    /// As after a crash: whatever was not saved is gone.
    void Restart() {
        GlobalBase::ResetAll();
        // Emptied before the store opens, so what Open itself logs is still there for Logged.
        Log::TakeRecent();
        PreferenceStore::Instance().Open(path);
    }

    static bool Logged(std::string_view text) {
        return std::ranges::any_of(Log::TakeRecent(), [&](const auto& line) { return line.find(text) != line.npos; });
    }

    TemporaryFolder folder;
    Path path = folder.Location() / "save.db";
};

TEST_F(Saving, KeepsWhatWasSavedAndNothingElse) {
    // The explicit length of 13 keeps the zero byte and what follows it, where a plain literal
    // would end.
    const std::string awkward("O'Neil\"; --\0\xff", 13);
    kCoins.Set(-7);
    kSpeed.Set(3.21f);
    kName.Set(awkward);
    // The family joins its name and arguments into the key, here "bestGreen7", which is read back
    // by that name below.
    PrefFamily<int, Tint, int>("best")(Tint::Green, 7).Set(3);
    SavePreferences();
    // Set after the save, so the restart must lose it.
    kCoins.Set(100);

    Restart();
    EXPECT_EQ(kCoins.Get(), -7);
    EXPECT_EQ(kSpeed.Get(), 3.21f);
    EXPECT_EQ(kName.Get(), awkward);
    EXPECT_EQ(Pref<int>("bestGreen7").Get(), 3);

    PreferenceStore::Instance().DeleteAll();
    kSpeed.Set(2);
    SavePreferences();
    Restart();
    EXPECT_FALSE(kCoins.Exists());
    EXPECT_EQ(kCoins.Get(), 5);
    EXPECT_EQ(kSpeed.Get(), 2);
}

TEST_F(Saving, OnlyAnIntegerReadsAsAnotherType) {
    Pref<int>("speed").Set(4);
    Pref<int>("name").Set(12);
    Pref<std::string>("coins").Set("9");
    EXPECT_EQ(kSpeed.Get(), 4);
    EXPECT_EQ(kName.Get(), "12");
    // The text "9" is not turned into a number, so the default of 5 is given.
    EXPECT_EQ(kCoins.Get(), 5);
}

TEST_F(Saving, ABatchHoldsBackTheSavesWithinIt) {
    // A commit goes to the write-ahead log beside the database first, so unchanged bytes here mean
    // that nothing was saved.
    const auto logBytes = [&] { return ReadFile(path.string() + "-wal"); };
    kCoins.Set(1);
    SavePreferences();
    const auto before = logBytes();
    {
        const SaveBatch outer;
        {
            const SaveBatch inner;
            kCoins.Set(2);
            SavePreferences();
        }
        kName.Set("bought");
        // The inner batch has ended, but the outer one still holds back the save asked for within
        // it.
        EXPECT_EQ(logBytes(), before);
    }
    // The save happens when the outer batch ends and takes the values of that moment, so the name
    // set after SavePreferences is in it.
    EXPECT_NE(logBytes(), before);
    Restart();
    EXPECT_EQ(kCoins.Get(), 2);
    EXPECT_EQ(kName.Get(), "bought");
}

TEST_F(Saving, ADamagedSaveIsKeptBesideTheNewOne) {
    kCoins.Set(1);
    SavePreferences();
    GlobalBase::ResetAll();
    const std::string sound = *ReadFile(path);
    // The damages are plain rubbish, a file cut in half, and one whose first 4096 bytes are sound,
    // so that it is recognised but broken further in.
    const std::string damages[] = {std::string(5000, 'x'), sound.substr(0, sound.size() / 2),
                                   sound.substr(0, 4096) + std::string(4096, '\7')};
    for (const std::string& damaged : damages) {
        // The store has to let go of the file before it is overwritten.
        GlobalBase::ResetAll();
        WriteFile(path, damaged);
        Restart();
        EXPECT_TRUE(Logged("damaged"));
        EXPECT_FALSE(kCoins.Exists());
        kCoins.Set(2);
        SavePreferences();
        Restart();
        EXPECT_EQ(kCoins.Get(), 2);
    }
    for (int i = 0; i < std::ssize(damages); ++i) {
        // Damaged files are numbered from 1 and kept byte for byte, so a later one does not
        // replace an earlier one.
        EXPECT_EQ(ReadFile(fmt::format("{}.damaged-{}", path.string(), i + 1)), damages[i]);
    }
}

TEST_F(Saving, AFailedSaveIsTriedAgainWithTheNext) {
    // A directory in the file's place makes the save fail. The value stays in memory and goes out
    // with the next save once the way is free.
    std::filesystem::create_directory(path);
    kCoins.Set(1);
    SavePreferences();
    EXPECT_TRUE(Logged("could not be saved"));
    EXPECT_EQ(kCoins.Get(), 1);

    std::filesystem::remove(path);
    SavePreferences();
    Restart();
    EXPECT_EQ(kCoins.Get(), 1);
}

constexpr int kKeysPerSave = 300;  // enough to spread one save over several pages

SaveFile::Entries NumberedSave(int number) {
    SaveFile::Entries entries{{"number", number}};
    // The number is in every value, padded to 100 characters, so a mixture of two saves cannot
    // pass for a whole one.
    for (int key = 0; key < kKeysPerSave; ++key) entries[fmt::format("key{}", key)] = fmt::format("{:>100}", number);
    return entries;
}

/// Writes the number of each save into `progress` once it is committed.
[[noreturn]] void SaveForEver(const Path& path, int number, int progress) {
    SaveFile file(path);
    while (true) {
        // Reported only after the write has returned, so the reported number may lag behind the
        // file but never run ahead of it.
        file.Write(NumberedSave(++number));
        if (write(progress, &number, sizeof number) < 0) _exit(1);
    }
}

TEST_F(Saving, AProcessKilledWhileSavingLeavesAWholeSave) {
    int committed = 0;
    for (int round = 0; round < 40; ++round) {
        int progress[2];
        ASSERT_EQ(pipe(progress), 0);
        const pid_t saver = fork();
        ASSERT_GE(saver, 0);
        if (saver == 0) SaveForEver(path, committed, progress[1]);
        // The parent must give up its own writing end, or reading the pipe to its end would wait
        // for ever.
        close(progress[1]);

        // Waits for the first commit, so there is a save to find however early the kill comes.
        ASSERT_GT(read(progress[0], &committed, sizeof committed), 0);
        // The delay grows from 0 to 39 * 170 = 6630 microseconds, so the kills fall at different
        // points of a save.
        std::this_thread::sleep_for(std::chrono::microseconds(round * 170));
        kill(saver, SIGKILL);
        waitpid(saver, nullptr, 0);
        while (read(progress[0], &committed, sizeof committed) > 0) continue;
        close(progress[0]);

        SaveFile::Entries found = SaveFile(path).Read();
        const int number = std::get<int>(found["number"]);
        // One more than reported is right too: the child may die between its commit and its
        // report.
        ASSERT_TRUE(number == committed || number == committed + 1) << number << " after " << committed;
        ASSERT_TRUE(found == NumberedSave(number)) << "round " << round;
    }
}

}  // namespace
}  // namespace korvane
