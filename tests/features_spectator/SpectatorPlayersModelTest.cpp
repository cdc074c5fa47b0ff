// The spectated players: the start record, the followed player, what each
// released action does to the players (kills, wounds, equipment, stance,
// areas, skills), the skill count-downs and the bad input that must leave
// the model as it was.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "features/spectator/core/SpectateEventManager.h"
#include "features/spectator/model/SpectatorContext.h"
#include "platform/lib/DateTime.h"
#include "platform/lib/TimeSpan.h"
#include "platform/lib/WallClock.h"
#include "tests/features_spectator/SpectatorModelFixture.h"

namespace spectator_model_test {
namespace {

using Duskwarden::Model::FieldItem;
using Duskwarden::Model::FightAddtionalEffect;
using Duskwarden::Model::WoundType;
using Duskwarden::Model::ZuE_WEAPON_TYPE;

// Drives the spectator model without any view: a start record makes the players, hand-built
// actions go through UpdateStatus, and the results are read from the players, the log and the
// event manager. PlayersHubCounts records what the event manager tells its listeners, so a test
// can tell a changed model from an announced one. Skill count-downs advance only with the engine's
// frames and are counted as observers of IngameProgress. Tests that loop over cases destroy the
// root between them, because a later start record leaves known players as they are.
FieldItem PlayersItem(std::int32_t code) {
    FieldItem item;
    item.item = code;
    item.fieldItemCode = "f" + std::to_string(code);
    return item;
}

// Counts or lists each notice in the order it arrives, so a test can check the number of notices
// as well as their sequence.
struct PlayersHubCounts {
    int updates = 0, logs = 0;
    std::vector<std::int32_t> fields;
    std::vector<std::int32_t> skillUpdates, skillRemovals;
    void Update() { ++updates; }
    void Log(const BattleActionSet&) { ++logs; }
    void Field(std::int32_t field) { fields.push_back(field); }
    void Skill(std::int64_t, PlayerSkillContext& skill) { skillUpdates.push_back(skill.skillId); }
    void Removed(std::int64_t, std::int32_t skillId) { skillRemovals.push_back(skillId); }
    // Called after Watch in these tests, so notices sent while the start record is taken in are
    // not counted. The object is registered by address and must stay in place while the root can
    // still send to it.
    void Listen(SpectateEventManager& hub) {
        hub.OnUpdate.Add(this, &PlayersHubCounts::Update);
        hub.OnReceiveLog.Add(this, &PlayersHubCounts::Log);
        hub.OnFieldUpdate.Add(this, &PlayersHubCounts::Field);
        hub.OnUpdatePlayerSkillStatus.Add(this, &PlayersHubCounts::Skill);
        hub.OnRemovePlayerSkillStatus.Add(this, &PlayersHubCounts::Removed);
    }
};

using SpectatorPlayersTest = SpectatorModelTest;

TEST_F(SpectatorPlayersTest, StartRecordAddsPlayersOnceWithWeaponGradeAndSkills) {
    PlayerInformation armed = Player(11);
    armed.equipments.emplace();
    // The equipment map is keyed by the number of the item type, so the weapon has to be stored
    // under WEAPON to be found.
    armed.equipments->equips[static_cast<std::int32_t>(Duskwarden::Model::ItemType::WEAPON)] = PlayersItem(kMixedBlade);
    // The first two numbers after the weapon type are added up: blade gives 1 + 0 = 1 and stab 1 +
    // 2 = 3, so the mixed blade counts as a stab weapon.
    armed.weaponVeteranGrades = std::vector<Duskwarden::Model::FamiliarityStatus>{{ZuE_WEAPON_TYPE::BLADE, 1, 0, 0},
                                                                                  {ZuE_WEAPON_TYPE::STAB, 1, 2, 0}};
    // Skill 999 has no table row and stands between two that do, which shows that it is skipped
    // without stopping the rest of the list.
    armed.skillStatusList = {Status(kCombatSkill, 5), Status(999, 5), Status(kEffectSkill, 3)};
    SpectatorContext& context = Watch({armed, Player(12), Player(11, kSlum)});

    ASSERT_EQ(context.playerList().size(), 2u);
    EXPECT_EQ(context.playerList()[0]->userNum, 11);
    EXPECT_EQ(context.playerList()[1]->userNum, 12);
    EXPECT_EQ(context.currentUserNum(), 11);
    const SpectatorPlayerInformation* first = context.GetPlayerInfo(11);
    EXPECT_EQ(first->currentFieldType, kHarbor) << "the repeated record is not taken";
    EXPECT_EQ(first->weaponType, ZuE_WEAPON_TYPE::STAB) << "stab is known better";
    ASSERT_EQ(first->skillContexts.size(), 2u) << "a skill without row makes no context";
    EXPECT_EQ(first->skillContexts[0]->skillId, kCombatSkill);
    EXPECT_FLOAT_EQ(first->skillContexts[0]->duration, 4.9f) << "sent time less half the latency";
    int warnings = 0;
    // Counted instead of asked through Logged, since the repeated player must be warned of exactly
    // once.
    for (const std::string& line : log.Texts())
        warnings += line.find("<userNum 11> player is already exist") != std::string::npos;
    EXPECT_EQ(warnings, 1);

    // A later record (a rejoin) adds the new players and keeps the known.
    Watch({Player(13), Player(12, kChurch)});
    // The same context reference is still read here: the second record goes into the existing
    // root. It also moves the followed player to its own first entry, 13.
    EXPECT_EQ(context.playerList().size(), 3u);
    EXPECT_EQ(context.GetPlayerInfo(12)->currentFieldType, kHarbor);
    EXPECT_EQ(context.currentUserNum(), 13);
}

TEST_F(SpectatorPlayersTest, WeaponTypeOfTheMixedBladeAndFamiliarity) {
    struct Case {
        const char* what;
        bool equipped;
        std::optional<std::vector<Duskwarden::Model::FamiliarityStatus>> grades;
        ZuE_WEAPON_TYPE weapon;
        float mixed;
    };
    // The mixed blade takes the greater of the two familiarities, and stab must be strictly
    // greater to win. Blade 2 + 0 against stab 2 + 1 gives stab with 3, while 2 + 0 against 1 + 1
    // is a tie and stays blade with 2. A missing entry or a missing list counts as 0.
    const Case cases[] = {
        {"no equipment: fists", false, std::nullopt, ZuE_WEAPON_TYPE::PUNCH, 0},
        {"stab better",
         true,
         {{{ZuE_WEAPON_TYPE::BLADE, 2, 0, 0}, {ZuE_WEAPON_TYPE::STAB, 2, 1, 0}}},
         ZuE_WEAPON_TYPE::STAB,
         3},
        {"equal: blade",
         true,
         {{{ZuE_WEAPON_TYPE::BLADE, 2, 0, 0}, {ZuE_WEAPON_TYPE::STAB, 1, 1, 0}}},
         ZuE_WEAPON_TYPE::BLADE,
         2},
        {"no stab entry: blade", true, {{{ZuE_WEAPON_TYPE::BLADE, 0, 1, 0}}}, ZuE_WEAPON_TYPE::BLADE, 1},
        {"no list: blade", true, std::nullopt, ZuE_WEAPON_TYPE::BLADE, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        PlayerInformation record = Player(1);
        if (c.equipped) {
            record.equipments.emplace();
            record.equipments->equips[static_cast<std::int32_t>(Duskwarden::Model::ItemType::WEAPON)] = PlayersItem(
                kMixedBlade);
        }
        record.weaponVeteranGrades = c.grades;
        // The player is built straight from the record, with no root, as weapon type and
        // familiarity need only the record and the item table.
        SpectatorPlayerInformation player(record);
        EXPECT_EQ(player.InitializeWeaponType(), c.weapon);
        EXPECT_FLOAT_EQ(player.GetFamiliarity(ZuE_WEAPON_TYPE::BLADE_STAB), c.mixed);
    }
    EXPECT_TRUE(Logged("GetPrimitiveFamilarityValue Failed : weaponVeteranGrades is null : type =BLADE"));
}

TEST_F(SpectatorPlayersTest, ChangeTargetRefusesTheSameAndAClickWithinASecond) {
    pf::ManualWallClock clock(pf::DateTime(2027, 1, 1, 12, 0, 0));
    SpectatorContext& context = Watch({Player(1, kHarbor), Player(2, kSlum), Player(3, kChurch)});
    PlayersHubCounts hub;
    hub.Listen(context.eventManager());

    // The first player of the record is followed from the start, so this asks for no change and
    // must send no notice.
    EXPECT_FALSE(context.ChangeTarget(1, true)) << "already followed";
    EXPECT_EQ(hub.updates, 0);
    EXPECT_TRUE(hub.fields.empty());

    EXPECT_TRUE(context.ChangeTarget(2, true));
    EXPECT_EQ(hub.updates, 1);
    EXPECT_EQ(hub.fields, (std::vector<std::int32_t>{kSlum}));
    clock.Advance(pf::TimeSpan::FromMilliseconds(999));
    EXPECT_FALSE(context.ChangeTarget(3, true)) << "within a second of the last click";
    // This change is made 999 ms after the accepted click and does not restart the wait. If it
    // did, the click on player 1 a millisecond later would be refused.
    EXPECT_TRUE(context.ChangeTarget(3, false)) << "not a click: never held back";
    clock.Advance(pf::TimeSpan::FromMilliseconds(1));
    EXPECT_TRUE(context.ChangeTarget(1, true)) << "a second after the last accepted click";
    clock.Advance(pf::TimeSpan::FromMilliseconds(999));
    EXPECT_FALSE(context.ChangeTarget(2, true));
    EXPECT_EQ(context.currentUserNum(), 1);
    // The refused click a millisecond ago does not count as the last one; the second is measured
    // from the accepted click only.
    clock.Advance(pf::TimeSpan::FromMilliseconds(1));
    EXPECT_TRUE(context.ChangeTarget(2, true));

    // The number is kept even though no player has it. Callers therefore have to expect a null
    // current() while IsTargetedPlayer still answers true.
    EXPECT_TRUE(context.ChangeTarget(77, false)) << "an unknown player may be followed";
    EXPECT_EQ(context.current(), nullptr);
    EXPECT_TRUE(context.IsTargetedPlayer(77));
    EXPECT_FALSE(context.IsTargetedPlayer(2));
    EXPECT_TRUE(Logged("[AllPlayerInformation.GetPlayer] <userNum 77> player is null"));
}

TEST_F(SpectatorPlayersTest, KillsAndHitsAtTheirListedPlayers) {
    struct Case {
        const char* what;
        BattleActionSet action;
        bool deadBefore; // player 2's state before
        bool actorDead, victimDead;
        std::int32_t actorKills;
    };
    // The animal is listed with player number 0, so it matches no player.
    const UnitInfo victim{2, 0}, animal{0, 4};
    // The victims are the listed units, and a kill with an empty list means that the actor itself
    // died. The animal next to player 2 adds nothing to the kill count, which stays 1, but an
    // unknown victim such as 55 still counts for the actor. Hits and animal kills never change the
    // dead flag, in either direction.
    const Case cases[] = {
        {"a kill of a player and an animal", Action(BattleActionType::KILL_CHARACTER, 1, {victim, animal}), false,
         false, true, 1},
        {"a kill without a list: the actor died", Action(BattleActionType::KILL_CHARACTER, 1), false, true, false, 0},
        {"an animal kill naming a dead player does not revive it", Action(BattleActionType::KILL_MONSTER, 1, {victim}),
         true, false, true, 0},
        {"a hit on a dead player does not revive it", Action(BattleActionType::PLAYER_HIT, 1, {victim}), true, false,
         true, 0},
        {"a hit on a living player leaves it alive", Action(BattleActionType::MONSTER_HIT, 1, {victim}), false, false,
         false, 0},
        {"a kill by an unknown actor still kills", Action(BattleActionType::KILL_CHARACTER, 99, {victim}), false, false,
         true, 0},
        {"an unknown victim is skipped", Action(BattleActionType::KILL_CHARACTER, 1, {UnitInfo{55, 0}}), false, false,
         false, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Without a new root the next record would find players 1 and 2 already known and keep
        // them, with the deaths and kills of the case before.
        Spectator::Destroy();
        PlayerInformation second = Player(2);
        second.isDead = c.deadBefore;
        SpectatorContext& context = Watch({Player(1), second});
        context.UpdateStatus(&c.action);
        EXPECT_EQ(context.GetPlayerInfo(1)->isDead, c.actorDead);
        EXPECT_EQ(context.GetPlayerInfo(2)->isDead, c.victimDead);
        EXPECT_EQ(context.GetPlayerInfo(1)->characterKillCount, c.actorKills);
        EXPECT_EQ(context.GetAliveCount(), 2 - int(c.actorDead) - int(c.victimDead));
    }
}

TEST_F(SpectatorPlayersTest, WoundsFromEffectsAndFirstAid) {
    struct Case {
        const char* what;
        std::vector<WoundType> before;
        BattleActionSet action;
        std::vector<WoundType> after;
    };
    using BAT = BattleActionType;
    const std::vector<WoundType> three{WoundType::HEAD, WoundType::ARM, WoundType::LEG};
    // An effect travels as the text of its number in the first parameter, so the enum value is
    // turned into a string here.
    const auto effect = [](FightAddtionalEffect e) {
        return Action(BAT::FIGHT_ADDITIONAL_EFFECT, 1, {}, std::to_string(static_cast<int>(e)));
    };
    // The two parameters of first aid name the wounds that remain, not the ones healed: "2" with
    // "0" leaves the arm, "4" with "1" leaves head and leg. Both must be readable before anything
    // changes, so "2" with "x" keeps all three. A new wound is added at the end of the list, and
    // one that is already there is not added twice.
    const Case cases[] = {
        {"first aid keeps the one named", three, Action(BAT::FIRST_AID, 1, {}, "2", "0"), {WoundType::ARM}},
        {"first aid keeping two", three, Action(BAT::FIRST_AID, 1, {}, "4", "1"), {WoundType::HEAD, WoundType::LEG}},
        {"first aid naming none heals all", three, Action(BAT::FIRST_AID, 1, {}, "0", "0"), {}},
        {"first aid with an unreadable parameter changes nothing", three, Action(BAT::FIRST_AID, 1, {}, "2", "x"),
         three},
        {"first aid without parameters changes nothing", three, Action(BAT::FIRST_AID, 1), three},
        {"a critical hit is no wound", {}, effect(FightAddtionalEffect::CRITICAL), {}},
        {"a leg wound", {WoundType::HEAD}, effect(FightAddtionalEffect::WOUND_LEG), {WoundType::HEAD, WoundType::LEG}},
        {"a leg wound again", {WoundType::LEG}, effect(FightAddtionalEffect::WOUND_LEG), {WoundType::LEG}},
        {"an unreadable effect",
         {WoundType::LEG},
         Action(BAT::FIGHT_ADDITIONAL_EFFECT, 1, {}, "leg"),
         {WoundType::LEG}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Spectator::Destroy();
        SpectatorContext& context = Watch({Player(1)});
        // The wounds are written into the model directly, so each case starts from a known list
        // without first sending actions to build it.
        context.GetPlayerInfo(1)->wounds = c.before;
        context.UpdateStatus(&c.action);
        EXPECT_EQ(context.GetPlayerInfo(1)->wounds, c.after);
    }
    EXPECT_TRUE(Logged("\"pt\" is no number (\"x\")"));
}

TEST_F(SpectatorPlayersTest, UpdateSetStanceAndAreaOfTheActor) {
    PlayerInformation record = Player(1);
    // Player 1 gets an inventory, an ability record and equipment, while player 2 gets none of
    // them; the last check relies on player 2 having no ability record.
    record.inventory.emplace();
    record.characterAbility.emplace();
    record.equipments.emplace();
    record.equipments->equips[3] = PlayersItem(kHelmet);
    SpectatorContext& context = Watch({record, Player(2)});
    PlayersHubCounts hub;
    hub.Listen(context.eventManager());

    BattleActionSet update = Action(BattleActionType::UPDATE_STATUS, 1);
    update.updateInfoSet.emplace();
    update.updateInfoSet->currenHp = 40;
    update.updateInfoSet->maxHp = 80;
    update.updateInfoSet->level = 3;
    update.updateInfoSet->offence = 12;
    update.updateInfoSet->weaponType = ZuE_WEAPON_TYPE::GUN;
    // The list replaces the whole equipment: the helmet from the start record goes, the mixed
    // blade comes in, and 9999 is dropped for want of an item row.
    update.updateInfoSet->equipmentItems = {PlayersItem(kMixedBlade), PlayersItem(9999)};
    update.updateInfoSet->inventoryItems = {PlayersItem(kFood)};
    context.UpdateStatus(&update);
    SpectatorPlayerInformation* player = context.GetPlayerInfo(1);
    ASSERT_EQ(player->equipments->equips.size(), 1u) << "an item without row is left out";
    EXPECT_EQ(player->equipments->equips.begin()->second.item, kMixedBlade);
    ASSERT_EQ(player->inventory->FieldItems.size(), 1u);
    EXPECT_FLOAT_EQ(player->characterAbility->health, 40);
    EXPECT_EQ(player->characterAbility->level, 3);
    EXPECT_FLOAT_EQ(player->GetHealthRatio(), 0.5f);
    EXPECT_FLOAT_EQ(player->CharacterOffence, 12);
    EXPECT_EQ(player->weaponType, ZuE_WEAPON_TYPE::GUN);
    EXPECT_EQ(hub.updates, 1);
    EXPECT_EQ(hub.logs, 1);

    // Two items of one kind: logged, the equipment stays.
    update.updateInfoSet->equipmentItems = {PlayersItem(kHelmet), PlayersItem(kHelmet)};
    // Both helmets would take the same place, so the whole new list is refused and the blade from
    // the update before remains.
    context.UpdateStatus(&update);
    EXPECT_EQ(player->equipments->equips.begin()->second.item, kMixedBlade);
    // The only error so far is the one for the doubled helmet; leaving out 9999 did not log an
    // error.
    EXPECT_EQ(log.Errors().size(), 1u);

    // UpdateStatus takes a pointer, so the lambda's own copy gives a temporary action an address
    // for the length of the call.
    const auto release = [&context](BattleActionSet action) { context.UpdateStatus(&action); };
    release(Action(BattleActionType::CHANGE_STANCE, 1, {}, "1"));
    EXPECT_EQ(player->characterStance, Duskwarden::Model::CharacterStance::BATTLE);
    release(Action(BattleActionType::CHANGE_STANCE, 1, {}, ""));
    EXPECT_EQ(player->characterStance, Duskwarden::Model::CharacterStance::BATTLE) << "unreadable: kept";

    BattleActionSet move = Action(BattleActionType::SHIFT_FIELD, 1);
    move.fieldType = kSlum;
    context.UpdateStatus(&move);
    EXPECT_EQ(player->currentFieldType, kSlum);
    EXPECT_EQ(hub.fields, (std::vector<std::int32_t>{kSlum}));
    // The area lists follow the move: player 1 is now the one in the slum and player 2 is left
    // alone in the harbour.
    EXPECT_EQ(context.AllPlayer().GetPlayers(kSlum).size(), 1u);
    EXPECT_EQ(context.AllPlayer().GetPlayers(kHarbor).size(), 1u);
    move.fieldType = 0;
    context.UpdateStatus(&move);
    EXPECT_EQ(player->currentFieldType, kSlum) << "area 0 is no move";

    // A ratio over no maximum reads 0, not a non-number.
    player->characterAbility->maxHealth = 0;
    EXPECT_EQ(player->GetHealthRatio(), 0.0f);
    EXPECT_EQ(context.GetPlayerInfo(2)->GetHealthRatio(), 0.0f) << "no ability record";
}

TEST_F(SpectatorPlayersTest, BadActionsLeaveTheModelAndStillReachTheLog) {
    SpectatorContext& context = Watch({Player(1)});
    PlayersHubCounts hub;
    hub.Listen(context.eventManager());
    context.UpdateStatus(nullptr);
    EXPECT_EQ(hub.updates + hub.logs, 0) << "no action: nothing";

    // The unknown kind carries an actor, a victim and both parameters, so the test would notice if
    // it were handled like a kill or a hit.
    BattleActionSet odd = Action(static_cast<BattleActionType>(999), 1, {UnitInfo{1, 0}}, "1", "1");
    odd.updateInfoSet.reset();
    context.UpdateStatus(&odd);
    // This action has an area but no actor, so there is nobody to move and player 1 must stay in
    // the harbour.
    BattleActionSet noActor = Action(BattleActionType::SHIFT_FIELD);
    noActor.fieldType = kSlum;
    context.UpdateStatus(&noActor);
    BattleActionSet stranger = Action(BattleActionType::SKILL_DEACTIVE, 42);
    stranger.skillId = kCombatSkill;
    context.UpdateStatus(&stranger);

    const SpectatorPlayerInformation* player = context.GetPlayerInfo(1);
    EXPECT_FALSE(player->isDead);
    EXPECT_EQ(player->currentFieldType, kHarbor);
    // The null action is not among them: there is nothing to pass on, while the three odd ones are
    // announced although they change no player.
    EXPECT_EQ(hub.logs, 3) << "the views still hear of each";
    EXPECT_TRUE(hub.skillRemovals.empty());
    EXPECT_TRUE(Logged("[SpectatorContext.UpdateStatus] unknown action kind 999; the model stays"));
    EXPECT_TRUE(Logged("SKILL_DEACTIVE: <userNum 42> is no known player"));
}

TEST_F(SpectatorPlayersTest, SkillStatusesMakeUpdateAndEndContexts) {
    SpectatorContext& context = Watch({Player(1), Player(2)});
    PlayersHubCounts hub;
    hub.Listen(context.eventManager());
    SpectatorPlayerInformation* player = context.GetPlayerInfo(1);

    BattleActionSet skill = Action(BattleActionType::SKILL_UPDATE, 1);
    // Half the latency of 0.2 s comes off both times, so 2.1 becomes 2 and 4.1 becomes 4. Status
    // sets the greatest stack to one above the current, here 2.
    skill.skillStatus = Status(kCombatSkill, 2.1f, 4.1f, 1);
    context.UpdateStatus(&skill);
    ASSERT_EQ(player->skillContexts.size(), 1u);
    PlayerSkillContext* combat = player->FindSkillContext(kCombatSkill);
    EXPECT_FLOAT_EQ(combat->duration, 2);
    EXPECT_FLOAT_EQ(combat->cooltime, 4);
    EXPECT_EQ(combat->stackCount, 1);
    EXPECT_EQ(combat->maxStackCount, 2);
    // The context object itself is updated and not replaced, which is why the pointer taken above
    // can be read again after this call.
    skill.skillStatus = Status(kCombatSkill, 3.1f, 0, 2);
    context.UpdateStatus(&skill);
    EXPECT_EQ(player->skillContexts.size(), 1u) << "the same skill refreshes its context";
    EXPECT_EQ(combat->stackCount, 2);
    EXPECT_EQ(hub.skillUpdates, (std::vector<std::int32_t>{kCombatSkill, kCombatSkill}));

    skill.skillStatus = Status(kEffectSkill, 1.1f);
    context.UpdateStatus(&skill);
    skill.skillStatus = Status(4242, 1);
    context.UpdateStatus(&skill);
    ASSERT_EQ(player->skillContexts.size(), 2u) << "a skill without row makes none";

    // The count-down: the effect ends itself once its time is out; the
    // combat skill stays at 0.
    for (int i = 0; i < 11; ++i) Frame(0.1f);
    EXPECT_EQ(player->FindSkillContext(kEffectSkill), nullptr);
    EXPECT_EQ(hub.skillRemovals, (std::vector<std::int32_t>{kEffectSkill}));
    // The combat skill has 3 s to run and 4.1 s have passed by the end of this loop. Its context
    // waits at 0 for a SKILL_DEACTIVE, where the effect removed itself.
    for (int i = 0; i < 30; ++i) Frame(0.1f);
    ASSERT_NE(player->FindSkillContext(kCombatSkill), nullptr);
    EXPECT_EQ(combat->duration, 0.0f);
    EXPECT_EQ(combat->cooltime, 0.0f);

    BattleActionSet off = Action(BattleActionType::SKILL_DEACTIVE, 1);
    off.skillId = kCombatSkill;
    context.UpdateStatus(&off);
    EXPECT_TRUE(player->skillContexts.empty());
    // The potential was never active on this player, yet its removal is announced. Listeners must
    // accept the end of a skill they were never told about.
    off.skillId = kPotentialSkill;
    context.UpdateStatus(&off);
    EXPECT_EQ(hub.skillRemovals, (std::vector<std::int32_t>{kEffectSkill, kCombatSkill, kPotentialSkill}))
        << "a deactivation is told even without a context";
    EXPECT_EQ(IngameProgress::Instance()->ObserverCount(), 0u) << "no count-down left";
}

TEST_F(SpectatorPlayersTest, TheRootsEndEndsEveryCountDown) {
    PlayerInformation record = Player(1);
    record.skillStatusList = {Status(kCombatSkill, 5), Status(kEffectSkill, 5)};
    Watch({record});
    // Each running skill is one observer, so the two skills of the record make 2.
    EXPECT_EQ(IngameProgress::Instance()->ObserverCount(), 2u);
    Spectator::Destroy();
    Frame(0.1f);
    EXPECT_EQ(IngameProgress::Current(), nullptr);
    // A step longer than the 4.9 s left on either skill would bring any surviving count-down to
    // its end, after its player is gone.
    Frame(6);
}

// UpdatePlayer overwrites a known player, unlike a repeated start record, which leaves that player
// alone. What the new record does not carry, here skills and wounds, is cleared with it.
TEST_F(SpectatorPlayersTest, AStoredRecordReplacesTheKnownPlayerInPlace) {
    PlayerInformation record = Player(1);
    record.skillStatusList = {Status(kCombatSkill, 5)};
    SpectatorContext& context = Watch({record, Player(2)});
    SpectatorPlayerInformation* held = context.GetPlayerInfo(1);
    held->wounds = {WoundType::ARM};

    PlayerInformation renamed = Player(1, kChurch);
    renamed.userNickname = "renamed";
    context.AllPlayer().UpdatePlayer(&renamed);
    // A null record is ignored; the cast gives the null pointer the type of a player record.
    context.AllPlayer().UpdatePlayer(static_cast<const PlayerInformation*>(nullptr));
    const PlayerInformation third = Player(3);
    context.AllPlayer().UpdatePlayer(&third);
    // The player object keeps its address and its place in the list, so pointers taken before the
    // update stay valid and the order remains 1, 2, 3 with the new player last.
    EXPECT_EQ(context.GetPlayerInfo(1), held) << "a view's pointer stays good";
    EXPECT_EQ(held->userNickname, "renamed");
    EXPECT_EQ(held->currentFieldType, kChurch);
    EXPECT_TRUE(held->skillContexts.empty());
    EXPECT_TRUE(held->wounds.empty());
    std::vector<std::int64_t> order;
    for (const SpectatorPlayerInformation* p : context.playerList()) order.push_back(p->userNum);
    EXPECT_EQ(order, (std::vector<std::int64_t>{1, 2, 3}));
    EXPECT_EQ(IngameProgress::Instance()->ObserverCount(), 0u) << "the replaced skills stopped counting";
}

TEST_F(SpectatorPlayersTest, AchievementPerksNeedTheirPlaceInTheList) {
    PerkDB::Model perks;
    for (const std::int32_t id : {7, 8, 9}) {
        PerkData row;
        row.id = id;
        perks.perkData.push_back(row);
    }
    // The shared tables hold no perks, so this test installs its own; TearDown clears them with
    // the others.
    GameDB::set_perk(std::make_shared<PerkDB>(std::move(perks)));
    struct Case {
        std::vector<std::int32_t> ids;
        std::int32_t first, second; // 0: none
    };
    // The second entry of the list is the first achievement perk and the third entry is the second
    // one; the perk in front, 7, is returned by neither. An id without a row gives null for its
    // own place only, so {7, 99, 9} yields none and 9, and the 9 does not move up.
    const Case cases[] = {{{7, 8, 9}, 8, 9}, {{7, 8}, 8, 0}, {{7}, 0, 0}, {{}, 0, 0}, {{7, 99, 9}, 0, 9}};
    for (const Case& c : cases) {
        PlayerInformation record = Player(1);
        record.perkIdList = c.ids;
        const SpectatorPlayerInformation player(record);
        const PerkData* first = player.GetFirstAchievementPerkData();
        const PerkData* second = player.GetSecondAchievementPerkData();
        EXPECT_EQ(first ? first->id : 0, c.first);
        EXPECT_EQ(second ? second->id : 0, c.second);
    }
}

} // namespace
} // namespace spectator_model_test
