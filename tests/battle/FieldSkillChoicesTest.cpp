// The item choices some field skills ask for, against the development
// server's battle peer: the evolution check and the evolution, the gun's
// transformation, the paint item, and the item for a skill that leads to the
// field skill itself; the refusals on the client and the replies of a dead
// player.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "battle/facade/Ingame_Socket.h"
#include "battle/panels/FieldSkillPanel.h"
#include "battle/session/IngameUIManager.h"
#include "battle/session/skills/PanelSkillCasting.h"
#include "platform/engine/SceneObject.h"
#include "data/model/Inventory.h"
#include "data/tables/ItemDB.h"
#include "data/tables/ItemData.h"
#include "tests/battle/FieldSkillCastFixture.h"

namespace {

using Duskwarden::Model::SelectPaintItemResult;
using Duskwarden::Model::ZuE_WEAPON_TYPE;

// Mother lists Child as its one evolution. Stranger has a row of its own but is nobody's child, so
// a refusal for it comes from the child list and not from a lookup that found no row.
constexpr int Mother = 101101;
constexpr int Child = 101102;
constexpr int Stranger = 101103;
constexpr int Derozi = 48;

// The session, facade and peer come from the base fixture. This one adds an item table, puts the
// player in the state where a transformation is allowed (class 48, gun in hand) and builds the
// panel. Each test then changes just the condition it is about.
class FieldSkillChoices : public dwtest::FieldSkillCastFixture {
protected:
    void SetUp() override {
        FieldSkillCastFixture::SetUp();
        ItemDB::Model model;
        for (int code : {Mother, Child, Stranger}) {
            ItemData row;
            row.code = code;
            row.itemTypeCode = static_cast<int>(Duskwarden::Model::ItemType::WEAPON);
            // Child and Stranger keep an empty list, which the reversed check of Child against
            // Mother relies on to reach the "Count is Zero" refusal.
            if (code == Mother) row.childItemList = {Child};
            model.items.push_back(row);
        }
        // Both rows are weapons that differ in code and weaponType, so swapping Gun for Blade
        // tests the weapon kind and nothing else.
        for (auto [code, kind] : {std::pair{Gun, ZuE_WEAPON_TYPE::GUN}, std::pair{Blade, ZuE_WEAPON_TYPE::BLADE}}) {
            ItemData row;
            row.code = code;
            row.itemTypeCode = static_cast<int>(Duskwarden::Model::ItemType::WEAPON);
            row.weaponType = kind;
            model.items.push_back(row);
        }
        // The table is global state: TearDown sets it back to null so that these rows don't reach
        // the next test.
        GameDB::set_item(std::make_shared<ItemDB>(std::move(model)));
        // SetClass and Hold write through session->player, so they have to come after the base
        // SetUp.
        SetClass(Derozi);
        Hold(Gun);
        // The field skill panel, which keeps the options an item choice adds.
        pf::SceneObject* panelRoot = pf::SceneObject::Create("FieldSkillPanel");
        FieldSkillPanel::BuildTemplate(*panelRoot);
        panel = panelRoot->GetComponent<FieldSkillPanel>();
    }
    void SetClass(int characterClass) const { session->player->fieldCharacter->characterClass = characterClass; }
    // The player holds the weapon of that item code.
    void Hold(int code) const {
        // Builds a new equipment set instead of editing the old one, so whatever was equipped
        // before is dropped. The slot key is the numeric item type of a weapon.
        auto equipments = std::make_shared<Duskwarden::Model::Equipments>();
        Duskwarden::Model::FieldItem weapon;
        weapon.item = code;
        weapon.fieldItemCode = "fi-held";
        weapon.quantity = 1;
        equipments->equips[static_cast<std::int32_t>(Duskwarden::Model::ItemType::WEAPON)] = weapon;
        session->player->equipments = std::move(equipments);
    }
    void TearDown() override {
        GameDB::set_item(nullptr);
        FieldSkillCastFixture::TearDown();
    }
    // The scenario with the player reported dead in the reply of `method`.
    static void DeadIn(nlohmann::json& scenario, const std::string& method) {
        // The json operator[] creates missing keys in an object but throws on an array, so this
        // suits a method scripted with one reply, not a list of replies as in the first test.
        scenario["methods"][method]["rst"]["me"]["ded"] = true;
    }

