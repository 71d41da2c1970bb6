// Pictures that the game's own renderer takes of models, templates and scenes.
#include "bake/core/Recipe.h"
#include "bake/scene/Draft.h"
#include "platform/render/Atmosphere.h"
#include "platform/render/Camera.h"
#include "platform/render/Graphics.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/Screen.h"
#include "platform/scene/Engine.h"
#include "platform/scene/Scenes.h"
#include "platform/scene/Template.h"

namespace korvane::bake {
namespace {

constexpr float kFrame = 1.f / 60;
constexpr float kStudioLens = 20;  // degrees: long, so that a gun is not distorted

// Puts the lighting, the model, the template and the loose objects side by side under one parent,
// so that a single Spawn brings them in and one root can be searched for meshes. Empty `lighting`
// adds nothing, which is how a shot with a `scene` goes without the studio.
Template SubjectOf(Job& job, const Node& shot, std::string_view lighting) {
    std::vector<Node> objects;
    if (!lighting.empty()) objects.push_back(Node::From({{"template", lighting}}, shot));
    for (const char* key : {"model", "template"}) {
        if (shot[key]) objects.push_back(Node::MapOf({{key, shot[key]}}, shot));
    }
    std::ranges::copy(shot["objects"].Items(), std::back_inserter(objects));
    Draft draft{.job = job, .document = Node::MapOf({{"children", Node::ListOf(objects, shot)}}, shot)};
    Expand(draft);
    return Template(std::make_shared<const TemplateData>(TemplateData::Load(Compile(draft))));
}

/// Backs the camera away along its axis until every vertex of the subject is in the picture.
void FrameSubject(Camera& camera, const SceneObject& subject, float margin) {
    // Works in the camera's own axes: the inverse rotation is applied but no position, so the
    // points and `eye` share one space until the last line turns `eye` back to world space. The
    // camera looks along +z there, which is why backing away lowers `eye.z`.
    std::vector<Vec3> points;
    Bounds seen;
    for (const auto& renderer : subject.GetAllInChildren<MeshRenderer>()) {
        if (!renderer->mesh || !renderer->IsLive()) continue;
        const Mat4 toView = glm::mat4_cast(Inverse(camera.Rotation())) * renderer->Object().Matrix();
        for (const MeshVertex& vertex : renderer->mesh->vertices)
            seen.Add(points.emplace_back(toView * Vec4(vertex.position, 1)));
    }
    // Renderers that have no mesh or are not live were passed over, so a subject with models can
    // still end up here. Without a point there would be no bounds to centre on.
    if (points.empty()) throw Fault("there is no model to frame; give the camera an \"at\"");

    const Mat4 projection = camera.ProjectionMatrix();
    // A point stays in the picture while its distance from the axis, times the projection's scale,
    // is no more than its depth. Enlarging the scale leaves the margin: at a scale of 5 and a
    // margin of 0.04 it becomes 5.4, so a point 2 off the axis needs a depth of 10.8.
    const Vec2 lens = Vec2(projection[0][0], projection[1][1]) * (1 + 2 * margin);
    // Starts two near planes in front of the nearest point, so that a small or flat subject is not
    // clipped. The loop moves `eye` in z alone, so the order of the points does not matter.
    Vec3 eye{Vec2(seen.Centre()), seen.min.z - 2 * camera.nearPlane};
    for (const Vec3& point : points) {
        const Vec2 backing = glm::abs(Vec2(point - eye)) * lens;
        eye.z = std::min(eye.z, point.z - std::max(backing.x, backing.y));
    }
    camera.Object().SetPosition(camera.Rotation() * eye);
}

// A camera with `at` stands where it is told; one without is turned first and then backed away by
// FrameSubject. Lens, size and rotation have to be set before that call, since it reads the
// projection and the rotation.
Camera& SetUpCamera(const Node& shot, const SceneObject& subject) {
    const Node lens = shot["camera"];
    lens.AllowOnly({"at", "turn", "lookAt", "fieldOfView", "height", "margin", "layers"});
    Camera& camera = SceneObject::Create("Photographer").Add<Camera>();
    const bool placed = static_cast<bool>(lens["at"]);
    camera.fieldOfView = lens["fieldOfView"].Or(placed ? camera.fieldOfView : kStudioLens);
    camera.orthographic = static_cast<bool>(lens["height"]);
    // `height` is the whole height of the view and this field takes half: 4 gives 2.
    camera.orthographicSize = lens["height"].Or(0.f) / 2;
    camera.layers = lens["layers"].Or(camera.layers);
    camera.farPlane = 1000;
    // The sky shows behind a placed camera unless the shot names a background. A framed subject
    // gets a plain colour, `kClear` by default.
    camera.clearMode = placed && !shot["background"] ? ClearMode::Sky : ClearMode::Color;
    camera.background = shot["background"].Or(kClear);
    camera.Object().SetPose(lens["at"].Or(kZero), lens["turn"].Or(placed ? kNoRotation : Euler(12, -110, 0)));
    if (lens["lookAt"]) camera.Object().LookAt(lens["lookAt"].As<Vec3>());
    if (!placed) shot.Check([&] { FrameSubject(camera, subject, lens["margin"].Or(0.04f)); });
    return camera;
}

void TakePicture(Job& job, const std::string& name, const Node& shot) {
    shot.AllowOnly({"size", "model", "template", "objects", "scene", "camera", "background", "wait", "density"});
    const Template subject = SubjectOf(job, shot, shot["scene"] ? "" : "atmospheres/Studio");
    // Local to the call, so pictures of one family do not share an engine.
    Engine engine({.assets = job.AssetFolder()});
    job.WatchEngine();
    const Vec2 size = shot["size"].As<Vec2>();
    Screen::SetSize(RoundToInt(size.x), RoundToInt(size.y));
    if (shot["scene"]) shot.Check([&] { Scenes::Load(shot["scene"].Text()); });
    // Comes before Spawn, so that the subject is put into the scene that was asked for and not
    // into one about to be replaced.
    engine.FinishSceneChange();
    const Ref<SceneObject> root = shot.Check([&] { return &Spawn(subject); });
    // Counts down to 0 inclusive, so at least one frame runs even without a `wait`; a wait of 1
    // runs 61. The camera is set up afterwards and therefore frames the subject as the wait has
    // left it.
    for (int left = RoundToInt(shot["wait"].Or(0.f) / kFrame); left >= 0; --left) engine.RunFrame(kFrame);

    Camera& camera = SetUpCamera(shot, *root);
    PictureData picture = shot.Check([&] { return Graphics::Photograph(camera); });
    // Checked before the write, so that a picture taken amid faults is not passed on as a good
    // one.
    if (FaultCount() > 0) shot.Fail("faults were counted while the picture was taken");
    picture.density = shot["density"].Or(1.f);
    job.Write(Picture::PathOf(name), picture.Save());
}

/// A file is one picture, or holds a family of them under `pictures`, which share its other keys.
void BakePhotographs(Job& job) {
    const Node document = job.Load(job.Source());
    if (!document["pictures"]) return TakePicture(job, job.Name(), document);
    // `pictures` has to go, because TakePicture refuses keys that it does not know. An entry
    // `left` in a file named `rifle` is written as `rifle/left`.
    const Node shared = document.Without({"pictures"});
    for (const auto& [name, shot] : document["pictures"].Entries())
        TakePicture(job, job.Name() + "/" + name, shared.MergedWith(shot));
}

KORVANE_RECIPE({.name = "photograph",
                .stage = Stage::Pictures,
                .folder = "pictures",
                .code = {"tools/bake/picture/Photographs.cpp", "src/platform/render"},
                .run = BakePhotographs});

}  // namespace
}  // namespace korvane::bake
