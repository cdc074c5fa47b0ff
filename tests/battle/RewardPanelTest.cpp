// The result screen's currency panel and its lines on the manual clock: the
// booster mark's kind, a gauge before and after the booster marks, the
// groups' line shifts and hidden groups, the signature DNA lines, and the
// count lines' timing in the panel's two passes.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "battle/presentation/result/IngameRewardWidget.h"
#include "battle/session/hud/HudWidgets.h"
#include "battle/session/state/GameContext.h"
#include "battle/session/state/Ingame.h"
#include "core/text/LocalizationDB.h"
#include "data/records/BattleRecords.h"
#include "data/records/PlayModeExtension.h"
#include "platform/engine/Engine.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Transform.h"
#include "platform/ui/Label.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Sprite.h"
#include "tests/battle/EndScreenScene.h"
#include "tests/support/CapturedLog.h"
#include "tests/support/EmptyScene.h"

namespace {

using Duskwarden::Model::BattleResult;
using Duskwarden::Model::Goods;
using Duskwarden::Model::GoodsType;
using Duskwarden::Model::PlayMode;
constexpr float kPanelStep = 0.02f;

// The half added before the cast rounds to the nearest step. A quotient such as 0.3 / 0.02 can
// land just under 15 in floats, and a plain cast would then lose a step.
void AdvancePanels(float seconds) {
    for (int i = 0; i < static_cast<int>(seconds / kPanelStep + 0.5f); ++i) pf::Engine::Current()->Step(kPanelStep);
}

// This is the text on the label now. Lines reads EndValue, the value a line will finish on, so the
// two differ until the line has been played.
std::string LineValue(const IngameRewardEntry& line) {
    return dw::hud::ComponentAt<pf::ui::Label>(line.gameObject(), "Value")->Text();
}

// The text must equal a whole log entry; a part of one does not match.
bool PanelLogged(const dw::test::CapturedLog& log, const std::string& text) {
    const auto texts = log.Texts();
    return std::find(texts.begin(), texts.end(), text) != texts.end();
}

pf::SceneObject* LineMark(const IngameRewardEntry& line) { return dw::hud::ObjectAt(line.gameObject(), "Bonus"); }

// The panel is built from its own template, so the tests need no result screen around it, only a
// session that gives the mode. A test fills the panel with Init and then either reads the lines at
// once or plays the Show and ShowBoster passes on the clock.
class RewardPanel : public ::testing::Test {
protected:
    void SetUp() override {
        dwtest::StartInEmptyScene();
        session = dwtest::StartEndScreenScene({});
        session->game->mode = static_cast<int>(PlayMode::NORMAL);
        root = pf::SceneObject::Create("RewardRight");
        IngameRewardRight::BuildTemplate(*root);
        right = root->GetComponent<IngameRewardRight>();
        // The reply the development server's promotion sample carries.
        result.gainedGold = 400;
        // The basic gold line is what remains of the total without its bonuses: 400 - 40 - 20 =
        // 340.
        result.boostBonusGold = 40;
        result.leagueBonusGold = 20;
        result.vornpoint = 80;
        result.boostBonusVornpoint = 8;
    }
    void TearDown() override {
        if (Ingame::inst()) Ingame::Destroy();
    }
    pf::SceneObject* Group(const char* name) const { return dw::hud::ObjectAt(root, std::string("Groups/") + name); }
    // The found line is dereferenced unchecked, so the names must match the template's.
    IngameRewardEntry& Line(const char* group, const char* line) const {
        return *dw::hud::ComponentAt<IngameRewardEntry>(Group(group), line);
    }
    // The used lines of a group as "title value", in layout order.
    std::vector<std::string> Lines(const char* group) const {
        std::vector<std::string> out;
        // Passing true includes inactive children, so the lines of a hidden group are read too. An
        // empty list therefore means not filled, not merely out of sight.
        for (IngameRewardEntry* entry : Group(group)->GetComponentsInChildren<IngameRewardEntry>(true))
            if (entry->IsDirty()) out.push_back(entry->Title() + " " + entry->EndValue());
        return out;
    }
    static std::string Text(const char* key) { return LocalizationDB::Dynamic(key); }

