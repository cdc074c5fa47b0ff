// The skills with rules of their own: the class the factory picks by skill
// id, the enable check of each class against the player's state (a table of
// skill and state -> enabled), what the classes reveal on the map, the trail
// kept per area, the refused use with a full bag, a stack skill's duration
// that starts again, and the icon that shows the stack.
#include <gtest/gtest.h>

#include <deque>
#include <functional>
#include <typeinfo>
#include <memory>
#include <string>
#include <vector>

#include "battle/connection/records/BattleUserInfo.h"
#include "battle/session/BattleSessionRegistration.h"
#include "battle/session/skills/CharacterSkillContext_Special.h"
#include "battle/session/skills/StatusEffectContext.h"
#include "battle/session/state/GameContext.h"
#include "battle/session/state/Ingame.h"
#include "battle/session/state/IngameEventManager.h"
#include "battle/session/state/PlayerContext.h"
#include "data/model/ActionResults.h"
#include "data/model/EnemyRecords.h"
#include "data/model/FieldCharacter.h"
#include "tests/battle/SkillFinishFixture.h"
#include "tests/support/BattleSessionDouble.h"
#include "data/model/Inventory.h"
#include "data/model/WorldRecords.h"
#include "data/tables/FieldTypeDB.h"
#include "data/tables/GameDB.h"
#include "data/tables/ItemDB.h"
#include "platform/lib/Json.h"
#include "tests/support/CapturedLog.h"
#include "tests/support/EmptyScene.h"

namespace {

using namespace Duskwarden::Model;

// The item rows of the tests.
enum Code : int {
    MagazineGun = 101001, // loads bullets, 6 rounds
    PlainGun = 101002,    // a gun that loads nothing
    QuiverBow = 101003,   // loads arrows, 10 rounds
    Knife = 101004,
    Dart = 101005,        // thrown
    EvolvingGun = 101006, // evolves into Evolved
    Evolved = 101007,     // evolves no further
    Vest = 201001,        // chest protector
    BulletClip = 501001,  // trinket with 4 more bullets
    Bread = 31007,        // stacks of 3
    Stone = 901001,
};

// A row loads rounds only when both loads and capacity are given. With the defaults it is
// LoadableType::NONE with capacity 0, which is how the cases get a gun that loads nothing.
ItemData Row(int code, ItemType type, ZuE_WEAPON_TYPE weapon = ZuE_WEAPON_TYPE::NONE,
             LoadableType loads = LoadableType::NONE, int capacity = 0) {
    ItemData row;
    row.code = code;
    row.itemTypeCode = static_cast<int>(type);
    row.weaponType = weapon;
    row.loadableType = loads;
    row.loadingCapacity = capacity;
    row.initialBundleQty = 1;
    return row;
}

// loaded is the number of rounds in the weapon or clip, so SpecialItem(MagazineGun, 1, 5) is one
// gun with 5 of its 6 rounds. fieldItemCode is derived from the item code, so two items made from
// the same code share it.
FieldItem SpecialItem(int code, int quantity = 1, int loaded = 0) {
    FieldItem item;
    item.item = code;
    item.quantity = quantity;
    item.loadingQuantity = loaded;
    item.fieldItemCode = std::to_string(code);
    return item;
}

// Only the nickname is filled in and the rest of the record keeps its defaults, so a rule that
// compares opponents by name is what these cases can tell apart.
BattleUserInfo Opponent(const std::string& nickname) {
    EnemyInfomation enemy;
    enemy.userNickname = nickname;
    return BattleUserInfo(enemy);
}

// A plain test in an empty scene, with the engine its captured log holds.
class SpecialSkillPlainTest : public ::testing::Test {
public:
    // The captured log is a member, so it is constructed before SetUp runs and already listens
    // while the scene starts.
    void SetUp() override { dwtest::StartInEmptyScene(); }

