#include <fcntl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <deque>
#include <regex>
#include <stop_token>
#include <thread>

#include "platform/core/Files.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/Strings.h"
#include "platform/storage/SaveFile.h"

// The real game, killed at random moments of shopping, claiming and playing, and started again.
namespace korvane {
namespace {

using Clock = std::chrono::steady_clock;
using Ledger = SaveFile::Entries;

/// The driver as a process of its own, fed commands on its standard input.
class GameProcess {
public:
    explicit GameProcess(const Path& data) {
        int input[2], output[2];
        if (pipe(input) != 0 || pipe(output) != 0) throw std::runtime_error("no pipe");
        const std::string program = (ProgramFolder() / "korvane-drive").string();
        const std::string folder = data.string();
        id = fork();
        if (id == 0) {
            dup2(input[0], STDIN_FILENO);
            dup2(output[1], STDOUT_FILENO);
            const int quiet = open("/dev/null", O_WRONLY);
            dup2(quiet, STDERR_FILENO);
            for (const int end : {input[0], input[1], output[0], output[1], quiet}) close(end);
            execl(program.c_str(), program.c_str(), "--data", folder.c_str(), "--seed", "3", "--now",
                  "2026-12-29T10:00:00", static_cast<char*>(nullptr));
            _exit(127);
        }
        close(input[0]);
        close(output[1]);
        commands = input[1];
        answers = fdopen(output[0], "r");
    }
    GameProcess(const GameProcess&) = delete;
    GameProcess& operator=(const GameProcess&) = delete;
    ~GameProcess() {
        if (id > 0) Kill();
        if (commands >= 0) close(commands);
        fclose(answers);
    }

    void Send(std::string_view lines) {
        for (size_t sent = 0; sent < lines.size();) {
            const ssize_t written = write(commands, lines.data() + sent, lines.size() - sent);
            if (written <= 0) return;  // it has died
            sent += static_cast<size_t>(written);
        }
    }

    /// The next answer, or nothing once the game has ended.
    std::optional<std::string> Answer() {
        char* line = nullptr;
        size_t capacity = 0;
        const ssize_t length = getline(&line, &capacity, answers);
        std::optional<std::string> answer;
        if (length > 0) answer = std::string(line, static_cast<size_t>(length));
        free(line);
        return answer;
    }

    void Kill() {
        kill(id, SIGKILL);
        waitpid(std::exchange(id, 0), nullptr, 0);
    }

