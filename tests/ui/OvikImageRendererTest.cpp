/*
 * Checks how OvikImageRenderer swaps the widget on its object when it is given a sprite reference,
 * a texture or something it cannot show. The fixture builds a slot that already has a sprite, and
 * each test passes values to SetResource and looks at the slot's references. The checks on
 * destroyed or surviving widgets come after EndFrame, which lets the engine run a frame first.
 * Error lines are collected in `logErrors`, so a test can ask for a message or for silence.
 */
#include "ui/studio/OvikImageRenderer.h"

#include <gtest/gtest.h>

#include <any>
#include <string>
#include <vector>

#include "core/log/ZuFirebase.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Texture.h"
#include "platform/ui/Atlas.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/TextureWidget.h"
#include "platform/ui/UiTypes.h"
#include "ui/studio/OvikSprite.h"

namespace {

// An image slot whose object carries the sprite placed in the editor, and
// an atlas holding "Icon".
class OvikImageRendererTest : public ::testing::Test {
protected:
    OvikImageRendererTest() {
        pf::SetLogEcho(false);
        pf::ui::RegisterUiTypes();
        ZuFirebase::SetLineView([this](std::string_view text, dw::LogLevel level) {
            // Lines below Error are dropped, so an empty `logErrors` means no errors and not a
            // silent log.
            if (level == dw::LogLevel::Error) logErrors.emplace_back(text);
        });
        atlas = pf::SceneObject::Create("Items")->AddComponent<pf::ui::Atlas>();
        pf::ui::SpriteData icon;
        icon.name = "Icon";
        icon.SetRect(0, 0, 32, 32);
        atlas->AddSprite(icon);
        go = pf::SceneObject::Create("Slot");
        // The sprite has to be on the object before the slot is added: the slot is expected to
        // hold it in `tcomp` from the start.
        placed = go->AddComponent<pf::ui::Sprite>();
        slot = go->AddComponent<OvikImageRenderer>();
    }
    ~OvikImageRendererTest() override {
        // The view writes into `logErrors` through `this`, so it is removed before the members are
        // destroyed.
        ZuFirebase::SetLineView({});
        pf::SetLogEcho(true);
    }
    void EndFrame() { engine.Step(1.f / 60.f); }

