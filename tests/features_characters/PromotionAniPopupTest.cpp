// The promotion scene as the popup manager makes it, on the manual clock
// with the detail screen behind it: the success run from two to three stars
// (the new star shrinking in eight steps, then the grade light), the failure
// run's swings and labels, and what every close does to the records and the
// main page.
#include <gtest/gtest.h>

#include <any>
#include <cmath>
#include <vector>

#include "core/ui/ZuUIPopupManager.h"
#include "features/characters/detail/ZuUIL_CharacterDetail_Stat.h"
#include "features/characters/detail/promotion/ZuUIL_CharacterDetail_Promotion_Ani_Popup.h"
#include "platform/engine/Application.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"
#include "tests/features_characters/CharacterDetailFixture.h"

namespace {

using namespace detailtest;
using AniPopup = ZuUIL_CharacterDetail_Promotion_Ani_Popup;

// One step is a hundredth of a second, so timings measured below come out in multiples of 0.01 and
// their tolerances must be wider than that.
constexpr float kDt = 0.01f;

class PromotionAniPopupTest : public OfflineDetailTest {
protected:
    // The list holds class 1 at three stars while the entered record is set back to two, so a
    // three-star entered record later on shows that the popup's close wrote it. A fatal failure in
    // here makes gtest skip the test body, so the tests may use both pointers unchecked.
    void SetUp() override {
        OfflineDetailTest::SetUp();
        Characters({Record(1, CharacterPurchaseType::PURCHASED, 100101, CharacterGrade::THREE_STAR),
                    Record(2, CharacterPurchaseType::PURCHASED, 100201, CharacterGrade::TWO_STAR)});
        Enter(1);
        // The entered record still holds the grade before the promotion.
        ZuPlayerInfo::Get().p_enterCharacter->characterGrade = CharacterGrade::TWO_STAR;
        screen = Open();
        ASSERT_NE(screen, nullptr);
        engine.Step(kDt);
        popup = ZuUIPopupManager::Instance().p_characterPromotionAni();
        ASSERT_NE(popup, nullptr);
    }
    // The record already carries the new grade, as it would after a promotion; the two grade
    // fields tell the scene where to start and end. Only the flag differs between the success and
    // failure runs.
    static AniPopup::PopupData Data(bool success) {
        AniPopup::PopupData data;
        data.isPromotionSuccess = success;
        data.character = Record(1, CharacterPurchaseType::PURCHASED, 100101, CharacterGrade::THREE_STAR);
        data.curCharacterGrade = CharacterGrade::TWO_STAR;
        data.nextCharacterGrade = CharacterGrade::THREE_STAR;
        return data;
    }
    // Rounds to the nearest step count, because a float quotient such as 0.35 / 0.01 may land just
    // under 35 and a bare cast would then drop a step.
    void Seconds(float seconds) {
        for (int i = 0; i < static_cast<int>(std::lround(seconds / kDt)); ++i) engine.Step(kDt);
    }
    // Steps until `done` holds; the seconds it took, or -1 after `limit`.
    template <class F>
    float Until(F done, float limit = 15.f) {
        // The condition is tested before each step, so one that already holds returns 0 and moves
        // no time. That makes 0 a valid answer, and callers must compare with >= 0 to tell it from
        // the -1 of a timeout.
        for (float t = 0; t < limit; t += kDt) {
            if (done()) return t;
            engine.Step(kDt);
        }
        return -1.f;
    }
    bool Shown() const { return popup->gameObject()->ActiveSelf(); }
    // The index counts from 0, so 2 is the third star, the one this promotion adds.
    bool StarShown(int index) const {
        return popup->p_stars()->transform()->GetChild(index)->gameObject()->ActiveSelf();
    }
    std::vector<bool> Stars() const {
        std::vector<bool> shown;
        pf::Transform* stars = popup->p_stars()->transform();
        for (int i = 0; i < stars->ChildCount(); ++i) shown.push_back(stars->GetChild(i)->gameObject()->ActiveSelf());
        return shown;
    }

