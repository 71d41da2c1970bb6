/*
 * Downloads a JSON document and rebuilds the manager's win, lose, pause, banner and rewarded
 * placements from it. GetRequest waits for the answer and passes the body to
 * SetupPrioritySettings, which assigns one placement at a time. The helpers report a fault by
 * throwing BadPlacement, which is caught only there.
 */
#include "ads/manager/AdsManagerJQ.h"
#include "platform/core/Json.h"
#include "platform/core/Log.h"
#include "platform/core/Strings.h"
#include "platform/net/Http.h"

// The placement document that can reorder the networks and switch placements off without a new build.
namespace korvane {
namespace {

using Networks = AdsManagerJQ::AllAdNetworks;
using Placement = AdsManagerJQ::Placement_Status;

/// Stops the application of a document at its first fault; what came before stays applied.
struct BadPlacement {
    // Ends the logged warning, as in: stops where it has no "Win".
    std::string reason;
};

const Json& Member(const Json& object, const char* key) {
    if (!object.is_object() || !object.contains(key)) throw BadPlacement{fmt::format("no \"{}\"", key)};
    return object.at(key);
}

// Takes a network by name or by index, so "Google" and 2 give the same result.
Networks NetworkOf(const Json& entry) {
    if (entry.is_string()) {
        if (const auto named = ParseEnum<Networks>(entry.get<std::string>())) return *named;
    } else if (entry.is_number_integer()) {
        const auto value = entry.get<int64_t>();
        // Checked before the cast. Adcolony is the last enumerator, so 3 passes while 4 and -1
        // throw; a network added after it must move this bound.
        if (value >= 0 && value <= static_cast<int64_t>(Networks::Adcolony)) return static_cast<Networks>(value);
    }
    throw BadPlacement{fmt::format("{} names no network", entry.dump())};
}

Placement ReadPlacement(const Json& object, AdsManagerJQ::AdPlacements kind) {
    const Json& enabled = Member(object, "Enabled");
    const Json& priority = Member(object, "PriorityString");
    if (!enabled.is_boolean()) throw BadPlacement{"\"Enabled\" is not true or false"};
    if (!priority.is_array()) throw BadPlacement{"\"PriorityString\" is not a list"};
    std::vector<Networks> networks;
    for (const Json& entry : priority) networks.push_back(NetworkOf(entry));
    // Reached only when every entry was valid, so one unknown network rejects the whole placement.
    // An empty list is accepted. The list is new, so copies of the old placement keep theirs.
    return {kind, std::make_shared<const std::vector<Networks>>(std::move(networks)), enabled.get<bool>()};
}

}  // namespace

// The address is taken by value because it is read again after the wait, when the caller's string
// may be gone.
Routine AdsManagerJQ::GetRequest(std::string uri) {
    const WebRequest request = Http::Get(uri);
    co_await request;
    const std::vector<std::string> pieces = Split(uri, '/');
    const std::string logName = pieces.empty() ? uri : pieces.back();
    // A page of the file host that says it is missing is not a network error: it is handed on, and is not JSON.
    if (request.Failed() && request.Status() == 0) {
        Log::Error("{}: Error: {}", logName, request.Error());
        co_return;
    }
    Log::Error("{}:\nReceived: {}", logName, request.Body());
    SetupPrioritySettings(request.Body());
}

void AdsManagerJQ::SetupPrioritySettings(const std::string& data) {
    // With exceptions off, malformed text gives a discarded value, and the return below leaves the
    // placements as they were.
    const Json document = Json::parse(data, nullptr, false);
    if (document.is_discarded() || !document.is_object()) return;
    try {
        const Json& interstitials = Member(document, "Interstitial_Placement");
        // Each assignment happens after its placement has been read in full. If "Lose" lacks
        // "Enabled", Game_Win is already new, while Game_Lose and those after it keep their former
        // values.
        Game_Win = ReadPlacement(Member(interstitials, "Win"), AdPlacements::GameWin);
        Game_Lose = ReadPlacement(Member(interstitials, "Lose"), AdPlacements::GameLose);
        Game_Pause = ReadPlacement(Member(interstitials, "Pause"), AdPlacements::GamePause);
        BannerView = ReadPlacement(Member(document, "Banner_Placement"), AdPlacements::BannerView);
        RewardedVideoPlacements = ReadPlacement(Member(document, "RewardedVideo_Placement"), AdPlacements::RewardedAd);
    } catch (const BadPlacement& fault) {
        Log::Warning("The placement data stops where it has {}", fault.reason);
    }
}

}  // namespace korvane
