// The spectator's records: an observer log decoded as the battle server sends
// it, the typed action parameters, the action kind sets, area sounds, area
// closings, trigger names, and the timed area icon counted frame by frame
// through a stand-in for the in-game progress service.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <variant>
#include <vector>

#include "data/model/CharacterAbility.h"
#include "tests/support/BattleSessionDouble.h"
#include "data/model/SpectatorRecords.h"
#include "data/records/ZuEnum.h"
#include "platform/engine/SceneObject.h"
#include "platform/lib/Json.h"
#include "platform/ui/Atlas.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/UiTypes.h"
#include "tests/support/CapturedLog.h"

namespace {

using namespace Duskwarden::Model;

// The same value as startDtm in the log below. curDtm lies 94000 ms later, which gives the 94
// seconds the decoding test expects.
constexpr std::int64_t kSpectatorStartMs = 1714521600000;

// A real slice of the observer log: a search, a kill, a hit, an area closing,
// first aid, a field effect, an area sound and a status update.
constexpr const char* kObserverLog = R"({
  "battleActionList":[
    {"at":11,"tm":4200,"rt":55000,"tn":0,"f":3,"a":{"unm":70012},"po":"12","pt":"x"},
    {"at":7,"tm":61000,"f":3,"a":{"unm":70012},"t":[{"unm":70044}],"po":"3","pt":"Bo","d":41.5},
    {"at":22,"tm":61500,"f":3,"a":{"unm":70012},"t":[{"unm":70044},{"mc":6}],"po":"2","pt":"3","d":12.25},
    {"at":101,"tm":90000,"po":"4","pt":"2",
     "rf":{"bf":[4,9],"wf":[2],"tl":120,"rc":{"4":0,"9":2}}},
    {"at":63,"tm":91000,"po":"2","pt":"4"},
    {"at":151,"tm":92000,"po":"0.5","pt":"smoke"},
    {"at":131,"tm":93000,"f":5,"po":"3"},
    {"at":111,"tm":94000,"a":{"unm":70012},"si":1201,
     "u":{"chp":71.5,"mhp":120,"cst":33,"mst":80,"cto":45,"ctd":12,"lv":7,"wtp":5,"vg":4,
          "iit":[{"fin":"f-1","itm":101101,"bqt":2}],"eit":[{"fin":"f-2","itm":110102,"bqt":1}]},
     "sk":{"ski":1201,"isa":true,"rdu":3.5},"mf":{"6":3,"8":11}},
    {"at":1,"tm":0,"po":"hello","pt":"world","zz":1}
  ],
  "moreData":true,"startDtm":1714521600000,"curDtm":1714521694000})";

// The in-game progress service as the battle session gives it: stable ids,
// each frame over a snapshot, so removal from inside a call is safe.
class FakeProgress {
public:
    // Both hooks capture this object, so it has to outlive every icon that registers with it. The
    // tests declare it before the icon for that reason: locals are destroyed in reverse order, and
    // the icon can still deregister.
    FakeProgress() {
        auto& hooks = dwtest::BattleSession();
        hooks.addProgressObserver = [this](std::function<void(float)> observer) -> std::optional<std::int64_t> {
            // Ids start at 1 and are not reused, so removing an old id cannot hit an observer
            // registered later.
            const std::int64_t id = ++lastId_;
            observers_[id] = std::move(observer);
            return id;
        };
        // Erasing an id that is already gone does nothing, so removing twice is harmless.
        hooks.removeProgressObserver = [this](std::int64_t id) { observers_.erase(id); };
    }
    // The hooks point into this object. Left in place, they would be called on a dead object by
    // the next test that registers an observer.
    ~FakeProgress() {
        auto& hooks = dwtest::BattleSession();
        hooks.addProgressObserver = nullptr;
        hooks.removeProgressObserver = nullptr;
    }
    // Plays one frame. The ids are collected first because a call may add or remove observers,
    // which would disturb a loop running over the map itself. An observer added during the frame
    // is not in the list and gets its first call in the next Step.
    void Step(float dt) {
        std::vector<std::int64_t> ids;
        for (const auto& [id, fn] : observers_) ids.push_back(id);
        for (const std::int64_t id : ids) {
            const auto it = observers_.find(id);
            // An earlier call in the same frame may have removed this observer, so each id is
            // looked up again.
            if (it == observers_.end()) continue;
            // Calling a copy keeps the function alive when the observer erases its own entry,
            // which would otherwise destroy the function while it runs.
            const auto fn = it->second; // the call may remove itself
            fn(dt);
        }
    }
    std::size_t Count() const { return observers_.size(); }

private:
    // An ordered map with rising ids calls the observers in the order they registered.
    std::map<std::int64_t, std::function<void(float)>> observers_;
    std::int64_t lastId_ = 0;
};

class SpectatorRecordsTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The types are registered before the first AddComponent below, which creates components
        // of those types.
        pf::ui::RegisterUiTypes();
        atlas = pf::SceneObject::Create("Atlas")->AddComponent<pf::ui::Atlas>();
        pf::ui::SpriteData skull;
        skull.name = "Icon_Skull";
        // Width and height differ, so an icon that swapped the two would fail the size checks.
        skull.width = 24;
        skull.height = 20;
        atlas->SetSpriteList({skull});
        spriteObject = pf::SceneObject::Create("AreaIcon");
        sprite = spriteObject->AddComponent<pf::ui::Sprite>();
        // The object starts hidden, so finding it active later proves that Init showed it.
        spriteObject->SetActive(false);
    }

    // Declared first, so it is built before the other members and destroyed after them. The three
    // pointers below do not own what they point to, and the fixture deletes none of it.
    dw::test::CapturedLog log; // holds the engine
    pf::ui::Atlas* atlas = nullptr;
    pf::SceneObject* spriteObject = nullptr;
    pf::ui::Sprite* sprite = nullptr;
};

// The texts "po" and "pt" carry no type of their own; the action kind "at" decides how Param1 and
// Param2 read them. The text "2" is HALF_BROKEN in a fight effect, ARM in first aid and plain text
// in an area closing.
TEST_F(SpectatorRecordsTest, ObserverLogDecodesWithTypedParameters) {
    const auto reply = pf::FromJson<ObserverActionResult>(kObserverLog);
    EXPECT_TRUE(reply.moreData);
    // Timestamps arrive as milliseconds since the Unix epoch and are decoded to local time, so the
    // expected value is converted too.
    EXPECT_EQ(reply.startDtm, pf::DateTime::FromUnixTimeMilliseconds(kSpectatorStartMs).ToLocalTime());
    EXPECT_EQ(reply.curDtm - reply.startDtm, pf::TimeSpan::FromSeconds(94));
    ASSERT_EQ(reply.battleActionList.size(), 9u);
    const auto& a = reply.battleActionList;

    // A search whose texts are 12 and x: the integers 12 and 0.
    EXPECT_EQ(a[0].battleActionType, BattleActionType::SEARCH);
    EXPECT_EQ(a[0].restrictTimeLeft, 55000);
    ASSERT_TRUE(a[0].myInfo.has_value());
    EXPECT_EQ(a[0].myInfo->userNum, 70012);
    // The comparison covers the type held as well as the value: the integer 12 does not equal the
    // text "12".
    EXPECT_EQ(a[0].Param1(), BattleActionParam(std::int32_t{12}));
    EXPECT_EQ(a[0].Param2(), BattleActionParam(std::int32_t{0}));

    // For a kill, the first text is a reason given by number ("3" is Damage) and the second is
    // left as plain text.
    EXPECT_EQ(a[1].Param1(), BattleActionParam(DeadReasonResult::Type::Damage));
    EXPECT_EQ(a[1].Param2(), BattleActionParam(std::string("Bo")));
    ASSERT_EQ(a[1].enemyInfoList.size(), 1u);
    EXPECT_EQ(a[1].enemyInfoList[0].userNum, 70044);
    EXPECT_FLOAT_EQ(a[1].damage, 41.5f);

    EXPECT_EQ(a[2].Param1(), BattleActionParam(FightAddtionalEffect::HALF_BROKEN));
    EXPECT_EQ(a[2].Param2(), BattleActionParam(AttackOrderType::COUNTER_ATTACK));
    ASSERT_EQ(a[2].enemyInfoList.size(), 2u);
    // The second target is given by a monster class and has no user number, so one list can hold
    // players and animals side by side.
    EXPECT_EQ(a[2].enemyInfoList[1].monsterClass, 6);

    EXPECT_EQ(a[3].Param1(), BattleActionParam(std::int32_t{4}));
    // The second text of an area closing stays text even though it looks like a number.
    EXPECT_EQ(a[3].Param2(), BattleActionParam(std::string("2")));
    ASSERT_TRUE(a[3].restrictInfoSet.has_value());
    EXPECT_EQ(a[3].restrictInfoSet->fieldRestrictRemainSec, 120);
    // Area 4 is on the closed list and has count 0, so it is closed for good. Area 9 is closed too
    // but has count 2, and area 2 is on the warning list alone.
    EXPECT_TRUE(a[3].restrictInfoSet->IsForeverBan(4));
    EXPECT_FALSE(a[3].restrictInfoSet->IsForeverBan(9)) << "closed, two closings left";
    EXPECT_FALSE(a[3].restrictInfoSet->IsForeverBan(2)) << "only warned";

    // First aid whose texts are 2 and 4: ARM and LEG.
    EXPECT_EQ(a[4].Param1(), BattleActionParam(WoundType::ARM));
    EXPECT_EQ(a[4].Param2(), BattleActionParam(WoundType::LEG));

    EXPECT_EQ(a[5].Param1(), BattleActionParam(0.5f));
    EXPECT_EQ(a[5].Param2(), BattleActionParam(std::string("smoke")));

    EXPECT_EQ(a[6].Param1(), BattleActionParam(FieldSoundType::GUN));
    EXPECT_EQ(a[6].Param2(), BattleActionParam(std::string())) << "absent text: empty";

    const BattleActionSet& status = a[7];
    // A fatal check, because the next line dereferences the optional.
    ASSERT_TRUE(status.updateInfoSet.has_value());
    const UpdateInfoSet& u = *status.updateInfoSet;
    EXPECT_FLOAT_EQ(u.currenHp, 71.5f);
    EXPECT_FLOAT_EQ(u.maxSt, 80.f);
    EXPECT_FLOAT_EQ(u.defence, 12.f);
    EXPECT_EQ(u.level, 7);
    EXPECT_EQ(u.weaponType, ZuE_WEAPON_TYPE::GUN);
    EXPECT_EQ(u.veteranGrade, VeteranGrade::D);
    ASSERT_EQ(u.inventoryItems.size(), 1u);
    EXPECT_EQ(u.inventoryItems[0].item, 101101);
    EXPECT_EQ(u.inventoryItems[0].quantity, 2);
    ASSERT_EQ(u.equipmentItems.size(), 1u);
    ASSERT_TRUE(status.skillStatus.has_value());
    EXPECT_TRUE(status.skillStatus->isActivated);
    // JSON object keys are text; "6" and "8" become integer keys here.
    EXPECT_EQ(status.monsterFieldTypeMap, (std::map<std::int32_t, std::int32_t>{{6, 3}, {8, 11}}));

    // The character picture of the watched player follows the feed.
    CharacterAbility ability;
    // Set beforehand to a value the feed does not carry. It must still be 5 afterwards, which
    // shows that UpdateAbility copies the fields of the update and does not reset the rest.
    ability.offence = 5;
    ability.UpdateAbility(&u);
    EXPECT_FLOAT_EQ(ability.health, 71.5f);
    EXPECT_FLOAT_EQ(ability.maxHealth, 120.f);
    EXPECT_FLOAT_EQ(ability.stamina, 33.f);
    EXPECT_FLOAT_EQ(ability.maxStamina, 80.f);
    EXPECT_EQ(ability.level, 7);
    EXPECT_FLOAT_EQ(ability.offence, 5.f) << "not part of the update";

    // A kind without typed parameters gives its texts unchanged.
    EXPECT_EQ(a[8].Param1(), BattleActionParam(std::string("hello")));
    EXPECT_EQ(a[8].Param2(), BattleActionParam(std::string("world")));
}

