/*
 * Checks how a sprite turns an atlas and a name into a picture: its validity and warnings, its
 * size rules, its fill and grey settings, its line in the headless view and what a copy refers to.
 * Tests build atlases through the fixture and sprites through MakeSprite, then read the state back
 * from the widget. A second fixture installs a counting atlas source, so that sprites given no
 * atlas find one by name. The last test puts the texture widget through similar sizing and
 * settings.
 */
#include <cmath>
#include <limits>

#include "VisualFixture.h"
#include "platform/engine/HeadlessView.h"
#include "platform/engine/Instantiate.h"
#include "platform/engine/Texture.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/TextureWidget.h"

using namespace pf;
using namespace pf::ui;

namespace {

class SpriteTest : public uivisual::VisualFixture {
protected:
    // The atlas goes in before the name, so the name is first set with its atlas already known. A
    // null atlas leaves the lookup to the atlas source, if one is installed, and an empty name
    // asks for no picture.
    Sprite* MakeSprite(Atlas* atlas, const char* spriteName) {
        SceneObject* o = SceneObject::Create("Icon");
        auto* s = o->AddComponent<Sprite>();
        s->SetAtlas(atlas);
        s->SetSpriteName(spriteName);
        return s;
    }
};

TEST_F(SpriteTest, NameMissingFromAtlasShowsNothingAndWarnsOnce) {
    Atlas* atlas = MakeAtlas("Common", {Data("Btn_X", 40, 30)});
    Sprite* s = MakeSprite(atlas, "Btn_Y");
    s->SetDimensions(50, 60);

    EXPECT_FALSE(s->IsValid());
    EXPECT_EQ(s->GetAtlasSprite(), nullptr);
    s->MakePixelPerfect(); // only rounds; the size stays
    s->MarkAsChanged();
    EXPECT_EQ(s->Width(), 50);
    EXPECT_EQ(s->Height(), 60);
    // Validity check, sprite lookup, resize and change mark all met the missing name, yet one
    // warning stands for them all.
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_NE(warnings[0].find("Btn_Y"), std::string::npos);
    EXPECT_NE(warnings[0].find("Common"), std::string::npos);

    // The same sprite becomes valid once the name exists.
    s->SetSpriteName("Btn_X");
    EXPECT_TRUE(s->IsValid());
    // This is the width in the atlas data; the widget itself was set to 50.
    EXPECT_EQ(s->GetAtlasSprite()->width, 40);
}

TEST_F(SpriteTest, SpriteWithoutAtlasOrNameIsQuiet) {
    SceneObject* o = SceneObject::Create("Bare");
    auto* s = o->AddComponent<Sprite>();
    s->SetSpriteName("Anything");
    EXPECT_FALSE(s->IsValid());
    EXPECT_EQ(s->MainTexture(), nullptr);
    EXPECT_EQ(s->AtlasTextureSize(), (Vector2{0.f, 0.f}));
    Atlas* atlas = MakeAtlas("Common", {});
    // The name is cleared before the atlas arrives. With "Anything" still set, the empty atlas
    // would lack it, which is the case that warns in the test above.
    s->SetSpriteName("");
    s->SetAtlas(atlas);
    EXPECT_TRUE(warnings.empty());
}

TEST_F(SpriteTest, FillAmountStaysWithinZeroAndOne) {
    struct Case {
        float given, expected;
    } cases[] = {{-1.f, 0.f}, {0.f, 0.f}, {0.3f, 0.3f}, {1.f, 1.f}, {2.f, 1.f},
                 {std::numeric_limits<float>::quiet_NaN(), 0.f}, {std::numeric_limits<float>::infinity(), 1.f}};
    Sprite* s = MakeSprite(MakeAtlas("A", {}), "");
    // NaN needs its own case because every ordered comparison with it is false: a plain min/max
    // clamp could let it through, while here it must become 0. Infinity clamps to 1 like any other
    // large value.
    for (const Case& c : cases) {
        s->SetFillAmount(c.given);
        EXPECT_FLOAT_EQ(s->FillAmount(), c.expected) << c.given;
    }
}

TEST_F(SpriteTest, SlicedSpritesAreAtLeastTheirBordersEvenRounded) {
    SpriteData d = Data("Frame", 64, 64);
    d.SetBorder(5, 4, 6, 3); // left, bottom, right, top
    Atlas* atlas = MakeAtlas("A", {d});
    Sprite* s = MakeSprite(atlas, "Frame");

    s->SetDimensions(3, 3);
    EXPECT_EQ(s->Width(), 3) << "simple sprites ignore borders";

    s->SetType(SpriteType::Sliced);
    EXPECT_EQ(s->MinWidth(), 12);  // 5 + 6 = 11, rounded up to even
    EXPECT_EQ(s->MinHeight(), 8);  // 4 + 3 = 7 -> 8
    // The small size is asked for again under the new type, so the sliced minimum now applies and
    // 3 x 3 becomes 12 x 8.
    s->SetDimensions(3, 3);
    EXPECT_EQ(s->Width(), 12);
    EXPECT_EQ(s->Height(), 8);

    // Borders are scaled before they are rounded to even: 11 x 2 = 22 and 7 x 2 = 14. Rounding
    // first would give 24 and 16.
    atlas->SetPixelSize(2.f);
    EXPECT_EQ(s->MinWidth(), 22);
    EXPECT_EQ(s->MinHeight(), 14);
}

TEST_F(SpriteTest, MakePixelPerfectSizesToTheSprite) {
    SpriteData plain = Data("Star", 31, 20);
    plain.SetPadding(1, 0, 1, 2); // left, bottom, right, top
    SpriteData framed = Data("Frame", 40, 40);
    framed.SetBorder(8, 8, 8, 8);
    Atlas* atlas = MakeAtlas("A", {plain, framed});

    struct Case {
        const char* name;
        SpriteType type;
        float pixelSize;
        int width, height;
    } cases[] = {
        {"Star", SpriteType::Simple, 1.f, 34, 22},   // 31 + 2 = 33 -> 34; 20 + 2
        {"Star", SpriteType::Filled, 1.f, 34, 22},
        {"Star", SpriteType::Sliced, 1.f, 34, 22},   // no borders: sized as simple
        {"Star", SpriteType::Simple, 0.5f, 16, 12},  // 16.5 rounds to 16 (half to even); 11 -> 12
        {"Frame", SpriteType::Sliced, 1.f, 100, 90}, // keeps its size
        {"Frame", SpriteType::Simple, 1.f, 40, 40},
        {"Star", SpriteType::Tiled, 1.f, 100, 90},
    };
    for (const Case& c : cases) {
        Sprite* s = MakeSprite(atlas, c.name);
        s->SetType(c.type);
        // All cases share one atlas, so its pixel size is set every time; otherwise the 0.5 of one
        // case would carry over into the next.
        atlas->SetPixelSize(c.pixelSize);
        // A starting size that differs from every computed one, so a type that keeps its size can
        // be told from one that was resized.
        s->SetDimensions(100, 90);
        // The position is off the pixel grid on purpose. Its x must round to 10 for every type,
        // including the sliced and tiled cases whose size stays.
        s->transform()->SetLocalPosition({10.4f, -3.6f, 0.f});
        s->MakePixelPerfect();
        EXPECT_EQ(s->Width(), c.width) << c.name << " type " << int(c.type);
        EXPECT_EQ(s->Height(), c.height) << c.name << " type " << int(c.type);
        EXPECT_FLOAT_EQ(s->transform()->LocalPosition().x, 10.f);
    }
}

TEST_F(SpriteTest, GreySwitchAndHeadlessView) {
    Sprite* s = MakeSprite(MakeAtlas("Common", {Data("Btn_X", 4, 4)}), "Btn_X");
    s->gameObject()->SetName("Close");
    std::string view = HeadlessView::Render();
    EXPECT_NE(view.find("Close: Sprite Common/Btn_X"), std::string::npos) << view;
    s->SetGray(true);
    EXPECT_TRUE(s->IsGray());
    view = HeadlessView::Render();
    EXPECT_NE(view.find("Common/Btn_X gray"), std::string::npos) << view;

    // A name the atlas lacks shows nothing, and the view says so; no name is no picture asked for.
    s->SetSpriteName("Btn_Y");
    view = HeadlessView::Render();
    EXPECT_NE(view.find("Close: Sprite Common/Btn_Y missing gray"), std::string::npos) << view;
    s->SetSpriteName("");
    view = HeadlessView::Render();
    EXPECT_NE(view.find("Close: Sprite Common/ gray"), std::string::npos) << view;
}

// Instantiate treats references by where they point: one to an object outside the copied tree
// stays as it is, one to an object inside it moves to the matching copy.
TEST_F(SpriteTest, CopiesKeepSharedAtlasAndRemapAtlasInsideTheTree) {
    Atlas* shared = MakeAtlas("Shared", {Data("A", 2, 2)});
    SceneObject* root = SceneObject::Create("Root");
    auto* own = root->AddComponent<Atlas>();
    SceneObject* child = SceneObject::Create("Child");
    child->transform()->SetParent(root->transform(), false);
    auto* usesShared = child->AddComponent<Sprite>();
    usesShared->SetAtlas(shared);
    usesShared->SetSpriteName("A");
    usesShared->SetFillAmount(0.25f);
    SceneObject* child2 = SceneObject::Create("Child2");
    child2->transform()->SetParent(root->transform(), false);
    auto* usesOwn = child2->AddComponent<Sprite>();
    // This atlas sits on the root being copied, so it is the reference that has to be remapped.
    usesOwn->SetAtlas(own);

    SceneObject* copy = Instantiate(root);
    auto* copiedShared = copy->transform()->Find("Child")->gameObject()->GetComponent<Sprite>();
    auto* copiedOwn = copy->transform()->Find("Child2")->gameObject()->GetComponent<Sprite>();
    ASSERT_NE(copiedShared, nullptr);
    ASSERT_NE(copiedOwn, nullptr);
    EXPECT_EQ(copiedShared->GetAtlas(), shared);
    EXPECT_EQ(copiedShared->SpriteName(), "A");
    EXPECT_FLOAT_EQ(copiedShared->FillAmount(), 0.25f);
    EXPECT_EQ(copiedOwn->GetAtlas(), copy->GetComponent<Atlas>());
    EXPECT_NE(copiedOwn->GetAtlas(), own);
}

// The atlases a sprite without one of its own looks its picture up in: each
// name held by one of them, the lookups counted.
class ShelfOfAtlases final : public SpriteAtlasSource {
public:
    std::vector<Atlas*> atlases;
    int lookups = 0;
    // Returns the first atlas in list order that has the name, or null. Misses count as lookups
    // too, which lets a test see whether a sprite asks again. Validity is checked before the name,
    // so entries already destroyed are passed over.
    Atlas* AtlasHolding(std::string_view name) override {
        ++lookups;
        for (Atlas* atlas : atlases)
            if (IsValid(atlas) && atlas->HasSprite(name)) return atlas;
        return nullptr;
    }
};

// Installs a ShelfOfAtlases as the source for all sprites before each test body. Sprite takes
// ownership; the fixture keeps a plain pointer to fill the list and read the count, usable while
// that source stays installed.
class SpriteAtlasSourceTest : public SpriteTest {
protected:
    SpriteAtlasSourceTest() {
        auto owned = std::make_unique<ShelfOfAtlases>();
        // The pointer is taken before the move, since the unique_ptr is null afterwards.
        shelf = owned.get();
        Sprite::SetAtlasSource(std::move(owned));
    }
    ShelfOfAtlases* shelf = nullptr;
};

TEST_F(SpriteAtlasSourceTest, ASpriteWithoutAtlasShowsThePictureFromTheAtlasHoldingIt) {
    Atlas* common = MakeAtlas("Common", {Data("Common_Icon_Gold", 40, 30)});
    Atlas* lobby = MakeAtlas("LobbyUI", {Data("Icon_+", 20, 20)});
    shelf->atlases = {common, lobby};
    Sprite* icon = MakeSprite(nullptr, "Common_Icon_Gold");
    EXPECT_EQ(icon->GetAtlas(), common);
    ASSERT_TRUE(icon->IsValid());
    icon->MakePixelPerfect();
    EXPECT_EQ(icon->Width(), 40);
    EXPECT_EQ(icon->Height(), 30);
    EXPECT_NE(HeadlessView::Render().find("Icon: Sprite Common/Common_Icon_Gold"), std::string::npos);

    // A new name takes the atlas holding it; one none holds shows nothing, quietly.
    icon->SetSpriteName("Icon_+");
    EXPECT_EQ(icon->GetAtlas(), lobby);
    icon->SetSpriteName("Nowhere");
    EXPECT_EQ(icon->GetAtlas(), nullptr);
    EXPECT_FALSE(icon->IsValid());
    EXPECT_TRUE(warnings.empty());
}

TEST_F(SpriteAtlasSourceTest, AGivenAtlasIsKeptAndANameIsLookedUpOnce) {
    Atlas* common = MakeAtlas("Common", {Data("Common_Icon_Gold", 40, 30)});
    Atlas* own = MakeAtlas("Own", {});
    shelf->atlases = {common};
    Sprite* given = MakeSprite(own, "Common_Icon_Gold");
    EXPECT_EQ(given->GetAtlas(), own) << "the atlas given holds, even without the picture";
    EXPECT_FALSE(given->IsValid());

    Sprite* missing = MakeSprite(nullptr, "Nowhere");
    Sprite* bare = MakeSprite(nullptr, "");
    // The count is read before the first GetAtlas on these sprites, so the lookup for "Nowhere"
    // must already have happened during setup, and its empty result must be remembered.
    const int before = shelf->lookups;
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(missing->GetAtlas(), nullptr);
        EXPECT_EQ(bare->GetAtlas(), nullptr);
        EXPECT_EQ(given->GetAtlas(), own);
    }
    EXPECT_EQ(shelf->lookups, before) << "a name no atlas holds, no name and a given atlas ask no more";
}

