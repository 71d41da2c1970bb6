/*
 * Turns the scene's cameras into a finished picture, in the window, off screen or as captured
 * data. Each frame starts with BeginFrame, which resets the shared `frame` state that the later
 * steps read and fill in. Draw then collects the interface, refreshes probes and picture cameras,
 * and draws the screen cameras over one another. Each camera is first gathered into a CameraPass,
 * whose triangle count steers its detail, and then painted. Goggles and motion blur work on the
 * result before the interface goes on top.
 */
#include "platform/render/frame/FrameDrawer.h"

#include <glm/ext/matrix_clip_space.hpp>

#include "platform/render/Atmosphere.h"
#include "platform/render/Camera.h"
#include "platform/render/Lamp.h"
#include "platform/render/ReflectionProbe.h"
#include "platform/render/Renderer.h"
#include "platform/render/Screen.h"
#include "platform/render/Window.h"
#include "platform/render/frame/RenderWorld.h"
#include "platform/render/gl/Context.h"
#include "platform/render/gl/Textures.h"
#include "platform/scene/Scenes.h"

namespace korvane {
namespace {

struct QualityLevel {
    int triangles;  ///< in a frame, all passes together
    float detail;
    int shadowSize;
    float casterReach;
    unsigned switches;
    int mostRows;  ///< a taller screen shows the scene stretched; the interface stays sharp
};

// LevelOf indexes this by the numeric value of Quality, so the rows must keep the order of that
// enum.
constexpr QualityLevel kLevels[] = {{45'000, 0.6f, 2048, 18, 0, 432}, {90'000, 1, 4096, 40, kFineSwitch, 1080}};

constexpr int kSamples = 4;
constexpr float kHaloStrength = 0.7f;
constexpr int kProbeSize = 64;
constexpr float kProbeDetail = 0.15f;
constexpr float kOrdinaryLens = 1.3f;  // the projection's scale at the field of view that distances are tuned for
constexpr float kLeastDetail = 0.15f;
constexpr float kLastNearestPatch = 8;  // metres; see View
constexpr float kDetailDrop = 0.92f;
constexpr float kDetailRecovery = 0.004f;  // a frame
constexpr int kRecoveryWait = 120;         // frames after the detail had to drop
constexpr float kComfortableShare = 0.85f;
constexpr float kFrontShare = 1.f / 16;  // of the depth buffer, for the cameras drawn over the leading one

const QualityLevel& LevelOf(Quality quality) { return kLevels[static_cast<int>(quality)]; }

struct ProbePicture {
    GlTexture texture;

