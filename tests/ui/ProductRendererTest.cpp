/*
 * Drives a ProductRenderer through its two ways of showing a picture, an atlas sprite or a plain
 * texture, and checks that switching to one hides and clears the other. The renderer gets atlases,
 * product art and character textures through replaceable hooks, which the fixture and the tests
 * fill with lambdas over small in-memory data. Atlas requests and log lines are recorded, so the
 * tests can check what was loaded and which failures were reported as well as what the two child
 * widgets show. The hooks outlive a test and are emptied in TearDown.
 */
#include "tests/support/CoreRoleDoubles.h"
#include "ui/lobbykit/ProductRenderer.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "core/Hooks.h"
#include "core/log/ZuFirebase.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/TemplateBuilder.h"
#include "platform/engine/Texture.h"
#include "platform/engine/Transform.h"
#include "platform/ui/Atlas.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/TextureWidget.h"
#include "platform/ui/UiTypes.h"

namespace {

class ProductRendererTest : public ::testing::Test {
protected:
    void SetUp() override {
        pf::SetLogEcho(false);
        pf::ui::RegisterUiTypes();
        // The text is copied into a string, because a string_view does not own its characters and
        // Logged() reads the lines later.
        ZuFirebase::SetLineView([this](std::string_view text, dw::LogLevel) { lines.emplace_back(text); });
        // Both atlases hold the same sprite names, so a check on the atlas itself is needed to
        // tell them apart. Each atlas object carries the name it is filed under, which lets a
        // request by the atlas's own name find it. The sprite sizes differ from the renderer's 150
        // x 100.
        for (const char* name : {"LobbyUI_4th", "Common"}) {
            auto* atlas = pf::SceneObject::Create(name)->AddComponent<pf::ui::Atlas>();
            atlas->AddSprite(pf::ui::SpriteData{"goods_gem", 0, 0, 120, 90});
            atlas->AddSprite(pf::ui::SpriteData{"goods_gold", 0, 0, 60, 60});
            atlases[name] = atlas;
        }
        // The name is recorded before the lookup, so failed requests count as well. A name not in
        // the map yields null.
        dwtest::CoreRoles().Resources().loadAtlas = [this](const std::string& name) -> pf::ui::Atlas* {
            loads.push_back(name);
            auto it = atlases.find(name);
            return it == atlases.end() ? nullptr : it->second;
        };
        go = pf::SceneObject::Create("Product");
        renderer = go->AddComponent<ProductRenderer>();
        renderer->SetDimensions(150, 100);
        renderer->SetDepth(10);
    }
    // The hooks capture the fixture and, in some tests, locals of the test body by reference. They
    // must not be called once those are gone, so they are emptied here.
    void TearDown() override {
        dwtest::CoreRoles().Resources().loadAtlas = nullptr;
        dwtest::CoreRoles().Tables().productArt = nullptr;
        dwtest::CoreRoles().Tables().characterSkinTexture = nullptr;
        dwtest::CoreRoles().Tables().characterProfileTexture = nullptr;
        ZuFirebase::ResetForTests();
    }
    // Searches the lines of the whole test so far, so a match does not tell which call wrote it.
    bool Logged(const std::string& part) const {
        for (const auto& line : lines)
            if (line.find(part) != std::string::npos) return true;
        return false;
    }

