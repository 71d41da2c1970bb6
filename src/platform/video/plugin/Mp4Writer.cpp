/*
 * Encodes a draft as H.264 pictures and, if it has samples, AAC sound in an MP4 file. Each
 * `TrackWriter` opens an encoder and adds its stream to the shared file, which must happen before
 * the header is written. After that the frames go through `Add`, a null one drains each encoder,
 * and the trailer closes the file.
 */
#include "platform/video/plugin/Libav.h"

namespace korvane::libav {
namespace {

class TrackWriter {
public:
    TrackWriter(AVFormatContext& file, AVCodecID id, const std::function<void(AVCodecContext&)>& configure)
        : file(file) {
        const AVCodec* kind = avcodec_find_encoder(id);
        if (!kind) Check(AVERROR_ENCODER_NOT_FOUND);
        encoder.reset(avcodec_alloc_context3(kind));
        // MP4 keeps the codec's parameters in the file header and not in the packets, so the
        // encoder must put them where `avcodec_parameters_from_context` finds them.
        encoder->flags |= AV_CODEC_FLAG_GLOBAL_HEADER | AV_CODEC_FLAG_BITEXACT;
        encoder->thread_count = 1;  // the same bytes on every machine
        // Must come before opening, which fixes the encoder's settings.
        configure(*encoder);
        Check(avcodec_open2(encoder.get(), kind, nullptr));
        stream = avformat_new_stream(&file, nullptr);
        stream->time_base = encoder->time_base;
        Check(avcodec_parameters_from_context(stream->codecpar, encoder.get()));
    }

    const AVCodecContext& Encoder() const { return *encoder; }

    /// Null ends the track.
    void Add(const AVFrame* frame) {
        Check(avcodec_send_frame(encoder.get(), frame));
        const Owned<AVPacket> packet(av_packet_alloc());
        // The encoder may hold frames back, so one frame can yield no packet or several.
        while (avcodec_receive_packet(encoder.get(), packet.get()) == 0) {
            // Done before rescaling, where one tick is a whole picture for the video track.
            packet->duration = std::max<int64_t>(packet->duration, 1);
            packet->stream_index = stream->index;
            // Writing the header may change the stream's time base, so it is read here afresh. At
            // 30 frames per second and a stream base of 1/15360, picture 3 moves from 3 to 1536.
            av_packet_rescale_ts(packet.get(), encoder->time_base, stream->time_base);
            // Takes over the packet's data and leaves it blank for the next round.
            Check(av_interleaved_write_frame(&file, packet.get()));
        }
    }

private:
    AVFormatContext& file;
    Owned<AVCodecContext> encoder;
    AVStream* stream = nullptr;
};

void WritePictures(TrackWriter& track, const VideoDraft& video) {
    const Owned<SwsContext> converter(sws_getContext(video.width, video.height, AV_PIX_FMT_RGBA, video.width,
                                                     video.height, AV_PIX_FMT_YUV420P, SWS_BILINEAR, nullptr, nullptr,
                                                     nullptr));
    const size_t count = static_cast<size_t>(video.width * video.height);
    // The extra room lets the converter read past the last pixel; `paint` is given only the first
    // `count`. The buffer is not cleared between pictures, so `paint` finds the previous one in
    // it.
    std::vector<PackedColor> pixels(count + AV_INPUT_BUFFER_PADDING_SIZE);
    const uint8_t* const planes[AV_NUM_DATA_POINTERS] = {&pixels[0].r};
    const int strides[AV_NUM_DATA_POINTERS] = {video.width * static_cast<int>(sizeof(PackedColor))};
    for (int index = 0; index < video.frameCount; ++index) {
        // Each picture gets a new frame, because the encoder may still hold references to earlier
        // ones.
        const Owned<AVFrame> frame(av_frame_alloc());
        frame->format = AV_PIX_FMT_YUV420P;
        frame->width = video.width;
        frame->height = video.height;
        // In units of the encoder's time base: index 45 at 30 frames per second is 1.5 s.
        frame->pts = index;
        Check(av_frame_get_buffer(frame.get(), 0));
        video.paint(index, std::span(pixels).first(count));
        Check(sws_scale(converter.get(), planes, strides, 0, video.height, frame->data, frame->linesize));
        track.Add(frame.get());
    }
    track.Add(nullptr);
}

void WriteSound(TrackWriter& track, const SoundData& sound) {
    // Samples per channel: 96000 stereo samples give 48000.
    const int count = static_cast<int>(sound.samples.size()) / sound.channels;
    for (int start = 0; start < count; start += track.Encoder().frame_size) {
        const Owned<AVFrame> frame(av_frame_alloc());
        frame->format = AV_SAMPLE_FMT_FLTP;
        // The last frame may be short: 48000 samples in frames of 1024 leave 896 for it.
        frame->nb_samples = std::min(track.Encoder().frame_size, count - start);
        frame->pts = start;
        av_channel_layout_default(&frame->ch_layout, sound.channels);
        Check(av_frame_get_buffer(frame.get(), 0));
        for (int channel = 0; channel < sound.channels; ++channel) {
            // Splits interleaved samples into one plane per channel. With `start` 1024, `i` 2 and
            // channel 1 of 2, the index is 1026 * 2 + 1 = 2053.
            float* const plane = reinterpret_cast<float*>(frame->data[channel]);
            for (int i = 0; i < frame->nb_samples; ++i)
                plane[i] = sound.samples[(start + i) * sound.channels + channel] / float{INT16_MAX};
        }
        track.Add(frame.get());
    }
    track.Add(nullptr);
}

}  // namespace

void WriteMp4(const Path& path, const VideoDraft& video) {
    AVFormatContext* made = nullptr;
    Check(avformat_alloc_output_context2(&made, nullptr, "mp4", nullptr));
    // Declared before the track writers, so it outlives them; they hold a reference to it.
    const Owned<AVFormatContext> file(made);
    file->flags |= AVFMT_FLAG_BITEXACT;
    TrackWriter pictures(*file, AV_CODEC_ID_H264, [&](AVCodecContext& encoder) {
        encoder.width = video.width;
        encoder.height = video.height;
        encoder.pix_fmt = AV_PIX_FMT_YUV420P;
        encoder.time_base = {1, video.framesPerSecond};
    });
    std::optional<TrackWriter> sound;
    if (!video.soundtrack.samples.empty()) {
        sound.emplace(*file, AV_CODEC_ID_AAC, [&](AVCodecContext& encoder) {
            encoder.sample_fmt = AV_SAMPLE_FMT_FLTP;
            encoder.sample_rate = video.soundtrack.rate;
            encoder.time_base = {1, video.soundtrack.rate};
            av_channel_layout_default(&encoder.ch_layout, video.soundtrack.channels);
        });
    }
    // Opened only after both encoders, so settings that they refuse leave an existing file at this
    // path untouched.
    Check(avio_open(&file->pb, FileUrl(path).c_str(), AVIO_FLAG_WRITE));
    Check(avformat_write_header(file.get(), nullptr));
    WritePictures(pictures, video);
    if (sound) WriteSound(*sound, video.soundtrack);
    // Writes the index of the frames, without which an MP4 file cannot be played.
    Check(av_write_trailer(file.get()));
}

}  // namespace korvane::libav
