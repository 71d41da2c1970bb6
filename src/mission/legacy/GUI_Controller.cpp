/*
 * Draws the older HUD and its pause, success and failure pages, and holds the older timer, coin
 * and win-rule components. Control runs through static flags: the kill count reaching its target
 * makes OnFrame schedule the success flags, and the immediate-mode pass then picks one page from
 * those flags. Buttons on that page write the flags, the time scale or the stored level back, or
 * leave the scene. DragonCounter and GUI_Controllerr share a second set of static flags in the
 * same way.
 */
#include "mission/legacy/GUI_Controller.h"

#include "mission/GameController.h"
#include "mission/legacy/Radar.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "platform/scene/Registration.h"
#include "platform/scene/Scenes.h"
#include "platform/ui/Gui.h"
#include "state/Prefs.h"
#include "state/Translate.h"

namespace korvane {

KORVANE_COMPONENT(GUI_Controller,
                  FIELDS(resume, missionfailed, missionSuccess, KilledAnimals, magzenebullets, totalbullets, health,
                         hints, background, joystick, playerRadarScript, killsNeeded, pause));
KORVANE_COMPONENT(GUI_Controllerr,
                  FIELDS(gameover, timerstop, missionsuccess, time_Limit, level, savedlevel, countdown),
                  OPERATIONS(earnings, CheckLevel));
KORVANE_COMPONENT(GUI_Score, FIELDS(score));

namespace {

const Pref<int> kEarnings{"Earnings"};
const Pref<int> kLastLevel{"LastLevel"};

// Every rectangle in this file is laid out in this space. The page buttons start at x 152, 402 and
// 652 and are 220 wide, which leaves gaps of 30.
constexpr Vec2 kReference{1024, 728};
constexpr int kLastOlderLevel = 20;
constexpr int kOlderCampaigns = 5;

/// The older campaigns were one scene each.
void AdvanceCampaign() {
    for (int campaign = 1; campaign <= kOlderCampaigns; ++campaign) {
        const Pref<int> completed(fmt::format("campaign{}Completed", campaign));
        // The counter moves only when the level just won is the one it stands at. With
        // campaign3Completed at 4, winning level 4 in GamePlay3 makes it 5, while replaying level
        // 2 leaves it alone.
        if (Scenes::CurrentName() == fmt::format("GamePlay{}", campaign) && completed.Get() == kCurrentLevel.Get()) {
            completed.Add(1);
        }
    }
}

}  // namespace

void GUI_Controller::OnCreate() {
    resume = true;
    missionfailed = false;
    missionSuccess = false;
    KilledAnimals = 0;
    // Zero leaves the target that is already in GameController untouched.
    if (killsNeeded > 0) GameController::enemiesShouldDie = killsNeeded;
    hintno = Random::Decoration().Range(0, hints.Count());
    Time::SetScale(1);
}

void GUI_Controller::OnFrame() {
    // The order of the two tests matters: calledOnce is used up only by the frame that meets the
    // target. With 10 kills needed, 9 stops at the first test, 10 schedules the win, and later
    // frames find calledOnce false.
    if (*KilledAnimals < *GameController::enemiesShouldDie || !std::exchange(calledOnce, false)) return;
    CallAfter(1, [] {
        resume = false;
        missionSuccess = true;
        // OnImmediateDraw tests failure first, so a failure flag left set would hide the success
        // page.
        missionfailed = false;
    });
}

void GUI_Controller::OnImmediateDraw() {
    Gui::UseReference(kReference);
    ShowJoystick(resume);
    if (*missionSuccess || *missionfailed) Conclude();

    if (*missionfailed) {
        DrawPage("Game Over", nullptr);
    } else if (*missionSuccess) {
        // From level 20 on the title is null, so the page has no button to go onward.
        DrawPage("Mission Success", kCurrentLevel.Get() < kLastOlderLevel ? "Next" : nullptr);
    } else if (*resume) {
        DrawHud();
    } else if (pause) {
        DrawPage("Game Paused", "Resume");
    }
}

void GUI_Controller::ShowJoystick(bool shown) const {
    if (joystick) joystick->SetActive(shown);
}

void GUI_Controller::Conclude() {
    // Draw passes repeat for as long as a page is up. Without this guard each pass would pick
    // another hint and the text would flicker.
    if (std::exchange(concluded, true)) return;
    if (*missionSuccess) AdvanceCampaign();
    hintno = Random::Decoration().Range(0, hints.Count());
}

void GUI_Controller::DrawHud() {
    Gui::Text({412, 16, 200, 44}, fmt::format("{} / {}", *KilledAnimals, *GameController::enemiesShouldDie));
    Gui::Text({292, 668, 200, 44}, fmt::format("100 / {}", *health));
    Gui::Text({532, 668, 200, 44}, fmt::format("{} / {}", *magzenebullets, *totalbullets));
    if (!Gui::Button({864, 16, 144, 68}, Translate("Pause"))) return;
    // Time stays at scale 0 until a button on the paused page sets it back to 1. With resume false
    // and pause true, the next pass draws that page instead of the HUD.
    Time::SetScale(0);
    resume = false;
    pause = true;
}

void GUI_Controller::DrawPage(const char* title, const char* onward) {
    Gui::Box({0, 0, kReference.x, kReference.y}, background);
    Gui::Text({112, 150, 800, 90}, Translate(title), {.size = 56});
    // The index check also covers an empty hint list, in which case the page simply has no hint.
    if (hints.HasIndex(hintno)) Gui::Text({162, 270, 700, 110}, Translate(hints[hintno]));

    if (onward && Gui::Button({652, 460, 220, 76}, Translate(onward))) GoOnward();
    if (Gui::Button({402, 460, 220, 76}, Translate("Retry"))) {
        // Pausing set the scale to 0, so each way off the page restores it before anything else.
        Time::SetScale(1);
        Scenes::Reload();
    }
    if (Gui::Button({152, 460, 220, 76}, Translate("Menu"))) {
        Time::SetScale(1);
        if (playerRadarScript) playerRadarScript->RemoveAllMarkers();
        Scenes::Load("Menu 1");
    }
}

// Serves both "Next" and "Resume", told apart by the success flag. After a win the stored level
// goes up before the reload, so the scene comes back with the new level in force; otherwise only
// the pause is undone.
void GUI_Controller::GoOnward() {
    Time::SetScale(1);
    if (*missionSuccess) {
        kCurrentLevel.Add(1);
        return Scenes::Reload();
    }
    resume = true;
    pause = false;
}

void GUI_Controllerr::OnCreate() {
    gameover = true;
    timerstop = false;
    missionsuccess = false;
    Time::SetScale(1);
}

void GUI_Controllerr::OnStart() {
    CallAfter(0.5f, "overmethod", [this] {
        gameover = false;
        // The clock starts when gameover clears, so the first half second does not count against
        // the limit.
        startTime = Time::Now();
    });
}

void GUI_Controllerr::OnFrame() {
    // Part seconds are dropped from the elapsed time: with a limit of 60 and 12.7 seconds gone,
    // the countdown shows 48.
    if (!*gameover && !*timerstop) countdown = *time_Limit - TruncateToInt(Time::Now() - startTime);
}

void GUI_Controllerr::earnings(int money) { kEarnings.Set(std::max(kEarnings.Get(), money)); }

/// The older HUD's mirror of the stored earnings.
class Coins : public Component {
public:
    int earning = 0;

private:
    void OnStart() override {
        constexpr int kFirstEarnings = 600;
        // A stored value of 0 becomes 600 at the start of a scene; any other value is kept.
        if (kEarnings.Get() == 0) kEarnings.Set(kFirstEarnings);
    }
    void OnFrame() override { earning = kEarnings.Get(); }
};

/// The older HUD's win rule.
class DragonCounter : public Component {
public:
    int totalanimals = 0;
    int killedanimals = 0;
    int headshoots = 0;
    int bodyshoots = 0;

private:
    void OnStart() override { headshoots = bodyshoots = killedanimals = 0; }
    void OnFrame() override {
        // Either count can end the mission. With 5 animals, 3 head and 1 body shots with 4 killed
        // go on waiting; a fifth hit or a fifth kill gets past this line.
        if (headshoots + bodyshoots < totalanimals && killedanimals != totalanimals) return;
        *GUI_Controllerr::timerstop = true;
        // The condition holds on every later frame, so the named call is checked first to keep
        // calls from piling up. One scheduled after the first has run only sets the same flag
        // again.
        if (!IsCallPending("Succeed")) CallAfter(2, "Succeed", [] { *GUI_Controllerr::missionsuccess = true; });
    }
};

KORVANE_COMPONENT(Coins, FIELDS(earning));
KORVANE_COMPONENT(DragonCounter, FIELDS(totalanimals, killedanimals, headshoots, bodyshoots));

void GUI_Controllerr::CheckLevel() {
    if (level > savedlevel) kLastLevel.Set(level);
}

}  // namespace korvane
