/*
 * Binds, copies and reads back framebuffers, and owns the off-screen ones. A TargetView only names
 * a framebuffer, while an OffscreenTarget owns the buffers behind its view, so a view must not
 * outlive its target. `topFirst` runs through all of it: Bind, CopyTo and the reading functions
 * each make up for the row order it states.
 */
#include "platform/render/gl/Target.h"

#include "platform/core/Fault.h"

namespace korvane {
namespace {

PictureData Read(const TargetView& view) {
    PictureData picture(view.width, view.height);
    const std::span<PackedColor> pixels = picture.Edit();
    glBindFramebuffer(GL_READ_FRAMEBUFFER, view.framebuffer);
    glReadPixels(0, 0, view.width, view.height, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    // glReadPixels delivers the bottom row first, so rows trade places from the outside in; with 5
    // rows, 0 swaps with 4 and 1 with 3, and the middle one stays.
    for (int y = 0; !view.topFirst && y < view.height / 2; ++y) {
        std::ranges::swap_ranges(pixels.subspan(y * view.width, view.width),
                                 pixels.subspan((view.height - 1 - y) * view.width, view.width));
    }
    return picture;
}

}  // namespace

void TargetView::Bind() const {
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glViewport(0, 0, width, height);
    // Drawing upside down reverses the winding of each triangle, so the front face has to switch
    // along or culling would remove the wrong side.
    glFrontFace(topFirst ? GL_CCW : GL_CW);
}

void TargetView::CopyTo(const TargetView& other) const {
    glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, other.framebuffer);
    const bool turned = topFirst != other.topFirst;
    // Swapping the destination's bottom and top edges makes the blit mirror the rows when the two
    // views disagree about their order.
    glBlitFramebuffer(0, 0, width, height, 0, turned ? other.height : 0, other.width, turned ? 0 : other.height,
                      GL_COLOR_BUFFER_BIT, width == other.width ? GL_NEAREST : GL_LINEAR);
}

PictureData TargetView::ReadOpaque() const {
    PictureData picture = Read(*this);
    for (PackedColor& pixel : picture.Edit()) pixel.a = 255;
    return picture;
}

// Divides the colours by alpha: 64 at alpha 128 becomes 127. Pixels of alpha 0 are skipped to
// avoid a division by zero, and a channel brighter than its alpha is capped at 255.
PictureData TargetView::ReadTranslucent() const {
    PictureData picture = Read(*this);
    for (PackedColor& pixel : picture.Edit()) {
        if (pixel.a == 0) continue;
        for (uint8_t* channel : {&pixel.r, &pixel.g, &pixel.b}) *channel = std::min(*channel * 255 / pixel.a, 255);
    }
    return picture;
}

OffscreenTarget::OffscreenTarget(int width, int height, int samples, bool alpha)
    : view{framebuffer, width, height, false, alpha}, samples(samples) {
    // The framebuffer stays bound after construction.
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    const auto attach = [&](GLuint buffer, GLenum format, GLenum attachment) {
        glBindRenderbuffer(GL_RENDERBUFFER, buffer);
        glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, format, width, height);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffer);
    };
    attach(color, alpha ? GL_RGBA8 : GL_RGB8, GL_COLOR_ATTACHMENT0);
    attach(depth, GL_DEPTH_COMPONENT24, GL_DEPTH_ATTACHMENT);
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
        throw Fault("Cannot draw a picture of {}x{}", width, height);
    }
}

// The depth buffer and the view's size stay as they were made, so the texture should have that
// size. It has one sample per pixel, so the target must have been made with `samples` 0 or the
// framebuffer is incomplete.
void OffscreenTarget::Attach(GLenum face, GLuint texture) {
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, face, texture, 0);
    view.topFirst = true;
}

OffscreenTarget& OffscreenTarget::Fit(std::optional<OffscreenTarget>& target, int width, int height, int samples,
                                      bool alpha) {
    // Compares the number of samples asked for, not what the driver granted, so a count that it
    // rounds up does not cause a new target on each call. A replaced target loses its contents.
    const bool fits = target && target->view.width == width && target->view.height == height &&
                      target->samples == samples && target->view.alpha == alpha;
    return fits ? *target : target.emplace(width, height, samples, alpha);
}

}  // namespace korvane
