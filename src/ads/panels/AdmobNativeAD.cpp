/*
 * Fills a panel with a native advertisement, and separately runs a promotion panel that shows one
 * randomly drawn button. For the native panel, OnStart sends the request, the network's event sets
 * a flag, and OnFrame consumes that flag and calls Fill. The promotion panel does its work each
 * time it is enabled.
 */
#include "ads/panels/AdmobNativeAD.h"

#include "ads/manager/AdsManagerJQ.h"
#include "frontend/Links.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/scene/Registration.h"
#include "platform/services/AdNetwork.h"
#include "platform/services/Device.h"
#include "platform/storage/Settings.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"

namespace korvane {

KORVANE_COMPONENT(AdmobNativeAD,
                  FIELDS(adNativePanel, adIcon, adChoices, BodyImage, adHeadline, adCallToAction, adAdvertiser,
                         nativeLoaded),
                  OPERATIONS(RequestNativeAd));
KORVANE_COMPONENT(CrossPromoter, FIELDS(promotionBtns), OPERATIONS(OpenURL));

AdmobNativeAD::AdmobNativeAD() = default;
AdmobNativeAD::~AdmobNativeAD() = default;

void AdmobNativeAD::OnCreate() {
    instance = this;
    adNativePanel->SetActive(false);
    // Comes before the request that OnStart makes through the same network object.
    AdNetwork::Instance().Initialise(Settings::Text("ads.applicationId"));
}

void AdmobNativeAD::OnStart() { RequestNativeAd(); }

void AdmobNativeAD::OnDestroy() {
    // A newer panel may have taken the place already; only the current holder clears it.
    if (instance == this) instance = nullptr;
}

void AdmobNativeAD::RequestNativeAd() {
    // A repeated request replaces, and so destroys, the previous advertisement. Both handlers are
    // connected before Load, so that an early answer is not missed.
    adNative = AdNetwork::Instance().MakeNative();
    // The network's event only notes the arrival; the next frame fills the panel.
    adNative->loaded.Connect(*this, [] {
        if (instance) instance->nativeLoaded = true;
    });
    adNative->failedToLoad.Connect(
        *this, [](const std::string& message) { Log::Info("Native ad failed to load{}", message); });
    adNative->Load({.unitId = Settings::Text("ads.nativeUnit")});
}

void AdmobNativeAD::OnFrame() {
    // Reading and clearing the flag in one step makes one arrival fill the panel once. The pointer
    // test covers a flag set with no request made.
    if (!std::exchange(nativeLoaded, false) || !adNative) return;
    Fill();
}

// Needs a loaded adNative, which OnFrame has checked for null.
void AdmobNativeAD::Fill() {
    NativeAdvertisement& ad = *adNative;
    const NativeAdContent& content = ad.Content();
    // Without pictures, BodyImage keeps what it had and is not registered.
    if (!content.pictures.empty()) {
        BodyImage->picture = content.pictures.front();
        ad.Register(NativeAdView::Picture, BodyImage->Object());
    }
    adIcon->picture = content.icon;
    adChoices->picture = content.adChoices;
    adHeadline->text = content.headline;
    adCallToAction->text = content.callToAction;
    adAdvertiser->text = content.advertiser;
    ad.Register(NativeAdView::Icon, adIcon->Object());
    ad.Register(NativeAdView::AdChoices, adChoices->Object());
    ad.Register(NativeAdView::Headline, adHeadline->Object());
    ad.Register(NativeAdView::CallToAction, adCallToAction->Object());
    ad.Register(NativeAdView::Advertiser, adAdvertiser->Object());
    // Comes last, so the panel appears only with its content in place.
    adNativePanel->SetActive(true);
}

void CrossPromoter::OnEnable() {
    // Clears the button left on by an earlier opening, so that just the drawn one shows.
    for (const Ref<SceneObject>& button : promotionBtns) button->SetActive(false);
    // The draw is used directly as an index: three buttons give 0, 1 or 2. An empty list skips it,
    // and the interstitial is still asked for.
    if (!promotionBtns.empty()) promotionBtns[Random::Range(0, promotionBtns.Count())]->SetActive(true);
    AdsManagerJQ::Instance().AdmobShowInterstitialStatic();
}

void CrossPromoter::OpenURL(std::string url) {
    // Content names the game's own promotion links, whose addresses are settings.
    if (const std::optional<Link> link = ParseEnum<Link>(url)) return OpenLink(*link);
    // Text that matches no Link name is passed on unchanged as an address.
    Device::OpenUrl(url);
}

}  // namespace korvane
