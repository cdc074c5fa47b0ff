/*
 * Checks how a sprite derives its bounds from a texture rectangle, how bad arguments are refused,
 * and who keeps what alive. A sprite refers to its texture and so protects it from an unused-asset
 * sweep, while an atlas answers each lookup with a new clone that shares the texture. Errors
 * logged on the way are collected by the base fixture in errors_.
 */
#include "platform/engine/Sprite.h"

#include "platform/engine/Log.h"
#include "platform/engine/Texture.h"

#include <gtest/gtest.h>

#include "tests/platform_engine/ErrorCaptureTest.h"

namespace pf {
namespace {

class SpriteTest : public enginetest::ErrorCaptureTest {};

TEST_F(SpriteTest, BoundsFollowRectPivotAndPixelsPerUnit) {
    Texture2D* tex = Texture2D::Create(200, 100);
    struct Case {
        Rect rect;
        Vector2 pivot;
        float ppu;
        Vector3 center, size;
    } cases[] = {
        {Rect(0, 0, 200, 100), {0.5f, 0.5f}, 100.0f, {0, 0, 0}, {2, 1, 0}},
        {Rect(0, 0, 200, 100), {0, 0}, 0.01f, {10000, 5000, 0}, {20000, 10000, 0}},
        {Rect(50, 0, 100, 50), {1, 0}, 50.0f, {-1, 0.5f, 0}, {2, 1, 0}},
    };
    // Size is the rect divided by pixels per unit, and the centre is (0.5 - pivot) times the size.
    // For the third case 100 / 50 = 2 and 50 / 50 = 1, and pivot (1, 0) puts the centre at (-1,
    // 0.5).
    for (const auto& c : cases) {
        Sprite* s = Sprite::Create(tex, c.rect, c.pivot, c.ppu);
        ASSERT_NE(s, nullptr);
        EXPECT_EQ(s->Bounds().Center(), c.center);
        EXPECT_EQ(s->Bounds().Size(), c.size);
        // Pivot() is in pixels from the rect's own corner: the third case gives (100, 0), without
        // the rect's x of 50.
        EXPECT_EQ(s->Pivot(), Vector2(c.pivot.x * c.rect.width, c.pivot.y * c.rect.height));
    }
}

TEST_F(SpriteTest, InvalidArgumentsGiveNoneAndAnError) {
    Texture2D* tex = Texture2D::Create(64, 64);
    // 32 + 64 = 96 reaches past the 64 pixel wide texture.
    EXPECT_EQ(Sprite::Create(tex, Rect(32, 0, 64, 64), {0.5f, 0.5f}), nullptr);
    EXPECT_EQ(Sprite::Create(tex, Rect(0, 0, 64, 64), {0.5f, 0.5f}, 0.0f), nullptr);
    EXPECT_EQ(Sprite::Create(nullptr, Rect(0, 0, 1, 1), {0.5f, 0.5f}), nullptr);
    EXPECT_EQ(errors_.size(), 3u);
}

TEST_F(SpriteTest, SpriteKeepsItsTextureThroughAnUnusedSweep) {
    Texture2D* tex = Texture2D::Create(8, 8);
    // The test holds the texture by a plain pointer only, so it is the sprite's own reference that
    // has to carry it through the sweep.
    Ref<Sprite> sprite(Sprite::CreateWhole(tex));
    AssetStore::UnloadUnused();
    ASSERT_TRUE(sprite);
    EXPECT_TRUE(IsValid(sprite->GetTexture()));
    EXPECT_EQ(sprite->NormalizedPivot(), Vector2(0.5f, 0.5f));
}

TEST_F(SpriteTest, AtlasHandsOutNamedClones) {
    Texture2D* tex = Texture2D::Create(32, 32);
    Sprite* box = Sprite::Create(tex, Rect(0, 0, 8, 8), {0.5f, 0.5f});
    box->SetName("8x8_Box");
    SpriteAtlas* atlas = SpriteAtlas::Create("Common");
    atlas->Add(box);

    Sprite* a = atlas->GetSprite("8x8_Box");
    Sprite* b = atlas->GetSprite("8x8_Box");
    ASSERT_NE(a, nullptr);
    EXPECT_NE(a, b);
    EXPECT_EQ(a->Name(), "8x8_Box(Clone)");
    EXPECT_TRUE(a->Packed());
    EXPECT_EQ(a->GetRect().width, 8.0f);
    EXPECT_EQ(a->GetTexture(), tex);
    EXPECT_EQ(atlas->GetSprite("Missing"), nullptr);
    // Clones handed out are not added to the atlas, so it still holds the one sprite.
    EXPECT_EQ(atlas->GetSprites().size(), 1u);
}

} // namespace
} // namespace pf
