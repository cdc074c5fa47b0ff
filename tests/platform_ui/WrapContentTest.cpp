#include <gtest/gtest.h>

#include <cmath>
#include <map>

#include "platform/ui/WrapContent.h"
#include "tests/platform_ui/ScrollFixture.h"

using pf::ui::ScrollView;

namespace {

// Five 100 px items recycled in a 300 px horizontal view.
class WrapContentTest : public uiscroll::ScrollFixture {
protected:
    void Build(int minIndex, int maxIndex, ScrollView::Movement movement = ScrollView::Movement::Horizontal) {
        MakeView(movement, 300.f, 300.f);
        auto* holder = pf::SceneObject::Create("Wrap");
        holder->transform()->SetParent(panel->transform(), false);
        wrap = holder->AddComponent<pf::ui::WrapContent>();
        wrap->itemSize = 100;
        wrap->cullContent = false;
        wrap->minIndex = minIndex;
        wrap->maxIndex = maxIndex;
        wrap->onInitializeItem = [this](pf::SceneObject* go, int, int real) { shown[go->Name()] = real; };
        for (int i = 0; i < 5; ++i) items.push_back(Item(("Item" + std::to_string(i)).c_str(), holder, 0.f, 0.f));
        Step();
    }
    // Real index per item and its place, as "index@x".
    std::string State(int axis = 0) {
        std::string s;
        for (auto* it : items) {
            if (!s.empty()) s += ' ';
            s += std::to_string(shown[it->Name()]) + "@" +
                 std::to_string(int(std::lround(it->transform()->LocalPosition()[axis])));
        }
        return s;
    }
    void ScrollBy(float dx, float dy = 0.f) { view->MoveRelative({-dx, -dy, 0.f}); }

    pf::ui::WrapContent* wrap = nullptr;
    std::vector<pf::SceneObject*> items;
    std::map<std::string, int> shown;
};

TEST_F(WrapContentTest, ItemsWrapToTheOtherEndWithTheirNewIndex) {
    Build(0, 9);
    // At the start the left end is refused (index -1, -2), so the view springs back there.
    EXPECT_EQ(State(), "0@0 1@100 2@200 3@300 4@400");
    EXPECT_TRUE(view->restrictWithinPanel);

    ScrollBy(300.f);
    EXPECT_EQ(State(), "5@500 1@100 2@200 3@300 4@400");
    ScrollBy(150.f);
    EXPECT_EQ(State(), "5@500 6@600 2@200 3@300 4@400");
    // Back to the start: the wrapped items return to their first places.
    ScrollBy(-450.f);
    EXPECT_EQ(State(), "0@0 1@100 2@200 3@300 4@400");
}

TEST_F(WrapContentTest, TheMaximumIndexStopsWrappingAtTheEnd) {
    Build(0, 5);
    for (int i = 0; i < 8; ++i) ScrollBy(100.f);  // far past index 5
    EXPECT_EQ(State(), "5@500 1@100 2@200 3@300 4@400");
    EXPECT_TRUE(view->restrictWithinPanel);
}

TEST_F(WrapContentTest, EqualLimitsWrapWithoutEnd) {
    Build(0, 0);
    // Unlimited: at the start the last item already wraps to the left (index -1, -2).
    EXPECT_EQ(State(), "0@0 1@100 2@200 -2@-200 -1@-100");
    EXPECT_FALSE(view->restrictWithinPanel);
    for (int i = 0; i < 20; ++i) ScrollBy(100.f);
    EXPECT_EQ(State(), "20@2000 21@2100 22@2200 18@1800 19@1900");
}

TEST_F(WrapContentTest, VerticalListsCountDownwardAsNegativeIndexes) {
    Build(-9, 0, ScrollView::Movement::Vertical);
    EXPECT_EQ(State(1), "0@0 -1@-100 -2@-200 -3@-300 -4@-400");
    ScrollBy(0.f, -300.f);
    EXPECT_EQ(State(1), "-5@-500 -1@-100 -2@-200 -3@-300 -4@-400");
}

TEST_F(WrapContentTest, CullingHidesItemsOutsideTheView) {
    Build(0, 9);
    wrap->cullContent = true;
    wrap->Wrap();
    // View -150..150 plus one item each side; the items refused at the left
    // end (300, 400) are judged where they stay, not where they would go.
    std::vector<bool> active;
    for (auto* it : items) active.push_back(it->ActiveSelf());
    EXPECT_EQ(active, (std::vector<bool>{true, true, true, false, false}));
}

TEST_F(WrapContentTest, RecollectingByNameRestartsFromIndexZero) {
    Build(0, 9);
    ScrollBy(300.f);
    items[0]->SetName("Item9");  // now sorts last
    view->ResetPosition();
    wrap->SortAlphabetically();
    EXPECT_EQ(wrap->Children().back(), items[0]->transform());
    EXPECT_EQ(State(), "4@400 0@0 1@100 2@200 3@300");
}

} // namespace

TEST_F(WrapContentTest, AnItemHandlerDestroyingAnotherItemOutrightIsSkipped) {
    Build(0, 0);
    // The first wrap after scrolling calls the handler; it destroys the last
    // item at once, which the same walk reaches afterwards.
    pf::SceneObject* victim = items.back();
    items.pop_back();
    wrap->onInitializeItem = [&](pf::SceneObject* go, int, int real) {
        shown[go->Name()] = real;
        if (victim) {
            pf::SceneObject* v = victim;
            victim = nullptr;
            pf::DestroyImmediate(v);
        }
    };
    ScrollBy(300.f);
    EXPECT_EQ(victim, nullptr);
    EXPECT_EQ(wrap->Children().size(), 4u);
}
