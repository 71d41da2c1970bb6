/*
 * Compiles shader variants on demand and keeps them. A variant is a file name plus a set of switch
 * bits, which become defines placed before the file's text. Building one links both stages, sets
 * the uniforms that never change and looks up the rest. Later uses find it in the map, and switch
 * programs only when another one was current.
 */
#include "platform/render/gl/Programs.h"

#include "platform/core/Assets.h"
#include "platform/core/Fault.h"
#include "platform/render/Patterns.h"
#include "platform/render/gl/Textures.h"

namespace korvane {
namespace {

// Position is meaning: bit n defines the name at index n, so LAMPS, at index 5, answers to 32. The
// order must match the switch constants.
constexpr std::string_view kSwitchNames[] = {"FIGURE", "PICTURE", "CUTOUT", "UNLIT",      "WATER", "LAMPS", "SHADOWS",
                                             "PROBE",  "FINE",    "SOFT",   "DEPTH_ONLY", "NIGHT", "CONES"};

constexpr std::pair<const char*, TextureUnit> kSamplers[] = {{"uPicture", kPictureUnit},
                                                             {"uPatterns", kPatternUnit},
                                                             {"uShadowMap", kShadowUnit},
                                                             {"uRoughShadowMap", kRoughShadowUnit},
                                                             {"uProbe", kProbeUnit}};

std::string Preamble(GLenum stage, unsigned switches) {
    // GLSL wants the version before all else, so the shader files cannot state their own.
    std::string text =
        "#version 300 es\nprecision highp float;\nprecision highp int;\nprecision highp sampler2D;\n"
        "precision highp sampler2DArray;\nprecision highp sampler2DShadow;\n";
    // One file serves both stages: VARYING declares an output in the vertex stage and the matching
    // input in the fragment stage.
    text += stage == GL_VERTEX_SHADER ? "#define VERTEX\n#define VARYING out\n" : "#define VARYING in\n";
    text += fmt::format("#define STAIN_LAYER {}\n#define WAVE_LAYER {}\n#define CLOUD_LAYER {}\n", kStainLayer,
                        kWaveLayer, kCloudLayer);
    for (size_t bit = 0; bit < std::size(kSwitchNames); ++bit) {
        if (switches >> bit & 1) text += fmt::format("#define {}\n", kSwitchNames[bit]);
    }
    return text;
}

GLuint Link(std::string_view shader, unsigned switches) {
    const std::string source = Assets::Read(fmt::format("shaders/{}.glsl", shader));
    const GLuint program = glCreateProgram();
    std::string complaints;
    char log[2048] = "";
    for (const GLenum stage : {GL_VERTEX_SHADER, GL_FRAGMENT_SHADER}) {
        const std::string text = Preamble(stage, switches) + source;
        const char* start = text.c_str();
        const GLuint object = glCreateShader(stage);
        glShaderSource(object, 1, &start, nullptr);
        glCompileShader(object);
        glGetShaderInfoLog(object, sizeof log, nullptr, log);
        // A failed compilation is not acted on here. It makes the link fail, and the logs of both
        // stages then go into the Fault.
        complaints += log;
        glAttachShader(program, object);
        // Attached shaders are only marked for deletion, and go when the program does.
        glDeleteShader(object);
    }
    glLinkProgram(program);
    GLint linked = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &linked);
    if (linked) return program;
    glGetProgramInfoLog(program, sizeof log, nullptr, log);
    // The log is read before the program is deleted, and the deletion comes before the throw, so
    // that nothing is left behind.
    glDeleteProgram(program);
    throw Fault("Shader {} ({:#x}) does not compile: {}{}", shader, switches, complaints, log);
}

Program Build(std::string_view shader, unsigned switches) {
    const GLuint name = Link(shader, switches);
    const auto find = [name](const char* uniform) { return glGetUniformLocation(name, uniform); };
    // glUniform calls act on the current program, so it must be made current first.
    glUseProgram(name);
    for (const auto& [sampler, unit] : kSamplers) glUniform1i(find(sampler), unit);
    // Reads the looks as one run of floats, so each must be exactly four floats with tilesPerMetre
    // first.
    glUniform4fv(find("uSurfaces"), kSurfaceKinds, &kSurfaceLooks[0].tilesPerMetre);
    return {name,           find("uViewProjection"), find("uView"),  find("uMaterial"), find("uShadow"),
            find("uLamps"), find("uLampCount"),      find("uBones"), find("uLens"),     find("uSky")};
}

}  // namespace

Program& Programs::Use(std::string_view shader, unsigned switches) {
    auto found = programs.find({shader, switches});
    if (found == programs.end()) found = programs.emplace(std::pair(shader, switches), Build(shader, switches)).first;
    // Build changes the current program without touching `current`, but a new entry always differs
    // from it and is bound here. Comparing addresses relies on the map never moving its entries.
    if (current != &found->second) glUseProgram(found->second.name);
    current = &found->second;
    return found->second;
}

}  // namespace korvane
