/*
 * Answers questions about the machine and opens links for the game. UniqueId reads the id file or
 * draws a new id on first use and answers from memory after that. OpenUrl filters a link, logs it
 * and hands it to SDL only once LetLinksOpen has been called. Both keep what they need in the one
 * DeviceState.
 */
#include "platform/services/Device.h"

#include <SDL.h>
#include <fmt/core.h>
#include <sys/utsname.h>

#include <algorithm>
#include <fstream>
#include <random>

#include "platform/core/Global.h"
#include "platform/core/Log.h"
#include "platform/core/Strings.h"
#include "platform/storage/UserFolder.h"

namespace korvane::Device {
namespace {

constexpr const char* kIdFile = "device-id";
constexpr size_t kIdLength = 32;
constexpr std::string_view kAllowedSchemes[] = {"http://", "https://", "mailto:"};

struct DeviceState {
    std::string id;
    bool linksOpen = false;
};

Global<DeviceState> state;

std::string FirstLine(const std::filesystem::path& path) {
    std::string line;
    std::getline(std::ifstream(path), line);
    return line;
}

std::string LoadOrDrawId() {
    const auto path = UserFolder::Path() / kIdFile;
    std::string id = FirstLine(path);
    // A missing file gives an empty line, which fails the length test, so a first run and a
    // damaged file both lead to a new id.
    if (id.size() == kIdLength && id.find_first_not_of("0123456789abcdef") == std::string::npos) return id;

    std::random_device draw;  // not the game's numbers: two players with one seed are still two players
    // Each draw is padded to eight digits, 255 becoming 000000ff, so that four always make the 32
    // that the next run checks for.
    id = fmt::format("{:08x}{:08x}{:08x}{:08x}", draw(), draw(), draw(), draw());
    if (!(std::ofstream(path) << id << std::endl)) Log::Error("Cannot write {}", path.string());
    return id;
}

bool IsSafeLink(std::string_view url) {
    const std::string lowered = ToLower(url);
    return std::ranges::any_of(kAllowedSchemes, [&](auto scheme) { return lowered.starts_with(scheme); }) &&
           std::ranges::none_of(url, [](unsigned char c) { return std::iscntrl(c); });
}

utsname SystemName() {
    utsname name{};
    uname(&name);
    return name;
}

}  // namespace

const std::string& UniqueId() {
    if (state->id.empty()) state->id = LoadOrDrawId();
    return state->id;
}

std::string Language() {
    const std::unique_ptr<SDL_Locale, decltype(&SDL_free)> locales(SDL_GetPreferredLocales(), SDL_free);
    // Only the first locale counts: a three-letter code such as "fil" gives "en", even if a
    // two-letter one follows.
    const bool named = locales && locales->language && std::string_view(locales->language).size() == 2;
    return named ? locales->language : "en";
}

std::string Model() {
    const std::string product = FirstLine("/sys/class/dmi/id/product_name");
    return product.empty() ? SystemName().machine : product;
}

std::string OperatingSystem() {
    const utsname name = SystemName();
    return fmt::format("{} {}", name.sysname, name.release);
}

bool OpenUrl(std::string_view url) {
    if (!IsSafeLink(url)) {
        Log::Warning("Refused to open a link that is not http, https or mailto");
        return false;
    }
    Log::Info("Open URL: {}", url);
    // A link that was only logged also answers true, so callers behave alike with and without a
    // browser.
    if (!state->linksOpen || SDL_OpenURL(std::string(url).c_str()) == 0) return true;
    Log::Error("The link could not be opened: {}", SDL_GetError());
    return false;
}

void LetLinksOpen() { state->linksOpen = true; }

}  // namespace korvane::Device
