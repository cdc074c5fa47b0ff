/*
 * Exercises a list that reuses six children for any number of items by moving those that leave the
 * visible range to the other end and binding them to a new index. Build assembles view, optional
 * grid and list, then runs a frame so the list lays itself out. Tests then place children by hand,
 * call Wrap and compare position with the index handed to the item callback. The arithmetic behind
 * them is the same: six children of 100 span 600, reach 300 either side of the centre, and a
 * child's index is its position divided by the item size.
 */
#include "ui/widgets/ZuUIWrapContent.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "platform/engine/SceneObject.h"
#include "platform/engine/Transform.h"
#include "platform/ui/Grid.h"
#include "platform/ui/Panel.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Widget.h"
#include "tests/support/InputFixture.h"

namespace {

using pf::ui::ScrollView;

// Six children of 100 in a kit scroll view of 300 x 500 centred on the
// origin; the item callback records the last index each child was given.
class ZuUIWrapContentTest : public uiinput::InputFixture {
protected:
    // The view stays inactive until it is fully configured, so its components first run with the
    // final movement, pivot, limits and callback. A perLine below 0 means no grid at all; 0 or
    // more adds one.
    void Build(ScrollView::Movement movement, int minIndex, int maxIndex,
               pf::ui::Pivot contentPivot = pf::ui::Pivot::TopLeft, int perLine = -1) {
        auto* viewGo = pf::SceneObject::Create("View");
        viewGo->SetActive(false);
        viewGo->transform()->SetParent(root->transform(), false);
        panel = viewGo->AddComponent<pf::ui::Panel>();
        panel->SetClipping(pf::ui::Clipping::SoftClip);
        panel->clipSoftness = {0.f, 0.f};
        panel->SetBaseClipRegion({0.f, 0.f, 300.f, 500.f});
        view = viewGo->AddComponent<ScrollView>();
        view->movement = movement;
        view->contentPivot = contentPivot;
        auto* holder = pf::SceneObject::Create("Wrap");
        holder->transform()->SetParent(viewGo->transform(), false);
        if (perLine >= 0) {
            grid = holder->AddComponent<pf::ui::Grid>();
            grid->cellWidth = 100.f;
            grid->cellHeight = 100.f;
            grid->maxPerLine = perLine;
        }
        wrap = holder->AddComponent<ZuUIWrapContent>();
        wrap->itemSize = 100;
        wrap->cullContent = false;
        wrap->minIndex = minIndex;
        wrap->maxIndex = maxIndex;
        // Keyed by child name, a later binding overwrites an earlier one. Only the third argument,
        // the data index, is kept.
        wrap->onInitializeItem = [this](pf::SceneObject* go, int, int real) { bound[go->Name()] = real; };
        for (int i = 0; i < 6; ++i) {
            auto* o = pf::SceneObject::Create("C" + std::to_string(i));
            o->transform()->SetParent(holder->transform(), false);
            o->AddComponent<pf::ui::Widget>()->SetDimensions(100, 100);
            children.push_back(o);
        }
        viewGo->SetActive(true);
        Step();
    }
    float Y(int i) const { return children[static_cast<size_t>(i)]->transform()->LocalPosition().y; }
    void SetY(int i, float y) { children[static_cast<size_t>(i)]->transform()->SetLocalPosition({0.f, y, 0.f}); }
    // A child that was never bound reads as 0, and reading it adds an entry, so tests that check
    // the size or emptiness of the map do so before calling this.
    int Bound(int i) { return bound[children[static_cast<size_t>(i)]->Name()]; }

