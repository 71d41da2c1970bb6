#include "platform/video/VideoCodec.h"

#include <dlfcn.h>

#include <stdexcept>

#include "platform/core/Files.h"

namespace korvane {
namespace {

const VideoCodec& LoadPlugin() {
    void* const plugin = dlopen((ProgramFolder() / "korvane-video.so").c_str(), RTLD_NOW | RTLD_LOCAL);
    void* const entry = plugin ? dlsym(plugin, "KorvaneVideoCodec") : nullptr;
    if (!entry) throw std::runtime_error(std::string("the video plug-in cannot be loaded: ") + dlerror());
    return *reinterpret_cast<decltype(&KorvaneVideoCodec)>(entry)();
}

}  // namespace

const VideoCodec& VideoCodec::Instance() {
    static const VideoCodec& codec = LoadPlugin();
    return codec;
}

}  // namespace korvane
