// The loadout's booster and supply-box lists: the rows the product table and
// the owned goods give, the gem tests against what the ticks would spend,
// the gem preview on the navigation bar, the all rows, the full adaptation
// gauge, the locks by play mode and the ids a start click hands on.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "battle/facade/BattleOptionBuilder.h"
#include "core/ui/ZuUIPopupManager.h"
#include "lobby/gameready/ZuUIL_GameReady_Help_Popup.h"
#include "tests/lobby/BoostersFixture.h"

namespace {

using namespace boosterstest;
using Strings = std::vector<std::string>;

// Each test fills the product table, owned goods and gems, then calls panel->UpdateData() to build
// the rows before tapping any. Changes to products, goods or league show after the next refresh,
// while gems may be changed between taps because each tick is tested against the gems held at that
// moment.
class BoostersTest : public BoostersFixture {
protected:
    void SetUp() override {
        BoostersFixture::SetUp();
        // Shortages() recognises its boxes by the English text registered here, so changing this
        // translation without changing that comparison would make the count stay at zero.
        Text("보석부족", "Not enough gems");
        Text("알림", "Notice");
        Text("구매하기", "Buy");
        Text("취소", "Cancel");
        panel = MakePanel();
    }
    ZuUIL_GameReady_Booster* booster() const { return panel->p_booster(); }
    ZuUIL_GameReady_SupplyBox* supply() const { return panel->p_supplyBox(); }
    // The shortage boxes asked for so far.
    int Shortages() const {
        // The count runs over the whole test, since nothing here clears the recorded boxes.
        // Callers either compare it before and after a tap or expect a running total, such as 1
        // after the first refusal and 2 after the second.
        int count = 0;
        for (const auto& shown : box->shown) count += shown.message == "Not enough gems" ? 1 : 0;
        return count;
    }