TEST_F(SpriteAtlasSourceTest, AnAtlasDestroyedIsLookedUpAgainAsItIsRebuilt) {
    Atlas* first = MakeAtlas("Common", {Data("Common_Icon_Gold", 40, 30)});
    shelf->atlases = {first};
    // Two sprites end up on doomed atlases by different routes: this one found its atlas by name,
    // the other was handed one.
    Sprite* found = MakeSprite(nullptr, "Common_Icon_Gold");
    Atlas* given = MakeAtlas("Given", {Data("Common_Icon_Gold", 40, 30)});
    Sprite* wasGiven = MakeSprite(given, "Common_Icon_Gold");
    ASSERT_EQ(found->GetAtlas(), first);

    Destroy(first->gameObject());
    Destroy(given->gameObject());
    // Lets the destruction take effect while the shelf still lists the old atlas; the replacement
    // is built and listed after that.
    Step();
    Atlas* rebuilt = MakeAtlas("Common", {Data("Common_Icon_Gold", 40, 30)});
    shelf->atlases = {rebuilt};
    EXPECT_EQ(found->GetAtlas(), rebuilt);
    EXPECT_EQ(wasGiven->GetAtlas(), rebuilt) << "a given atlas gone, the picture is found by name";

    // A copy made from the sprite keeps what it found.
    SceneObject* copy = Instantiate(found->gameObject());
    EXPECT_EQ(copy->GetComponent<Sprite>()->GetAtlas(), rebuilt);
}

