// The result screen's reward presentation skipped at any moment: every line
// lands on its end value at once and nothing rolls or fills again later.
// And a result reply with missing, null, odd or huge numbers decodes to
// zeros or the number and fills the panels without a wrong roll.
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>

#include "battle/presentation/result/IngameRewardWidget.h"
#include "battle/presentation/result/Ingame_Result.h"
#include "battle/session/hud/HudWidgets.h"
#include "battle/session/state/GameContext.h"
#include "battle/session/state/Ingame.h"
#include "core/text/LocalizationDB.h"
#include "data/records/BattleRecords.h"
#include "data/records/PlayModeExtension.h"
#include "platform/engine/Engine.h"
#include "platform/engine/HeadlessView.h"
#include "platform/engine/SceneObject.h"
#include "platform/lib/Json.h"
#include "platform/ui/Label.h"
#include "platform/ui/UiTypes.h"
#include "tests/battle/EndScreenScene.h"
#include "tests/support/CapturedLog.h"
#include "tests/support/EmptyScene.h"

namespace {

using Duskwarden::Model::BattleResult;
using Duskwarden::Model::PlayMode;
constexpr float kSkipStep = 0.02f;

class ResultRewardSkip : public ::testing::Test {
protected:
    void SetUp() override {
        dwtest::StartInEmptyScene();
        session = dwtest::StartEndScreenScene({"UI/Ingame_Result"});
        session->game->mode = static_cast<int>(PlayMode::NORMAL);
    }
    void TearDown() override {
        ResultScreenHooks::Get() = {};
        if (Ingame::inst()) Ingame::Destroy();
    }
    static void Advance(float seconds) {
        for (int i = 0; i < static_cast<int>(seconds / kSkipStep + 0.5f); ++i) pf::Engine::Current()->Step(kSkipStep);
    }
    static pf::SceneObject* Panel() { return Ingame_Result::inst()->gameObject(); }
    static std::string Shown(const std::string& path) {
        const auto* label = dw::hud::ComponentAt<pf::ui::Label>(Panel(), "Panel/" + path);
        return label ? label->Text() : "<none>";
    }
    // The value of the used line with that title in a group of the right panel.
    static std::string LineOf(const std::string& group, const std::string& title) {
        pf::SceneObject* holder = dw::hud::ObjectAt(Panel(), "Panel/RewardRight/Groups/" + group);
        for (IngameRewardEntry* line : holder->GetComponentsInChildren<IngameRewardEntry>(true))
            if (line->IsDirty() && line->Title() == title)
                return dw::hud::ComponentAt<pf::ui::Label>(line->gameObject(), "Value")->Text();
        return "<none>";
    }
    static bool Active(const std::string& path) {
        const pf::SceneObject* object = dw::hud::ObjectAt(Panel(), "Panel/" + path);
        return object && object->ActiveSelf();
    }

