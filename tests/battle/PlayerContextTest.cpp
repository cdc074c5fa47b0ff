// The local player: full character updates (wounds, health status, the
// ability applied once per record object), the health and stamina reports,
// the weapon kind that counts for mastery, the skill set-up of Init with its
// map, holder and perk rules, mutes, the area change, and the bar fractions
// of an empty record.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "battle/session/skills/CharacterSkillContext.h"
#include "battle/session/skills/ItemSkillContext.h"
#include "battle/session/skills/StatusEffectContext.h"
#include "battle/session/state/GameContext.h"
#include "battle/session/state/IngameEventManager.h"
#include "battle/session/state/PlayerContext.h"
#include "data/model/MatchSideRecords.h"
#include "data/tables/CharacterDB.h"
#include "data/tables/GameDB.h"
#include "data/tables/ItemDB.h"
#include "data/tables/PerkDB.h"
#include "data/tables/SkillDB.h"
#include "platform/lib/Json.h"
#include "tests/support/SampleTables.h"
#include "tests/support/CapturedLog.h"

namespace {

using namespace Duskwarden::Model;
using WeaponType = ZuE_WEAPON_TYPE;

// Each call makes a new record object, which matters for abilities: they are marked as used on the
// object, not recognised by their values.
std::shared_ptr<FieldCharacter> Character(const std::string& json) {
    return std::make_shared<FieldCharacter>(pf::FromJson<FieldCharacter>(json));
}

// `rest` holds further members of the join record as raw JSON without braces or a leading comma.
// "{}" with "\"skillEffects\":[]" becomes {"fieldCharacter":{},"skillEffects":[]}.
std::shared_ptr<MyInfoData> PlayerContextJoin(const std::string& characterJson, const std::string& rest = "") {
    return std::make_shared<MyInfoData>(
        pf::FromJson<MyInfoData>(R"({"fieldCharacter":)" + characterJson + (rest.empty() ? "" : "," + rest) + "}"));
}

// Turns the hub's events into short strings in the order they are raised, so a test can compare
// what was announced, how often and in which order.
class PlayerContextTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The weapon tests name items by their codes, which are looked up in this table; it has to
        // be set before a player uses them.
        GameDB::set_item(std::make_shared<ItemDB>(pf::FromJson<ItemDB::Model>(SessionSampleTable("item"))));
        hub.OnAddWound.Subscribe([this](WoundType w) { events.push_back("add " + std::to_string(int(w))); });
        hub.OnRemoveWound.Subscribe([this](WoundType w) { events.push_back("remove " + std::to_string(int(w))); });
        hub.OnUpdateHealthStatus.Subscribe(
            [this](HealthStatus s) { events.push_back("health status " + std::to_string(int(s))); });
        // The experience value is dropped from the string; " up" appears just when the event says
        // that the level rose.
        hub.OnUpdateCharacterLevelAndExp.Subscribe(
            [this](int level, float, bool up) { events.push_back("level " + std::to_string(level) + (up ? " up" : "")); });
        hub.OnUpdateCharacterHealth.Subscribe([this](float delta, float current, float max) {
            events.push_back("hp " + Num(delta) + " " + Num(current) + "/" + Num(max));
        });
        hub.OnUpdateCharacterStamina.Subscribe([this](float delta, float current, float max) {
            events.push_back("st " + Num(delta) + " " + Num(current) + "/" + Num(max));
        });
        hub.OnFieldUpdate.Subscribe([this] { events.push_back("field"); });
        hub.OnUpdateAllTeamPlayers.Subscribe([this] { events.push_back("team players"); });
        hub.OnMuteUpdate.Subscribe([this] { events.push_back("mute"); });
    }
    // The tables in GameDB are global, so a skill or perk table set by one test must not reach the
    // next.
    void TearDown() override { GameDB::Clear(); }

    // Cuts the fraction off, so 99.9 would read "99"; the tests therefore use whole numbers.
    static std::string Num(float v) { return std::to_string(static_cast<int>(v)); }
    // Hands over the events and leaves the list empty, so each call shows what happened since the
    // one before.
    std::vector<std::string> Take() { return std::exchange(events, {}); }

    dw::test::CapturedLog log;
    IngameEventManager hub;
    std::vector<std::string> events;
};

