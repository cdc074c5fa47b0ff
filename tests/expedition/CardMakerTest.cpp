// The card maker on a running expedition scene with a battle's data: the
// turn-start draw and its numbers, the odds of a new card's row, condition
// cards, the groups of like cards, the player's and the computer's merges
// (with the grade-up effect), item cards, a card action that always finishes,
// and a new scene's own card maker.
#include <gtest/gtest.h>

#include <any>
#include <cstdint>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "core/app/ZuEventManager.h"
#include "core/app/ZuSceneManager.h"
#include "core/log/ZuFirebase.h"
#include "data/model/Inventory.h"
#include "data/tables/ExpeditionCardDB.h"
#include "data/tables/ExpeditionUnitDB.h"
#include "data/tables/GameDB.h"
#include "expedition/battle/ExpeditionBattleRegistration.h"
#include "expedition/battle/ZuPvEBattleController.h"
#include "expedition/battle/ZuPvEBattleData.h"
#include "expedition/battle/ZuPvEBattleEngines.h"
#include "expedition/battle/cards/ZuPvECardController.h"
#include "expedition/session/record/ZuPvEGameData.h"
#include "expedition/session/run/ZuPvEGameManager.h"
#include "expedition/session/scene/ExpeditionSceneBuild.h"
#include "expedition/session/scene/ZuPvEEventIds.h"
#include "expedition/session/scene/ZuPvEScene.h"
#include "expedition/session/units/ZuPvEBattleRecords.h"
#include "expedition/session/units/ZuPvECharacter.h"
#include "expedition/session/units/ZuPvESkillEffectBase.h"
#include "expedition/session/units/ZuPvETeam.h"
#include "platform/engine/Engine.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Time.h"
#include "platform/lib/Random.h"
#include "tests/support/EmptyScene.h"

namespace {

using Duskwarden::Event::ZuEventMessage;
using Duskwarden::PvE::ZuPvEBattleData;
using Duskwarden::PvE::ZuPvECardController;
using Duskwarden::PvE::ZuPvECharacter;
using Duskwarden::PvE::ZuPvEScene;
using Duskwarden::PvE::ZuPvESimpleCardInfo;
using Duskwarden::PvE::ZuPvETeam;
using Id = Duskwarden::PvE::ZuE_EVENT_MESSAGE_ID;
using Obj = Duskwarden::PvE::ZuE_OBJECT_ID;
using Slot = ZuPvETeam::CharacterID;
using TeamID = ZuPvETeam::TeamID;
using Card = ZuPvECardController::Card;
using CardList = ZuPvECardController::CardList;

// Card rows: 11 NORMAL, 12 SKILL_COMBAT, 13 SKILL_PASSIVE.
constexpr std::int32_t kNormalCard = 11;
constexpr std::int32_t kCombatCard = 12;
// In the card table but on no unit's card list, so a draw from a unit's rows does not yield it.
// The computer-side test creates one by its id.
constexpr std::int32_t kPassiveCard = 13;

// Keeps what reaches one receiver id.
struct CardInbox : Duskwarden::Event::IEventReceiver {
    // Keeps a reference to the caller's list. Both inboxes of the fixture write into the same
    // list, so messages to the card screen and to the battle controller stand there in order of
    // arrival.
    CardInbox(Obj id, std::vector<ZuEventMessage>& into) : id(id), into(into) {}
    std::int32_t objId() const override { return static_cast<std::int32_t>(id); }
    void OnEvent(ZuEventMessage message) override { into.push_back(std::move(message)); }
    Obj id;
    std::vector<ZuEventMessage>& into;
};

// An effect whose yes/no answer is fixed.
class CardGradeUpEffect : public Duskwarden::PvE::ZuPvESkillEffectBase {
public:
    // The sub type marks the row as the grade-up effect. With the answer false the effect is
    // present on the unit and still lifts nothing, which is a different case from having no
    // effect.
    static ExpeditionSkillData Row() {
        ExpeditionSkillData row;
        row.skillSubType = ZuPvECardController::kEffectCardGradeUp;
        return row;
    }
    // Row is static because it is called to build the base class, before this object's own members
    // exist.
    explicit CardGradeUpEffect(bool answer) : ZuPvESkillEffectBase(Row()), answer(answer) {}
    bool GetBoolValue() const override { return answer; }
    bool answer;
};

// The cheer-up effect whose key asks for a card for the strongest unit.
class CardCheerUpEffect : public Duskwarden::PvE::ZuPvESkillEffectBase {
public:
    // The group makes this a cheer-up effect and subParam2 holds the key, so two effects of the
    // same group can ask for different things.
    static ExpeditionSkillData Row(const std::string& key) {
        ExpeditionSkillData row;
        row.skillGroupId = ZuPvECharacter::kCheerUpGroup;
        row.subParam2 = key;
        return row;
    }
    explicit CardCheerUpEffect(const std::string& key) : ZuPvESkillEffectBase(Row(key)) {}
};

// Runs the card maker on a real expedition scene built without its screens. The inboxes take the
// place of the card screen and the battle controller, and the tests give the answers those would
// give: Draw reports created cards, and the merge tests call CardSynthesisComplete.
class CardMakerTest : public ::testing::Test {
protected:
    // Must differ from 0, the scene the tests load to leave the expedition.
    static constexpr int kPvE = 8;
    static constexpr float kStep = 0.02f;

