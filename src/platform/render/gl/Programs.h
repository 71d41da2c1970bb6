#pragma once

#include <GLES3/gl3.h>

#include <map>
#include <string_view>

namespace korvane {

/// The switches that a shader of content/shaders is compiled with.
enum ShaderSwitch : unsigned {
    kFigureSwitch = 1 << 0,
    kPictureSwitch = 1 << 1,
    kCutoutSwitch = 1 << 2,
    kUnlitSwitch = 1 << 3,
    kWaterSwitch = 1 << 4,
    kLampsSwitch = 1 << 5,
    kShadowsSwitch = 1 << 6,
    kProbeSwitch = 1 << 7,
    kFineSwitch = 1 << 8,
    kSoftSwitch = 1 << 9,
    kDepthOnlySwitch = 1 << 10,
    kNightSwitch = 1 << 11,
    kConesSwitch = 1 << 12,
};

/// A linked shader and where its uniforms are; -1 for those that it lacks.
struct Program {
    GLuint name;
    GLint viewProjection, view, material, shadow, lamps, lampCount, bones, lens, sky;
    /// Which view's uniforms it holds.
    unsigned viewStamp = 0;
};

class Programs {
public:
    /// Compiles on first use; throws a Fault with the compiler's words. `shader` must be a literal.
    Program& Use(std::string_view shader, unsigned switches);

private:
    std::map<std::pair<std::string_view, unsigned>, Program> programs;
    const Program* current = nullptr;
};

}  // namespace korvane