    ZuUIL_CharacterDetail* screen = nullptr;
    // Borrowed, not owned. The same object serves several openings: after a close, SetData starts
    // it again.
    AniPopup* popup = nullptr;
};

TEST_F(PromotionAniPopupTest, TwoToThreeStarsShrinksTheNewStarInEightStepsThenLightsItsGrade) {
    popup->SetData(std::any(Data(true)));
    EXPECT_EQ(Stars(), (std::vector<bool>{true, true, false, false, false})) << "the grade before";
    EXPECT_FALSE(popup->p_confirmBtn()->ActiveSelf());

    ASSERT_GE(Until([&] { return StarShown(2); }), 0.f);
    EXPECT_EQ(popup->p_nextStar()->Width(), 50);
    EXPECT_EQ(popup->p_nextStar()->Height(), 52);
    EXPECT_TRUE(popup->p_wings()->ActiveSelf());
    EXPECT_TRUE(popup->p_confirmBtn()->ActiveSelf());

    // Each size the star takes, and when.
    std::vector<std::pair<int, int>> sizes;
    std::vector<float> times;
    float t = 0;
    // Ends at width 34, the last expected size. The 5 s cap turns a stalled animation into a
    // failed comparison instead of an endless loop.
    while (t < 5.f && !(sizes.size() > 0 && sizes.back().first == 34)) {
        engine.Step(kDt);
        t += kDt;
        const std::pair<int, int> size{popup->p_nextStar()->Width(), popup->p_nextStar()->Height()};
        // Records a size only when it differs from the last one recorded, or from the 50 x 52
        // start while the list is empty. The start itself is therefore not in the list, and the
        // first entry should be 48 x 50.
        if (size != std::pair<int, int>{sizes.empty() ? 50 : sizes.back().first, sizes.empty() ? 52 : sizes.back().second}) {
            sizes.push_back(size);
            times.push_back(t);
        }
    }
    // The width loses 2 at each step, 50 - 8 * 2 = 34. The height loses 2 seven times, down to 38,
    // and then 3 to end at 35.
    const std::vector<std::pair<int, int>> expected{{48, 50}, {46, 48}, {44, 46}, {42, 44},
                                                    {40, 42}, {38, 40}, {36, 38}, {34, 35}};
    EXPECT_EQ(sizes, expected);
    // Fatal, since with fewer than two entries the loop below would compare nothing and pass.
    ASSERT_EQ(times.size(), 8u);
    // A gap of 0.08 s is eight engine steps; the tolerance lets a change land one step early or
    // late, but not two.
    for (std::size_t i = 1; i < times.size(); ++i) EXPECT_NEAR(times[i] - times[i - 1], 0.08f, 0.015f) << i;

    EXPECT_FALSE(popup->p_gradeLight()->gameObject()->ActiveSelf());
    // The clock stands at the step that brought the last size, so the time returned is the pause
    // between that size and the light.
    const float light = Until([&] { return popup->p_gradeLight()->gameObject()->ActiveSelf(); });
    EXPECT_NEAR(light, 1.f, 0.02f) << "a second after the last step";
    EXPECT_FLOAT_EQ(popup->p_gradeLight()->transform()->LocalPosition().x, 2.5f) << "over the third star";
    EXPECT_EQ(popup->p_gradeLight()->SpriteName(), "Fx_CharDetail_Pic_starlight_01");
    Seconds(0.35f);
    EXPECT_FALSE(popup->p_gradeLight()->gameObject()->ActiveSelf()) << "hidden after its three frames";

    EXPECT_GE(Until([&] { return !Shown(); }), 0.f) << "closes itself";
}

TEST_F(PromotionAniPopupTest, ClosingDuringTheDropInStillTakesTheEnteredCharacterAndRefreshesThePage) {
    ZuUIL_CharacterDetail_Part_Normal* page = screen->p_partNormal();
    // Moves the page to class 2 first, so that finding class 1 selected afterwards must be the
    // work of the close.
    ShowWithoutServer(*page, 2);
    const int drawn = page->p_characterDetailStat()->p_skinNameUpdates();
    popup->SetData(std::any(Data(true)));
    // Ten steps in, the run is still near its start, well before it would close by itself.
    Seconds(0.1f);
    ASSERT_TRUE(ZuUIPopupManager::Instance().OnBack()) << "the back key closes it";
    Seconds(0.5f);
    EXPECT_FALSE(Shown());
    EXPECT_EQ(ZuPlayerInfo::Get().p_enterCharacter->characterGrade, CharacterGrade::THREE_STAR);
    ASSERT_NE(page->p_selectedCharacterClassData(), nullptr);
    EXPECT_EQ(page->p_selectedCharacterClassData()->characterNum, 1) << "the page points at the promoted class";
    EXPECT_GT(page->p_characterDetailStat()->p_skinNameUpdates(), drawn) << "and redrew itself";
    EXPECT_FALSE(popup->p_wings()->ActiveSelf());
}

TEST_F(PromotionAniPopupTest, TheFailureSwingsSevenTimesBackToRestAndEndsWithBothLabelsCleared) {
    popup->SetData(std::any(Data(false)));
    ASSERT_GE(Until([&] { return popup->p_failNum() > 0; }), 0.f);
    EXPECT_TRUE(popup->p_confirmBtn()->ActiveSelf());
    EXPECT_FALSE(popup->p_failLabel()->Text().empty()) << "the failure note";
    EXPECT_EQ(popup->p_resultLabel()->FontSize(), 60);
    // The counter also counts the call that finds no swing left, so the end shows as 8, not 7.
    ASSERT_GE(Until([&] { return popup->p_failNum() > 7; }), 0.f);
    // Waiting on after the eighth call shows that the counter has stopped, and gives the rope,
    // clip and labels time to settle.
    Seconds(0.3f);
    EXPECT_EQ(popup->p_failNum(), 8) << "seven swings and the call that ends them";
    EXPECT_NEAR(popup->p_rope()->transform()->LocalEulerAngles().z, 0.f, 1e-3f) << "the rope back at rest";
    EXPECT_NEAR(popup->p_clip()->transform()->LocalPosition().x, 0.f, 1e-3f);
    EXPECT_NEAR(popup->p_promotionLabelAlpha(), 1.f, 1e-6f) << "the labels faded in";

    ASSERT_GE(Until([&] { return !popup->p_frame()->ActiveSelf(); }), 0.f) << "the frame falls away";
    ASSERT_GE(Until([&] { return popup->p_resultLabel()->Text().empty(); }), 0.f);
    EXPECT_EQ(popup->p_failLabel()->Text(), "");
    EXPECT_LE(popup->p_promotionLabelAlpha(), 0.f);
    // The cleared labels come before the close: the popup must still be up here and go only in the
    // wait that follows.
    EXPECT_TRUE(Shown());
    EXPECT_GE(Until([&] { return !Shown(); }), 0.f) << "closes itself";
}

TEST_F(PromotionAniPopupTest, AnAutoExitOfARunClosedEarlierDoesNotCloseTheNextOpening) {
    popup->SetData(std::any(Data(true)));
    ASSERT_GE(Until([&] { return popup->p_confirmBtn()->ActiveSelf(); }), 0.f);
    popup->OnClick_Btn_Confirm();
    Seconds(0.5f);
    ASSERT_FALSE(Shown());

    // The first run would have closed about 8.7 s after it opened; the
    // second, opened well after the first, keeps going past that.
    popup->SetData(std::any(Data(true)));
    EXPECT_EQ(Stars(), (std::vector<bool>{true, true, false, false, false})) << "replayed from the start";
    EXPECT_FALSE(popup->p_wings()->ActiveSelf());
    // Counted from the first opening, the wait for the button, the 0.5 s and these 7 s must
    // together pass 8.7 s, so the button has to take over 1.2 s to appear. The second run is only
    // 7 s old, short of its own end.
    Seconds(7.f);
    EXPECT_TRUE(Shown());
    EXPECT_GE(Until([&] { return !Shown(); }), 0.f);
}

} // namespace
