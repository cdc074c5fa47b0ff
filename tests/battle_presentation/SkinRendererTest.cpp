// The character picture: the skin's texture, its overlay in transform mode
// where the template allows one, and the rig request read with the player's
// animated-picture option.
#include "battle/presentation/SkinRenderer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "battle/presentation/BattlePresentationRegistration.h"
#include "core/config/ZuUserConfig.h"
#include "data/records/RecordTables.h"
#include "platform/engine/PlayerPrefs.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Texture.h"
#include "platform/engine/Transform.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/ui/TextureWidget.h"
#include "tests/support/CapturedLog.h"
#include "tests/support/EmptyScene.h"

namespace {

constexpr int kSkin = 10100;

class SkinRendererTest : public ::testing::Test {
protected:
    SkinRendererTest() {
        dwtest::StartInEmptyScene();
        pf::PlayerPrefs::Reset();
        full = pf::Texture2D::Create(2, 2);
        cover = pf::Texture2D::Create(2, 2);
        dw::RecordTables::Get().skinTexture = [this](int skin, bool isOverlay) -> pf::Texture* {
            if (skin != kSkin) return nullptr;
            return isOverlay ? cover : full;
        };
    }
    ~SkinRendererTest() override {
        dw::RecordTables::Get().skinTexture = nullptr;
        pf::PlayerPrefs::Reset();
    }
    SkinRenderer* Make(bool withOverlay, bool allowOverlay) {
        pf::SceneObject* go = pf::SceneObject::Create("UIL_SkinRenderer");
        picture = Widget(go, "Texture");
        overlay = withOverlay ? Widget(go, "Overlay") : nullptr;
        go->SetActive(false);
        auto* renderer = go->AddComponent<SkinRenderer>();
        renderer->allowOverlay = allowOverlay;
        go->SetActive(true);
        return renderer;
    }
    static pf::ui::TextureWidget* Widget(pf::SceneObject* parent, const char* name) {
        pf::SceneObject* o = pf::SceneObject::Create(name);
        o->transform()->SetParent(parent->transform(), false);
        return o->AddComponent<pf::ui::TextureWidget>();
    }
    bool Logged(const std::string& part) const {
        const auto texts = log.Texts();
        return std::any_of(texts.begin(), texts.end(), [&](const std::string& t) { return t.find(part) != std::string::npos; });
    }

    dw::test::CapturedLog log;
    pf::Texture2D* full = nullptr;
    pf::Texture2D* cover = nullptr;
    pf::ui::TextureWidget* picture = nullptr;
    pf::ui::TextureWidget* overlay = nullptr;
};

TEST_F(SkinRendererTest, TheOverlayShowsOnlyInTransformModeWhereTheTemplateAllowsIt) {
    struct Case {
        bool transformMode, allowOverlay, shows;
    };
    for (const Case c : {Case{true, true, true}, Case{true, false, false}, Case{false, true, false}}) {
        SCOPED_TRACE(testing::Message() << c.transformMode << c.allowOverlay);
        SkinRenderer* renderer = Make(true, c.allowOverlay);
        renderer->SetSkin(kSkin, false, c.transformMode, true);
        EXPECT_EQ(picture->MainTexture(), full);
        EXPECT_TRUE(picture->gameObject()->ActiveSelf());
        EXPECT_EQ(renderer->p_showsOverlay(), c.shows);
        EXPECT_EQ(overlay->MainTexture(), c.shows ? cover : nullptr);
        EXPECT_EQ(overlay->gameObject()->ActiveSelf(), c.shows);
    }
}

TEST_F(SkinRendererTest, TheRigIsAskedForOnlyWithTheAnimatedPictureOptionOn) {
    SkinRenderer* renderer = Make(false, false);
    renderer->SetSkin(kSkin, true, false, true);
    EXPECT_TRUE(renderer->p_wantsRig()) << "the option is on by default";
    EXPECT_EQ(picture->MainTexture(), full) << "the texture stands in for the rig";
    ZuUserConfig::Instance().SetLive2DOption(false);
    renderer->SetSkin(kSkin, true, false, true);
    EXPECT_FALSE(renderer->p_wantsRig());
    ZuUserConfig::Instance().SetLive2DOption(true);
    renderer->SetSkin(kSkin, false, false, true);
    EXPECT_FALSE(renderer->p_wantsRig());
}

TEST_F(SkinRendererTest, AnUnknownSkinEmptiesThePictureAndIsLogged) {
    SkinRenderer* renderer = Make(true, true);
    renderer->SetSkin(kSkin, false, true, true);
    renderer->SetSkin(777, false, true, true);
    EXPECT_EQ(renderer->p_skinCode(), 777);
    EXPECT_EQ(picture->MainTexture(), nullptr);
    EXPECT_FALSE(picture->gameObject()->ActiveSelf());
    EXPECT_FALSE(overlay->gameObject()->ActiveSelf());
    EXPECT_TRUE(Logged("[SkinRenderer.SetSkin] no texture of skin 777"));
    EXPECT_TRUE(Logged("[SkinRenderer.SetSkin] no overlay of skin 777"));
}

TEST_F(SkinRendererTest, WithoutAPictureWidgetTheSkinIsRememberedAndTheMissIsLogged) {
    pf::SceneObject* bare = pf::SceneObject::Create("Bare");
    auto* renderer = bare->AddComponent<SkinRenderer>();
    EXPECT_TRUE(Logged("[SkinRenderer.Awake] no picture texture under Bare"));
    renderer->SetSkin(kSkin, false, true, true);
    EXPECT_EQ(renderer->p_skinCode(), kSkin);
}

TEST_F(SkinRendererTest, TemplatesNameItAndLobbyViewsReachItThroughItsInterface) {
    RegisterBattlePresentation();
    pf::SceneObject* go = pf::SceneObject::Create("Named");
    pf::Component* made = go->AddComponent("SkinRenderer");
    ASSERT_NE(made, nullptr);
    EXPECT_NE(dynamic_cast<dw::ISkinRenderer*>(made), nullptr);
}

} // namespace