    dw::test::CapturedLog log;
    Ingame* session = nullptr;
    pf::SceneObject* root = nullptr;
    IngameRewardRight* right = nullptr;
    BattleResult result;
};

TEST_F(RewardPanel, TheGoldGroupsFourPlainLinesMoveDownByZeroTo78) {
    right->Init(false, true, &result);
    // The avatar booster line appears even at 0, unlike the normal battle and event lines, so four
    // lines follow the title.
    EXPECT_EQ(Lines("Gold"), (std::vector<std::string>{Text("금화 수당") + " 400", Text("기본") + " 340",
                                                       Text("부스터") + " 40",
                                                       Text("Game_Result_Avatar_Booster") + " 0",
                                                       Text("리그 보너스") + " 20"}))
        << "no line for the normal battle or the event bonus at 0";
    // The lines share one layout height, and Init spreads them from it by 26 a line. Taking the
    // height off leaves just the shift: 0, -26, -52 and -78 for the four used lines.
    const float layout = IngameRewardRight::boosteInterval;
    std::vector<float> shifts;
    // Group 0 is the gold group. The list leaves out the title and the unused lines, which is why
    // their heights are checked on their own below.
    for (IngameRewardEntry* line : right->GetActiveRewardEntry(0))
        shifts.push_back(line->transform()->LocalPosition().y - layout);
    EXPECT_EQ(shifts, (std::vector<float>{0.f, -26.f, -52.f, -78.f}));
    EXPECT_FLOAT_EQ(Line("Gold", "Title").transform()->LocalPosition().y, 0.f) << "the title stays";
    EXPECT_FLOAT_EQ(Line("Gold", "Line_05").transform()->LocalPosition().y, layout) << "an unused line stays";

    // A second fill after a clear spreads the lines from the layout again.
    right->Clear();
    // The normal battle bonus adds a fifth line at 4 x -26 = -104. If Clear did not put the lines
    // back, the new shifts would add to the old ones and the second line would end at -52.
    result.normalBattleBonusGold = 7;
    right->Init(false, true, &result);
    shifts.clear();
    for (IngameRewardEntry* line : right->GetActiveRewardEntry(0))
        shifts.push_back(line->transform()->LocalPosition().y - layout);
    EXPECT_EQ(shifts, (std::vector<float>{0.f, -26.f, -52.f, -78.f, -104.f}));
}

TEST_F(RewardPanel, TheGemSignatureAndCreditGroupsShowOnlyWithWhatTheyCarry) {
    struct Case {
        const char* name;
        PlayMode mode;
        std::int32_t gem;
        bool expertSupport;
        std::int32_t credit;
        bool dna;
        bool gemShown;
        bool creditShown;
        bool signatureShown;
    };
    // Each case switches on one thing, so a group that shows can be traced to it. The tournament
    // case opens the gem group with no gems at all, and so does expert support.
    const Case cases[] = {
        {"nothing", PlayMode::NORMAL, 0, false, 0, false, false, false, false},
        {"gems", PlayMode::NORMAL, 2, false, 0, false, true, false, false},
        {"expert support", PlayMode::NORMAL, 0, true, 0, false, true, false, false},
        {"tournament", PlayMode::TOURNURMENT, 0, false, 0, false, true, false, false},
        {"credit", PlayMode::NORMAL, 0, false, 3, false, false, true, false},
        {"dna", PlayMode::NORMAL, 0, false, 0, true, false, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        session->game->mode = static_cast<int>(c.mode);
        // A copy is changed, so the gems, credit or DNA of one case do not reach the next.
        BattleResult r = result;
        r.gainedGem = c.gem;
        r.enableExpertResearchSupport = c.expertSupport;
        r.gainedCredit = c.credit;
        if (c.dna) r.resultDNA = {Goods(GoodsType::DNA, "Zividu-A_GROWTH", 2)};
        // The panel is reused, so Clear has to remove the lines and the shifts of the case before.
        right->Clear();
        right->Init(false, true, &r);
        EXPECT_EQ(Group("Gem")->ActiveSelf(), c.gemShown);
        EXPECT_EQ(Lines("Gem").empty(), !c.gemShown) << "a hidden group's lines are not filled";
        EXPECT_EQ(Group("Credit")->ActiveSelf(), c.creditShown);
        EXPECT_EQ(Lines("Credit").empty(), !c.creditShown);
        EXPECT_EQ(Group("Signature")->ActiveSelf(), c.signatureShown);
    }
}

TEST_F(RewardPanel, TheTournamentsGemsAreItsKillBonusBesideTheGainedGems) {
    session->game->mode = static_cast<int>(PlayMode::TOURNURMENT);
    result.gainedGem = 2;
    result.tournamentKillBonusGem = 5;
    // This 9 turns up in no line and not in the total, which is 2 + 5 = 7. In a tournament the
    // kill bonus takes the place of the support line.
    result.expertResearchSupport = 9;
    right->Init(false, true, &result);
    EXPECT_EQ(Lines("Gem"), (std::vector<std::string>{Text("보석") + " 7", Text("TOURNAMENT_GAME_RESULT_GEM") + " 5",
                                                      Text("GAME_REWARD_DNA_BOOSTER_DESC_01") + " 2"}));
}

TEST_F(RewardPanel, SignatureDnaLinesNameTheClassAndLetterAndSkipWhatIsNotDna) {
    // Two entries count, 3 and 2, so the title shows 5. The class name is matched without regard
    // to case, as "zividu" shows, while the gold and the unknown class are left out of both the
    // lines and the sum.
    result.resultDNA = {Goods(GoodsType::DNA, "Zividu-A_GROWTH", 3), Goods(GoodsType::ASSET, "GOLD", 50),
                        Goods(GoodsType::DNA, "NoSuchClass-B_FIXED", 4), Goods(GoodsType::DNA, "zividu-C_FIXED", 2)};
    // The extra part in front of the class makes this code unreadable, so its 8 must not reach the
    // total.
    Goods unreadable;
    unreadable.goodsCode = "x-Zividu-A_GROWTH";
    unreadable.amount = 8;
    result.resultDNA.push_back(unreadable);
    result.enhanceDna = true;
    right->Init(false, true, &result);
    const std::string zividu = Duskwarden::Model::CharacterClassExtension::GetName(
        Duskwarden::Model::ZuE_CharacterClass::Zividu);
    EXPECT_EQ(Lines("Signature"), (std::vector<std::string>{Text("SIGNATURE_DNA_NAME") + " 5", zividu + " A-DNA 3",
                                                            zividu + " C-DNA 2"}));
    EXPECT_EQ(Line("Signature", "Title").GetBoosterIconType(), BoosterIconType::BONUS) << "the enhanced DNA";
    const auto texts = log.Texts();
    // The message is matched by a part of its text, as each entry may carry its own details. One
    // is expected for each of the three skipped entries.
    EXPECT_EQ(std::count_if(texts.begin(), texts.end(),
                            [](const std::string& t) { return t.find("not a signature DNA") != std::string::npos; }),
              3)
        << "the gold, the unknown class and the unreadable code";
}

TEST_F(RewardPanel, AScenarioShowsGoldPointsAndGemsWithoutMovingTheLines) {
    // The scenario's gems feed both the total and the basic line. The credit and DNA set next are
    // there to show that a scenario hides their groups even when the result carries some.
    result.scenarioGem = 5;
    result.gainedCredit = 9;
    result.resultDNA = {Goods(GoodsType::DNA, "Zividu-A_GROWTH", 3)};
    right->Init(true, true, &result);
    EXPECT_EQ(Lines("Gem"), (std::vector<std::string>{Text("보석") + " 5", Text("기본") + " 5"}));
    EXPECT_TRUE(Group("Gem")->ActiveSelf());
    EXPECT_FALSE(Group("Signature")->ActiveSelf());
    EXPECT_FALSE(Group("Credit")->ActiveSelf());
    EXPECT_EQ(Line("Gold", "Title").GetAniOrder(), 0);
    // In a scenario the first line of each shown group sits exactly at the layout height.
    for (const char* group : {"Gold", "VornPoint", "Gem"})
        EXPECT_FLOAT_EQ(Line(group, "Line_01").transform()->LocalPosition().y, IngameRewardRight::boosteInterval);
}

TEST_F(RewardPanel, WithoutAResultOrLinesThePanelStaysEmpty) {
    right->Init(false, true, nullptr);
    EXPECT_TRUE(Lines("Gold").empty());
    EXPECT_TRUE(PanelLogged(log, "[IngameResultRight.Init] battleResult is null"));
    // Without BuildTemplate the component has no list of lines. Init must log that and return, not
    // fail on it.
    pf::SceneObject* bare = pf::SceneObject::Create("Bare");
    bare->AddComponent<IngameRewardRight>()->Init(false, true, &result);
    EXPECT_TRUE(PanelLogged(log, "this.rewards is null"));
}

// The first pass plays the lines without a booster and leaves the boosted ones blank; the second
// pass fills those together with their mark. The gold title carries the boost of 40, while the
// basic line has none.
TEST_F(RewardPanel, ACountLineWithABoosterWaitsForTheBoosterPassAndOneWithoutRollsInTheFirst) {
    right->Init(false, true, &result);
    IngameRewardEntry& title = Line("Gold", "Title");  // boosted
    IngameRewardEntry& basic = Line("Gold", "Line_01"); // plain
    right->StartRoutine(right->Show());
    // Three seconds outlast the whole first pass of 23 lines at 0.1 s, with time left for the last
    // roll, so a title still blank is waiting and not merely late.
    AdvancePanels(3.0f);
    EXPECT_EQ(LineValue(title), "") << "the boosted total waits for its mark";
    EXPECT_EQ(LineValue(basic), "340");
    EXPECT_FALSE(LineMark(title)->ActiveSelf());

    right->StartRoutine(right->ShowBoster());
    AdvancePanels(1.5f);
    EXPECT_EQ(LineValue(title), "400");
    EXPECT_EQ(LineValue(basic), "340");
    EXPECT_TRUE(LineMark(title)->ActiveSelf());
    EXPECT_EQ(LineMark(title)->GetComponent<pf::ui::Sprite>()->SpriteName(), "Common_Icon_Booster");
    EXPECT_EQ(LineMark(title)->GetComponent<pf::ui::Label>()->Text(), "+40");

    // The booster pass rolls numbers of the value's length before the value.
    title.Skip();
    // The booster step is run directly on one line, without the panel's pass, so the rolling can
    // be watched from its first moment.
    title.StartRoutine(title.ShowBoost(title.GetBoosterIconType()));
    // The text is read before each step, so the first number must be there as soon as the routine
    // starts. For the value 400 a rolling number has three digits and is at least 100, which keeps
    // the width steady.
    for (int step = 0; step < 5; ++step) {
        const std::string rolling = LineValue(title);
        EXPECT_EQ(rolling.size(), 3u) << rolling;
        EXPECT_GE(std::stoi(rolling), 100) << rolling;
        pf::Engine::Current()->Step(kPanelStep);
    }
    AdvancePanels(0.3f);
    EXPECT_EQ(LineValue(title), "400");
}

TEST_F(RewardPanel, ThePanelsFirstPassCostsATenthOfASecondForEveryLineUsedOrNot) {
    right->Init(false, true, &result);
    bool done = false;
    // The panel and the flag are passed as parameters, not captured. A coroutine copies its
    // parameters into its own frame, but captures live in the lambda object, which is gone at the
    // end of this statement while the routine still runs.
    right->StartRoutine([](IngameRewardRight* panel, bool* flag) -> pf::Routine {
        co_await panel->Show();
        *flag = true;
    }(right, &done));
    // 23 lines: 7 gold, 6 points, 3 gems, 5 signature DNA, 2 credits.
    AdvancePanels(2.2f);
    // 23 x 0.1 = 2.3 s, so the pass is unfinished at 2.2 s and done by 2.4 s. Counting only the
    // used lines would end it sooner and fail here.
    EXPECT_FALSE(done);
    AdvancePanels(0.2f);
    EXPECT_TRUE(done);
}

TEST_F(RewardPanel, TheBoosterMarkFollowsTheBoostAndTheBonus) {
    struct Case {
        std::int32_t boost;
        std::int32_t bonus;
        const char* icon; // none: no mark shown
    };
    // The event mark stands for a bonus alone, the booster mark for a boost alone, and a combined
    // mark for both. With neither, the line gets no mark.
    const Case cases[] = {
        {0, 0, nullptr},
        {0, 1, "Common_Icon_Event"},
        {3, 1, "Common_Icon_BnE"},
        {3, 0, "Common_Icon_Booster"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.boost) + "/" + std::to_string(c.bonus));
        right->Clear();
        result.boostBonusGold = c.boost;
        result.bonusEventGold = c.bonus;
        right->Init(false, true, &result);
        IngameRewardEntry& title = Line("Gold", "Title");
        // Show is not run first, so text on the line can come only from the booster step. Without
        // a mark that step leaves the line blank.
        title.StartRoutine(title.ShowBoost(title.GetBoosterIconType()));
        AdvancePanels(0.4f);
        EXPECT_EQ(LineMark(title)->ActiveSelf(), c.icon != nullptr);
        if (c.icon) {
            EXPECT_EQ(LineMark(title)->GetComponent<pf::ui::Sprite>()->SpriteName(), c.icon);
        }
        EXPECT_EQ(LineValue(title), c.icon ? "400" : "") << "the boosted pass rolls only a marked line";
    }
}

// --- A gauge line on its own ---

class RewardGauge : public ::testing::Test {
protected:
    // A gauge line works alone under an empty object, so there is no session to start here or to
    // destroy afterwards.
    void SetUp() override {
        dwtest::StartInEmptyScene();
        pf::SceneObject* panel = pf::SceneObject::Create("Panel");
        line = IngameRewardEntry::Build(*panel, "Gauge", 1, false, true);
    }
    float Bar() const { return line->Gage()->Value(); }

