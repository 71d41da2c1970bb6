/*
 * Decodes an MP4 file into RGBA pictures and 16-bit samples. A `TrackReader` opens the file for
 * one kind of stream and pulls decoded frames from it; `Mp4Reader` keeps one for the pictures and
 * opens a second for a soundtrack, so that reading the sound does not move the picture position.
 * `NextFrame` must have succeeded before the size is known or a frame can be copied.
 */
#include <cstring>

#include "platform/video/plugin/Libav.h"

namespace korvane::libav {
namespace {

constexpr int64_t kMostPixels = 4096 * 2160;
// Counts the samples of both channels together, so mono sound may run twice as long as stereo. It
// is tested between frames, so the last one may go past it.
constexpr size_t kMostSamples = 48000 * 2 * 300;
constexpr double kLongestFrame = 1;  // seconds: whatever a file claims, it comes to an end

/// The decoded frames of a file's picture or sound.
class TrackReader {
public:
    TrackReader(const Path& path, AVMediaType type) {
        AVFormatContext* opened = nullptr;
        Check(avformat_open_input(&opened, FileUrl(path).c_str(), av_find_input_format("mp4"), nullptr));
        // Ownership is taken only after success, since FFmpeg frees the context itself when
        // opening fails.
        file.reset(opened);
        const AVCodec* kind = nullptr;
        // Throws when the file has no stream of this type, which is how a silent video reaches the
        // `catch` in `ReadSoundtrack`.
        stream = file->streams[Check(av_find_best_stream(opened, type, -1, -1, &kind, 0))];
        decoder.reset(avcodec_alloc_context3(kind));
        Check(avcodec_parameters_to_context(decoder.get(), stream->codecpar));
        decoder->max_pixels = kMostPixels;
        Check(avcodec_open2(decoder.get(), kind, nullptr));
    }

    // Feeds packets until the decoder gives a frame. The end returns false, and other errors
    // throw.
    bool Next() {
        int result;
        while ((result = avcodec_receive_frame(decoder.get(), frame.get())) == AVERROR(EAGAIN)) Feed();
        return result != AVERROR_EOF && Check(result) == 0;
    }

    const AVFrame& Current() const { return *frame; }
    // Ticks times seconds per tick: 512 ticks at 1/12800 make 0.04 s.
    double Duration() const { return static_cast<double>(frame->pkt_duration) * av_q2d(stream->time_base); }

private:
    // Passes on at most one packet. One of another stream is dropped, and the loop in `Next`
    // simply asks again.
    void Feed() {
        av_packet_unref(packet.get());
        const int result = av_read_frame(file.get(), packet.get());
        if (result == AVERROR_EOF) {
            Check(avcodec_send_packet(decoder.get(), nullptr));  // flushes the frames that it holds back
        } else if (Check(result); packet->stream_index == stream->index) {
            Check(avcodec_send_packet(decoder.get(), packet.get()));
        }
    }

    Owned<AVFormatContext> file;
    // Belongs to `file`.
    const AVStream* stream = nullptr;
    Owned<AVCodecContext> decoder;
    Owned<AVPacket> packet{av_packet_alloc()};
    Owned<AVFrame> frame{av_frame_alloc()};
};

/// Takes the first two channels of planar floats, which is what the sound of an MP4 file decodes to.
void AppendSamples(SoundData& sound, const AVFrame& frame) {
    // The first frame settles the rate and channel count for the whole sound; a later frame with
    // fewer channels is refused.
    if (sound.samples.empty()) sound = {frame.sample_rate, std::min(frame.ch_layout.nb_channels, 2), {}};
    if (frame.format != AV_SAMPLE_FMT_FLTP || frame.ch_layout.nb_channels < sound.channels) Check(AVERROR_INVALIDDATA);
    for (int i = 0; i < frame.nb_samples; ++i) {
        for (int channel = 0; channel < sound.channels; ++channel) {
            const float sample = reinterpret_cast<const float*>(frame.data[channel])[i];
            // `fmax` turns a NaN into -1, so the conversion always gets a number in range. 0.5
            // becomes 16383.
            sound.samples.push_back(static_cast<int16_t>(INT16_MAX * std::fmin(std::fmax(sample, -1.f), 1.f)));
        }
    }
}

class Mp4Reader final : public VideoReader {
public:
    explicit Mp4Reader(const Path& path) : path(path), pictures(path, AVMEDIA_TYPE_VIDEO) {}

    int Width() const override { return width; }
    int Height() const override { return height; }
    float FrameEnd() const override { return static_cast<float>(frameEnd); }

    bool NextFrame() override {
        if (!pictures.Next()) return false;
        // Only the first frame sets the size, because callers size their buffers by it.
        // `CopyFrame` scales later frames of another size to fit.
        if (width == 0) std::tie(width, height) = std::pair(pictures.Current().width, pictures.Current().height);
        // Ends are summed from durations; a frame claiming 5 s counts as 1, and a negative one as
        // 0.
        frameEnd += std::clamp(pictures.Duration(), 0.0, kLongestFrame);
        return true;
    }

    void CopyFrame(std::span<PackedColor> pixels) override {
        const AVFrame& frame = pictures.Current();
        // The call either returns the old converter or frees it and makes a new one, so ownership
        // must be released first.
        converter.reset(sws_getCachedContext(converter.release(), frame.width, frame.height,
                                             static_cast<AVPixelFormat>(frame.format), width, height, AV_PIX_FMT_RGBA,
                                             SWS_BILINEAR, nullptr, nullptr, nullptr));
        // The converter may write past the end of a row, so it gets a frame with the padding that it expects.
        const Owned<AVFrame> converted(av_frame_alloc());
        // On failure the caller's pixels stay as they were.
        if (!converter || sws_scale_frame(converter.get(), converted.get(), &frame) < 0) return;
        // Rows are copied singly because a converted row may be longer than `width` pixels.
        for (int y = 0; y < height; ++y) {
            std::memcpy(&pixels[y * width], converted->data[0] + y * converted->linesize[0],
                        width * sizeof(PackedColor));
        }
    }

    SoundData ReadSoundtrack() override {
        try {
            SoundData sound;
            TrackReader track(path, AVMEDIA_TYPE_AUDIO);
            while (sound.samples.size() < kMostSamples && track.Next()) AppendSamples(sound, track.Current());
            return sound;
        } catch (const std::runtime_error&) {
            // An error part way through also discards the samples already decoded.
            return {};
        }
    }

private:
    Path path;
    TrackReader pictures;
    Owned<SwsContext> converter;
    int width = 0;
    int height = 0;
    double frameEnd = 0;
};

}  // namespace

std::unique_ptr<VideoReader> OpenMp4(const Path& file) { return std::make_unique<Mp4Reader>(file); }

}  // namespace korvane::libav
