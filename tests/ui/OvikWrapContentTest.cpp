/*
 * Tests a scrolling list that shows many elements through a few recycled items. Build puts the
 * view together while it is inactive and then activates it, at which point the wrap content makes
 * its items; SetItemList hands over the elements, and each fill comes back through onUpdateItem
 * into the shown map. The checks compare that map with the items' local positions, where 100 units
 * make one row. Build must run first in a test, because wrap, view and panel are null until then.
 */
#include "ui/studio/OvikWrapContent.h"

#include <gtest/gtest.h>

#include <any>
#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "core/log/ZuFirebase.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Transform.h"
#include "platform/ui/Panel.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Widget.h"
#include "tests/support/InputFixture.h"

namespace {

using pf::ui::ScrollView;

// A scroll view whose panel is clipped to 300 x 450 centred on the origin,
// a wrap content of item size 100 in it and an item template "Row" kept
// outside. The fill callback records which element each item shows.
class OvikWrapContentTest : public uiinput::InputFixture {
protected:
    OvikWrapContentTest() {
        ZuFirebase::SetLineView([this](std::string_view text, dw::LogLevel) { lines.emplace_back(text); });
        row = pf::SceneObject::Create("Row");
        row->SetActive(false);
        row->AddComponent<pf::ui::Widget>()->SetDimensions(100, 100);
    }
    ~OvikWrapContentTest() override { ZuFirebase::SetLineView({}); }

    // Existing adds plain children under the holder before the wrap content is attached. With
    // withPanel or withView false, that component is left off and the member pointer keeps its
    // previous value.
    void Build(ScrollView::Movement movement, int existing = 0, bool withPanel = true, bool withView = true) {
        viewGo = pf::SceneObject::Create("View");
        viewGo->SetActive(false);
        viewGo->transform()->SetParent(root->transform(), false);
        if (withPanel) {
            panel = viewGo->AddComponent<pf::ui::Panel>();
            panel->SetClipping(pf::ui::Clipping::SoftClip);
            panel->clipSoftness = {0.f, 0.f};
            // The long side lies along the scroll direction, so 450 / 100 gives the same number of
            // items for both movements.
            panel->SetBaseClipRegion(movement == ScrollView::Movement::Vertical ? pf::Vector4{0.f, 0.f, 300.f, 450.f}
                                                                                 : pf::Vector4{0.f, 0.f, 450.f, 300.f});
        }
        if (withView) {
            view = viewGo->AddComponent<ScrollView>();
            view->movement = movement;
            view->restrictWithinPanel = false;
        }
        auto* holder = pf::SceneObject::Create("Wrap");
        holder->transform()->SetParent(viewGo->transform(), false);
        for (int i = 0; i < existing; ++i) {
            auto* o = pf::SceneObject::Create("Old" + std::to_string(i));
            o->transform()->SetParent(holder->transform(), false);
            o->AddComponent<pf::ui::Widget>();
        }
        wrap = holder->AddComponent<OvikWrapContent>();
        wrap->itemSize = 100;
        wrap->templateObject = pf::Ref<pf::SceneObject>(row);
        // Keyed by item name, so a refill overwrites the former entry and the map holds what each
        // item shows now. any_cast throws std::bad_any_cast for an element that is not an int,
        // hence the int lists from Numbers.
        wrap->onUpdateItem = [this](pf::Transform* item, const std::any& element) {
            shown[item->gameObject()->Name()] = std::any_cast<int>(element);
        };
        // Activated last: the number of items depends on the clip region, itemSize and the
        // template, which have to be in place by then.
        viewGo->SetActive(true);
        Step();
    }
    static std::vector<int> Numbers(int n) {
        std::vector<int> out;
        for (int i = 0; i < n; ++i) out.push_back(i);
        return out;
    }
    int ActiveItems() const {
        int n = 0;
        for (const auto& o : wrap->objList) n += o && o->ActiveSelf() ? 1 : 0;
        return n;
    }
    // Every active item shows the element of its row: -round(y / 100).
    void ExpectRowsMatchElements() {
        for (const auto& o : wrap->objList) {
            if (!o->ActiveSelf()) continue;
            // Rows go downwards, so an item at y = -300 gives -3 and, negated, row 3. Rounding
            // first keeps a small float error from dropping the value to the row before.
            const int rowIndex = -static_cast<int>(std::nearbyint(o->transform()->LocalPosition().y / 100.f));
            SCOPED_TRACE(o->Name());
            EXPECT_EQ(shown.at(o->Name()), rowIndex);
        }
    }