// An update is not taken over whole: one call removes at most one wound and adds at most one, so
// the list can lag behind the record. Going from {2} to {3,4} takes two updates.
TEST_F(PlayerContextTest, WoundsChangeByOneRemovalAndOneAdditionPerUpdate) {
    PlayerContext player(hub, PlayerContextJoin(R"({"wdt":[1,2]})"));
    // Both wounds are gone from the record, but just the first, 1, is removed; 2 stays until the
    // next update.
    player.UpdateFieldCharacter(Character(R"({"wdt":[]})"));
    EXPECT_EQ(player.woundTypes, (std::vector<WoundType>{WoundType::ARM}));
    // 2 leaves and 3 comes in the same call, while 4 has to wait for the next one.
    player.UpdateFieldCharacter(Character(R"({"wdt":[3,4]})"));
    EXPECT_EQ(player.woundTypes, (std::vector<WoundType>{WoundType::CHEST}));
    player.UpdateFieldCharacter(Character(R"({"wdt":[3,4]})"));
    EXPECT_EQ(player.woundTypes, (std::vector<WoundType>{WoundType::CHEST, WoundType::LEG}));

    std::vector<std::string> wounds;
    // A full update raises other events as well, so the wounds are picked out before the order is
    // compared.
    for (const std::string& e : Take())
        if (e.starts_with("add") || e.starts_with("remove")) wounds.push_back(e);
    EXPECT_EQ(wounds, (std::vector<std::string>{"remove 1", "remove 2", "add 3", "add 4"}));
}

TEST_F(PlayerContextTest, TheHealthStatusIsAnnouncedOnceWhenKeptAndTwiceWhenChanged) {
    PlayerContext player(hub, PlayerContextJoin(R"({"cht":1})"));
    // Counts through Take(), so each call starts again from zero and covers a single update.
    auto statuses = [&] {
        int n = 0;
        for (const std::string& e : Take()) n += e.starts_with("health status");
        return n;
    };
    player.UpdateFieldCharacter(Character(R"({"cht":1})"));
    EXPECT_EQ(statuses(), 1);
    player.UpdateFieldCharacter(Character(R"({"cht":3})"));
    // The change from 1 to 3 is announced twice within one update; listeners must bear the repeat.
    EXPECT_EQ(statuses(), 2);
    EXPECT_EQ(player.fieldCharacter->characterHealthStatus, HealthStatus::SLIGHT);
}

TEST_F(PlayerContextTest, SettingReportsNoChangeAddingReportsTheAmount) {
    PlayerContext player(hub);
    // Sets the value directly: the change is reported as 0 although the health went from 0 to 80.
    player.UpdateCharacterHealth(80, 100);
    // 80 + 30 is cut to 100, yet the reported change is the 30 asked for and not the 20 gained.
    player.AddHealth(30, 0);
    player.UpdateCharacterStamina(90, 100);
    player.AddStamina(30, 0);
    EXPECT_EQ(Take(), (std::vector<std::string>{"hp 0 80/100", "hp 30 100/100", "st 0 90/100", "st 30 120/100"}))
        << "health stops at its maximum, stamina does not";
}