// Typed parameters fall back to the zero of their type when the text cannot be read: 0 for an
// integer, 0.f for a float, and the member numbered 0 for an enum. The fallback is silent, as the
// log check at the end shows.
TEST_F(SpectatorRecordsTest, ParametersThatAreNoNumbersReadAsZero) {
    struct Case {
        BattleActionType type;
        const char* text;
        BattleActionParam param1;
    };
    const Case cases[] = {
        {BattleActionType::SEARCH, "", std::int32_t{0}},
        {BattleActionType::SEARCH, " 7 ", std::int32_t{7}},           // int.TryParse allows white space
        {BattleActionType::SEARCH, "2147483648", std::int32_t{0}},    // one past the 32-bit range
        {BattleActionType::ITEM_MAKE, "-3", std::int32_t{-3}},
        {BattleActionType::FIELD_EFFECT, "abc", 0.f},
        {BattleActionType::CHANGE_STANCE, "2", CharacterStance::AVOID},
        {BattleActionType::CHANGE_STANCE, "AVOID", CharacterStance::NONE}, // a name is no number
        {BattleActionType::FIELD_SOUND, "9", static_cast<FieldSoundType>(9)}, // undefined stays its number
    };
    for (const Case& c : cases) {
        BattleActionSet action;
        action.battleActionType = c.type;
        action.subParam1 = c.text;
        // Each expectation is a variant of the right type, so a float kind that fell back to the
        // integer 0 would fail here.
        EXPECT_EQ(action.Param1(), c.param1) << c.text;
    }
    EXPECT_TRUE(log.Errors().empty());
}

