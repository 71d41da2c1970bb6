/*
 * Plays a video by keeping a clock and letting the reader catch up with it. `OnFrame` advances the
 * clock and steps through the frames, while `Draw`, connected to the overlay only during playback,
 * copies a frame's pixels when they are stale. An open `reader` is what marks the player as
 * playing, and failures in opening or stepping end in `GiveUp`.
 */
#include "platform/video/VideoPlayer.h"

#include "platform/audio/SoundSource.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/render/Graphics.h"
#include "platform/render/QuadBatch.h"
#include "platform/render/Screen.h"
#include "platform/scene/Registration.h"
#include "platform/storage/UserFolder.h"
#include "platform/video/VideoCodec.h"

namespace korvane {

KORVANE_COMPONENT(VideoPlayer, OPERATIONS(Play, Stop, IsPlaying));

VideoPlayer::VideoPlayer() = default;

VideoPlayer::~VideoPlayer() = default;

void VideoPlayer::Play(const std::string& file) {
    Stop();
    error.clear();
    try {
        if (IsLive()) Open(UserFolder::Path() / file);
    } catch (const std::runtime_error& reason) {
        GiveUp(reason);
    }
}

void VideoPlayer::Open(const Path& file) {
    reader = VideoCodec::Instance().Open(file);
    // The first frame is decoded here because the reader's size is taken from it.
    if (!reader->NextFrame()) throw std::runtime_error("it has no pictures");
    picture = PictureData(reader->Width(), reader->Height());
    picture.mipmapped = false;
    pictureIsStale = true;
    time = 0;
    if (!soundtrack) soundtrack = Object().Add<SoundSource>();
    soundtrack->PlayOnce(Sound(std::make_shared<const SoundData>(reader->ReadSoundtrack())));
    Graphics::OnOverlay().Connect(*this, &VideoPlayer::Draw);
}

void VideoPlayer::Stop() {
    if (!reader) return;
    reader.reset();
    if (soundtrack) soundtrack->Stop();
    Graphics::OnOverlay().Disconnect(*this);
}

void VideoPlayer::GiveUp(const std::exception& reason) {
    error = reason.what();
    Log::Warning("A video is skipped: {}", error);
    Stop();
}

void VideoPlayer::OnFrame() {
    time += Time::RealDelta();
    try {
        // After a delay several frames may be passed: with ends at 0.04, 0.08 and 0.12, a time of
        // 0.1 lands on the third, and the skipped ones are never copied. `reader` is tested on
        // each round because `Stop` clears it inside the loop.
        while (reader && time >= reader->FrameEnd()) {
            pictureIsStale = true;
            if (!reader->NextFrame()) Stop();
        }
    } catch (const std::runtime_error& reason) {
        GiveUp(reason);
    }
}

void VideoPlayer::Draw(QuadBatch& batch) {
    if (std::exchange(pictureIsStale, false)) reader->CopyFrame(picture.Edit());
    const Vec2 screen = Screen::Size();
    // The smaller ratio fits the whole picture in: 1280 x 960 on a 1920 x 1080 screen takes 1.125,
    // becoming 1440 x 1080 with black bars of 240 at the sides.
    const Vec2 size = picture.Size() * std::min(screen.x / picture.Size().x, screen.y / picture.Size().y);
    const Vec2 corner = (screen - size) / 2.f;
    batch.Add({0, 0, screen.x, screen.y}, {0, 0, 0, 1});
    batch.Add({corner.x, corner.y, size.x, size.y}, {1, 1, 1, 1}, &picture);
}

}  // namespace korvane