    pf::Engine engine;
    std::map<std::string, pf::ui::Atlas*> atlases;
    std::vector<std::string> loads;
    std::vector<std::string> lines;
    pf::SceneObject* go = nullptr;
    ProductRenderer* renderer = nullptr;
};

TEST_F(ProductRendererTest, CreationAddsAHiddenSpriteAndTextureChildOrTakesTheTemplatesOwn) {
    ASSERT_NE(renderer->uiSprite.Get(), nullptr);
    ASSERT_NE(renderer->uiTexture.Get(), nullptr);
    EXPECT_EQ(renderer->uiSprite->gameObject()->Name(), "sprite");
    EXPECT_EQ(renderer->uiTexture->gameObject()->Name(), "texture");
    EXPECT_EQ(renderer->uiSprite->gameObject()->transform()->parent(), go->transform());
    EXPECT_EQ(renderer->uiSprite->gameObject()->Layer(), pf::LayerMask::NameToLayer("UI"));
    EXPECT_FALSE(renderer->uiSprite->Enabled());
    EXPECT_FALSE(renderer->uiTexture->Enabled());
    EXPECT_FLOAT_EQ(renderer->Alpha(), 1.f);

    // A template that holds its own picture widgets, deeper down: taken and renamed.
    pf::SceneObject* other = pf::SceneObject::Create("Other");
    pf::SceneObject* frame = pf::CreateChild(*other, "Frame");
    auto* own = pf::CreateChild(*frame, "Icon")->AddComponent<pf::ui::Sprite>();
    // An odd position and alpha, so that the reset to the origin and to full alpha shows.
    own->transform()->SetLocalPosition({4.f, 5.f, 0.f});
    own->SetAlpha(0.3f);
    auto* taken = other->AddComponent<ProductRenderer>();
    EXPECT_EQ(taken->uiSprite.Get(), own);
    EXPECT_EQ(own->gameObject()->Name(), "sprite");
    EXPECT_EQ(own->transform()->LocalPosition(), (pf::Vector3{0.f, 0.f, 0.f}));
    EXPECT_FLOAT_EQ(own->Alpha(), 1.f);
    EXPECT_EQ(frame->ChildCount(), 1) << "no second sprite added";
}

TEST_F(ProductRendererTest, ASpriteTakesTheRenderersSizeAndTheDepthAboveAndLoadsItsAtlasOnlyWhenItChanges) {
    // Starts in texture mode, so that the switch to a sprite has something to hide and clear.
    renderer->SetTexture(pf::Texture2D::Create(8, 8));
    renderer->SetSprite("LobbyUI_4th", "goods_gem");
    EXPECT_EQ(renderer->renderMode, ProductRenderer::RenderMode::Sprite);
    EXPECT_TRUE(renderer->uiSprite->Enabled());
    EXPECT_FALSE(renderer->uiTexture->Enabled());
    EXPECT_EQ(renderer->uiTexture->MainTexture(), nullptr) << "the texture is cleared";
    EXPECT_EQ(renderer->uiSprite->GetAtlas(), atlases["LobbyUI_4th"]);
    EXPECT_EQ(renderer->uiSprite->SpriteName(), "goods_gem");
    // One above the renderer's own depth of 10.
    EXPECT_EQ(renderer->uiSprite->Depth(), 11);
    EXPECT_EQ(renderer->uiSprite->Width(), 150);
    EXPECT_EQ(renderer->uiSprite->Height(), 100);

    renderer->SetSprite("LobbyUI_4th", "goods_gold");
    EXPECT_EQ(loads, (std::vector<std::string>{"LobbyUI_4th"})) << "same atlas: not loaded again";
    EXPECT_EQ(renderer->uiSprite->SpriteName(), "goods_gold");
    // The atlas is passed as a pointer, yet the list of loads grows by its name: the renderer goes
    // through the loader here too.
    renderer->SetLobbyProductSprite(atlases["Common"], "goods_gem");
    EXPECT_EQ(loads, (std::vector<std::string>{"LobbyUI_4th", "Common"}));
    EXPECT_EQ(renderer->uiSprite->GetAtlas(), atlases["Common"]);
}

TEST_F(ProductRendererTest, AMissingAtlasOrSpriteIsLoggedAndShowsNothing) {
    renderer->SetSprite("LobbyUI_4th", "goods_gem");
    // A good sprite is showing before this, so the failed request has to switch it off rather than
    // leave the old picture.
    renderer->SetSprite("LobbyUI_4th", "goods_none");
    EXPECT_FALSE(renderer->uiSprite->Enabled());
    EXPECT_TRUE(Logged("no sprite goods_none in atlas LobbyUI_4th"));
    renderer->SetSprite("Gone", "goods_gem");
    EXPECT_FALSE(renderer->uiSprite->Enabled());
    EXPECT_TRUE(Logged("no atlas for sprite goods_gem: Gone"));
    // With no loader set, and then with a null atlas, the calls must return normally and leave the
    // sprite off.
    dwtest::CoreRoles().Resources().loadAtlas = nullptr;
    renderer->SetSprite("Common", "goods_gem");
    EXPECT_FALSE(renderer->uiSprite->Enabled());
    renderer->SetLobbyProductSprite(nullptr, "goods_gem");
    EXPECT_FALSE(renderer->uiSprite->Enabled());
}

TEST_F(ProductRendererTest, ATextureDropsTheSpritesAtlasAndTakesTheRenderersPlace) {
    renderer->SetSprite("LobbyUI_4th", "goods_gem");
    pf::Texture* picture = pf::Texture2D::Create(64, 32);
    renderer->SetTexture(picture);
    EXPECT_EQ(renderer->renderMode, ProductRenderer::RenderMode::Texture);
    EXPECT_FALSE(renderer->uiSprite->Enabled());
    EXPECT_EQ(renderer->uiSprite->GetAtlas(), nullptr);
    EXPECT_TRUE(renderer->uiTexture->Enabled());
    EXPECT_EQ(renderer->uiTexture->MainTexture(), picture);
    EXPECT_EQ(renderer->uiTexture->Depth(), 11);
    EXPECT_EQ(renderer->uiTexture->Width(), 150);

    // Reset reaches both children: the sprite name is empty afterwards although the texture was
    // the one showing.
    renderer->Reset();
    EXPECT_FALSE(renderer->uiTexture->Enabled());
    EXPECT_EQ(renderer->uiTexture->MainTexture(), nullptr);
    EXPECT_EQ(renderer->uiSprite->SpriteName(), "");
}

TEST_F(ProductRendererTest, AProductsPictureFollowsItsArtTypeAndCharactersShowTheirTextures) {
    pf::Texture* banner = pf::Texture2D::Create(32, 32);
    pf::Texture* skin = pf::Texture2D::Create(16, 16);
    pf::Texture* profile = pf::Texture2D::Create(24, 24);
    // Product 1 is a texture (type 1) and product 2 an atlas sprite (type 0). Product 3 has art of
    // type 2, which the renderer does not draw, and other numbers have no art at all.
    dwtest::CoreRoles().Tables().productArt = [&](int name) -> std::optional<dw::GoodsCardArt> {
        dw::GoodsCardArt art;
        if (name == 1) {
            art.artResourceType = 1;
            art.texture = banner;
        } else if (name == 2) {
            art.artResourceType = 0;
            art.atlasName = "LobbyUI_4th";
            art.spriteName = "goods_gold";
        } else if (name == 3) {
            art.artResourceType = 2;
        } else {
            return std::nullopt;
        }
        return art;
    };
    renderer->SetProductImage(1);
    EXPECT_EQ(renderer->uiTexture->MainTexture(), banner);
    renderer->SetProductImage(2);
    EXPECT_EQ(renderer->uiSprite->SpriteName(), "goods_gold");
    EXPECT_EQ(renderer->renderMode, ProductRenderer::RenderMode::Sprite);
    // Neither product can be drawn, so the sprite of product 2 stays. An unknown skin, further
    // down, behaves differently and clears the picture.
    for (int other : {3, 99}) {
        renderer->SetProductImage(other);
        EXPECT_EQ(renderer->renderMode, ProductRenderer::RenderMode::Sprite) << "changes nothing";
        EXPECT_TRUE(renderer->uiSprite->Enabled());
    }
    EXPECT_TRUE(Logged("no picture for product 99"));

    dwtest::CoreRoles().Tables().characterSkinTexture = [&](int code) { return code == 1001 ? skin : nullptr; };
    dwtest::CoreRoles().Tables().characterProfileTexture = [&](int cls) { return cls == 7 ? profile : nullptr; };
    renderer->SetCharacterSkin(1001);
    EXPECT_EQ(renderer->uiTexture->MainTexture(), skin);
    renderer->SetCharacterProfile(7);
    EXPECT_EQ(renderer->uiTexture->MainTexture(), profile);
    renderer->SetCharacterSkin(5);
    EXPECT_EQ(renderer->uiTexture->MainTexture(), nullptr) << "no wrong picture";
    EXPECT_TRUE(Logged("no texture of skin 5"));
}

TEST_F(ProductRendererTest, AutoResizeTakesThePicturesSizeAndScalesWideOrSmallPictures) {
    struct Case {
        int w, h;
        float scale;
    };
    // Width is judged first: 210 x 50 is both wide and low and still gets 0.8. A width of 200 is
    // not yet too wide, while 202 is. Otherwise a side under 80 gives 1.25, as with 70 high or 78
    // wide, and exactly 80 keeps 1.
    for (const Case c : {Case{210, 50, 0.8f}, Case{202, 300, 0.8f}, Case{200, 100, 1.f}, Case{100, 70, 1.25f},
                         Case{78, 120, 1.25f}, Case{100, 80, 1.f}, Case{80, 80, 1.f}}) {
        SCOPED_TRACE(std::to_string(c.w) + "x" + std::to_string(c.h));
        renderer->SetTexture(pf::Texture2D::Create(c.w, c.h));
        renderer->AutoResize();
        // The renderer takes the picture's unscaled size; the factor goes on the child's
        // transform.
        EXPECT_EQ(renderer->Width(), c.w);
        EXPECT_EQ(renderer->Height(), c.h);
        EXPECT_FLOAT_EQ(renderer->uiTexture->transform()->LocalScale().x, c.scale);
        EXPECT_FLOAT_EQ(renderer->uiTexture->transform()->LocalScale().y, c.scale);
    }
    // 60 x 60 is under 80, so the sprite is scaled by 1.25. The renderer was left at 80 x 80 by
    // the last case, so the 60 has to come from the sprite's data.
    renderer->SetSprite("LobbyUI_4th", "goods_gold");
    renderer->AutoResize();
    EXPECT_EQ(renderer->Width(), 60) << "the sprite's own size in sprite mode";
    EXPECT_FLOAT_EQ(renderer->uiSprite->transform()->LocalScale().x, 1.25f);
}

} // namespace
