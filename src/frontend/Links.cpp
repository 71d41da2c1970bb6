/*
 * Makes the address of each outside page or mail and opens it. An empty address means that the
 * link is not available, and HasLink, OpenLink and NeedsLink all go by that. Addresses are built
 * anew on each call from the settings and the game state, with the platform fixed at compile time.
 */
#include "frontend/Links.h"

#include "platform/net/Url.h"
#include "platform/scene/Component.h"
#include "platform/scene/Registration.h"
#include "platform/services/Device.h"
#include "platform/storage/Settings.h"
#include "state/BuildIdentity.h"
#include "state/GameState.h"

namespace korvane {
namespace {

enum class Handset { Android, IPhone, None };
#if defined(__ANDROID__)
constexpr Handset kHandset = Handset::Android;
#elif defined(__IPHONE_OS_VERSION_MIN_REQUIRED)
constexpr Handset kHandset = Handset::IPhone;
#else
constexpr Handset kHandset = Handset::None;
#endif
constexpr bool kOnIPhone = kHandset == Handset::IPhone;

std::string StorePage() {
    const GameState& state = GameState::GetInstance();
    return kOnIPhone ? state.appleAppStoreURL : kHandset == Handset::Android ? state.googlePlayURL : state.otherURL;
}

std::string FeedbackMail(std::string_view buildLines) {
    const std::string& address = GameState::GetInstance().supportEmail;
    // Without a support address the whole link is empty, so the feedback button can be hidden.
    if (address.empty()) return {};
    const std::string body =
        fmt::format("\n\n\n\n________\n\nPlease Do Not Modify This\n\n{}Model: {}\n\nOS: {}\n\n________", buildLines,
                    Device::Model(), Device::OperatingSystem());
    return "mailto:" + address + "?" + EncodeFields({{"subject", "FEEDBACK/SUGGESTION"}, {"body", body}});
}

std::string SharePage(std::string_view hostSetting, std::string_view path, std::string pageField,
                      HttpFields query = {}) {
    const GameState& state = GameState::GetInstance();
    // Unlike StorePage, this has no third case: everything but an iPhone shares the Google Play
    // page.
    const std::string& page = kOnIPhone ? state.appleAppStoreURL : state.googlePlayURL;
    if (page.empty()) return {};
    // The page goes after the fields passed in, so Twitter's query has "text" first and then
    // "url".
    query.emplace_back(std::move(pageField), page);
    return WebService{Settings::Text(hostSetting), "https"}.Url(path, query);
}

}  // namespace

std::string AddressOf(Link link) {
    switch (link) {
        case Link::Store: return StorePage();
        case Link::MenuFeedback:
            return FeedbackMail(fmt::format("App Version:{}\n\nApp Build Code:{}\n\n", CurrentBundleVersion::version,
                                            CurrentBundleCode::bundleCode));
        case Link::MissionFeedback: return FeedbackMail({});
        case Link::Facebook: return SharePage("links.facebookHost", "/sharer/sharer.php", "u");
        case Link::Google: return SharePage("links.googleHost", "/share", "url");
        case Link::Twitter: return SharePage("links.twitterHost", "/share", "url", {{"text", "Korvane"}});
        case Link::Developer: return Settings::Text(kOnIPhone ? "links.iosDeveloper" : "links.androidDeveloper");
        default: break;
    }
    // The promotions must stay together and in order in the enum, since the setting's number is
    // the distance from the first: Promotion3 is two past Promotion1, which gives
    // "links.promotion3".
    const int number = static_cast<int>(link) - static_cast<int>(Link::Promotion1) + 1;
    // On an iPhone promotions have no address at all.
    return kOnIPhone ? std::string() : Settings::Text(fmt::format("links.promotion{}", number));
}

void OpenLink(Link link) {
    if (HasLink(link)) Device::OpenUrl(AddressOf(link));
}

/// Hides its object unless one of the links is set.
class NeedsLink : public Component {
public:
    List<Link> links;

private:
    // One available link is enough to keep the object; an empty list hides it.
    void OnStart() override { Object().SetActive(std::ranges::any_of(links, HasLink)); }
};

KORVANE_COMPONENT(NeedsLink, FIELDS(links));

}  // namespace korvane