// Runs every defined kind through the three predicates, so a kind that wrongly joins a set is
// caught as well as one that is absent. The expected lists must keep the order of GetValues.
TEST_F(SpectatorRecordsTest, ActionKindSets) {
    std::vector<BattleActionType> rival, field, context;
    for (const BattleActionType t : ZuEnum::GetValues<BattleActionType>()) {
        // Separate tests, not an else chain, because a kind may belong to several sets:
        // KILL_CHARACTER is in both the rival and the context lists.
        if (BattleActionTypeExtension::IsRival(t)) rival.push_back(t);
        if (BattleActionTypeExtension::IsFieldType(t)) field.push_back(t);
        if (BattleActionTypeExtension::ThroughContext(t)) context.push_back(t);
    }
    using T = BattleActionType;
    EXPECT_EQ(rival, (std::vector<T>{T::KILL_CHARACTER, T::KILL_MONSTER, T::PLAYER_HIT, T::MONSTER_HIT}));
    EXPECT_EQ(field, (std::vector<T>{T::EFFECT_SKILL_DAMAGE, T::TRAP_BOMB}));
    EXPECT_EQ(context, (std::vector<T>{T::UNLOCK_MAP, T::KILL_CHARACTER, T::KILL_MONSTER, T::SEARCH, T::SHIFT_FIELD,
                                       T::CHANGE_STANCE, T::MONSTER_APPEAR, T::MONSTER_MOVE, T::ITEM_USE,
                                       T::ITEM_MAKE, T::ACTIVE_SKILL, T::FIRST_AID, T::RESTRICT_FIELD,
                                       T::UPDATE_STATUS, T::FIGHT_ADDITIONAL_EFFECT, T::SKILL_UPDATE,
                                       T::SKILL_DEACTIVE}));
    // Adding a kind to the enum fails this count, a prompt to decide which of the three sets it
    // belongs to.
    EXPECT_EQ(ZuEnum::GetValues<BattleActionType>().size(), 57u);
}

TEST_F(SpectatorRecordsTest, AreaSoundsAndTriggerNames) {
    EXPECT_EQ(FieldSoundTypeExtension::GetLocalizationKey(FieldSoundType::NONE), "");
    EXPECT_EQ(FieldSoundTypeExtension::GetLocalizationKey(FieldSoundType::NOISY), "observer_log_010");
    EXPECT_EQ(FieldSoundTypeExtension::GetLocalizationKey(FieldSoundType::SCREAM), "observer_log_011");
    EXPECT_EQ(FieldSoundTypeExtension::GetLocalizationKey(FieldSoundType::GUN), "observer_log_012");
    EXPECT_EQ(FieldSoundTypeExtension::GetSoundFXType(FieldSoundType::NOISY), ZuE_SOUND_FX_TYPE::EFFECT_LOUD);
    EXPECT_EQ(FieldSoundTypeExtension::GetSoundFXType(FieldSoundType::SCREAM), ZuE_SOUND_FX_TYPE::EFFECT_LOUD);
    EXPECT_EQ(FieldSoundTypeExtension::GetSoundFXType(FieldSoundType::GUN), ZuE_SOUND_FX_TYPE::EFFECT_GUN);
    EXPECT_EQ(FieldSoundTypeExtension::GetSoundFXType(FieldSoundType::NONE), ZuE_SOUND_FX_TYPE::NONE);
    // Pins the number behind the name, so inserting a member ahead of it in the enum does not go
    // unnoticed.
    EXPECT_EQ(static_cast<int>(ZuE_SOUND_FX_TYPE::EFFECT_GUN), 96);

    struct Case {
        Trigger trigger;
        SkinRenderType render;
        const char* id;
    };
    // TEXTURE gives the plain name, while LIVE2D and SPINE share the "_live2d" ending. UNKNOWN
    // gives "anyone" for both kinds tried here, without an ending, and NONE gives empty text.
    const Case cases[] = {
        {Trigger::UNKNOWN, SkinRenderType::TEXTURE, "anyone"},
        {Trigger::UNKNOWN, SkinRenderType::LIVE2D, "anyone"},
        {Trigger::ENEMY_COUNTER, SkinRenderType::TEXTURE, "enemy"},
        {Trigger::ENEMY_COUNTER, SkinRenderType::LIVE2D, "enemy_live2d"},
        {Trigger::ENEMY_COUNTER, SkinRenderType::SPINE, "enemy_live2d"},
        {Trigger::TARGET_COUNTER, SkinRenderType::TEXTURE, "me"},
        {Trigger::TARGET_COUNTER, SkinRenderType::SPINE, "me_live2d"},
        {Trigger::NONE, SkinRenderType::TEXTURE, ""},
    };
    for (const Case& c : cases) EXPECT_EQ(TriggerExtension::GetID(c.trigger, c.render), c.id);
}

