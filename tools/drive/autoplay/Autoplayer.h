#pragma once

#include <optional>
#include <vector>

#include "drive/autoplay/Eyes.h"
#include "drive/autoplay/Hands.h"
#include "drive/autoplay/Legs.h"
#include "drive/autoplay/Skills.h"

namespace korvane::drive {

/// Stands for a decent human, and so proves that a mission can be won. It reads the world, but acts only through
/// fingers on the screen's controls.
class Autoplayer {
public:
    /// An idle one closes the briefing, declines offers and does nothing else.
    explicit Autoplayer(bool idle) : idle(idle) {}

    /// Once before each frame.
    void Act();

private:
    struct Sighting {
        Ref<SceneObject> object;
        float since;
    };
    struct Setback {
        Ref<SceneObject> object;
        float until;
    };

    bool AnswerPanels();
    void Play(FPSPlayer& player);

    std::optional<Mark> ChooseMark(const FPSPlayer& player);
    void Fight(FPSPlayer& player, const Mark& mark);
    /// Answers whether the frame went to it.
    bool Throw(FPSPlayer& player, const Mark& mark);
    void TendWeapon(FPSPlayer& player, bool fighting);
    void WantSights(const FPSPlayer& player, bool up);

    void ChooseErrand(const FPSPlayer& player);
    void RunErrand(FPSPlayer& player);
    void PutAside(float seconds);
    /// Whether a man stands so far above the feet that a floor under him may hide him from below.
    static bool IsHighAbove(Vec3 feet, Vec3 quarry);

    /// Turns the view towards `direction`, and answers how many degrees off it still is.
    float Face(const FPSPlayer& player, Vec3 direction);
    void Walk(const FPSPlayer& player, const Legs::Step& step, bool hurry);

    bool idle;
    Hands hands;
    Legs legs;
    Pilot pilot;

    std::vector<Sighting> sightings;
    Ref<SceneObject> quarry;
    float lastFought = -kInfinity;
    float firstPlayed = kInfinity;
    float lastSwitched = -kInfinity;
    float lastThrown = -kInfinity;

    std::optional<Errand> errand;
    std::vector<Setback> setbacks;
    float errandChosenAt = -kInfinity;
    float waited = 0;
    int standOffs = 0;  ///< spots tried for a shot at a man up high that showed nothing of him
    std::optional<Vec3> vantage;
    Ref<SceneObject> vantageFor;
    float vantageChosenAt = -kInfinity;
};

}  // namespace korvane::drive