    void SetUp() override {
        dwtest::StartInEmptyScene();
        pf::Time::SetFixedDeltaTime(kStep);
        // A fixed seed makes the random part of each draw the same from run to run.
        pf::EngineRandom::InitState(20261230);
        // The callback captures this fixture, so it must not stay installed after the test;
        // TearDown resets the logger.
        ZuFirebase::SetLineView([this](std::string_view text, dw::LogLevel) { lines.emplace_back(text); });
        pf::SceneManager::RegisterScene(kPvE, "PvE", [](pf::Scene& scene) {
            BuildExpeditionSceneWith(scene, ExpeditionSceneOptions::WithoutScreens());
        });
        RegisterExpeditionBattle();

        // Until the end of SetUp this local table hides the member of the same name, which is the
        // card maker. The units made below name their cards by id, so the table is put in place
        // before them.
        ExpeditionCardDB::Model cards;
        for (auto [id, type] : {std::pair{kNormalCard, ZuE_CARD_TYPE::NORMAL},
                                std::pair{kCombatCard, ZuE_CARD_TYPE::SKILL_COMBAT},
                                std::pair{kPassiveCard, ZuE_CARD_TYPE::SKILL_PASSIVE}}) {
            ExpeditionCardData row;
            row.cardId = id;
            row.cardType = type;
            cards.expeditionCard.push_back(row);
        }
        GameDB::set_expeditionCard(std::make_shared<ExpeditionCardDB>(std::move(cards)));

        // The scene comes first because the inboxes are registered with it and the card maker made
        // at the end answers messages on its bus.
        EnterScene();
        battle = std::make_shared<ZuPvEBattleData>();
        // Three units with two rows each give a turn-start hand of 3 x 2 + 2 = 8 cards. The
        // enemy's single unit gives 2 + 2 = 4.
        user = Team(TeamID::BLUE, {{kNormalCard, kCombatCard}, {kNormalCard, kCombatCard}, {kNormalCard, kCombatCard}});
        enemy = Team(TeamID::RED, {{kNormalCard, kCombatCard}});
        battle->AddTeam(user);
        battle->AddTeam(enemy);
        battle->SetUserTeam(TeamID::BLUE);
        battle->ChangeTurn(TeamID::BLUE);
        MakeController();
    }

    void TearDown() override {
        // The fixture lets go of its card maker while the scene whose messages it answers is still
        // there.
        cards.reset();
        pf::SceneManager::LoadScene(0);
        // LoadScene takes effect in the next step. The scene holds raw pointers to the inboxes, so
        // they are freed after this step and not before.
        engine.Step(kStep);
        inboxes.clear();
        GameDB::set_expeditionCard(nullptr);
        ZuFirebase::ResetForTests();
        ZuSceneManager::Instance().Clear();
        pf::SceneManager::ClearBuildList();
        pf::EngineRandom::SetGenerator(nullptr);
        pf::Time::Reset();
    }

