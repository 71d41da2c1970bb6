/*
 * Converts sounds between their file bytes and interleaved 16-bit samples. Loading looks at the
 * first four bytes: an Ogg stream is checked for wholeness, then decoded in one or more parallel
 * parts, and anything else must match the plain WAV header that saving would write. Saving for the
 * game writes short sounds as WAV and runs longer ones through the Vorbis encoder, packet by
 * packet, into pages of one Ogg stream. Failures surface as a `Fault`, also those from decoding
 * threads.
 */
#include "platform/audio/Sound.h"

#include <vorbis/vorbisenc.h>
#include <vorbis/vorbisfile.h>

#include <cstring>
#include <future>
#include <random>
#include <span>
#include <thread>

#include "platform/core/Bytes.h"

namespace korvane {
namespace {

// The fields lie in file order and fill 44 bytes without padding, so the struct has the layout of
// the file's header. A new or reordered field would change the format, and `Load` skips exactly
// `sizeof header` bytes.
struct WavHeader {
    char riff[4] = {'R', 'I', 'F', 'F'};
    uint32_t riffSize = 0;
    char wave[8] = {'W', 'A', 'V', 'E', 'f', 'm', 't', ' '};
    uint32_t formatSize = 16;
    uint16_t encoding = 1;
    uint16_t channels = 0;
    uint32_t rate = 0;
    uint32_t bytesPerSecond = 0;
    uint16_t bytesPerFrame = 0;
    uint16_t bits = 16;
    char data[4] = {'d', 'a', 't', 'a'};
    uint32_t dataSize = 0;

    bool operator==(const WavHeader&) const = default;
};

constexpr uint32_t kHighestRate = 192000;

// The RIFF size counts everything after its own field. One second of mono at 44100 Hz has 88200
// data bytes, so `riffSize` is 44 - 8 + 88200 = 88236, `bytesPerFrame` is 2 and `bytesPerSecond`
// is 88200.
WavHeader HeaderFor(uint32_t rate, uint16_t channels, size_t dataSize) {
    WavHeader header{.channels = channels, .rate = rate, .dataSize = static_cast<uint32_t>(dataSize)};
    header.riffSize = static_cast<uint32_t>(sizeof header - offsetof(WavHeader, wave) + dataSize);
    header.bytesPerFrame = static_cast<uint16_t>(channels * sizeof(int16_t));
    header.bytesPerSecond = rate * header.bytesPerFrame;
    return header;
}

/// Vorbis's own scale, from -0.1 to 1: 0.5 is about 160 kbit/s for stereo at 44.1 kHz.
constexpr float kVorbisQuality = 0.5f;
constexpr size_t kFramesAWrite = 4096;

// Gives vorbisfile the file callbacks it expects, over bytes that the caller keeps alive. `at`
// stays between 0 and the size, which keeps the subtraction in `Read` from wrapping.
struct MemoryFile {
    std::string_view bytes;
    size_t at = 0;

    static size_t Read(void* into, size_t size, size_t count, void* file) {
        auto& self = *static_cast<MemoryFile*>(file);
        // A request past the end is cut to what is left, and 0 at the end tells the library that
        // the file is over.
        const size_t taken = std::min(size * count, self.bytes.size() - self.at);
        std::memcpy(into, self.bytes.data() + self.at, taken);
        self.at += taken;
        return size > 0 ? taken / size : 0;
    }

    static int Seek(void* file, ogg_int64_t offset, int whence) {
        auto& self = *static_cast<MemoryFile*>(file);
        const ogg_int64_t base = whence == SEEK_SET ? 0 : whence == SEEK_CUR ? self.at : self.bytes.size();
        // The end itself is a valid place: the library seeks there to learn the file's length. A
        // refused seek leaves `at` unchanged.
        if (base + offset < 0 || base + offset > static_cast<ogg_int64_t>(self.bytes.size())) return -1;
        self.at = static_cast<size_t>(base + offset);
        return 0;
    }

