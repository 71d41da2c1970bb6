// Small components for lights, flares, sparks and reflections.

#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/physics/Contact.h"
#include "platform/render/Lamp.h"
#include "platform/render/ReflectionProbe.h"
#include "platform/scene/Registration.h"
#include "platform/scene/Template.h"
#include "platform/ui/Label.h"

namespace korvane {

/// Blinks its lamp once a second.
class AlertLights : public Component {
public:
    bool switchOn = false;

private:
    void OnStart() override {
        // The first call comes without delay and lights the lamp; each later one flips it, half a
        // second on and half a second off.
        CallEvery(0, 0.5f, "SwitchOnOffLight", [this] { Get<Lamp>()->SetEnabled(switchOn = !switchOn); });
    }
};

// Releases flares at its own position, the first only after a full spawnDelay.
class FlareSpawner : public Component {
public:
    Template flare;
    float spawnDelay = 1;

private:
    void OnStart() override {
        CallEvery(spawnDelay, spawnDelay, "SpawnFlare", [this] { Spawn(flare, Position()); });
    }
};

/// A flare that climbs ever more slowly, and is gone when it stops. Its halo is its own lamp unless it names another.
class TorchFlare : public Component {
public:
    Ref<Lamp> halo;
    float frequency = 10;
    float startSpeed = 4;
    float decelerateSpeed = 0.5f;

private:
    void OnStart() override {
        if (!halo) halo = Get<Lamp>();
    }

    void OnFrame() override {
        // The wave is scaled by its frequency, so the flicker swings the range by about half a
        // unit either way however fast it runs. On top of that the range shrinks steadily by
        // decelerateSpeed a second.
        halo->range += (std::sin(Time::Now() * frequency) * frequency / 2 - decelerateSpeed) * Time::Delta();
        Object().Move(kUp * startSpeed * Time::Delta());
        // With the defaults, 4 lost at 0.5 a second, the flare lives 8 seconds and climbs about 16
        // units.
        startSpeed -= decelerateSpeed * Time::Delta();
        if (startSpeed <= 0) Object().Destroy();
    }
};

/// Strikes sparks wherever its object scrapes along something.
class CollisioManager : public Component {
public:
    Template sparks;

private:
    void OnCreate() override {
        if (!sparks) Log::Warning("{} has no sparks", Object().Name());
    }

    void OnContactStay(const Contact& contact) override {
        // Silent, because OnCreate has already warned once and this runs for as long as the
        // contact lasts.
        if (!sparks) return;
        const ContactPoint& where = contact.points.front();
        // The quarter turn is applied first, then the whole is tilted from upright onto the
        // surface normal. Only the first contact point gets sparks.
        Spawn(sparks, where.point, FromToRotation(kUp, where.normal) * Euler(-90, 0, 0))
            .SetLocalScale(2.f * Object().LocalScale());
    }
};

/// How a probe spreads its six faces over frames, as the time-slicing button steps through them.
enum class TimeSlicingMode { AllFaces = 1, IndivFaces = 2, NoSlicing = 3 };
KORVANE_ENUM(TimeSlicingMode, AllFaces, IndivFaces, NoSlicing);

/// Redraws a reflection probe now and then, and lets controls change how.
class ReflectionUpdate : public Component {
public:
    Ref<ReflectionProbe> reflection;
    bool drawReflection = true;
    float refreshTime = 1;
    Ref<Label> buttonText;
    TimeSlicingMode _timeSlicingMode = TimeSlicingMode::AllFaces;

    void ChangeTimeSlicingButton() {
        // Steps 1, 2, 3 and back to 1. This relies on the enum's values being consecutive.
        _timeSlicingMode = _timeSlicingMode == TimeSlicingMode::NoSlicing
                               ? TimeSlicingMode::AllFaces
                               : static_cast<TimeSlicingMode>(static_cast<int>(_timeSlicingMode) + 1);
        ChangeTimeSlicing();
    }

    // Choices count from one, and any other index leaves the mode as it is.
    void ChangeRefreshMode(int index) {
        if (index == 1) reflection->refresh = ProbeRefresh::EveryFrame;
        if (index == 2) reflection->refresh = ProbeRefresh::OnStart;
        if (index == 3) reflection->refresh = ProbeRefresh::OnRequest;
    }

private:
    void OnStart() override {
        // Must be settled before the routine starts, which uses the probe unchecked.
        if (!reflection) reflection = Get<ReflectionProbe>();
        Start(Refresh());
    }

    void ChangeTimeSlicing() {
        constexpr struct {
            ProbeSlicing slicing;
            const char* caption;
        } kModes[] = {{ProbeSlicing::AllFacesAtOnce, "All Faces at once"},
                      {ProbeSlicing::IndividualFaces, "Individual Faces"},
                      {ProbeSlicing::None, "No Time Slicing"}};
        // The enum starts at one and the table at zero: IndivFaces, 2, picks row 1. The rows must
        // keep the enum's order.
        const auto& mode = kModes[static_cast<int>(_timeSlicingMode) - 1];
        reflection->slicing = mode.slicing;
        if (buttonText) buttonText->text = mode.caption;
    }

    Routine Refresh() {
        // Tested only between redraws, so clearing the flag during a wait still lets one more
        // through. After that the routine has ended.
        while (drawReflection) {
            co_await Seconds(refreshTime);
            reflection->Render();
        }
    }
};

KORVANE_COMPONENT(AlertLights, FIELDS(switchOn));
KORVANE_COMPONENT(FlareSpawner, FIELDS(flare, spawnDelay));
KORVANE_COMPONENT(TorchFlare, FIELDS(halo, frequency, startSpeed, decelerateSpeed));
KORVANE_COMPONENT(CollisioManager, FIELDS(sparks));
KORVANE_COMPONENT(ReflectionUpdate, FIELDS(reflection, drawReflection, refreshTime, buttonText, _timeSlicingMode),
                  OPERATIONS(ChangeTimeSlicingButton, ChangeRefreshMode));

}  // namespace korvane
