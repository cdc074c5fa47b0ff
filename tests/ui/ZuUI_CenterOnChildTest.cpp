/*
 * Tests a grid whose cells shrink and fade with their distance from the view's centre and which
 * can scroll to a cell by index. Build lays four cells along x at 0, 100, 200 and 300, with the
 * two effects switched by its arguments. The tests then move the content or a cell and read back
 * scale, alpha, offset or panel position. Scrolling by index takes many frames, so those tests
 * step until it has come to rest.
 */
#include "ui/widgets/ZuUI_CenterOnChild.h"

#include <gtest/gtest.h>

#include <vector>

#include "platform/engine/SceneObject.h"
#include "platform/engine/Transform.h"
#include "platform/ui/CenterOnClick.h"
#include "platform/ui/Grid.h"
#include "platform/ui/Panel.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Widget.h"
#include "tests/support/InputFixture.h"

namespace {

using pf::ui::ScrollView;

// Four cells of 100 on a horizontal grid in a 300 x 300 view centred on the
// origin; the first cell sits on the view's centre.
class ZuUI_CenterOnChildTest : public uiinput::InputFixture {
protected:
    // The options and cells are in place before the view is activated, so the first frames already
    // run with them. Each cell carries a CenterOnClick, which the scroll by index is named after.
    void Build(bool scale, bool alpha) {
        auto* viewGo = pf::SceneObject::Create("View");
        viewGo->SetActive(false);
        viewGo->transform()->SetParent(root->transform(), false);
        panel = viewGo->AddComponent<pf::ui::Panel>();
        panel->SetClipping(pf::ui::Clipping::SoftClip);
        panel->SetBaseClipRegion({0.f, 0.f, 300.f, 300.f});
        view = viewGo->AddComponent<ScrollView>();
        view->movement = ScrollView::Movement::Horizontal;
        auto* holder = pf::SceneObject::Create("Grid");
        holder->transform()->SetParent(viewGo->transform(), false);
        auto* grid = holder->AddComponent<pf::ui::Grid>();
        grid->cellWidth = 100.f;
        grid->cellHeight = 100.f;
        grid->arrangement = pf::ui::Grid::Arrangement::Horizontal;
        centre = holder->AddComponent<ZuUI_CenterOnChild>();
        centre->_useChangeScaleByPos = scale;
        centre->_useChangeAlphaByPos = alpha;
        for (int i = 0; i < 4; ++i) {
            auto* o = pf::SceneObject::Create("Cell" + std::to_string(i));
            o->transform()->SetParent(holder->transform(), false);
            widgets.push_back(o->AddComponent<pf::ui::Widget>());
            widgets.back()->SetDimensions(100, 100);
            o->AddComponent<pf::ui::CenterOnClick>();
        }
        viewGo->SetActive(true);
        Step(2);
    }
    float Scale(int i) const { return widgets[static_cast<size_t>(i)]->transform()->LocalScale().x; }
    float Alpha(int i) const { return widgets[static_cast<size_t>(i)]->Alpha(); }

    pf::ui::Panel* panel = nullptr;
    ScrollView* view = nullptr;
    ZuUI_CenterOnChild* centre = nullptr;
    // In cell order, so widgets[2] is the cell that index 2 refers to.
    std::vector<pf::ui::Widget*> widgets;
};

TEST_F(ZuUI_CenterOnChildTest, ChildrenScaleAndFadeByTheirDistanceFromTheCentre) {
    Build(true, true);
    EXPECT_FLOAT_EQ(Scale(0), 1.f);
    EXPECT_FLOAT_EQ(Alpha(0), 1.f);
    // One full cell away and beyond: the far end.
    EXPECT_FLOAT_EQ(Scale(1), 0.8f);
    // The range runs from 1 at the centre to 0.8 for scale and 0.4 for alpha at one cell width of
    // 100. Cell 3, at 300, gets no smaller than cell 1.
    EXPECT_FLOAT_EQ(Alpha(1), 0.4f);
    EXPECT_FLOAT_EQ(Scale(3), 0.8f);
    // Half a cell from the centre: halfway.
    view->MoveRelative({-50.f, 0.f, 0.f});
    // The scale was 0.8 and is now 1, so the 0.9 expected below can only have been written by this
    // frame. The content moved 50 left, leaving cell 1 at 100 - 50 = 50: 1 - 0.2 x 0.5 = 0.9 and 1
    // - 0.6 x 0.5 = 0.7.
    widgets[1]->transform()->SetLocalScale({1.f, 1.f, 1.f});
    Step();
    EXPECT_NEAR(Alpha(1), 0.7f, 1e-4f);
    EXPECT_NEAR(Scale(1), 0.9f, 1e-4f);
}

TEST_F(ZuUI_CenterOnChildTest, WithoutTheOptionsNothingIsTouched) {
    Build(false, false);
    EXPECT_FLOAT_EQ(Scale(2), 1.f);
    EXPECT_FLOAT_EQ(Alpha(2), 1.f);
}

TEST_F(ZuUI_CenterOnChildTest, OffsetFromTheCentreKeepsOnlyTheAxesTheViewMovesAlong) {
    Build(false, false);
    // The y of 40 is there to be dropped: the view moves horizontally, so only x = 200 may remain.
    widgets[2]->transform()->SetLocalPosition({200.f, 40.f, 0.f});
    const pf::Vector3 o = centre->GetLocalOffset_FromCenter(widgets[2]->transform());
    EXPECT_FLOAT_EQ(o.x, 200.f);
    EXPECT_FLOAT_EQ(o.y, 0.f);
    EXPECT_FLOAT_EQ(o.z, 0.f);
    EXPECT_FLOAT_EQ(centre->GetSize(), 100.f);
}

TEST_F(ZuUI_CenterOnChildTest, ShowItemByIndexCentresOnThatChildAndIgnoresBadIndices) {
    Build(false, false);
    // Just below the range, just above it for four cells, and far above. Sixty frames each give a
    // wrongly started scroll time to show.
    for (int bad : {-1, 4, 100}) {
        centre->ShowItemIdxForCenterOnClick(bad);
        for (int i = 0; i < 60; ++i) Step();
        EXPECT_NEAR(panel->transform()->LocalPosition().x, 0.f, 0.01f) << bad;
    }
    centre->ShowItemIdxForCenterOnClick(2);
    for (int i = 0; i < 240; ++i) Step();
    EXPECT_EQ(centre->CenteredObject(), widgets[2]->gameObject());
    // Cell 2 lies at x = 200, so the panel has to move to -200 to bring it to the centre. The
    // tolerance allows for a scroll that ends close to its target.
    EXPECT_NEAR(panel->transform()->LocalPosition().x, -200.f, 0.2f);
}

} // namespace
