/*
 * Checks that a scroll view comes to rest with one page in its middle, whether centring starts
 * from a direct call, the end of a drag or a click. Each chosen page is logged by name through
 * onCenter, and world positions are read after the spring has settled. The middle is world x = 0,
 * so a centred page is one whose world x is near 0.
 */
#include <gtest/gtest.h>

#include "platform/ui/CenterOnChild.h"
#include "platform/ui/CenterOnClick.h"
#include "platform/ui/SpringPanel.h"
#include "tests/platform_ui/ScrollFixture.h"

namespace {

// Pages 200 px apart in a 300 px horizontal view.
class CenterTest : public uiscroll::ScrollFixture {
protected:
    void SetUp() override {
        MakeView(pf::ui::ScrollView::Movement::Horizontal, 300.f, 100.f);
        auto* holder = pf::SceneObject::Create("Pages");
        holder->transform()->SetParent(panel->transform(), false);
        center = holder->AddComponent<pf::ui::CenterOnChild>();
        center->onCenter = [this](pf::SceneObject* go) { centred.push_back(go ? go->Name() : "none"); };
        // The pages start at x = 0, 200, 400 and 600, named P0 to P3; a test reads the index back
        // from the name.
        for (int i = 0; i < 4; ++i) pages.push_back(Item(("P" + std::to_string(i)).c_str(), holder, 200.f * i, 0.f));
        // This first frame already centres P0, so the log holds one entry before a test begins.
        Step();
    }
    void Settle() { Step(300); }
    float WorldX(int page) { return pages[size_t(page)]->transform()->Position().x; }

    pf::ui::CenterOnChild* center = nullptr;
    std::vector<pf::SceneObject*> pages;
    std::vector<std::string> centred;
};

TEST_F(CenterTest, RecentreSpringsTheNearestChildToTheMiddle) {
    ASSERT_EQ(centred, (std::vector<std::string>{"P0"}));
    view->MoveRelative({-330.f, 0.f, 0.f});  // P2 is now 70 px from the middle, P1 130
    center->Recenter();
    EXPECT_EQ(centred.back(), "P2");
    EXPECT_EQ(center->CenteredObject(), pages[2]);
    Settle();
    EXPECT_NEAR(WorldX(2), 0.f, 0.1f);
    // The content has moved 400 to the left to bring P2 to 0, and the clip offset moves by the
    // same amount the other way to keep the window in place.
    EXPECT_NEAR(panel->ClipOffset().x, 400.f, 0.1f);
}

TEST_F(CenterTest, DragEndRecentresAndFinishedRunsOnLanding) {
    int finished = 0;
    center->onFinished = [&] { ++finished; };
    view->PressAt(true, {0.f, 0.f}, 0);
    view->DragTo({-1.f, 0.f}, {-1.f, 0.f}, 0);
    view->DragTo({-120.f, 0.f}, {-120.f, 0.f}, 0);
    view->PressAt(false, {-120.f, 0.f}, 0);
    // One entry comes from SetUp and at least one more from letting go.
    ASSERT_GE(centred.size(), 2u);
    Settle();
    EXPECT_EQ(finished, 1);
    // Takes the page number from the logged name, so the check holds for whichever page was
    // chosen.
    EXPECT_NEAR(WorldX(std::stoi(centred.back().substr(1))), 0.f, 0.1f);
}

TEST_F(CenterTest, ClickCentresThatChildAndInactiveChildrenAreSkipped) {
    auto* click = pages[3]->AddComponent<pf::ui::CenterOnClick>();
    click->ExternalClick();
    EXPECT_EQ(centred.back(), "P3");
    Settle();
    EXPECT_NEAR(WorldX(3), 0.f, 0.1f);

    pages[2]->SetActive(false);
    // From P3 at 0 this shift puts P3 at 150, P2 at -50 and P1 at -250. With P2 inactive, P3 is
    // the nearest one left.
    view->MoveRelative({150.f, 0.f, 0.f});  // P2 (hidden) would be nearest
    center->Recenter();
    EXPECT_EQ(centred.back(), "P3");
}

} // namespace