TEST_F(SpriteAtlasSourceTest, TheEngineResetForgetsTheSource) {
    ASSERT_EQ(Sprite::AtlasSource(), shelf);
    engine->ResetForTests();
    EXPECT_EQ(Sprite::AtlasSource(), nullptr);
    // The source belonged to Sprite, so this pointer must not be used after the reset.
    shelf = nullptr;
    Atlas* common = MakeAtlas("Common", {Data("Common_Icon_Gold", 40, 30)});
    (void)common;
    // An atlas with this picture exists, but without a source nothing searches for it by name.
    EXPECT_EQ(MakeSprite(nullptr, "Common_Icon_Gold")->GetAtlas(), nullptr);
}

TEST_F(SpriteTest, TextureWidgetNativeSizeAndSettings) {
    auto* tex = Texture2D::Create(64, 33);
    tex->SetName("LobbyDefault");
    SceneObject* o = SceneObject::Create("Banner");
    auto* t = o->AddComponent<TextureWidget>();
    t->SetDimensions(10, 10);
    t->MakePixelPerfect(); // no texture: the size stays
    EXPECT_EQ(t->Width(), 10);

    t->SetMainTexture(tex);
    // The UV rectangle shows half the texture, yet the native size below still comes from the
    // whole: width 64, not 32, and height 33 rounded up to the even 34.
    t->SetUvRect({0.f, 0.f, 0.5f, 1.f});
    t->MakePixelPerfect();
    EXPECT_EQ(t->Width(), 64);
    EXPECT_EQ(t->Height(), 34);
    EXPECT_EQ(t->UvRect(), (Rect{0.f, 0.f, 0.5f, 1.f}));

    EXPECT_FALSE(t->FlipHorizontally());
    // Both includes the horizontal direction, so the query must not compare with a horizontal-only
    // value.
    t->SetFlip(SpriteFlip::Both);
    EXPECT_TRUE(t->FlipHorizontally());
    t->SetFillAmount(5.f);
    EXPECT_FLOAT_EQ(t->FillAmount(), 1.f);

    t->SetGray(true);
    std::string view = HeadlessView::Render();
    EXPECT_NE(view.find("Banner: TextureWidget LobbyDefault gray"), std::string::npos) << view;
}

} // namespace
