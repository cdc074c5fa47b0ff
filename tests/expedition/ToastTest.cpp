// The scene's toast, frame by frame on the manual clock (1/60 s a frame).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "expedition/explore/scene/ZuUIP_ToastMsgUI.h"
#include "platform/engine/Time.h"
#include "platform/ui/Label.h"
#include "platform/ui/Panel.h"
#include "tests/expedition/NoticeSceneFixture.h"

namespace {

using Duskwarden::PvE::ZuUIP_ToastMsgUI;

// A test shows a toast, steps the clock and looks at three things: how long the object stays
// active, the panel's alpha on each frame, and the names that the finish callbacks leave in
// `finished`.
class ToastTest : public dwtest::NoticeSceneFixture {
protected:
    // Instance() finds the toast that was just built from its template. It is initialized and then
    // hidden, so each test starts with no toast running.
    ToastTest() {
        Build("UI/Test_ToastMsgUI", ZuUIP_ToastMsgUI::BuildTemplate);
        toast = ZuUIP_ToastMsgUI::Instance();
        toast->Initialize();
        toast->SetActive(false);
    }

    float Alpha() const { return toast->GetComponent<pf::ui::Panel>()->Alpha(); }
    bool Shown() const { return toast->gameObject()->ActiveSelf(); }
    // Each run adds the name once more, so comparing the whole list also proves that a finish
    // didn't run twice.
    ZuUIP_ToastMsgUI::Callback Note(const std::string& name) {
        return [this, name] { finished.push_back(name); };
    }
    // Steps until the toast hides (at most `limit` seconds); the seconds it took.
    float RunUntilHidden(float limit, std::vector<float>* alphas = nullptr) {
        const float start = pf::Time::TimeSinceStart();
        for (int i = 0; i < static_cast<int>(limit * 60.0f) && Shown(); ++i) {
            // The alpha is taken before the step: the first sample is the toast as Show left it,
            // the last is its final visible frame.
            if (alphas) alphas->push_back(Alpha());
            Step();
        }
        return pf::Time::TimeSinceStart() - start;
    }

    ZuUIP_ToastMsgUI* toast = nullptr;
    std::vector<std::string> finished;
};

TEST_F(ToastTest, ALongToastStaysFullForHalfASecondThenFadesOverTheRest) {
    toast->Show("PVE_ITEM_BAG_FULL_TM", 1.5f, Note("bag"));
    EXPECT_EQ(toast->p_label()->Text(), "PVE_ITEM_BAG_FULL_TM");
    std::vector<float> alphas;
    const float took = RunUntilHidden(3.0f, &alphas);
    EXPECT_NEAR(took, 1.5f, 0.05f);
    // 1.5 s are about 90 frames, and the samples up to index 60 are read below.
    ASSERT_GE(alphas.size(), 80u);
    // 0.5 s at full alpha: the first 30 frames.
    for (int i = 0; i < 30; ++i) EXPECT_FLOAT_EQ(alphas[i], 1.0f) << "frame " << i;
    // Then linear: halfway through the fade (1.0 s) about one half.
    EXPECT_NEAR(alphas[60], 0.5f, 0.05f);
    for (std::size_t i = 31; i < alphas.size(); ++i) EXPECT_LE(alphas[i], alphas[i - 1]) << "frame " << i;
    EXPECT_LT(alphas.back(), 0.05f);
    EXPECT_EQ(toast->p_label()->Text(), "");
    EXPECT_EQ(finished, std::vector<std::string>{"bag"});
}

TEST_F(ToastTest, AToastShorterThanTheShowTimeLeavesAfterItWithoutFading) {
    toast->Show("PVE_BATTLE_HP_FULL_TM", 0.3f, Note("hp"));
    std::vector<float> alphas;
    const float took = RunUntilHidden(2.0f, &alphas);
    // 0.3 s were asked for, but the full-alpha time of 0.5 s is the least a timed toast gets.
    EXPECT_NEAR(took, 0.5f, 0.05f);
    for (float a : alphas) EXPECT_FLOAT_EQ(a, 1.0f);
    EXPECT_EQ(finished, std::vector<std::string>{"hp"});
}

TEST_F(ToastTest, AReplacedToastStillRunsItsFinishAndTheNewOneStartsOver) {
    toast->Show("first", 1.5f, Note("first"));
    // 1.0 s is halfway through the first toast's fade, so the return to full alpha below is
    // visible.
    Seconds(1.0f);
    EXPECT_LT(Alpha(), 1.0f);
    toast->Show("second", 1.5f, Note("second"));
    // The first finish has already run when Show returns, before any further frame.
    EXPECT_EQ(finished, std::vector<std::string>{"first"}) << "the replaced notice has ended";
    EXPECT_FLOAT_EQ(Alpha(), 1.0f);
    EXPECT_EQ(toast->p_label()->Text(), "second");
    EXPECT_NEAR(RunUntilHidden(3.0f), 1.5f, 0.05f);
    EXPECT_EQ(finished, (std::vector<std::string>{"first", "second"}));
}

TEST_F(ToastTest, AnEmptyMessageIsIgnoredAndTheRunningToastGoesOn) {
    toast->Show("running", 1.5f, Note("running"));
    Seconds(0.2f);
    toast->Show("", 1.5f, Note("empty"));
    EXPECT_EQ(toast->p_label()->Text(), "running");
    // 0.2 s of the 1.5 s have passed, so 1.3 s remain. An empty message neither restarts the time
    // nor keeps its callback.
    EXPECT_NEAR(RunUntilHidden(3.0f), 1.3f, 0.05f);
    EXPECT_EQ(finished, std::vector<std::string>{"running"});
}

TEST_F(ToastTest, AToastWithoutTimeStaysUntilHiddenAndHideRunsTheFinishOnce) {
    // A time of 0 means no limit: the toast neither fades nor leaves by itself.
    toast->Show("stays", 0.0f, Note("stays"));
    Seconds(5.0f);
    EXPECT_TRUE(Shown());
    EXPECT_FLOAT_EQ(Alpha(), 1.0f);
    toast->Hide();
    toast->Hide();
    EXPECT_FALSE(Shown());
    EXPECT_EQ(finished, std::vector<std::string>{"stays"});
}

TEST_F(ToastTest, TheScenesOneToastIsTheOneEveryCallerReaches) {
    EXPECT_EQ(ZuUIP_ToastMsgUI::Instance(), toast);
    // Without a callback the toast still runs to its end.
    ZuUIP_ToastMsgUI::Instance()->Show("provoked", 1.5f, nullptr);
    EXPECT_TRUE(Shown());
    EXPECT_EQ(toast->p_label()->Text(), "provoked");
    EXPECT_NEAR(RunUntilHidden(3.0f), 1.5f, 0.05f);
}

} // namespace
