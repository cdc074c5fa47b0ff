/*
 * Checks four components that fit UI to the screen: moving anchors in from a notch, insetting a
 * widget by device kind, stretching a backdrop, and sizing or scaling an object to cover the
 * screen. Apart from the notch value, which also reaches live listeners, the inputs are set first,
 * because the components read them on creation or enabling. Screen, prefs, device model and clock
 * are process-wide, so the shared fixture resets them around a test, and frames advance through
 * Frames().
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/config/ZuUserConfig.h"
#include "core/ui/ZuUIManager.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/engine/PlayerPrefs.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Screen.h"
#include "platform/engine/SystemInfo.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/ui/Anchor.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/UiRoot.h"
#include "platform/ui/UiTypes.h"
#include "platform/ui/Widget.h"
#include "ui/base/OvikNotchScreenHelper.h"
#include "ui/base/ZuNotchAnchor.h"
#include "ui/base/ZuRatioScale.h"
#include "ui/base/ZuUIFullScreenSize.h"

namespace {

using Side = pf::ui::Anchor::Side;

class ScreenFittingTest : public ::testing::Test {
protected:
    void SetUp() override {
        pf::SetLogEcho(false);
        pf::Time::Reset();
        // With a manual clock, time does not follow the real one, so results do not depend on how
        // fast the test runs.
        pf::Time::UseManualClock();
        pf::PlayerPrefs::Reset();
        pf::Screen::Reset();
        pf::ui::RegisterUiTypes();
    }
    void TearDown() override {
        pf::Screen::Reset();
        pf::PlayerPrefs::Reset();
        pf::SystemInfo::SetDeviceModel({});
        pf::Time::Reset();
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) engine.Step(1.f / 60.f);
    }
    // A null parent leaves the object at the top level.
    static pf::SceneObject* Add(pf::SceneObject* parent, const char* name) {
        pf::SceneObject* o = pf::SceneObject::Create(name);
        if (parent) o->transform()->SetParent(parent->transform(), false);
        return o;
    }
    static pf::ui::Anchor* AnchorOn(pf::SceneObject* o, Side side, pf::Vector2 offset = {}) {
        auto* a = o->AddComponent<pf::ui::Anchor>();
        a->side = side;
        a->pixelOffset = offset;
        return a;
    }

    pf::Engine engine;
};

// --- ZuNotchAnchor ---

// A screen with an anchor of its own and anchors below it.
class NotchAnchorTest : public ScreenFittingTest {
protected:
    void SetUp() override {
        ScreenFittingTest::SetUp();
        screen = Add(nullptr, "Screen");
        // The screen is inactive while the tree is built, so ZuNotchAnchor is not created until
        // the first SetActive(true), when the anchors below it are all there.
        screen->SetActive(false);
        own = AnchorOn(screen, Side::Left, {0, 4});
        topLeft = AnchorOn(Add(screen, "TL"), Side::TopLeft);
        inner = AnchorOn(Add(topLeft->gameObject(), "Inner"), Side::BottomLeft);
        pf::SceneObject* group = Add(screen, "Group");
        // Group has no anchor, so the search has to pass through it to find this one. The -7 shows
        // later whether the notch replaces the x offset or adds to it.
        bottomRight = AnchorOn(Add(group, "BR"), Side::BottomRight, {-7, 3});
        top = AnchorOn(Add(screen, "Top"), Side::Top, {5, 6});
        center = AnchorOn(Add(screen, "C"), Side::Center, {1, 1});
        notch = screen->AddComponent<ZuNotchAnchor>();
    }
    void TearDown() override {
        // The manager is a singleton, so a value left here would reach the next test's screen when
        // it is enabled.
        ZuUIManager::Instance().displayNotchValue = 0.f;
        ScreenFittingTest::TearDown();
    }
    pf::SceneObject* screen = nullptr;
    pf::ui::Anchor *own = nullptr, *topLeft = nullptr, *inner = nullptr, *bottomRight = nullptr, *top = nullptr,
                   *center = nullptr;
    ZuNotchAnchor* notch = nullptr;
};

TEST_F(NotchAnchorTest, CollectsItsOwnAnchorThenTheTopmostAnchorsBelowInChildOrder) {
    screen->SetActive(true); // created on its first activation
    std::vector<pf::ui::Anchor*> got;
    for (const auto& a : notch->p_uiAnchorList()) got.push_back(a.Get());
    EXPECT_EQ(got, (std::vector<pf::ui::Anchor*>{own, topLeft, bottomRight, top, center}))
        << "Inner lies below an anchor and follows it";
}

TEST_F(NotchAnchorTest, ANotchValueMovesTheSidesInwardsOnceAndZeroPutsThemBack) {
    screen->SetActive(true);
    Frames(2); // the anchors place once and switch themselves off
    ASSERT_FALSE(own->Enabled());
    // An anchor that has placed itself is off, so a new offset alone would not move it. The count
    // proves that it was placed again.
    const int placed = own->PlaceCount();

    ZuUIManager::Instance().SetDisplayNotch(0.3f);
    struct Case {
        pf::ui::Anchor* anchor;
        pf::Vector2 offset;
    };
    // The value is scaled by 100: 0.3 moves left sides by 30 and right sides by -30. x is
    // replaced, not added to, so BR goes from -7 to -30 and not to -37. y stays, and Top and C
    // keep both. Inner stays at 0, since it follows TL.
    for (const Case c : {Case{own, {30, 4}}, Case{topLeft, {30, 0}}, Case{bottomRight, {-30, 3}},
                         Case{top, {5, 6}}, Case{center, {1, 1}}, Case{inner, {0, 0}}}) {
        SCOPED_TRACE(c.anchor->gameObject()->Name());
        EXPECT_NEAR(c.anchor->pixelOffset.x, c.offset.x, 1e-4f);
        EXPECT_EQ(c.anchor->pixelOffset.y, c.offset.y);
    }
    EXPECT_FALSE(own->Enabled()) << "placed again a frame later";
    Frames(1);
    EXPECT_GT(own->PlaceCount(), placed);
    Frames(2);

    const int again = own->PlaceCount();
    notch->SetDisplayNotch(0.3f);
    Frames(2);
    EXPECT_EQ(own->PlaceCount(), again) << "the same value changes nothing";

    ZuUIManager::Instance().SetDisplayNotch(0.f);
    EXPECT_EQ(own->pixelOffset.x, 0.f);
    // Zero gives an x of 0, not the -7 the anchor was built with.
    EXPECT_EQ(bottomRight->pixelOffset.x, 0.f);
}

TEST_F(NotchAnchorTest, AHiddenScreenIgnoresNotchChangesAndAppliesTheCurrentOneWhenShown) {
    screen->SetActive(true);
    Frames(2);
    screen->SetActive(false);
    // The hidden screen misses this change and picks the value up when it is enabled: 0.5 x 100 =
    // 50.
    ZuUIManager::Instance().SetDisplayNotch(0.5f);
    EXPECT_EQ(own->pixelOffset.x, 0.f);
    screen->SetActive(true);
    EXPECT_NEAR(own->pixelOffset.x, 50.f, 1e-4f) << "at once on enable";
    EXPECT_NEAR(bottomRight->pixelOffset.x, -50.f, 1e-4f);
    EXPECT_EQ(notch->p_notchValue(), 0.5f);

    // No check follows: the test passes if the last notch change runs without trouble after the
    // screen is destroyed.
    pf::Destroy(screen);
    Frames(1);
    ZuUIManager::Instance().SetDisplayNotch(0.2f); // nobody left listening
}

// --- OvikNotchScreenHelper ---

TEST_F(ScreenFittingTest, TheCutOutSettingInsetsTheWidgetFromTheRootByDeviceKind) {
    struct Case {
        bool cutout;
        const char* model;
        ScreenType type;
        int left, bottom, right, top;
    };
    // With the cut-out setting off, the model does not matter: the same iPhone gives DEFAULT with
    // it off and IOS_NOTCH with it on. Both notch kinds take 50 off the left and right, and iOS
    // also 30 off the bottom. The right offset is negative because inwards from that edge is
    // towards the left.
    for (const Case c : {Case{false, "iPhone12,1", ScreenType::DEFAULT, 0, 0, 0, 0},
                         Case{true, "SM-G991N", ScreenType::ANDROID_NOTCH, 50, 0, -50, 0},
                         Case{true, "iPhone12,1", ScreenType::IOS_NOTCH, 50, 30, -50, 0}}) {
        SCOPED_TRACE(c.model);
        // Setting and model come before the component, which has its type and offsets as soon as
        // it is added.
        ZuUserConfig::Instance().SetDisplayCutout(c.cutout);
        pf::SystemInfo::SetDeviceModel(c.model);
        pf::SceneObject* rootGo = Add(nullptr, "UI Root");
        auto* root = rootGo->AddComponent<pf::ui::UiRoot>();
        pf::SceneObject* screenGo = Add(rootGo, "Screen");
        auto* widget = screenGo->AddComponent<pf::ui::Widget>();
        auto* helper = screenGo->AddComponent<OvikNotchScreenHelper>();
        EXPECT_EQ(helper->root.Get(), root);
        EXPECT_EQ(helper->type(), c.type);
        EXPECT_EQ(widget->leftAnchor.target.Get(), rootGo->transform());
        EXPECT_EQ(widget->leftAnchor.absolute, c.left);
        EXPECT_EQ(widget->bottomAnchor.absolute, c.bottom);
        EXPECT_EQ(widget->rightAnchor.absolute, c.right);
        EXPECT_EQ(widget->topAnchor.absolute, c.top);

        // A stray value that the first frame has to overwrite, which shows that the offsets are
        // written again after creation.
        widget->leftAnchor.absolute = 99;
        Frames(1);
        EXPECT_EQ(widget->leftAnchor.absolute, c.left) << "applied again on the first frame";
        // A new type takes effect at once, with no frame between, even where the cut-out setting
        // is off.
        helper->set_type(ScreenType::IOS_NOTCH);
        EXPECT_EQ(widget->bottomAnchor.absolute, 30);
        pf::Destroy(rootGo);
        Frames(1);
    }
}

// --- ZuRatioScale ---

TEST_F(ScreenFittingTest, TheRatioScaleStretchesTheLongerSideOfTheScreen) {
    struct Case {
        int w, h;
        pf::Vector3 scale;
    };
    pf::SceneObject* o = Add(nullptr, "Backdrop");
    // Scaling happens on enabling, so the object starts inactive and is switched on after the
    // screen size is set.
    o->SetActive(false);
    auto* ratio = o->AddComponent<ZuRatioScale>();
    // The factors compare the screen's ratio with 1280:720, about 1.7778. 2340 x 1080 is 2.1667,
    // so x is 2.1667 / 1.7778 = 1.21875; 1024 x 768 is 1.3333, so y is 1.7778 / 1.3333 = 1.3333.
    // The object is reused, so the scale must be set afresh, not multiplied onto the last one.
    for (const Case c : {Case{2340, 1080, {1.21875f, 1, 0}}, Case{1024, 768, {1, 4.f / 3.f, 0}},
                         Case{1280, 720, {1, 1, 0}}}) {
        SCOPED_TRACE(c.w);
        pf::Screen::SetSize(c.w, c.h);
        o->SetActive(true);
        const pf::Vector3 s = o->transform()->LocalScale();
        EXPECT_NEAR(s.x, c.scale.x, 1e-5f);
        EXPECT_NEAR(s.y, c.scale.y, 1e-5f);
        EXPECT_EQ(s.z, 0.f);
        o->SetActive(false);
    }
    // The scale is set to 2 first, so that an overwrite on enabling would show.
    o->transform()->SetLocalScale(pf::Vector3(2, 2, 2));
    ratio->height = 0;
    o->SetActive(true);
    EXPECT_EQ(o->transform()->LocalScale(), pf::Vector3(2, 2, 2)) << "no ratio: left alone";
}

// --- ZuUIFullScreenSize ---

TEST_F(ScreenFittingTest, TheFullScreenSizeCoversTheScreenInUiUnits) {
    struct Case {
        int w, h;
        int width, height;
    };
    // One side keeps its share of 1280 x 720 and the other grows: 2340 / 1080 x 720 = 1560 wide,
    // or 768 / 1024 x 1280 = 960 high. 2560 x 1440 has the same ratio as 1280 x 720 and so gives
    // exactly that.
    for (const Case c : {Case{2340, 1080, 1560, 720}, Case{1024, 768, 1280, 960}, Case{2560, 1440, 1280, 720}}) {
        SCOPED_TRACE(c.w);
        pf::Screen::SetSize(c.w, c.h);
        pf::SceneObject* o = Add(nullptr, "Back");
        // The widget is there before the component is added, and its size is read back without
        // running a frame.
        auto* sprite = o->AddComponent<pf::ui::Sprite>();
        o->AddComponent<ZuUIFullScreenSize>();
        EXPECT_EQ(sprite->Width(), c.width);
        EXPECT_EQ(sprite->Height(), c.height);
        pf::Destroy(o);
    }
}

TEST_F(ScreenFittingTest, WithoutAWidgetTheFullScreenSizeScalesTheObject) {
    struct Case {
        int w, h;
        float factor;
    };
    // 1024 x 768: the ratio 1.25; 2560 x 1440: the ratio 0.5, so 0.5 + 1.
    for (const Case c : {Case{1024, 768, 1.26f}, Case{2560, 1440, 1.51f}}) {
        SCOPED_TRACE(c.w);
        pf::Screen::SetSize(c.w, c.h);
        pf::SceneObject* o = Add(nullptr, "Back");
        // The uneven start shows that the scale is multiplied, not replaced. For 1024 x 768, 1.25
        // plus 0.01 is 1.26, so x goes from 2 to 2.52 and y from 1 to 1.26. For 2560 x 1440, 0.5 +
        // 1 + 0.01 gives 1.51.
        o->transform()->SetLocalScale(pf::Vector3(2, 1, 1));
        o->AddComponent<ZuUIFullScreenSize>();
        EXPECT_NEAR(o->transform()->LocalScale().x, 2 * c.factor, 1e-5f);
        EXPECT_NEAR(o->transform()->LocalScale().y, c.factor, 1e-5f);
        pf::Destroy(o);
    }
}

} // namespace