    // Also used to enter the scene a second time. The old inboxes are dropped once the step has
    // replaced the scene they were registered with, and new ones are registered with the new
    // scene.
    void EnterScene() {
        pf::SceneManager::LoadScene(kPvE);
        engine.Step(kStep);
        inboxes.clear();
        for (Obj id : {Obj::BATTLE_CARD_UI, Obj::BATTLE_CONTROLLER}) {
            inboxes.push_back(std::make_unique<CardInbox>(id, posted));
            ZuPvEScene::AddReceiver(inboxes.back().get());
        }
    }
    void MakeController() {
        // The card maker a battle controller makes by default.
        cards = std::dynamic_pointer_cast<ZuPvECardController>(
            Duskwarden::PvE::ZuPvEBattleEngines().MakeCardController(battle));
        // A failed assert returns only from this helper. Called from SetUp it still makes
        // GoogleTest skip the test body, so the tests can use the card maker without checking it.
        ASSERT_TRUE(cards);
    }
    void Frame() { engine.Step(kStep); }

    // A team whose slots hold units with those card rows.
    static std::shared_ptr<ZuPvETeam> Team(TeamID side, const std::vector<std::vector<std::int32_t>>& unitCards) {
        auto team = std::make_shared<ZuPvETeam>();
        team->SetTeam(side == TeamID::BLUE);
        // Slots are filled from 0 in list order, so the position in the list decides which slot a
        // unit can be looked up by.
        std::int32_t slot = 0;
        for (const auto& ids : unitCards) {
            ExpeditionUnitData row;
            row.unitClass = 1;
            row.unitGrade = 201;
            row.health = 100;
            row.stamina = 50;
            row.offence = 10;
            row.incrOffence = 2;
            row.cardIdList = ids;
            team->AddCharacter(static_cast<Slot>(slot++), std::make_shared<ZuPvECharacter>(row));
        }
        return team;
    }
    std::shared_ptr<ZuPvECharacter> UserUnit(Slot slot) const { return user->GetCharacter(slot); }

    // A player's draw ends only when the card screen reports back. The maker posts the new cards,
    // the frame delivers them to the inbox, and CreateCardComplete with that list runs the
    // callback that fills got. The callback refers to a local, so the exchange has to end before
    // Draw returns.
    CardList Draw() {
        CardList got;
        cards->TurnStartCardDraw([&got](const CardList& hand) { got = hand; });
        Frame(); // the card screen would answer BATTLE_CARD_UI_CREATE_CARD
        for (const ZuEventMessage& m : posted)
            if (m.eventId == static_cast<std::int32_t>(Id::BATTLE_CARD_UI_CREATE_CARD))
                if (const auto* list = m.param[0].TryValue<CardList>()) cards->CreateCardComplete(*list);
        // Without this the next Draw would find the old message again and report the old cards as
        // created.
        posted.clear();
        return got;
    }
    Card Skill(std::int32_t number, Slot slot, std::int32_t cardId, std::int32_t level) const {
        const auto unit = UserUnit(slot);
        // A unit looks up its rows by card type, so the id is first turned into its type through
        // the card table.
        const ExpeditionCardData* row = unit->GetCardData(GameDB::expeditionCard()->FindCardData(cardId)->cardType);
        return std::make_shared<ZuPvESimpleCardInfo>(number, unit, row, level);
    }
    static std::vector<std::int32_t> Numbers(const CardList& list) {
        std::vector<std::int32_t> out;
        for (const Card& card : list) out.push_back(card->p_cardNum());
        return out;
    }
    // Matches on the message id alone, over both inboxes. The copies stay valid when the posted
    // list is cleared.
    std::vector<ZuEventMessage> Posted(Id id) const {
        std::vector<ZuEventMessage> out;
        for (const ZuEventMessage& m : posted)
            if (m.eventId == static_cast<std::int32_t>(id)) out.push_back(m);
        return out;
    }

