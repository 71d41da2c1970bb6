/*
 * Sends pictures and surface patterns to the GPU, each on its own texture unit. A picture carries
 * its GpuPicture with it, and the revision stored there decides whether BindPicture has to upload
 * again or merely bind. Both functions change the active texture unit and leave it changed.
 */
#include "platform/render/gl/Textures.h"

#include <GLES2/gl2ext.h>

#include "platform/core/Compression.h"
#include "platform/render/Patterns.h"
#include "platform/render/Picture.h"
#include "platform/render/gl/Context.h"

namespace korvane {
namespace {

/// Blending two sizes of a picture doubles the cost of a look-up where the processor does it.
GLint MipFilter() { return GlContext::IsSoftware() ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR_MIPMAP_LINEAR; }

// Filtering premultiplied colours keeps the hidden colour of transparent pixels from bleeding into
// their neighbours. Adding 127 rounds to the nearest: 201 at alpha 128 is 100.9 and becomes 101.
std::vector<PackedColor> Premultiplied(std::span<const PackedColor> pixels) {
    std::vector<PackedColor> result(pixels.begin(), pixels.end());
    for (PackedColor& pixel : result) {
        if (pixel.a == 255) continue;
        for (uint8_t* channel : {&pixel.r, &pixel.g, &pixel.b}) *channel = (*channel * pixel.a + 127) / 255;
    }
    return result;
}

struct GpuPicture {
    GlTexture texture;
    // Empty until the first upload, so it differs from any revision and a new picture is always
    // sent.
    std::optional<unsigned> revision;

    explicit GpuPicture(const PictureData&) {}
};

}  // namespace

GLuint BindPicture(const PictureData& picture) {
    auto& gpu = picture.gpu.Obtain<GpuPicture>(picture);
    glActiveTexture(GL_TEXTURE0 + kPictureUnit);
    glBindTexture(GL_TEXTURE_2D, gpu.texture);
    if (gpu.revision != picture.Revision()) {
        gpu.revision = picture.Revision();
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, picture.Width(), picture.Height(), 0, GL_RGBA, GL_UNSIGNED_BYTE,
                     Premultiplied(picture.Pixels()).data());
        SetSampling(GL_TEXTURE_2D, picture.mipmapped ? MipFilter() : GL_LINEAR,
                    picture.repeats ? GL_REPEAT : GL_CLAMP_TO_EDGE);
        // The smaller sizes are computed from the pixels just sent, so this has to follow the
        // upload. The pixels are let go last, once nothing here reads them.
        if (picture.mipmapped) glGenerateMipmap(GL_TEXTURE_2D);
        picture.LetPixelsGo();
    }
    return gpu.texture;
}

void LoadPatterns(GLuint texture) {
    const std::string strip = Decompress(Assets::Read(std::string(kPatternFile)));
    // The strip is a run of square layers one after another, so its length alone tells how many
    // there are.
    const auto layers = static_cast<GLsizei>(strip.size() / (kPatternSize * kPatternSize * sizeof(PackedColor)));
    glActiveTexture(GL_TEXTURE0 + kPatternUnit);
    glBindTexture(GL_TEXTURE_2D_ARRAY, texture);
    glTexImage3D(GL_TEXTURE_2D_ARRAY, 0, GL_RGBA8, kPatternSize, kPatternSize, layers, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 strip.data());
    SetSampling(GL_TEXTURE_2D_ARRAY, MipFilter(), GL_REPEAT);
    const std::string_view extensions = reinterpret_cast<const char*>(glGetString(GL_EXTENSIONS));
    // Setting the anisotropy without the extension is a GL error. The search leaves out the
    // prefix, so the name matches under any vendor's.
    if (!GlContext::IsSoftware() && extensions.find("texture_filter_anisotropic") != std::string_view::npos) {
        glTexParameterf(GL_TEXTURE_2D_ARRAY, GL_TEXTURE_MAX_ANISOTROPY_EXT, 4);
    }
    glGenerateMipmap(GL_TEXTURE_2D_ARRAY);
}

}  // namespace korvane
