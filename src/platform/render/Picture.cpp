/*
 * Converts pictures between encoded image files, raw RGBA pixels and a saved record made of a few
 * settings followed by a PNG. Load keeps the PNG packed, and Pixels decodes it at first use into a
 * mutable cache, which is why const methods may fill and empty that cache. Edit drops the packed
 * form, so from then on the pixels are the only copy and LetPixelsGo leaves them alone.
 */
#include "platform/render/Picture.h"

#include <SDL_image.h>

#include "platform/core/Bytes.h"

namespace korvane {
namespace {

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

/// A stream that appends what is written to `bytes`.
SDL_RWops* StreamInto(std::string& bytes) {
    SDL_RWops* stream = SDL_AllocRW();
    stream->hidden.unknown.data1 = &bytes;
    stream->seek = [](SDL_RWops*, Sint64, int) { return Sint64{0}; };
    stream->write = [](SDL_RWops* self, const void* data, size_t size, size_t count) {
        static_cast<std::string*>(self->hidden.unknown.data1)->append(static_cast<const char*>(data), size * count);
        // SDL expects the number of whole objects written, not of bytes; fewer than `count` would
        // mean an error.
        return count;
    };
    // Frees the stream alone. The string belongs to the caller and must outlive the stream.
    stream->close = [](SDL_RWops* self) {
        SDL_FreeRW(self);
        return 0;
    };
    return stream;
}

}  // namespace

PictureData::PictureData(int width, int height, PackedColor fill)
    : width(width), height(height), pixels(static_cast<size_t>(width) * height, fill) {}

std::span<const PackedColor> PictureData::Pixels() const {
    if (!packed.empty() && pixels.empty()) {
        PictureData unpacked = Decode(packed);
        // Width and Height have been answering from the saved header, so the decoded picture has
        // to agree with it.
        if (unpacked.Size() != Size()) throw Fault("the picture is not of the size that it states");
        pixels = std::move(unpacked.pixels);
    }
    return pixels;
}

std::span<PackedColor> PictureData::Edit() {
    // Unpacks first, because the next step drops the packed copy.
    Pixels();
    packed = std::string();
    ++revision;
    return pixels;
}

void PictureData::LetPixelsGo() const {
    // Assigning a new vector gives the memory back, where clear() would keep the capacity.
    if (!packed.empty()) pixels = std::vector<PackedColor>();
}

PictureData PictureData::Decode(std::string_view file) {
    const Surface loaded(IMG_Load_RW(SDL_RWFromConstMem(file.data(), std::ssize(file)), SDL_TRUE), SDL_FreeSurface);
    const Surface plain(loaded ? SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_RGBA32, 0) : nullptr,
                        SDL_FreeSurface);
    // A failed load leaves `plain` null as well, so this one check covers both steps.
    if (!plain) throw Fault("not a picture: {}", SDL_GetError());
    PictureData picture(plain->w, plain->h);
    // Copies with both pitches, since a surface's rows may be longer than its pixels.
    SDL_ConvertPixels(plain->w, plain->h, SDL_PIXELFORMAT_RGBA32, plain->pixels, plain->pitch, SDL_PIXELFORMAT_RGBA32,
                      picture.pixels.data(), plain->w * sizeof(PackedColor));
    return picture;
}

std::string PictureData::EncodePng() const {
    const Surface surface(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<PackedColor*>(Pixels().data()), width, height,
                                                             32, width * sizeof(PackedColor), SDL_PIXELFORMAT_RGBA32),
                          SDL_FreeSurface);
    std::string file;
    // The stream is made only if the surface exists, and SDL_TRUE has the save close it.
    if (!surface || IMG_SavePNG_RW(surface.get(), StreamInto(file), SDL_TRUE) != 0) {
        throw Fault("cannot encode the picture: {}", SDL_GetError());
    }
    return file;
}

std::string PictureData::Save() const {
    ByteWriter out;
    // Load reads these two ints one by one; the order of all fields must match there.
    out.Write(glm::ivec2(width, height));
    out.Write(border);
    out.Write(density);
    out.Write<uint8_t>(repeats);
    out.Write<uint8_t>(mipmapped);
    out.Write(EncodePng());
    // A member is not moved out by a plain return, so the move avoids copying the file.
    return std::move(out.bytes);
}

PictureData PictureData::Load(std::string_view bytes) {
    ByteReader in(bytes);
    PictureData picture;
    in.Read(picture.width);
    in.Read(picture.height);
    in.Read(picture.border);
    in.Read(picture.density);
    picture.repeats = in.Read<uint8_t>();
    picture.mipmapped = in.Read<uint8_t>();
    in.Read(picture.packed);
    // The PNG itself is not decoded here, so a damaged one throws at the first call of Pixels.
    if (picture.width <= 0 || picture.height <= 0 || picture.packed.empty()) throw Fault("the picture is empty");
    return picture;
}

}  // namespace korvane
