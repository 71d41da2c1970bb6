/*
 * Maps the device's language code to a language name and sets that as the default when the
 * component is created.
 */
#include "state/language/DefaultLanguageSelector.h"

#include "platform/scene/Registration.h"
#include "platform/services/Device.h"
#include "platform/text/Localisation.h"

namespace korvane {
namespace {

constexpr std::pair<std::string_view, std::string_view> kLanguageOfCode[] = {
    {"ar", "Arabic"},     {"fr", "French"},  {"de", "German"},  {"ja", "Japanese"}, {"zh", "Chinese"},
    {"pt", "Portuguese"}, {"es", "Spanish"}, {"tr", "Turkish"}, {"ru", "Russian"}};

}  // namespace

KORVANE_COMPONENT(DefaultLanguageSelector);

// The match is exact: "de" gives German, while "DE" or an unlisted "it" gives English. The view
// refers to constant text and stays valid.
std::string_view LanguageForDevice(std::string_view code) {
    for (const auto& [known, language] : kLanguageOfCode) {
        if (known == code) return language;
    }
    return "English";
}

void DefaultLanguageSelector::OnCreate() { Localisation::SetDefaultLanguage(LanguageForDevice(Device::Language())); }

}  // namespace korvane
