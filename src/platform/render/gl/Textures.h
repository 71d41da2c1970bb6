#pragma once

#include "platform/render/gl/GlObject.h"

namespace korvane {

class PictureData;

/// The texture units, by what the shaders read from each.
enum TextureUnit { kPictureUnit, kPatternUnit, kShadowUnit, kRoughShadowUnit, kProbeUnit };

/// Binds the picture to kPictureUnit, sending its pixels first if they are new, and returns its texture.
GLuint BindPicture(const PictureData& picture);

/// Fills `texture` from the baked strip of surface patterns and leaves it bound to kPatternUnit.
void LoadPatterns(GLuint texture);

}  // namespace korvane