    // Declared first and so destroyed last: the battle data, teams and card maker below go before
    // the engine does.
    pf::Engine engine;
    std::shared_ptr<ZuPvEBattleData> battle;
    std::shared_ptr<ZuPvETeam> user;
    std::shared_ptr<ZuPvETeam> enemy;
    std::shared_ptr<ZuPvECardController> cards;
    std::vector<std::unique_ptr<CardInbox>> inboxes;
    std::vector<ZuEventMessage> posted;
    std::vector<std::string> lines;
};

TEST_F(CardMakerTest, ATurnStartDrawsTwoCardsPerUnitInTeamOrderThenTwoForRandomUnitsNumberedOneToEight) {
    const CardList hand = Draw();
    ASSERT_EQ(Numbers(hand), (std::vector<std::int32_t>{1, 2, 3, 4, 5, 6, 7, 8}));
    const Slot pairs[] = {Slot::FIRST, Slot::FIRST, Slot::SECOND, Slot::SECOND, Slot::THIRD, Slot::THIRD};
    // Only the first six owners can be foretold. Cards 7 and 8 go to random units, so their level
    // and type are checked but not their owner.
    for (std::size_t i = 0; i < 6; ++i) EXPECT_EQ(hand[i]->p_ch(), UserUnit(pairs[i])) << i;
    for (const Card& card : hand) {
        EXPECT_EQ(card->p_level(), 1);
        EXPECT_EQ(card->p_cardType(), ZuPvESimpleCardInfo::ZuE_CARD_TYPE::Skill);
    }
    EXPECT_EQ(battle->p_listCard(), hand) << "the hand is the battle's";

    // A unit without card rows still uses its two numbers; the top-up makes
    // up for them with random units, numbered after all pairs.
    UserUnit(Slot::SECOND)->p_CardData.clear();
    // Another blue turn gets a new hand, numbered from 1 again.
    battle->ChangeTurn(TeamID::BLUE);
    const CardList second = Draw();
    const std::vector<std::int32_t> numbers = Numbers(second);
    ASSERT_GE(numbers.size(), 4u);
    // The unit in the second slot uses up 3 and 4 without getting a card. These four come from the
    // other two units and are certain; whatever follows depends on chance.
    EXPECT_EQ(std::vector<std::int32_t>(numbers.begin(), numbers.begin() + 4), (std::vector<std::int32_t>{1, 2, 5, 6}));
    // Four top-up numbers, 7 to 10; a draw that falls on the unit without
    // rows again leaves its number out.
    ASSERT_LE(numbers.size(), 8u);
    // Gaps are allowed, a wrong order is not. If the draw for number 8 falls on the unit without
    // rows, the hand reads 1, 2, 5, 6, 7, 9, 10.
    for (std::size_t i = 4; i < numbers.size(); ++i) {
        EXPECT_GE(numbers[i], 7);
        EXPECT_LE(numbers[i], 10);
        EXPECT_GT(numbers[i], numbers[i - 1]);
    }
    for (const Card& card : second) EXPECT_NE(card->p_ch(), UserUnit(Slot::SECOND));
}

TEST_F(CardMakerTest, ANewCardOfAUnitWithBothRowsIsNormalAboutFortyPercentOfTheTime) {
    // Over many seeds of the shared generator, as many runs would see it.
    constexpr int kSeeds = 40;
    constexpr int kCardsPerSeed = 50;
    int normal = 0;
    for (int seed = 1; seed <= kSeeds; ++seed) {
        // Seeding with 1 to 40 makes the count the same on each run, so the tolerance below cannot
        // fail by chance now and then.
        pf::EngineRandom::InitState(static_cast<std::uint64_t>(seed));
        for (int i = 0; i < kCardsPerSeed; ++i)
            normal += ZuPvECardController::GetChooseCard(*UserUnit(Slot::FIRST))->cardType == ZuE_CARD_TYPE::NORMAL;
    }
    // There are 40 x 50 = 2000 draws, so between 720 and 880 normal cards pass. The standard
    // deviation is about 0.011, which makes the 0.04 allowed more than three of them.
    EXPECT_NEAR(static_cast<double>(normal) / (kSeeds * kCardsPerSeed), 0.4, 0.04);

    UserUnit(Slot::THIRD)->p_CardData.erase(UserUnit(Slot::THIRD)->p_CardData.begin()); // combat only
    // With one row left there is nothing to choose between, so a single call is enough.
    EXPECT_EQ(ZuPvECardController::GetChooseCard(*UserUnit(Slot::THIRD))->cardId, kCombatCard);
    UserUnit(Slot::THIRD)->p_CardData.clear();
    EXPECT_EQ(ZuPvECardController::GetChooseCard(*UserUnit(Slot::THIRD)), nullptr);
}

TEST_F(CardMakerTest, AComputerSidesDrawGoesToTheHandAtOnceAndTurnCountersNeverRestart) {
    battle->ChangeTurn(TeamID::RED);
    CardList got;
    cards->TurnStartCardDraw([&got](const CardList& hand) { got = hand; });
    // No frame has passed since the draw: on a computer's turn the callback runs inside the call
    // itself.
    EXPECT_EQ(Numbers(got), (std::vector<std::int32_t>{1, 2, 3, 4})) << "one unit: its pair and the top-up of two";
    Frame();
    EXPECT_TRUE(Posted(Id::BATTLE_CARD_UI_CREATE_CARD).empty()) << "nothing for the card screen";

    // The callback gets the whole hand, not just the new cards. Cards drawn this way are numbered
    // from 100001 and cards created by id from 200001, which keeps them apart from the small
    // turn-start numbers.
    cards->CardDraw(ExpeditionSkillTargetType::MYSELF, TeamID::RED, Slot::FIRST, 2, [&got](const CardList& h) {
        got = h;
    });
    EXPECT_EQ(Numbers(got), (std::vector<std::int32_t>{1, 2, 3, 4, 100001, 100002}));
    cards->CreateCardUI(TeamID::RED, Slot::FIRST, kPassiveCard, [&got](const CardList& h) { got = h; });
    EXPECT_EQ(Numbers(got).back(), 200001);
    // The list still holds the last hand. It has to be emptied so that a callback made by mistake
    // would show.
    got.clear();
    cards->CreateCardUI(TeamID::RED, Slot::FIRST, 999, [&got](const CardList& h) { got = h; });
    EXPECT_TRUE(got.empty()) << "no row: no card and no call";
}

TEST_F(CardMakerTest, LikeCardsFormGroupsOfAtMostThreeAndACardIsInOneGroupOnly) {
    // Cards 1, 2, 4 and 5 share owner and row and so are alike. Card 3 has another owner and card
    // 6 another row.
    const CardList hand = {Skill(1, Slot::FIRST, kNormalCard, 1), Skill(2, Slot::FIRST, kNormalCard, 1),
                           Skill(3, Slot::SECOND, kNormalCard, 1), Skill(4, Slot::FIRST, kNormalCard, 2),
                           Skill(5, Slot::FIRST, kNormalCard, 1), Skill(6, Slot::FIRST, kCombatCard, 1)};
    ASSERT_TRUE(cards->CheckCardSynthesis(hand));
    const auto* first = cards->p_dicCardSynthesis().Find(Slot::FIRST);
    ASSERT_NE(first, nullptr);
    ASSERT_EQ(first->size(), 1u) << "four like cards make one group of the first three";
    // The first three in hand order are taken and card 5 is left over. Level plays no part in this
    // grouping: card 4 is level 2 and makes the sum 1 + 1 + 2 = 4, yet it belongs to the group.
    EXPECT_EQ(Numbers((*first)[0]), (std::vector<std::int32_t>{1, 2, 4}));
    EXPECT_EQ(cards->p_dicCardSynthesis().Find(Slot::SECOND), nullptr) << "a single card is no group";

    // The three cards differ in owner or in row, so no two are alike and the group found before
    // must be gone.
    EXPECT_FALSE(cards->CheckCardSynthesis({hand[0], hand[2], hand[5]}));
    EXPECT_EQ(cards->p_dicCardSynthesis().Count(), 0) << "each check starts afresh";
}

// A player's merge has two steps. CardSynthesis builds the new card, posts it to be shown and sets
// the playing flag; CardSynthesisComplete then changes the hand, clears the flag and runs the
// callback.
TEST_F(CardMakerTest, APlayerMergeOfLevelsTwoAndOneMakesALevelThreeCardOnceTheScreenHasShownIt) {
    const CardList hand = {Skill(1, Slot::FIRST, kNormalCard, 2), Skill(2, Slot::FIRST, kNormalCard, 1),
                           Skill(3, Slot::SECOND, kCombatCard, 1)};
    battle->SetCardList(hand);
    int finished = 0;
    cards->CardSynthesis({hand[0], hand[1]}, [&finished] { ++finished; });
    EXPECT_TRUE(cards->p_isPlayyingCardSynthesis());
    EXPECT_EQ(battle->p_listCard(), hand) << "the hand changes only when the merge has been shown";
    Frame();
    const auto shown = Posted(Id::BATTLE_CONTROLLER_CARD_SYNTHESIS);
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].senderId, static_cast<std::int32_t>(Obj::BATTLE_STATE_CARD_SYNTHESIS));
    EXPECT_EQ(Numbers(*shown[0].param[0].TryValue<CardList>()), (std::vector<std::int32_t>{1, 2}));
    const auto merged = shown[0].param[1].TryObject<ZuPvESimpleCardInfo>();
    ASSERT_TRUE(merged);
    // Merged cards have a number range of their own, and this is the first merge of this card
    // maker. Its level is the sum 2 + 1 = 3.
    EXPECT_EQ(merged->p_cardNum(), 10001);
    EXPECT_EQ(merged->p_level(), 3);

    int ignored = 0;
    cards->CardSynthesis({hand[0], hand[1]}, [&ignored] { ++ignored; });
    // The refused call does not run its callback, now or later, unlike a merge that cannot be
    // made. A caller must not wait for it.
    EXPECT_EQ(ignored, 0) << "a merge asked for while one is shown is refused";

    cards->CardSynthesisComplete();
    EXPECT_FALSE(cards->p_isPlayyingCardSynthesis());
    EXPECT_EQ(finished, 1);
    // Both merged cards leave the hand, and the new one goes to the end, behind card 3.
    EXPECT_EQ(Numbers(battle->p_listCard()), (std::vector<std::int32_t>{3, 10001}));
}