    // Tests that count errors call Clear first, so that messages from earlier steps do not mix in.
    dw::test::CapturedLog log;
};

// A session whose player owns the skills under test; over a plain test, or
// over the battle facade against the battle peer for the finish requests.
template <class Base>
class SpecialSkillFixture : public Base {
public:
    // Base goes first because the session is built on what it starts, either the empty scene or
    // the battle facade. The tables are in place before the scenario is created.
    void SetUp() override {
        Base::SetUp();
        RegisterBattleSession();
        // The latency is a present value of zero, not an empty optional, so no delay enters the
        // times the tests compare.
        dwtest::BattleSession().battleSocketLatency = []() -> std::optional<float> { return 0.0f; };
        ItemDB::Model items;
        // The order of these rows matters: two of them are completed below by their index. Add new
        // rows at the end, or adjust the indices.
        items.items = {Row(MagazineGun, ItemType::WEAPON, ZuE_WEAPON_TYPE::GUN, LoadableType::BULLET, 6),
                       Row(PlainGun, ItemType::WEAPON, ZuE_WEAPON_TYPE::GUN),
                       Row(QuiverBow, ItemType::WEAPON, ZuE_WEAPON_TYPE::BOW, LoadableType::ARROW, 10),
                       Row(Knife, ItemType::WEAPON, ZuE_WEAPON_TYPE::BLADE),
                       Row(Dart, ItemType::WEAPON, ZuE_WEAPON_TYPE::THROW),
                       Row(EvolvingGun, ItemType::WEAPON, ZuE_WEAPON_TYPE::GUN),
                       Row(Evolved, ItemType::WEAPON, ZuE_WEAPON_TYPE::GUN),
                       Row(Vest, ItemType::CHEST_PROTECTOR),
                       Row(BulletClip, ItemType::TRINKET, ZuE_WEAPON_TYPE::NONE, LoadableType::BULLET, 4),
                       Row(Bread, ItemType::HEALTH_FOOD),
                       Row(Stone, ItemType::MATERIAL)};
        // Index 5 is EvolvingGun. Evolved at index 6 keeps an empty child list, which makes it the
        // end of the chain.
        items.items[5].childItemList = {Evolved};
        // Index 9 is Bread. With a limit of 3, a stack of 2 has room and a stack of 3 has none,
        // which decides the bread cases with a full bag.
        items.items[9].maxInventorOverlapQty = 3;
        // The model is moved into the table here, so changes to the rows have to come before this
        // line.
        GameDB::set_item(std::make_shared<ItemDB>(std::move(items)));
        // The fishing cases rest on these two rows: area 3 has an entry in fpr, area 5 has a row
        // without fpr, and area 7, used by a further case, has no row at all.
        FieldTypeDB::Model fields =
            pf::FromJson<FieldTypeDB::Model>(R"({"fields":[{"cod":3,"mtp":1,"fpr":[4]},{"cod":5,"mtp":1}]})");
        GameDB::set_fieldType(std::make_shared<FieldTypeDB>(std::move(fields)));

        session = Ingame::InitScenario();
        // A borrowed pointer: the session's player keeps ownership, so it must not be deleted here
        // or used once the session is gone.
        player = session->player.get();
        player->currentFieldType = 5;
        // With a maximum of 100, health reads directly as a percentage: 80 is 80 %, and 79.9 is
        // just below it.
        player->ability->health = player->ability->maxHealth = 100;
        player->ability->stamina = player->ability->maxStamina = 100;
        // Two slots, the same number of stones that FullBag puts in. Changing one without the
        // other would leave the bag with room in the cases that need it full.
        player->inventory->capacity = 2;
    }
    // The session double and the tables outlive a single test, so both are cleared here or the
    // next test would start with them. Base is torn down last, in the reverse order of SetUp.
    void TearDown() override {
        dwtest::BattleSession() = {};
        GameDB::Clear();
        Base::TearDown();
    }

    // Builds a context for the fixture's player without adding it to the player's skill list, so
    // other skills do not find it there; Own does that. The row is stored in a deque because
    // push_back leaves references to earlier elements valid, so contexts made before keep a valid
    // row.
    std::unique_ptr<CharacterSkillContext> Make(int skillId, bool sameClassAllowed = false) {
        SkillData row;
        row.id = row.skillId = skillId;
        row.allowSameCharacterClass = sameClassAllowed;
        rows.push_back(row);
        return CharacterSkillContextFactory::Create(rows.back(), *player);
    }
    // Another skill of the player, with a stack count.
    void Own(int skillId, int stack) {
        auto context = Make(skillId);
        // The stack is what the consulting skills look at: 2022 is refused when the player's 3021
        // has 0 stacks, and 2016 looks at 1023 or 1523 in the same way.
        context->stack = stack;
        player->characterSkillContextList.push_back(std::move(context));
    }
    void Carry(int effectId, int stacks) {
        // The row is allocated on its own, so its address stays the same when effectRows grows,
        // and it lives until the fixture is destroyed, longer than the effect built from it.
        auto row = std::make_unique<SkillData>();
        row->id = row->skillId = effectId;
        auto effect = StatusEffectContextFactory::Create(*row, *session->eventManager);
        // The stack count is set by hand, since no server state arrives here. Skill 3031 reads it
        // as the number of drops.
        effect->stackCount = stacks;
        player->effectContextList.push_back(std::move(effect));
        effectRows.push_back(std::move(row));
    }
    // The item type serves as the slot number, so a second call with the same type replaces the
    // first item.
    void Equip(ItemType slot, FieldItem item) { player->equipments->equips[static_cast<int>(slot)] = item; }
    // Replaces whatever the bag held with two stones, which fill both slots.
    void FullBag() { player->inventory->FieldItems = {SpecialItem(Stone), SpecialItem(Stone)}; }
    // The player as SetUp leaves it.
    void Reset() {
        // Undoes what the states of the case table can change. A new case that touches something
        // else, such as a maximum or the bag's capacity, needs a matching line here, or its change
        // leaks into the rows that follow.
        player->currentFieldType = 5;
        player->ability->health = 100;
        player->ability->stamina = 100;
        player->inventory->FieldItems.clear();
        player->equipments->equips.clear();
        player->effectContextList.clear();
        // Frees the contexts made by Own, so pointers taken from this list are dead after a Reset.
        player->characterSkillContextList.clear();
        player->lastAttackTarget.clear();
        session->game->isNight = false;
        session->game->mode = static_cast<int>(PlayMode::NORMAL);
    }