// An area is closed for good when three things hold together: it is on the closed list, it has an
// entry among the counts, and that entry is 0. Each case here breaks at least one of them, and the
// answer must then be false, with no exception for an absent list or entry.
TEST_F(SpectatorRecordsTest, AreaClosingsForGood) {
    RestrictInfoSet none;
    EXPECT_FALSE(none.IsForeverBan(4)) << "no lists";
    const auto onlyBans = pf::FromJson<RestrictInfoSet>(R"({"bf":[4]})");
    EXPECT_FALSE(onlyBans.IsForeverBan(4)) << "no counts";
    // The count alone would say "for good"; the closed list names another area, so the answer is
    // still false.
    const auto notBanned = pf::FromJson<RestrictInfoSet>(R"({"bf":[9],"rc":{"4":0}})");
    EXPECT_FALSE(notBanned.IsForeverBan(4)) << "count 0 but not closed now";
    const auto noEntry = pf::FromJson<RestrictInfoSet>(R"({"bf":[4],"rc":{"9":0}})");
    EXPECT_FALSE(noEntry.IsForeverBan(4));
    const auto lastOne = pf::FromJson<RestrictInfoSet>(R"({"bf":[4],"rc":{"4":1}})");
    EXPECT_FALSE(lastOne.IsForeverBan(4)) << "one closing left";
}

// Follows one icon through its life: free after construction, then taken, shown and registered by
// Init, counted down by the observer, and finally hidden, released and deregistered with its
// callback run once.
TEST_F(SpectatorRecordsTest, AreaIconShowsAndCountsDown) {
    FakeProgress progress;
    // Construction already hands the atlas to the sprite, but it neither shows the icon nor marks
    // it as taken.
    FieldStatusIcon icon(atlas, sprite);
    EXPECT_TRUE(icon.Free());
    EXPECT_EQ(sprite->GetAtlas(), atlas);

    int expired = 0;
    // The arguments are the id, sprite name, seconds to live, depth and the callback for the end
    // of the time; the checks below read most of them back.
    icon.Init(7, "Icon_Skull", 1.0f, 12, [&] { ++expired; });
    EXPECT_FALSE(icon.Free());
    EXPECT_EQ(icon.Id(), 7);
    EXPECT_TRUE(spriteObject->ActiveSelf()) << "shown";
    EXPECT_EQ(sprite->Depth(), 12);
    EXPECT_EQ(sprite->SpriteName(), "Icon_Skull");
    EXPECT_EQ(sprite->Width(), 24) << "sized to the sprite";
    EXPECT_EQ(sprite->Height(), 20);
    EXPECT_EQ(progress.Count(), 1u);

    // 1.0 s with ticks of 0.4 s: runs out on the third tick.
    progress.Step(0.4f);
    // The time left goes from 1.0 to 0.6 to 0.2 s, still above 0. The third step takes it to about
    // -0.2, and there the icon is freed.
    progress.Step(0.4f);
    EXPECT_FALSE(icon.Free());
    EXPECT_EQ(expired, 0);
    progress.Step(0.4f);
    EXPECT_TRUE(icon.Free());
    EXPECT_EQ(icon.Id(), 0);
    EXPECT_FALSE(spriteObject->ActiveSelf()) << "hidden";
    EXPECT_EQ(expired, 1);
    EXPECT_EQ(progress.Count(), 0u) << "no longer counted";
    // A further frame must not run the callback a second time.
    progress.Step(0.4f);
    EXPECT_EQ(expired, 1);
}