    static long Tell(void* file) { return static_cast<long>(static_cast<MemoryFile*>(file)->at); }
};

/// Whether the pages run to the file's end and the last one ends the stream. A file cut short at a page still
/// decodes, only shorter, so this is what tells.
bool EndsWhole(std::string_view bytes) {
    constexpr size_t kHeader = 27, kFlags = 5, kSegments = 26, kLastPage = 4;
    bool last = false;
    // Hops from page to page by their sizes, without decoding. A page with three segments of 255,
    // 255 and 10 bytes takes 27 + 3 + 520 = 550 bytes. The size checks come before the reads they
    // protect, and an empty file returns false because no page has set `last`.
    for (size_t at = 0; at < bytes.size();) {
        if (bytes.size() - at < kHeader || bytes.substr(at, 4) != "OggS") return false;
        const size_t segments = static_cast<uint8_t>(bytes[at + kSegments]);
        if (bytes.size() - at < kHeader + segments) return false;
        size_t size = kHeader + segments;
        for (size_t i = 0; i < segments; ++i) size += static_cast<uint8_t>(bytes[at + kHeader + i]);
        last = (static_cast<uint8_t>(bytes[at + kFlags]) & kLastPage) != 0;
        at += size;
        if (at > bytes.size()) return false;
    }
    return last;
}

/// An open Ogg Vorbis file in memory.
class VorbisFile {
public:
    explicit VorbisFile(std::string_view bytes) : file{bytes} {
        if (ov_open_callbacks(&file, &vorbis, nullptr, 0,
                              {MemoryFile::Read, MemoryFile::Seek, nullptr, MemoryFile::Tell}) != 0) {
            throw Fault("it is no Ogg Vorbis file");
        }
    }
    // `vorbis` holds a pointer to the `file` member beside it, so a copy would read through the
    // other object and clear the same decoder state twice.
    VorbisFile(const VorbisFile&) = delete;
    VorbisFile& operator=(const VorbisFile&) = delete;
    ~VorbisFile() { ov_clear(&vorbis); }

    OggVorbis_File* operator->() { return &vorbis; }
    OggVorbis_File* get() { return &vorbis; }

