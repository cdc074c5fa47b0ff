// The casting bar on the battle ticker, frame by frame: it fills over the
// casting time and runs the end action once, the cancel button runs only the
// cancel action, and a close from outside runs neither.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "battle/panels/ZuBattleUIService.h"
#include "battle/panels/ZuUIB_Casting.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Transform.h"
#include "platform/ui/Label.h"
#include "tests/battle/BattleUiFixture.h"
#include "ui/base/ZuUIButton.h"

namespace {

// The tests open the bar through the scene's UI service and move time with scene.Frames, where
// four frames make one second. The two counters, ended and cancelled, start at 0 for each test and
// record which of the cast's actions ran and how often.
class CastingBarTest : public ::testing::Test {
protected:
    void SetUp() override { scene.Build(engine); }
    void TearDown() override { scene.TearDown(); }

    // Info is a template parameter so that a derived description such as ZuCastingSkillInfo
    // reaches OpenUI with its own type. The four fields set below overwrite the caller's; the
    // rest, such as skillId, are kept.
    template <class Info = ZuCastingInfo>
    void Cast(float seconds, Info info = {}) {
        info.desc = "Setting the trap";
        info.castingTime = seconds;
        info.endCallback = [this] { ++ended; };
        info.cancelCallback = [this] { ++cancelled; };
        scene.service->OpenUI<ZuUIB_Casting>(info);
    }
    ZuUIB_Casting& Bar() { return *scene.service->GetUI<ZuUIB_Casting>(); }
    std::string Text(const char* path) {
        return Bar().transform()->Find(path)->gameObject()->GetComponent<pf::ui::Label>()->Text();
    }

    pf::Engine engine;
    dwtest::BattleUiScene scene;
    int ended = 0, cancelled = 0;
};

TEST_F(CastingBarTest, TheBarFillsOverTheTimeThenRunsTheEndActionOnceAndCloses) {
    Cast(2.f);
    EXPECT_TRUE(Bar().IsActive());
    EXPECT_EQ(Text("Label"), "Setting the trap");
    EXPECT_EQ(Text("CancelButton/Label"), "취소");
    scene.Frames(4); // 1 s
    EXPECT_NEAR(Bar().BarValue(), 0.5f, 1e-4f);
    // Seven frames are 1.75 s of 2 s, so the end action is still due.
    scene.Frames(3);
    EXPECT_EQ(ended, 0);
    scene.Frames(1); // 2 s
    EXPECT_EQ(ended, 1);
    EXPECT_FLOAT_EQ(Bar().BarValue(), 1.f);
    EXPECT_FALSE(Bar().IsActive());
    scene.Frames(8);
    EXPECT_EQ(ended, 1);
    EXPECT_EQ(cancelled, 0);
}

TEST_F(CastingBarTest, NoCastingTimeCompletesOnTheFirstFrame) {
    for (float seconds : {0.f, -1.f}) {
        SCOPED_TRACE(seconds);
        // Both durations share one fixture, so the count starts over for each.
        ended = 0;
        Cast(seconds);
        EXPECT_EQ(ended, 0) << "not before a frame";
        scene.Frames(1);
        EXPECT_EQ(ended, 1);
        EXPECT_FALSE(Bar().IsActive());
    }
}

TEST_F(CastingBarTest, CancellingRunsOnlyTheCancelAction) {
    Cast(2.f);
    scene.Frames(2);
    Bar().transform()->Find("CancelButton")->gameObject()->GetComponent<ZuUIButton>()->OnClick();
    EXPECT_EQ(cancelled, 1);
    EXPECT_FALSE(Bar().IsActive());
    // Twelve frames are 3 s, longer than the 1.5 s the cancelled cast had left.
    scene.Frames(12);
    EXPECT_EQ(ended, 0);
    EXPECT_EQ(cancelled, 1);
}

TEST_F(CastingBarTest, AClosingFromOutsideRunsNeitherAndTheBarCanRunAgain) {
    Cast(2.f);
    scene.Frames(2);
    scene.service->CloseUI(ZuE_BattleUIGroupType::BATTLE_END_CLOSE);
    scene.Frames(12);
    // Neither count can fall, so a sum of 0 proves that both are 0.
    EXPECT_EQ(ended + cancelled, 0);
    Cast(1.f);
    scene.Frames(4);
    EXPECT_EQ(ended, 1) << "a fresh run, counted from 0";
}

TEST_F(CastingBarTest, ASkillCastIsACastAndOtherDataIsIgnored) {
    ZuCastingSkillInfo skill;
    skill.skillId = 2013;
    Cast<ZuCastingSkillInfo>(1.f, skill);
    EXPECT_TRUE(Bar().p_isEnable());
    scene.Frames(4);
    EXPECT_EQ(ended, 1);

    // The bar opens on a value of another type but stays disabled, and the two seconds below do
    // not repeat the earlier end action.
    scene.service->OpenUI<ZuUIB_Casting>(std::string("not a cast"));
    EXPECT_FALSE(Bar().p_isEnable());
    scene.Frames(8);
    EXPECT_EQ(ended, 1);
}

TEST_F(CastingBarTest, OpeningTwiceTicksOnce) {
    Cast(2.f);
    // The bar is already open here. Four frames must add 1 s of progress; a second subscription to
    // the ticker would add 2 s.
    Bar().Open();
    scene.Frames(4);
    EXPECT_NEAR(Bar().p_progress(), 1.f, 1e-4f);
}

} // namespace