    explicit ProbePicture(const ReflectionProbe&) {
        glActiveTexture(GL_TEXTURE0 + kProbeUnit);
        glBindTexture(GL_TEXTURE_CUBE_MAP, texture);
        glTexStorage2D(GL_TEXTURE_CUBE_MAP, 1, GL_RGBA8, kProbeSize, kProbeSize);
        SetSampling(GL_TEXTURE_CUBE_MAP, GL_LINEAR, GL_CLAMP_TO_EDGE);
    }
};

void CollectHalos(DrawList& list, const Atmosphere& air) {
    const View& view = list.Viewpoint();
    const Material glow("effects/glow");
    for (const Lamp* lamp : RenderWorld::Get().lamps) {
        if (lamp->halo <= 0 || !list.Sees(lamp->Object().Layer())) continue;
        const float strength = std::min(lamp->Brightness(), 1.f) * air.ShareOf(*lamp) * kHaloStrength;
        // Brought half its size nearer the eye, so that the wall or fitting behind the lamp does
        // not cut into the sprite.
        const Vec3 clearOfWalls = MoveTowards(lamp->Position(), view.eye, lamp->halo / 2);
        list.BeginSprites(glow, clearOfWalls);
        list.AddSprite(clearOfWalls, view.rotation * kRight * lamp->halo, view.rotation * kUp * lamp->halo,
                       lamp->color.WithAlpha(strength));
    }
}

void Collect(DrawList& list, const Atmosphere& air) {
    for (const Renderer* renderer : RenderWorld::Get().Renderers()) {
        if (!list.Sees(renderer->Object().Layer()) || renderer->tint.a <= 0) continue;
        renderer->Guard([&] { renderer->Collect(list); });
    }
    CollectHalos(list, air);
    Graphics::OnView().Raise(list);
}

}  // namespace

FrameDrawer::FrameDrawer() : painter(Painter::Get()) {}

DrawCounts FrameDrawer::DrawScreen(Quality quality) {
    const TargetView window{0, Screen::Width(), Screen::Height()};
    const bool smooth = quality == Quality::High && !GlContext::IsSoftware();
    // This has to come before `rehearsal` is set, since it replaces the whole of `frame`.
    BeginFrame(quality, smooth);
    const std::pair showing(Scenes::LoadCount(), quality);
    // The layers of the scene before are tens of megabytes at their finest, and this one may want other sizes.
    if (rehearsed.first != showing.first) shadows.Release();
    // The exchange stores the new pair and yields the old one, so this holds for one frame after a
    // load or a change of quality. The test for releasing the shadows must run first, while
    // `rehearsed` still names the previous scene.
    frame.rehearsal = std::exchange(rehearsed, showing) != showing;
    if (Window::Current() && !smooth) {
        Draw(window);
        return painter.counts;
    }
    const auto& target = OffscreenTarget::Fit(screen, window.width, window.height, smooth ? kSamples : 0, !smooth);
    Draw(target.View());
    Window::Current() ? target.View().CopyTo(window) : glFinish();
    return painter.counts;
}

PictureData FrameDrawer::Capture(Quality quality, Camera* only) {
    const bool smooth = quality == Quality::High;
    const OffscreenTarget drawn(Screen::Width(), Screen::Height(), smooth ? kSamples : 0);
    const OffscreenTarget resolved(Screen::Width(), Screen::Height(), 0);
    BeginFrame(quality, smooth);
    only ? DrawCamera(*only, drawn.View(), true) : Draw(drawn.View());
    // The drawn target may be multisampled, and such pixels cannot be read back directly, so they
    // are resolved into a plain target first.
    drawn.View().CopyTo(resolved.View());
    return only ? resolved.View().ReadTranslucent() : resolved.View().ReadOpaque();
}

void FrameDrawer::BeginFrame(Quality quality, bool smooth) {
    static const Atmosphere fairDay;
    // The members not listed go back to their defaults: no rehearsal, no night vision, no blur and
    // an unlimited triangle allowance. The fallback air is static because `frame` keeps a pointer
    // to it.
    frame = {quality, smooth, Atmosphere::Current() ? Atmosphere::Current() : &fairDay};
    painter.counts = {};
}

void FrameDrawer::Draw(const TargetView& target) {
    const RenderWorld& world = RenderWorld::Get();
    std::vector<Camera*> cameras = world.cameras;
    // The serial breaks ties between equal depths, so cameras that share a depth keep the same
    // order from frame to frame.
    std::ranges::sort(cameras, {}, [](const Camera* c) { return std::pair(c->depth, c->Object().Serial()); });

    // The interface is collected before anything is drawn, because DrawLayered takes its triangles
    // off the budget, though it is painted last.
    overlay.Clear();
    Graphics::OnOverlay().Raise(overlay);
    // Probes and picture cameras come before the screen cameras, which may show their results. At
    // this point `frame.nightVision` is still false, so the pictures are drawn in ordinary light.
    for (ReflectionProbe* probe : world.probes) DrawProbe(*probe);
    for (Camera* camera : cameras) {
        if (camera->HasTarget()) DrawIntoPicture(*camera);
    }
    std::erase_if(cameras, [](const Camera* camera) { return camera->HasTarget(); });
    const int rows = LevelOf(frame.quality).mostRows;
    if (rows < target.height && !frame.smooth && !cameras.empty()) {
        // The width shrinks in proportion: at 432 rows, a 1920 by 1080 target gets a scene of 768
        // by 432.
        const TargetView& scene = OffscreenTarget::Fit(reduced, target.width * rows / target.height, rows).View();
        DrawScreenCameras(scene, cameras);
        scene.CopyTo(target);
    } else {
        DrawScreenCameras(target, cameras);
    }
    painter.PaintQuads(target, overlay);
}

void FrameDrawer::DrawScreenCameras(const TargetView& target, const std::vector<Camera*>& cameras) {
    for (const Camera* camera : cameras) {
        frame.nightVision |= camera->nightVision;
        frame.motionBlur = std::max(frame.motionBlur, camera->motionBlur);
    }
    // Whatever is drawn before the last camera that clears the colour would never be seen.
    auto leading = cameras.begin();
    for (auto camera = cameras.begin(); camera != cameras.end(); ++camera) {
        if ((*camera)->clearMode != ClearMode::Depth) leading = camera;
    }
    // If every camera clears only depth, `leading` is still the first one and nobody would wipe
    // the colour, so it is done here. The same goes for a screen without cameras.
    if (cameras.empty() || (*leading)->clearMode == ClearMode::Depth) painter.Clear(target, kBlack);
    if (!cameras.empty()) DrawLayered(target, leading, cameras.end());
    // The goggles come before the blur, so the picture kept for the next frame already has their
    // look.
    if (frame.nightVision) SeeThroughGoggles(target);
    Blur(target);
}

void FrameDrawer::DrawLayered(const TargetView& target, CameraOrder leading, CameraOrder end) {
    // What is left for the screen cameras: the level's budget less what the painter has counted so
    // far this frame and less the interface, at three vertices a triangle. With 45,000 in all,
    // 5,000 painted and 1,000 for the interface, 39,000 remain; a later camera with 9,000 leaves
    // the leading one 30,000.
    frame.triangleAllowance =
        LevelOf(frame.quality).triangles - painter.counts.triangles - std::ssize(overlay.Vertices()) / 3;
    // What a later camera draws is counted first, fresh: a gun being raised or changed differs by thousands.
    std::vector<std::unique_ptr<CameraPass>> nearer;
    for (auto camera = leading + 1; camera != end; ++camera) {
        nearer.push_back(Gather(**camera, false));
        frame.triangleAllowance -= (*camera)->triangles;
    }
    // Gathered last, since it coarsens itself to fit the allowance that the loop above has just
    // reduced.
    const std::unique_ptr<CameraPass> main = Gather(**leading, true);
    // This clears the target, so it must precede the solid parts of the later cameras, or it would
    // wipe them.
    BeginPainting(**leading, *main, target);

    // The later cameras draw over the leading one, so their solid parts go first, each into a share of the depth
    // buffer in front of those drawn before it: whatever the gun in the hands hides is then never shaded. Their
    // blended parts follow the leading camera's, over what lies behind them.
    const float slice = kFrontShare / static_cast<float>(std::max<size_t>(nearer.size(), 1));
    // An index equal to `nearer.size()` stands for the leading pass, for which `fromFront` is not
    // used.
    const auto optionsOf = [&](const CameraPass& pass, size_t index) {
        PassOptions options = OptionsAt(pass.view.eye, true);
        const auto fromFront = static_cast<float>(nearer.size() - 1 - index);
        options.depthRange = index < nearer.size() ? Vec2(fromFront * slice, (fromFront + 1) * slice)
                                                   : Vec2(nearer.empty() ? 0 : kFrontShare, 1);
        return options;
    };
    // Runs from the last camera to the first, so the frontmost solid parts fill the depth buffer
    // before those behind them.
    for (size_t index = nearer.size(); index-- > 0;) {
        Settle(**(leading + 1 + index));
        painter.PaintSolid(target, *nearer[index]->list, nearer[index]->lighting, optionsOf(*nearer[index], index));
    }
    painter.Paint(target, *main->list, main->lighting, optionsOf(*main, nearer.size()));
    for (size_t index = 0; index < nearer.size(); ++index) {
        painter.PaintTranslucent(target, *nearer[index]->list, nearer[index]->lighting,
                                 optionsOf(*nearer[index], index));
    }
}

FrameDrawer::CameraPass::CameraPass(const Camera& camera, const Atmosphere& air, bool nightVision)
    : view(camera.Position(), camera.Rotation(), camera.ProjectionMatrix(), camera.layers),
      lighting(view, air, RenderWorld::Get().lamps, nightVision) {}

// The path for a picture camera and for the capture of a single camera. It bypasses
// DrawScreenCameras, so goggles, motion blur and the interface are left out, and the allowance is
// still unlimited, so no detail is given up here.
void FrameDrawer::DrawCamera(Camera& camera, const TargetView& target, bool leading) {
    const std::unique_ptr<CameraPass> pass = Gather(camera, leading);
    BeginPainting(camera, *pass, target);
    painter.Paint(target, *pass->list, pass->lighting, OptionsAt(pass->view.eye, true));
}

std::unique_ptr<FrameDrawer::CameraPass> FrameDrawer::Gather(Camera& camera, bool leading) {
    const QualityLevel& level = LevelOf(frame.quality);
    auto pass = std::make_unique<CameraPass>(camera, *frame.air, frame.nightVision);
    View& view = pass->view;
    std::optional<DrawList>& list = pass->list;
    if (!camera.orthographic) view.sight = frame.air->SightDistance();
    view.showsSky = camera.clearMode == ClearMode::Sky;
    // The projection's vertical scale grows as the field of view narrows. A scale of 5.2 gives a
    // zoom of 4 and a least detail of 0.15 / 4 = 0.0375; multiplied by the zoom again in
    // `view.detail`, that is the same 0.15 as for the whole view. Wider lenses count as 1.
    const float zoom = camera.orthographic ? 1 : std::max(view.projection[1][1] / kOrdinaryLens, 1.f);
    if (frame.rehearsal) pass->lighting.AddDarkLamp();
    pass->shadowed = leading && frame.air->shadows && frame.air->sunIntensity > 0;
    pass->leading = leading;

    // A narrower lens draws things finer; the least detail is that of the whole view, so a scope can coarsen as far.
    const float leastDetail = kLeastDetail / zoom;
    camera.detail = std::max(camera.detail, leastDetail);
    // Each round builds the list afresh and counts it. Only a leading camera that is over its
    // allowance goes round again, at 0.92 of its detail: 1, 0.92, 0.846 and so on down to the
    // least. Then the nearest patches are coarsened once, and after that the view is drawn over
    // budget, so the loop ends. `camera.detail` outlasts the frame, so the next one starts from
    // the value found here.
    while (true) {
        view.detail = level.detail * zoom * camera.detail;
        list.emplace(view, pass->lighting, &camera);
        if (pass->shadowed) list->GatherCasters(level.casterReach * zoom * camera.detail);
        Collect(*list, *frame.air);
        camera.triangles = list->Triangles();
        if (!leading || camera.triangles < frame.triangleAllowance) break;
        camera.framesSinceDrop = 0;
        if (camera.detail > leastDetail) {
            camera.detail = std::max(camera.detail * kDetailDrop, leastDetail);
        } else if (view.nearestPatch < kLastNearestPatch) {
            view.nearestPatch = kLastNearestPatch;  // at the last, even the patches at hand go to their coarsest
        } else {
            break;
        }
    }
    return pass;
}

// Needs the triangle count that Gather leaves in the camera, so it runs after it, once for each
// camera painted to the target.
void FrameDrawer::Settle(Camera& camera) {
    // A patch's levels can differ by many thousands of triangles, so a view that has just had to draw coarser may well
    // be far under the budget; it waits before trying the finer level again, or what lies at the edge of a level
    // would switch back and forth. A new scene or quality starts without the wait.
    if (frame.rehearsal) camera.framesSinceDrop = kRecoveryWait;
    if (camera.framesSinceDrop < kRecoveryWait) {
        ++camera.framesSinceDrop;
    } else if (camera.triangles < frame.triangleAllowance * kComfortableShare) {
        camera.detail = std::min(camera.detail + kDetailRecovery, 1.f);
    }
}

void FrameDrawer::BeginPainting(Camera& camera, CameraPass& pass, const TargetView& target) {
    Settle(camera);
    if (pass.shadowed) shadows.Update(*pass.list, frame.air->ToSun(), LevelOf(frame.quality).shadowSize);
    // Comes before the clear, which wipes whatever the rehearsal leaves in the target.
    if (pass.leading && frame.rehearsal) {
        painter.RehearseFading(target, *pass.list, pass.lighting, OptionsAt(pass.view.eye, true));
    }
    // Only ClearMode::Color hands over a colour; for the other modes the target's colour is not
    // set here.
    painter.Clear(target, camera.clearMode == ClearMode::Color ? std::optional(camera.background) : std::nullopt);
}

PassOptions FrameDrawer::OptionsAt(Vec3 eye, bool withProbe) const {
    PassOptions options{.switches = LevelOf(frame.quality).switches | (frame.smooth ? kSoftSwitch : 0u),
                        .rehearsal = frame.rehearsal};
    // Only a shadowed leading pass updates the shadow map; other passes apply it as it stands.
    if (frame.air->shadows && frame.air->sunIntensity > 0) shadows.Apply(eye, options);
    for (const ReflectionProbe* probe : RenderWorld::Get().probes) {
        // A probe is skipped until it is whole, and when `withProbe` is false: a probe's own faces
        // are drawn that way, since a texture must not be sampled while it is being drawn into.
        // Where several probes reach the eye, the last in the list stays bound.
        if (!withProbe || !probe->whole || Distance(probe->Position(), eye) > probe->range) continue;
        glActiveTexture(GL_TEXTURE0 + kProbeUnit);
        glBindTexture(GL_TEXTURE_CUBE_MAP, probe->gpu.Obtain<ProbePicture>(*probe).texture);
        options.switches |= kProbeSwitch;
    }
    return options;
}

void FrameDrawer::DrawIntoPicture(Camera& camera) {
    const PictureData& picture = camera.Target();
    auto& target = camera.gpu.Obtain<std::optional<OffscreenTarget>>(std::nullopt);
    OffscreenTarget::Fit(target, picture.Width(), picture.Height()).Attach(GL_TEXTURE_2D, BindPicture(picture));
    DrawCamera(camera, target->View(), false);
}

void FrameDrawer::DrawProbe(ReflectionProbe& probe) {
    // In the order of OpenGL's cube map faces, +X, -X, +Y, -Y, +Z, -Z, because `nextFace` is added
    // to the constant for +X.
    static const Quat faces[] = {Euler(0, 90, 0), Euler(0, -90, 0), Euler(-90, 0, 0),
                                 Euler(90, 0, 0), Euler(0, 0, 0),   Euler(0, 180, 0)};
    // The six faces thus take two frames, six frames or one.
    constexpr int kFacesPerFrame[] = {3, 1, 6};  // by ProbeSlicing
    if (probe.refresh == ProbeRefresh::EveryFrame) probe.Render();
    // Faces still owed remain owed, to be drawn once the quality is higher.
    if (frame.quality == Quality::Low) return;

    for (int left = kFacesPerFrame[static_cast<int>(probe.slicing)]; left > 0 && probe.facesOwed > 0; --left) {
        OffscreenTarget& target = OffscreenTarget::Fit(probeFace, kProbeSize, kProbeSize);
        target.Attach(GL_TEXTURE_CUBE_MAP_POSITIVE_X + probe.nextFace, probe.gpu.Obtain<ProbePicture>(probe).texture);
        // A right angle with an aspect of 1 makes the six views meet edge to edge.
        View view(probe.Position(), faces[probe.nextFace], glm::perspectiveLH_NO(kPi / 2, 1.f, 0.2f, probe.range),
                  probe.layers);
        view.detail = kProbeDetail;
        const Lighting lighting(view, *frame.air, RenderWorld::Get().lamps, false);
        DrawList list(view, lighting, nullptr);
        Collect(list, *frame.air);
        painter.Clear(target.View(), std::nullopt);
        painter.Paint(target.View(), list, lighting, OptionsAt(view.eye, false));

        --probe.facesOwed;
        probe.nextFace = (probe.nextFace + 1) % ReflectionProbe::kFaces;
        // Set when the count comes round to 0, after the sixth face; OptionsAt does not use the
        // probe before that.
        probe.whole |= probe.nextFace == 0;
    }
}

// Lays the previous result over the new picture, then keeps the mixture, so older frames fade out
// step by step: at 0.4 the newest frame counts 0.6, the one before 0.24 and the next 0.096.
void FrameDrawer::Blur(const TargetView& target) {
    if (frame.motionBlur <= 0) {
        // Dropped, so that blur switched on later does not start with a stale picture.
        lastFrame = {};
        return;
    }
    // Fails on the first blurred frame and after a change of size; the picture is then only kept.
    if (lastFrame.Size() == Vec2(target.width, target.height)) {
        QuadBatch lingering;
        // The negative height flips the picture, as a copy from the framebuffer has its bottom row
        // first.
        lingering.Add({0, 0, lastFrame.Size().x, lastFrame.Size().y}, kWhite.WithAlpha(frame.motionBlur), &lastFrame,
                      {0, 1, 1, -1});
        painter.PaintQuads(target, lingering);
    }
    Keep(target, lastFrame);
}

void FrameDrawer::SeeThroughGoggles(const TargetView& target) {
    Keep(target, beforeGoggles);
    painter.PaintGoggles(target, beforeGoggles);
}

void FrameDrawer::Keep(const TargetView& target, PictureData& picture) {
    if (picture.Size() != Vec2(target.width, target.height)) {
        picture = PictureData(target.width, target.height);
        // The copy below fills level 0 alone, so the picture must not be sampled through mipmaps.
        picture.mipmapped = false;
    }
    // glCopyTexImage2D cannot read from a multisampled framebuffer, so the target is resolved into
    // `blurSource` first. The read framebuffer is bound after that copy, right before it is
    // needed.
    const TargetView& resolved = OffscreenTarget::Fit(blurSource, target.width, target.height, 0, target.alpha).View();
    target.CopyTo(resolved);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, resolved.framebuffer);
    BindPicture(picture);
    glCopyTexImage2D(GL_TEXTURE_2D, 0, GL_RGB, 0, 0, target.width, target.height, 0);
}

}  // namespace korvane