    dw::test::CapturedLog log;
    Ingame* session = nullptr;
};

TEST_F(ResultRewardSkip, EveryLineShowsItsEndValueWhereverTheSkipComes) {
    BattleResult result;
    result.showRank = 4;
    result.gainedGold = 400;
    result.boostBonusGold = 40;
    result.leagueBonusGold = 20;
    result.vornpoint = 80;
    result.boostBonusVornpoint = 8;
    result.gainedRankPoint = 30;
    result.boostBonusRankPoint = 6;
    result.beforeExp = 60;
    result.gainedExp = 30;
    result.maxExp = 100;
    result.boostExp = 5;
    // The moments: before anything ran, in the card's second, in the left
    // panel's pass, in the right panel's, in the booster pass, after the end.
    for (const float at : {0.f, 0.5f, 1.5f, 3.0f, 4.6f, 7.0f}) {
        SCOPED_TRACE(at);
        Ingame_Result::inst()->SetResult(result);
        Ingame_Result::OpenAndShow();
        Advance(at);
        Ingame_Result::inst()->OnClickSkip();
        for (int check = 0; check < 2; ++check) {
            SCOPED_TRACE(check == 0 ? "at the skip" : "later");
            EXPECT_EQ(Shown("RewardRight/Groups/Gold/Title/Value"), "400");
            EXPECT_EQ(Shown("RewardRight/Groups/Gold/Title/Bonus"), "+40");
            EXPECT_TRUE(Active("RewardRight/Groups/Gold/Title/Bonus"));
            EXPECT_EQ(LineOf("Gold", LocalizationDB::Dynamic("기본")), "340");
            EXPECT_EQ(Shown("RewardRight/Groups/VornPoint/Title/Value"), "80");
            EXPECT_EQ(Shown("RewardLeft/Rewards/Gage_01/Value"), "90 (90.0%)") << "the gauge with its booster";
            EXPECT_TRUE(Active("btn_end"));
            Advance(6.f);
        }
    }
}

TEST_F(ResultRewardSkip, TheViewNamesTheGoldItsBoosterAndTheNickname) {
    // What the road runs read of the result screen's view.
    pf::ui::RegisterUiTypes();
    BattleResult result;
    result.showRank = 1;
    result.gainedGold = 400;
    result.boostBonusGold = 40;
    result.leagueBonusGold = 20;
    Ingame_Result::inst()->SetResult(result);
    Ingame_Result::OpenAndShow();
    Ingame_Result::inst()->OnClickSkip();
    Advance(0.1f);
    const std::string view = pf::HeadlessView::Render();
    EXPECT_NE(view.find("Value: Label \"340\""), std::string::npos) << view;
    EXPECT_NE(view.find("Bonus: Label \"+40\""), std::string::npos) << view;
    const std::size_t nickname = view.find("Label_Nickname: Label");
    ASSERT_NE(nickname, std::string::npos) << view;
    EXPECT_EQ(view.find("Label_Nickname", nickname + 1), std::string::npos) << "one nickname label on the screen";
}

TEST(ResultReplyDecoding, MissingNullOddAndHugeNumbersReadAsZeroOrTheNumber) {
    dw::test::CapturedLog log;
    const auto r = pf::FromJson<BattleResult>(R"({
        "rnk": 2, "ggd": null, "bbg": 99999999999, "lbg": 12.5, "vp": "80", "bbvp": true,
        "gcre": 2147483647, "ggem": -2147483648, "grp": 30.0, "mxp": 1e300,
        "rdna": [{"c": "35-Zividu-A_GROWTH", "a": 1e12}, null, 7, {"c": null, "a": "x"}, {"c": "35-Zividu-B_FIXED", "a": 3}]
    })");
    EXPECT_EQ(r.rank, 2);
    EXPECT_EQ(r.gainedGold, 0) << "null";
    EXPECT_EQ(r.boostBonusGold, 0) << "beyond 32 bits";
    EXPECT_EQ(r.leagueBonusGold, 0) << "a fraction";
    EXPECT_EQ(r.vornpoint, 0) << "a text";
    EXPECT_EQ(r.boostBonusVornpoint, 0) << "a bool";
    EXPECT_EQ(r.gainedCredit, std::numeric_limits<std::int32_t>::max());
    EXPECT_EQ(r.gainedGem, std::numeric_limits<std::int32_t>::min());
    EXPECT_EQ(r.gainedRankPoint, 30) << "a whole number written with a fraction";
    EXPECT_EQ(r.maxExp, 0) << "far beyond 64 bits";
    EXPECT_EQ(r.playerCount, 0) << "missing";
    ASSERT_EQ(r.resultDNA.size(), 3u) << "the two entries that are no objects are dropped";
    EXPECT_EQ(r.resultDNA[0].amount, 0);
    EXPECT_EQ(r.resultDNA[1].goodsCode, "");
    EXPECT_EQ(r.resultDNA[2].amount, 3);
    EXPECT_FALSE(log.Texts().empty()) << "each odd number leaves a warning";

    const auto empty = pf::FromJson<BattleResult>(R"({"rdna": null, "cdr": null})");
    EXPECT_TRUE(empty.resultDNA.empty());
    EXPECT_EQ(pf::FromJson<BattleResult>(pf::ToJson(r)).gainedCredit, r.gainedCredit) << "written back as read";
}

TEST_F(ResultRewardSkip, AnOddReplyFillsThePanelsWithItsNumbersAndZeros) {
    const auto result = pf::FromJson<BattleResult>(R"({
        "srk": 3, "ggd": 2147483647, "bbg": null, "vp": 99999999999, "gcre": 1e3,
        "rdna": [{"c": "35-Zividu-A_GROWTH", "a": 2147483647}, {"c": "35-Zividu-B_FIXED", "a": 1}]
    })");
    Ingame_Result::inst()->SetResult(result);
    Ingame_Result::OpenAndShow();
    Advance(1.5f);
    IngameRewardRight* right = Ingame_Result::inst()->widgetRight.Get();
    ASSERT_NE(right, nullptr);
    // The right panel's pass has not begun: its gold lines wait empty.
    EXPECT_EQ(LineOf("Gold", LocalizationDB::Dynamic("기본")), "");
    Advance(10.f);
    EXPECT_EQ(Shown("RewardRight/Groups/Gold/Title/Value"), "2,147,483,647");
    EXPECT_EQ(LineOf("Gold", LocalizationDB::Dynamic("기본")), "2,147,483,647");
    EXPECT_EQ(Shown("RewardRight/Groups/VornPoint/Title/Value"), "0");
    EXPECT_EQ(Shown("RewardRight/Groups/Credit/Title/Value"), "1,000");
    EXPECT_EQ(Shown("RewardRight/Groups/Signature/Title/Value"), "2,147,483,647") << "the sum held at the bound";
    EXPECT_EQ(Shown("RewardRight/Groups/Signature/Line_01/Value"), "2,147,483,647");
    EXPECT_TRUE(Active("btn_end"));
}

} // namespace
