/*
 * Checks how an anchor widens a scroll view on a screen wider than the reference size. The fixture
 * sizes the screen, lets the UI root scale itself and has the UI manager measure the result; Build
 * then makes an anchor with a clipped view and a dragger below it and switches it on. The anchor
 * does its work at that moment, so tests read positions, clip region and collider straight
 * afterwards.
 */
#include "ui/widgets/ZuUIScrollViewAnchor.h"

#include <gtest/gtest.h>

#include "core/ui/ZuUIManager.h"
#include "platform/engine/Camera.h"
#include "platform/engine/Collider2D.h"
#include "platform/engine/Engine.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Screen.h"
#include "platform/engine/Transform.h"
#include "platform/ui/Panel.h"
#include "platform/ui/UiRoot.h"
#include "ui/widgets/ZuUIScrollView.h"

namespace {

// A 2400 x 1080 screen under the kit's UI root is 320 wider than the
// 1280 x 720 reference and no taller.
class ZuUIScrollViewAnchorTest : public ::testing::Test {
protected:
    ZuUIScrollViewAnchorTest() {
        // The height gives the scale: 1080 / 720 = 1.5. The width is then 2400 / 1.5 = 1600 units,
        // which is 320 more than 1280.
        pf::Screen::SetSize(2400, 1080);
        auto* uiRoot = pf::SceneObject::Create("UI_Root");
        uiRoot->AddComponent<pf::ui::UiRoot>();
        auto* cameraObject = pf::SceneObject::Create("Camera");
        cameraObject->transform()->SetParent(uiRoot->transform(), false);
        auto* camera = cameraObject->AddComponent<pf::Camera>();
        camera->SetOrthographic(true);
        camera->SetOrthographicSize(1.0f);
        engine.Step(0.1f);  // the root scales itself to the screen
        // Must follow the step, or the manager would measure a root that isn't scaled yet.
        ZuUIManager::Instance().SetUIScreenSize();
    }
    // The manager and the screen size outlive the fixture, so both are put back for the next test.
    ~ZuUIScrollViewAnchorTest() override {
        ZuUIManager::ResetInstanceForTests();
        pf::Screen::Reset();
    }
    void Build(ZuUIScrollViewAnchor::ZuE_PIVOT pivot) {
        anchorGo = pf::SceneObject::Create("Anchor");
        // Kept inactive until the view, the dragger and the pivot are in place, because the anchor
        // adjusts itself on activation.
        anchorGo->SetActive(false);
        auto* viewGo = pf::SceneObject::Create("View");
        viewGo->transform()->SetParent(anchorGo->transform(), false);
        panel = viewGo->AddComponent<pf::ui::Panel>();
        panel->SetClipping(pf::ui::Clipping::SoftClip);
        // Centre (10, 20), size 500 x 300.
        panel->SetBaseClipRegion({10.f, 20.f, 500.f, 300.f});
        viewGo->AddComponent<ZuUIScrollView>();
        dragger = pf::SceneObject::Create("ScrollViewDragger");
        dragger->transform()->SetParent(anchorGo->transform(), false);
        anchorGo->AddComponent<ZuUIScrollViewAnchor>()->_pivot = pivot;
        anchorGo->SetActive(true);
    }
    pf::Engine engine;
    pf::SceneObject* anchorGo = nullptr;
    pf::SceneObject* dragger = nullptr;
    pf::ui::Panel* panel = nullptr;
};

// The extra 320 goes into the clip width, 500 + 320 = 820, and half of it, 160, into the anchor's
// position.
TEST_F(ZuUIScrollViewAnchorTest, LeftGrowsTheViewByTheExtraWidthAndShiftsHalfOfIt) {
    ASSERT_FLOAT_EQ(ZuUIManager::Instance().GetIncreaseUIScreenSizeForRootSize().x, 320.f);
    Build(ZuUIScrollViewAnchor::ZuE_PIVOT::Left);
    EXPECT_FLOAT_EQ(anchorGo->transform()->LocalPosition().x, 160.f);
    EXPECT_EQ(panel->BaseClipRegion(), (pf::Vector4{10.f, 20.f, 820.f, 300.f}));
    // The clip centre stays at 10; the shift is taken back through the offset instead.
    EXPECT_FLOAT_EQ(panel->ClipOffset().x, -160.f);
    // Cancels the anchor's own 160, so the dragger stays where it was on the screen. It was built
    // without a collider and now has one as large as the clip region.
    EXPECT_FLOAT_EQ(dragger->transform()->LocalPosition().x, -160.f);
    auto* box = dragger->GetComponent<pf::BoxCollider2D>();
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->Size(), (pf::Vector2{820.f, 300.f}));
}

// The height scales to exactly 720, leaving nothing to add. The missing collider shows that the
// dragger was left alone too.
TEST_F(ZuUIScrollViewAnchorTest, TopDoesNothingWhenTheScreenIsNoTaller) {
    ASSERT_FLOAT_EQ(ZuUIManager::Instance().GetIncreaseUIScreenSizeForRootSize().y, 0.f);
    Build(ZuUIScrollViewAnchor::ZuE_PIVOT::Top);
    EXPECT_FLOAT_EQ(anchorGo->transform()->LocalPosition().y, 0.f);
    EXPECT_EQ(panel->BaseClipRegion(), (pf::Vector4{10.f, 20.f, 500.f, 300.f}));
    EXPECT_EQ(dragger->GetComponent<pf::BoxCollider2D>(), nullptr);
}

} // namespace
