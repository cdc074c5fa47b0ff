// Array operations, array hashes, rectangles, MIME types, positions by axis,
// layer names, textures, opacity, child components and the hovered object.
#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/canvas/Canvas.h"
#include "platform/canvas/CanvasTypes.h"
#include "platform/canvas/EventSystem.h"
#include "platform/canvas/Image.h"
#include "platform/engine/Input.h"
#include "platform/engine/RectTransform.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Screen.h"
#include "platform/engine/SpriteRenderer.h"
#include "platform/engine/Texture.h"
#include "platform/lib/Exceptions.h"
#include "story/engine/common/ArrayUtils.h"
#include "story/engine/common/ComponentUtils.h"
#include "story/engine/common/EqualityComparers.h"
#include "story/engine/common/GraphicUtils.h"
#include "story/engine/common/LinqUtils.h"
#include "story/engine/common/MathUtils.h"
#include "story/engine/common/SmallUtils.h"
#include "story/engine/common/SpriteUtils.h"
#include "story/engine/common/TextureUtils.h"
#include "story/engine/common/WebUtils.h"
#include "tests/story_engine/HostTestSupport.h"

namespace Kestrova::utiltest {

using Ints = std::vector<int>;
using hosttest::HostTest;

// Every case runs one change on its own copy of the input and compares the whole array afterwards,
// so a wrong length and a wrong order both show, and no case sees what an earlier one left.
TEST(ArrayOperations, InsertAndRemoveRebuildTheArrayAndRefuseIndicesOutside) {
    struct Case {
        const char* name;
        Ints before;
        std::function<void(Ints&)> change;
        Ints after;
    };
    // Insert takes an index from 0 up to and including the count: with two items, index 2 appends.
    // RemoveAt stops one lower, since an item must stand at the index.
    const Case cases[] = {
        {"insert at the front", {1, 2}, [](Ints& a) { ArrayUtils::Insert(a, 0, 9); }, {9, 1, 2}},
        {"insert at the end", {1, 2}, [](Ints& a) { ArrayUtils::Insert(a, 2, 9); }, {1, 2, 9}},
        {"insert inside", {1, 2}, [](Ints& a) { ArrayUtils::Insert(a, 1, 9); }, {1, 9, 2}},
        {"insert into none", {}, [](Ints& a) { ArrayUtils::Insert(a, 0, 9); }, {9}},
        {"remove the first equal only", {1, 2, 1}, [](Ints& a) { EXPECT_TRUE(ArrayUtils::Remove(a, 1)); }, {2, 1}},
        {"remove what is absent", {1, 2}, [](Ints& a) { EXPECT_FALSE(ArrayUtils::Remove(a, 7)); }, {1, 2}},
        {"remove at the last index", {1, 2, 3}, [](Ints& a) { ArrayUtils::RemoveAt(a, 2); }, {1, 2}},
        {"remove at the first index", {1, 2, 3}, [](Ints& a) { ArrayUtils::RemoveAt(a, 0); }, {2, 3}},
        {"add", {1}, [](Ints& a) { ArrayUtils::Add(a, 5); }, {1, 5}},
        {"add a range",
         {1},
         [](Ints& a) {
             // AddRange gets a separate temporary here, but in the next case the source is the
             // array being grown. For {1, 2} to become {1, 2, 1, 2}, the old items and their
             // number must be settled before growth moves the storage or lengthens the range being
             // read.
             ArrayUtils::AddRange(a, Ints{2, 3});
         },
         {1, 2, 3}},
        {"add the array to itself", {1, 2}, [](Ints& a) { ArrayUtils::AddRange(a, a); }, {1, 2, 1, 2}},
        {"clear and resize", {1, 2}, [](Ints& a) { ArrayUtils::ClearAndResize(a); }, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Ints array = c.before;
        c.change(array);
        EXPECT_EQ(array, c.after);
    }

    struct Refused {
        const char* name;
        std::function<void(Ints&)> change;
    };
    // These run on three items. Insert at 3 would still append, so 4 is the first index refused at
    // the top; RemoveAt already refuses 3.
    const Refused refused[] = {
        {"insert one past the end", [](Ints& a) { ArrayUtils::Insert(a, 4, 9); }},
        {"insert before the start", [](Ints& a) { ArrayUtils::Insert(a, -1, 9); }},
        {"remove at the count", [](Ints& a) { ArrayUtils::RemoveAt(a, 3); }},
        {"remove before the start", [](Ints& a) { ArrayUtils::RemoveAt(a, -1); }},
    };
    for (const Refused& r : refused) {
        SCOPED_TRACE(r.name);
        Ints array{1, 2, 3};
        EXPECT_THROW(r.change(array), pf::ArgumentOutOfRangeException);
        // The index has to be checked before anything is moved or resized, or a refused call would
        // leave a half-changed array behind its exception.
        EXPECT_EQ(array, (Ints{1, 2, 3})); // nothing lost
    }
    // An empty array has no valid index for RemoveAt, so even 0 is refused.
    Ints none;
    EXPECT_THROW(ArrayUtils::RemoveAt(none, 0), pf::ArgumentOutOfRangeException);
}

TEST(ArrayOperations, SearchesFindTheFirstOrLastMatchAndMinusOneForNone) {
    // The value 4 stands at indices 0 and 2, so searching from the front and from the back gives
    // different answers, while 9 stands once and both directions give 3.
    const Ints array{4, 7, 4, 9};
    const Ints empty;
    auto isFour = [](const int& v) { return v == 4; };
    auto isOdd = [](const int& v) { return v % 2 != 0; };
    auto never = [](const int&) { return false; };
    struct Case {
        // The table points at the two vectors above instead of copying them, so they must outlive
        // it.
        const Ints* array;
        int item;
        bool contains;
        // Signed, because -1 stands for no match; an unsigned index could not be compared with it
        // directly.
        long long first;
        long long last;
    };
    const Case cases[] = {
        {&array, 4, true, 0, 2},
        {&array, 9, true, 3, 3},
        {&array, 5, false, -1, -1},
        {&empty, 4, false, -1, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.item);
        EXPECT_EQ(ArrayUtils::Contains(*c.array, c.item), c.contains);
        EXPECT_EQ(ArrayUtils::IndexOf(*c.array, c.item), c.first);
        EXPECT_EQ(ArrayUtils::LastIndexOf(*c.array, c.item), c.last);
    }
    // Both 7 and 9 are odd. Find gives the item that comes first, 7, and FindIndex gives its
    // place, 1.
    EXPECT_EQ(ArrayUtils::Find<int>(array, isOdd), std::optional<int>(7));
    // No match is nullopt rather than a default int, as 0 could just as well be an item that was
    // found.
    EXPECT_EQ(ArrayUtils::Find<int>(array, never), std::nullopt);
    EXPECT_EQ(ArrayUtils::FindIndex<int>(array, isOdd), 1);
    EXPECT_EQ(ArrayUtils::FindIndex<int>(empty, isFour), -1);
    // FindAll keeps duplicates and collects the matching values, not their indices.
    EXPECT_EQ(ArrayUtils::FindAll<int>(array, isFour), (Ints{4, 4}));
    EXPECT_EQ(ArrayUtils::FindAll<int>(array, never), Ints{});
}

// Two arrays are equal here when they have the same length and hold the same pointer at each
// index. The vectors first and same are separate containers, so the containers' own addresses do
// not decide, and neither do the ints behind the pointers.
TEST(ArrayOperations, ReferenceEqualityComparesIdentityNotValue) {
    int a = 1;
    int b = 1; // equal value, another object
    const std::vector<int*> first{&a};
    const std::vector<int*> same{&a};
    const std::vector<int*> other{&b};
    const std::vector<int*> longer{&a, &a};
    EXPECT_TRUE(ArrayUtils::ArrayReferenceEquals(&first, &same));
    EXPECT_FALSE(ArrayUtils::ArrayReferenceEquals(&first, &other));
    // The longer array starts with the very pointer that first holds, so only the lengths tell
    // them apart; a comparison of the common part alone would call them equal.
    EXPECT_FALSE(ArrayUtils::ArrayReferenceEquals(&first, &longer));
    // Two null arrays are equal, but null differs from an array that exists. The element type is
    // spelled out because nullptr gives the compiler nothing to deduce it from.
    EXPECT_TRUE(ArrayUtils::ArrayReferenceEquals<int>(nullptr, nullptr));
    EXPECT_FALSE(ArrayUtils::ArrayReferenceEquals<int>(nullptr, &first));
}

// The hash starts at 17 and, for each item, multiplies by 31 and adds the item's own hash.
// LinqUtils and ArrayEqualityComparer must keep the same formula, or code that mixes the two would
// get different hashes for one array.
TEST(ArrayOperations, TheArrayHashIsTheArrayComparersHash) {
    const Ints twoItems{1, 2};
    // A null array gives 0 and an empty one gives the bare start value 17, so the two stay
    // distinct.
    EXPECT_EQ(LinqUtils::GetArrayHashCode<int>(nullptr), 0);
    EXPECT_EQ(LinqUtils::GetArrayHashCode(Ints{}), 17);
    // Worked out, 17 * 31 + 1 = 528 and 528 * 31 + 2 = 16370. The reversed array gives 529 * 31 +
    // 1 = 16400, which is why order counts.
    EXPECT_EQ(LinqUtils::GetArrayHashCode(twoItems), (17 * 31 + 1) * 31 + 2);
    EXPECT_NE(LinqUtils::GetArrayHashCode(Ints{2, 1}), LinqUtils::GetArrayHashCode(twoItems)); // order counts
    // Many large items wrap rather than overflow.
    const Ints large(64, 2147483647);
    // The first step, 527 + 2147483647, already passes the int range. The expected value comes
    // from the comparer rather than a literal, so what is checked is that both functions wrap
    // alike.
    EXPECT_EQ(LinqUtils::GetArrayHashCode(large), ArrayEqualityComparer<int>::GetHashCode(large));
    const std::vector<std::string> words{"a", "b"};
    // For strings too only the agreement of the two functions is checked, because the value of a
    // string's hash is not fixed here.
    EXPECT_EQ(LinqUtils::GetArrayHashCode(words), ArrayEqualityComparer<std::string>::GetHashCode(words));
}

TEST(RectangleMath, ContainsScaleCropAndAspectFit) {
    // The arguments are x, y, width and height, so the rectangle spans 10 to 40 in x and 20 to 60
    // in y.
    const pf::Rect rect(10, 20, 30, 40);
    struct Point {
        float x, y;
        bool inside;
    };
    // Each axis is a half-open range, so a point on the edge shared by two touching rectangles
    // belongs to just one of them.
    const Point points[] = {
        {10, 20, true},                        // minimum corner in
        {39.9f, 59.9f, true}, {40, 30, false}, // maximum edge out
        {20, 60, false},      {9.99f, 30, false},
    };
    for (const Point& p : points) EXPECT_EQ(MathUtils::Contains(rect, p.x, p.y), p.inside) << p.x << "," << p.y;

    // Scaling multiplies the position as well as the size, so the rectangle moves away from the
    // origin instead of growing around its own centre.
    EXPECT_EQ(MathUtils::Scale(rect, 2), pf::Rect(20, 40, 60, 80));
    // With a vector each axis has its own factor: x and width stay as they are, while y goes from
    // 20 to 10 and height from 40 to 20.
    EXPECT_EQ(MathUtils::Scale(rect, pf::Vector2(1, 0.5f)), pf::Rect(10, 10, 30, 20));
    // A positive amount grows the rectangle on every side: 5 comes off the minimum corner and 10
    // is added to each size, so the centre stays at (25, 40). A negative amount shrinks it in the
    // same way.
    EXPECT_EQ(MathUtils::Crop(rect, 5), pf::Rect(5, 15, 40, 50));
    EXPECT_EQ(MathUtils::Crop(rect, -5), pf::Rect(15, 25, 20, 30));

    struct Fit {
        pf::Vector2 target, source;
        float scale;
    };
    // The factor comes from the side that runs out first. A 300 x 100 target has aspect 3 against
    // 2.5 for a 50 x 20 source, so height decides: 100 / 20 = 5, and the scaled width of 250 still
    // fits into 300. Dividing the widths would give 6 and a height of 120, which does not fit.
    const Fit fits[] = {
        {{200, 100}, {100, 100}, 1.0f}, // wider target: by height
        {{100, 200}, {100, 100}, 1.0f}, // narrower target: by width
        {{300, 100}, {50, 20}, 5.0f},   {{100, 300}, {20, 50}, 5.0f},
        {{200, 200}, {100, 100}, 2.0f}, // same aspect: by width
    };
    for (const Fit& f : fits) EXPECT_FLOAT_EQ(MathUtils::MaxScaleKeepAspect(f.target, f.source), f.scale);

    const pf::Vector3 from(0, 10, -4);
    const pf::Vector3 to(10, 20, 4);
    EXPECT_EQ(MathUtils::SmoothStep(from, to, 0), from);
    EXPECT_EQ(MathUtils::SmoothStep(from, to, 1), to);
    // Halfway, smooth and linear blending agree on a weight of 0.5, so this line cannot tell them
    // apart; the check at a quarter does.
    EXPECT_EQ(MathUtils::SmoothStep(from, to, 0.5f), pf::Vector3(5, 15, 0));
    EXPECT_EQ(MathUtils::SmoothStep(from, to, 2), to); // clamped progress
    // The weight is t * t * (3 - 2t): for 0.25 that is 0.0625 * 2.5 = 0.15625, and over a distance
    // of 10 it gives 1.5625, where a linear blend would give 2.5.
    EXPECT_NEAR(MathUtils::SmoothStep(from, to, 0.25f).x, 1.5625f, 1e-5f);
}

// The lookup compares the whole text as it stands. A capital letter, a trailing space or a codec
// parameter makes the result Unknown, so a caller that holds a full content type header has to cut
// it down to the bare name first.
TEST(MimeTypes, OnlyTheExactNamesGiveAnAudioType) {
    struct Case {
        const char* mime;
        pf::AudioType type;
    };
    const Case cases[] = {
        {"audio/ogg", pf::AudioType::OggVorbis}, {"video/ogg", pf::AudioType::OggVorbis},
        {"audio/wav", pf::AudioType::Wav},       {"audio/mpeg", pf::AudioType::Mpeg},
        {"audio/mpeg3", pf::AudioType::Mpeg},    {"audio/mp3", pf::AudioType::Mpeg},
        {"audio/aiff", pf::AudioType::Aiff},     {"Audio/OGG", pf::AudioType::Unknown},
        {"audio/ogg ", pf::AudioType::Unknown},  {"audio/ogg; codecs=vorbis", pf::AudioType::Unknown},
        {"audio/x-wav", pf::AudioType::Unknown}, {"", pf::AudioType::Unknown},
        {"video/mp4", pf::AudioType::Unknown},
    };
    for (const Case& c : cases) EXPECT_EQ(WebUtils::EvaluateAudioTypeFromMime(c.mime), c.type) << c.mime;
}

TEST_F(HostTest, PositionsByAxisAndLayersByName) {
    pf::SceneObject* parent = pf::SceneObject::Create("Parent");
    parent->transform()->SetPosition({100, 200, 300});
    pf::SceneObject* child = pf::SceneObject::Create("Child");
    child->SetParentObject(parent);
    // The parent is neither rotated nor scaled, so world position is the parent's plus the local
    // one, and the child starts at (101, 202, 303).
    child->transform()->SetLocalPosition({1, 2, 3});
    pf::Transform& t = *child->transform();

    // Setting world x to 5 under a parent at 100 stores a local x of 5 - 100 = -95. The other two
    // axes must come through untouched in both spaces.
    TransformUtils::SetPosX(t, 5); // world
    EXPECT_EQ(t.Position(), pf::Vector3(5, 202, 303));
    EXPECT_EQ(t.LocalPosition(), pf::Vector3(-95, 2, 3));
    // The last argument selects local space; the calls that leave it out work in world space.
    TransformUtils::SetPosY(t, 7, true); // local
    EXPECT_EQ(t.LocalPosition(), pf::Vector3(-95, 7, 3));
    TransformUtils::SetPosZ(t, 0);
    EXPECT_EQ(t.Position(), pf::Vector3(5, 207, 0));
    // Local 9 under a parent at z = 300 reads back as 309 in world space.
    TransformUtils::SetPosZ(t, 9, true);
    EXPECT_EQ(t.Position(), pf::Vector3(5, 207, 309));
    // AddPosZ is relative to the current value: 309 - 9 = 300.
    TransformUtils::AddPosZ(t, -9);
    EXPECT_EQ(t.Position(), pf::Vector3(5, 207, 300));

    // Layer names are static state, so they are put back first; a name changed elsewhere in the
    // process could otherwise move the bits expected below.
    pf::LayerMask::ResetNames();
    EXPECT_EQ(MaskUtils::SetLayer(0, "UI", true), 1 << 5);
    // Water is bit 4, so switching it off in 0xFF clears 0x10 and leaves 0xEF, with the other
    // layers kept.
    EXPECT_EQ(MaskUtils::SetLayer(0xFF, "Water", false), 0xEF);
    // An unknown name has no bit to shift to, so the mask comes back unchanged whichever way the
    // flag is set.
    EXPECT_EQ(MaskUtils::SetLayer(3, "No Such Layer", true), 3);
    EXPECT_EQ(MaskUtils::SetLayer(3, "", true), 3);
    EXPECT_TRUE(MaskUtils::GetLayer(1 << 5, "UI"));
    // The mask -1 has every bit set, so the answer is no because the name is unknown and not
    // because a bit is missing.
    EXPECT_FALSE(MaskUtils::GetLayer(-1, "No Such Layer"));
    EXPECT_FALSE(MaskUtils::GetLayer(1 << 5, "ui")); // names are exact
}

TEST_F(HostTest, TexturesAreMadeWithTheirDefaultsAndPixelsAppliedOnlyWhenGiven) {
    // A single size makes a square texture, and the checks that follow pin down the defaults a
    // caller gets by leaving the rest out.
    pf::Texture2D* plain = TextureUtils::CreateTexture(4);
    EXPECT_EQ(plain->Width(), 4);
    EXPECT_EQ(plain->Height(), 4);
    EXPECT_EQ(plain->WrapMode(), pf::TextureWrapMode::Clamp);
    EXPECT_EQ(plain->Format(), pf::TextureFormat::RGBA32);
    EXPECT_EQ(plain->MipmapCount(), 1);
    EXPECT_FALSE(plain->Linear());
    EXPECT_EQ(plain->ApplyCount(), 0);
    // Kept for the comparison further down, so that the test does not depend on what the default
    // name is.
    const std::string defaultName = plain->Name();

    const pf::Color red{1, 0, 0, 1};
    // The pixel list must hold width * height colours, here 2 * 1 = 2.
    pf::Texture2D* painted = TextureUtils::CreateTexture(2, 1, std::vector<pf::Color>{red, red},
                                                         pf::TextureWrapMode::Repeat, pf::TextureFormat::RGBA32, false,
                                                         false, "Swatch");
    EXPECT_EQ(painted->ApplyCount(), 1);
    EXPECT_EQ(painted->GetPixel(1, 0), red);
    EXPECT_EQ(painted->Name(), "Swatch");
    EXPECT_EQ(painted->WrapMode(), pf::TextureWrapMode::Repeat);
    EXPECT_EQ(TextureUtils::CreateTexture(2, 2, std::nullopt, pf::TextureWrapMode::Clamp, pf::TextureFormat::RGBA32,
                                          false, false, "")
                  ->Name(),
              defaultName); // an empty name is not applied

    // One colour for 4 pixels: a list of the wrong length is refused instead of being padded or
    // repeated.
    EXPECT_THROW(TextureUtils::CreateTexture(2, 2, std::vector<pf::Color>{red}), pf::ArgumentException);
}

TEST_F(HostTest, ARenderTargetIsCapturedWholeAsAnOpaqueTexture) {
    pf::RenderTexture* target = pf::RenderTexture::Create(3, 2);
    target->Fill(pf::Color32{0, 255, 0, 128});
    // The pixel (2, 1) is the corner opposite the origin, so a capture that is flipped, shifted or
    // one row or column short would lose the blue. Its alpha of 0 differs from the 128 elsewhere,
    // yet both must come out as 1.
    target->WritePixel(2, 1, pf::Color32{0, 0, 255, 0});
    pf::Texture2D* capture = TextureUtils::ToTexture2D(target);
    ASSERT_NE(capture, nullptr);
    EXPECT_EQ(capture->Width(), 3);
    EXPECT_EQ(capture->Height(), 2);
    // RGB24 stores no alpha channel, which is why every pixel reads back as opaque.
    EXPECT_EQ(capture->Format(), pf::TextureFormat::RGB24);
    EXPECT_EQ(capture->MipmapCount(), 1);
    EXPECT_EQ(capture->ApplyCount(), 1);
    EXPECT_EQ(capture->GetPixel(0, 0), (pf::Color{0, 1, 0, 1})); // no alpha kept
    EXPECT_EQ(capture->GetPixel(2, 1), (pf::Color{0, 0, 1, 1}));
    // The capture leaves the target active. A caller that was drawing to another render texture
    // has to make that one active again itself.
    EXPECT_EQ(pf::RenderTexture::Active(), target);
    // The active target is static state, so it is released here rather than left set for the tests
    // that follow.
    pf::RenderTexture::SetActive(nullptr);
    EXPECT_EQ(TextureUtils::ToTexture2D(nullptr), nullptr);
}

TEST_F(HostTest, PixelBlocksTakeTheOutOfBoundsColourOffEitherSideOfTheTexture) {
    // 2 x 2, bottom row first: a b / c d with a, b at y = 0.
    const pf::Color a{1, 0, 0, 1}, b{0, 1, 0, 1}, c{0, 0, 1, 1}, d{1, 1, 1, 1};
    // Pixel (x, y) is item y * width + x of the list, so c, at (0, 1), is item 2.
    pf::Texture2D* texture = TextureUtils::CreateTexture(2, 2, std::vector<pf::Color>{a, b, c, d});
    const pf::Color off{0.5f, 0.5f, 0.5f, 1};
    const pf::Color clear{0, 0, 0, 0};
    struct Case {
        const char* name;
        pf::RectInt rect;
        std::vector<pf::Color> pixels;
    };
    // A block is filled row by row from its minimum corner, and each pixel outside is replaced
    // singly, so one block can mix both kinds: {1, 0, 2, 1} covers x = 1 and x = 2 and gives b,
    // then off. The cases at -1 rule out the texture's own addressing: wrapping x = -1 would give
    // b, and clamping y = -1 would give a.
    const Case cases[] = {
        {"the whole texture", {0, 0, 2, 2}, {a, b, c, d}},
        {"one pixel", {1, 1, 1, 1}, {d}},
        {"past the right edge", {1, 0, 2, 1}, {b, off}},
        {"past the top edge", {0, 1, 1, 2}, {c, off}},
        {"left of the texture, not wrapped", {-1, 0, 2, 1}, {off, a}},
        {"below the texture, not clamped", {0, -1, 1, 2}, {off, a}},
        {"wholly outside", {5, 5, 2, 1}, {off, off}},
        {"empty", {0, 0, 0, 2}, {}},
        {"inverted", {2, 2, -2, -2}, {}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        // The inverted case needs a check on each axis: -2 * -2 is 4, so a test of the area alone
        // would take it for a block of four pixels.
        EXPECT_EQ(TextureUtils::GetPixels(texture, k.rect, off), k.pixels);
    }
    // Without a colour argument, pixels outside come back as transparent black.
    EXPECT_EQ(TextureUtils::GetPixels(texture, {1, 0, 2, 1}), (std::vector<pf::Color>{b, clear}));
    // A null texture counts as being outside everywhere, so the result still has the 1 * 2 entries
    // a caller expects to index.
    EXPECT_EQ(TextureUtils::GetPixels(nullptr, {0, 0, 1, 2}, off), (std::vector<pf::Color>{off, off}));
}

TEST_F(HostTest, OpacityIsTheColoursAlphaOfSpritesAndGraphics) {
    auto* sprite = pf::SceneObject::Create("Sprite")->AddComponent<pf::SpriteRenderer>();
    auto* graphic = pf::SceneObject::CreateUI("Graphic")->AddComponent<pf::canvas::Image>();
    // The three channels differ, so a setter that swaps or overwrites one of them fails the
    // comparisons below.
    sprite->SetColor({0.2f, 0.4f, 0.6f, 1});
    graphic->SetColor({0.2f, 0.4f, 0.6f, 1});
    struct Case {
        float alpha;
        bool transparent;
        bool opaque;
    };
    // Transparent and opaque are not opposites: 0.5 is neither. The tolerance is narrow, as 1e-4
    // no longer counts as 0, but it must exist, since 1 - 1e-7 is a float just below 1 that a
    // plain == would reject.
    const Case cases[] = {
        {0.0f, true, false},   {1.0f, false, true},         {0.5f, false, false},
        {1e-4f, false, false}, {1.0f - 1e-7f, false, true}, // within float rounding of 1
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.alpha);
        SpriteUtils::SetOpacity(sprite, c.alpha);
        GraphicUtils::SetOpacity(graphic, c.alpha);
        EXPECT_EQ(sprite->GetColor(), (pf::Color{0.2f, 0.4f, 0.6f, c.alpha}));
        EXPECT_EQ(graphic->color(), (pf::Color{0.2f, 0.4f, 0.6f, c.alpha}));
        EXPECT_EQ(SpriteUtils::IsTransparent(sprite), c.transparent);
        EXPECT_EQ(SpriteUtils::IsOpaque(sprite), c.opaque);
        EXPECT_EQ(GraphicUtils::IsTransparent(graphic), c.transparent);
        EXPECT_EQ(GraphicUtils::IsOpaque(graphic), c.opaque);
    }
    // The setters ignore null and the queries answer false to both questions, so a false from
    // IsTransparent does not prove that there is something visible.
    SpriteUtils::SetOpacity(nullptr, 1);
    GraphicUtils::SetOpacity(nullptr, 1);
    EXPECT_FALSE(SpriteUtils::IsTransparent(nullptr));
    EXPECT_FALSE(SpriteUtils::IsOpaque(nullptr));
    EXPECT_FALSE(GraphicUtils::IsTransparent(nullptr));
    EXPECT_FALSE(GraphicUtils::IsOpaque(nullptr));
}

TEST_F(HostTest, ChildComponentsLeaveOutOnlyTheFirstOfTheObjectItself) {
    pf::SceneObject* root = pf::SceneObject::Create("Root");
    auto* first = root->AddComponent<hosttest::ProbeComponent>();
    // A second component of the same type on the same object separates leaving out one component
    // from leaving out the whole object.
    auto* second = root->AddComponent<hosttest::ProbeComponent>();
    pf::SceneObject* child = pf::SceneObject::Create("Child");
    child->SetParentObject(root);
    auto* onChild = child->AddComponent<hosttest::ProbeComponent>();
    pf::SceneObject* grandchild = pf::SceneObject::Create("Grandchild");
    grandchild->SetParentObject(child);
    auto* onGrandchild = grandchild->AddComponent<hosttest::ProbeComponent>();
    using Found = std::vector<hosttest::ProbeComponent*>;

    // The second probe shares its object with the asking one and is still listed, followed by the
    // components further down the chain.
    EXPECT_EQ(ComponentUtils::GetComponentsOnChildren<hosttest::ProbeComponent>(first),
              (Found{second, onChild, onGrandchild}));
    // The search only goes down: the two probes on the root above are not found from the child.
    EXPECT_EQ(ComponentUtils::GetComponentsOnChildren<hosttest::ProbeComponent>(onChild), (Found{onGrandchild}));
    EXPECT_EQ(ComponentUtils::GetComponentsOnChildren<hosttest::ProbeComponent>(onGrandchild), Found{});
    // Asked from another component of an object that carries none of that type.
    auto* sprite = child->AddComponent<pf::SpriteRenderer>();
    auto* spriteBelow = grandchild->AddComponent<pf::SpriteRenderer>();
    // The root has no sprite, so nothing may be left out. Dropping the first result without
    // checking whose it is would lose the one on the child.
    EXPECT_EQ(ComponentUtils::GetComponentsOnChildren<pf::SpriteRenderer>(first),
              (std::vector<pf::SpriteRenderer*>{sprite, spriteBelow}));
    EXPECT_EQ(ComponentUtils::GetComponentsOnChildren<hosttest::ProbeComponent>(nullptr), Found{});
}

// A screen-space canvas over an 800 x 600 screen with two targets side by side.
class HoveredObjectTest : public HostTest {
protected:
    // The canvas has to exist before Target is called, as Target parents to canvasRoot and
    // converts its point through the canvas's transform. Input is static, so it is reset before
    // any test moves a pointer.
    void SetUp() override {
        HostTest::SetUp();
        pf::Input::Reset();
        pf::Screen::SetSize(800, 600);
        pf::canvas::RegisterCanvasTypes();
        canvasRoot = pf::SceneObject::CreateUI("Canvas");
        canvasRoot->AddComponent<pf::canvas::Canvas>();
        left = Target("Left", {200, 300});
        right = Target("Right", {600, 300});
        events = pf::canvas::StandaloneInputModule::CreateDispatcher()->GetComponent<pf::canvas::EventSystem>();
    }
    // Touches begun by a test are not ended by it, so without this reset they would still be down
    // when the next test starts.
    void TearDown() override {
        pf::Input::Reset();
        HostTest::TearDown();
    }
    // Makes a 100 x 100 image centred on a screen point. With the canvas at scale 1, Left covers x
    // from 150 to 250 and Right from 550 to 650, which leaves a wide gap between them for a miss.
    pf::SceneObject* Target(const std::string& name, pf::Vector2 center) {
        pf::SceneObject* o = pf::SceneObject::CreateUI(name);
        o->SetParentObject(canvasRoot);
        auto* rect = dynamic_cast<pf::RectTransform*>(o->transform());
        // Set after parenting, so that the size delta alone decides the size whatever the change
        // of parent did to the local scale.
        rect->SetLocalScale({1, 1, 1});
        rect->SetSizeDelta({100, 100});
        // The canvas's origin need not be the corner of the screen, so the screen point is
        // converted to canvas space first; z is then set to 0 to keep the target in the canvas
        // plane.
        const pf::Vector3 local = canvasRoot->transform()->InverseTransformPoint({center.x, center.y, 0});
        rect->SetLocalPosition({local.x, local.y, 0});
        // The image is what gives the pointer something to hit; a bare rectangle has no graphic.
        o->AddComponent<pf::canvas::Image>();
        return o;
    }
    pf::SceneObject* canvasRoot = nullptr;
    pf::SceneObject* left = nullptr;
    pf::SceneObject* right = nullptr;
    pf::canvas::EventSystem* events = nullptr;
};

TEST_F(HoveredObjectTest, TheFirstTouchIsUsedBeforeTheMouse) {
    pf::Input::SetSimulateMouseWithTouches(false); // so the mouse stays where it was put
    pf::Input::Driver().MovePointer({200, 300});
    // Each change of input is followed by one step, so that the frame has taken it in before the
    // hovered object is asked for.
    engine.Step(0.1f);
    EXPECT_EQ(EventUtils::GetHoveredSceneObject(events), left);
    pf::Input::Driver().TouchBegin(1, {600, 300});
    // The second touch and the mouse are both over Left and only the first touch is over Right, so
    // the answer Right can come from no other pointer.
    pf::Input::Driver().TouchBegin(2, {200, 300});
    engine.Step(0.1f);
    // If the touches had not registered, the check below would be testing the mouse again.
    ASSERT_EQ(pf::Input::TouchCount(), 2);
    EXPECT_EQ(EventUtils::GetHoveredSceneObject(events), right);
    pf::Input::Driver().TouchMove(1, {400, 50}); // between the targets: no hit, not the mouse's
    engine.Step(0.1f);
    EXPECT_EQ(EventUtils::GetHoveredSceneObject(events), nullptr);
    EXPECT_EQ(EventUtils::GetHoveredSceneObject(nullptr), nullptr);
}

} // namespace Kestrova::utiltest
