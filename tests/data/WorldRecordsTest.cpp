// The island's records: the mini-map's areas and their rules, area effects,
// the restriction schedule, the location view, installed objects, supplies,
// wild animals and the announcements, decoded from the battle server's
// messages.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "data/model/WorldRecords.h"
#include "platform/lib/DateTime.h"
#include "platform/lib/Json.h"
#include "platform/lib/TimeZone.h"
#include "tests/data/BattleRecordsFixture.h"

namespace {

using namespace Duskwarden::Model;

// Adds nothing of its own: the log, SetTexts and playMode that the tests use come from the base
// fixture. The class gives the tests their suite name.
class WorldRecordsTest : public dw::test::BattleRecordsFixture {};

// "For good" takes the Ban status with a count of exactly 0, and "reserved for good" takes PreBan
// with exactly 0. A count of -1 does not qualify, and neither does the ForeverBan status, whose
// name suggests otherwise.
TEST_F(WorldRecordsTest, AnAreaIsRestrictedForGoodOnlyWithNoStepLeft) {
    const struct {
        FieldStatus status;
        int remain;
        bool forever;
        bool reserved;
    } cases[] = {
        {FieldStatus::Ban, 0, true, false},    {FieldStatus::Ban, 1, false, false},
        {FieldStatus::PreBan, 0, false, true}, {FieldStatus::PreBan, 1, false, false},
        {FieldStatus::ForeverBan, 0, false, false}, {FieldStatus::Normal, 0, false, false},
        {FieldStatus::Ban, -1, false, false},
    };
    // One map serves all the cases. The first SetFieldInfo creates area 7 and the later ones
    // update it, which is why a single entry remains at the end.
    FieldInformation map;
    for (const auto& c : cases) {
        // Packs the status and the count into one number, so a failing case can be told from the
        // trace.
        SCOPED_TRACE(static_cast<int>(c.status) * 10 + c.remain);
        const MiniMapData area(c.status, c.remain);
        EXPECT_EQ(area.IsForeverRestriction(), c.forever);
        EXPECT_EQ(area.IsReservedForeverRestriction(), c.reserved);
        map.SetFieldInfo(7, c.status, c.remain); // an existing area takes both values
        EXPECT_EQ(map.IsForeverRestriction(7), c.forever);
        EXPECT_EQ(map.IsReservedForeverRestriction(7), c.reserved);
    }
    EXPECT_EQ(map.fieldInfos().size(), 1u);

    // Counting down: the count set on its own moves the answer.
    MiniMapData area(FieldStatus::Ban, 2);
    // The status stays Ban while the count goes from 2 to 1 to 0; the answer turns true at 0
    // alone.
    area.SetRestrictionRemainCount(1);
    EXPECT_FALSE(area.IsForeverRestriction());
    area.SetRestrictionRemainCount(0);
    EXPECT_TRUE(area.IsForeverRestriction());
}

TEST_F(WorldRecordsTest, TheMapKnowsOnlyItsAreas) {
    FieldInformation map;
    // The values of a new map: 180 seconds left and the radar off.
    EXPECT_EQ(map.remainSec(), 180);
    EXPECT_FALSE(map.isRader());
    map.UseRadar(true);
    EXPECT_TRUE(map.isRader());

    map.SetFieldInfo(3, FieldStatus::Normal, 2);
    MiniMapData* area = map.GetFieldData(3);
    ASSERT_NE(area, nullptr);
    area->userCount = 4;
    // Setting an area again changes its status and count in place. The user count of 4 set through
    // the pointer survives, so the area is not replaced by a new one.
    map.SetFieldInfo(3, FieldStatus::Ban, 0);
    EXPECT_EQ(map.GetFieldData(3)->userCount, 4); // the same area, updated
    EXPECT_EQ(map.GetFieldData(3)->status, FieldStatus::Ban);
    EXPECT_EQ(map.GetFieldData(4), nullptr);

    // Clears earlier messages so that the two below can be compared exactly. Asking about an
    // unknown area answers false and logs one message per question.
    log.Clear();
    EXPECT_FALSE(map.IsForeverRestriction(4));
    EXPECT_FALSE(map.IsReservedForeverRestriction(4));
    EXPECT_EQ(log.Texts(), (std::vector<std::string>{"[FieldInfomation.IsForeverRestricton] field does not exist.",
                                                     "[FieldInfomation.IsReservedForeverRestriction] field does not exist."}));
}

// InitFieldStatusSet treats an effect by its skill. The filming skills move trailStatus and leave
// no active skill behind, ordinary skills are marked active, and an id without a skill changes
// nothing.
TEST_F(WorldRecordsTest, AreaEffectsMarkSkillsAndTheFilming) {
    MiniMapData area(FieldStatus::Normal, 3);
    EXPECT_TRUE(area.IsEmpty());
    FieldStatusSet effect;
    effect.skillId = 13504; // filming starts
    area.InitFieldStatusSet(effect);
    EXPECT_EQ(area.trailStatus, TimeTrailStatus::FILMING);
    effect.skillId = 13506; // filming ends
    area.InitFieldStatusSet(effect);
    EXPECT_EQ(area.trailStatus, TimeTrailStatus::FILMING_COMPLETE);
    EXPECT_FALSE(area.IsActiveFieldSkill(Skill::TIME_TRAIL_END));
    effect.skillId = 4242; // no such skill: nothing changes
    area.InitFieldStatusSet(effect);
    // Resets the trail by hand, since a filming state alone keeps the area from being empty. The
    // area then counts as empty, so neither filming skill left an active mark.
    area.trailStatus = TimeTrailStatus::NONE;
    EXPECT_TRUE(area.IsEmpty());

    effect.skillId = 13501;
    area.InitFieldStatusSet(effect);
    EXPECT_TRUE(area.IsActiveFieldSkill(Skill::PEACEMAKER_E));
    EXPECT_FALSE(area.IsEmpty());
    // Switches the skill off, and with nothing else shown the area is empty again.
    area.ClearActiveFieldSkill();
    EXPECT_FALSE(area.IsActiveFieldSkill(Skill::PEACEMAKER_E));
    EXPECT_TRUE(area.IsEmpty());

    // Entries that are all off stay in place: the next one switched on is
    // the only one on.
    area.SetActiveFieldSkill(Skill::SMOKE_E, false);
    area.SetActiveFieldSkill(Skill::ARSON_E, false);
    area.ClearActiveFieldSkill();
    EXPECT_TRUE(area.IsEmpty());
    area.SetActiveFieldSkill(Skill::ARSON_E, true);
    EXPECT_TRUE(area.IsActiveFieldSkill(Skill::ARSON_E));
    EXPECT_FALSE(area.IsActiveFieldSkill(Skill::SMOKE_E));
}

// Each case adds exactly one thing to a fresh area, so every condition in IsEmpty is tested alone
// and cannot hide behind another.
TEST_F(WorldRecordsTest, AnAreaIsEmptyOnlyWithNothingShown) {
    const struct {
        const char* what;
        // A plain function pointer is enough because the lambdas capture nothing.
        void (*show)(MiniMapData&);
    } cases[] = {
        {"a wild animal", [](MiniMapData& a) { a.mob.push_back(7); }},
        {"a corpse", [](MiniMapData& a) { a.corpse.push_back(9007199254740993); }},
        {"a slayer", [](MiniMapData& a) { a.slayers.push_back(5); }},
        {"filming", [](MiniMapData& a) { a.trailStatus = TimeTrailStatus::FILMING_READY; }},
        {"a team-view animal", [](MiniMapData& a) { a.mob_team = 1; }},
        {"a doll", [](MiniMapData& a) { a.dolls = true; }},
        {"a hiding place", [](MiniMapData& a) { a.seekPlace = true; }},
        {"artistic material", [](MiniMapData& a) { a.torsoPlace = true; }},
        {"an active skill", [](MiniMapData& a) { a.SetActiveFieldSkill(Skill::SMOKE_E, true); }},
    };
    for (const auto& c : cases) {
        MiniMapData area(FieldStatus::Normal, 0);
        c.show(area);
        EXPECT_FALSE(area.IsEmpty()) << c.what;
    }
    // The opposite side of the rule: a restricted status, a negative team-view value and a user
    // count do not make an area non-empty.
    MiniMapData quiet(FieldStatus::Ban, 0);
    quiet.mob_team = -1; // at or below 0 shows nothing
    quiet.userCount = 6; // the radar's count is not drawn on the area
    EXPECT_TRUE(quiet.IsEmpty());
}

TEST_F(WorldRecordsTest, AnAreaEffectDecodesAndShowsByItsTargets) {
    // The texts are keyed 520 while the effect's skill id is 5020, so the text key is not the
    // skill id itself.
    SetTexts({{"Skill_Desc_Add/520", "more"}, {"Skill_Broadcast_Desc_Add/520", "told to all"},
              {"Skill/ActionLog/520", "blood drawn"}, {"Skill_Desc/520", "drains"}});
    auto effect = pf::FromJson<FieldStatusSet>(
        R"({"activeNow":true,"ftp":3,"ski":5020,"tml":12.5,"cnm":"철수","isi":true,"fet":11,"fat":4,"zzz":0})");
    EXPECT_TRUE(effect.activeNow);
    EXPECT_EQ(effect.EFieldType, ZuE_FieldStatus::SMOKE_SCREEN);
    EXPECT_FLOAT_EQ(effect.duration, 12.5f);
    EXPECT_EQ(effect.fieldEffectTarget, ZuE_FieldEffectTarget::CASTER_ONLY);
    EXPECT_EQ(effect.fieldActiveTarget, ZuE_FieldActiveTarget::CASTER_ONLY_INFO_BROADCAST);
    EXPECT_EQ(effect.GetName(), "흡혈");
    EXPECT_EQ(effect.GetDesc(), "drains");
    EXPECT_EQ(effect.GetIconSprite(), effect.skillData()->GetIconSprite());

    // Another player's caster-only effect: no icon, the broadcast text, red.
    EXPECT_FALSE(effect.IsShowSkillIcon());
    EXPECT_EQ(effect.GetDescAdd(), "told to all");
    EXPECT_EQ(effect.GetFrameColor(), effect.skillData()->GetFrameColor("철수"));
    // The same effect cast by the local player shows its icon and gives the private description in
    // place of the broadcast one.
    effect.casterName = kMe;
    EXPECT_TRUE(effect.IsShowSkillIcon());
    EXPECT_EQ(effect.GetDescAdd(), "more");
    effect.fieldEffectTarget = ZuE_FieldEffectTarget::ALL_ENEMY;
    // The target no longer hides the icon, so the message's own flag decides.
    effect.isShowSkillIcon = false;
    EXPECT_FALSE(effect.IsShowSkillIcon()); // the message's flag
    // With the effect announced to everyone, the caster's name stops mattering: the plain
    // description and the colour without a name are used again, even for another player.
    effect.fieldActiveTarget = ZuE_FieldActiveTarget::ALL;
    effect.casterName = "철수";
    EXPECT_EQ(effect.GetDescAdd(), "more");
    EXPECT_EQ(effect.GetFrameColor(), effect.skillData()->GetFrameColor());

    // Starts with old text to show that the output is written in both outcomes: filled on success,
    // and emptied when there is no text.
    std::string actionLog = "stale";
    EXPECT_TRUE(effect.TryGetActionLog(actionLog));
    EXPECT_EQ(actionLog, "blood drawn");
    effect.skillId = 3001; // a skill without an action-log text
    EXPECT_FALSE(effect.TryGetActionLog(actionLog));
    EXPECT_EQ(actionLog, "");
    // Without a skill row the getters must not dereference the null skillData; they return empty
    // text.
    effect.skillId = 4242; // no row at all
    EXPECT_EQ(effect.skillData(), nullptr);
    EXPECT_EQ(effect.GetName(), "");
    EXPECT_EQ(effect.GetDescAdd(), "");
    EXPECT_FALSE(effect.TryGetActionLog(actionLog));

    // An explicit null for a number or an enum reads as its zero value and is no error.
    const auto empty = pf::FromJson<FieldStatusSet>(R"({"ski":null,"fet":null})");
    EXPECT_EQ(empty.skillId, 0);
    EXPECT_EQ(empty.fieldEffectTarget, ZuE_FieldEffectTarget::NONE);
}

// Decodes the schedule and then feeds it to a map, so the link between the closed areas and their
// remaining counts is tested along with the single fields.
TEST_F(WorldRecordsTest, TheRestrictionScheduleDecodes) {
    const auto info = pf::FromJson<RestrictFieldInfo>(R"({"restrictedFieldTypes":[3,7],"willRestrictFieldTypes":[9],
        "remainRestrictionCounts":{"3":0,"7":2},"randomBoxField":12,"ruvezazuField":null,"fieldRestrictRemainSec":95,
        "restrictionFieldStep":4,"characterAbility":{"tmh":120,"hea":80.5,"lvl":7},
        "characterStatUpdate":{"hea":80.5,"mht":120},"isNight":true,"weaponType":5,"weaponIncreaseValue":1.5,
        "weaponValue":42,"characterOffence":31,"characterDefence":12})");
    EXPECT_EQ(info.restrictedFieldTypes, (std::vector<int>{3, 7}));
    EXPECT_EQ(info.remainRestrictionCounts.at(7), 2);
    // A null area leaves the optional empty, which differs from an area numbered 0.
    EXPECT_FALSE(info.ruvezazuField);
    EXPECT_EQ(info.restrictionFieldStep, 4);
    ASSERT_TRUE(info.characterAbility);
    EXPECT_EQ(info.characterAbility->level, 7);
    EXPECT_FLOAT_EQ(info.characterStatUpdate->maxHealth, 120);
    EXPECT_TRUE(info.isNight);
    EXPECT_EQ(info.weaponType, ZuE_WEAPON_TYPE::GUN);