// The end is reached at 0, not first below it. Steps of 0.5 are used because they leave no
// rounding residue; steps of 0.1 could miss 0 by a hair and would not test the boundary.
TEST_F(SpectatorRecordsTest, AnIconWhoseTimeReachesExactlyZeroIsFreed) {
    FakeProgress progress;
    FieldStatusIcon icon(atlas, sprite);
    int expired = 0;

    // 1.0 - 0.5 - 0.5 is exactly 0 in single precision.
    icon.Init(3, "Icon_Skull", 1.0f, 0, [&] { ++expired; });
    progress.Step(0.5f);
    EXPECT_FALSE(icon.Free());
    progress.Step(0.5f);
    // An exact comparison is right here, as each value on the way is held exactly in binary.
    EXPECT_EQ(icon.LeftTime(), 0.f);
    EXPECT_TRUE(icon.Free()) << "exactly 0 has run out";
    EXPECT_FALSE(spriteObject->ActiveSelf());
    EXPECT_EQ(expired, 1);
    EXPECT_EQ(progress.Count(), 0u) << "its observer left";

    // One step short of 0 keeps it.
    icon.Init(3, "Icon_Skull", 1.0f, 0, [&] { ++expired; });
    progress.Step(0.5f);
    // 0.5 - 0.4375 leaves 0.0625, also an exact binary value. The callback count stays at the 1
    // from the first run.
    progress.Step(0.4375f);
    EXPECT_FLOAT_EQ(icon.LeftTime(), 0.0625f);
    EXPECT_FALSE(icon.Free());
    EXPECT_TRUE(spriteObject->ActiveSelf());
    EXPECT_EQ(expired, 1);
}

// An icon may hold at most one place among the observers, whether it is taken over while counting,
// used again from its own callback, or destroyed.
TEST_F(SpectatorRecordsTest, IconsTakenOverOrGoneLeaveTheObservers) {
    FakeProgress progress;
    int expired = 0;
    {
        FieldStatusIcon icon(atlas, sprite);
        icon.Init(1, "Icon_Skull", 5.f, 0, [&] { ++expired; });
        // Taking over a counting icon drops the earlier count without running its callback: the
        // counter below reaches 1 through the third Init alone.
        icon.Init(2, "Icon_Skull", 1.f, 0, [&] { ++expired; });
        EXPECT_EQ(progress.Count(), 1u) << "taken over: counted once";
        progress.Step(0.6f);
        // 1.0 - 0.6 leaves 0.4. Had the first registration survived, the frame would have been
        // subtracted twice and the icon would have run out.
        EXPECT_FLOAT_EQ(icon.LeftTime(), 0.4f) << "one count a frame";

        // The callback uses the icon again: the new count survives.
        icon.Init(4, "Icon_Skull", 0.5f, 0, [&] {
            ++expired;
            // Init runs here in the middle of the expiry. The icon therefore has to finish
            // releasing the old count before it runs the callback; clearing its state afterwards
            // would wipe out id 5.
            icon.Init(5, "Icon_Skull", 2.f, 0, nullptr);
        });
        progress.Step(0.5f);
        EXPECT_EQ(expired, 1);
        EXPECT_EQ(icon.Id(), 5);
        EXPECT_FALSE(icon.Free());
        EXPECT_EQ(progress.Count(), 1u);

        // Given no time, an icon does not count and stays.
        icon.Init(6, "Icon_Skull", 0.f, 0, nullptr);
        progress.Step(1.f);
        EXPECT_FALSE(icon.Free());
        EXPECT_EQ(progress.Count(), 1u);
    }
    EXPECT_EQ(progress.Count(), 0u) << "a destroyed icon is not called again";
    // Had the destroyed icon left its observer behind, this frame would call into a dead object.
    progress.Step(1.f);
}

TEST_F(SpectatorRecordsTest, WithoutABattleAnIconStillShows) {
    FieldStatusIcon alone(atlas, sprite);
    alone.Init(8, "Icon_Skull", 1.f, 0, nullptr);
    EXPECT_FALSE(alone.Free());
    alone.Progress(1.f);
    EXPECT_TRUE(alone.Free()) << "a manual frame still runs it out";
}

} // namespace
