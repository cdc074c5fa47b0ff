/*
 * Checks that a background sprite takes its size from the widgets of a list of targets. The
 * component sits on the sprite's own object and the targets are its siblings. Tests change its
 * public fields directly, and one Step lets it measure again before the sprite is read.
 */
#include "ui/studio/OvikTableBackGround.h"

#include <gtest/gtest.h>

#include <vector>

#include "platform/engine/SceneObject.h"
#include "platform/engine/Transform.h"
#include "platform/ui/Sprite.h"
#include "tests/support/InputFixture.h"

namespace {

class OvikTableBackGroundTest : public uiinput::InputFixture {
protected:
    OvikTableBackGroundTest() {
        pf::ui::Panel* panel = MakePanel("Panel", 1);
        auto* bgGo = pf::SceneObject::Create("Bg");
        bgGo->transform()->SetParent(panel->transform(), false);
        bg = bgGo->AddComponent<pf::ui::Sprite>();
        table = bgGo->AddComponent<OvikTableBackGround>();
        table->bgSprite = pf::Ref<pf::ui::Sprite>(bg);
        parent = panel->gameObject();
    }
    // A target holding one widget of w x h.
    void AddTarget(int w, int h) {
        auto* go = pf::SceneObject::Create("Target");
        go->transform()->SetParent(parent->transform(), false);
        go->AddComponent<pf::ui::Widget>()->SetDimensions(w, h);
        table->target.emplace_back(go);
    }

    pf::SceneObject* parent = nullptr;
    pf::ui::Sprite* bg = nullptr;
    OvikTableBackGround* table = nullptr;
};

// The margin is added before the minimum is applied: 45 + 45 + 10 gives exactly 100, while 40 + 10
// = 50 is raised to 100. A fixed side of 0 means not fixed; otherwise it replaces sum and margin,
// yet a fixed height of 70 is still raised to a minimum of 100.
TEST_F(OvikTableBackGroundTest, SizesTheBackgroundToTheSummedTargetsEveryFrame) {
    struct Case {
        const char* what;
        std::vector<int> heights;
        int marginX, marginY, minSizeY, fixedX, fixedY;
        int width, height;
    };
    const std::vector<Case> cases = {
        {"under the minimum", {40}, 0, 10, 100, 0, 0, 50, 100},
        {"at the minimum", {45, 45}, 0, 10, 100, 0, 0, 100, 100},
        {"above the minimum", {60, 60}, 6, 10, 100, 0, 0, 106, 130},
        {"no minimum", {40}, 0, 10, 0, 0, 0, 50, 50},
        {"fixed sides win", {60, 60}, 6, 10, 0, 300, 80, 300, 80},
        {"a fixed height below the minimum", {40}, 0, 0, 100, 0, 70, 50, 100},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Earlier targets stay in the scene but leave the list, so they no longer count.
        table->target.clear();
        for (int h : c.heights) AddTarget(50, h);
        // Widths add up too: each target is 50 wide.
        table->marginX = c.marginX;
        table->marginY = c.marginY;
        table->minSizeY = c.minSizeY;
        table->fixedX = c.fixedX;
        table->fixedY = c.fixedY;
        Step();
        EXPECT_EQ(bg->Width(), c.width);
        EXPECT_EQ(bg->Height(), c.height);
    }
}

TEST_F(OvikTableBackGroundTest, ADestroyedTargetAddsNothing) {
    AddTarget(50, 40);
    AddTarget(50, 40);
    // The entry stays in the list and refers to a destroyed object, which must be skipped when the
    // sizes are summed.
    pf::DestroyImmediate(table->target[1].Get());
    Step();
    EXPECT_EQ(bg->Width(), 50);
    EXPECT_EQ(bg->Height(), 40);
}

} // namespace
