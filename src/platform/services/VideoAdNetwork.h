#pragma once

#include <functional>
#include <string>

#include "platform/core/Ref.h"

namespace korvane {

enum class AdResult { Failed, Skipped, Finished };

/// The network that shows videos by zone. An empty zone is its default one.
class VideoAdNetwork {
public:
    static VideoAdNetwork& Instance();
    virtual ~VideoAdNetwork() = default;

    virtual bool IsSupported() const = 0;
    virtual bool IsInitialised() const = 0;
    virtual void Initialise(const std::string& gameId, bool testMode = false) = 0;
    /// Never before `Initialise`.
    virtual bool IsReady(const std::string& zone) const = 0;
    /// `done` is called once, in a later frame, if `owner` is still there.
    virtual void Show(const std::string& zone, Ref<Referable> owner = {}, std::function<void(AdResult)> done = {}) = 0;
};

}  // namespace korvane
