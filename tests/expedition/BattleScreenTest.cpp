// The battle screen on the expedition scene's bus, in a seeded battle frame
// by frame and with events handed to it directly: where a unit's event goes
// by the battle's user team (RED as well as BLUE), the hand and the turn-end
// button by battle state, the turn banner's timing, and the warning of an
// event nobody handles.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "expedition/screens/battle/ZuUIP_BattleUI.h"
#include "expedition/screens/battle/ZuUIP_BattleUI_CardUI.h"
#include "platform/engine/BoxCollider.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Transform.h"
#include "platform/ui/Label.h"
#include "platform/ui/Panel.h"
#include "platform/ui/Sprite.h"
#include "tests/expedition/BattleScreenFixture.h"
#include "tests/support/WidgetTaps.h"

namespace dwtest::bscreen {
namespace {

using Duskwarden::Model::FieldItem;
using Duskwarden::PvE::ZuPvESimpleCardInfo;
using Duskwarden::PvE::ZuUIP_BattleUI_CardUI;
using CardKind = ZuPvESimpleCardInfo::ZuE_CARD_TYPE;
using HandCards = std::vector<std::shared_ptr<ZuPvESimpleCardInfo>>;

// The unit an event is about, as the screen reads it.
Unit EventUnit(const ZuEventMessage& m) {
    // A damage or death event carries its unit inside the damage data, and the other unit events
    // carry the unit itself as the first parameter, so the damage type is tried first. An event
    // without parameters gives null, which the callers assert on before they read the unit's team.
    if (m.param.empty()) return nullptr;
    if (const ZuPvEDamageData* hit = m.param[0].TryValue<ZuPvEDamageData>()) return hit->p_target();
    return m.param[0].TryObject<ZuPvECharacter>();
}

// ---- a seeded battle, by the side the player is on ----

class BattleScreenRoutingTest : public BattleScreenFixture, public ::testing::WithParamInterface<TeamID> {};

// One full round is played for each side: the player's card hits the enemy, then the computer's
// card hits back. The messages recorded in that round are then sorted by receiver, and the team of
// each target is compared with the side the player is on.
TEST_P(BattleScreenRoutingTest, EachHitGoesToThePanelOfTheSideItsTargetIsOn) {
    const TeamID userSide = GetParam();
    StartBattle(userSide, false);
    ASSERT_TRUE(StepUntil([this] { return UserChoosing(); }));
    // The player's first card on the enemy, as the hand drops it; then the
    // turn's end, and the computer's answer.
    const auto hand = controller->p_battleData()->p_listCard();
    // hand is filled before the card is played, so its size and its first card still describe the
    // full draw when the screen's cards are compared with it further down.
    ASSERT_FALSE(hand.empty());
    // The skill count is compared with this starting value: before + 1 is the player's card, and
    // before + 2 is reached once the computer has answered.
    const int before = skills->played;
    ZuPvEScene::RegistEvent(Id::BATTLE_CONTROLLER_USE_CARD, Obj::BATTLE_CARD_UI, Obj::BATTLE_CONTROLLER,
                            {pf::Box(std::make_shared<ZuPvESimpleUseCardInfo>(hand[0], enemy->GetCharacters()[0]))});
    // Both conditions are needed. The count shows that the card was played, and the return to
    // choosing shows that the battle has finished with it and takes input again.
    ASSERT_TRUE(StepUntil([&] { return skills->played == before + 1 && UserChoosing(); }));
    Frames(3);
    EXPECT_EQ(screen->p_userTeamID(), userSide);
    // The hand holds the turn's draw less the card played.
    const auto& held = screen->p_cardUI()->p_cards(ZuPvESimpleCardInfo::ZuE_CARD_TYPE::Skill);
    EXPECT_EQ(held.size(), hand.size() - 1);
    // The size alone would also fit if the wrong card had been dropped, so the number of the
    // played card must be gone from the hand too.
    for (const auto& h : held) EXPECT_NE(h.card->p_cardNum(), hand[0]->p_cardNum());
    TapWidget(screen, kScreenTurnEnd.c_str());
    // At least one more skill is asked for, not exactly one, so the test holds if the computer
    // plays several cards in its turn.
    ASSERT_TRUE(StepUntil([&] { return skills->played >= before + 2 && UserChoosing(); }));
    Frames(3);

    // Nothing clears the record during the test, so these lists cover the whole round and hold the
    // hits of both sides.
    const auto toTeam = To(Obj::BATTLE_TEAM_INFO_UI, Id::BATTLE_UI_DAMAGE);
    const auto toEnemy = To(Obj::BATTLE_ENEMY_UI, Id::BATTLE_UI_DAMAGE);
    ASSERT_FALSE(toTeam.empty()) << "the computer's hit on the player's unit";
    ASSERT_FALSE(toEnemy.empty()) << "the player's hit on the enemy";
    for (const ZuEventMessage& m : toTeam) {
        ASSERT_NE(EventUnit(m), nullptr);
        EXPECT_EQ(EventUnit(m)->p_teamID, userSide);
        // The three parameters are the damage data, the HP before the hit and the HP after it. The
        // size must be asserted first, because the next line reads indexes 1 and 2.
        ASSERT_EQ(m.param.size(), 3u);
        EXPECT_EQ(m.param[1].Unbox<float>() - m.param[2].Unbox<float>(), kScreenHit) << "HP before and now";
    }
    for (const ZuEventMessage& m : toEnemy) {
        ASSERT_NE(EventUnit(m), nullptr);
        EXPECT_NE(EventUnit(m)->p_teamID, userSide);
    }
    // The screen takes every event the battle sends it.
    for (const std::string& line : warnings) EXPECT_EQ(line.find("Not defined event."), std::string::npos) << line;
}

INSTANTIATE_TEST_SUITE_P(UserSide, BattleScreenRoutingTest, ::testing::Values(TeamID::RED, TeamID::BLUE),
                         [](const ::testing::TestParamInfo<TeamID>& info) {
                             // The returned text becomes the suffix of the test's name, and
                             // googletest requires such names to be unique and free of spaces and
                             // punctuation.
                             return info.param == TeamID::RED ? std::string("Red") : std::string("Blue");
                         });

// Short readers for the parts of the screen that several tests look at: the turn-end button, the
// held cards and the recorded turn ends. The tests with events handed over directly build on this
// class too.
class BattleScreenTest : public BattleScreenFixture {
protected:
    pf::SceneObject* TurnEndObject() const { return screen->p_turnEndBtn()->gameObject(); }
    // Both halves must hold: a hidden button does not match, whatever text its label still has
    // from an earlier turn.
    bool TurnEndShows(const char* key) const {
        return TurnEndObject()->ActiveSelf() && screen->p_turnEndBtnLabel()->Text() == key;
    }
    const std::vector<ZuUIP_BattleUI_CardUI::HeldCard>& Cards(CardKind kind) const {
        return screen->p_cardUI()->p_cards(kind);
    }
    // The turn ends asked for the player's side (the computer asks for its
    // own under the screen's id too).
    std::vector<ZuEventMessage> UserTurnEnds() {
        std::vector<ZuEventMessage> out;
        // The emptiness check comes before param[0] is read, since indexing an empty vector is
        // undefined. The first parameter names the team whose turn is to end, and that is what
        // tells the player's request from the computer's.
        for (const ZuEventMessage& m : To(Obj::BATTLE_CONTROLLER, Id::BATTLE_CONTROLLER_TURN_END))
            if (!m.param.empty() && m.param[0].Unbox<TeamID>() == screen->p_userTeamID()) out.push_back(m);
        return out;
    }
    // Every card made here has the same item and quantity, so the number is the one thing that
    // tells two of them apart. The tests read it back through p_cardNum to see which cards were
    // kept and in what order.
    static std::shared_ptr<ZuPvESimpleCardInfo> ItemCard(std::int32_t number) {
        FieldItem item;
        item.item = 32001;
        item.quantity = 1;
        return std::make_shared<ZuPvESimpleCardInfo>(number, item);
    }
};

TEST_F(BattleScreenTest, OnTheEnemyTurnTheTurnEndButtonIsOffAtSeventyPercentAndItsClickIsIgnored) {
    StartBattle(TeamID::BLUE, true);
    // The wait ends on what the button shows, not after a fixed number of frames, so the checks
    // below do not depend on how long the battle takes to reach the enemy's turn.
    ASSERT_TRUE(StepUntil([this] { return TurnEndShows("PVE_BATTLE_ENEMY_TURN_BTN"); }));
    EXPECT_FALSE(controller->p_battleData()->IsUserTurn());
    const pf::Color tint = screen->p_turnEndBtnSprite()->GetColor();
    // Only the opacity drops. The three colour channels stay at 1, so the button is see-through
    // but not tinted.
    EXPECT_FLOAT_EQ(tint.a, 0.7f);
    EXPECT_FLOAT_EQ(tint.r, 1.f);
    EXPECT_FLOAT_EQ(tint.g, 1.f);
    EXPECT_FLOAT_EQ(tint.b, 1.f);
    EXPECT_FALSE(TurnEndObject()->GetComponent<pf::BoxCollider>()->Enabled()) << "touches pass through it";
    TapWidget(screen, kScreenTurnEnd.c_str());
    Frames(2);
    // Two frames have passed since the tap, time for a request to reach the controller. The
    // computer's own turn end may be on record by now, which is why the filtered list is checked
    // and not the raw one.
    EXPECT_TRUE(UserTurnEnds().empty());

    // The player's turn: on, white, its own label; a click ends the turn
    // of the player's side.
    ASSERT_TRUE(StepUntil([this] { return TurnEndShows("PVE_BATTLE_TURN_END_BTN") && UserChoosing(); }));
    EXPECT_EQ(screen->p_turnEndBtnSprite()->GetColor().a, 1.f);
    EXPECT_TRUE(TurnEndObject()->GetComponent<pf::BoxCollider>()->Enabled());
    TapWidget(screen, kScreenTurnEnd.c_str());
    ASSERT_TRUE(StepUntil([this] { return In(State::TurnEndCheck); }, 10));
    // The record has not been cleared since the battle began, so a count of exactly one also
    // proves that the tap during the enemy's turn was dropped and not held back until now.
    EXPECT_EQ(UserTurnEnds().size(), 1u);
    // The turn's end hides the button.
    EXPECT_TRUE(StepUntil([this] { return !TurnEndObject()->ActiveSelf(); }, 20));
}

// Follows the hand through two turn end checks, first the player's and then the computer's. The
// skill cards go at the first one, while the item cards outlive both and are only locked in
// between.
TEST_F(BattleScreenTest, TheUsersTurnEndCheckDropsTheSkillCardsAndKeepsTheItemCards) {
    StartBattle(TeamID::BLUE, false);
    ASSERT_TRUE(StepUntil([this] { return UserChoosing(); }));
    Frames(3);
    // The item cards are handed to the card UI as an event from the card controller, so the test
    // does not depend on the seeded battle giving any. Their numbers 1 and 2 are looked for again
    // after the turn's end.
    ZuPvEScene::RegistEvent(Id::BATTLE_CARD_UI_SET_ITEM_CARD, Obj::BATTLE_CARD_CONTROLLER, Obj::BATTLE_CARD_UI,
                            {pf::Box(HandCards{ItemCard(1), ItemCard(2)}), pf::Box(false)});
    Frames(2);
    ASSERT_FALSE(Cards(CardKind::Skill).empty());
    ASSERT_EQ(Cards(CardKind::Item).size(), 2u);
    // The turn's start made every card touchable and showed both tables.
    EXPECT_TRUE(screen->p_cardUI()->p_cardTablesShown());
    for (const auto& held : Cards(CardKind::Skill)) EXPECT_FALSE(held.isUntouchable);

    TapWidget(screen, kScreenTurnEnd.c_str());
    // The emptied skill list is the sign that the screen has handled the check, so the item cards
    // below are read in their state just after it.
    ASSERT_TRUE(StepUntil([this] { return Cards(CardKind::Skill).empty(); }, 20));
    ASSERT_EQ(Cards(CardKind::Item).size(), 2u);
    EXPECT_EQ(Cards(CardKind::Item)[0].card->p_cardNum(), 1);
    EXPECT_EQ(Cards(CardKind::Item)[1].card->p_cardNum(), 2);
    EXPECT_TRUE(Cards(CardKind::Item)[0].isUntouchable);
    EXPECT_FALSE(screen->p_cardUI()->p_cardTablesShown());

    // The computer's turn end check keeps them too, and lets them be touched.
    ASSERT_TRUE(StepUntil([this] { return In(State::TurnEndCheck) && !controller->p_battleData()->IsUserTurn(); }));
    ASSERT_TRUE(StepUntil([this] { return !Cards(CardKind::Item)[0].isUntouchable; }, 5));
    EXPECT_EQ(Cards(CardKind::Item).size(), 2u);
    EXPECT_TRUE(screen->p_cardUI()->p_cardTablesShown());
}

// Counts frames of 0.02 s each, so that 0.5 s is 25 frames. The second turn change comes 15 frames
// after the first banner appears, while that banner is still in its full-opacity half second.
TEST_F(BattleScreenTest, TwoTurnChangesThreeTenthsApartShowTheSecondBannerInFullForHalfASecond) {
    auto* banner = screen->p_turnUI();
    ASSERT_NE(banner, nullptr);
    pf::SceneObject* bannerObject = banner->gameObject();
    pf::SceneObject* userHalf = bannerObject->transform()->Find("User")->gameObject();
    pf::SceneObject* enemyHalf = bannerObject->transform()->Find("Enemy")->gameObject();
    pf::ui::Panel* panel = bannerObject->GetComponent<pf::ui::Panel>();
    EXPECT_EQ(userHalf->transform()->Find("Label_Turn")->gameObject()->GetComponent<pf::ui::Label>()->Text(),
              "PVE_BATTLE_MY_TURN_LABEL_01");
    EXPECT_EQ(enemyHalf->transform()->Find("Label_Turn")->gameObject()->GetComponent<pf::ui::Label>()->Text(),
              "PVE_BATTLE_ENEMY_TURN_LABEL_01");
    EXPECT_FALSE(bannerObject->ActiveSelf());

    // The user team is RED: a RED turn is the player's.
    ToScreen(Id::BATTLE_BATTLE_UI_CHANGE_STATE,
             {pf::Box(State::TurnChange), pf::Box(TeamID::RED), pf::Box(TeamID::RED)});
    ToScreen(Id::BATTLE_BATTLE_UI_CHANGE_TURN, {pf::Box(TeamID::RED)});
    // The wait stops on the first frame that shows the banner, so the 15 frames below are counted
    // from its appearance and not from the sending of the event.
    ASSERT_TRUE(StepUntil([&] { return bannerObject->ActiveSelf(); }, 5));
    EXPECT_TRUE(userHalf->ActiveSelf());
    EXPECT_FALSE(enemyHalf->ActiveSelf());
    Frames(15); // 0.3 s
    EXPECT_FLOAT_EQ(panel->Alpha(), 1.f);
    ToScreen(Id::BATTLE_BATTLE_UI_CHANGE_TURN, {pf::Box(TeamID::BLUE)});
    ASSERT_TRUE(StepUntil([&] { return enemyHalf->ActiveSelf(); }, 5));
    EXPECT_FALSE(userHalf->ActiveSelf());

    // From here: 0.5 s at full opacity, then a fade of 0.5 s that falls
    // every frame, then hidden.
    int fullFrames = 0;
    // The limit of 100 frames keeps a banner that never fades from hanging the test; the upper
    // bound below then fails it. The frame that first lowers the opacity is counted as well,
    // because the condition is read after the step.
    while (bannerObject->ActiveSelf() && panel->Alpha() == 1.f && fullFrames < 100) {
        Frame();
        ++fullFrames;
    }
    // If the first banner's timer ran on, only 0.5 - 0.3 = 0.2 s would be left, and the fade would
    // begin after about 10 frames, well short of 25.
    EXPECT_GE(fullFrames, 25) << "the first banner's fade must not carry over";
    EXPECT_LE(fullFrames, 27);
    float last = panel->Alpha();
    int fadeFrames = 0;
    while (bannerObject->ActiveSelf() && fadeFrames < 100) {
        Frame();
        ++fadeFrames;
        // The opacity is compared only while the banner is showing, so the last frame, which hides
        // it, is counted but need not bring a lower value.
        if (bannerObject->ActiveSelf()) {
            EXPECT_LT(panel->Alpha(), last);
            last = panel->Alpha();
        }
    }
    // A fade of 0.5 s is 25 frames, with one frame of tolerance either way.
    EXPECT_GE(fadeFrames, 24);
    EXPECT_LE(fadeFrames, 26);
    EXPECT_FALSE(banner->p_isFading());

    // Behind the hidden screen a turn change leaves no banner to come up
    // with the screen later.
    screen->SetActive(false);
    // The event is sent and given its frames while the screen is inactive. The banner is then read
    // straight after the screen returns, before another frame could change it.
    ToScreen(Id::BATTLE_BATTLE_UI_CHANGE_TURN, {pf::Box(TeamID::RED)});
    Frames(3);
    screen->SetActive(true);
    EXPECT_FALSE(bannerObject->ActiveSelf());
    EXPECT_TRUE(errors.empty()) << ::testing::PrintToString(errors);
}

// ---- events handed to the screen ----

class BattleScreenEventsTest : public BattleScreenTest {
protected:
    // The units are made without starting a battle, so the events a test hands over are what
    // drives the screen. The base set-up has to run first because it prepares the screen and the
    // bus used here.
    void SetUp() override {
        BattleScreenTest::SetUp();
        red = Side(TeamID::RED, {1}, false)->GetCharacters()[0];
        blue = Side(TeamID::BLUE, {10001}, true)->GetCharacters()[0];
        // The battle's user team is RED.
        ToScreen(Id::BATTLE_BATTLE_UI_CHANGE_STATE,
                 {pf::Box(State::PassiveCheck), pf::Box(TeamID::RED), pf::Box(TeamID::BLUE)});
        // The state event must have arrived before a test body runs, since the screen picks the
        // receiver of a unit's event by the user team it kept from this one. Of the two teams in
        // the event, the first is the user team.
        Frames(2);
    }
    // Hands the event over and gives the screen's answer two dispatches.
    void Hand(Id id, std::vector<pf::Box> param, Obj from = Obj::BATTLE_CONTROLLER) {
        ToScreen(id, std::move(param), from);
        Frames(3);
    }
    // Counts by sender over every receiver on record, so a copy that went to a wrong receiver
    // shows up as well. The tests use it to prove that nothing was sent beyond what they expect.
    std::size_t SentCount() {
        std::size_t n = 0;
        for (auto& [id, list] : received)
            for (const ZuEventMessage& m : list)
                if (m.senderId == ZuUIP_BattleUI::kObjId) ++n;
        return n;
    }
    Unit red, blue;
};

// One row of the forwarding table: the id under which the event reaches the screen, and the id
// under which it must leave for the panel. The parameters come from a function because the table
// is built once, while the units are made anew for each test.
struct UnitForwardCase {
    const char* name;
    Id from;
    Id to;
    // The event's parameters for that unit.
    std::function<std::vector<pf::Box>(const Unit&)> param;
};

const std::vector<UnitForwardCase>& UnitForwardCases() {
    static const std::vector<UnitForwardCase> cases = {
        {"Damage", Id::BATTLE_BATTLE_UI_DAMAGE, Id::BATTLE_UI_DAMAGE,
         [](const Unit& u) {
             // The values fit together: 100 HP less a hit of 37 leaves 63.
             return std::vector<pf::Box>{pf::Box(ZuPvEDamageData(u, 37.f, Duskwarden::PvE::ZuE_DAMAGE_TYPE::ATTACK)),
                                         pf::Box(100.f), pf::Box(63.f)};
         }},
        {"Dead", Id::BATTLE_BATTLE_UI_DEAD, Id::BATTLE_UI_DEAD,
         [](const Unit& u) {
             return std::vector<pf::Box>{pf::Box(ZuPvEDamageData(u, 37.f, Duskwarden::PvE::ZuE_DAMAGE_TYPE::ATTACK)),
                                         pf::Box(20.f)};
         }},
        {"NormalAttack", Id::BATTLE_BATTLE_UI_NORAML_ATTACK, Id::BATTLE_UI_NORAML_ATTACK,
         [](const Unit& u) { return std::vector<pf::Box>{pf::Box(u)}; }},
        {"ActionCost", Id::BATTLE_BATTLE_UI_UPDATE_ACTION_COST, Id::BATTLE_UI_UPDATE_ACTION_COST,
         [](const Unit& u) {
             return std::vector<pf::Box>{pf::Box(u), pf::Box(std::int32_t{3})};
         }},
        {"AddEffect", Id::BATTLE_BATTLE_UI_ADD_EFFECT, Id::BATTLE_UI_ADD_EFFECT,
         [](const Unit& u) {
             // The second box is empty on purpose: it must still be passed on, as the parameter
             // count is compared after forwarding.
             return std::vector<pf::Box>{pf::Box(u), pf::Box()};
         }},
        {"RemoveEffect", Id::BATTLE_BATTLE_UI_REMOVE_EFFECT, Id::BATTLE_UI_REMOVE_EFFECT,
         [](const Unit& u) {
             return std::vector<pf::Box>{pf::Box(u), pf::Box()};
         }},
        {"UpdateEffect", Id::BATTLE_BATTLE_UI_UPDATE_EFFECT, Id::BATTLE_UI_UPDATE_EFFECT,
         [](const Unit& u) {
             return std::vector<pf::Box>{pf::Box(u), pf::Box()};
         }},
        {"RecoveryHP", Id::BATTLE_BATTLE_UI_RECOVERY_HP, Id::BATTLE_UI_RECOVERY_HP,
         [](const Unit& u) {
             return std::vector<pf::Box>{pf::Box(u), pf::Box(10.f), pf::Box(25.f), pf::Box(15.f), pf::Box(false)};
         }},
        {"RecoveryStamina", Id::BATTLE_BATTLE_UI_RECOVERY_STAMINA, Id::BATTLE_UI_RECOVERY_STAMINA,
         [](const Unit& u) {
             return std::vector<pf::Box>{pf::Box(u), pf::Box(1.f), pf::Box(2.f), pf::Box(1.f)};
         }},
        {"Mastery", Id::BATTLE_BATTLE_UI_UPDATE_MASTERY, Id::BATTLE_UI_UPDATE_MASTERY,
         [](const Unit& u) {
             return std::vector<pf::Box>{pf::Box(u), pf::Box(std::int32_t{1}), pf::Box(4.f)};
         }},
        {"Ammo", Id::BATTLE_BATTLE_UI_UPDATE_AMMO, Id::BATTLE_UI_UPDATE_AMMO,
         [](const Unit& u) {
             return std::vector<pf::Box>{pf::Box(u), pf::Box(std::int32_t{6})};
         }},
        {"RecoveryAmmo", Id::BATTLE_BATTLE_UI_RECOVERY_AMMO, Id::BATTLE_UI_RECOVERY_AMMO,
         [](const Unit& u) {
             return std::vector<pf::Box>{pf::Box(u), pf::Box(std::int32_t{2})};
         }},
        {"ChangeEquip", Id::BATTLE_BATTLE_UI_CHANGE_EQUIP, Id::BATTLE_UI_CHANGE_EQUIP,
         [](const Unit& u) {
             return std::vector<pf::Box>{pf::Box(u), pf::Box(FieldItem{})};
         }},
        {"Update", Id::BATTLE_BATTLE_UI_UPDATE, Id::BATTLE_UI_UPDATE,
         [](const Unit& u) { return std::vector<pf::Box>{pf::Box(u)}; }},
    };
    return cases;
}

// Each row is sent once for a RED and once for a BLUE unit, so exactly one message must arrive at
// each panel. Adding a forwarded event to the table is enough to have it tested.
TEST_F(BattleScreenEventsTest, EveryUnitEventGoesOnUnderItsPanelIdToTheUnitsSideWithItsParameters) {
    for (const UnitForwardCase& c : UnitForwardCases()) {
        SCOPED_TRACE(c.name);
        ClearReceived();
        const std::vector<pf::Box> forRed = c.param(red);
        const std::vector<pf::Box> forBlue = c.param(blue);
        // Hand takes its list by value, so forRed stays whole and can be compared with what the
        // panel received.
        Hand(c.from, forRed);
        Hand(c.from, forBlue);
        const auto toTeam = To(Obj::BATTLE_TEAM_INFO_UI, c.to);
        const auto toEnemy = To(Obj::BATTLE_ENEMY_UI, c.to);
        ASSERT_EQ(toTeam.size(), 1u) << "the RED unit is the player's";
        ASSERT_EQ(toEnemy.size(), 1u);
        EXPECT_EQ(EventUnit(toTeam[0]), red);
        EXPECT_EQ(EventUnit(toEnemy[0]), blue);
        ASSERT_EQ(toTeam[0].param.size(), forRed.size());
        // Starts at 1 because the first parameter was already checked through EventUnit, which
        // compares the unit itself, also where it sits inside damage data.
        for (std::size_t i = 1; i < forRed.size(); ++i) EXPECT_TRUE(toTeam[0].param[i] == forRed[i]) << i;
        // Two events in, two messages out: neither unit's event was also sent to some other
        // recorded receiver.
        EXPECT_EQ(SentCount(), 2u);

        // Without its unit, or with something else in its place: nothing.
        ClearReceived();
        Hand(c.from, {});
        Hand(c.from, {pf::Box(std::int32_t{7})});
        EXPECT_EQ(SentCount(), 0u);
    }
}

// The id stays the same on the way through and only the receiver changes. It is chosen by the
// unit's team, not by the sender: in the state event test below, a BLUE unit sent from the enemy
// panel opens the player's popup once BLUE is the user team.
TEST_F(BattleScreenEventsTest, AnInfoPopupRequestOpensThePopupOfTheUnitsSide) {
    Hand(Id::OPEN_INFO_POPUP, {pf::Box(red)}, Obj::BATTLE_TEAM_INFO_UI);
    Hand(Id::OPEN_INFO_POPUP, {pf::Box(blue)}, Obj::BATTLE_ENEMY_UI);
    const auto own = To(Obj::TEAM_UI_INFO_POPUP, Id::OPEN_INFO_POPUP);
    const auto theirs = To(Obj::BATTLE_ENEMY_UI_INFO_POPUP, Id::OPEN_INFO_POPUP);
    ASSERT_EQ(own.size(), 1u);
    ASSERT_EQ(theirs.size(), 1u);
    EXPECT_EQ(EventUnit(own[0]), red);
    EXPECT_EQ(EventUnit(theirs[0]), blue);
    ClearReceived();
    Hand(Id::OPEN_INFO_POPUP, {}, Obj::SCENE_UI);
    Hand(Id::OPEN_INFO_POPUP, {pf::Box(std::string("unit"))}, Obj::SCENE_UI);
    EXPECT_EQ(SentCount(), 0u);
}

TEST_F(BattleScreenEventsTest, PopupsAndTheBannerGetTheirEventsAndTheBannerItsSide) {
    Hand(Id::BATTLE_BATTLE_UI_OPEN_EFFECT_DETAIL_POPUP, {pf::Box(blue), pf::Box(std::int32_t{2})},
         Obj::BATTLE_ENEMY_UI);
    Hand(Id::BATTLE_BATTLE_UI_OPEN_RESULT_UI, {pf::Box(std::int32_t{1}), pf::Box(std::int32_t{2})});
    const auto detail = To(Obj::BATTLE_EFFECT_DETAIL_POPUP, Id::BATTLE_BATTLE_UI_OPEN_EFFECT_DETAIL_POPUP);
    const auto result = To(Obj::BATTLE_RESULT_UI, Id::BATTLE_BATTLE_UI_OPEN_RESULT_UI);
    ASSERT_EQ(detail.size(), 1u);
    ASSERT_EQ(result.size(), 1u);
    EXPECT_EQ(EventUnit(detail[0]), blue);
    EXPECT_EQ(result[0].param.at(1).Unbox<std::int32_t>(), 2);

    // The banner hears whether the side now playing is the user team.
    std::vector<ZuEventMessage> toBanner;
    ScreenInbox bannerInbox(Obj::BATTLE_TURN_UI, toBanner);
    // An inbox of its own listens under the banner's id, so the bool that the screen sends to the
    // banner can be read directly.
    ZuPvEScene::AddReceiver(&bannerInbox);
    Hand(Id::BATTLE_BATTLE_UI_CHANGE_TURN, {pf::Box(TeamID::RED)});
    Hand(Id::BATTLE_BATTLE_UI_CHANGE_TURN, {pf::Box(TeamID::BLUE)});
    Hand(Id::BATTLE_BATTLE_UI_CHANGE_TURN, {pf::Box(std::int32_t{0})}); // no team id: nothing
    // ASSERT_EQ leaves the test on failure, so the local inbox is taken off the bus before the
    // first one.
    ZuPvEScene::RemoveReceiver(&bannerInbox);
    // Three events went in and two came out, as the one with an int in place of the team was
    // dropped. With RED as the user team, the RED turn gives true and the BLUE turn false.
    ASSERT_EQ(toBanner.size(), 2u);
    EXPECT_TRUE(toBanner[0].param.at(0).Unbox<bool>());
    EXPECT_FALSE(toBanner[1].param.at(0).Unbox<bool>());
}

TEST_F(BattleScreenEventsTest, ABattleSetUpEmptiesTheHandAndTheCutInComesAndGoesByState) {
    auto* hand = screen->p_cardUI();
    hand->CreateCardUI({ItemCard(1)}, false);
    hand->CreateCardUI({std::make_shared<ZuPvESimpleCardInfo>(2, red, nullptr, 1)}, false);
    auto* cutIn = screen->p_combatActionUI();
    EXPECT_FALSE(cutIn->gameObject()->ActiveSelf());
    // Made while the hand still holds its skill card, since the set-up event below empties the
    // hand. The same object is used again for every state in the loop.
    const auto card = std::make_shared<ZuPvESimpleUseCardInfo>(hand->p_cards(CardKind::Skill)[0].card, blue);
    Hand(Id::BATTLE_BATTLE_UI_COMBAT_ACTION, {pf::Box(card)});
    EXPECT_TRUE(cutIn->gameObject()->ActiveSelf());
    EXPECT_EQ(cutIn->p_card(), card);

    Hand(Id::BATTLE_BATTLE_UI_INITIALIZE, {});
    EXPECT_TRUE(hand->p_cards(CardKind::Skill).empty());
    EXPECT_TRUE(hand->p_cards(CardKind::Item).empty());
    EXPECT_FALSE(cutIn->gameObject()->ActiveSelf());

    // Start, TurnEnd and End hide the cut-in and make every card untouchable;
    // a state of no row changes nothing.
    for (const State state : {State::Start, State::TurnEnd, State::End}) {
        SCOPED_TRACE(static_cast<int>(state));
        hand->CreateCardUI({ItemCard(3)}, true);
        Hand(Id::BATTLE_BATTLE_UI_COMBAT_ACTION, {pf::Box(card)});
        ASSERT_TRUE(cutIn->gameObject()->ActiveSelf());
        // CardAction is the state that changes nothing. Sending it first shows that the change
        // afterwards comes from the state under test and not from the arrival of just any state
        // event.
        Hand(Id::BATTLE_BATTLE_UI_CHANGE_STATE,
             {pf::Box(State::CardAction), pf::Box(TeamID::RED), pf::Box(TeamID::RED)});
        EXPECT_TRUE(cutIn->gameObject()->ActiveSelf());
        EXPECT_FALSE(hand->p_cards(CardKind::Item)[0].isUntouchable);
        Hand(Id::BATTLE_BATTLE_UI_CHANGE_STATE, {pf::Box(state), pf::Box(TeamID::RED), pf::Box(TeamID::RED)});
        EXPECT_FALSE(cutIn->gameObject()->ActiveSelf());
        EXPECT_TRUE(hand->p_cards(CardKind::Item)[0].isUntouchable);
        EXPECT_FALSE(TurnEndObject()->ActiveSelf());
    }
}

// The first broken event lacks its third parameter, and the second has an int where the state
// belongs. Both name BLUE, so a user team that is still RED shows that such an event is dropped
// whole, not taken in part.
TEST_F(BattleScreenEventsTest, AStateEventKeepsTheUserTeamItNamesAndOneMissingAPartChangesNothing) {
    EXPECT_EQ(screen->p_userTeamID(), TeamID::RED);
    Hand(Id::BATTLE_BATTLE_UI_CHANGE_STATE, {pf::Box(State::TurnInit), pf::Box(TeamID::BLUE)});
    Hand(Id::BATTLE_BATTLE_UI_CHANGE_STATE,
         {pf::Box(std::int32_t{3}), pf::Box(TeamID::BLUE), pf::Box(TeamID::BLUE)}); // the state as an int
    EXPECT_EQ(screen->p_userTeamID(), TeamID::RED);
    EXPECT_FALSE(TurnEndObject()->ActiveSelf());
    Hand(Id::BATTLE_BATTLE_UI_CHANGE_STATE, {pf::Box(State::TurnInit), pf::Box(TeamID::BLUE), pf::Box(TeamID::BLUE)});
    EXPECT_EQ(screen->p_userTeamID(), TeamID::BLUE);
    // The complete event differs from the first broken one only by its last team, and now the
    // button comes up with the player's label.
    EXPECT_TRUE(TurnEndShows("PVE_BATTLE_TURN_END_BTN"));
    Hand(Id::OPEN_INFO_POPUP, {pf::Box(blue)}, Obj::BATTLE_ENEMY_UI);
    EXPECT_EQ(To(Obj::TEAM_UI_INFO_POPUP, Id::OPEN_INFO_POPUP).size(), 1u) << "BLUE is the player's now";
}

// ---- events nobody handles ----

struct UnknownEventCase {
    const char* name;
    Obj receiver;
    Id id;
};

// The three cases are an id given as a bare number, a panel's id sent to the screen, and a
// screen's id sent to the banner. The last two ids are handled elsewhere, so a warning depends on
// the receiver as well as on the id.
TEST_F(BattleScreenEventsTest, AnEventNobodyHandlesIsWarnedOfOnceWithItsTextOnce) {
    const UnknownEventCase cases[] = {
        {"ScreenUnknownId", Obj::BATTLE_BATTLE_UI, static_cast<Id>(999)},
        {"ScreenPanelEvent", Obj::BATTLE_BATTLE_UI, Id::BATTLE_UI_DAMAGE},
        {"BannerStateEvent", Obj::BATTLE_TURN_UI, Id::BATTLE_BATTLE_UI_CHANGE_STATE},
    };
    for (const UnknownEventCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Cleared for each case, so that the count of one below belongs to this event alone.
        warnings.clear();
        ZuPvEScene::RegistEvent(c.id, Obj::BATTLE_CONTROLLER, c.receiver);
        Frames(2);
        ASSERT_EQ(warnings.size(), 1u);
        const std::string& line = warnings[0];
        const std::string head = "Not defined event.\n[EventMessage]\n";
        // rfind with position 0 can match only at the very start, which makes this a prefix test.
        ASSERT_EQ(line.rfind(head, 0), 0u) << line;
        const std::string text = line.substr(head.size());
        // The comma closes the number, so that an id such as 99 could not be found inside 999.
        const std::string id = "eventId:" + std::to_string(static_cast<int>(c.id)) + ",";
        EXPECT_NE(text.find(id), std::string::npos) << text;
        // The first and the last occurrence are at the same place only when the text appears once.
        EXPECT_EQ(text.find(id), text.rfind(id)) << "the message's text once: " << text;
        EXPECT_EQ(text.find(" : "), std::string::npos) << text;
    }
    // The banner's own event without its bool: no warning, no banner.
    warnings.clear();
    ZuPvEScene::RegistEvent(Id::BATTLE_BATTLE_UI_CHANGE_TURN, Obj::BATTLE_BATTLE_UI, Obj::BATTLE_TURN_UI);
    Frames(2);
    EXPECT_TRUE(warnings.empty());
    EXPECT_FALSE(screen->p_turnUI()->gameObject()->ActiveSelf());
}

// A second Initialize must add nothing, and a destroyed screen must not be reached by later
// events. The first is shown by the unchanged count of managed parts, the second by an empty team
// panel inbox.
TEST_F(BattleScreenEventsTest, TheScreenInitialisesOnceAndLeavesTheBusWhenDestroyed) {
    const int managed = screen->Count();
    screen->Initialize();
    EXPECT_EQ(screen->Count(), managed) << "no second banner, no second set of parts";
    EXPECT_EQ(managed, 6);
    pf::DestroyImmediate(screen->gameObject());
    // The object is gone, so the fixture's pointer is cleared and nothing can follow it to freed
    // memory.
    screen = nullptr;
    ClearReceived();
    // A living screen would forward this event to the team panel, as the Update row of the table
    // shows for a RED unit, so the empty inbox below means that no screen was listening.
    ToScreen(Id::BATTLE_BATTLE_UI_UPDATE, {pf::Box(red)});
    Frames(3);
    EXPECT_TRUE(received[Obj::BATTLE_TEAM_INFO_UI].empty());
    EXPECT_TRUE(errors.empty()) << ::testing::PrintToString(errors);
}

} // namespace
} // namespace dwtest::bscreen
