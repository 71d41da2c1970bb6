#pragma once

#include <string>

#include "platform/scene/Component.h"

namespace korvane {

class Label;
class PowerUpNotifier;

/// The mission's objectives, their checklist, and the two toasts that scripts speak through.
class ObjectivesManager : public Component {
public:
    struct Objectives {
        std::string objective;  ///< translated
        bool isComplete = false;
    };
    /// One line of a checklist. It is hidden when the mission has no objective for it.
    struct Line {
        Ref<SceneObject> row;
        Ref<Label> inMapObjective;
        Ref<SceneObject> inMapComplete;
    };

    static Ref<ObjectivesManager> Instance() { return instance; }

    List<Objectives> missionObjectives;
    List<List<Line>> checklists;
    List<Ref<Label>> missionTitleTexts;
    Ref<Label> missionDescriptionText;
    Ref<PowerUpNotifier> notifier;
    Ref<PowerUpNotifier> notificiationAlert;

    // The kinds of enemy that some missions count down.
    int gunners = 0, suicdeBombers = 0, snipers = 0, bazookas = 0;
    int gunnersDied = 0, suicideDied = 0, snipersDied = 0, bazookasDied = 0;

    /// Translates `text`, and shows it on the banner after `time` seconds of game time.
    void ShowNotificiationAlert(const std::string& text, float time);
    /// Shows `text`, already in the player's language, on the banner after `time` seconds of game time.
    void ShowTranslatedAlert(const std::string& text, float time);
    void AnnounceObjective(int index, float time);
    void ObjectiveCompleted(int index);
    void UpdateStatus();

private:
    void OnCreate() override;
    void OnStart() override;

    bool Has(int index) const;
    void ShowTitle() const;
    void AnnounceAtStart();
    Routine ShowBanner(std::string text, float time);

    static inline Ref<ObjectivesManager> instance;
};

/// The briefing that opens a mission while time stands still.
class ObjectiveCollector : public Component {
public:
    List<Ref<Label>> objectiveTexts;

    void switchOff();

private:
    void OnStart() override { ShowObjective(); }
    void ShowObjective();
};

}  // namespace korvane