TEST_F(PlayerContextTest, AnAbilityRecordIsAppliedOncePerObject) {
    auto join = PlayerContextJoin(R"({"cha":{"lvl":1,"hea":100,"tmh":100}})");
    PlayerContext player(hub, join);
    // A raw pointer is enough here: it is just compared later to show that the object was not
    // exchanged.
    CharacterAbility* ownAbility = player.ability.get();

    auto record = Character(R"({"cha":{"lvl":3,"hea":70,"tmh":120,"exp":40}})");
    player.UpdateFieldCharacter(record);
    EXPECT_EQ(player.ability.get(), ownAbility) << "the join record's ability is kept, updated value by value";
    EXPECT_EQ(player.ability->level, 3);
    EXPECT_FLOAT_EQ(player.ability->health, 70);
    // The mark sits on the incoming record, not on the player's own ability, and is what stops a
    // second application.
    EXPECT_TRUE(record->characterAbility->isAlreadyUsed);

    // Throws away the events of the first application, so the check below sees the repeat alone.
    Take();
    // The same record reaching the context again (a reply and a notification).
    player.UpdateCharacterAbility(std::shared_ptr<CharacterAbility>(record, &*record->characterAbility));
    // The pointer passed above shares ownership with the whole record but points at the ability
    // inside it. No copy is made, so the mark set by the first update is found.
    EXPECT_TRUE(Take().empty());

    // Another record object with the same values is applied.
    player.UpdateCharacterAbility(std::make_shared<CharacterAbility>(pf::FromJson<CharacterAbility>(R"({"lvl":3})")));
    // The level was already 3, so the event comes without " up".
    EXPECT_EQ(Take().front(), "level 3");
}

// Two questions are kept apart: which kind of weapon is in use, and which kind's mastery counts.
// They differ for a bow or gun without ammunition, used as a blunt weapon, and for a blade that
// also stabs.
TEST_F(PlayerContextTest, TheWeaponKindThatCountsForMastery) {
    // Masteries 1 and 6 are equal at 20, which sets up the tie for the blade-stab weapon; 2 has 5.
    const std::string grades = R"("wvg":[{"wtp":1,"bfy":20},{"wtp":6,"bfy":20},{"wtp":2,"bfy":5}])";
    struct Case {
        const char* equip; // the weapon slot
        int myWeaponType;
        WeaponType used;
        WeaponType counted;
    };
    using W = ZuE_WEAPON_TYPE;
    // `lqt` decides for bow and gun: with 0 the mastery counted is BLUNT, with 4 it is BOW, while
    // the used kind stays BOW in both cases.
    for (const Case& c : {Case{"", 2, W::PUNCH, W::PUNCH},                                 // nothing equipped
                          Case{R"("8":{"itm":17000,"lqt":0})", 2, W::BOW, W::BLUNT},      // an empty arrow bow
                          Case{R"("8":{"itm":17000,"lqt":4})", 2, W::BOW, W::BOW},
                          Case{R"("8":{"itm":18000,"lqt":0})", 5, W::GUN, W::BLUNT},      // an empty gun
                          Case{R"("8":{"itm":103301})", 3, W::BLADE_STAB, W::BLADE},      // equal masteries
                          Case{R"("8":{"itm":101101})", 1, W::BLADE, W::BLADE}}) {
        // For a bow the JSON reads {"eqp":{"eqp":{"8":{...}}},"wvg":[...],"wtp":2}. An empty
        // `equip` leaves the weapon slot out altogether.
        PlayerContext player(hub, PlayerContextJoin(std::string(R"({"eqp":{"eqp":{)") + c.equip + "}}," + grades +
                                       R"(,"wtp":)" + std::to_string(c.myWeaponType) + "}"));
        EXPECT_EQ(player.GetUsedWeaponType(), c.used) << c.equip;
        EXPECT_EQ(player.GetEquipFamiliarity(), c.counted) << c.equip;
    }

    // A lead of one point is enough: 11 for stab against 10 for blade gives STAB, while the tie
    // above went to BLADE.
    PlayerContext stab(hub, PlayerContextJoin(R"({"eqp":{"eqp":{"8":{"itm":103301}}},"wvg":[{"wtp":1,"bfy":10},{"wtp":6,"bfy":11}],"wtp":3})"));
    EXPECT_EQ(stab.GetEquipFamiliarity(), W::STAB);
    EXPECT_EQ(stab.GetEquipedWeaponCategory(), W::STAB);
    PlayerContext bare(hub, PlayerContextJoin(R"({"wtp":2})"));
    EXPECT_EQ(bare.GetEquipedWeaponType(), W::PUNCH) << "whatever myWeaponType says";
}