    static constexpr int Gun = 301901;
    static constexpr int Blade = 101901;
    FieldSkillPanel* panel = nullptr;
    int called = 0;
};

TEST_F(FieldSkillChoices, AnEvolutionIsCheckedOnlyForAChildOfTheMotherAndCallsBackOnlyWhenPossible) {
    PlayFieldSkills([](nlohmann::json& scenario) {
        // The two replies are used up in order: the first check gets false, the second true.
        scenario["methods"]["checkEvolutionCondition"] =
            nlohmann::json::array({{{"rst", {{"isEvolution", false}}}}, {{"rst", {{"isEvolution", true}}}}});
    });
    facade->CheckEvolutionCondition(Mother, Stranger, [this] { ++called; });
    // 9 has no row in the table, so the lookup of the mother fails before any child list is read.
    facade->CheckEvolutionCondition(9, Child, [this] { ++called; });
    EXPECT_TRUE(Logged("[Ingame_Socket.CheckEvolutionFieldItem] motherItem is Null"));
    facade->CheckEvolutionCondition(Child, Mother, [this] { ++called; });
    EXPECT_TRUE(Logged("[Inamge_Socket.CheckEvolutionFieldItem] childItemList Count is Zero"));
    ASSERT_TRUE(NothingSentBefore());

    facade->CheckEvolutionCondition(Mother, Child, [this] { ++called; });
    // The count starts at 2 because NothingSentBefore puts a request of its own in the log. The
    // checks are therefore entries 1 and 2 of Received(), and the second one is read below.
    ASSERT_TRUE(Answered(2));
    EXPECT_EQ(called, 0) << "isEvolution false";
    facade->CheckEvolutionCondition(Mother, Child, [this] { ++called; });
    ASSERT_TRUE(Answered(3));
    EXPECT_EQ(called, 1);
    EXPECT_EQ(Received()[2]["prm"], (nlohmann::json{{"motherItemCode", Mother}, {"childItemCode", Child}}));
}

TEST_F(FieldSkillChoices, AnEvolutionWithSkillDataCastsFirstAndCallsBackWithoutItGoesAtOnceSilently) {
    PlayFieldSkills();
    // With null skill data the request leaves without a cast. The reply still updates the
    // character, but the callback is not run.
    facade->EvolutionFieldItem(Mother, Child, nullptr, [this] { ++called; });
    ASSERT_TRUE(Answered(1));
    EXPECT_EQ(characters.size(), 1u);
    EXPECT_EQ(called, 0);

    facade->EvolutionFieldItem(Mother, Child, Row(CastField), [this] { ++called; });
    ASSERT_TRUE(CastRunning());
    EXPECT_EQ(Methods().size(), 1u) << "nothing before the cast completes";
    RunOutCast();
    ASSERT_TRUE(Answered(2));
    EXPECT_EQ(Methods(), (std::vector<std::string>{"evolutionFieldItem", "evolutionFieldItem"}));
    // Both replies updated the character, while the callback count of 1 comes from the second call
    // alone.
    EXPECT_EQ(characters.size(), 2u);
    EXPECT_EQ(called, 1);
}

TEST_F(FieldSkillChoices, RepliesOfADeadPlayerAreNotApplied) {
    PlayFieldSkills([](nlohmann::json& scenario) {
        DeadIn(scenario, "evolutionFieldItem");
        DeadIn(scenario, "selectPaintItem");
        DeadIn(scenario, "selectUseItemForSkill");
        DeadIn(scenario, "transmogItem");
    });
    // No cast is run out in this test: with PeaceMaker the requests go out directly, so four calls
    // give four answers.
    facade->EvolutionFieldItem(Mother, Child, Row(PeaceMaker), [this] { ++called; });
    facade->SelectPaintItem(5, [this](std::shared_ptr<SelectPaintItemResult>) { ++called; });
    facade->SelectUseItemForSkill(7, PeaceMaker, "fi-1", [this] { ++called; });
    facade->TransmogItem(PeaceMaker, Child, [this](const std::vector<std::int32_t>&) { ++called; });
    ASSERT_TRUE(Answered(4));
    EXPECT_TRUE(characters.empty());
    EXPECT_EQ(called, 0);
    EXPECT_FALSE(panel->GetOptionBool(PeaceMaker)) << "no option added";
    EXPECT_TRUE(Logged("[Ingame_Socket.EvolutionFieldItem] user is Dead"));
    EXPECT_TRUE(Logged("User is Dead"));
    EXPECT_TRUE(Logged("[Ingame_Socket.SelectUseItemForSkill] user is Dead"));
    EXPECT_EQ(Methods().size(), 4u) << "the field skill is not requested for a dead player";
}

TEST_F(FieldSkillChoices, OnlyClass48WithAGunTransforms) {
    PlayFieldSkills();
    std::vector<std::vector<std::int32_t>> lists;
    // One recorder serves both the list check and the transformation, so lists keeps their replies
    // in order of arrival.
    const auto record = [&](const std::vector<std::int32_t>& codes) { lists.push_back(codes); };
    // The gun from SetUp is still held, which leaves the class as the sole reason for this
    // refusal.
    SetClass(12);
    facade->CheckTransmogItemList(record);
    EXPECT_TRUE(Logged("characterClass is Not Derozi"));
    SetClass(Derozi);
    Hold(Blade);
    // Unlike the wrong class, the wrong weapon is refused without a log line, so the test compares
    // line counts instead of searching for a text.
    const std::size_t linesBefore = lines.Texts().size();
    facade->TransmogItem(PeaceMaker, Child, record);
    EXPECT_EQ(lines.Texts().size(), linesBefore) << "another weapon does nothing at all";
    ASSERT_TRUE(NothingSentBefore());

    Hold(Gun);
    facade->CheckTransmogItemList(record);
    ASSERT_TRUE(Answered(2));
    facade->TransmogItem(CastField, Child, record);
    ASSERT_TRUE(CastRunning());
    RunOutCast();
    ASSERT_TRUE(Answered(3));
    EXPECT_EQ(Received()[2]["prm"], (nlohmann::json{{"transTargetItemCode", Child}}));
    // The first list answers the check, the second the transformation. The single character update
    // below belongs to the transformation, since asking for the list changes nothing on the
    // player.
    EXPECT_EQ(lists, (std::vector<std::vector<std::int32_t>>{{10101, 10102}, {10102}}));
    EXPECT_EQ(characters.size(), 1u);
}

TEST_F(FieldSkillChoices, ATransformationReplyWithoutItsListLeavesTheCharacter) {
    // The player is alive in this reply and just the list is gone, so the missing list alone must
    // stop both the character update and the callback.
    PlayFieldSkills([](nlohmann::json& scenario) { scenario["methods"]["transmogItem"]["rst"].erase("itemList"); });
    facade->TransmogItem(PeaceMaker, Child, [this](const std::vector<std::int32_t>&) { ++called; });
    ASSERT_TRUE(Answered(1));
    EXPECT_TRUE(Logged("itemList is Null"));
    EXPECT_TRUE(characters.empty());
    EXPECT_EQ(called, 0);
}

TEST_F(FieldSkillChoices, APaintItemNeedsAPositiveId) {
    PlayFieldSkills();
    std::vector<std::shared_ptr<SelectPaintItemResult>> results;
    // 0 is the largest refused id and 1, used below, the smallest accepted one, so the pair pins
    // the boundary.
    facade->SelectPaintItem(0, [&](std::shared_ptr<SelectPaintItemResult> r) { results.push_back(r); });
    EXPECT_TRUE(Logged("itemId is Invalid || 0"));
    ASSERT_TRUE(NothingSentBefore());
    facade->SelectPaintItem(1, [&](std::shared_ptr<SelectPaintItemResult> r) { results.push_back(r); });
    ASSERT_TRUE(Answered(2));
    EXPECT_EQ(Received()[1]["prm"], (nlohmann::json{{"selectItemId", 1}}));
    ASSERT_EQ(results.size(), 1u);
    EXPECT_EQ(results[0]->inventoryAddResult, Duskwarden::Model::InventoryAddResultType::SUCCESS);
    EXPECT_EQ(characters.size(), 1u);
}

TEST_F(FieldSkillChoices, AnItemForASkillIsSentAfterTheCastAndThenTheSkillIsUsed) {
    PlayFieldSkills([](nlohmann::json& scenario) {
        // The peer compares the parameters of useFieldSkill with these and notes differences under
        // "mismatches", which the last line of the test expects to be empty.
        scenario["methods"]["useFieldSkill"]["expectPrm"] = {{"skillId", CastField}};
    });
    // That this call sent nothing also shows later: Received()[0] is the request of the second
    // call.
    facade->SelectUseItemForSkill(3, 9999, "fi-1", [this] { ++called; });
    EXPECT_FALSE(CastRunning()) << "a skill missing from the table does nothing";
    facade->SelectUseItemForSkill(3, CastField, "fi-1", [this] { ++called; });
    ASSERT_TRUE(CastRunning());
    EXPECT_EQ(Bar().p_skillId(), CastField);
    std::vector<int> endEffects;
    // Subscribed before the cast runs out, so an end effect played too early would be recorded as
    // well.
    Bar().OnPlayEffectEnd.Subscribe(this, [&endEffects](int skillId) { endEffects.push_back(skillId); });
    RunOutCast();
    EXPECT_FALSE(Bar().p_endDelay()) << "the bar holds its end effect until the item's reply";
    ASSERT_TRUE(Answered(2));
    EXPECT_EQ(Methods(), (std::vector<std::string>{"selectUseItemForSkill", "useFieldSkill"}));
    EXPECT_EQ(Received()[0]["prm"], (nlohmann::json{{"typeCode", 3}, {"skillCode", CastField}, {"itemCode", "fi-1"}}));
    EXPECT_TRUE(panel->GetOptionBool(CastField)) << "the panel keeps the reply's upgrade";
    // The effect may need further frames after the reply, so the test steps until it shows up. The
    // comparison below then requires exactly one, for CastField.
    EXPECT_TRUE(StepUntil([&] { return !endEffects.empty(); })) << "the reply lets the bar's end effect play";
    EXPECT_EQ(endEffects, std::vector<int>{CastField});
    EXPECT_EQ(called, 1);
    EXPECT_TRUE(peer.Log()["mismatches"].empty());
}

} // namespace
