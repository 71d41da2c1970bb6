/*
 * Gives each tagged body two markers, one for its true place and one for the rim, and shows one of
 * them at a time on the map layer. The pairs are made once by a call scheduled at creation, and
 * OnFrame then moves and switches them while the game is in play and the minimap is on.
 */
#include "mission/legacy/Radar.h"

#include "mission/screen/GUIManagerInGame.h"
#include "platform/scene/Registration.h"
#include "platform/scene/Scenes.h"
#include "state/Layers.h"
#include "state/Prefs.h"
#include "state/Tags.h"

namespace korvane {

KORVANE_COMPONENT(Radar, FIELDS(marker, switchDistance), OPERATIONS(RemoveAllMarkers));

void Radar::OnCreate() {
    CallAfter(0, "callFunction", &Radar::callFunction);
    CallAfter(2, [this] { startradar = true; });
}

void Radar::callFunction() {
    for (const Ref<SceneObject>& body : FindAllWithTag(Tags::kFlesh)) {
        if (body->Name() == "Bip01_Head1") continue;
        const auto make = [&](const char* name) {
            SceneObject& made = Spawn(marker, body->Position(), kNoRotation, body);
            made.SetName(name);
            return Ref(made);
        };
        pairs.push_back({make("radarObject"), make("borderObject")});
    }
}

void Radar::OnFrame() {
    const Ref<GUIManagerInGame> screen = GUIManagerInGame::Instance();
    // A scene without the in-game screen counts as being in play.
    const bool playing = !screen || screen->stateGame == GUIManagerInGame::GamePlayState::GAME;
    if (!startradar || !playing || kMinimap.Get() != kSwitchOn) return;

    for (const auto& [near, edge] : pairs) {
        // Either marker may be gone by now, so a broken pair is passed over.
        if (!near || !edge) continue;
        const Vec3 way = near->Position() - Position();
        // At a switch distance of 30, a body 50 away shows its edge marker 30 out in the same
        // direction, and one 20 away shows the near marker at its real place.
        const bool far = Length(way) > switchDistance;
        if (far) edge->SetPosition(Position() + Normalized(way) * switchDistance);
        edge->SetLayer(far ? Layers::kMinimap : Layers::kInvisible);
        near->SetLayer(far ? Layers::kInvisible : Layers::kMinimap);
    }
}

void Radar::RemoveAllMarkers() {
    // The list is emptied as it is taken, so OnFrame finds no pairs afterwards and a second call
    // does nothing.
    for (const auto& [near, edge] : std::exchange(pairs, {})) {
        if (near) near->Destroy();
        if (edge) edge->Destroy();
    }
}

}  // namespace korvane