TEST_F(CardMakerTest, AMergeThatCannotBeMadeStillFinishesWithTheHandUnchanged) {
    const CardList hand = {Skill(1, Slot::FIRST, kNormalCard, 2), Skill(2, Slot::FIRST, kNormalCard, 2),
                           Skill(3, Slot::SECOND, kCombatCard, 1)};
    // A well-formed card of the right unit and row that is never put into the hand.
    const Card gone = Skill(9, Slot::FIRST, kNormalCard, 1);
    const struct {
        const char* why;
        CardList chosen;
    } cases[] = {{"levels past three", {hand[0], hand[1]}},
                 {"a card no longer in the hand", {hand[0], gone}},
                 {"one card", {hand[0]}},
                 {"no group in the hand", {hand[0], hand[2]}}};
    for (const auto& c : cases) {
        // The last case needs a hand without any like pair. In the others cards 1 and 2 do form a
        // group, so the refusal comes from the cards chosen: 2 + 2 = 4, a missing card, or just
        // one.
        battle->SetCardList(c.why == std::string("no group in the hand") ? CardList{hand[0], hand[2]} : hand);
        const CardList before = battle->p_listCard();
        int finished = 0;
        cards->CardSynthesis(c.chosen, [&finished] { ++finished; });
        // The callback has run within the call, with no frame and no completion in between. A
        // caller that goes on from its callback would otherwise be stuck.
        EXPECT_EQ(finished, 1) << c.why;
        EXPECT_FALSE(cards->p_isPlayyingCardSynthesis()) << c.why;
        EXPECT_EQ(battle->p_listCard(), before) << c.why;
    }
    Frame();
    // The frame before this gives a wrongly posted merge the time to arrive.
    EXPECT_TRUE(Posted(Id::BATTLE_CONTROLLER_CARD_SYNTHESIS).empty());
}

