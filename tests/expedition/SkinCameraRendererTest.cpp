// The skin camera rig drawing through the battle presentation's renderer: the
// rig's layout puts the renderer and its adapter on each rig slot, and what
// the rig asks reaches the renderer.
#include <gtest/gtest.h>

#include <string>

#include "battle/presentation/SkinRenderer.h"
#include "core/config/ZuUserConfig.h"
#include "expedition/explore/ExpeditionExploreRegistration.h"
#include "expedition/explore/scene/SkinCameraRenderer.h"
#include "expedition/explore/scene/ZuUIP_SkinCameraUI.h"
#include "platform/engine/Application.h"
#include "platform/engine/Engine.h"
#include "platform/engine/PlayerPrefs.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Transform.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/ui/TextureWidget.h"
#include "tests/support/TempDir.h"

namespace {

using Duskwarden::PvE::ZuUIP_SkinCameraUI;

// Builds the rig from its own template under a real engine and follows what it asks through the
// adapter to the renderer's state. BuildRig runs the template, then Initialize, and Slot finds a
// slot object by its path below the rig, so the tests read the same objects the rig writes to. Two
// tests do without a rig: the type registration, and a bare adapter with no renderer behind it.
class SkinCameraRendererTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The path is set before the preferences are reset, so whatever the reset touches on disk
        // lies in this test's own directory.
        pf::Application::SetPersistentDataPath(dir / "persistent");
        pf::PlayerPrefs::Reset();
    }
    void TearDown() override {
        // The reverse of SetUp: preferences are reset while the path still points into the
        // temporary directory.
        pf::PlayerPrefs::Reset();
        pf::Application::Reset();
    }
    // The rig as its layout builds it, started with animated portraits on.
    ZuUIP_SkinCameraUI* BuildRig() {
        // The option has to be on before Initialize runs, since a rig started with it off does not
        // clear or hide its slots.
        ZuUserConfig::Instance().SetPVELive2DOption(true);
        pf::SceneObject* root = pf::SceneObject::Create("SkinCameraRig");
        ZuUIP_SkinCameraUI::BuildTemplate(*root);
        auto* rig = root->GetComponent<ZuUIP_SkinCameraUI>();
        rig->Initialize();
        return rig;
    }
    static pf::SceneObject* Slot(ZuUIP_SkinCameraUI& rig, const std::string& path) {
        // A path may cross levels with a slash, as in DefaultCamera/SkinRenderer. A path that
        // leads nowhere gives null.
        pf::Transform* at = rig.transform()->Find(path);
        return at ? at->gameObject() : nullptr;
    }

    // Members are destroyed in reverse order, so the engine goes before the directory it may still
    // use.
    dwtest::TempDir dir;
    pf::Engine engine;
};

TEST_F(SkinCameraRendererTest, TheExplorationRegistersTheAdapterByName) {
    RegisterExpeditionExplore();
    const pf::TypeInfo* type = pf::TypeRegistry::Find("SkinCameraRenderer");
    ASSERT_NE(type, nullptr);
    // Lookup by name and lookup by type must end at the same entry, not at two registrations.
    EXPECT_EQ(type, pf::TypeRegistry::Find(typeid(Duskwarden::PvE::SkinCameraRenderer)));
}

TEST_F(SkinCameraRendererTest, EverySlotOfTheRigGetsARendererBehindTheAdapter) {
    ZuUIP_SkinCameraUI* rig = BuildRig();
    // Keys 0 to 2 are the player's side; an enemy's key is its character id plus 100.
    for (const char* path : {"0", "1", "2", "100", "101", "102", "DefaultCamera/SkinRenderer"}) {
        SCOPED_TRACE(path);
        pf::SceneObject* slot = Slot(*rig, path);
        ASSERT_NE(slot, nullptr);
        auto* adapter = slot->GetComponent<Duskwarden::PvE::SkinCameraRenderer>();
        ASSERT_NE(adapter, nullptr);
        ASSERT_NE(adapter->p_renderer(), nullptr);
        EXPECT_NE(adapter->p_renderer()->textureSkin.Get(), nullptr);
        // Cleared and hidden at the rig's start.
        EXPECT_FALSE(slot->ActiveSelf());
    }
}

TEST_F(SkinCameraRendererTest, AnEnemyPictureReachesTheRendererOfItsSlot) {
    ZuUIP_SkinCameraUI* rig = BuildRig();
    // Character 1 as an enemy goes to slot 1 + 100 = 101. Slot 1 is read as well, because ignoring
    // the enemy flag would draw there.
    rig->SetSkinRenderer(1, 11, 11001, true, false, false);
    SkinRenderer* enemy = Slot(*rig, "101")->GetComponent<Duskwarden::PvE::SkinCameraRenderer>()->p_renderer();
    SkinRenderer* player = Slot(*rig, "1")->GetComponent<Duskwarden::PvE::SkinCameraRenderer>()->p_renderer();
    EXPECT_EQ(enemy->p_skinCode(), 11001);
    EXPECT_TRUE(Slot(*rig, "101")->ActiveSelf());
    EXPECT_EQ(player->p_skinCode(), 0);
    EXPECT_FALSE(Slot(*rig, "1")->ActiveSelf());
}

TEST_F(SkinCameraRendererTest, TheAdapterPassesThePictureAndTheGreyLook) {
    ZuUIP_SkinCameraUI* rig = BuildRig();
    auto* adapter = Slot(*rig, "0")->GetComponent<Duskwarden::PvE::SkinCameraRenderer>();
    SkinRenderer* renderer = adapter->p_renderer();
    adapter->SetSkin(11002, false, 0, true);
    EXPECT_EQ(renderer->p_skinCode(), 11002);
    // The false passed for the animated model is what selects the still texture here.
    EXPECT_EQ(renderer->GetSkinRenderType(), SkinRenderType::TEXTURE);
    adapter->GrayScale(true, 1.f);
    EXPECT_TRUE(renderer->IsGrayScale());
    adapter->GrayScale(false, 1.f);
    EXPECT_FALSE(renderer->IsGrayScale());
    adapter->ClearSkin();
    EXPECT_EQ(renderer->textureSkin->MainTexture(), nullptr);
}

TEST_F(SkinCameraRendererTest, AnAdapterWithoutARendererDoesNothing) {
    pf::SceneObject* slot = pf::SceneObject::Create("Bare");
    // Added to an object with nothing else on it, so each call below has to return without using
    // the null renderer.
    auto* adapter = slot->AddComponent<Duskwarden::PvE::SkinCameraRenderer>();
    EXPECT_EQ(adapter->p_renderer(), nullptr);
    adapter->ClearSkin();
    adapter->SetSkin(11001, true, 1, true);
    adapter->SetPvEMonsterSkin(3);
    adapter->GrayScale(true, 1.f);
    adapter->PlayMotion("Idle", 0.03f);
}

} // namespace
