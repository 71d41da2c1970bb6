#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/core/Signal.h"
#include "platform/render/Picture.h"

namespace korvane {

class SceneObject;

struct AdRequest {
    std::string unitId;
    /// Devices that are to get test advertisements.
    std::vector<std::string> testDevices;
};

struct AdReward {
    std::string type;
    int amount = 0;
};

/// One advertising slot. Its events come at the start of a later frame, never from inside a call, and end with it.
/// A handler may destroy it.
class Advertisement : public Referable {
public:
    virtual ~Advertisement() = default;

    virtual void Load(const AdRequest& request) = 0;
    virtual bool IsLoaded() const = 0;
    /// An interstitial or a video must be loaded, and is used up by this. A banner shows from when it has loaded,
    /// unless it was hidden.
    virtual void Show() = 0;
    /// Only a banner can be hidden.
    virtual void Hide() {}

    Signal<> loaded;
    Signal<const std::string&> failedToLoad;
    // A show raises these in this order; only a video starts, and only one watched to its end rewards.
    Signal<> opening;
    Signal<> started;
    Signal<const AdReward&> rewarded;
    Signal<> closed;
    Signal<> leavingApplication;
};

/// The parts of an advertisement that the game lays out itself.
struct NativeAdContent {
    Picture icon;
    Picture adChoices;
    std::vector<Picture> pictures;
    std::string headline;
    std::string callToAction;
    std::string advertiser;
};

enum class NativeAdView { Icon, AdChoices, Picture, Headline, CallToAction, Advertiser };

class NativeAdvertisement : public Advertisement {
public:
    /// Empty until it has loaded.
    virtual const NativeAdContent& Content() const = 0;
    /// Tells the network which object shows a part.
    virtual void Register(NativeAdView view, SceneObject& object) = 0;
};

enum class BannerPlace { Bottom, BottomLeft, BottomRight };

/// The network of interstitials, banners, native advertisements and one rewarded video.
class AdNetwork {
public:
    static AdNetwork& Instance();
    virtual ~AdNetwork() = default;

    virtual void Initialise(const std::string& applicationId) = 0;
    virtual std::unique_ptr<Advertisement> MakeInterstitial() = 0;
    virtual std::unique_ptr<Advertisement> MakeBanner(BannerPlace place) = 0;
    virtual std::unique_ptr<NativeAdvertisement> MakeNative() = 0;
    /// The one that all callers share.
    virtual Advertisement& RewardedVideo() = 0;
};

}  // namespace korvane