// The order inside a full update shows here: the mastery events are raised while the old record's
// values are still read.
TEST_F(PlayerContextTest, AFullUpdateReportsMasteriesOfTheRecordHeldBefore) {
    PlayerContext player(hub, PlayerContextJoin(R"({"eqp":{"eqp":{"8":{"itm":101101}}},"wtp":1,
        "wvg":[{"wtp":1,"bfy":10},{"wtp":4,"bfy":5}]})"));
    std::vector<std::string> seen;
    hub.OnUpdateTopFamiliarity.Subscribe([&](WeaponType t, float v) { seen.push_back("top " + std::to_string(int(t)) + " " + Num(v)); });
    hub.OnUpdateEquipFamiliarity.Subscribe([&](WeaponType t, float v) { seen.push_back("equip " + std::to_string(int(t)) + " " + Num(v)); });
    player.UpdateFieldCharacter(Character(R"({"eqp":{"eqp":{"8":{"itm":101101}}},"wtp":1,
        "wvg":[{"wtp":1,"bfy":10},{"wtp":4,"bfy":30}]})"));
    // The top kind is already 4, the best of the new record with 30 against 10, but the value
    // beside it is the 5 held before. The equipped kind 1 has 10 in both records.
    EXPECT_EQ(seen, (std::vector<std::string>{"top 4 5", "equip 1 10"}));
    EXPECT_EQ(player.topFamiliarityType, ZuE_WEAPON_TYPE::BLUNT);
}

TEST_F(PlayerContextTest, InitAddsTheSkillsOfTheMapThePotentialAndTheFirstMainPerk) {
    // The rows differ in two fields the result depends on. With this map, `mtp` 1 and 10 pass and
    // 2 does not; `shd` 1 and 3 are taken as character skills, while 2 marks an item skill.
    GameDB::set_skill(std::make_shared<SkillDB>(pf::FromJson<SkillDB::Model>(R"({"skillData":[
        {"rid":1001,"sid":1001,"stp":2,"shd":1,"mtp":1},
        {"rid":1002,"sid":1002,"stp":2,"shd":1,"mtp":2},
        {"rid":1003,"sid":1003,"stp":1,"shd":3,"mtp":10},
        {"rid":1004,"sid":1004,"stp":2,"shd":2,"mtp":1},
        {"rid":1005,"sid":1005,"stp":2,"shd":3,"mtp":1},
        {"rid":1006,"sid":1006,"stp":1,"shd":1,"mtp":10},
        {"rid":1007,"sid":1007,"stp":1,"shd":1,"mtp":10},
        {"rid":11003,"sid":11003,"stp":2,"shd":2,"mtp":10}]})")));
    // 1001 stands in the list twice, so that the second one is refused with the log line counted
    // at the end.
    GameDB::set_character(std::make_shared<CharacterDB>(pf::FromJson<CharacterDB::Model>(
        R"({"characters":[{"cod":1,"acs":[101],"skil":[1001,1002,1003,1004,1001]}]})")));
    // Perk 1 has `plv` 100 and is passed over, perk 2 names a skill without a row, perk 3 gives
    // 1006. Perk 4 would give 1007 but comes after the one perk skill allowed.
    GameDB::set_perk(std::make_shared<PerkDB>(pf::FromJson<PerkDB::Model>(R"({"perkData":[
        {"rid":1,"plv":100,"ski":1007},{"rid":2,"plv":1,"ski":9999},{"rid":3,"plv":1,"ski":1006},
        {"rid":4,"plv":1,"ski":1007}]})")));
    // Drops what setting the tables may have logged, so the count below covers the player alone.
    log.Clear();

    GameContext game(hub);
    game.mapType = MapType::TARSEL;
    PlayerContext player(hub, PlayerContextJoin(R"({"cls":1,"psi":1005,"pkl":[1,2,3,4],
        "sbl":[{"ski":1001,"stc":2,"stm":3},{"ski":11003,"rco":5}]})"));
    // Has to be set before Init, which chooses the skills by the map of the game.
    player.game = &game;
    player.Init();

    std::vector<int> ids;
    for (const auto& context : player.characterSkillContextList) ids.push_back(context->GetSkillId());
    // 1001 and 1003 come from the character, 1005 from `psi` and 1006 from the perks, in that
    // order.
    EXPECT_EQ(ids, (std::vector<int>{1001, 1003, 1005, 1006}))
        << "the other map's row and the item row are passed over; one perk skill";
    EXPECT_EQ(player.FindSkillContext(1001)->stack, 2) << "initialised from its status";
    // 11003 comes from the status list of the join record, not from the character's skills, and
    // lands in the item list.
    ASSERT_EQ(player.itemSkillContextList.size(), 1u);
    EXPECT_EQ(player.FindItemSkillContext(11003), player.itemSkillContextList.front().get());
    int duplicates = 0;
    for (const std::string& line : log.Texts()) duplicates += line == "[PlayerContext] Duplciated specialty";
    EXPECT_EQ(duplicates, 1);
}

