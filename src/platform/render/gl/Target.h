#pragma once

#include "platform/render/Picture.h"
#include "platform/render/gl/GlObject.h"

namespace korvane {

/// Something to draw into: colour and depth of one size. Framebuffer 0 is the window.
struct TargetView {
    GLuint framebuffer = 0;
    int width = 0;
    int height = 0;
    /// Pictures hold their top row first and screens their bottom row, so pictures are drawn upside down.
    bool topFirst = false;
    bool alpha = false;

    void Bind() const;
    /// Copies the colour, resolving samples and stretching as needed (but not both at once).
    void CopyTo(const TargetView& other) const;
    PictureData ReadOpaque() const;
    /// With the alpha that was drawn, and the colours freed of it.
    PictureData ReadTranslucent() const;
};

/// An off-screen colour and depth buffer.
class OffscreenTarget {
public:
    /// Without an `alpha` channel, samples can be resolved straight into a window.
    OffscreenTarget(int width, int height, int samples, bool alpha = true);

    /// Draws into a texture, or a face of a cube map, from now on.
    void Attach(GLenum face, GLuint texture);
    const TargetView& View() const { return view; }

    /// Keeps `target` if it fits, else replaces it.
    static OffscreenTarget& Fit(std::optional<OffscreenTarget>& target, int width, int height, int samples = 0,
                                bool alpha = true);

private:
    GlFramebuffer framebuffer;
    GlRenderbuffer color;
    GlRenderbuffer depth;
    TargetView view;
    int samples;
};

}  // namespace korvane
