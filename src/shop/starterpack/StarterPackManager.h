#pragma once

#include "platform/core/Calendar.h"
#include "platform/scene/Component.h"

namespace korvane {

class Label;

/// The starter pack: an offer of the menu that lasts a fixed span from the first visit, and gives its pack once, for
/// one video.
class StarterPackManager : public Component {
public:
    enum class TimeToAdd { seconds, minutes, hours, days, months };

    /// Null outside the menu.
    static Ref<StarterPackManager> Instance() { return instance; }

    Ref<SceneObject> starterBtn;
    Ref<Label> expTimer;
    Ref<SceneObject> starterDialogue;
    Ref<Label> popUpTimer;
    Ref<SceneObject> watchVideoButton, successPanel;  ///< of the dialogue
    bool showStarter = false;
    TimeToAdd _TimeFormat = TimeToAdd::days;
    float _timeToAdd = 3;

    DateTime now{};
    DateTime expiry{};

    /// `expiry` from `now` and the span.
    void TimeLoader();
    void StartTimer();
    /// Ends the offer for good.
    void Close();
    void starterBtnClick(bool show);
    void WatchVideo();
    /// The pack, once. Answers false when it had already been given.
    bool StarterPackReward();

    /// `from` plus a span; months are whole calendar months.
    static DateTime Add(DateTime from, TimeToAdd unit, float amount);

private:
    void OnCreate() override;
    void OnStart() override;
    void OnFrame() override;
    void OnDestroy() override;

    void Expire();

    static inline Ref<StarterPackManager> instance;
};

}  // namespace korvane
