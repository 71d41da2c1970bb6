/*
 * Gives FFmpeg's C objects to smart pointers and turns its negative result codes into exceptions,
 * so that code using it can leave at any step without freeing by hand.
 */
#pragma once

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libswscale/swscale.h>
}

#include <stdexcept>

#include "platform/video/VideoCodec.h"

namespace korvane::libav {

struct Free {
    void operator()(AVCodecContext* codec) const { avcodec_free_context(&codec); }
    void operator()(AVFrame* frame) const { av_frame_free(&frame); }
    void operator()(AVPacket* packet) const { av_packet_free(&packet); }
    void operator()(SwsContext* converter) const { sws_freeContext(converter); }
    void operator()(AVFormatContext* file) const {
        // Only a file opened for reading has an `iformat`, and closing it also closes its stream.
        // A file being written needs both steps below; its `pb` is still null if it failed before
        // opening, which `avio_closep` accepts.
        if (file->iformat) return avformat_close_input(&file);
        avio_closep(&file->pb);
        avformat_free_context(file);
    }
};

template <class T>
using Owned = std::unique_ptr<T, Free>;

/// Throws for a negative result.
inline int Check(int result) {
    if (result >= 0) return result;
    char text[AV_ERROR_MAX_STRING_SIZE] = {};
    throw std::runtime_error(av_make_error_string(text, sizeof text, result));
}

/// Keeps a colon in the path from being read as a protocol.
inline std::string FileUrl(const Path& file) { return "file:" + file.string(); }

std::unique_ptr<VideoReader> OpenMp4(const Path& file);
void WriteMp4(const Path& file, const VideoDraft& video);

}  // namespace korvane::libav