    // The map follows the schedule: an area with no step left is closed for good.
    FieldInformation map;
    // at() throws if a closed area has no count, so the sample must give one for 3 and for 7. Area
    // 9 is announced but not yet closed and is not entered.
    for (int area : info.restrictedFieldTypes)
        map.SetFieldInfo(area, FieldStatus::Ban, info.remainRestrictionCounts.at(area));
    // Count 0 closes area 3 for good, while area 7 still has 2 steps left.
    EXPECT_TRUE(map.IsForeverRestriction(3));
    EXPECT_FALSE(map.IsForeverRestriction(7));

    const auto hacked = pf::FromJson<RestrictFieldInfo>(R"({"ruvezazuField":18})");
    EXPECT_EQ(hacked.ruvezazuField, 18);
    // Lists and optionals that the message leaves out decode as empty.
    EXPECT_TRUE(hacked.restrictedFieldTypes.empty());
    EXPECT_FALSE(hacked.characterAbility);
}

TEST_F(WorldRecordsTest, TheLocationViewDecodesNumberKeyedMaps) {
    const auto view = pf::FromJson<EverythingLocation>(R"({"fieldCharacter":{"cft":3,"ded":false},
        "restrictRemainSec":9000000000,"meLocation":3,"monsterLocation":{"7":12,"6":3},
        "corpseLocation":{"9007199254740993":4},"installedRobots":{"5":{"isn":"철수"}},
        "publicLocation":[{"ftp":5,"ski":2013}],"fieldTypeAndCharacterCount":{"3":2},
        "enemyInformations":[{"unn":"AI-1","ai":true,"ctf":8}],"fieldTypeAndTimeTrailStatus":{"9":2},
        "artisticMaterial":[1,2],"hideAndSeekPlaces":[4],"installedDoll":{"6":{"isn":"민준"}},
        "shrineOfCorruption":[11],"monsterClassAndFieldType":{"7":12}})");
    ASSERT_TRUE(view.fieldCharacter);
    EXPECT_EQ(view.fieldCharacter->currentFieldType, 3);
    // Nine billion does not fit in 32 bits, so the field must be 64 bits wide.
    EXPECT_EQ(view.restrictRemainSec, 9000000000);
    EXPECT_EQ(view.meLocation, FieldType::SLUM);
    EXPECT_EQ(view.monsterLocation.at(7), 12);
    // This key is 2^53 + 1, the first whole number a double cannot hold. Passing through floating
    // point would turn it into ...992 and the lookup would throw.
    EXPECT_EQ(view.corpseLocation.at(9007199254740993), 4);
    EXPECT_EQ(view.installedRobots.at(5).installerNickname, "철수");
    EXPECT_EQ(view.publicLocation.at(0).skillId, 2013);
    EXPECT_EQ(view.fieldTypeAndCharacterCount.at(3), 2);
    EXPECT_TRUE(view.enemyInformations.at(0).isAi);
    EXPECT_EQ(view.fieldTypeAndTimeTrailStatus.at(9), TimeTrailStatus::FILMING_READY);
    EXPECT_EQ(view.installedDoll.at(6).installerNickname, "민준");
    EXPECT_EQ(view.shrineOfCorruption, (std::vector<int>{11}));

    // A null map decodes as an empty one and an absent location as NONE, so a reader needs no
    // separate null checks for them.
    const auto none = pf::FromJson<EverythingLocation>(R"({"fieldCharacter":null,"monsterLocation":null})");
    EXPECT_FALSE(none.fieldCharacter);
    EXPECT_TRUE(none.monsterLocation.empty());
    EXPECT_EQ(none.meLocation, FieldType::NONE);
}