    ZuUIL_GameReadySetting* panel = nullptr;
};

TEST_F(BoostersTest, EachListOffersTheFirstSingleProductOfEachKind) {
    // The pack of three stands first on purpose: a list that took the first GOLD product without
    // looking at its count would pick the pack instead of the single one priced 30.
    UseProducts({{Kind::BOOSTER, "GOLD", 99, 3}, // sells three: not offered
                 {Kind::BOOSTER, "GOLD", 30},
                 {Kind::BOOSTER, "VORNPOINT", 29.5f},
                 {Kind::BOOSTER, "CHARACTER_EXP", 50},
                 {Kind::BOOSTER, "RANKPOINT", 20},
                 {Kind::SUPPLY_BOX, "OFFENSIVE_BOX", 100},
                 {Kind::SUPPLY_BOX, "DEFENSIVE_BOX", 110},
                 {Kind::SUPPLY_BOX, "ICE_BOX", 800}});
    Own(Kind::BOOSTER, "GOLD", 2);
    Own(Kind::BOOSTER, "VORNPOINT", 0); // spent: priced again
    Own(Kind::SUPPLY_BOX, "ICE_BOX", 1);

    panel->UpdateData();
    // Each string is a row's sub type and its label, with a star at the end when the row is
    // ticked. A price keeps its fraction here, 29.5, although ticking it later counts as 29 whole
    // gems.
    EXPECT_EQ(Shown(booster()), (Strings{"all All", "GOLD Owned 2", "VORNPOINT 29.5", "CHARACTER_EXP 50"}))
        << "no rank-point booster outside the herbivorous leagues";
    // An owned row shows its count and no price, so the label can't tell which GOLD product was
    // chosen. The product id behind the row can.
    EXPECT_EQ(Row(booster(), "GOLD")->p_itemData().product->productId, "booster_GOLD");
    EXPECT_EQ(Shown(supply()), (Strings{"all All", "OFFENSIVE_BOX 100", "DEFENSIVE_BOX 110", "ICE_BOX Owned 1"}));

    // The league is read during a refresh, so UpdateData() must follow. The change adds the
    // RANKPOINT booster and turns every box label to Free, including ICE_BOX, which showed Owned 1
    // before.
    SetLeague(kHerbivore);
    panel->UpdateData();
    EXPECT_EQ(Shown(booster()),
              (Strings{"all All", "GOLD Owned 2", "VORNPOINT 29.5", "CHARACTER_EXP 50", "RANKPOINT 20"}));
    EXPECT_EQ(Shown(supply()), (Strings{"all All", "OFFENSIVE_BOX Free", "DEFENSIVE_BOX Free", "ICE_BOX Free"}))
        << "an owned box is free too";
}

TEST_F(BoostersTest, AListWithoutItsProductsShowsTheOthers) {
    UseProducts({{Kind::BOOSTER, "VORNPOINT", 10}});
    panel->UpdateData();
    EXPECT_EQ(Shown(booster()), (Strings{"all All", "VORNPOINT 10"}));
    // The "all" row does not depend on products, so a list with nothing to offer still shows that
    // one row.
    EXPECT_EQ(Shown(supply()), (Strings{"all All"}));
}

// The gems must cover every priced tick of both lists after the tap; owned
// and "all" rows cost nothing.
TEST_F(BoostersTest, ATickIsTestedAgainstWhatAllTicksWouldSpend) {
    // The 10.9 price checks that fractions are dropped before adding. With VORNPOINT ticked, 50 +
    // 10 = 60 passes with 60 gems, whereas adding 10.9 would give 60.9 and refuse the tap.
    UseProducts({{Kind::BOOSTER, "GOLD", 10},
                 {Kind::BOOSTER, "VORNPOINT", 50},
                 {Kind::BOOSTER, "CHARACTER_EXP", 10.9f},
                 {Kind::SUPPLY_BOX, "OFFENSIVE_BOX", 10},
                 {Kind::SUPPLY_BOX, "DEFENSIVE_BOX", 10},
                 {Kind::SUPPLY_BOX, "ICE_BOX", 60}});
    Own(Kind::BOOSTER, "GOLD", 1);
    Own(Kind::SUPPLY_BOX, "OFFENSIVE_BOX", 1);
    Own(Kind::SUPPLY_BOX, "DEFENSIVE_BOX", 1);
    struct Tick {
        bool booster;
        const char* subType;
    };
    // In each case the "before" rows are ticked first, then "tap" is tried with exactly "gems" in
    // hand. The cases come in pairs around the limit: 50 + 60 = 110 gems lets the ICE_BOX through,
    // and 109 does not.
    const struct {
        const char* why;
        std::vector<Tick> before;
        Tick tap;
        std::int32_t gems;
        bool ticked;
    } cases[] = {
        {"three owned ticks cost nothing", {{false, "OFFENSIVE_BOX"}, {false, "DEFENSIVE_BOX"}, {true, "GOLD"}},
         {false, "ICE_BOX"}, 60, true},
        {"one gem short of the box alone", {{false, "OFFENSIVE_BOX"}, {false, "DEFENSIVE_BOX"}}, {false, "ICE_BOX"}, 59,
         false},
        {"ticked 50 and a new 10 (whole gems) cost 60", {{true, "VORNPOINT"}}, {true, "CHARACTER_EXP"}, 60, true},
        {"ticked 50 and a new 10 with 59 gems", {{true, "VORNPOINT"}}, {true, "CHARACTER_EXP"}, 59, false},
        {"the booster list's ticks count for a box", {{true, "VORNPOINT"}}, {false, "ICE_BOX"}, 110, true},
        {"the booster list's ticks count for a box, one short", {{true, "VORNPOINT"}}, {false, "ICE_BOX"}, 109, false},
    };
    for (const auto& c : cases) {
        // A tap toggles a row, so the ticks of the previous case must go first. Without this
        // refresh the VORNPOINT tick left by one case would be taken off by the next.
        panel->UpdateData();
        // The preparing ticks get plenty of gems so that none of them is refused. The amount under
        // test is set after them.
        SetGems(1000);
        // The two list classes are different pointer types, and a conditional expression needs one
        // common type. Casting one branch to the base lets the other convert by itself.
        for (const Tick& t : c.before) Tap(t.booster ? static_cast<LoadoutTickList*>(booster()) : supply(), t.subType);
        SetGems(c.gems);
        const int shortagesBefore = Shortages();
        const LoadoutTickList* list = c.tap.booster ? static_cast<LoadoutTickList*>(booster()) : supply();
        Tap(list, c.tap.subType);
        EXPECT_EQ(Row(list, c.tap.subType)->IsSelected(), c.ticked) << c.why;
        // A refused tap must open exactly one shortage box and an accepted tap none, so a row that
        // stays unticked without telling the player fails too.
        EXPECT_EQ(Shortages() - shortagesBefore, c.ticked ? 0 : 1) << c.why;
    }
}

TEST_F(BoostersTest, TheShortageBoxOffersTheShop) {
    UseProducts({{Kind::BOOSTER, "VORNPOINT", 30}});
    // One gem below the price of 30, the smallest shortage there can be.
    SetGems(29);
    panel->UpdateData();
    Tap(booster(), "VORNPOINT");
    const auto& shown = box->Last();
    EXPECT_EQ(shown.form(), "custom");
    EXPECT_EQ(shown.title, "Notice");
    EXPECT_EQ(shown.ok, "Buy");
    EXPECT_EQ(shown.cancel, "Cancel");
    EXPECT_EQ(shown.type, ZuE_MESSAGE_BOX_TYPE::YES_NO);
    EXPECT_FALSE(Row(booster(), "VORNPOINT")->IsSelected());
    ZuUIManager& ui = ZuUIManager::Instance();
    // The same box is answered twice, and CANCEL has to come first: OK moves the UI to the shop,
    // after which the check that cancelling stays away from it could not hold.
    box->AnswerLast(ZuE_MESSAGE_BOX_CONFIRM_TYPE::CANCEL);
    EXPECT_NE(ui.p_curUIScene(), ZuE_UI_SCENE::L_Shop);
    box->AnswerLast(ZuE_MESSAGE_BOX_CONFIRM_TYPE::OK);
    EXPECT_EQ(ui.p_curUIScene(), ZuE_UI_SCENE::L_Shop);
    EXPECT_EQ(ui.p_curUIPart(), ZuE_UI_PART::L_Shop_IAP) << "the shop's gem tab";
}

TEST_F(BoostersTest, APricedTickPreviewsItsWholeGemsOnTheBar) {
    UseProducts({{Kind::BOOSTER, "VORNPOINT", 29.5f}, {Kind::BOOSTER, "CHARACTER_EXP", 40}});
    SetGems(100);
    panel->UpdateData();
    Tap(booster(), "VORNPOINT");
    // The preview is negative because it shows what would be spent, and 29.5 counts as 29.
    EXPECT_EQ(GemPreview(), -29);
    Tap(booster(), "VORNPOINT");
    EXPECT_EQ(GemPreview(), 0);

    Tap(booster(), "CHARACTER_EXP");
    // CHARACTER_EXP already stands at -40, so the "all" row may add just the -29 of VORNPOINT.
    // Charging the ticked row a second time would give -109 instead of -69.
    Tap(booster(), "all"); // ticks the rest
    EXPECT_EQ(GemPreview(), -69);
    Tap(booster(), "all"); // unticks both
    EXPECT_EQ(GemPreview(), 0);
    // This goes to the row directly, because a tap would tick it. The row must notice that nothing
    // changes, or the counter would rise to 29 above zero.
    Row(booster(), "VORNPOINT")->Select(false);
    EXPECT_EQ(GemPreview(), 0) << "unticking an unticked row gives back nothing";

    Tap(booster(), "VORNPOINT");
    panel->UpdateData();
    EXPECT_EQ(GemPreview(), 0) << "a refresh unticks the rows and restores the counter";
    EXPECT_FALSE(Row(booster(), "VORNPOINT")->IsSelected());
    // The refresh has unticked the row, so it is ticked again to give hiding the panel a preview
    // of -29 to take back.
    Tap(booster(), "VORNPOINT");
    panel->Show(false);
    EXPECT_EQ(GemPreview(), 0) << "hiding the panel restores the counter";
}

TEST_F(BoostersTest, TheBoosterAllRowTicksEverythingOrOnlyTheOwnedOnes) {
    UseProducts({{Kind::BOOSTER, "GOLD", 10},
                 {Kind::BOOSTER, "VORNPOINT", 30},
                 {Kind::BOOSTER, "CHARACTER_EXP", 40},
                 {Kind::BOOSTER, "RANKPOINT", 50}});
    Own(Kind::BOOSTER, "GOLD", 2);
    // The RANKPOINT booster is offered in this league, which brings the priced rows to 30 + 40 +
    // 50 = 120 gems. GOLD is owned and adds nothing.
    SetLeague(kHerbivore);
    SetGems(100);
    panel->UpdateData();

    Tap(booster(), "all");
    // Ticking an owned row takes one off the count it shows, from 2 to 1, and unticking gives it
    // back.
    EXPECT_EQ(Shown(booster()), (Strings{"all All", "GOLD Owned 1*", "VORNPOINT 30", "CHARACTER_EXP 40", "RANKPOINT 50"}))
        << "120 gems above 100: refused, the owned booster stays ticked";
    EXPECT_EQ(Shortages(), 1);
    EXPECT_EQ(GemPreview(), 0);

    // GOLD is still ticked from the refused tap. The second tap must leave it so and add the
    // priced rows, not toggle each row.
    SetGems(120);
    Tap(booster(), "all");
    EXPECT_EQ(Shown(booster()),
              (Strings{"all All*", "GOLD Owned 1*", "VORNPOINT 30*", "CHARACTER_EXP 40*", "RANKPOINT 50*"}));
    EXPECT_EQ(GemPreview(), -120);

    Tap(booster(), "VORNPOINT");
    EXPECT_FALSE(Row(booster(), "all")->IsSelected()) << "unticking a row unticks the all row";
    // With VORNPOINT unticked, 40 + 50 = 90 gems are still ticked and the missing row brings the
    // total to 120. At 119 the tap is refused, even though the missing row alone costs 30.
    SetGems(119);
    Tap(booster(), "all");
    EXPECT_FALSE(Row(booster(), "VORNPOINT")->IsSelected()) << "a fresh gem test";
    EXPECT_EQ(Shortages(), 2);
    SetGems(120);
    Tap(booster(), "all");
    EXPECT_TRUE(Row(booster(), "VORNPOINT")->IsSelected());

    Tap(booster(), "all");
    EXPECT_EQ(Shown(booster()), (Strings{"all All", "GOLD Owned 2", "VORNPOINT 30", "CHARACTER_EXP 40", "RANKPOINT 50"}));
    EXPECT_EQ(GemPreview(), 0);
}

TEST_F(BoostersTest, AFullAdaptationGaugeRefusesTheExperienceBooster) {
    Text("적응도 게이지가 가득 찼습니다.", "Gauge full");
    UseProducts({{Kind::BOOSTER, "VORNPOINT", 30}, {Kind::BOOSTER, "CHARACTER_EXP", 40}});
    Own(Kind::BOOSTER, "CHARACTER_EXP", 3);
    // Exactly enough for VORNPOINT. The experience booster is owned, so its refusal further down
    // comes from the gauge and not from a lack of gems.
    SetGems(30);
    ZuPlayerInfo::Get().p_enterCharacter->enhanceExp = 599; // grade 3 needs 600
    EXPECT_FALSE(ZuUIL_GameReady_Booster::IsMaxExp());
    panel->UpdateData();
    Tap(booster(), "CHARACTER_EXP");
    EXPECT_TRUE(Row(booster(), "CHARACTER_EXP")->IsSelected());

    ZuPlayerInfo::Get().p_enterCharacter->enhanceExp = 600;
    EXPECT_TRUE(ZuUIL_GameReady_Booster::IsMaxExp());
    // The refresh also removes the tick made above. Without it the next tap would untick the row
    // and the refusal would never be reached.
    panel->UpdateData();
    Tap(booster(), "CHARACTER_EXP");
    EXPECT_FALSE(Row(booster(), "CHARACTER_EXP")->IsSelected());
    // The box gets the Korean key itself and not "Gauge full", unlike the shortage box, whose
    // message arrives translated.
    EXPECT_EQ(box->Last().message, "적응도 게이지가 가득 찼습니다.");
    EXPECT_EQ(box->Last().type, ZuE_MESSAGE_BOX_TYPE::OK);
    Tap(booster(), "all");
    // The "all" row counts as ticked although CHARACTER_EXP is not, because a refused booster is
    // not among the rows it waits for.
    EXPECT_EQ(Shown(booster()), (Strings{"all All*", "VORNPOINT 30*", "CHARACTER_EXP Owned 3"}))
        << "left out of all";

    // The experience is still 600, but without a grade row there is no requirement to compare it
    // with, so the gauge does not count as full.
    ZuPlayerInfo::Get().p_enterCharacter->characterGrade = CharacterGrade::NONE;
    EXPECT_FALSE(ZuUIL_GameReady_Booster::IsMaxExp()) << "no grade row";
}

TEST_F(BoostersTest, InAHerbivorousLeagueTheBoxesAreFree) {
    UseProducts({{Kind::SUPPLY_BOX, "OFFENSIVE_BOX", 100},
                 {Kind::SUPPLY_BOX, "DEFENSIVE_BOX", 110},
                 {Kind::SUPPLY_BOX, "ICE_BOX", 800}});
    Own(Kind::SUPPLY_BOX, "ICE_BOX", 2);
    SetLeague(kHerbivore);
    // With no gems at all, any box that still had a price would be refused.
    SetGems(0);
    panel->UpdateData();
    Tap(supply(), "all");
    EXPECT_EQ(Shown(supply()),
              (Strings{"all All*", "OFFENSIVE_BOX Free*", "DEFENSIVE_BOX Free*", "ICE_BOX Free*"}));
    EXPECT_EQ(GemPreview(), 0);
    EXPECT_EQ(Shortages(), 0);
    Tap(supply(), "DEFENSIVE_BOX");
    EXPECT_EQ(Shown(supply()), (Strings{"all All", "OFFENSIVE_BOX Free*", "DEFENSIVE_BOX Free", "ICE_BOX Free*"}));
    Tap(supply(), "all"); // one row unticked: ticks again
    Tap(supply(), "all");
    EXPECT_EQ(Shown(supply()), (Strings{"all All", "OFFENSIVE_BOX Free", "DEFENSIVE_BOX Free", "ICE_BOX Free"}));
}

TEST_F(BoostersTest, TheSupplyAllRowTicksWhileARowIsUnticked) {
    UseProducts({{Kind::SUPPLY_BOX, "OFFENSIVE_BOX", 100},
                 {Kind::SUPPLY_BOX, "DEFENSIVE_BOX", 110},
                 {Kind::SUPPLY_BOX, "ICE_BOX", 800}});
    Own(Kind::SUPPLY_BOX, "ICE_BOX", 2);
    // Exactly the two priced boxes, 100 + 110. The 800 of the ICE_BOX must not count, because two
    // of them are owned.
    SetGems(210);
    panel->UpdateData();
    Tap(supply(), "all");
    EXPECT_EQ(Shown(supply()), (Strings{"all All*", "OFFENSIVE_BOX 100*", "DEFENSIVE_BOX 110*", "ICE_BOX Owned 1*"}));
    EXPECT_EQ(GemPreview(), -210);
    Tap(supply(), "all");
    EXPECT_EQ(Shown(supply()), (Strings{"all All", "OFFENSIVE_BOX 100", "DEFENSIVE_BOX 110", "ICE_BOX Owned 2"}));
    EXPECT_EQ(GemPreview(), 0);
    SetGems(209);
    Tap(supply(), "all");
    // One gem short, the priced boxes stay unticked while the owned one is ticked, the same split
    // as in the booster list.
    EXPECT_EQ(Shown(supply()), (Strings{"all All", "OFFENSIVE_BOX 100", "DEFENSIVE_BOX 110", "ICE_BOX Owned 1*"}));
    EXPECT_EQ(Shortages(), 1);
}

TEST_F(BoostersTest, TheListsLockByPlayModeAndTheLocksExplainThemselves) {
    for (const char* key : {"LOBBY_START_READY_SINGLE_SP_BOOSTER", "LOBBY_START_READY_PRIVATE_SP_BOOSTER",
                            "LOBBY_START_READY_TEAM_SP_SUPPLYBOX"})
        Text(key, key);
    // A lock and its message are separate matters: in TOURNURMENT the booster list is locked, yet
    // tapping the lock shows no box.
    const struct {
        PlayMode mode;
        bool boosterLocked;
        bool supplyLocked;
        const char* boosterLockSays; // empty: the tap does nothing
    } cases[] = {
        {PlayMode::NORMAL, false, false, ""},
        {PlayMode::RANK, false, false, ""},
        {PlayMode::TEAM, false, true, ""},
        {PlayMode::TEAM_PRIVATE, true, true, "LOBBY_START_READY_PRIVATE_SP_BOOSTER"},
        {PlayMode::HIDDEN, true, false, "LOBBY_START_READY_PRIVATE_SP_BOOSTER"},
        {PlayMode::AI, true, false, "LOBBY_START_READY_SINGLE_SP_BOOSTER"},
        {PlayMode::TOURNURMENT, true, false, ""},
    };
    for (const auto& c : cases) {
        ZuPlayerInfo::Get().p_PlayMode = c.mode;
        panel->UpdateData();
        const std::string mode = PfEnumTable(c.mode).ToString(c.mode);
        EXPECT_EQ(booster()->p_lockObj()->ActiveSelf(), c.boosterLocked) << mode;
        EXPECT_EQ(supply()->p_lockObj()->ActiveSelf(), c.supplyLocked) << mode;
        // Messages() returns everything recorded so far, so each case starts from an empty record.
        box->shown.clear();
        if (c.boosterLocked) booster()->OnClick_Btn_Lock();
        EXPECT_EQ(box->Messages(), c.boosterLockSays[0] ? Strings{c.boosterLockSays} : Strings{}) << mode;
    }
    box->shown.clear();
    // The mode is still TOURNURMENT from the last case, where this list is open. The handler gives
    // its team text without looking at the mode.
    supply()->OnClick_Btn_Lock();
    EXPECT_EQ(box->Messages(), Strings{"LOBBY_START_READY_TEAM_SP_SUPPLYBOX"});
}

TEST_F(BoostersTest, TheStartClickHandsTheTickedProductsToTheBattleOption) {
    UseProducts({{Kind::BOOSTER, "GOLD", 10},
                 {Kind::BOOSTER, "VORNPOINT", 30},
                 {Kind::BOOSTER, "CHARACTER_EXP", 40},
                 {Kind::SUPPLY_BOX, "OFFENSIVE_BOX", 100},
                 {Kind::SUPPLY_BOX, "DEFENSIVE_BOX", 110},
                 {Kind::SUPPLY_BOX, "ICE_BOX", 800}});
    Own(Kind::BOOSTER, "GOLD", 1);
    SetGems(1000);
    ZuPlayerInfo& player = ZuPlayerInfo::Get();
    player.p_BoosterIdList = Strings{"left from before"};
    panel->UpdateData();
    EXPECT_EQ(player.p_BoosterIdList, Strings{}) << "the refresh empties the id lists";
    ASSERT_EQ(player.p_SupplyIdList, Strings{});

    // These are tapped against the row order, so the check below can tell row order from tap
    // order.
    Tap(booster(), "CHARACTER_EXP");
    Tap(booster(), "GOLD");
    Tap(supply(), "DEFENSIVE_BOX");
    // GetBattleOption() takes no arguments, so the ticked ids have to be stored on the player
    // before it is called.
    panel->RegisterBoosters();
    panel->RegisterSupplyBoxs();
    EXPECT_EQ(player.p_BoosterIdList, (Strings{"booster_GOLD", "booster_CHARACTER_EXP"})) << "in row order";
    EXPECT_EQ(player.p_SupplyIdList, Strings{"supply_DEFENSIVE_BOX"});

    const auto option = BattleOptionBuilder::GetBattleOption();
    ASSERT_TRUE(option && option->goodsList && option->products);
    ASSERT_EQ(option->goodsList->size(), 1u);
    EXPECT_EQ((*option->goodsList)[0].goodsCode, "8-GOLD") << "owned goods go as goods";
    Strings bought;
    for (const auto& product : *option->products) bought.push_back(product.productId);
    // GOLD is missing here because it already went as goods, so an owned booster is not bought
    // again. Boxes come before boosters.
    EXPECT_EQ(bought, (Strings{"supply_DEFENSIVE_BOX", "booster_CHARACTER_EXP"})) << "the rest is bought";

    panel->Show(false);
    // Registering replaces the list instead of adding to it, so a hidden panel clears the two ids
    // stored above.
    panel->RegisterBoosters();
    EXPECT_EQ(player.p_BoosterIdList, Strings{}) << "a hidden panel registers nothing";
}

TEST_F(BoostersTest, TheHelpButtonOpensTheHelpPopup) {
    panel->UpdateData();
    booster()->OnClick_Btn_Help();
    auto* help = ZuUIPopupManager::Instance().p_gameReadyHelp();
    ASSERT_NE(help, nullptr);
    EXPECT_TRUE(help->gameObject()->ActiveSelf());
}

} // namespace
