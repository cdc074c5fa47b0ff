// The resource manager's goods-picture calls: the exact-name test, textures
// by name with the placeholder, the 2D-only form, and the core slots that
// reach them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/Hooks.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/engine/Resources.h"
#include "platform/engine/TextAsset.h"
#include "platform/engine/Texture.h"
#include "startup/StartupRegistration.h"
#include "startup/ZuResourceManager.h"

namespace {

class ZuResourceManagerTextureTest : public ::testing::Test {
protected:
    void SetUp() override {
        pf::SetLogEcho(false);
        pf::Resources::Register("Icons/Gem", gem);
        pf::Resources::Register("Icons/Note", pf::TextAsset::Create("Note", "text"));
    }
    ZuResourceManager& resources() { return ZuResourceManager::Instance(); }

    pf::Engine engine;
    pf::Texture2D* gem = pf::Texture2D::Create(1, 1);
    pf::Texture2D* rainbow = pf::Texture2D::Create(1, 1);
};

TEST_F(ZuResourceManagerTextureTest, TexturesLoadByNameWithThePlaceholderForAMissingOne) {
    EXPECT_TRUE(resources().IsExistResource("Icons/Gem.png"));
    EXPECT_FALSE(resources().IsExistResource("Icons/Gem.jpg.png"));
    EXPECT_FALSE(resources().IsExistResource("Icons/Ruby.png"));
    EXPECT_FALSE(resources().IsExistResource(""));

    EXPECT_EQ(resources().LoadTexture("Icons/Gem", true), gem);
    EXPECT_EQ(resources().LoadTexture("Icons/Gem.jpg", false), gem); // its extension gives way to ".png"
    EXPECT_EQ(resources().p_preloads()[PreloadType::Texture], std::vector<std::string>{"Icons/Gem.png"});
    EXPECT_EQ(resources().LoadTexture("", true), nullptr);
    EXPECT_EQ(resources().LoadTexture("Icons/Ruby", false), nullptr); // no placeholder yet
    EXPECT_EQ(resources().LoadTexture("Icons/Note", false), nullptr); // no texture

    pf::Resources::Register("rainbow", rainbow);
    EXPECT_EQ(resources().LoadTexture("Icons/Ruby", false), rainbow);
    EXPECT_EQ(resources().LoadTexture2D("Icons/Ruby", false), rainbow);
    EXPECT_EQ(resources().LoadTexture2D("Icons/Gem", false), gem);
}

TEST_F(ZuResourceManagerTextureTest, TheCoreSlotsReachTheResourceManager) {
    RegisterStartup();
    const dw::CoreHooks& core = dw::CoreHooks::Get();
    ASSERT_TRUE(core.isExistResource && core.loadTexture && core.loadTexture2D);
    EXPECT_TRUE(core.isExistResource("Icons/Gem.png"));
    EXPECT_EQ(core.loadTexture("Icons/Gem", true), gem);
    EXPECT_EQ(core.loadTexture2D("Icons/Gem", true), gem);
}

} // namespace
