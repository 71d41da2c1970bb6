#pragma once

#include "platform/render/Picture.h"
#include "platform/scene/Component.h"

namespace korvane {

class QuadBatch;
class SoundSource;
class VideoReader;

/// Shows an MP4 file over the whole screen, with its sound, in real time. It ends when the component is disabled.
class VideoPlayer : public Component {
public:
    VideoPlayer();
    ~VideoPlayer() override;

    /// Plays a file of the user's folder, or one given by its full path. A video that cannot be played is skipped: the
    /// reason is logged and kept in `Error`.
    void Play(const std::string& file);
    void Stop();
    bool IsPlaying() const { return reader != nullptr; }
    /// Of the last `Play`; empty when all went well.
    const std::string& Error() const { return error; }

private:
    void OnFrame() override;
    void OnDisable() override { Stop(); }
    void Open(const Path& file);
    void GiveUp(const std::exception& reason);
    void Draw(QuadBatch& batch);

    std::unique_ptr<VideoReader> reader;
    Ref<SoundSource> soundtrack;
    PictureData picture;
    bool pictureIsStale = false;
    float time = 0;
    std::string error;
};

}  // namespace korvane
