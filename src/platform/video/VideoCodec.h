#pragma once

#include <functional>
#include <memory>
#include <span>

#include "platform/audio/Sound.h"
#include "platform/render/PackedColor.h"

namespace korvane {

/// An open MP4 file, standing on one of its frames.
class VideoReader {
public:
    virtual ~VideoReader() = default;

    virtual int Width() const = 0;
    virtual int Height() const = 0;
    /// Steps to the next frame; false at the end. Throws a `std::runtime_error` at a damaged one.
    virtual bool NextFrame() = 0;
    /// The time, in seconds, until which this frame shows.
    virtual float FrameEnd() const = 0;
    virtual void CopyFrame(std::span<PackedColor> pixels) = 0;
    /// No samples when it has none.
    virtual SoundData ReadSoundtrack() = 0;
};

struct VideoDraft {
    int width = 0;
    int height = 0;
    int framesPerSecond = 30;
    int frameCount = 0;
    std::function<void(int frame, std::span<PackedColor> pixels)> paint;
    SoundData soundtrack;
};

/// The codecs cost 50 ms and 25 MB to link, so they live in a plug-in beside the program. It uses nothing of the
/// program's but what these headers define. Every failure is a `std::runtime_error` with a text fit for the log.
class VideoCodec {
public:
    /// Loads the plug-in on first use.
    static const VideoCodec& Instance();

    virtual std::unique_ptr<VideoReader> Open(const Path& file) const = 0;
    virtual void Write(const Path& file, const VideoDraft& video) const = 0;

protected:
    ~VideoCodec() = default;
};

extern "C" const VideoCodec* KorvaneVideoCodec();

}  // namespace korvane
