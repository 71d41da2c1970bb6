/*
 * Switches drawing and quality, and saves captured frames as PNG files, for the driver's commands.
 */
#include "drive/Command.h"
#include "platform/core/Files.h"
#include "platform/render/Graphics.h"

namespace korvane::drive {
namespace {

// Any other word is a Fault and does not count as a no, so a mistyped `render onn` changes
// nothing.
bool Choose(const std::string& word, std::string_view yes, std::string_view no) {
    if (word != yes && word != no) throw Fault("expected {} or {}, not \"{}\"", yes, no, word);
    return word == yes;
}

Json Render(Driver&, const Arguments& arguments) {
    Graphics::SetDrawing(Choose(arguments[0], "on", "off"));
    return {};
}

Json SetQuality(Driver&, const Arguments& arguments) {
    Graphics::SetQuality(Choose(arguments[0], "high", "low") ? Quality::High : Quality::Low);
    return {};
}

Json Shot(Driver&, const Arguments& arguments) {
    // A relative name is resolved against the process's current directory.
    WriteFile(std::filesystem::absolute(arguments[0]), Graphics::Capture().EncodePng());
    return {};
}

KORVANE_COMMAND("render on|off", Render);
KORVANE_COMMAND("quality high|low", SetQuality);
KORVANE_COMMAND("shot FILE.png", Shot);

}  // namespace
}  // namespace korvane::drive