    pf::ui::Panel* panel = nullptr;
    ScrollView* view = nullptr;
    pf::ui::Grid* grid = nullptr;
    ZuUIWrapContent* wrap = nullptr;
    std::vector<pf::SceneObject*> children;
    std::map<std::string, int> bound;
};

TEST_F(ZuUIWrapContentTest, VerticalListsCountDownwardFromZero) {
    // Equal limits of 0 and 0 mean no limits: indices 1 to 5 are bound here as well.
    Build(ScrollView::Movement::Vertical, 0, 0);
    for (int i = 0; i < 6; ++i) {
        EXPECT_FLOAT_EQ(Y(i), -100.f * float(i));
        EXPECT_EQ(Bound(i), i);
    }
}

TEST_F(ZuUIWrapContentTest, AChildPastTheExtentWrapsAndTakesTheIndexOfItsNewPlace) {
    // 6 x 100 children: E = 300. A child 650 below the centre moves up 600, to
    // -50, whose index -50 / -100 = 0.5 rounds to even: 0.
    Build(ScrollView::Movement::Vertical, 0, 0);
    SetY(5, -650.f);
    wrap->Wrap();
    EXPECT_FLOAT_EQ(Y(5), -50.f);
    EXPECT_EQ(Bound(5), 0);
    // One span up again: -750 + 600 = -150.
    SetY(5, -750.f);
    wrap->Wrap();
    EXPECT_FLOAT_EQ(Y(5), -150.f);
    EXPECT_EQ(Bound(5), 2);  // 1.5 rounds to even
}

TEST_F(ZuUIWrapContentTest, AChildSeveralSpansAwayLandsInOneStep) {
    Build(ScrollView::Movement::Vertical, 0, 0);
    // The child starts at -24200, forty spans of 600 too low. One Wrap must bring it back to -200,
    // so the shift is worked out whole and not by one span per call.
    SetY(2, -200.f - 600.f * 40.f);
    wrap->Wrap();
    EXPECT_FLOAT_EQ(Y(2), -200.f);
    EXPECT_EQ(Bound(2), 2);
}

TEST_F(ZuUIWrapContentTest, LimitsRefuseIndicesOutsideThemAndSwitchRestrictOn) {
    struct Case {
        int min, max;
        bool moves;
        bool restrict;
    };
    // The child at -700 would wrap to -100: index 1. With a lower limit of 0
    // the child at -500 may not wrap up to index -1 either.
    for (const Case c : {Case{-1, 0, false, true}, Case{0, 0, true, false}, Case{0, 5, true, true},
                         Case{2, 5, false, true}}) {
        SCOPED_TRACE(std::to_string(c.min) + ".." + std::to_string(c.max));
        // Build appends its children, so without clearing, index 0 would still mean a child of the
        // previous case.
        children.clear();
        bound.clear();
        Build(ScrollView::Movement::Vertical, c.min, c.max);
        // Index 1 is above a maximum of 0 and below a minimum of 2, so those two cases leave the
        // child at -700. The range 0..5 accepts it, and 0..0 sets no limit.
        SetY(0, -700.f);
        wrap->Wrap();
        EXPECT_FLOAT_EQ(Y(0), c.moves ? -100.f : -700.f);
        // One refused child is enough to switch restricting on, which is why 0..5 has it although
        // child 0 moved. With 0..0 nothing is refused and it goes off.
        EXPECT_EQ(view->restrictWithinPanel, c.restrict);
    }
}

TEST_F(ZuUIWrapContentTest, WhileFirstTimeIsSetEveryChildIsReboundInPlace) {
    Build(ScrollView::Movement::Vertical, 0, 0);
    SetY(0, -700.f);
    // Clearing the record first makes the count of 6 below prove that this Wrap bound the whole
    // set again.
    bound.clear();
    wrap->SetFirstTime(true);
    wrap->Wrap();
    wrap->SetFirstTime(false);
    EXPECT_FLOAT_EQ(Y(0), -700.f);
    EXPECT_EQ(bound.size(), 6u);
    // The index follows from the place the child was left in: -700 / -100 = 7, though 7 is far
    // outside the visible range.
    EXPECT_EQ(Bound(0), 7);
}

TEST_F(ZuUIWrapContentTest, ABottomAnchoredListOpensAtItsEnd) {
    Build(ScrollView::Movement::Vertical, 0, 19, pf::ui::Pivot::Bottom);
    std::vector<int> got;
    for (int i = 0; i < 6; ++i) got.push_back(Bound(i));
    // Twenty items end with 14 to 19. Each child takes the one of these that equals its own number
    // modulo 6, so child 0 gets 18, child 1 gets 19 and child 2 gets 14; child 0 then sits at -100
    // x 18.
    EXPECT_EQ(got, (std::vector<int>{18, 19, 14, 15, 16, 17}));
    EXPECT_FLOAT_EQ(Y(0), -1800.f);
}

TEST_F(ZuUIWrapContentTest, HorizontalListsCountToTheRight) {
    Build(ScrollView::Movement::Horizontal, 0, 0);
    for (int i = 0; i < 6; ++i) {
        EXPECT_FLOAT_EQ(children[static_cast<size_t>(i)]->transform()->LocalPosition().x, 100.f * float(i));
        EXPECT_EQ(Bound(i), i);
    }
}

TEST_F(ZuUIWrapContentTest, OnAGridTheIndexComesFromTheCell) {
    // Rows of 2 in a vertical list: the child in row 1, column 1 is index 3.
    Build(ScrollView::Movement::Vertical, 0, 0, pf::ui::Pivot::TopLeft, 2);
    children[0]->transform()->SetLocalPosition({100.f, -100.f, 0.f});
    // Index = row x 2 + column, here 1 x 2 + 1. The next case rounds to row 2 and column 2, giving
    // 2 x 2 + 2 = 6.
    EXPECT_EQ(wrap->DataIndexAt(children[0]->transform()), 3);
    children[0]->transform()->SetLocalPosition({150.f, -250.f, 0.f});  // 1.5 and 2.5 round to 2 and 2
    EXPECT_EQ(wrap->DataIndexAt(children[0]->transform()), 6);
}

TEST_F(ZuUIWrapContentTest, ZeroItemSizeOrNoChildrenDoNothing) {
    Build(ScrollView::Movement::Vertical, 0, 19, pf::ui::Pivot::Bottom);
    wrap->itemSize = 0;
    // Building has already bound the children, so the record is emptied to see only what Wrap does
    // with a size of 0.
    bound.clear();
    wrap->Wrap();
    EXPECT_TRUE(bound.empty());
    wrap->itemSize = 100;
    // Destroyed at once, since the calls below run without a frame in between and must find the
    // holder empty.
    for (auto* c : children) pf::DestroyImmediate(c);
    children.clear();
    wrap->SortBasedOnScrollMovement();  // a bottom list with no child to place
    wrap->Wrap();
    EXPECT_TRUE(bound.empty());
}

} // namespace