    dw::test::CapturedLog log;
    IngameRewardEntry* line = nullptr;
};

TEST_F(RewardGauge, FillsToTheValueBeforeTheBoosterThenWithIt) {
    // The bar starts at 40 of 100. The first fill stops short of the boost at 40 + 25 - 5 = 60,
    // and the booster step adds the last 5 to reach 65.
    line->InitGage("Adaptability", "", 40, 25, 100, 5, 0, 6);
    EXPECT_FLOAT_EQ(Bar(), 0.4f);
    EXPECT_EQ(LineValue(*line), "40 (40.0%)");

    line->StartRoutine(line->Show());
    // After 0.1 s the tween is under way, so the bar lies between its two ends while the text
    // still shows the old value.
    AdvancePanels(0.1f);
    EXPECT_GT(Bar(), 0.4f);
    EXPECT_LT(Bar(), 0.6f);
    EXPECT_EQ(LineValue(*line), "40 (40.0%)") << "the text follows at the tween's end";
    AdvancePanels(0.3f);
    EXPECT_NEAR(Bar(), 0.6f, 1e-6f);
    EXPECT_EQ(LineValue(*line), "60 (60.0%)");

    line->StartRoutine(line->ShowBoost(line->GetBoosterIconType()));
    AdvancePanels(0.4f);
    EXPECT_NEAR(Bar(), 0.65f, 1e-6f);
    EXPECT_EQ(LineValue(*line), "65 (65.0%)");
}

TEST_F(RewardGauge, AJumpStopsARunningFillAndAZeroMaximumIsEmpty) {
    line->InitGage("Adaptability", "", 40, 25, 100, 0, 0, 6);
    // This starts an animated fill towards 90. If the jump to 20 below did not stop it, the tween
    // would go on and pull the bar away from 0.2.
    line->SetGage(90, 100, true);
    AdvancePanels(0.1f);
    line->SetGage(20, 100, false);
    AdvancePanels(0.4f);
    EXPECT_FLOAT_EQ(Bar(), 0.2f) << "the stopped tween moves the bar no more";
    EXPECT_EQ(LineValue(*line), "20 (20.0%)");
    // A maximum of 0 must not be divided by. The bar and the percentage become 0, while the number
    // itself is still written.
    line->SetGage(7, 0, false);
    EXPECT_FLOAT_EQ(Bar(), 0.f);
    EXPECT_EQ(LineValue(*line), "7 (0.0%)");
}

TEST_F(RewardGauge, SkippingLeavesTheGaugeAtItsBoostedValueAndATextLineAsItIs) {
    line->InitGage("Adaptability", "", 40, 25, 100, 5, 0, 6);
    line->StartRoutine(line->Show());
    AdvancePanels(0.1f);
    // Skipping in the middle of the first fill goes straight to the boosted 65, past the stop at
    // 60. The time that follows proves the old tween no longer moves the bar.
    line->Skip();
    AdvancePanels(0.4f);
    EXPECT_NEAR(Bar(), 0.65f, 1e-6f);
    EXPECT_EQ(LineValue(*line), "65 (65.0%)");

    // The same line now becomes a text line. Skip must not treat it as a gauge or a number and
    // overwrite the goal.
    line->Clear();
    line->InitText("Goal", "Craft a blade", "", 0, 0, 1);
    line->Skip();
    EXPECT_EQ(LineValue(*line), "Craft a blade");
}

} // namespace
