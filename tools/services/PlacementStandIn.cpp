/*
 * Serves one fixed JSON text on the path that its own setting points to. The answer depends on no
 * stored state, so the route needs no lock.
 */
#include "services/StandIn.h"

namespace korvane::services {
namespace {

/// The advertising placements, as the file host serves them in its direct-download form.
class PlacementStandIn : public StandIn {
public:
    HttpFields Settings(const std::string& host) const override {
        // The path and the dl=1 query must stay in step with the route in Mount, which refuses a
        // request without that query.
        return {{"ads.placementUrl", fmt::format("http://{}/s/korvane/PlacementDataKORVANE.txt?dl=1", host)}};
    }

    void Mount(httplib::Server& server) override {
        server.Get(
            "/s/korvane/PlacementDataKORVANE.txt", [](const httplib::Request& request, httplib::Response& response) {
                if (request.get_param_value("dl") != "1")
                    return Refuse(response, 404, "Only the direct download is served");
                // One record serves the three interstitial moments and the rewarded video; the
                // banner has its own list, without VideoNetwork.
                const Json placement = {{"Enabled", true}, {"PriorityString", {"VideoNetwork", "Google", "Facebook"}}};
                response.set_content(
                    Json{{"Interstitial_Placement", {{"Win", placement}, {"Lose", placement}, {"Pause", placement}}},
                         {"Banner_Placement", {{"Enabled", true}, {"PriorityString", {"Google", "Facebook"}}}},
                         {"RewardedVideo_Placement", placement}}
                        .dump(2),
                    "text/plain");
            });
    }
};

KORVANE_STAND_IN("placement", PlacementStandIn);

}  // namespace
}  // namespace korvane::services
