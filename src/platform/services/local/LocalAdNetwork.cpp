/*
 * Plays the part of the advertising network on the local machine, with outcomes taken from
 * LocalAds. Load posts a reply that settles the outcome a frame later, and subclasses add what
 * happens on arrival. Events are raised from posted replies, so no handler runs inside the call
 * that caused it. Full-screen advertisements are used up by a show, while a banner stays loaded
 * and owns its view in the scene.
 */
#include "platform/core/Global.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Template.h"
#include "platform/services/AdNetwork.h"
#include "platform/services/local/LocalAds.h"
#include "platform/services/local/Replies.h"

namespace korvane {
namespace {

/// Loads, or fails to, a frame after it is asked.
template <class Interface>
class Loadable : public Interface {
public:
    explicit Loadable(AdSlot slot) : slot(slot) {}

    void Load(const AdRequest&) override {
        // A request is ignored when the advertisement is ready or already on its way, so repeated
        // calls bring one reply. The flag is set only if it is not ready.
        if (ready || std::exchange(loading, true)) return;
        PostReply(this, [this] { Arrive(); });
    }
    bool IsLoaded() const override { return ready; }

protected:
    virtual void OnArrival() {}

    const AdSlot slot;
    bool ready = false;

private:
    void Arrive() {
        // Cleared before any event, so that a handler of failedToLoad can ask again straight away.
        loading = false;
        const AdScript script = LocalAds::ScriptOf(slot);
        if (script == AdScript::Unavailable) return this->failedToLoad.Raise("No fill");
        if (script == AdScript::Failed) return this->failedToLoad.Raise("Internal error");
        // The advertisement is complete before the event: handlers of loaded may call Show or read
        // the content. The event comes last because a handler may destroy this object.
        ready = true;
        OnArrival();
        this->loaded.Raise();
    }

    bool loading = false;
};

class FullScreenAd : public Loadable<Advertisement> {
public:
    using Loadable::Loadable;

    void Show() override {
        // Taking the flag here means that a second Show does nothing until another Load has
        // arrived.
        if (!std::exchange(ready, false)) return;
        const bool isVideo = slot == AdSlot::Rewarded;
        // Opening and started are posted before Play, which may answer at once when scripted.
        // Replies keep their order, so rewarded and closed still follow them.
        PostReply(this, [this] { opening.Raise(); });
        if (isVideo) PostReply(this, [this] { started.Raise(); });
        // The card can outlive the advertisement. The Ref is then empty and the replies posted for
        // it are dropped, where a plain pointer would dangle.
        LocalAds::Play(slot, [self = Ref<FullScreenAd>(this), isVideo](AdResult result) {
            if (isVideo && result == AdResult::Finished)
                PostReply(self, [self] { self->rewarded.Raise({"Reward", 1}); });
            PostReply(self, [self] { self->closed.Raise(); });
        });
    }
};

class BannerAd : public Loadable<Advertisement> {
public:
    explicit BannerAd(BannerPlace place) : Loadable(AdSlot::Banner), place(place) {}
    ~BannerAd() override { RemoveView(); }

    void Show() override {
        hidden = false;
        // A banner asked for too early is shown by OnArrival instead, and one already on the
        // screen is not spawned or counted twice.
        if (!ready || view) return;
        // Indexed by BannerPlace, so the names must keep the order of that enumeration:
        // BottomRight is 2 and picks "Right".
        constexpr const char* kViews[] = {"Bottom", "Left", "Right"};
        view = Spawn(Template("services/Banner"));
        view->KeepAcrossScenes();
        view->FindChild(kViews[static_cast<size_t>(place)])->SetActive(true);
        LocalAds::CountShow(slot);
    }

    void Hide() override {
        hidden = true;
        RemoveView();
    }

private:
    /// A frame later, so that a banner hidden on loading never flashes up.
    void OnArrival() override {
        // The loaded event is raised between this post and its delivery, which gives a handler the
        // chance to call Hide.
        PostReply(this, [this] {
            if (!hidden) Show();
        });
    }

    // The view survives scene changes, so nothing but the banner removes it. Emptying the
    // reference lets a later Show spawn a new one without another Load.
    void RemoveView() {
        if (view) std::exchange(view, {})->Destroy();
    }

    BannerPlace place;
    bool hidden = false;
    Ref<SceneObject> view;
};

class NativeAd : public Loadable<NativeAdvertisement> {
public:
    NativeAd() : Loadable(AdSlot::Native) {}

    void Show() override {}
    const NativeAdContent& Content() const override { return content; }
    void Register(NativeAdView view, SceneObject&) override {
        // Show does nothing for this kind, so the headline, one part out of several, stands for
        // the whole and makes it count once.
        if (view == NativeAdView::Headline) LocalAds::CountShow(slot);
    }

private:
    void OnArrival() override {
        content = {.icon = Picture("ui/icons/medal"),
                   .adChoices = Picture("ui/icons/info"),
                   .pictures = {Picture("ui/art/backdrop")},
                   .headline = "Earn medals in every mission",
                   .callToAction = "Play",
                   .advertiser = "Korvane"};
    }

    NativeAdContent content;
};

class LocalAdNetwork : public AdNetwork {
public:
    void Initialise(const std::string&) override {}
    std::unique_ptr<Advertisement> MakeInterstitial() override {
        return std::make_unique<FullScreenAd>(AdSlot::Interstitial);
    }
    std::unique_ptr<Advertisement> MakeBanner(BannerPlace place) override { return std::make_unique<BannerAd>(place); }
    std::unique_ptr<NativeAdvertisement> MakeNative() override { return std::make_unique<NativeAd>(); }
    Advertisement& RewardedVideo() override { return rewardedVideo; }

private:
    // Its loaded state is shared as well: a video loaded for one caller can be used up by another.
    FullScreenAd rewardedVideo{AdSlot::Rewarded};
};

Global<LocalAdNetwork> network;

}  // namespace

AdNetwork& AdNetwork::Instance() { return *network; }

}  // namespace korvane
