// The scene events item skills queue while an expedition runs: the battle
// UI refresh (to the user team's or the enemy's screen, by the row's UI type,
// only while a run has a battle machine and a user team) and the healing of
// SANGUINE_MIRACLE; the skills' own changes happen with or without them.
#include <gtest/gtest.h>

#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "data/tables/GameDB.h"
#include "expedition/session/run/ZuPvEGameManager.h"
#include "expedition/session/units/ZuPvETeam.h"
#include "tests/expedition/ExpeditionSceneFixture.h"
#include "tests/expedition/PvEEquipFixture.h"
#include "tests/support/CoreRoleDoubles.h"

namespace {

using Duskwarden::Model::FieldItem;
using Duskwarden::Model::Skill;
using Duskwarden::PvE::ZuPvECharacter;
using Duskwarden::PvE::ZuPvEDamageData;
using Duskwarden::PvE::ZuPvEGameManager;
using Duskwarden::PvE::ZuPvEScene;
using Duskwarden::PvE::ZuPvETeam;
using dwtest::ExpeditionSceneFixture;
using dwtest::InstallItemSkills;
using dwtest::InstallUnitTables;
using dwtest::SkillItemCode;
using dwtest::Step;

// Runs ExecuteEquipEffect on units that wear one skill item and then reads what that call left on
// the scene's event queue. Set-up installs the unit, item and skill tables and enters the scene
// last, so the units and the run manager are ready when a test body starts. The queue keeps
// growing while a test runs, so the tests note its size just before the step they look at and
// check what lies behind that mark. A battle is not part of set-up: the test that needs a user
// team starts one itself.
class EquipSkillEventsTest : public ExpeditionSceneFixture {
protected:
    void SetUp() override {
        ExpeditionSceneFixture::SetUp();
        InstallUnitTables();
        ItemDB::Model items;
        // The loader installed here keeps the address of itemSkillFile and not its text, so the
        // member can still be empty now and is filled below, before the table is loaded.
        items.items = InstallItemSkills(&itemSkillFile);
        GameDB::set_item(std::make_shared<ItemDB>(std::move(items)));
        // STORMWIND and BOOM both have a ConditionValue of 1, so one counting step is enough to
        // make them ready. They differ in UpdateUIType, Main against Sub, and the refresh cases
        // rest on that. SANGUINE_MIRACLE has no UI type, so its test sees the healing message
        // alone.
        itemSkillFile = "<PvEItemSkillData>"
                        R"(<STORMWIND ConditionValue="1" Value="0.5" UpdateUIType="Main"/>)"
                        R"(<BOOM ConditionValue="1" Value="2" UpdateUIType="Sub"/>)"
                        R"(<SANGUINE_MIRACLE Value="0.1"/>)"
                        "</PvEItemSkillData>";
        ZuPvEItemSkillDB::Instance().Load();
        // The scene's own run manager, whose teams and machines the tests set.
        EnterScene();
        ASSERT_NE(ZuPvEScene::p_sGameManager(), nullptr);
    }
    void TearDown() override {
        // The loader points into this fixture, so it must go before the fixture does; otherwise a
        // later load would read a destroyed string.
        dwtest::CoreRoles().Resources().loadTextAsset = nullptr;
        ExpeditionSceneFixture::TearDown();
    }
    // Puts the run into a battle with a user team of side BLUE.
    void StartBattle() {
        ZuPvEGameManager& run = *ZuPvEScene::p_sGameManager();
        run.p_battleController = std::make_shared<ZuPvEGameManager::RunMachine>();
        run.myTeam = std::make_shared<ZuPvETeam>();
        run.myTeam->p_TeamID = ZuPvETeam::TeamID::BLUE;
    }
    // Equips straight into the slot, with no bag, and sets the side afterwards. The unit row is
    // dereferenced unchecked, so the unit tables must be installed before this is called.
    static std::shared_ptr<ZuPvECharacter> Wearer(Skill skill, ZuPvETeam::TeamID side) {
        auto unit = std::make_shared<ZuPvECharacter>(*GameDB::expeditionUnit()->Find(1, 201), 0.f);
        FieldItem item;
        item.item = SkillItemCode(skill);
        item.quantity = 1;
        unit->EquipFieldItem(item);
        unit->SetTeamID(side);
        return unit;
    }
    // This is a reference to the live queue, not a snapshot. Copy the size before a step, because
    // the reference will show the new messages as well.
    static const std::deque<Duskwarden::Event::ZuEventMessage>& Queued() {
        return ZuPvEScene::p_sEventMgr()->EventMessages();
    }

