/*
 * Runs countdowns that are beaten by staying inside a trigger, and groups them in waves. Gather
 * hides and numbers the goals, and ActivateWave starts one wave with a shared limit. From then on
 * CountDown spends frame time while Hold spends physics steps, independently of each other. The
 * activated flag links the two classes, as Waiting picks out the goals by it.
 */
#include "mission/goals/TimedGoal.h"

#include "mission/GameController.h"
#include "mission/screen/GUIManagerInGame.h"
#include "mission/screen/ScreenPorts.h"
#include "mission/script/Script.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/physics/Collider.h"
#include "platform/ui/controls/Slider.h"
#include "state/Tags.h"
#include "state/Translate.h"

namespace korvane {

void TimedGoal::SetTime(float seconds) {
    timerValue = seconds;
    // Clamped so that the -1 of an expired countdown shows as zero. Fractions are dropped: 59.9
    // shows as 59 seconds.
    timerString = GUIManagerInGame::GetTimeString(TruncateToInt(std::max(seconds, 0.f)));
    ShowTime();
}

void TimedGoal::Activate(float seconds) {
    Object().SetActive(true);
    activated = true;
    SetTime(seconds);
}

void TimedGoal::IncrementTime(float addTime) {
    if (IsCountingDown() && timerValue >= 0) SetTime(timerValue + addTime);
}

bool TimedGoal::IsCountingDown() const {
    // A goal activated before the mission begins does not count as running yet.
    return activated && GameController::Instance() && GameController::Instance()->missionBegun;
}

bool TimedGoal::CountDown() {
    constexpr float kOfferMoreTimeBelow = 15;
    // Taken before this frame's time is spent. With 0.01 left and a frame of 0.02, the warning
    // still shows while the answer is already false; a further call would switch off both warning
    // and offer.
    const bool timeLeft = timerValue > 0;
    Script::SetLowTimeWarning(timeLeft && Script::IsTimeLow(timerValue));
    screenPorts->offerMoreTime(timeLeft && timerValue < kOfferMoreTimeBelow);
    // Running out always ends below zero, where no more time can be added.
    SetTime(timeLeft ? timerValue - Time::Delta() : -1);
    return timerValue > 0;
}

bool TimedGoal::IsPlayer(const Collider& other) { return other.Object().HasTag(Tags::kPlayer); }

void TimedGoal::OnTriggerEnter(Collider& other) {
    if (activated && IsPlayer(other)) slider->Object().SetActive(true);
}

void TimedGoal::OnTriggerExit(Collider& other) {
    // Leaving early loses all progress, so the hold must be unbroken. A completed hold is kept.
    if (diffuseTime > 0 && IsPlayer(other)) ResetHold();
}

bool TimedGoal::Hold() {
    // Tested before the step is spent, so completion is answered one call after the remainder
    // reaches zero.
    const bool complete = diffuseTime <= 0;
    slider->Object().SetActive(!complete);
    if (!complete) diffuseTime -= Time::kPhysicsStep;
    slider->SetValue(totalDiffuseTime - diffuseTime);
    return complete;
}

void TimedGoal::ResetHold() {
    // The slider's range is the hold in seconds, so its value reads as seconds held.
    diffuseTime = slider->maxValue = totalDiffuseTime;
    slider->value = 0;
    slider->Object().SetActive(false);
}

void TimedGoalWaves::Gather(const List<Ref<SceneObject>>& waveObjects) {
    for (const Ref<SceneObject>& wave : waveObjects) {
        List<Ref<TimedGoal>> goals = wave->GetAllInChildren<TimedGoal>(Inactive::Include);
        for (int place = 0; place < goals.Count(); ++place) {
            goals[place]->activated = false;
            // The wave is pushed after this loop, so the count is its own index: the third goal of
            // the second wave gets 12. Ids stay distinct while a wave has at most ten goals.
            goals[place]->id = 10 * waves.Count() + place;
            goals[place]->Object().SetActive(false);
        }
        // Must come before the move, which gives the list away.
        total += goals.Count();
        waves.push_back(std::move(goals));
    }
}

bool TimedGoalWaves::ActivateWave(int wave) {
    // Checked before anything changes, so a failed call leaves the current wave and its tally
    // alone.
    if (!waves.HasIndex(wave) || !waveTimers.HasIndex(wave)) {
        Log::Warning("{} has no wave {}", Object().Name(), wave);
        return false;
    }
    currentWave = wave;
    doneInWave = 0;
    for (const Ref<TimedGoal>& goal : waves[wave]) {
        if (goal) goal->Activate(waveTimers[wave]);
    }
    return true;
}

List<Ref<TimedGoal>> TimedGoalWaves::Waiting() const {
    List<Ref<TimedGoal>> waiting;
    if (!waves.HasIndex(currentWave)) return waiting;
    for (const Ref<TimedGoal>& goal : waves[currentWave]) {
        if (goal && goal->activated) waiting.push_back(goal);
    }
    return waiting;
}

void TimedGoalWaves::OnLateFrame() {
    if (const auto waiting = Waiting(); !waiting.empty()) clock = waiting.front()->timerString;
}

void TimedGoalWaves::ShowTally(std::string_view what) const {
    Script::NotifyTranslated(fmt::format("{} = {}/{}", Translate(what), done, total), 0);
}

void TimedGoalWaves::AddTime(int seconds) const {
    for (const Ref<TimedGoal>& goal : Waiting()) goal->IncrementTime(static_cast<float>(seconds));
}

}  // namespace korvane
