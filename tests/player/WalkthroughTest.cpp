/*
 * Plays one whole life on the range, from the objectives to a failed mission, once by touch and
 * once with mouse and keys. The base class holds the story and its expectations, and reaches the
 * controls through five virtual methods that the subclasses implement. Its steps run in a fixed
 * order and build on each other: the armour put in stock at the start is worn later, and the
 * damage taken then comes before the death. Changes made straight to the game state only prepare
 * the scene or cause harm.
 */
#include <map>
#include <set>

#include "mission/screen/GUIManagerInGame.h"
#include "platform/input/DeviceEvents.h"
#include "platform/render/Camera.h"
#include "platform/render/Graphics.h"
#include "platform/render/Window.h"
#include "player/RangeTest.h"
#include "state/Prefs.h"
#include "support/OwnDisplay.h"

namespace korvane {
namespace {

/// One life on the range under a mission's screen, by whatever means a subclass works the controls.
class Walkthrough : public RangeTest {
protected:
    virtual void Use(const std::string& control) = 0;
    // Takes an operation, such as "GUIManagerInGame.SkipFullHealthAdPanel", where Use takes the
    // name of a control on the player's HUD.
    virtual void Click(const std::string& operation) = 0;
    virtual void Run(float seconds) = 0;
    virtual void StepRight(float seconds) = 0;
    virtual void LookRight(float pixels) = 0;

    void PlayThrough() {
        Begin();
        Move();
        // The count is read once, and each turn moves on by one gun.
        for (int guns = GameState::GetInstance().playerWeaponsInInventory.Count(); guns > 0; --guns) TryNextGun();
        // A set ignores repeats, so the sizes agree only if the switches brought up every
        // configured weapon, the one held at first included.
        EXPECT_EQ(tried.size(), WeaponProperties::GetInstance().weaponsConfiguration.size());
        UseGear();
        BeHurtAndHealed();
        Die();
    }

private:
    void Begin() {
        Game();
        GameState& game = GameState::GetInstance();
        game.currentMission = k_None;
        game.showAllWeapons = true;
        // Puts every configured weapon in the inventory, whatever it held before.
        game.playerWeaponsInInventory.clear();
        for (const auto& [gun, record] : WeaponProperties::GetInstance().weaponsConfiguration) {
            game.playerWeaponsInInventory.push_back(gun);
        }
        kHasArmor.Set(1);
        Drive("load test/RangeInMission\nset GameController.enemiesShouldDie 1\nwait 1");
        Click("ObjectiveCollector.switchOff");
        Pass(2.2f);
        EXPECT_THAT(Logged(), testing::Contains(testing::HasSubstr("WeaponUsedMission")));
    }

    void Move() {
        Run(2);
        // Two seconds at a sprint of 7.5 metres a second would make 15, less the time to get
        // going.
        EXPECT_GT(Player().Position().z, 12);
        StepRight(1);
        EXPECT_NEAR(Player().Position().x, 3.8, 0.6);
        Use("Jump");
        Pass(0.2f);
        EXPECT_GT(Player().Position().y, 1.5);
        Pass(1);
        // A quarter of the 1280 pixel screen is a quarter turn.
        LookRight(320);
        EXPECT_NEAR(YawOf(Player().Forward()), 90, 3);
    }

    void TryNextGun() {
        Use("Switch");
        Pass(kSwitchSeconds);
        // Names the gun in any failure below, since the same checks run for all of them.
        SCOPED_TRACE(NameOf(Drawn()));
        tried.insert(Drawn());
        Use("Aim");
        Pass(0.5f);
        EXPECT_TRUE(Player().IronsightsComponent->aiming);
        Use("Fire");
        Pass(Gun().fireRate);
        EXPECT_LT(Gun().bulletsLeft, Gun().bulletsPerClip);
        // Aim is a toggle, so this second use lowers the sight before the reload.
        Use("Aim");
        Pass(0.2f);
        Use("Reload");
        Pass(Gun().reloadTime + 0.1f);
        EXPECT_EQ(Gun().bulletsLeft, Gun().bulletsPerClip);
        EXPECT_FALSE(Player().zoomed);
    }

    void UseGear() {
        const int grenades = kGrenades.Get();
        Use("Grenade");
        Pass(8);
        EXPECT_EQ(kGrenades.Get(), grenades - 1);
        // Night vision is tried under a night mission with its button shown by hand; k_None is put
        // back afterwards for the steps that follow.
        GameState::GetInstance().currentMission = k_CompoundNight_Documents;
        Player().hud->nightVisionButton->SetActive(true);
        for (const bool on : {true, false}) {
            Use("Night Vision");
            Pass(2.5f);
            EXPECT_EQ(Camera::Main()->nightVision, on);
        }
        GameState::GetInstance().currentMission = k_None;
    }