    Ingame* session = nullptr;
    PlayerContext* player = nullptr;
    // A deque and not a vector: growing it must not move the rows that living contexts were made
    // from.
    std::deque<SkillData> rows;
    // Holds pointers, so growth moves the pointers and not the rows behind them.
    std::vector<std::unique_ptr<SkillData>> effectRows;
};

using SpecialSkillContextTest = SpecialSkillFixture<SpecialSkillPlainTest>;
using SpecialSkillFinishTest = SpecialSkillFixture<dwtest::SkillFinishFixture>;

TEST_F(SpecialSkillContextTest, TheFactoryPicksTheClassBySkillId) {
    EXPECT_NE(Make(2019)->Casting<CharacterSkillContext_TimeTrail>(), nullptr);
    EXPECT_NE(Make(2519)->Casting<CharacterSkillContext_TimeTrail>(), nullptr);
    EXPECT_NE(Make(1528)->Casting<CharacterSkillContext_ArtisticMaterial_Parent>(), nullptr);
    // 1528 has the parent class but not the class derived for its sibling, so code that casts to
    // the narrower class misses it.
    EXPECT_EQ(Make(1528)->Casting<CharacterSkillContext_ArtisticMaterial>(), nullptr);
    EXPECT_NE(Make(2033)->Casting<CharacterSkillContext_UseItem>(), nullptr);
    EXPECT_NE(Make(6001)->Casting<CharacterSkillContext_FindItem>(), nullptr);
    auto plain = Make(1523);
    // typeid compares the exact class of the object, so a subclass would fail here where a cast to
    // the base would pass.
    EXPECT_EQ(typeid(*plain), typeid(CharacterSkillContext));
}

// Every row starts from the state of Reset, applies its own change and asks a new context once.
// Thresholds come as pairs on both sides of the limit, so a comparison turned from "at least" to
// "above" breaks a row. EXPECT instead of ASSERT lets the remaining rows run after a failure.
TEST_F(SpecialSkillContextTest, EachClassEnablesBySkillAndState) {
    struct Case {
        const char* what;
        int skill;
        int stack, maxStack;
        bool cooling;
        // Runs after Reset and before the context is made, so the factory already sees the changed
        // player.
        std::function<void()> state;
        const char* opponent; // nickname; none without a fight
        bool enabled;
    };
    // Leaves the player as Reset does: area 5, by day, health and stamina at 100, nothing in the
    // bag and nothing equipped.
    const auto none = [] {};
    // A row that is cooling down and still expects true shows that the class does not let the
    // cooldown refuse it; 1013, refused with a stack while cooling, shows the opposite. Limits
    // differ in kind: stamina of exactly 1, 5 or 20 is enough for its skill, but 3027 needs more
    // than 10 health, so 10 is refused and 10.5 allowed. Skill 6001 is refused while cooling with
    // a free slot, yet allowed while cooling when the bag is full and a bread stack holds 2 of 3.
    const std::vector<Case> cases = {
        {"justice without stacks", 1013, 0, 3, false, none, nullptr, false},
        {"justice without a stack limit", 1013, 1, 0, false, none, nullptr, false},
        {"justice with a stack", 1013, 1, 3, false, none, nullptr, true},
        {"justice with a stack cooling down", 1013, 1, 3, true, none, nullptr, false},
        {"drunken master below full", 1018, 2, 3, false, none, nullptr, false},
        {"drunken master full", 1018, 3, 3, false, none, nullptr, true},
        {"adjusting just below 80 %", 1025, 0, 0, false, [&] { player->ability->health = 79.9f; }, nullptr, false},
        {"adjusting at 80 %", 1025, 0, 0, false, [&] { player->ability->health = 80; }, nullptr, true},
        {"artistic material by day", 1028, 0, 0, false, none, nullptr, false},
        {"artistic material at night, cooling down", 1028, 0, 0, true, [&] { session->game->isNight = true; },
         nullptr, true},
        {"peace zone in the laboratory", 2001, 0, 0, false, [&] { player->currentFieldType = 11; }, nullptr, false},
        {"peace zone in the prison camp", 2501, 0, 0, false, [&] { player->currentFieldType = 23; }, nullptr, false},
        {"peace zone elsewhere, cooling down", 2001, 0, 0, true, none, nullptr, true},
        {"stamina skill below 1", 2026, 0, 0, false, [&] { player->ability->stamina = 0.5f; }, nullptr, false},
        {"stamina skill at 1", 2026, 0, 0, false, [&] { player->ability->stamina = 1; }, nullptr, true},
        {"clairvoyance below 20", 2004, 0, 0, false, [&] { player->ability->stamina = 19; }, nullptr, false},
        {"clairvoyance at 20", 2504, 0, 0, false, [&] { player->ability->stamina = 20; }, nullptr, true},
        {"sermon below 5", 3033, 0, 0, false, [&] { player->ability->stamina = 4; }, nullptr, false},
        {"sermon at 5", 3033, 0, 0, false, [&] { player->ability->stamina = 5; }, nullptr, true},
        {"drone without a gun in the bag", 2013, 0, 0, false,
         [&] { player->inventory->FieldItems = {SpecialItem(Knife)}; }, nullptr, false},
        {"drone with a gun in the bag, cooling down", 2513, 0, 0, true,
         [&] { player->inventory->FieldItems = {SpecialItem(PlainGun)}; }, nullptr, true},
        {"cadmus without a weapon", 2030, 0, 0, false, none, nullptr, false},
        {"cadmus with a weapon that does not evolve", 2030, 0, 0, false,
         [&] { Equip(ItemType::WEAPON, SpecialItem(Knife)); }, nullptr, false},
        {"cadmus with an evolving weapon", 2030, 0, 0, false,
         [&] { Equip(ItemType::WEAPON, SpecialItem(EvolvingGun)); }, nullptr, true},
        {"transmog with a blade", 2034, 0, 0, false, [&] { Equip(ItemType::WEAPON, SpecialItem(Knife)); }, nullptr, false},
        {"transmog with an empty gun", 2034, 0, 0, false, [&] { Equip(ItemType::WEAPON, SpecialItem(MagazineGun)); },
         nullptr, true},
        {"squirrel below full", 2035, 1, 2, false, none, nullptr, false},
        {"squirrel full, cooling down", 2035, 2, 2, true, none, nullptr, true},
        {"stack skill without stacks", 2014, 0, 3, false, none, nullptr, false},
        {"stack skill with a stack, cooling down", 2014, 1, 3, true, none, nullptr, true},
        {"stack skill in the prison camp", 2014, 1, 3, false, [&] { player->currentFieldType = 23; }, nullptr, false},
        {"promotion below full", 2017, 2, 3, false, none, nullptr, false},
        {"promotion without a limit", 2017, 0, 0, false, none, nullptr, false},
        {"promotion full", 2017, 3, 3, false, none, nullptr, true},
        {"fishing with a full bag", 2020, 0, 0, false, [&] { player->currentFieldType = 3; FullBag(); }, nullptr,
         false},
        {"fishing where fish are", 2520, 0, 0, false, [&] { player->currentFieldType = 3; }, nullptr, true},
        {"fishing where none are", 2020, 0, 0, false, none, nullptr, false},
        {"fishing in an area without row", 2020, 0, 0, false, [&] { player->currentFieldType = 7; }, nullptr, false},
        {"haute couture without a vest", 2022, 0, 0, false, none, nullptr, false},
        {"haute couture with a vest, cooling down", 2022, 0, 0, true,
         [&] { Equip(ItemType::CHEST_PROTECTOR, SpecialItem(Vest)); }, nullptr, true},
        {"haute couture with the pattern skill empty", 2022, 0, 0, false,
         [&] {
             // The vest alone is enough, as the row before shows, so the refusal here can only
             // come from the empty 3021.
             Equip(ItemType::CHEST_PROTECTOR, SpecialItem(Vest));
             Own(3021, 0);
         },
         nullptr, false},
        {"stunt at 3 stacks", 2029, 3, 5, false, none, nullptr, false},
        {"stunt at 4 stacks", 2029, 4, 5, false, none, nullptr, true},
        {"spear while provoked", 2036, 0, 0, false, [&] { Carry(14005, 1); }, nullptr, false},
        {"spear", 2036, 0, 0, false, none, nullptr, true},
        {"breaking ball with a gun", 3001, 0, 0, false, [&] { Equip(ItemType::WEAPON, SpecialItem(PlainGun)); }, nullptr,
         false},
        {"breaking ball with darts", 3001, 0, 0, false, [&] { Equip(ItemType::WEAPON, SpecialItem(Dart, 3)); }, nullptr,
         true},
        {"revenge without a fight", 3003, 0, 0, false, [&] { player->lastAttackTarget = "kim"; }, nullptr, false},
        {"revenge on another", 3003, 0, 0, false, [&] { player->lastAttackTarget = "kim"; }, "lee", false},
        {"revenge on the last attacker", 3003, 0, 0, false, [&] { player->lastAttackTarget = "kim"; }, "kim", true},
        {"except throw bare-handed", 3011, 0, 0, false, none, nullptr, false},
        {"except throw with darts", 3511, 0, 0, false, [&] { Equip(ItemType::WEAPON, SpecialItem(Dart, 3)); }, nullptr,
         false},
        {"except throw with a knife", 3011, 0, 0, false, [&] { Equip(ItemType::WEAPON, SpecialItem(Knife)); }, nullptr,
         true},
        {"double barrel with one round", 3012, 0, 0, false,
         [&] { Equip(ItemType::WEAPON, SpecialItem(MagazineGun, 1, 1)); }, nullptr, false},
        {"double barrel with two rounds", 3012, 0, 0, false,
         [&] { Equip(ItemType::WEAPON, SpecialItem(MagazineGun, 1, 2)); }, nullptr, true},
        {"double barrel with a gun that loads nothing", 3012, 0, 0, false,
         [&] { Equip(ItemType::WEAPON, SpecialItem(PlainGun)); }, nullptr, true},
        {"double barrel with a bow", 3012, 0, 0, false, [&] { Equip(ItemType::WEAPON, SpecialItem(QuiverBow, 1, 5)); },
         nullptr, false},
        {"missile with an empty magazine gun", 3016, 0, 0, false,
         [&] { Equip(ItemType::WEAPON, SpecialItem(MagazineGun)); }, nullptr, false},
        {"missile with a loaded gun", 3024, 0, 0, false, [&] { Equip(ItemType::WEAPON, SpecialItem(MagazineGun, 1, 1)); },
         nullptr, true},
        {"missile with a gun that loads nothing", 3016, 0, 0, false, [&] { Equip(ItemType::WEAPON, SpecialItem(PlainGun)); },
         nullptr, true},
        {"missile with an empty bow", 3016, 0, 0, false, [&] { Equip(ItemType::WEAPON, SpecialItem(QuiverBow)); }, nullptr,
         false},
        {"missile with a loaded bow", 3016, 0, 0, false, [&] { Equip(ItemType::WEAPON, SpecialItem(QuiverBow, 1, 1)); },
         nullptr, true},
        {"missile with darts", 3016, 0, 0, false, [&] { Equip(ItemType::WEAPON, SpecialItem(Dart, 2)); }, nullptr, true},
        {"missile with a knife", 3016, 0, 0, false, [&] { Equip(ItemType::WEAPON, SpecialItem(Knife)); }, nullptr, false},
        {"first contact without a fight", 3014, 0, 0, false, none, nullptr, false},
        {"first contact with a new opponent", 3026, 0, 0, false, none, "lee", true},
        {"health skill at 10", 3027, 0, 0, false, [&] { player->ability->health = 10; }, nullptr, false},
        {"health skill above 10", 3027, 0, 0, false, [&] { player->ability->health = 10.5f; }, nullptr, true},
        {"bloody hands below twice the drops", 3031, 0, 0, false,
         [&] {
             // Ten stacks ask for 2 x 10 = 20 health, so 19 is one short.
             Carry(13530, 10);
             player->ability->health = 19;
         },
         nullptr, false},
        {"bloody hands at twice the drops", 3031, 0, 0, false,
         [&] {
             Carry(13530, 10);
             // Exactly twice the ten stacks, which shows that the limit itself is enough.
             player->ability->health = 20;
         },
         nullptr, true},
        {"bloody hands ignores the opponent", 3031, 0, 0, false, none, "lee", true},
        {"bread with a free slot, cooling down", 6001, 0, 0, true, none, nullptr, false},
        {"bread with a full bag and no bread", 6001, 0, 0, false, [&] { FullBag(); }, nullptr, false},
        {"bread with a full bag and a full bread stack", 6001, 0, 0, false,
         [&] { player->inventory->FieldItems = {SpecialItem(Stone), SpecialItem(Bread, 3)}; }, nullptr, false},
        {"bread with a full bag and room on the bread, cooling down", 6001, 0, 0, true,
         [&] { player->inventory->FieldItems = {SpecialItem(Stone), SpecialItem(Bread, 2)}; }, nullptr, true},
        {"bullets for a full gun without a clip", 6006, 0, 0, false,
         [&] { Equip(ItemType::WEAPON, SpecialItem(MagazineGun, 1, 6)); }, nullptr, false},
        {"bullets for a gun with room", 6006, 0, 0, false, [&] { Equip(ItemType::WEAPON, SpecialItem(MagazineGun, 1, 5)); },
         nullptr, true},
        {"bullets for a full gun with a clip with room", 6006, 0, 0, false,
         [&] {
             // The gun is full with 6 of 6, so the reason to enable has to be the clip, which
             // holds 3 of 4.
             Equip(ItemType::WEAPON, SpecialItem(MagazineGun, 1, 6));
             Equip(ItemType::TRINKET, SpecialItem(BulletClip, 1, 3));
         },
         nullptr, true},
        {"bullets for a knife with a clip with room", 6006, 0, 0, false,
         [&] {
             // A knife loads nothing, so the empty clip with its 4 free places decides alone. The
             // weapon does not have to be a gun for the clip to count.
             Equip(ItemType::WEAPON, SpecialItem(Knife));
             Equip(ItemType::TRINKET, SpecialItem(BulletClip, 1, 0));
         },
         nullptr, true},
        {"bullets for a bow", 6006, 0, 0, false, [&] { Equip(ItemType::WEAPON, SpecialItem(QuiverBow, 1, 0)); }, nullptr,
         false},
        {"arrows for a bow with room", 6007, 0, 0, false, [&] { Equip(ItemType::WEAPON, SpecialItem(QuiverBow, 1, 9)); },
         nullptr, true},
        {"arrows for a full bow", 6007, 0, 0, false, [&] { Equip(ItemType::WEAPON, SpecialItem(QuiverBow, 1, 10)); },
         nullptr, false},
    };
    for (const Case& c : cases) {
        // Needed before each state, since a row describes its difference from the plain player and
        // not from the row above.
        Reset();
        c.state();
        // An opponent of another class is looked up only when the row does
        // not allow it; these rows allow it, so only the class's rule counts.
        auto context = Make(c.skill, true);
        // Stack, limit and isAvailableStack are written directly because no server state sets them
        // in this test. The flag has to agree with the count: 0 gives false, 1 or more gives true.
        context->stack = c.stack;
        context->maxStack = c.maxStack;
        context->isAvailableStack = c.stack > 0;
        // No Progress call follows, so the 5 seconds are still running when the check is made.
        if (c.cooling) context->StartCoolTime(5);
        // The optional lives until the end of the iteration, so the pointer handed to CheckEnable
        // stays valid during the call. A row without a nickname passes null, which stands for no
        // fight.
        std::optional<BattleUserInfo> opponent;
        if (c.opponent) opponent = Opponent(c.opponent);
        // The rows share this one line, so the text of the row is what tells which of them failed.
        EXPECT_EQ(context->CheckEnable(opponent ? &*opponent : nullptr), c.enabled) << c.what;
    }
}

// Skill 2016 consults 1023 in NORMAL and 1523 in TEAM and TEAM_PRIVATE. Both skills are owned with
// opposite stacks and then swapped, so a check that looks at the wrong one gives the wrong answer
// in both halves.
TEST_F(SpecialSkillContextTest, PassiveReferenceLooksAtTheTeamVersionInTeamModes) {
    const std::vector<std::pair<int, bool>> modes = {{static_cast<int>(PlayMode::NORMAL), false},
                                                     {static_cast<int>(PlayMode::TEAM), true},
                                                     {static_cast<int>(PlayMode::TEAM_PRIVATE), true}};
    for (const auto& [mode, team] : modes) {
        Reset();
        session->game->mode = mode;
        // In NORMAL this gives 1023 no stack and 1523 one; in the team modes it is the other way
        // round. The empty skill is the consulted one each time, and the stack on the other must
        // not help.
        Own(1023, team ? 1 : 0);
        Own(1523, team ? 0 : 1);
        EXPECT_FALSE(Make(2016)->CheckEnable(nullptr)) << "mode " << mode << ": the consulted skill is empty";
        // The first pair has to go, or the list would hold each skill twice, with contradicting
        // stacks.
        player->characterSkillContextList.clear();
        Own(1023, team ? 0 : 1);
        Own(1523, team ? 1 : 0);
        EXPECT_TRUE(Make(2016)->CheckEnable(nullptr)) << "mode " << mode;
    }
    // Also removes both skills and returns the mode to NORMAL.
    Reset();
    EXPECT_TRUE(Make(2016)->CheckEnable(nullptr)) << "without the consulted skill only the base check counts";
}

// Checking 1023 has a side effect on another skill: it refreshes the status of the player's 2016,
// which is the thing tested here.
TEST_F(SpecialSkillContextTest, KeepPainRecomputesThePassiveReferenceFirst) {
    Own(2016, 0);
    // The list owns the context. The raw pointer stays good because nothing is removed from the
    // list in this test.
    CharacterSkillContext* reference = player->characterSkillContextList.back().get();
    // A stale value set on purpose, so that Enable at the end can only come from a recomputation.
    reference->skillStatus = ZuE_SkillStatus::Disable;
    auto keepPain = Make(1023);
    // The result is ignored; the call is made for what it does to the reference.
    keepPain->CheckEnable(nullptr);
    EXPECT_EQ(reference->skillStatus, ZuE_SkillStatus::Enable) << "no 1023 context in the list: the base check";
}

// Two separate reasons can refuse a trail: the status the area reports, and the list of areas kept
// in the context itself. The test switches them on and off one at a time.
TEST_F(SpecialSkillContextTest, ATrailIsSetOncePerAreaForTheSession) {
    session->game->fieldInformation.SetFieldInfo(5, FieldStatus::Normal, 0);
    session->game->fieldInformation.SetFieldInfo(6, FieldStatus::Normal, 0);
    auto trail = Make(2019);
    auto* timeTrail = trail->Casting<CharacterSkillContext_TimeTrail>();
    ASSERT_NE(timeTrail, nullptr);
    EXPECT_TRUE(trail->CheckEnable(nullptr));
    EXPECT_EQ(trail->GetVarietyLocation(), VarietyLocation::TimeTrail);

    // At this point the context's own list is still empty, so the refusal comes from the area
    // alone.
    session->game->GetCurrentFieldData()->trailStatus = TimeTrailStatus::FILMING;
    EXPECT_FALSE(trail->CheckEnable(nullptr)) << "the area reports a trail";
    EXPECT_FALSE(trail->CheckStatusStackType());

    // Activating twice in area 5 must leave one entry, not two.
    trail->OnActivate();
    trail->OnActivate();
    EXPECT_EQ(timeTrail->installedFieldTypeList, (std::vector<std::int32_t>{5}));
    // With the area's own status back at NONE, the remembered 5 is the one reason left to refuse.
    session->game->GetCurrentFieldData()->trailStatus = TimeTrailStatus::NONE;
    EXPECT_FALSE(trail->CheckEnable(nullptr)) << "set here this session, even after the trail is gone";

    // Area 6 is neither in the list nor reporting a trail. The same context is used on purpose,
    // since a new one would start with an empty list.
    player->currentFieldType = 6;
    EXPECT_TRUE(trail->CheckEnable(nullptr)) << "another area without a trail";
    const BattleUserInfo stranger = Opponent("lee");
    // This context was made without allowing the same class, and a plain check would then look the
    // opponent up.
    EXPECT_TRUE(trail->CheckEnable(&stranger)) << "the opponent is ignored";
}

// The two answers are independent: 2026 shows the map but reveals nothing, while 2001 reveals its
// marks without showing the map. Related ids can differ too: 2003 reveals corpses, 2503 nothing.
TEST_F(SpecialSkillContextTest, WhatEachClassRevealsAndWhetherItShowsTheMap) {
    struct Case {
        int skill;
        VarietyLocation location;
        bool usesMap;
    };
    const std::vector<Case> cases = {
        {2003, VarietyLocation::Corpse, true},           {2006, VarietyLocation::Seeker, true},
        {2032, VarietyLocation::Install_Doll, true},     {2026, VarietyLocation::None, true},
        {2004, VarietyLocation::Monster, true},          {3033, VarietyLocation::None, true},
        {2503, VarietyLocation::None, true},             {2001, VarietyLocation::PublicMark, false},
        {2002, VarietyLocation::PublicMark, false},      {2018, VarietyLocation::PublicMark, false},
        {1028, VarietyLocation::ArtisticMaterial, false}, {1528, VarietyLocation::ArtisticMaterial, false},
        {1013, VarietyLocation::None, false},
    };
    for (const Case& c : cases) {
        auto context = Make(c.skill);
        EXPECT_EQ(context->GetVarietyLocation(), c.location) << c.skill;
        EXPECT_EQ(context->isUsingMap, c.usesMap) << c.skill;
    }
}

TEST_F(SpecialSkillContextTest, TheSquirrelIsRefusedWithAFullBagAndHandsOverTheFoundItems) {
    std::vector<std::string> lines;
    session->eventManager->OnActionLog.Subscribe(
        [&lines](AllLogType, const std::string& message, const std::string&) { lines.push_back(message); });
    auto squirrel = Make(2035);
    EXPECT_TRUE(squirrel->IsUsePanel());
    EXPECT_TRUE(squirrel->IsResultUsePanel());
    // The empty bag has to be tested first: it shows that the check neither refuses nor logs while
    // there is room.
    EXPECT_FALSE(squirrel->CheckBlockCondition());
    EXPECT_TRUE(lines.empty());
    FullBag();
    EXPECT_TRUE(squirrel->CheckBlockCondition());
    // Comparing the whole list also proves that the refusal is logged once and not repeated.
    EXPECT_EQ(lines, (std::vector<std::string>{"ExtensionActionLog_2035_2"}));

    UseFieldSkillResult result;
    result.foundItems = {Bread, Stone};
    const pf::Box data = squirrel->GetSkillResultData(result);
    // The pointer leads into data, so data has to stay alive while found is read. A box holding
    // another type would give null, which the next line stops on.
    const auto* found = data.TryValue<std::vector<std::int32_t>>();
    ASSERT_NE(found, nullptr);
    EXPECT_EQ(*found, (std::vector<std::int32_t>{Bread, Stone}));
    EXPECT_TRUE(Make(2033)->GetSkillResultData(result).IsNull()) << "a skill without a result panel hands nothing";
}

// The first reply brings a new duration and the second does not, so the test passes through both
// outcomes of a finish request: start again, or stop and be disabled.
TEST_F(SpecialSkillFinishTest, AStackSkillWhoseDurationEndsWithTimeLeftStartsAFreshDuration) {
    Answer({NewState(R"({"ski":2014,"stc":1,"stm":3,"rdu":4,"rco":9})"), NewState(R"({"ski":2014,"stc":0,"stm":3})")});
    auto skill = Make(2014);
    // A duration of 2 with 0.5 left, so the step of 0.6 below runs past its end.
    skill->StartDuration(2, 0.5f);
    skill->Progress(0.6f);
    // Checked before Asked, when the old duration has ended and the reply has not yet taken
    // effect. Moving these lines below Asked would find the skill running again.
    EXPECT_FALSE(skill->isDurationRunning);
    EXPECT_FALSE(skill->isActivate);
    ASSERT_EQ(Asked(), std::vector<int>{2014});
    EXPECT_TRUE(skill->isDurationRunning);
    // The 4 comes from rdu in the reply, not from the 2 the skill was started with.
    EXPECT_FLOAT_EQ(skill->duration, 4);
    // The reply does carry rco 9, but the running duration takes precedence.
    EXPECT_FALSE(skill->isCoolTimeRunning) << "no cooldown from this reply";
    EXPECT_EQ(skill->stack, 1);
    // If the flag stayed set, the end of the new duration would not be reported and the second
    // request below would be missing.
    EXPECT_FALSE(skill->isFinishDurationCall) << "a fresh duration is not yet reported to the server";

    // 4.1 passes the new 4, which triggers the second request. Its reply has no rdu and stc 0, so
    // nothing starts again.
    skill->Progress(4.1f);
    ASSERT_EQ(Asked(), (std::vector<int>{2014, 2014}));
    EXPECT_FALSE(skill->isDurationRunning);
    EXPECT_EQ(skill->skillStatus, ZuE_SkillStatus::Disable) << "no stacks left";
}

TEST_F(SpecialSkillFinishTest, TheSilentCleanersFinishReplyStartsNoCooldown) {
    Answer({NewState(R"({"ski":1027,"stc":2,"stm":3,"rco":7})")});
    auto cleaner = Make(1027);
    // The cooldown of 0.1 is over after the step of 0.2, and its end is what sends the request.
    cleaner->StartCoolTime(0.1f);
    cleaner->Progress(0.2f);
    ASSERT_EQ(Asked(), std::vector<int>{1027});
    // The reply names rco 7, and it must not start another cooldown.
    EXPECT_FALSE(cleaner->isCoolTimeRunning);
    // The rest of the reply still counts: the stack is taken from stc.
    EXPECT_EQ(cleaner->stack, 2);
}

// The number in the icon is not simply the stack. With an initial stack of 0, 2 of 3 shows 2, but
// a full 3 of 3 shows 0, and 4 of 3 is held at 3. With an initial stack of 3, both 0 and 3 show 3.
TEST_F(SpecialSkillContextTest, TheAppearanceIconShowsTheStackWithinItsLimit) {
    struct Case {
        int initialStack, stack, maxStack;
        const char* icon;
    };
    const std::vector<Case> cases = {
        {3, 0, 3, "SkillIcon_3037_3"}, {3, 3, 3, "SkillIcon_3037_3"}, {0, 0, 3, "SkillIcon_3037_0"},
        {0, 3, 3, "SkillIcon_3037_0"}, {0, 2, 3, "SkillIcon_3037_2"}, {0, 4, 3, "SkillIcon_3037_3"},
    };
    for (const Case& c : cases) {
        // Built by hand instead of through Make, because initialStack has to be in the row before
        // the factory reads it.
        SkillData row;
        row.id = row.skillId = 3037;
        row.initialStack = c.initialStack;
        rows.push_back(row);
        auto context = CharacterSkillContextFactory::Create(rows.back(), *player);
        context->stack = c.stack;
        context->maxStack = c.maxStack;
        // Drops what creating the context or an earlier row logged, so the errors counted below
        // belong to GetSkillIcon.
        log.Clear();
        EXPECT_EQ(context->GetSkillIcon(), c.icon) << c.initialStack << " " << c.stack << "/" << c.maxStack;
        EXPECT_EQ(!log.Errors().empty(), c.stack > c.maxStack) << "only an over-stack is an error";
    }
}

TEST_F(SpecialSkillContextTest, PanelTextsAndItemFilters) {
    auto drone = Make(2013);
    auto* panel = drone->Casting<CharacterSkillContext_UseItem>();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->GetMapIcon(), "Ingame_Skillpop_Icon_Turret");
    // The filters match the enable rule of the drone, which asks for a gun in the bag: the item
    // type and the weapon type are set, and no single item code.
    EXPECT_EQ(panel->RequireItemType(), static_cast<int>(ItemType::WEAPON));
    EXPECT_EQ(panel->RequireWeaponType(), static_cast<int>(ZuE_WEAPON_TYPE::GUN));
    EXPECT_EQ(panel->RequireItem(), 0);
    // No text database: the keys themselves, the tooltip empty.
    EXPECT_EQ(panel->GetPanelTitle(), "Skill_PanelTitle/2013");
    EXPECT_EQ(panel->GetPanelButton(), "Skill_PanelButton/2013");
    EXPECT_EQ(panel->GetPanelTooltip(), "");
    EXPECT_EQ(panel->GetCastingCancelLog(), "Skill_CastCancel/2013");
    // The index is appended to the skill id after an underscore, so 2 gives 2013_2.
    EXPECT_EQ(panel->GetSubHeading(2), "Skill_PanelSubheading/2013_2");

    auto cadmus = Make(2030);
    auto* title = cadmus->Casting<CharacterSkillContext_UsePanel>();
    EXPECT_EQ(title->GetPanelTitle(), "Skill_PanelTitle/2030") << "no weapon";
    Equip(ItemType::WEAPON, SpecialItem(EvolvingGun));
    // The title is worked out at each call, so the same context changes its answer once the weapon
    // is equipped. EvolvingGun leads to Evolved, whose child list is empty, and that selects the
    // _sub key.
    EXPECT_EQ(title->GetPanelTitle(), "Skill_PanelTitle/2030_sub") << "its evolution evolves no further";
}

} // namespace