    std::optional<std::string> itemSkillFile;
};

TEST_F(EquipSkillEventsTest, WithoutABattleNoRefreshIsQueuedButTheSkillStillActs) {
    const std::size_t before = Queued().size();
    auto unit = Wearer(Skill::STORMWIND, ZuPvETeam::TeamID::BLUE);
    EXPECT_TRUE(unit->ExecuteEquipEffect(Step::CHANGE_TURN, true, {}));
    // The count went from 0 to 1, which shows that the skill ran although there was no screen to
    // refresh.
    EXPECT_EQ(unit->FindFieldItem(SkillItemCode(Skill::STORMWIND))->p_pveItemSkillData().elapsedTurnCount, 1);
    EXPECT_EQ(Queued().size(), before);
}

TEST_F(EquipSkillEventsTest, ARefreshGoesToTheScreenOfTheWearersSideForTheRowsStepKind) {
    StartBattle();
    struct Case {
        const char* what;
        Skill skill;
        ZuPvETeam::TeamID side;
        Step step;
        bool isMainStep;
        std::optional<std::int32_t> receiver; // none: no refresh
    };
    const Case cases[] = {
        {"main step, user side", Skill::STORMWIND, ZuPvETeam::TeamID::BLUE, Step::CHANGE_TURN, true, 1301},
        {"main step, enemy side", Skill::STORMWIND, ZuPvETeam::TeamID::RED, Step::CHANGE_TURN, true, 20400},
        {"Main type, sub step", Skill::STORMWIND, ZuPvETeam::TeamID::BLUE, Step::ADD_WIDE_AREA_DAMAGE, false,
         std::nullopt},
        {"Sub type, main step", Skill::BOOM, ZuPvETeam::TeamID::BLUE, Step::END_USE_CARD, true, std::nullopt},
        {"Sub type, sub step", Skill::BOOM, ZuPvETeam::TeamID::RED, Step::ADD_DAMAGE, false, 20400},
    };
    // A new unit per case starts its skill counts at zero, while the queue carries over from case
    // to case; hence the mark inside the loop.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto unit = Wearer(c.skill, c.side);
        // Bring each count to its condition; what that queued is not looked at.
        unit->ExecuteEquipEffect(c.skill == Skill::BOOM ? Step::END_USE_CARD : Step::CHANGE_TURN, true, {});
        const std::size_t mark = Queued().size();
        // The step must succeed in the cases without a receiver too. That way an unchanged queue
        // means the UI type held the refresh back, not that the skill failed to act.
        ASSERT_TRUE(unit->ExecuteEquipEffect(c.step, c.isMainStep, unit.get()));
        if (!c.receiver) {
            EXPECT_EQ(Queued().size(), mark);
            continue;
        }
        ASSERT_EQ(Queued().size(), mark + 1);
        const auto& message = Queued()[mark];
        EXPECT_EQ(message.eventId, 11514);
        EXPECT_EQ(message.senderId, 20100);
        EXPECT_EQ(message.receiverId, *c.receiver);
        ASSERT_EQ(message.param.size(), 1u);
        EXPECT_EQ(message.param[0].CastObject<ZuPvECharacter>(), unit);
    }
}

// No battle is started here, so the healing message, unlike the refresh, does not depend on one.
TEST_F(EquipSkillEventsTest, SanguineMiracleHealsTheWearerForEachFelledTarget) {
    auto unit = Wearer(Skill::SANGUINE_MIRACLE, ZuPvETeam::TeamID::BLUE);
    auto first = std::make_shared<ZuPvECharacter>(*GameDB::expeditionUnit()->Find(1, 201), 0.f);
    auto second = std::make_shared<ZuPvECharacter>(*GameDB::expeditionUnit()->Find(1, 201), 0.f);
    first->SetHP(0);
    second->SetHP(0);
    std::vector<ZuPvEDamageData> hits(3);
    hits[0].target = first;
    hits[1].target = second;
    hits[2].target = first; // the same target twice counts twice
    const std::size_t mark = Queued().size();
    ASSERT_TRUE(unit->ExecuteEquipEffect(Step::LAST_ATTACK_TO_KILL, true, &hits));
    ASSERT_EQ(Queued().size(), mark + 1);
    const auto& message = Queued()[mark];
    EXPECT_EQ(message.eventId, 11102);
    EXPECT_EQ(message.senderId, 20001);
    EXPECT_EQ(message.receiverId, 20000);
    ASSERT_EQ(message.param.size(), 4u);
    EXPECT_EQ(message.param[0].CastObject<ZuPvECharacter>(), unit);
    EXPECT_EQ(message.param[1].CastObject<ZuPvECharacter>(), unit);
    // 200 * 0.1 * 3 = 60, where 0.1 is the row's Value and 3 the number of hits. Counting distinct
    // targets would give 40.
    EXPECT_FLOAT_EQ(message.param[2].Unbox<float>(), 200 * 0.1f * 3);
    EXPECT_FALSE(message.param[3].Unbox<bool>());
}

} // namespace