TEST_F(PlayerContextTest, MutingANewNicknameAppendsItAndAgainOnlyChangesTheFlag) {
    PlayerContext player(hub);
    player.Mute("Ash", true);
    // Unmuting keeps the entry and turns its flag off, so the list still holds one name while
    // IsMuteUser answers false.
    player.Mute("Ash", false);
    ASSERT_EQ(player.fieldCharacter->muteList.size(), 1u);
    EXPECT_FALSE(player.IsMuteUser("Ash"));
    player.Mute("Wolfram", true);
    EXPECT_TRUE(player.IsMuteUser("Wolfram"));
    // Each of the three calls is announced, the one that just changes a flag included.
    EXPECT_EQ(Take(), (std::vector<std::string>{"mute", "mute", "mute"}));
    EXPECT_EQ(player.emojiName(), "default") << "no emoticon in the record";
}

TEST_F(PlayerContextTest, MovingAnnouncesTheTeamOnlyInTheTeamModes) {
    GameContext game(hub);
    PlayerContext player(hub);
    player.game = &game;
    for (auto [mode, expected] : {std::pair{20, std::vector<std::string>{"field"}},
                                  std::pair{40, std::vector<std::string>{"field", "team players"}},
                                  std::pair{41, std::vector<std::string>{"field", "team players"}}}) {
        game.mode = mode;
        // The same area is set three times and is announced each time, even when the value does
        // not change.
        player.SetCurrentFieldType(5);
        EXPECT_EQ(Take(), expected) << mode;
    }
    EXPECT_EQ(player.currentFieldType, 5);
}

TEST_F(PlayerContextTest, TheBarFractionsOfAnEmptyRecordAreZeroNotNaN) {
    PlayerContext player(hub); // the scripted tutorial starts so: every value 0
    // 0 divided by 0 would give NaN for a float, which no comparison with 0 would accept.
    EXPECT_EQ(player.GetHealthFraction(), 0.0f);
    EXPECT_EQ(player.GetStaminaFraction(), 0.0f);
    player.UpdateCharacterHealth(50, 200);
    player.UpdateCharacterStamina(10, -1);
    // 50 / 200 = 0.25; a plain division for the stamina would give 10 / -1 = -10.
    EXPECT_FLOAT_EQ(player.GetHealthFraction(), 0.25f);
    EXPECT_EQ(player.GetStaminaFraction(), 0.0f) << "a maximum below 0 counts as none";
}

