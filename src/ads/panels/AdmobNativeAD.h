#pragma once

#include <memory>

#include "platform/scene/Component.h"

namespace korvane {

class Image;
class Label;
class NativeAdvertisement;

/// A panel that the game lays out around one native advertisement, shown once the advertisement has arrived.
class AdmobNativeAD : public Component {
public:
    static Ref<AdmobNativeAD> Instance() { return instance; }

    Ref<SceneObject> adNativePanel;  ///< hidden until filled
    Ref<Image> adIcon, adChoices, BodyImage;
    Ref<Label> adHeadline, adCallToAction, adAdvertiser;
    /// An advertisement has arrived, and the panel is not filled yet.
    bool nativeLoaded = false;

    AdmobNativeAD();
    ~AdmobNativeAD() override;

    void RequestNativeAd();

private:
    void OnCreate() override;
    void OnStart() override;
    void OnFrame() override;
    void OnDestroy() override;

    void Fill();

    static inline Ref<AdmobNativeAD> instance;
    std::unique_ptr<NativeAdvertisement> adNative;
};

/// Promotes one of the studio's other games, drawn anew each time the panel opens, and shows the static interstitial.
class CrossPromoter : public Component {
public:
    List<Ref<SceneObject>> promotionBtns;

    void OpenURL(std::string url);

private:
    void OnEnable() override;
};

}  // namespace korvane