    /// Fills `into` with the frames from `first` on.
    void Decode(ogg_int64_t first, std::span<int16_t> into) {
        // A freshly opened file already stands at frame 0, so the first part needs no seek.
        // Calling this with 0 after an earlier decode would go on from wherever that one ended.
        if (first > 0 && ov_pcm_seek(&vorbis, first) != 0) throw Fault("the Ogg Vorbis file is damaged");
        auto* bytes = reinterpret_cast<char*>(into.data());
        const size_t size = into.size_bytes();
        for (size_t done = 0; done < size;) {
            int section = 0;
            // One call may return fewer bytes than asked for, hence the loop. The request is
            // capped at 65536 bytes so that it fits the `int` parameter. Both 0, the end of the
            // file, and a negative error code mean that the promised frames are not there.
            const long read = ov_read(&vorbis, bytes + done, static_cast<int>(std::min<size_t>(size - done, 1 << 16)),
                                      /*bigendianp=*/0, /*word=*/2, /*sgned=*/1, &section);
            if (read <= 0) throw Fault("the Ogg Vorbis file is cut short or damaged");
            done += static_cast<size_t>(read);
        }
    }

private:
    MemoryFile file;
    OggVorbis_File vorbis;
};

/// A long sound, such as music, is decoded in parts at once, each from its own place in the file: a scene that
/// starts its music loads no slower than one without.
constexpr ogg_int64_t kFramesAPart = 200'000;
constexpr unsigned kMostParts = 4;

SoundData DecodeVorbis(std::string_view bytes) {
    // This comes before the decoder is opened, since a file cut at a page boundary would open and
    // report a smaller total.
    if (!EndsWhole(bytes)) throw Fault("the Ogg Vorbis file is cut short");
    VorbisFile vorbis(bytes);
    const vorbis_info* info = ov_info(vorbis.get(), -1);
    const ogg_int64_t frames = ov_pcm_total(vorbis.get(), -1);
    if (!info || (info->channels != 1 && info->channels != 2) || info->rate <= 0 || info->rate > kHighestRate ||
        frames <= 0 || ov_streams(vorbis.get()) != 1) {
        throw Fault("it is no sound of one or two channels");
    }
    SoundData sound{static_cast<int>(info->rate), info->channels,
                    std::vector<int16_t>(static_cast<size_t>(frames) * info->channels)};
    // At least one part, and at most four or the number of hardware threads, which may be reported
    // as 0. With four threads, 1,000,000 frames give 5, clamped to 4 parts of 250,000; 399,999
    // frames give 1, and no thread is started.
    const auto parts = static_cast<ogg_int64_t>(std::clamp<ogg_int64_t>(
        frames / kFramesAPart, 1, std::min(kMostParts, std::max(1u, std::thread::hardware_concurrency()))));
    const auto part = [&](ogg_int64_t index) {
        // Each part ends where the next begins, whatever the rounding: 10 frames in 3 parts give 0
        // to 3, 3 to 6 and 6 to 10. The ranges do not overlap, so the threads write to `samples`
        // without a lock.
        const ogg_int64_t first = frames * index / parts, end = frames * (index + 1) / parts;
        return std::span(sound.samples).subspan(first * sound.channels, (end - first) * sound.channels);
    };
    // Declared after everything the tasks refer to. If decoding the first part throws, the futures
    // are destroyed first, and those from `std::async` wait for their threads before `sound` goes
    // away.
    std::vector<std::future<void>> others;
    for (ogg_int64_t index = 1; index < parts; ++index) {
        // Each task opens its own decoder, because one decoder has a single reading position.
        others.push_back(std::async(std::launch::async,
                                    [&, index] { VorbisFile(bytes).Decode(frames * index / parts, part(index)); }));
    }
    vorbis.Decode(0, part(0));
    // `get` waits for the part and rethrows its `Fault` here.
    for (std::future<void>& other : others) other.get();
    return sound;
}

}  // namespace

SoundData SoundData::Load(std::string_view bytes) {
    if (bytes.starts_with("OggS")) return DecodeVorbis(bytes);
    const auto header = ByteReader(bytes).Read<WavHeader>();
    bytes.remove_prefix(sizeof header);
    const bool playable =
        (header.channels == 1 || header.channels == 2) && header.rate > 0 && header.rate <= kHighestRate;
    // The header is rebuilt from the rate, channels and actual data size and compared whole. That
    // one test rejects other encodings and sample widths, extra chunks before or after the data,
    // and files cut short.
    if (!playable || bytes.empty() || header != HeaderFor(header.rate, header.channels, bytes.size())) {
        throw Fault("it is no whole 16-bit WAV file");
    }
    SoundData sound{static_cast<int>(header.rate), header.channels,
                    std::vector<int16_t>(bytes.size() / sizeof(int16_t))};
    std::memcpy(sound.samples.data(), bytes.data(), sound.samples.size() * sizeof(int16_t));
    return sound;
}

std::string SoundData::Save() const {
    const size_t size = samples.size() * sizeof(int16_t);
    ByteWriter writer;
    writer.Write(HeaderFor(static_cast<uint32_t>(rate), static_cast<uint16_t>(channels), size));
    return writer.bytes.append(reinterpret_cast<const char*>(samples.data()), size);
}

std::string SoundData::SaveForGame() const {
    if (Length() < kShortestCompressed) return Save();
    vorbis_info info;
    vorbis_info_init(&info);
    // The owners below clear in reverse order, on a throw as well: the stream first, then the
    // block before the analysis state it belongs to, and the `vorbis_info` that state uses last.
    const std::unique_ptr<vorbis_info, void (*)(vorbis_info*)> info_clearing(&info, vorbis_info_clear);
    if (vorbis_encode_init_vbr(&info, channels, rate, kVorbisQuality) != 0) {
        throw Fault("Vorbis cannot encode {} channels at {} Hz", channels, rate);
    }
    vorbis_comment comment;
    vorbis_comment_init(&comment);
    const std::unique_ptr<vorbis_comment, void (*)(vorbis_comment*)> comment_clearing(&comment, vorbis_comment_clear);
    vorbis_dsp_state dsp;
    vorbis_analysis_init(&dsp, &info);
    const std::unique_ptr<vorbis_dsp_state, void (*)(vorbis_dsp_state*)> dsp_clearing(&dsp, vorbis_dsp_clear);
    vorbis_block block;
    vorbis_block_init(&dsp, &block);
    const std::unique_ptr<vorbis_block, int (*)(vorbis_block*)> block_clearing(&block, vorbis_block_clear);
    ogg_stream_state stream;
    // The serial number only tells streams apart within one file; the same sound always bakes to the same bytes.
    ogg_stream_init(&stream, static_cast<int>(std::minstd_rand(static_cast<unsigned>(samples.size()))()));
    const std::unique_ptr<ogg_stream_state, int (*)(ogg_stream_state*)> stream_clearing(&stream, ogg_stream_clear);

    std::string file;
    ogg_page page;
    // Moves finished pages from the stream to `file`. Without `flush` a page comes out only once
    // the library finds it full enough; with it, whatever is waiting is written.
    const auto append = [&](bool flush) {
        while (flush ? ogg_stream_flush(&stream, &page) : ogg_stream_pageout(&stream, &page)) {
            file.append(reinterpret_cast<const char*>(page.header), page.header_len);
            file.append(reinterpret_cast<const char*>(page.body), page.body_len);
        }
    };
    ogg_packet header, commentHeader, codeHeader;
    vorbis_analysis_headerout(&dsp, &comment, &header, &commentHeader, &codeHeader);
    ogg_stream_packetin(&stream, &header);
    ogg_stream_packetin(&stream, &commentHeader);
    ogg_stream_packetin(&stream, &codeHeader);
    append(/*flush=*/true);  // the audio starts on a page of its own

    const size_t frames = samples.size() / std::max(channels, 1);
    for (size_t first = 0;; first += kFramesAWrite) {
        // The last round has a count of 0: 10000 frames go in as 4096, 4096, 1808 and 0. The inner
        // `min` keeps the unsigned subtraction from wrapping once `first` has passed the end.
        const size_t count = std::min(kFramesAWrite, frames - std::min(first, frames));
        if (count > 0) {
            float** buffer = vorbis_analysis_buffer(&dsp, static_cast<int>(count));
            for (size_t i = 0; i < count; ++i) {
                for (int channel = 0; channel < channels; ++channel) {
                    // The encoder takes one float array per channel, from -1 to 1: -32768 becomes
                    // -1, and 32767 just under 1.
                    buffer[channel][i] = samples[(first + i) * channels + channel] / 32768.f;
                }
            }
        }
        vorbis_analysis_wrote(&dsp, static_cast<int>(count));  // none says that the sound is over
        while (vorbis_analysis_blockout(&dsp, &block) == 1) {
            // No packet is passed here because the bitrate manager takes the block and hands out
            // its packets below.
            vorbis_analysis(&block, nullptr);
            vorbis_bitrate_addblock(&block);
            for (ogg_packet packet; vorbis_bitrate_flushpacket(&dsp, &packet);) {
                ogg_stream_packetin(&stream, &packet);
                append(/*flush=*/false);
            }
        }
        // Leaving only after the blocks are drained lets the final packet carry the end-of-stream
        // mark, which `EndsWhole` looks for when the file is loaded.
        if (count == 0) break;
    }
    append(/*flush=*/true);
    return file;
}

}  // namespace korvane