    // Declared first, so the engine exists before the constructor creates objects and is destroyed
    // after the other members.
    pf::Engine engine;
    pf::ui::Atlas* atlas = nullptr;
    pf::SceneObject* go = nullptr;
    pf::ui::Sprite* placed = nullptr;
    OvikImageRenderer* slot = nullptr;
    std::vector<std::string> logErrors;
};

TEST_F(OvikImageRendererTest, ASpriteReferenceReplacesTheEditorWidget) {
    ASSERT_EQ(slot->tcomp.Get(), placed);
    // A Ref turns false when its object is destroyed. The plain pointer `placed` could not show
    // that and must not be used afterwards.
    const pf::Ref<pf::ui::Sprite> editorSprite(placed);
    slot->SetResource(OvikSprite(atlas, "Icon"));
    EXPECT_EQ(slot->renderMode(), OvikImageRenderer::RenderMode::Sprite);
    EXPECT_FALSE(slot->tcomp);
    pf::ui::Sprite* sprite = slot->uiSprite.Get();
    ASSERT_NE(sprite, nullptr);
    EXPECT_EQ(sprite->GetAtlas(), atlas);
    EXPECT_EQ(sprite->SpriteName(), "Icon");
    EXPECT_EQ(slot->widget(), sprite);
    // any_cast to a value throws when the type differs, so this line also checks that the resource
    // comes back as an OvikSprite.
    const OvikSprite back = std::any_cast<OvikSprite>(slot->resource());
    EXPECT_EQ(back.atlas.Get(), atlas);
    EXPECT_EQ(back.spriteName, "Icon");
    EndFrame();
    EXPECT_FALSE(editorSprite) << "the editor's sprite is destroyed, not reused";
    EXPECT_TRUE(slot->uiSprite) << "the slot's own sprite lives on";
    EXPECT_EQ(go->GetComponents<pf::ui::Widget>().size(), 1u);
    EXPECT_TRUE(logErrors.empty());
}

TEST_F(OvikImageRendererTest, SwitchingBetweenTextureAndSpriteKeepsOneWidget) {
    pf::Texture2D* picture = pf::Texture2D::Create(4, 4);
    // std::any remembers the exact type it was given. Without the cast it would hold a Texture2D
    // pointer, which any_cast to a Texture pointer does not match.
    slot->SetResource(static_cast<pf::Texture*>(picture));
    EXPECT_EQ(slot->renderMode(), OvikImageRenderer::RenderMode::Texture);
    pf::ui::TextureWidget* tex = slot->uiTexture.Get();
    ASSERT_NE(tex, nullptr);
    EXPECT_EQ(tex->MainTexture(), picture);
    EXPECT_EQ(slot->widget(), tex);
    EXPECT_EQ(std::any_cast<pf::Texture*>(slot->resource()), picture);
    EXPECT_FALSE(slot->uiSprite);
    EndFrame();
    EXPECT_EQ(go->GetComponents<pf::ui::Widget>().size(), 1u);

    slot->SetResource(OvikSprite(atlas, "Icon"));
    EXPECT_FALSE(slot->uiTexture);
    ASSERT_TRUE(slot->uiSprite);
    EXPECT_EQ(slot->widget(), slot->uiSprite.Get());
    EndFrame();
    const auto widgets = go->GetComponents<pf::ui::Widget>();
    // The count shows that the texture widget is really gone from the object and not merely
    // dropped from `uiTexture`.
    ASSERT_EQ(widgets.size(), 1u);
    EXPECT_EQ(widgets[0], slot->uiSprite.Get());

    // The same kind again reuses the widget.
    pf::ui::Sprite* kept = slot->uiSprite.Get();
    slot->SetResource(OvikSprite(atlas, "Icon"));
    EXPECT_EQ(slot->uiSprite.Get(), kept);
}

TEST_F(OvikImageRendererTest, AnythingElseIsRefusedAndShowsNothingNew) {
    // A string, a number and an empty value: the name of a sprite alone is not enough without its
    // atlas. Each attempt must log one error and leave the three references as they were, which is
    // why the loop can reuse one slot.
    for (const std::any& value : {std::any(std::string("Icon")), std::any(7), std::any()}) {
        slot->SetResource(value);
        EXPECT_EQ(slot->tcomp.Get(), placed);
        EXPECT_FALSE(slot->uiSprite);
        EXPECT_FALSE(slot->uiTexture);
    }
    ASSERT_EQ(logErrors.size(), 3u);
    EXPECT_NE(logErrors[0].find("OvikSprite"), std::string::npos);
    // Runs a frame before the last check, so a destruction that was merely put off would show up.
    EndFrame();
    EXPECT_TRUE(pf::IsValid(placed));
}

TEST_F(OvikImageRendererTest, ASpriteNameTheAtlasLacksIsNamedInTheLog) {
    // An unknown name does not stop the swap. The sprite widget is made and keeps the name, but it
    // is not valid, and the error names both the sprite and the atlas so that the bad entry can be
    // found.
    slot->SetResource(OvikSprite(atlas, "Missing"));
    ASSERT_TRUE(slot->uiSprite);
    EXPECT_EQ(slot->uiSprite->SpriteName(), "Missing");
    EXPECT_FALSE(slot->uiSprite->IsValid());
    ASSERT_FALSE(logErrors.empty());
    EXPECT_NE(logErrors.back().find("Missing"), std::string::npos);
    EXPECT_NE(logErrors.back().find("Items"), std::string::npos);
}

} // namespace
