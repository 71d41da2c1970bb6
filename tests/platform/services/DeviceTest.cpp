/*
 * Checks that the device's id outlasts a restart but belongs to the user's folder, and that links
 * are opened by their scheme, whatever its case, with everything else refused before it reaches
 * the system.
 */
#include "platform/services/Device.h"

#include "support/DriveTest.h"

namespace korvane {
namespace {

using TheDevice = DriveTest;

TEST_F(TheDevice, KeepsItsIdWithTheUsersFolder) {
    const auto idAfterRestart = [&] {
        Quit();
        Game();
        return Device::UniqueId();
    };
    const std::string first = idAfterRestart();
    EXPECT_EQ(idAfterRestart(), first);
    // The next start finds an empty folder and has to make a new id.
    options.data /= "other";
    EXPECT_NE(idAfterRestart(), first);
}

TEST_F(TheDevice, OpensOnlyWebAndMailLinks) {
    Game();
    for (const char* link : {"file:///etc/passwd", "javascript:alert(1)", "--help", "", " https://a", "https://a\nb"}) {
        EXPECT_FALSE(Device::OpenUrl(link)) << link;
    }
    for (const char* link : {"http://a.test", "HTTPS://a.test/?b=c", "mailto:a@b.test"}) {
        EXPECT_TRUE(Device::OpenUrl(link));
        EXPECT_THAT(Logged(), testing::Contains(testing::HasSubstr(std::string("Open URL: ") + link)));
    }
}

}  // namespace
}  // namespace korvane
