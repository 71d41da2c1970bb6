#pragma once

#include <string>

#include "platform/core/Global.h"
#include "platform/render/Picture.h"
#include "platform/scene/Component.h"

namespace korvane {

class Radar;

/// The older HUD, drawn in the immediate-mode pass, with its own pause, success and failure pages.
class GUI_Controller : public Component {
public:
    static inline Global<bool> resume;
    static inline Global<bool> missionfailed;
    static inline Global<bool> missionSuccess;
    static inline Global<int> KilledAnimals;
    static inline Global<int> magzenebullets;
    static inline Global<int> totalbullets;
    static inline Global<float> health;

    List<std::string> hints;
    Picture background;
    Ref<SceneObject> joystick;
    Ref<Radar> playerRadarScript;
    int killsNeeded = 0;  ///< in a scene without a mission controller to count them
    bool pause = false;

private:
    void OnCreate() override;
    void OnFrame() override;
    void OnImmediateDraw() override;

    void DrawHud();
    void DrawPage(const char* title, const char* onward);
    void Conclude();
    void GoOnward();
    void ShowJoystick(bool shown) const;

    int hintno = 0;
    bool calledOnce = true;
    bool concluded = false;
};

/// The older timer screen. What is left of its duties is to keep the look pad dead for a scene's first moments.
class GUI_Controllerr : public Component {
public:
    static inline Global<bool> gameover{true};
    static inline Global<bool> timerstop;
    static inline Global<bool> missionsuccess;
    static inline Global<int> time_Limit;

    int level = 0;
    int savedlevel = 0;
    int countdown = 0;

    /// Each keeps the best so far in the preferences.
    void earnings(int money);
    void CheckLevel();

private:
    void OnCreate() override;
    void OnStart() override;
    void OnFrame() override;

    float startTime = 0;
};

/// The oldest score keeper. It only starts each scene at nought.
class GUI_Score : public Component {
public:
    static inline Global<int> score;

private:
    void OnCreate() override { score = 0; }
};

}  // namespace korvane