TEST_F(CardMakerTest, TheGradeUpEffectLiftsAPlayersLevelTwoMergeToThreeButNotAComputers) {
    const struct {
        bool answer;
        std::int32_t player;
    } cases[] = {{true, 3}, {false, 2}};
    for (const auto& c : cases) {
        UserUnit(Slot::FIRST)->AddEffect(std::make_shared<CardGradeUpEffect>(c.answer));
        const CardList hand = {Skill(1, Slot::FIRST, kNormalCard, 1), Skill(2, Slot::FIRST, kNormalCard, 1)};
        battle->SetCardList(hand);
        cards->CardSynthesis(hand, [] {});
        // Without this the merge would stay unfinished: the hand would keep its two cards and the
        // next player's merge would be refused.
        cards->CardSynthesisComplete();
        ASSERT_EQ(battle->p_listCard().size(), 1u);
        EXPECT_EQ(battle->p_listCard()[0]->p_level(), c.player) << c.answer;

        // The player's merge has replaced the hand, so the same two cards are put back for the
        // computer's.
        battle->SetCardList(hand);
        Card made;
        // This overload does its work at once: it returns the new hand, hands out the made card
        // and has already stored the hand in the battle, with no message and no completion call.
        const auto after = cards->CardSynthesis(hand, made);
        ASSERT_TRUE(after);
        ASSERT_TRUE(made);
        EXPECT_EQ(made->p_level(), 2) << "the computer's merge has no grade-up";
        EXPECT_EQ(battle->p_listCard(), *after);
        // Takes the effect off again, so that the next round meets one answer and not two.
        UserUnit(Slot::FIRST)->ClearEffect();
    }
    Card none;
    battle->SetCardList({Skill(1, Slot::FIRST, kNormalCard, 2), Skill(2, Slot::FIRST, kNormalCard, 2)});
    // 2 + 2 = 4 is over the limit. Failure is an empty result, and the card handed out stays null.
    EXPECT_FALSE(cards->CardSynthesis(battle->p_listCard(), none));
    EXPECT_FALSE(none);
}