TEST_F(WorldRecordsTest, InstalledObjectsSuppliesAndWildAnimals) {
    const auto trap = pf::FromJson<InstalledTrap>(R"({"isn":"철수","trp":301201,"ist":10102})");
    ASSERT_NE(trap.ItemData(), nullptr);
    EXPECT_EQ(trap.ItemData()->code, 301201);
    EXPECT_EQ(trap.installerSkinType, 10102);
    // An item code without a row gives a null pointer, so callers must check ItemData before using
    // it.
    EXPECT_EQ(pf::FromJson<InstalledTrap>(R"({"trp":999})").ItemData(), nullptr);

    const auto supplies = pf::FromJson<SupplyInfo>(R"({"timeList":[{"beginSec":60.5,"durationSec":30}],
        "itemList":[{"code":1,"category":2,"itemId":101101,"count":3,"step":1},{"code":2}]})");
    ASSERT_EQ(supplies.timeList.size(), 1u);
    EXPECT_FLOAT_EQ(supplies.timeList[0].beginSec, 60.5f);
    EXPECT_EQ(supplies.itemList[0].itemId, 101101);
    // The second item names its code alone; the numbers it leaves out are 0.
    EXPECT_EQ(supplies.itemList[1].count, 0);

    // Decodes a bare array. The second animal carries nothing but its class, so its status falls
    // back to NONE and its drops to an empty list.
    const auto gen = pf::FromJson<std::vector<FieldMonster>>(R"([{"hel":350.5,"mon":7,
        "dis":[{"fin":"d-1","itm":101101,"bqt":1}],"stt":3},{"mon":6}])");
    ASSERT_EQ(gen.size(), 2u);
    EXPECT_EQ(gen[0].monster, MonsterClass::BEAR);
    EXPECT_EQ(gen[0].Status, CharacterStatus::DEAD);
    EXPECT_EQ(gen[0].dropItems.at(0).item, 101101);
    EXPECT_EQ(gen[1].Status, CharacterStatus::NONE);
    EXPECT_TRUE(gen[1].dropItems.empty());

    const auto shutdown = pf::FromJson<SystemShutDownInfo>(R"({"enemyNickname":"철수","enemySkinType":10203})");
    EXPECT_EQ(shutdown.enemySkinType, 10203);
}