    /// Lets it finish what it was given and quit as the game quits. Answers its exit status.
    int Finish() {
        close(std::exchange(commands, -1));
        while (Answer()) continue;
        int status = 0;
        waitpid(std::exchange(id, 0), &status, 0);
        return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    }

private:
    pid_t id = 0;
    int commands = -1;
    FILE* answers = nullptr;
};

/// What was bought, earned and claimed (the balances, the goods and the marks of what was claimed), as a crash at this
/// moment would leave it on disk. Fails the test if the save does not read back whole.
Ledger OnDisk(const Path& data) {
    const TemporaryFolder copy;
    std::filesystem::copy(data, copy.Location());
    Ledger ledger;
    static const std::regex kGoods(
        "StatstotalCash|StatstotalMedals|Grenades|HasArmor|ArmorLevel|GrenadeLevel|Weapon(Level|Purchased).*|"
        "firstTimeLoaded|DailyClaim|Bonus(Year|Month|Day)|StarterPack|AdWatched|MissionsCompleted.*|"
        "rewards.*|MissionUnlockedNumber.*|RewardVideosWatched|RewardRefillCurrentNum|ACHIEVEMENT_CLAIMED_.*");
    for (auto& [key, value] : SaveFile(copy.Location() / "save.db").Read()) {
        // Nothing of a thing is as much as none.
        const bool none = value == PreferenceValue(0) || value == PreferenceValue(0.f);
        if (std::regex_match(key, kGoods) && !none) ledger.emplace(key, value);
    }
    for (const auto& entry : std::filesystem::directory_iterator(copy.Location())) {
        EXPECT_FALSE(Contains(entry.path().filename().string(), "damaged")) << "the save did not read back";
    }
    return ledger;
}

std::string Show(const Ledger& ledger) {
    std::string shown;
    for (const auto& [key, value] : ledger) {
        std::visit(
            [&]<class T>(const T& held) {
                if constexpr (!std::is_same_v<T, std::monostate>) shown += fmt::format("{}={} ", key, held);
            },
            value);
    }
    return shown;
}

int Amount(const Ledger& ledger, const std::string& key) {
    const auto found = ledger.find(key);
    return found == ledger.end() ? 0 : std::get<int>(found->second);
}

/// What `to` holds that `from` does not.
Ledger Gained(const Ledger& from, const Ledger& to) {
    Ledger gained;
    for (const auto& [key, value] : to) {
        if (!from.contains(key) || from.at(key) != value) gained.emplace(key, value);
    }
    return gained;
}

constexpr std::string_view kMenu =
    "pref firstTimeLanguage 1\npref ShopTutorial 1\npref TutorialComplete 1\npref FirstPlay 1\n"
    "ads Rewarded Finished\nads RewardedZone Finished\nload 'Menu 1'\nwait 2.5\n";

struct Step {
    const char* name;
    std::string commands;
    /// What it earns, or spends when negative.
    int cash, medals;
    /// Whether doing it again gives nothing more.
    bool once = false;
};

/// A new player's first hour, one step a start of the game: each step changes what the player owns.
const Step kSteps[] = {
    {"the first start's goods", std::string(kMenu), 350, 7, true},
    {"the daily bonus", std::string(kMenu) + "press DailyBonusManager.ClaimBonus\nwait 3.5\n", 0, 5, true},
    {"the starter pack",
     std::string(kMenu) + "press StarterPackManager.starterBtnClick\nwait 0.5\n"
                          "press StarterPackManager.WatchVideo\nwait 1.5\n",
     0, 150, true},
    {"a mission won, and a video for as much cash again",
     "ads Rewarded Finished\nads RewardedZone Finished\nmission 1\nautoplay 600\nwait 8\npress 'Video for cash'\nwait "
     "6\n",
     65 + 65, 0},
    {"a free reward for a video", std::string(kMenu) + "press 'Free rewards'\nwait 0.5\npress Watch\nwait 9\n", 0, 5},
    {"two achievements claimed",
     std::string(kMenu) + "press Achievements\nwait 0.5\npress IndividualAchievement.ClaimReward\nwait 0.5\n"
                          "press IndividualAchievement.ClaimReward\nwait 0.5\n",
     0, 4, true},
    {"a gun bought with cash",
     std::string(kMenu) +
         "press Shop\nwait 1.5\npress Shotgun\nwait 0.3\n"
         "press ShopManagerNew.ConfirmPurchasePopup\nwait 0.3\npress ShopManagerNew.Purchase\nwait 0.3\n",
     -450, 0},
    {"vests bought with medals",
     std::string(kMenu) +
         "press Shop\nwait 1.5\npress Armor\nwait 0.3\n"
         "press ShopManagerNew.ConfirmPurchasePopup\nwait 0.3\npress ShopManagerNew.Purchase\nwait 0.3\n",
     0, -2},
};
constexpr int kStepCount = static_cast<int>(std::size(kSteps));

/// How a step went when nothing got in its way: the goods before it and after each of its commands, how long it took,
/// and which of the writes to the save belonged to the commands that changed the goods.
struct Played {
    TemporaryFolder before;
    std::vector<Ledger> ledgers;
    Clock::duration duration{};
    std::vector<int> tellingWrites;
};

/// The size and time of the save's log, which every write to the save changes.
std::pair<off_t, int64_t> SaveMark(const Path& data) {
    struct stat status {};
    if (stat((data / "save.db-wal").c_str(), &status) != 0) return {-1, 0};
    return {status.st_size, status.st_mtim.tv_sec * 1'000'000'000 + status.st_mtim.tv_nsec};
}

/// Counts the writes to the save for as long as it lives.
class SaveWatch {
public:
    explicit SaveWatch(Path data)
        : thread([this, data = std::move(data)](const std::stop_token& stop) {
              for (auto mark = SaveMark(data); !stop.stop_requested();) {
                  if (const auto now = SaveMark(data); now != mark) mark = now, ++writes;
              }
          }) {}

    std::atomic<int> writes = 0;

private:
    std::jthread thread;
};

class AKilledGame : public testing::Test {
protected:
    /// Plays every step through, keeping the user folder as it was before each.
    void PlayThrough() {
        for (const Step& step : kSteps) {
            Played& played = reference.emplace_back();
            std::filesystem::copy(data.Location(), played.before.Location(), std::filesystem::copy_options::recursive);
            played.ledgers.push_back(OnDisk(data.Location()));
            const Clock::time_point start = Clock::now();
            const SaveWatch watch(data.Location());
            GameProcess game(data.Location());
            for (const std::string& command : Split(step.commands, '\n')) {
                if (command.empty()) continue;
                const int writesBefore = watch.writes;
                game.Send(command + "\n");
                const std::optional<std::string> answer = game.Answer();
                ASSERT_TRUE(answer && Contains(*answer, "\"ok\":true")) << step.name << ": " << command;
                if (const Ledger now = OnDisk(data.Location()); now != played.ledgers.back()) {
                    played.ledgers.push_back(now);
                    for (int write = writesBefore + 1; write <= watch.writes; ++write)
                        played.tellingWrites.push_back(write);
                }
            }
            played.duration = Clock::now() - start;
            ASSERT_GT(played.ledgers.size(), 1u) << step.name << " changed nothing";
            // What the game has said is done is on disk: quitting in order saves nothing more of it.
            ASSERT_EQ(game.Finish(), 0) << step.name;
            ASSERT_EQ(OnDisk(data.Location()), played.ledgers.back()) << step.name << " was not all saved";
            // The balances are what was earned less what was spent.
            const auto change = [&](const std::string& key) {
                return Amount(played.ledgers.back(), key) - Amount(played.ledgers.front(), key);
            };
            EXPECT_EQ(change("StatstotalCash"), step.cash) << step.name;
            EXPECT_EQ(change("StatstotalMedals"), step.medals) << step.name;
        }
    }

    TemporaryFolder data;
    std::deque<Played> reference;  // whose folders stay where they are
};

TEST_F(AKilledGame, NeverLosesAPurchaseNorPaysTwiceNorLeavesASaveThatDoesNotLoad) {
    PlayThrough();
    ASSERT_FALSE(HasFailure());
    RandomStream random(11);
    int lost = 0, kept = 0, midway = 0, duringSaves = 0;
    for (int round = 0; round < 100; ++round) {
        const int index = random.Range(0, kStepCount);
        const Step& step = kSteps[index];
        const Played& played = reference[index];
        const TemporaryFolder trial;
        std::filesystem::copy(played.before.Location(), trial.Location(), std::filesystem::copy_options::recursive);

        {
            GameProcess game(trial.Location());
            game.Send(step.commands);
            // Half of the time it is killed at any moment of the step, and half of the time as it writes the goods.
            if (random.Value() < 0.5f || played.tellingWrites.empty()) {
                const auto at = std::chrono::duration_cast<Clock::duration>(played.duration * random.Value());
                std::this_thread::sleep_for(at);
            } else {
                ++duringSaves;
                const int write = played.tellingWrites[random.Range(0, std::ssize(played.tellingWrites))];
                const Clock::time_point end = Clock::now() + played.duration * 2;
                auto mark = SaveMark(trial.Location());
                for (int seen = 0; seen < write && Clock::now() < end;) {
                    if (const auto now = SaveMark(trial.Location()); now != mark) mark = now, ++seen;
                }
                if (random.Value() < 0.5f) std::this_thread::sleep_for(std::chrono::microseconds(random.Range(0, 300)));
            }
            game.Kill();
        }

        const Ledger left = OnDisk(trial.Location());
        const auto found = std::ranges::find(played.ledgers, left);
        ASSERT_NE(found, played.ledgers.end())
            << "killed in " << step.name << " (round " << round << "), the save holds " << Show(left) << "\n"
            << [&] {
                   std::string shown;
                   for (const Ledger& ledger : played.ledgers) {
                       shown += fmt::format("rather than {} and lacking {}\n", Show(Gained(ledger, left)),
                                            Show(Gained(left, ledger)));
                   }
                   return shown;
               }();
        if (found == played.ledgers.begin()) {
            ++lost;
        } else if (found + 1 == played.ledgers.end()) {
            ++kept;
        } else {
            ++midway;
        }

        // It starts again on what was left, and neither gives nor takes anything for that.
        if (index > 0) {
            GameProcess again(trial.Location());
            again.Send("load 'Menu 1'\nwait 1\n");
            ASSERT_EQ(again.Finish(), 0) << "after a kill in " << step.name;
            ASSERT_EQ(OnDisk(trial.Location()), left) << "a restart after a kill in " << step.name;
        }
        // What was claimed cannot be claimed again.
        if (step.once && found + 1 == played.ledgers.end()) {
            GameProcess again(trial.Location());
            again.Send(step.commands);
            again.Finish();
            ASSERT_EQ(OnDisk(trial.Location()), left) << step.name << " was claimed twice";
        }
    }
    RecordProperty("lost", lost);
    RecordProperty("kept", kept);
    RecordProperty("midway", midway);
    RecordProperty("duringSaves", duringSaves);
    EXPECT_GT(lost, 10);
    EXPECT_GT(kept, 10);
    EXPECT_GT(duringSaves, 30);
}

}  // namespace
}  // namespace korvane