TEST_F(CardMakerTest, ItemCardsCarryTheirItemCodeAndGoOnlyToTheCardScreen) {
    Duskwarden::Model::FieldItem bread;
    bread.item = 7301;
    Duskwarden::Model::FieldItem arrows;
    arrows.item = 7201;
    Duskwarden::Model::FieldItem bread2 = bread;
    const std::vector<Duskwarden::Model::FieldItem*> bag = {&bread, &arrows, &bread2};
    // The bag holds pointers to the locals above, which therefore have to live until the message
    // has been handled.
    ZuPvEScene::RegistEvent(Id::BATTLE_CONTROLLER_SET_ITEM_CARD, Obj::BATTLE_CONTROLLER, Obj::BATTLE_CARD_CONTROLLER,
                            {pf::Box(bag), pf::Box(true)});
    // The first frame takes the request to the card maker, the second takes its answer to the card
    // screen's inbox.
    Frame();
    Frame();
    const auto set = Posted(Id::BATTLE_CARD_UI_SET_ITEM_CARD);
    ASSERT_EQ(set.size(), 1u);
    const auto* list = set[0].param[0].TryValue<CardList>();
    ASSERT_NE(list, nullptr);
    // The item code serves as the card number, so the two breads both become 7301. Item card
    // numbers are not unique, and the order is that of the bag.
    EXPECT_EQ(Numbers(*list), (std::vector<std::int32_t>{7301, 7201, 7301}));
    for (const Card& card : *list) EXPECT_EQ(card->p_cardType(), ZuPvESimpleCardInfo::ZuE_CARD_TYPE::Item);
    EXPECT_TRUE(*set[0].param[1].TryValue<bool>());
    EXPECT_TRUE(battle->p_listCard().empty());
}

TEST_F(CardMakerTest, TopOffenceKeysGiveTheStrongestUnitACardEachTheEarlierWinningATie) {
    const struct {
        const char* key;
        std::size_t extra;
    } cases[] = {{ZuPvECardController::kTopFinishApResult, 2}, {"TOP_FINISH_DP_RESULT", 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.key);
        // The loop uses the same units again. Effects left from the first key would still add
        // their two cards in the round that expects none.
        UserUnit(Slot::FIRST)->ClearEffect();
        UserUnit(Slot::THIRD)->ClearEffect();
        UserUnit(Slot::FIRST)->AddEffect(std::make_shared<CardCheerUpEffect>(c.key));
        UserUnit(Slot::THIRD)->AddEffect(std::make_shared<CardCheerUpEffect>(c.key));
        UserUnit(Slot::SECOND)->p_Level = 9; // the strongest; the third is level 9 too, but later
        UserUnit(Slot::THIRD)->p_Level = 9;
        // The level was written straight into the field, so the status has to be worked out again
        // before the offence is compared.
        UserUnit(Slot::SECOND)->UpdateStatus();
        UserUnit(Slot::THIRD)->UpdateStatus();
        const float second = UserUnit(Slot::SECOND)->GetFinalOffence(false);
        ASSERT_GT(second, UserUnit(Slot::FIRST)->GetFinalOffence(false));
        // Exact equality is wanted here, because a tie exists only when both values are the same.
        // The two units have the same row and the same level.
        ASSERT_EQ(second, UserUnit(Slot::THIRD)->GetFinalOffence(false));

        battle->ChangeTurn(TeamID::BLUE);
        const CardList hand = Draw();
        // Two units carry the effect, and each effect brings one card: 8 + 2 = 10. Numbers 9 and
        // 10 both go to the second slot, though that unit has no effect itself. The other key adds
        // nothing.
        ASSERT_EQ(hand.size(), 8 + c.extra);
        for (std::size_t i = 8; i < hand.size(); ++i) {
            EXPECT_EQ(hand[i]->p_cardNum(), static_cast<std::int32_t>(i + 1)) << "numbered on from the draw";
            EXPECT_EQ(hand[i]->p_ch(), UserUnit(Slot::SECOND));
        }
    }
}