TEST_F(WorldRecordsTest, AMonsterDebuffReadsOnlyItsSevenValues) {
    using D = MonsterDebuffResult::MonsterDebuff;
    // The indices 0 to 6 are the seven defined values. Tests both ends of the range and the first
    // index past each, 7 and -1, which read as NONE instead of an undefined enum value.
    const struct {
        int index;
        D debuff;
    } cases[] = {{0, D::NONE}, {1, D::GORILLA_70}, {6, D::RUVEZAZU_30}, {7, D::NONE}, {9, D::NONE}, {-1, D::NONE}};
    for (const auto& c : cases) {
        MonsterDebuffResult result;
        result.index = c.index;
        EXPECT_EQ(result.Index(), c.debuff) << c.index;
    }
    // The effect is shown for a list of two users. It is not shown for one user, nor for a null
    // list, which must not fail.
    auto hit = pf::FromJson<MonsterDebuffResult>(R"({"index":3,"damage":25,"userList":["철수","민준"]})");
    EXPECT_EQ(hit.Index(), D::BEAR_70);
    EXPECT_TRUE(hit.isShowEffect());
    hit.userList = {"철수"};
    EXPECT_FALSE(hit.isShowEffect());
    EXPECT_FALSE(pf::FromJson<MonsterDebuffResult>(R"({"userList":null})").isShowEffect());
}

