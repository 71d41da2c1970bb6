#include "platform/core/Files.h"
#include "platform/storage/Bundle.h"
#include "services/StandIn.h"
#include "support/DriveTest.h"

namespace korvane {
namespace {

/// The splash screen's download of the store's expansion file, which nothing in the game starts.
class ExpansionDownload : public DriveTest {
protected:
    Path Stored() const { return userFolder.Location() / "expansion" / "main.9.com.korvane.game.obb"; }

    services::StandIns standIns{"127.0.0.84", {"content"}};
};

TEST_F(ExpansionDownload, TheExpansionFileIsFetchedAndStoredWhole) {
    for (const auto& [key, value] : standIns.Settings()) options.settings.push_back(key + "=" + value);
    // The splash's animation moves on to the logo after a few seconds; held still, the download may take as long as a
    // busy machine needs, for the driver's clock keeps to the wall clock while the request is open.
    Drive("load SplashScene\nset Animator.enabled false\ncall SplashScreen.DownloadObb");
    for (int tries = 0; tries < 40 && !std::filesystem::exists(Stored()); ++tries) Drive("wait 0.5");
    ASSERT_TRUE(std::filesystem::exists(Stored()));
    const Bundle::Opened expansion = Bundle::FromBytes(ReadFile(Stored()).value_or(""));
    ASSERT_TRUE(expansion.bundle) << expansion.error;
    EXPECT_TRUE(expansion.bundle->Has("gameplay1scene.bundle"));
    EXPECT_TRUE(expansion.bundle->Has("gameplay1resources.bundle"));
}

TEST_F(ExpansionDownload, AFailedDownloadStoresNothing) {
    options.settings.push_back("content.expansionHost=http://127.0.0.84:1");
    Drive("load SplashScene\ncall SplashScreen.DownloadObb\nwait 0.5");
    EXPECT_FALSE(std::filesystem::exists(Stored().parent_path()));
}

}  // namespace
}  // namespace korvane
