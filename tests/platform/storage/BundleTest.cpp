/*
 * Checks packing, opening and mounting of asset bundles. A test packs entries in memory, and Open
 * writes them to a temporary file and opens that with the expected version, giving either a bundle
 * or the reason for refusal. Mounted bundles then serve the ordinary asset look-ups until they are
 * unmounted.
 */
#include "platform/storage/Bundle.h"

#include "platform/audio/Sound.h"
#include "support/EngineTest.h"

namespace korvane {
namespace {

constexpr std::string_view kVersion = "0123456789abcdef0123456789abcdef";

class Bundles : public EngineTest {
protected:
    Bundle::Opened Open(const std::string& bytes) {
        WriteFile(folder.Location() / "content.zip", bytes);
        return Bundle::Open(folder.Location() / "content.zip", kVersion);
    }

    TemporaryFolder folder;
};

TEST_F(Bundles, ServeTheirAssetsWhileMounted) {
    // 4000 samples of one channel at 8000 per second last the 0.5 seconds checked below.
    const std::string sound = SoundData{8000, 1, std::vector<int16_t>(4000)}.Save();
    const auto [bundle, error] =
        Open(Bundle::Pack({{"sounds/extra/hum.sound", sound}, {"scenes/Extra.tree", "x"}}, kVersion));
    ASSERT_TRUE(bundle) << error;
    EXPECT_EQ(bundle->ScenePaths(), std::vector<std::string>{"scenes/Extra.tree"});
    EXPECT_EQ(bundle->Find<SoundData>("hum")->Length(), 0.5f);
    // A name has to match from the start of a path part, so the mere ending "um" of "hum" finds
    // nothing.
    EXPECT_FALSE(bundle->Find<SoundData>("um"));

    Assets::Mount(bundle);
    EXPECT_EQ(Sound("extra/hum")->Length(), 0.5f);
    Assets::Unmount(*bundle);
    EXPECT_FALSE(Sound("extra/hum").Exists());
}

TEST_F(Bundles, AreRefusedWithAReason) {
    const std::string good = Bundle::Pack({{"a", "payload"}}, kVersion);
    // A zip archive has its directory at the end, so half a file is no bundle at all. Backslashes
    // count as separators too, or "..\a" would slip through where they divide paths.
    const std::pair<std::string, const char*> cases[] = {
        {"", "The file is no bundle"},
        {"<html>Not found</html>", "The file is no bundle"},
        {good.substr(0, good.size() / 2), "The file is no bundle"},
        {Bundle::Pack({{"a", "x"}}, "another"), "The bundle is of another version"},
        {Bundle::Pack({{"scenes/../../a", "x"}}, kVersion), "An entry points outside the bundle"},
        {Bundle::Pack({{"/a", "x"}}, kVersion), "An entry points outside the bundle"},
        {Bundle::Pack({{"..\\a", "x"}}, kVersion), "An entry points outside the bundle"}};
    for (const auto& [bytes, reason] : cases) EXPECT_EQ(Open(bytes).error, reason);
    EXPECT_FALSE(Bundle::Open(folder.Location() / "absent.zip", kVersion).bundle);
}

TEST_F(Bundles, NeverGiveOutADamagedEntry) {
    std::string bytes = Bundle::Pack({{"name", "payload"}}, kVersion);
    ASSERT_TRUE(Bundle::FromBytes(bytes).bundle);
    // Flips one bit just behind the entry's name, where the archive holds its content, and leaves
    // the directory intact.
    bytes[bytes.find("name") + 6] ^= 1;
    EXPECT_EQ(Bundle::FromBytes(bytes).error, "The bundle is damaged");
    // Opening from a file does not read the contents, so the damage shows only when the entry is
    // read, which then gives nothing.
    EXPECT_EQ(Open(bytes).bundle->Read("name"), std::nullopt);
}

}  // namespace
}  // namespace korvane
