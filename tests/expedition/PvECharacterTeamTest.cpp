// Units in teams: slots and sides, the user and computer marks with the
// computer's wait, and the run manager's teams: the user team rebuilt from
// the record, the enemy list with its AI steps, and the start of a battle.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/Hooks.h"
#include "expedition/battle/ZuPvEBattleController.h"
#include "expedition/explore/input/ZuPvECommandController.h"
#include "expedition/session/record/ZuPvEGameData.h"
#include "expedition/session/run/ZuPvEGameManager.h"
#include "expedition/session/tables/ZuPvEGlobalConstantDB.h"
#include "expedition/session/units/ZuPvETeam.h"
#include "tests/support/CoreRoleDoubles.h"
#include "tests/support/PvECharacterFixture.h"

namespace {

using Duskwarden::Model::ItemBaseAbility;
using Duskwarden::Model::ItemType;
using Duskwarden::Model::PvECharacterData;
using Duskwarden::Model::PvEFieldItemData;
using Duskwarden::Model::ZuE_WEAPON_TYPE;
using Duskwarden::Model::ZuPvEGameData;
using Duskwarden::PvE::ZuE_MASTERY_TYPE;
using Duskwarden::PvE::ZuE_PVE_COMMAND_STATE;
using Duskwarden::PvE::ZuE_UNIT_CLASS;
using Duskwarden::PvE::ZuPvEBattleController;
using Duskwarden::PvE::ZuPvECommandController;
using Duskwarden::PvE::ZuPvEGameManager;
using Duskwarden::PvE::ZuPvETeam;
using dwtest::HasError;
using dwtest::ItemRow;
using dwtest::PvECharacterFixture;
using Slot = ZuPvETeam::CharacterID;
using Side = ZuPvETeam::TeamID;
using Machine = ZuPvEGameManager::RunMachine;

using TeamTest = PvECharacterFixture;

// The side is read at the moment of joining, so the order of SetTeam and AddCharacter calls
// matters here. second and first join while the team is BLUE and keep that side; third joins after
// SetTeam(false) and gets RED, which leaves one team holding units of both sides.
TEST_F(TeamTest, AUnitTakesItsSlotAndTheSideTheTeamHadWhenItJoined) {
    auto team = std::make_shared<ZuPvETeam>();
    team->SetTeam(true);
    EXPECT_EQ(team->p_TeamID, Side::BLUE);
    EXPECT_FALSE(team->p_isAI);
    const auto first = Unit(1, 201), second = Unit(7, 201), third = Unit(7, 201), fourth = Unit(7, 201);
    // Filling SECOND before FIRST makes the overload without a slot look for a gap: the next call
    // must give FIRST, where a plain count of the units would give SECOND.
    team->AddCharacter(Slot::SECOND, second);
    EXPECT_FLOAT_EQ(team->p_Speed, 0) << "only the FIRST unit sets the move time";
    team->AddCharacter(first); // the first free slot
    EXPECT_EQ(first->p_characterID, Slot::FIRST);
    EXPECT_FLOAT_EQ(team->p_Speed, 1.5f);
    team->SetTeam(false);
    team->AddCharacter(third);
    EXPECT_EQ(third->p_characterID, Slot::THIRD);
    EXPECT_EQ(third->p_teamID, Side::RED);
    EXPECT_EQ(first->p_teamID, Side::BLUE) << "a later side change leaves the units already in";
    EXPECT_EQ(second->p_teamID, Side::BLUE);
    // Read as slots, this list is SECOND, FIRST, THIRD. An index into GetCharacters is therefore
    // not a slot; a lookup by slot goes through GetCharacter.
    EXPECT_EQ(team->GetCharacters(), (std::vector<ZuPvETeam::Unit>{second, first, third})) << "order of joining";
    EXPECT_EQ(team->GetCharacter(Slot::SECOND), second);

    // With all three slots taken, the overload without a slot drops the unit and logs nothing. The
    // FIRST read below is what a unit carries before it joins a team, so that value alone does not
    // prove membership.
    team->AddCharacter(fourth); // full: nothing
    EXPECT_EQ(team->p_Count(), 3);
    EXPECT_EQ(fourth->p_characterID, Slot::FIRST) << "untouched";
    EXPECT_TRUE(log.Errors().empty());

    // The overload with a slot does log when it refuses. Of these four calls only the third adds a
    // unit: null, the NONE slot and a taken slot each leave the team as it was, so FIRST still
    // holds fourth and the count is 1.
    auto other = std::make_shared<ZuPvETeam>();
    other->AddCharacter(Slot::FIRST, nullptr);
    other->AddCharacter(Slot::NONE, fourth);
    other->AddCharacter(Slot::FIRST, fourth);
    other->AddCharacter(Slot::FIRST, third);
    EXPECT_EQ(other->p_Count(), 1);
    EXPECT_EQ(other->GetCharacter(Slot::FIRST), fourth);
    EXPECT_EQ(other->GetCharacter(Slot::SECOND), nullptr);
    // The whole list is compared, so order and number count too: the lookup of the empty SECOND
    // slot just above must not have logged anything.
    EXPECT_EQ(log.Errors(), (std::vector<std::string>{"[ArgumentNullException] ZuCharacter is null.",
                                                      "[ArgumentException] key[NONE] is not a team slot.",
                                                      "[ArgumentException] key[FIRST] is already contains."}));
}

// Class 10001 waits by the wild animal delay, 2. Classes 1 and 30001 wait by the unit delay, 3, so
// a boss does not count as a wild animal, and a team without a leader falls back to the unit delay
// as well.
TEST_F(TeamTest, AComputerTeamWaitsByItsLeadersKind) {
    const std::string xml = R"(<PvEGlobalData><PvEConstantData><MOVE_DELAY_UNIT VALUE="3"/>)"
                            R"(<MOVE_DELAY_WILD_ANIMAL VALUE="2"/></PvEConstantData></PvEGlobalData>)";
    // The hook keeps its own copy of the XML, because the lambda is stored outside this function
    // and a reference to the local string would dangle after the test. Other names get nullopt, so
    // no other table is fed this text.
    dwtest::CoreRoles().Resources().loadTextAsset =
        [xml](const std::string& name) -> std::optional<std::vector<std::uint8_t>> {
        if (name != "PvEGlobalConstantData.xml") return std::nullopt;
        return std::vector<std::uint8_t>(xml.begin(), xml.end());
    };
    // Load must follow the hook, since it is the step that reads the XML through it; the teams
    // built below then see 3 and 2.
    ZuPvEGlobalConstantDB::Instance().Load();
    const struct {
        std::int32_t leaderClass; // 0: an empty team
        float wait;
    } cases[] = {{10001, 2}, {1, 3}, {30001, 3}, {0, 3}};
    for (const auto& c : cases) {
        const auto team = c.leaderClass ? ZuPvETeam::BuildTeam(Unit(c.leaderClass, 201))
                                        : std::make_shared<ZuPvETeam>();
        team->SetTeam(false);
        EXPECT_TRUE(team->p_isAI);
        EXPECT_EQ(team->p_TeamID, Side::RED);
        EXPECT_FLOAT_EQ(team->p_WaitForMoveTime, c.wait) << c.leaderClass;
    }
}

// A machine that notes each step.
class NotingMachine : public Machine {
public:
    // The list is held by reference so that several machines write into one vector, which then
    // shows the order in which they were stepped. It must still exist whenever Execute is called.
    NotingMachine(std::vector<std::string>& notes, std::string name) : notes_(notes), name_(std::move(name)) {}
    void Execute() override { notes_.push_back(name_); }

private:
    std::vector<std::string>& notes_;
    std::string name_;
};

class RunTeamsTest : public PvECharacterFixture {
protected:
    // The base SetUp comes first, then the item table gets its one row: a blade with CHR_AP 4,
    // which the rebuilt unit's equipment refers to by its code 13000.
    void SetUp() override {
        PvECharacterFixture::SetUp();
        SetItems(
            {ItemRow(13000, ItemType::WEAPON, {ItemBaseStat(ItemBaseAbility::CHR_AP, 4)}, ZuE_WEAPON_TYPE::BLADE)});
        manager.leaveToLobby = [] {};
    }
    // Makes a stored unit with the least a rebuild needs. teamIdx counts from 0, so 0 is slot
    // FIRST and 1 is SECOND; curSp comes back as the unit's stamina.
    static PvECharacterData Stored(std::int32_t teamIdx, std::int32_t unitClass) {
        PvECharacterData data;
        data.teamIdx = teamIdx;
        data.unitClass = unitClass;
        data.unitGrade = 201;
        data.curHp = 10;
        data.curSp = 5;
        return data;
    }
    ZuPvEGameManager manager;
};

// Two of the five stored units survive. Slot 3, class 99 and the second use of slot 0 each leave
// an error and are skipped. For a slot used twice the earlier entry wins: class 7 keeps slot 0 and
// the later class 1 is dropped.
TEST_F(RunTeamsTest, TheUserTeamIsRebuiltFromTheRecord) {
    ZuPvEGameData record;
    PvECharacterData zividu = Stored(1, 1);
    zividu.curHp = 55.5f;
    zividu.curSp = 20;
    zividu.exp = 250;
    // Both values differ from what class 1 at grade 201 starts with, 350 for BLADE and 50 for
    // PUNCH, so the checks below can tell a restored mastery from the row's own.
    zividu.mastery.Add(ZuE_MASTERY_TYPE::BLADE, 550);
    zividu.mastery.Add(ZuE_MASTERY_TYPE::PUNCH, 150);
    zividu.equipments = std::vector<PvEFieldItemData>{{"13000-abcdefabcdef", 13000, 1, 0, {}}};
    zividu.skinCode = 100103;
    record.characters = {zividu, Stored(0, 7), Stored(3, 7), Stored(2, 99), Stored(0, 1)};
    manager.Initialize(&record);

    const auto team = manager.myTeam;
    ASSERT_TRUE(team);
    EXPECT_EQ(team->p_TeamID, Side::BLUE);
    EXPECT_FALSE(team->p_isAI);
    EXPECT_EQ(team->p_Count(), 2);
    const auto unit = team->GetCharacter(Slot::SECOND);
    ASSERT_TRUE(unit);
    EXPECT_EQ(unit->p_Class, ZuE_UNIT_CLASS::ZIVIDU);
    EXPECT_EQ(unit->p_Level, 3);
    EXPECT_FLOAT_EQ(unit->p_CurHP(), 55.5f) << "the stored HP, not full";
    EXPECT_FLOAT_EQ(unit->p_CurStamina(), 20);
    EXPECT_FLOAT_EQ(unit->GetMasteryExp(ZuE_MASTERY_TYPE::BLADE), 550);
    EXPECT_FLOAT_EQ(unit->GetMasteryExp(ZuE_MASTERY_TYPE::PUNCH), 150);
    ASSERT_NE(unit->GetEquipItem(ItemType::WEAPON), nullptr);
    EXPECT_EQ(unit->GetEquipItem(ItemType::WEAPON)->fieldItemCode, "13000-abcdefabcdef");
    EXPECT_FLOAT_EQ(unit->GetNoramlOffence(), 4) << "the stored item's effects";
    EXPECT_EQ(unit->p_MaxActionCost, 15) << "the blade at C";
    EXPECT_EQ(unit->p_SkinCode, 100103);
    EXPECT_EQ(unit->p_teamID, Side::BLUE);
    EXPECT_EQ(team->GetCharacter(Slot::FIRST)->p_Class, ZuE_UNIT_CLASS::JENNY);
    // The stored units are outside input: the record's checks leave out what
    // no slot or no unit row can hold, before anything is built.
    EXPECT_TRUE(HasError(log, "[ZuPvEGameData] unit 7 has no team slot 3; skipped"));
    EXPECT_TRUE(HasError(log, "[ZuPvEGameData] no unit row for class 99 grade 201; skipped"));
    EXPECT_TRUE(HasError(log, "[ZuPvEGameData] team slot 0 is taken twice; unit 1 skipped"));

    // Written back, the record holds the team's units in team order.
    const ZuPvEGameData written = ZuPvEGameData::CreateGameData(1, "ROOM", 0, manager);
    // The position in the written list is not the slot: entry 0 has teamIdx 1 and entry 1 has
    // teamIdx 0, the order in which the units joined. The three skipped units do not come back in
    // the new record.
    ASSERT_EQ(written.characters.size(), 2u);
    EXPECT_EQ(written.characters[0].teamIdx, 1);
    EXPECT_EQ(written.characters[0].unitClass, 1);
    EXPECT_FLOAT_EQ(written.characters[0].curHp, 55.5f);
    EXPECT_FLOAT_EQ(written.characters[0].exp, 250);
    ASSERT_NE(written.characters[0].mastery.Find(ZuE_MASTERY_TYPE::BLADE), nullptr);
    EXPECT_FLOAT_EQ(*written.characters[0].mastery.Find(ZuE_MASTERY_TYPE::BLADE), 550);
    ASSERT_TRUE(written.characters[0].equipments);
    EXPECT_EQ(written.characters[0].equipments->at(0).fieldItemCode, "13000-abcdefabcdef");
    EXPECT_EQ(written.characters[0].skinCode, 100103);
    EXPECT_EQ(written.characters[1].teamIdx, 0);
    EXPECT_EQ(written.characters[1].unitClass, 7);

    // The local pointer keeps the old team alive across this call, so the comparison is between
    // two living objects. Had the old team been freed, the new one could have landed at the same
    // address.
    manager.Initialize(&record);
    EXPECT_NE(manager.myTeam, team) << "a new user team each time";
}

TEST_F(RunTeamsTest, EnemyTeamsAreComputerTeamsAndStepOnlyWithAMachine) {
    std::vector<std::string> steps;
    const auto a = ZuPvETeam::BuildTeam(Unit(10001, 201));
    // Marked as a user team first, so the RED side and the computer mark checked below can only
    // come from AddEnemyTeam.
    a->SetTeam(true);
    a->p_AIConteoller = std::make_shared<NotingMachine>(steps, "a");
    const auto b = ZuPvETeam::BuildTeam(Unit(10001, 201));
    const auto c = ZuPvETeam::BuildTeam(Unit(7, 201));
    c->p_AIConteoller = std::make_shared<NotingMachine>(steps, "c");
    manager.AddEnemyTeam(a);
    // A null team is ignored, and the list below has no gap for it. Team b has no machine: it is
    // listed like the others but adds no note when the enemies are stepped.
    manager.AddEnemyTeam(nullptr);
    manager.AddEnemyTeam(b);
    manager.AddEnemyTeam(c);
    EXPECT_EQ(manager.enemies, (std::vector<std::shared_ptr<ZuPvETeam>>{a, b, c}));
    EXPECT_EQ(a->p_TeamID, Side::RED);
    EXPECT_TRUE(a->p_isAI);
    manager.Update_Enemies();
    EXPECT_EQ(steps, (std::vector<std::string>{"a", "c"}));
    // After the removal only c has a machine, so the next update adds a single "c" to the two
    // notes already there.
    manager.RemoveEnemyTeam(a);
    manager.RemoveEnemyTeam(a); // no longer there: nothing
    manager.Update_Enemies();
    EXPECT_EQ(steps, (std::vector<std::string>{"a", "c", "c"}));
    EXPECT_EQ(manager.enemies, (std::vector<std::shared_ptr<ZuPvETeam>>{b, c}));
}

TEST_F(RunTeamsTest, ABattleStartsWithBothTeamsAndTheBattleInputContext) {
    manager.BattleStart(ZuPvETeam::BuildTeam(Unit(10001, 201)), true); // no machines yet: nothing to hand to
    ZuPvEGameData record;
    record.characters = {Stored(0, 1)};
    manager.Initialize(&record);
    // The manager owns both controllers and these pointers only borrow them. A cast gives null
    // when the controller is absent or of another type, which the two asserts catch before
    // anything is called through them.
    auto* battle = dynamic_cast<ZuPvEBattleController*>(manager.p_battleController.get());
    auto* commands = dynamic_cast<ZuPvECommandController*>(manager.p_commandController.get());
    ASSERT_NE(battle, nullptr) << "the run's start makes its battle machine";
    ASSERT_NE(commands, nullptr) << "and its input contexts";
    // The battle's start hands the map's contexts back to a battle of its own.
    commands->ResetState(ZuE_PVE_COMMAND_STATE::Expedition);

    const auto enemy = ZuPvETeam::BuildTeam(Unit(10001, 201));
    manager.BattleStart(enemy, true);
    EXPECT_EQ(battle->GetUserTeam(), manager.myTeam);
    EXPECT_EQ(battle->GetEnemyTeam(), enemy);
    EXPECT_EQ(commands->p_curState(), ZuE_PVE_COMMAND_STATE::Battle);
    EXPECT_EQ(commands->p_prevState(), ZuE_PVE_COMMAND_STATE::Expedition);

    // Without an argument the manager builds the enemy team itself, one unit of class 30021 in
    // slot FIRST. The user team stays the same, and the command state is already Battle, yet the
    // previous state must remain Expedition.
    manager.BattleStart(); // the developer's test battle
    const auto test = battle->GetEnemyTeam();
    ASSERT_TRUE(test);
    EXPECT_NE(test, enemy);
    ASSERT_EQ(test->p_Count(), 1);
    EXPECT_EQ(test->GetCharacter(Slot::FIRST)->p_UnitData().unitClass, 30021);
    EXPECT_EQ(battle->GetUserTeam(), manager.myTeam);
    EXPECT_EQ(commands->p_prevState(), ZuE_PVE_COMMAND_STATE::Expedition) << "the input contexts stay";
}

} // namespace
