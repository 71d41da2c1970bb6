/*
 * Registers the probe's types and collects the events of all probes in one shared list, in the
 * order they happen, until TakeEvents empties it.
 */
#include "support/Probe.h"

#include "platform/core/Strings.h"
#include "platform/scene/Registration.h"

namespace korvane {

KORVANE_ENUM(Probe::Mood, Calm, Angry);
KORVANE_RECORD(Probe::Stop, FIELDS(at, seconds));
KORVANE_COMPONENT(Probe, FIELDS(number, mood, tint, partner, route, child, action), OPERATIONS(Note, Ping));

namespace {

Global<std::vector<std::string>> events;

}  // namespace

std::string Probe::TakeEvents() { return Join(std::exchange(*events, {}), " "); }

void Probe::Note(const std::string& event) {
    // Recorded before the reaction runs, so events that the reaction causes come later in the
    // list. Reactions are found by the bare event, without the object's name.
    events->push_back(Object().Name() + "." + event);
    if (reactions.contains(event)) reactions[event]();
}

}  // namespace korvane