    pf::SceneObject* row = nullptr;
    pf::SceneObject* viewGo = nullptr;
    pf::ui::Panel* panel = nullptr;
    ScrollView* view = nullptr;
    OvikWrapContent* wrap = nullptr;
    std::map<std::string, int> shown;
    std::vector<std::string> lines;
};

TEST_F(OvikWrapContentTest, MakesEnoughItemsToFillThePanelNamedAfterTheTemplate) {
    Build(ScrollView::Movement::Vertical);
    ASSERT_EQ(wrap->objList.size(), 6u) << "ceil(450 / 100) + 1";
    for (int i = 0; i < 6; ++i) {
        SCOPED_TRACE(i);
        pf::SceneObject* item = wrap->objList[static_cast<size_t>(i)].Get();
        EXPECT_EQ(item->Name(), "Row_0" + std::to_string(i));
        EXPECT_EQ(item->Parent(), wrap->gameObject());
    }
    // Shown again, it counts what is there and makes nothing more.
    viewGo->SetActive(false);
    viewGo->SetActive(true);
    EXPECT_EQ(wrap->objList.size(), 6u);
    EXPECT_EQ(wrap->gameObject()->ChildCount(), 6);
}

TEST_F(OvikWrapContentTest, NewItemsAreNumberedAfterTheChildrenAlreadyThere) {
    // The two old children count towards the six items needed, so four are made, and their numbers
    // go on from 02 to 05.
    Build(ScrollView::Movement::Vertical, 2);
    ASSERT_EQ(wrap->objList.size(), 6u);
    EXPECT_EQ(wrap->objList[0]->Name(), "Old0");
    EXPECT_EQ(wrap->objList[1]->Name(), "Old1");
    EXPECT_EQ(wrap->objList[2]->Name(), "Row_02");
    EXPECT_EQ(wrap->objList[5]->Name(), "Row_05");
}

TEST_F(OvikWrapContentTest, AListThatFitsShowsOneItemPerElementWithoutRecycling) {
    Build(ScrollView::Movement::Vertical);
    // Four elements need fewer than the six items: two items go inactive, wrapping is switched
    // off, and the indices run from -(4 - 1) = -3 to 0.
    wrap->SetItemList(Numbers(4));
    EXPECT_EQ(ActiveItems(), 4);
    EXPECT_FALSE(wrap->Enabled());
    EXPECT_TRUE(view->restrictWithinPanel);
    EXPECT_EQ(wrap->minIndex, -3);
    EXPECT_EQ(wrap->maxIndex, 0);
    EXPECT_FALSE(wrap->cullContent);
    EXPECT_EQ(shown.size(), 4u);
    ExpectRowsMatchElements();
}

TEST_F(OvikWrapContentTest, ALongerListRecyclesTheItemsWhileScrolling) {
    Build(ScrollView::Movement::Vertical);
    wrap->SetItemList(Numbers(20));
    EXPECT_EQ(wrap->objList.size(), 6u);
    EXPECT_EQ(ActiveItems(), 6);
    EXPECT_TRUE(wrap->Enabled());
    EXPECT_EQ(wrap->minIndex, -19);
    ExpectRowsMatchElements();
    // Three and a half rows of movement. The first fill covers elements 0 to 5, so a 6 or more in
    // shown can come only from an item moved to the other end.
    view->MoveRelative(pf::Vector3(0.f, 350.f, 0.f));
    Step();
    ExpectRowsMatchElements();
    int deepest = 0;
    for (const auto& [name, element] : shown) deepest = std::max(deepest, element);
    EXPECT_GE(deepest, 6) << "an item moved to the other end shows a later element";
}

TEST_F(OvikWrapContentTest, HorizontalListsCountToTheRight) {
    Build(ScrollView::Movement::Horizontal);
    wrap->SetItemList(Numbers(3));
    // To the right positions grow, so three elements give 0 to 2 instead of -2 to 0.
    EXPECT_EQ(wrap->minIndex, 0);
    EXPECT_EQ(wrap->maxIndex, 2);
    for (const auto& o : wrap->objList) {
        if (!o->ActiveSelf()) continue;
        EXPECT_EQ(shown.at(o->Name()), static_cast<int>(std::nearbyint(o->transform()->LocalPosition().x / 100.f)));
    }
}

TEST_F(OvikWrapContentTest, WithoutAFillCallbackTheListIsRefused) {
    Build(ScrollView::Movement::Vertical);
    wrap->onUpdateItem = {};
    wrap->SetItemList(Numbers(4));
    EXPECT_EQ(wrap->list(), nullptr);
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines.back(), "onUpdateItem이 정의되지 않았습니다.");
}

TEST_F(OvikWrapContentTest, OutsideAPanelOrAScrollViewNoItemIsMade) {
    struct Case {
        const char* what;
        bool panel, view;
        const char* says;
    };
    for (const Case& c : {Case{"no panel", false, true, "must lie under a panel"},
                          Case{"no scroll view", true, false, "must lie under a scroll view"}}) {
        SCOPED_TRACE(c.what);
        lines.clear();
        // Each pass builds a new view; the message is expected during Build, which is why lines is
        // cleared just before it.
        Build(ScrollView::Movement::Vertical, 0, c.panel, c.view);
        EXPECT_TRUE(wrap->objList.empty());
        EXPECT_EQ(wrap->gameObject()->ChildCount(), 0);
        ASSERT_FALSE(lines.empty());
        EXPECT_NE(lines.front().find(c.says), std::string::npos);
    }
}

} // namespace
