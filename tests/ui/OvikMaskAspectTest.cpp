/*
 * Checks when OvikMaskAspect shows its two bars and where it puts them for different screen
 * shapes. The fixture sets up a UI root, and Make hangs the component with its bars below it or,
 * given null, outside it. A test sets the screen size or the factor, runs a frame and then reads
 * the bars back. Screen and clock are global, so they are reset before and after each test.
 */
#include "ui/studio/OvikMaskAspect.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/log/ZuFirebase.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Screen.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/ui/TextureWidget.h"
#include "platform/ui/UiRoot.h"
#include "platform/ui/UiTypes.h"

namespace {

// A 1280 x 720 design root fitting both ways, with the two bars under it.
class OvikMaskAspectTest : public ::testing::Test {
protected:
    OvikMaskAspectTest() {
        pf::SetLogEcho(false);
        pf::Time::Reset();
        // With the manual clock, time does not follow the real one, so the frames do not depend on
        // how fast the test runs.
        pf::Time::UseManualClock();
        pf::Screen::Reset();
        engine = std::make_unique<pf::Engine>();
        pf::ui::RegisterUiTypes();
        ZuFirebase::SetLineView([this](std::string_view text, dw::LogLevel level) {
            if (level == dw::LogLevel::Error) logErrors.emplace_back(text);
        });
        rootGo = pf::SceneObject::Create("UI Root");
        root = rootGo->AddComponent<pf::ui::UiRoot>();
        root->fitWidth = true;
        root->fitHeight = true;
    }
    ~OvikMaskAspectTest() override {
        ZuFirebase::SetLineView({});
        // The engine is held by pointer so that it can be ended here, before the screen and the
        // time it runs on are reset.
        engine.reset();
        pf::Screen::Reset();
        pf::Time::Reset();
        pf::SetLogEcho(true);
    }

    OvikMaskAspect* Make(pf::SceneObject* parent) {
        auto* go = pf::SceneObject::Create("MaskAspect");
        if (parent) go->transform()->SetParent(parent->transform(), false);
        // Inactive until both bars are assigned, so the component does not start with empty
        // references. Make also overwrites the fixture's `top` and `bottom`, which then belong to
        // the component made last.
        go->SetActive(false);
        auto* aspect = go->AddComponent<OvikMaskAspect>();
        top = MakeBar("Top", go);
        bottom = MakeBar("Bottom", go);
        aspect->top = pf::Ref<pf::ui::TextureWidget>(top);
        aspect->bottom = pf::Ref<pf::ui::TextureWidget>(bottom);
        go->SetActive(true);
        return aspect;
    }
    static pf::ui::TextureWidget* MakeBar(const char* name, pf::SceneObject* parent) {
        auto* go = pf::SceneObject::Create(name);
        go->transform()->SetParent(parent->transform(), false);
        auto* bar = go->AddComponent<pf::ui::TextureWidget>();
        // A starting size that the arrangement does not produce: a bar still 10 wide has not been
        // touched.
        bar->SetDimensions(10, 10);
        return bar;
    }
    static bool Shown(const pf::ui::Widget* w) { return w->gameObject()->ActiveSelf(); }
    // The bar's centre in the root's units.
    pf::Vector3 InRoot(const pf::ui::Widget* w) const {
        // Going through the root's transform takes out its scale, so positions can be compared
        // with design units on any screen size.
        return rootGo->transform()->InverseTransformPoint(w->transform()->Position());
    }
    void Step() { engine->Step(1.f / 60.f); }

