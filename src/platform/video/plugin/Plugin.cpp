/*
 * Joins the reader and writer into the one codec object handed to the program, and silences
 * FFmpeg's own logging, so failures are told by exceptions.
 */
#include "platform/video/plugin/Libav.h"

namespace korvane {
namespace {

class LibavCodec final : public VideoCodec {
public:
    std::unique_ptr<VideoReader> Open(const Path& file) const override { return libav::OpenMp4(file); }
    void Write(const Path& file, const VideoDraft& video) const override { libav::WriteMp4(file, video); }
};

}  // namespace

const VideoCodec* KorvaneVideoCodec() {
    static const LibavCodec codec;
    av_log_set_level(AV_LOG_QUIET);
    return &codec;
}

}  // namespace korvane
