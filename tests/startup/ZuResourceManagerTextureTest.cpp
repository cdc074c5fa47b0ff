// The resource manager's goods-picture calls: the registry's name test,
// textures by name with the stand-by image, the 2D-only form, and the core
// slots that reach them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/Hooks.h"
#include "platform/engine/AssetBundle.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/engine/TextAsset.h"
#include "platform/engine/Texture.h"
#include "startup/StartupRegistration.h"
#include "startup/ZuResourceManager.h"
#include "tests/startup/ResourceBundles.h"
#include "core/app/Roles.h"
#include "tests/support/CoreRoleDoubles.h"
#include "tests/support/TempDir.h"

namespace {

// Opens one bundle after Init, with a real 1 by 1 picture and a text asset that also ends in .png,
// so a texture load can meet an entry of the wrong type. RegisterStartup is left to the one test
// that needs the core slots.
class ZuResourceManagerTextureTest : public ::testing::Test {
protected:
    void SetUp() override {
        pf::SetLogEcho(false);
        resources().Init();
        dwtest::OpenAndRegister(dir, "icons", {{"Assets/Icons/Gem.png", "Texture2D", dwtest::Png(1, 1)},
                                               {"Assets/Icons/Note.png", "TextAsset", "text"}});
    }
    void TearDown() override { pf::AssetBundle::UnloadAllAssetBundles(true); }
    ZuResourceManager& resources() { return ZuResourceManager::Instance(); }

    pf::Engine engine;
    dwtest::TempDir dir;
};

TEST_F(ZuResourceManagerTextureTest, TexturesLoadByNameWithTheStandByImageForAMissingOne) {
    EXPECT_TRUE(resources().IsExistResource("Gem.png"));
    EXPECT_TRUE(resources().IsExistResource("gem.PNG"));
    // The registry test takes the name whole and ignores only letter case: "Gem.jpg.png" is not
    // cut down to "Gem.png". LoadTexture differs, since it swaps the extension of "Gem.jpg" before
    // it looks.
    EXPECT_FALSE(resources().IsExistResource("Gem.jpg.png"));
    EXPECT_FALSE(resources().IsExistResource("Ruby.png"));
    EXPECT_FALSE(resources().IsExistResource(""));

    pf::Texture* gem = resources().LoadTexture("Icons/Gem", true);
    ASSERT_NE(gem, nullptr);
    EXPECT_EQ(resources().LoadTexture("Gem.jpg", false), gem) << "its extension gives way to \".png\"";
    // The key in the store is the bare file name in upper case with the new extension, so
    // "Icons/Gem" and "Gem.jpg" share one entry.
    EXPECT_EQ(resources().p_preloadRes(ZuE_PRELOAD_TYPE::Texture).count("GEM.PNG"), 1u);
    EXPECT_EQ(resources().LoadTexture("", true), nullptr);
    // This has to run before the "common" bundle is opened, because the stand-by image rainbow.png
    // comes from there. The same request for Ruby gives that image afterwards, so the first null
    // must not be remembered.
    EXPECT_EQ(resources().LoadTexture("Ruby", false), nullptr) << "no stand-by image yet";
    EXPECT_EQ(resources().LoadTexture("Note", false), nullptr) << "no texture";

    dwtest::OpenAndRegister(dir, "common", {{"Assets/Common/rainbow.png", "Texture2D", dwtest::Png(2, 2)}});
    pf::Texture* rainbow = resources().LoadTexture("Ruby", false);
    ASSERT_NE(rainbow, nullptr);
    EXPECT_NE(rainbow, gem);
    // The 2D form falls back to the same stand-by object and shares loaded textures with
    // LoadTexture, as the equal addresses show.
    EXPECT_EQ(resources().LoadTexture2D("Ruby", false), rainbow);
    EXPECT_EQ(resources().LoadTexture2D("Gem", false), gem);
}

TEST_F(ZuResourceManagerTextureTest, TheCoreSlotsReachTheResourceManager) {
    // The slot is looked up after RegisterStartup, which puts the resource manager behind it.
    // Comparing addresses then shows that the slot and the direct call reach the same loaded
    // texture.
    RegisterStartup();
    ASSERT_NE(dw::RoleOf<dw::CoreResources>(), nullptr);
    EXPECT_TRUE(dw::RoleOf<dw::CoreResources>()->IsExistResource("Gem.png"));
    pf::Texture2D* gem = resources().LoadTexture2D("Gem", false);
    ASSERT_NE(gem, nullptr);
    EXPECT_EQ(dw::RoleOf<dw::CoreResources>()->LoadTexture("Gem", true), gem);
    EXPECT_EQ(dw::RoleOf<dw::CoreResources>()->LoadTexture2D("Gem", true), gem);
}

} // namespace