    std::unique_ptr<pf::Engine> engine;
    pf::SceneObject* rootGo = nullptr;
    pf::ui::UiRoot* root = nullptr;
    pf::ui::TextureWidget* top = nullptr;
    pf::ui::TextureWidget* bottom = nullptr;
    std::vector<std::string> logErrors;
};

// The design ratio is 1.7778: bars show up to 0.1 above it (and on every
// narrower screen) and hide past it.
TEST_F(OvikMaskAspectTest, BarsShowUpToTheFactorAboveTheDesignRatio) {
    struct Case {
        int width, height;
        bool shown;
    };
    const std::vector<Case> cases = {
        {2340, 1080, false}, // about 0.39 wider
        {1880, 1000, false}, // 0.102 wider
        {1872, 1000, true},  // 0.094 wider
        {1280, 720, true},
        {2048, 1536, true}, // about 0.44 narrower
    };
    // One component serves all cases, so the third one also checks that bars hidden by the first
    // two come back. The limit is 1.7778 + 0.1 = 1.8778: 1880 / 1000 = 1.88 is past it and 1872 /
    // 1000 = 1.872 is not.
    OvikMaskAspect* aspect = Make(rootGo);
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.width) + " x " + std::to_string(c.height));
        pf::Screen::SetSize(c.width, c.height);
        Step();
        EXPECT_EQ(Shown(top), c.shown);
        EXPECT_EQ(Shown(bottom), c.shown);
        // Holds the screen size the bars were last arranged for, and has to follow each change.
        EXPECT_EQ(aspect->originScreenSize, pf::Vector2(float(c.width), float(c.height)));
    }
    EXPECT_TRUE(logErrors.empty());
}

// On a 4:3 screen the root is 960 units high: the design area spans 120 to
// 840 from the top, and the bars of 128 lie just outside it.
TEST_F(OvikMaskAspectTest, BarsFrameTheDesignAreaOnATallerScreen) {
    pf::Screen::SetSize(2048, 1536);
    Make(rootGo);
    Step();
    ASSERT_TRUE(Shown(top));
    EXPECT_EQ(top->Width(), 1280);
    EXPECT_EQ(top->Height(), 128);
    EXPECT_EQ(bottom->Width(), 1280);
    EXPECT_EQ(bottom->Height(), 128);
    // The root's origin is the middle of the screen: half the design height is 360, and half a bar
    // is 64 more. Each bar thus reaches from 360 to 488, which covers the strip up to the screen
    // edge at 480 with 8 units to spare.
    const float centreY = 360.f + 64.f;
    EXPECT_NEAR(InRoot(top).x, 0.f, 1e-3f);
    EXPECT_NEAR(InRoot(top).y, centreY, 1e-3f);
    EXPECT_NEAR(InRoot(bottom).x, 0.f, 1e-3f);
    EXPECT_NEAR(InRoot(bottom).y, -centreY, 1e-3f);
}

TEST_F(OvikMaskAspectTest, ChangingTheFactorArrangesAgain) {
    pf::Screen::SetSize(2340, 1080);
    OvikMaskAspect* aspect = Make(rootGo);
    Step();
    EXPECT_FALSE(Shown(top));
    // The screen stays the same, so the new factor alone has to set off the arrangement. The limit
    // rises to 1.7778 + 0.5 = 2.2778, above the 2.1667 of this screen, and the bars appear.
    aspect->arrangeFactor = 0.5f;
    Step();
    EXPECT_TRUE(Shown(top));
    EXPECT_FLOAT_EQ(aspect->preArrangeFactor, 0.5f);
}

TEST_F(OvikMaskAspectTest, WithoutAUiRootTheBarsStayAsTheyAre) {
    pf::Screen::SetSize(2340, 1080);
    // The fixture's root is still in the scene, but the component is not below it, and that counts
    // as having none. Under a root this wide screen would hide the bars, so seeing them shown
    // means nothing was arranged.
    Make(nullptr);
    Step();
    EXPECT_TRUE(Shown(top));
    EXPECT_TRUE(Shown(bottom));
    EXPECT_EQ(top->Width(), 10);
    ASSERT_FALSE(logErrors.empty());
    EXPECT_NE(logErrors[0].find("UI root"), std::string::npos);
}

} // namespace