TEST_F(WorldRecordsTest, AnnouncementsNameWhatTheyAnnounce) {
    // The templates hold "{0}" for the names and the Korean particle pair "(이)가", which the label
    // has to resolve to a single particle. The names used here end in a consonant, which takes
    // "이".
    SetTexts({{"announce_item_drop", "{0}(이)가 떨어졌다"},
              {"announce_monster_appear", "{0}(이)가 나타났다"},
              {"announce_monster_dead", "{0} 사망"},
              {"announce_monster_regen", "{0} 재등장"},
              {"announce_mastery_arrive", "숙련도 {0} 달성"},
              {"announce_arrive_level", "레벨 {0} 달성"}});
    // Decodes an announcement and gives its label in one call; the type number in the message
    // selects the template.
    const auto label = [](const char* json) { return pf::FromJson<GameInfoResult>(json).GetLabel(); };
    // An item without a row is left out, with no separator before the rest.
    EXPECT_EQ(label(R"({"gameInfoType":11,"itemIDList":[999999,101101]})"), "[2ac0ff]식칼[-]이 떨어졌다");
    // Names keep the order of the message, and each one is wrapped in its own colour tag, so the
    // particle follows a closing "[-]" and not a letter.
    EXPECT_EQ(label(R"({"gameInfoType":11,"itemIDList":[301201,101101]})"),
              "[C4C4C4]덫[-], [2ac0ff]식칼[-]이 떨어졌다");
    // The island's bear (class 7 on map 1) in a solo match; a class without a row is left out.
    EXPECT_EQ(label(R"({"gameInfoType":21,"monsterList":[5,7]})"), "곰이 나타났다");
    EXPECT_EQ(label(R"({"gameInfoType":22,"monsterList":[7,6]})"), "곰, 고릴라 사망");
    // The monster rows are looked up by class and map, and the play mode decides the map. Class 6
    // was named in the solo match above, but has no row on this map and drops out.
    playMode = 40; // a team match plays on the second map, where only the bear stands
    EXPECT_EQ(label(R"({"gameInfoType":23,"monsterList":[7,6]})"), "곰 재등장");
    // The grade number gives both the letter and its colour: 7 is C+, 8 is B, 11 is A+ and 13 is
    // SS, each tried with a different colour.
    EXPECT_EQ(label(R"({"gameInfoType":31,"veteranGrade":8})"), "숙련도 [b8886f]B[-] 달성");
    EXPECT_EQ(label(R"({"gameInfoType":31,"veteranGrade":11})"), "숙련도 [829fb6]A+[-] 달성");
    EXPECT_EQ(label(R"({"gameInfoType":31,"veteranGrade":13})"), "숙련도 [d0a258]SS[-] 달성");
    EXPECT_EQ(label(R"({"gameInfoType":31,"veteranGrade":7})"), "숙련도 [afaba4]C+[-] 달성");
    EXPECT_EQ(label(R"({"gameInfoType":32,"level":12})"), "레벨 12 달성");
    // A type without an announcement gives empty text even though a level is present, and so does
    // the unknown type 99.
    EXPECT_EQ(label(R"({"gameInfoType":0,"level":12})"), "");
    EXPECT_EQ(label(R"({"gameInfoType":99})"), "");
    EXPECT_EQ(label(R"({"gameInfoType":11})"), "이 떨어졌다"); // nothing to name
}

TEST_F(WorldRecordsTest, TheWaitBeforeAMatchIsLocalTime) {
    // Fixes the local time zone while the object lives, so the result does not depend on the
    // machine running the test. It has to be set before decoding, which converts to local time.
    const pf::ScopedLocalTimeZone zone(pf::TimeZone::Kst());
    const auto wait = pf::FromJson<StartWaitngTime>(R"({"startInstant":false,"startAfterWaiting":1767225600000})");
    EXPECT_FALSE(wait.startInstant);
    EXPECT_EQ(wait.startAfterWaiting, pf::DateTime::FromUnixTimeMilliseconds(1767225600000).ToLocalTime());
    // The kind is checked besides the value, so a time left marked as UTC would be noticed.
    EXPECT_EQ(wait.startAfterWaiting.Kind(), pf::DateTimeKind::Local);
}

} // namespace
