/*
 * Makes a video from still pictures that fade in one over another, with an optional soundtrack.
 * The slides are decoded up front and checked to be of one size, which becomes the video's. The
 * encoder then asks for frames through a callback, which paints each one from the slides and the
 * frame's time. The result goes through a temporary file before it becomes the job's output.
 */
#include "bake/core/Job.h"
#include "bake/core/Recipe.h"
#include "platform/core/Files.h"
#include "platform/render/Picture.h"
#include "platform/video/VideoCodec.h"

namespace korvane::bake {
namespace {

/// A picture that fades in over those before it.
struct Slide {
    PictureData picture;
    // The times in seconds at which the fade starts (x) and ends (y). The slide is invisible
    // before x and stays in full after y.
    Vec2 fade;
};

// Paints the whole frame anew from black, so it depends on no earlier frame. Later slides cover
// earlier ones.
void Paint(const std::vector<Slide>& slides, float time, std::span<PackedColor> pixels) {
    std::ranges::fill(pixels, PackedColor{0, 0, 0, 255});
    for (const Slide& slide : slides) {
        // With a fade from 1 to 3, the opacity is 0.5 at time 2 and about 0.16 at time 1.5.
        const float opacity = glm::smoothstep(slide.fade.x, slide.fade.y, time);
        std::ranges::transform(
            pixels, slide.picture.Pixels(), pixels.begin(), [=](PackedColor under, PackedColor over) {
                // The picture's own alpha scales the fade. At a share of 0.5, a channel going from
                // 200 to 100 becomes 150.
                const float share = opacity * over.a / 255;
                const auto mix = [=](uint8_t from, uint8_t to) {
                    return static_cast<uint8_t>(from + (to - from) * share);
                };
                return PackedColor{mix(under.r, over.r), mix(under.g, over.g), mix(under.b, over.b), 255};
            });
    }
}

std::vector<Slide> ReadSlides(Job& job, const Node& list) {
    std::vector<Slide> slides;
    for (const Node& node : list.Items()) {
        node.AllowOnly({"picture", "fade"});
        const std::string file = job.ReadContent(node["picture"].Text(), node);
        slides.push_back({node.Check([&] { return PictureData::Decode(file); }), node["fade"].As<Vec2>()});
        // Paint pairs pixels by position, which works only if all pictures have the size of the
        // first.
        if (slides.back().picture.Size() != slides[0].picture.Size()) node.Fail("the slides differ in size");
        // Equal times are refused as well, since smoothstep divides by their difference.
        if (slides.back().fade.x >= slides.back().fade.y) node.Fail("a fade ends after it begins");
    }
    // BakeVideo takes the video's size from the first slide, so there must be one.
    if (slides.empty()) list.Fail("a video needs slides");
    return slides;
}

void BakeVideo(Job& job) {
    const Node file = job.Load(job.Source());
    file.AllowOnly({"seconds", "sound", "slides"});
    const std::vector<Slide> slides = ReadSlides(job, file["slides"]);
    VideoDraft video{.width = slides[0].picture.Width(), .height = slides[0].picture.Height()};
    const float rate = static_cast<float>(video.framesPerSecond);
    // Rounds to whole frames: at 30 frames a second, 2.5 seconds give 75.
    video.frameCount = RoundToInt(file["seconds"].As<float>() * rate);
    // Refers to the local slides and rate, so the video must be written before this function
    // returns.
    video.paint = [&](int frame, std::span<PackedColor> pixels) {
        Paint(slides, static_cast<float>(frame) / rate, pixels);
    };
    if (const Node sound = file["sound"])
        video.soundtrack = SoundData::Load(job.ReadAsset(Sound::PathOf(sound.Text()), sound));

    const TemporaryFolder folder;
    // The encoder writes to a path, so its output is read back from there to be handed to the job.
    const Path encoded = folder.Location() / "video.mp4";
    VideoCodec::Instance().Write(encoded, video);
    job.Write(job.Name() + ".mp4", ReadFile(encoded).value());
}

KORVANE_RECIPE({.name = "video",
                .stage = Stage::Pictures,
                .folder = "videos",
                .code = {"tools/bake/video", "src/platform/video/plugin"},
                .run = BakeVideo});

}  // namespace
}  // namespace korvane::bake