TEST_F(PlayerContextTest, EquipmentWithoutARecordIsRefusedWithALogLine) {
    PlayerContext player(hub);
    int updates = 0;
    hub.OnEquipmentsUpdated.Subscribe([&](const Equipments&) { ++updates; });
    // Errors() is compared as a whole, so lines from before the call have to go.
    log.Clear();
    player.UpdateEquipments(nullptr);
    EXPECT_EQ(updates, 0);
    EXPECT_EQ(log.Errors(), (std::vector<std::string>{"[UpdateEquipments] Equipments is null"}));
}

} // namespace

namespace {

// Follows effects and item skills from the join record through later notifications; an effect
// already held is updated in place and not activated again.
TEST_F(PlayerContextTest, StatusEffectsAndItemSkillsFollowTheServersStates) {
    // Set before the player is built, because the constructor already looks up the rows for the
    // effects of the join record.
    GameDB::set_skill(std::make_shared<SkillDB>(pf::FromJson<SkillDB::Model>(R"({"skillData":[
        {"rid":10008,"sid":10008,"stp":4},{"rid":11003,"sid":11003,"stp":2,"shd":2}]})")));
    std::vector<std::string> seen;
    // Subscribed before the player exists, otherwise the empty list after the join would prove
    // nothing.
    hub.OnStatusEffectActivated.Subscribe([&](StatusEffectContext& c) { seen.push_back("activated " + std::to_string(c.skillId)); });
    hub.OnStatusEffectUpdated.Subscribe([&](StatusEffectContext& c) { seen.push_back("updated " + std::to_string(c.stackCount)); });
    hub.OnItemSkillActivated.Subscribe([&](ItemSkillContext&) { seen.push_back("item on"); });
    hub.OnItemSkillDeactivated.Subscribe([&](ItemSkillContext&) { seen.push_back("item off"); });

    PlayerContext player(hub, PlayerContextJoin("{}", R"("skillEffects":[{"ski":10008,"stk":1},{"ski":4242}])"));
    EXPECT_EQ(player.effectContextList.size(), 1u) << "an effect without a skill row is passed over";
    EXPECT_TRUE(seen.empty()) << "the join record's effects raise nothing";

    // 10008 is known from the join, so this raises an update with the new stack of 2 and no
    // activation.
    player.UpdateEffectContext(StatusEffect(10008, 2, 3, 5, true));
    player.UpdateEffectContext(StatusEffect(4242, 1, 1, 5, true));
    const std::vector<std::string> errors = log.Errors();
    for (const char* line : {"[PlayerContext] status effect 4242 has no skill row",
                             "[PlayerContext.UpdateEffectContext] status effect 4242 has no skill row"})
        EXPECT_NE(std::find(errors.begin(), errors.end(), line), errors.end())
            << line << ": an effect without a row is logged at the join and on its notification";
    // The unknown 4242 stands first on purpose: one held effect among the ids is enough for true,
    // wherever it is in the list.
    const std::vector<std::int32_t> ids{4242, 10008};
    EXPECT_TRUE(player.IsContainEffectAtLeast(&ids));
    // A null list counts as holding none of the effects. The cast gives the null the same pointer
    // type as the call above.
    EXPECT_FALSE(player.IsContainEffectAtLeast(static_cast<const std::vector<std::int32_t>*>(nullptr)));
    player.RemoveEffectContext(10008);
    // With 10008 gone just 4242 is left in the list, which was never taken in for want of a row.
    EXPECT_FALSE(player.IsContainEffectAtLeast(&ids));

    player.AddItemSkillContext(pf::FromJson<SkillStatus>(R"({"ski":11003,"stc":1})"));
    player.RemoveItemSkillContext(11003);
    // Removing it again finds no context and raises nothing, hence a single "item off" in the list
    // below.
    player.RemoveItemSkillContext(11003);
    EXPECT_TRUE(player.itemSkillContextList.empty());
    // Removing the effect 10008 left no entry here: none of the four events subscribed above is
    // raised for it.
    EXPECT_EQ(seen, (std::vector<std::string>{"updated 2", "item on", "item off"}));
}

} // namespace