TEST_F(CardMakerTest, ASecondScenesRunHasItsOwnCardMakerWithFreshNumbers) {
    // The run's battle controller makes the card maker; both go with the scene.
    const auto runsMaker = [] {
        Duskwarden::Model::ZuPvEGameData record;
        record.difficulty = ZuE_EXPEDITION_DIFFICULTY::NORMAL;
        ZuPvEScene::p_sGameManager()->Initialize(&record);
        const auto controller = std::dynamic_pointer_cast<Duskwarden::PvE::ZuPvEBattleController>(
            ZuPvEScene::p_sGameManager()->p_battleController);
        return controller ? std::dynamic_pointer_cast<ZuPvECardController>(controller->p_cardController()) : nullptr;
    };
    // The fixture's own card maker has to go first, or it would answer on the bus beside the run's
    // maker and spoil the count at the end.
    cards.reset();
    std::shared_ptr<ZuPvECardController> first = runsMaker();
    ASSERT_TRUE(first);
    // From here on battle means the run's own data, since that is the hand its card maker reads
    // and changes.
    battle = std::dynamic_pointer_cast<Duskwarden::PvE::ZuPvEBattleController>(
                 ZuPvEScene::p_sGameManager()->p_battleController)
                 ->p_battleData();
    battle->AddTeam(user);
    battle->ChangeTurn(TeamID::RED); // a computer side: no screen in between
    battle->SetCardList({Skill(1, Slot::FIRST, kNormalCard, 1), Skill(2, Slot::FIRST, kNormalCard, 1)});
    first->CardSynthesis(battle->p_listCard(), [] {});
    first->CardSynthesisComplete();
    ASSERT_EQ(battle->p_listCard()[0]->p_cardNum(), 10001);
    const std::weak_ptr<ZuPvECardController> gone = first;
    // Gives up the test's own reference. Only then can the weak pointer tell whether leaving the
    // scene has released the card maker.
    first.reset();

    pf::SceneManager::LoadScene(0);
    engine.Step(kStep);
    EXPECT_TRUE(gone.expired()) << "the first scene's card maker went with its run";
    EnterScene();
    const std::shared_ptr<ZuPvECardController> second = runsMaker();
    ASSERT_TRUE(second);
    battle = std::dynamic_pointer_cast<Duskwarden::PvE::ZuPvEBattleController>(
                 ZuPvEScene::p_sGameManager()->p_battleController)
                 ->p_battleData();
    battle->AddTeam(user);
    battle->SetCardList({Skill(1, Slot::FIRST, kNormalCard, 1), Skill(2, Slot::FIRST, kNormalCard, 1)});
    second->CardSynthesis(battle->p_listCard(), [] {});
    second->CardSynthesisComplete();
    // A count shared between makers would give 10002 here, so the number shows that each maker
    // keeps its own.
    EXPECT_EQ(battle->p_listCard()[0]->p_cardNum(), 10001) << "a new maker counts from the start";

    // Drops the messages of the merges and of the first scene, so that what is counted below comes
    // from the request that follows.
    posted.clear();
    ZuPvEScene::RegistEvent(Id::BATTLE_CONTROLLER_SET_ITEM_CARD, Obj::BATTLE_CONTROLLER, Obj::BATTLE_CARD_CONTROLLER,
                            {pf::Box(std::vector<Duskwarden::Model::FieldItem*>{}), pf::Box(false)});
    Frame();
    Frame();
    // The empty bag still gets an answer. A card maker left over from the first scene and still
    // listening would make this two.
    EXPECT_EQ(Posted(Id::BATTLE_CARD_UI_SET_ITEM_CARD).size(), 1u) << "one maker answers on the new scene's bus";
}

} // namespace
