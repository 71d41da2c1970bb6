/*
 * Finds the video plug-in, loads it and keeps the codec object that its entry function returns.
 * The library is never closed, because that object's code lives in it.
 */
#include "platform/video/VideoCodec.h"

#include <dlfcn.h>

#include <stdexcept>

#include "platform/core/Files.h"

namespace korvane {
namespace {

void* OpenPlugin() {
    // Beside the program in a build; under lib/korvane/ once installed.
    const Path program = ProgramFolder();
    // With the program in /usr/bin, the second folder is /usr/lib/korvane.
    for (const Path& folder : {program, program.parent_path() / "lib/korvane"}) {
        if (void* const plugin = dlopen((folder / "korvane-video.so").c_str(), RTLD_NOW | RTLD_LOCAL)) return plugin;
    }
    return nullptr;
}

const VideoCodec& LoadPlugin() {
    void* const plugin = OpenPlugin();
    void* const entry = plugin ? dlsym(plugin, "KorvaneVideoCodec") : nullptr;
    if (!entry) throw std::runtime_error(std::string("the video plug-in cannot be loaded: ") + dlerror());
    return *reinterpret_cast<decltype(&KorvaneVideoCodec)>(entry)();
}

}  // namespace

const VideoCodec& VideoCodec::Instance() {
    // If loading throws, the static stays uninitialised and the next call tries again.
    static const VideoCodec& codec = LoadPlugin();
    return codec;
}

}  // namespace korvane