    void BeHurtAndHealed() {
        Use("Armour");
        // Half the armour's strength must leave health untouched.
        Player().ApplyDamage(Player().ArmorHitPoints / 2, false);
        EXPECT_EQ(Player().hitPoints, Player().maximumHitPoints);
        // Uses up the armour and takes 30 from health. The short run then crosses something that
        // gives back 25, which leaves 5 missing.
        Player().ApplyDamage(Player().ArmorProgress + 30, false);
        MoveTo({0, 0, 4});
        Run(0.6f);
        EXPECT_EQ(Player().hitPoints, Player().maximumHitPoints - 5);
    }

    void Die() {
        // The armour is already gone, so this hit is lethal. The player still counts as alive
        // until the last chance is declined.
        Player().ApplyDamage(Player().hitPoints, false);
        Pass(1);
        EXPECT_TRUE(Player().IsAlive());
        Click("GUIManagerInGame.SkipFullHealthAdPanel");
        Pass(1.5f);
        EXPECT_EQ(GUIManagerInGame::Instance()->stateGame, GUIManagerInGame::GamePlayState::FAILED);
        EXPECT_THAT(Logged(), testing::Contains(testing::HasSubstr("PlayerKilled")));
    }

    // The guns drawn so far.
    std::set<AllGuns> tried;
};

// Works the controls with the harness's own press command and simulated fingers, so no window is
// needed.
class TouchWalkthrough : public Walkthrough {
    void Use(const std::string& control) override { Drive(fmt::format("press '{}'", control)); }
    void Click(const std::string& operation) override { Use(operation); }
    void Run(float seconds) override { Push({0, 1}, seconds); }
    void StepRight(float seconds) override { Push({1, 0}, seconds); }
    void LookRight(float pixels) override {
        Drag(kRightThumb, {660, 250}, {pixels, 0}, 10);
        Pass(0.1f);
    }

    void Push(Vec2 push, float seconds) {
        PushStick(push);
        Pass(seconds);
        ReleaseStick();
    }
};

class DeskWalkthrough : public Walkthrough {
protected:
    // Runs xdotool, which sends real input to the display, then polls and runs a few frames so
    // that the game takes it in. The game stands still while the command runs; the short sleep
    // gives the events time to arrive. It is protected because the test body, a subclass, calls it
    // too.
    void Xdotool(const std::string& commands) {
        EXPECT_EQ(std::system(fmt::format("xdotool {} sleep 0.02", commands).c_str()), 0) << commands;
        for (int frame = 0; frame < 4; ++frame) {
            PollDeviceEvents();
            Game().RunFrame();
        }
    }

private:
    void Use(const std::string& control) override {
        static const std::map<std::string, std::string> kInputs = {
            {"Fire", "click --delay 0 1"}, {"Aim", "click --delay 0 3"}, {"Reload", "key r"},
            {"Jump", "key space"},         {"Switch", "key q"},          {"Grenade", "key g"},
            {"Night Vision", "key n"},     {"Armour", "key h"}};
        // at() throws for a control that has no key, so a new control needs an entry above.
        Xdotool(kInputs.at(control));
    }
    void Click(const std::string& operation) override {
        Xdotool("");  // lets the pointer go
        const Json shown = Drive("controls");
        for (const Json& control : shown["controls"]) {
            if (control["operation"] != operation) continue;
            const std::vector<float> rect = control["rect"];
            // The rect is left, top, width and height, so {100, 40, 60, 20} is clicked at its
            // centre, 130 50.
            Xdotool(fmt::format("mousemove {:.0f} {:.0f} click 1", rect[0] + rect[2] / 2, rect[1] + rect[3] / 2));
            return;
        }
        ADD_FAILURE() << "No control does " << operation;
    }
    void Run(float seconds) override { HoldKey("w", seconds); }
    void StepRight(float seconds) override { HoldKey("d", seconds); }
    void LookRight(float pixels) override {
        Xdotool(fmt::format("mousemove_relative {} 0", pixels));
        Pass(0.2f);
    }

    void HoldKey(const std::string& key, float seconds) {
        Xdotool("keydown " + key);
        // The key also stays down for the frames that Xdotool runs after keydown, so the hold is
        // slightly longer than asked.
        Pass(seconds);
        Xdotool("keyup " + key);
    }
};

TEST_F(TouchWalkthrough, FingersAloneDoEverything) { PlayThrough(); }

TEST_F(DeskWalkthrough, MouseAndKeysDoEverythingInARealWindow) {
    // When this returns true the test has been run again on a display of its own, so nothing is
    // left to do here.
    if (RerunOnOwnDisplay(options.width, options.height)) return;
    Game();
    const Window window("Range", options.width, options.height);
    // Waits until the window exists and has the focus; without it the keys would go elsewhere.
    Xdotool("search --sync --name Range windowfocus --sync");
    Graphics::SetDrawing(false);  // thousands of frames would take minutes without a graphics card
    PlayThrough();
    // Ends the game while the window still exists, since the window is destroyed only when this
    // scope closes.
    Quit();
}

}  // namespace
}  // namespace korvane
