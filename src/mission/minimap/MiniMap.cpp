#include "mission/minimap/MapMarker.h"
#include "mission/objectives/GPSIndicator.h"
#include "platform/render/Camera.h"
#include "platform/scene/Registration.h"
#include "platform/scene/Scenes.h"
#include "platform/scene/Template.h"
#include "platform/ui/Image.h"
#include "state/GameState.h"
#include "state/Layers.h"
#include "state/Prefs.h"

namespace korvane {
namespace {

constexpr Vec3 kCityEndlessPlane{-54, 32.02f, 49};

}  // namespace

KORVANE_ENUM(MapMarker::Kind, Objective, Enemy, Friend, Supply);
KORVANE_COMPONENT(MapMarker, FIELDS(kind, icon, color, size));

/// The round map, turned so that ahead is up. A camera draws the map layer into it, and markers are laid over that.
class MiniMap : public Component {
public:
    Ref<Camera> camera;
    Ref<Image> view;
    Ref<SceneObject> markers;  ///< at the middle of the view
    Template markerIcon;
    Picture dot;
    float range = 42;  ///< metres from the middle to the rim
    float rim = 76;    ///< the same in the interface's units

private:
    void OnStart() override {
        // The picture is the camera's, which lives as long as the view.
        view->picture = Picture({std::shared_ptr<void>(), &camera->Target()}, "");
        // The city's endless fight is drawn on a map of its own corner of the city.
        if (GameState::GetInstance().currentMission != k_City_Endless) return;
        if (const Ref<SceneObject> plane = FindObject("Map"); plane && plane->Layer() == Layers::kMinimap) {
            plane->SetLocalPosition(kCityEndlessPlane);
        }
    }

    void OnLateFrame() override {
        constexpr float kCameraHeight = 150;
        const Ref<SceneObject> player = MissionViewpoint();
        if (!player) return;
        const float heading = YawOf(player->Forward());
        camera->orthographicSize = range;
        camera->Object().SetPose(player->Position() + kUp * kCameraHeight, Euler(90, heading, 0));

        int shown = 0;
        for (const Ref<MapMarker>& marker : FindComponents<MapMarker>()) {
            const Vec3 offset = Euler(0, -heading, 0) * Horizontal(marker->Position() - player->Position());
            if (marker->IsLive() && (marker->KeepsToRim() || Length(offset) < range)) Place(shown++, *marker, offset);
        }
        for (int i = 0; i < icons.Count(); ++i) icons[i]->Object().SetActive(i < shown);
    }

    void Place(int index, const MapMarker& marker, Vec3 offset) {
        constexpr float kShrinkAtRim = 0.75f;
        if (!icons.HasIndex(index)) icons.push_back(Spawn(markerIcon, markers).Get<Image>());
        Image& icon = *icons[index];
        if (const Picture& picture = marker.icon ? marker.icon : dot; icon.picture != picture) icon.picture = picture;
        icon.color = marker.color;

        const Vec3 onMap = ClampLength(offset, range) * (rim / range);
        icon.Object().SetLocalPosition({onMap.x, onMap.z, 0});
        constexpr float kIconSize = 24;  // of the template
        icon.Object().SetLocalScale(Vec3(marker.size / kIconSize * (Length(offset) > range ? kShrinkAtRim : 1)));
    }

    List<Ref<Image>> icons;
};

KORVANE_COMPONENT(MiniMap, FIELDS(camera, view, markers, markerIcon, dot, range, rim));

/// The switch for the minimap.
class MiniMapController : public Component {
public:
    Ref<SceneObject> OnTexture;
    Ref<SceneObject> OffTexture;

    void Toggle() { kMinimap.Set(kMinimap.Get() == kSwitchOn ? kSwitchOff : kSwitchOn); }

private:
    void OnStart() override {
        if (kMinimap.Get() == kSwitchUnset) kMinimap.Set(kSwitchOn);
    }

    void OnFrame() override {
        OnTexture->SetActive(kMinimap.Get() == kSwitchOn);
        OffTexture->SetActive(kMinimap.Get() != kSwitchOn);
    }
};

KORVANE_COMPONENT(MiniMapController, FIELDS(OnTexture, OffTexture), OPERATIONS(Toggle));

}  // namespace korvane
