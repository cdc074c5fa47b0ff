// The continue save on the device: its stored keys and values against known
// answers, the records' JSON, the teams, inventories, drops, kills and logs
// written and read back, and forged saves that read as missing.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/Hooks.h"
#include "core/config/ZuGameConfig.h"
#include "core/config/ZuMD5.h"
#include "core/config/ZuPvEGameConfig.h"
#include "core/config/ZuTripleDES.h"
#include "expedition/session/record/ZuPvEContinueData.h"
#include "expedition/session/run/ZuPvEGameManager.h"
#include "platform/engine/Application.h"
#include "platform/engine/PlayerPrefs.h"
#include "platform/lib/Exceptions.h"
#include "tests/support/PvECharacterFixture.h"
#include "tests/support/TempDir.h"
#include "tests/support/CoreRoleDoubles.h"

namespace {

using Duskwarden::Model::FieldItem;
using Duskwarden::Model::Inventory;
using Duskwarden::Model::PvECharacterData;
using Duskwarden::Model::PvEFieldItemData;
using Duskwarden::PvE::ZuE_MASTERY_TYPE;
using Duskwarden::PvE::ZuPvECharacter;
using Duskwarden::PvE::ZuPvEGameManager;
using Duskwarden::PvE::ZuPvETeam;
namespace Continue = Duskwarden::PvE::Continue;
using KEY = ZuPvEGameManager::KEY;
using Slot = ZuPvETeam::CharacterID;

// MD5("Log_0") = 99 59 f5 93 85 a9 97 b1 a3 b9 91 85 9f 61 1b ce, each byte in
// decimal (python3 hashlib).
constexpr const char* kLogKeyOfNobody = "153892451471331691511771631851451331599727206";
// openssl enc -des-ede -K <md5 of the passphrase> -nosalt -base64 of the JSON.
constexpr const char* kVectorPassphrase = "TestRunSaveKey0123456789abcdefXY";
// The members stand in the order of the arguments the first test gives to Save_SelectDistrict:
// room, day 3, field 205, district 2 and 3. Another order or added white space would change the
// stored value.
constexpr const char* kVectorJson = R"({"rk":"room-1","sd":3,"ft":205,"di":2,"gs":3})";
constexpr const char* kVectorValue = "QjYmc8bXNK9TABlWjNXPSDDTZ9hEBZm9sHHSTz1uxqkVMyDhiQuQzW9/10DmHgJ3";

// The DeleteAll test fills and checks exactly these, so a new key has to be added here to be
// covered.
constexpr KEY kAllKeys[] = {KEY::SelectedDistrict, KEY::UserTeam,  KEY::Inventory_Bag, KEY::Inventory_Warehouse,
                            KEY::Enemies,          KEY::DropItems, KEY::KillCount,     KEY::BattleUser,
                            KEY::BattleEnemy,      KEY::Log};

// No scene or server is needed: the static Save_ calls turn a value into a record, encipher its
// JSON and put it into PlayerPrefs, and the Load_ calls go the same way back and check every
// value. A load that fails gives an empty result or false and leaves a line in the log, which the
// tests read through the base fixture. Unless a test calls SignIn, nobody is signed in and the
// keys end in "_0".
class ContinueSaveTest : public dwtest::PvECharacterFixture {
protected:
    void SetUp() override {
        PvECharacterFixture::SetUp();
        // The path is set first, since a PlayerPrefs reset only forgets what is in memory and the
        // next read goes to whatever directory is set then.
        pf::Application::SetPersistentDataPath(dir / "persistent");
        pf::PlayerPrefs::Reset();
    }
    void TearDown() override {
        // The passphrase is shared by the whole process. A test that stops after changing it would
        // otherwise make the saves of later tests unreadable against their known answers.
        ZuPvEGameConfig::SetEncodeKey(ZuPvEGameConfig::kDefaultEncodeKey);
        pf::PlayerPrefs::Reset();
        pf::Application::Reset();
    }

    // Takes the place of a real sign-in. The number becomes the end of every key name, so calling
    // this again in a test switches to another user's saves. It is captured by value because the
    // hook runs after this function has returned.
    static void SignIn(std::int64_t userNum) {
        dwtest::CoreRoles().Player().signedInPlayer = [userNum] {
            return std::optional<dw::SignedInPlayer>(dw::SignedInPlayer{userNum, "Ari"});
        };
    }
    // Gives the deciphered text of a setting, to compare the exact JSON. ASSERT cannot be used in
    // a function that returns a value; after a failure the text stays empty and the caller's
    // comparison fails too.
    static std::string Json(KEY key) {
        std::string json;
        EXPECT_TRUE(ZuPvEGameManager::Get(key, json));
        return json;
    }

    // A unit of class 1 at 201 in the slot, with vitals, a mastery and a worn item.
    static std::shared_ptr<ZuPvECharacter> Member(Slot slot, float hp, float exp = 120) {
        auto unit = ZuPvECharacter::BuildCharacter(0, 1, 201, exp, false);
        // The vitals and the mastery are set after the build, with values a newly built unit would
        // not have by chance, so each one that comes back must have come from the save.
        unit->SetHP(hp);
        unit->SetStamina(33.5f);
        unit->SetMastery(ZuE_MASTERY_TYPE::BLADE, 420.f);
        unit->SetSkinCode(1001);
        unit->SetCharacterID(slot);
        return unit;
    }
    // The middle slot stays free on purpose: a load that packs the units together would put the
    // second one into SECOND instead of THIRD. That unit has 0 HP, so the tests also see whether a
    // fallen one survives saving.
    static ZuPvETeam TwoUnits(float position) {
        ZuPvETeam team;
        team.SetTeam(true);
        team.AddCharacter(Slot::FIRST, Member(Slot::FIRST, 150));
        team.AddCharacter(Slot::THIRD, Member(Slot::THIRD, 0, 250));
        team.SetPosition(position);
        return team;
    }

    dwtest::TempDir dir;
};

TEST_F(ContinueSaveTest, TheStoredKeyAndValueMatchKnownAnswers) {
    // Nobody signed in: the key is the MD5 text of "Log_0".
    ZuPvEGameManager::Set(KEY::Log, "{}");
    // The digest is written byte by byte in decimal with nothing in between: 0x99 is 153, 0x59 is
    // 89 and 0xf5 is 245, so the key begins 15389245. Hexadecimal text, the usual form of an MD5,
    // would not find the entry.
    EXPECT_TRUE(pf::PlayerPrefs::HasKey(kLogKeyOfNobody));

    ZuPvEGameConfig::SetEncodeKey(kVectorPassphrase);
    ZuPvEGameManager::Save_SelectDistrict("room-1", 3, 205, 2, 3);
    // The expected value was made with another tool, so this ties down the whole chain of JSON,
    // key derivation, cipher and Base64. A round trip alone would still pass if both directions
    // changed together.
    EXPECT_EQ(pf::PlayerPrefs::GetString(ZuMD5::EncodeMD5("SelectedDistrict_0")), kVectorValue);
    const std::optional<ZuPvEGameManager::SelectedDistrictData> read = ZuPvEGameManager::Load_SelectDistrict();
    ASSERT_TRUE(read);
    EXPECT_EQ(read->ToJson(), kVectorJson);

    // Another passphrase cannot read it: the setting is missing.
    ZuPvEGameConfig::SetEncodeKey(ZuPvEGameConfig::kDefaultEncodeKey);
    // HasKey only asks whether an entry exists, and the entry is still there. That it can be read
    // is known only after a load, so callers cannot take the one for the other.
    EXPECT_TRUE(ZuPvEGameManager::HasKey(KEY::SelectedDistrict));
    EXPECT_FALSE(ZuPvEGameManager::Load_SelectDistrict());
}

// MD5("Log_5155149") begins 07 00 ff: each byte in decimal without leading
// zeros, a zero byte as "0" (found by a python3 hashlib search).
TEST_F(ContinueSaveTest, ALeadingZeroAndAZeroByteKeepTheirDigitsInTheStoredKey) {
    // This number was searched for because its digest starts with the two bytes that formatting
    // gets wrong most easily.
    SignIn(5155149);
    ZuPvEGameManager::Set(KEY::Log, "{}");
    // The bytes 07, 00 and ff give 7, 0 and 255, hence the start 70255. Padding to three digits
    // would give 007000255, and dropping the zero byte 7255; either way existing saves would no
    // longer be found.
    EXPECT_TRUE(pf::PlayerPrefs::HasKey("70255491852478747514213570164242176141"));
}

TEST_F(ContinueSaveTest, TheRunSaveKeyIsASettingOfItsOwn) {
    const std::string_view key = ZuPvEGameConfig::kDefaultEncodeKey;
    EXPECT_EQ(key.size(), 32u);
    // isalnum is undefined for negative values, which a plain char can have, hence the cast to
    // unsigned char.
    EXPECT_TRUE(
        std::all_of(key.begin(), key.end(), [](char c) { return std::isalnum(static_cast<unsigned char>(c)); }));
    // With a passphrase of its own, a text enciphered for the general settings cannot be read as a
    // run save.
    EXPECT_NE(key, ZuGameConfig::kDefaultEncodeKey);
    // A refused passphrase throws before anything is changed; the next line checks that the old
    // one is still in force.
    EXPECT_THROW(ZuPvEGameConfig::SetEncodeKey(""), pf::ArgumentException);
    EXPECT_EQ(ZuPvEGameConfig::EncodeKey(), key);
}

TEST_F(ContinueSaveTest, TypedSettingsTravelAsTheirTexts) {
    ZuPvEGameConfig::Set("Count", std::int32_t{-12});
    ZuPvEGameConfig::Set("Flag", true);
    // The largest 64-bit unsigned number. A way through a signed type or a double could not give
    // it back exactly.
    ZuPvEGameConfig::Set("Big", std::uint64_t{18446744073709551615u});
    ZuPvEGameConfig::Set("Word", "seven");
    std::int32_t count = 0;
    bool flag = false;
    std::uint64_t big = 0;
    std::string word;
    EXPECT_TRUE(ZuPvEGameConfig::Get("Count", count));
    EXPECT_TRUE(ZuPvEGameConfig::Get("Flag", flag));
    EXPECT_TRUE(ZuPvEGameConfig::Get("Big", big));
    EXPECT_TRUE(ZuPvEGameConfig::Get("Word", word));
    EXPECT_EQ(count, -12);
    EXPECT_TRUE(flag);
    EXPECT_EQ(big, 18446744073709551615u);
    EXPECT_EQ(word, "seven");
    // A text that does not convert reads as 0, and still as there; a bool
    // only for "True".
    count = 5;
    // The result says that the entry exists, not that its text was a number. The 5 set before is
    // overwritten with 0, so a caller cannot count on its default surviving a text that does not
    // convert.
    EXPECT_TRUE(ZuPvEGameConfig::Get("Word", count));
    EXPECT_EQ(count, 0);
    // Setting a bool stores "True" with a capital letter, and reading accepts only that. The flag
    // was true before this read, so the false below comes from the text.
    ZuPvEGameConfig::Set("Flag", "true");
    EXPECT_TRUE(ZuPvEGameConfig::Get("Flag", flag));
    EXPECT_FALSE(flag);
    // A missing entry leaves the value alone.
    count = 9;
    EXPECT_FALSE(ZuPvEGameConfig::Get("Absent", count));
    EXPECT_EQ(count, 9);
    ZuPvEGameConfig::Delete("Count");
    EXPECT_FALSE(ZuPvEGameConfig::HasKey("Count"));
}

TEST_F(ContinueSaveTest, ASaveBelongsToTheUserWhoWroteIt) {
    SignIn(77);
    // The temporary object lives until the end of the whole statement, so the pointer is good for
    // the length of the call. An empty set of drops is still written, unlike a null pointer.
    ZuPvEGameManager::Save_DropItems(std::make_unique<ExpeditionAreaDB::DropItems>().get());
    EXPECT_TRUE(pf::PlayerPrefs::HasKey(ZuMD5::EncodeMD5("DropItems_77")));
    SignIn(78);
    // The entry of user 77 is still in storage. User 78 asks under another key, so one player's
    // run cannot turn up for another on a shared device.
    EXPECT_FALSE(ZuPvEGameManager::HasKey(KEY::DropItems));
    EXPECT_FALSE(ZuPvEGameManager::Load_DropItems());
}

TEST_F(ContinueSaveTest, RecordsAreCompactInDeclaredOrderWithShortKeysAndRoundTrip) {
    Continue::TeamData team;
    team.position = 7.9f;
    team.groupCode = 12;
    PvECharacterData unit;
    // Only slot, class, grade and one mastery are set. The rest stays at its defaults, to show
    // that those are written out too and not left away.
    unit.teamIdx = 1;
    unit.unitClass = 1;
    unit.unitGrade = 201;
    unit.mastery.Add(ZuE_MASTERY_TYPE::GUN, 5);
    team.characters->push_back(unit);
    Continue::InventoryData bag;
    bag.capacity = 6;
    bag.fieldItems->push_back(PvEFieldItemData{"32004-abcdefghijkl", 32004, 2, 0, {}});
    Continue::EnemiesData enemies;
    enemies.teamDatas->push_back(team);
    Continue::DropItemsData drops;
    // Added first although its code is the larger one: the expected text keeps 32004 before 1001,
    // so the order is that of adding and not of sorting. The count of 0 after it is written as
    // well.
    drops.dropItems->Add(32004, 3);
    drops.dropItems->Add(1001, 0);
    Continue::KillCountData kills;
    (*kills.killCount)[ZuE_UNIT_TYPE::WILD_ANIMAL_TYPE][ZuE_UNIT_GRADE::GRADE_COMMON] = 2;
    // A team that never got a unit still has a list, so it is written as [] and not as null.
    const Continue::TeamData emptyTeam;
    Continue::LogData logs;
    logs.takenItems = std::vector<Duskwarden::PvE::Log::FieldItemLog>{{"", 32004, 1, 0}};

    const std::string unitJson =
        R"({"tix":1,"uc":1,"ug":201,"chp":0.0,"csp":0.0,"exp":0.0,"mstr":{"GUN":5.0},"eqs":null,"sc":0})";
    // The position is written with the fewest digits that still give the same float: 7.9, not
    // 7.9000001. Whole numbers of a float member keep their ".0", as the unit above shows.
    const std::string teamJson = R"({"pos":7.9,"gc":12,"lcr":[)" + unitJson + "]}";
    struct Case {
        // Refers to the records above instead of copying them, as the interface is abstract, so
        // they have to outlive the list of cases.
        const Duskwarden::PvE::IJsonObject& record;
        std::string json;
        std::unique_ptr<Duskwarden::PvE::IJsonObject> fresh;
    };
    // The cases hold a unique_ptr and cannot be copied. A braced list would copy them, so they are
    // added one by one.
    std::vector<Case> cases;
    cases.push_back({team, teamJson, std::make_unique<Continue::TeamData>()});
    cases.push_back({emptyTeam, R"({"pos":0.0,"gc":0,"lcr":[]})", std::make_unique<Continue::TeamData>()});
    cases.push_back(
        {bag, R"({"cpt":6,"fis":[{"fic":"32004-abcdefghijkl","ic":32004,"qt":2,"lqt":0,"isd":{"oa":0,"cd":0.0}}]})",
         std::make_unique<Continue::InventoryData>()});
    cases.push_back({enemies, R"({"tds":[)" + teamJson + "]}", std::make_unique<Continue::EnemiesData>()});
    cases.push_back({drops, R"({"dis":{"32004":3,"1001":0}})", std::make_unique<Continue::DropItemsData>()});
    cases.push_back({kills, R"({"killCount":{"WILD_ANIMAL_TYPE":{"GRADE_COMMON":2}}})",
                     std::make_unique<Continue::KillCountData>()});
    cases.push_back({logs,
                     R"({"atkDamageLog":null,"defDamageLog":null,"takenItems":[{"fic":"","ic":32004,"qt":1,"lqt":0}]})",
                     std::make_unique<Continue::LogData>()});
    for (Case& c : cases) {
        SCOPED_TRACE(c.json);
        // Three steps: the record gives the expected text, a fresh record reads it, and writing
        // that one gives the text again. A member the reader forgets would come out with its
        // default in the last step.
        EXPECT_EQ(c.record.ToJson(), c.json);
        c.fresh->FromJson(c.json);
        EXPECT_EQ(c.fresh->ToJson(), c.json);
    }

    // Unknown keys are skipped; a failed read leaves the record as it was.
    Continue::SelectedDistrictData district;
    // The unknown "zz" holds an array, so skipping has to pass over a whole nested value and go on
    // with "rk". The members that are missing, sd, ft and gs, stay 0.
    district.FromJson(R"({"zz":[1,2],"rk":"R","di":4})");
    EXPECT_EQ(district.ToJson(), R"({"rk":"R","sd":0,"ft":0,"di":4,"gs":0})");
    // The room key is a text, so a number in its place throws.
    EXPECT_THROW(district.FromJson(R"({"rk":5})"), pf::Exception);
    EXPECT_EQ(district.roomkey, "R");
}

TEST_F(ContinueSaveTest, TheUserTeamComesBackAtTheWholePositionAndAnEnemyTeamAtItsOwn) {
    const ZuPvETeam saved = TwoUnits(7.9f);
    ZuPvEGameManager::Save_UserTeam(saved);
    ZuPvETeam team;
    team.AddCharacter(Slot::SECOND, Member(Slot::SECOND, 10)); // replaced by the save
    ASSERT_TRUE(ZuPvEGameManager::Load_UserTeam(team));
    // The user's team returns to the whole part of its position, 7 for 7.9, while the enemy team
    // further down keeps 7.9.
    EXPECT_FLOAT_EQ(team.p_Position, 7.f);
    ASSERT_EQ(team.p_Count(), 2);
    // Loading replaces the team, it does not merge: the unit placed in SECOND beforehand is gone
    // although the save has nothing for that slot.
    EXPECT_FALSE(team.GetCharacter(Slot::SECOND));
    const auto first = team.GetCharacter(Slot::FIRST);
    const auto third = team.GetCharacter(Slot::THIRD);
    ASSERT_TRUE(first && third);
    EXPECT_FLOAT_EQ(first->p_CurHP(), 150);
    EXPECT_FLOAT_EQ(first->p_CurStamina(), 33.5f);
    EXPECT_FLOAT_EQ(first->p_Exp, 120);
    ASSERT_NE(first->p_Mastery.Find(ZuE_MASTERY_TYPE::BLADE), nullptr);
    EXPECT_FLOAT_EQ(*first->p_Mastery.Find(ZuE_MASTERY_TYPE::BLADE), 420.f);
    EXPECT_EQ(first->p_SkinCode, 1001);
    // The fallen unit is still in the team here. Taking it out is done later by the scene's
    // continue, not by the load.
    EXPECT_FALSE(third->p_isAlive());
    EXPECT_FLOAT_EQ(third->p_Exp, 250);

    ZuPvETeam enemy = TwoUnits(7.9f);
    enemy.SetGroupCode(101);
    // The null entry is left out when the list is written, so one team comes back and not two. The
    // enemy team is moved into the list and is not used after this.
    std::vector<std::shared_ptr<ZuPvETeam>> list{std::make_shared<ZuPvETeam>(std::move(enemy)), nullptr};
    ZuPvEGameManager::Save_Enemies(&list);
    const auto enemies = ZuPvEGameManager::Load_Enemies();
    ASSERT_TRUE(enemies);
    ASSERT_EQ(enemies->size(), 1u);
    EXPECT_FLOAT_EQ(enemies->front()->p_Position, 7.9f);
    EXPECT_EQ(enemies->front()->groupCode, 101);
    // The record of a team holds only position, group code and units, so the AI mark cannot come
    // from the save; loading sets it on every enemy team.
    EXPECT_TRUE(enemies->front()->p_isAI);
    EXPECT_EQ(enemies->front()->p_Count(), 2);
}

TEST_F(ContinueSaveTest, TheBattleSidesHoldWhatAContinueTakesBack) {
    const ZuPvETeam team = TwoUnits(4.f);
    // The user's side of a battle is stored with slot, class, grade and masteries only. HP,
    // stamina, experience and position go out as 0.0, since a continue takes those from the user
    // team's own record.
    ZuPvEGameManager::Save_BattleUser(team);
    // Every kind starts at rank F (50); BLADE was raised.
    const std::string mastery =
        R"({"BLADE":420.0,"BOW":50.0,"BLUNT":50.0,"GUN":50.0,"PUNCH":50.0,"STAB":50.0,"THROW":50.0})";
    // Builds the expected text of one unit. Slot 1 is free in TwoUnits, so the units below are 0
    // and 2.
    const auto unit = [&](int slot) {
        return R"({"tix":)" + std::to_string(slot) + R"(,"uc":1,"ug":201,"chp":0.0,"csp":0.0,"exp":0.0,"mstr":)" +
               mastery + R"(,"eqs":null,"sc":0})";
    };
    EXPECT_EQ(Json(KEY::BattleUser), R"({"pos":0.0,"gc":0,"lcr":[)" + unit(0) + "," + unit(2) + "]}");
    // This load gives the bare record and not a team of built units, so the count is that of the
    // list.
    const auto battleUser = ZuPvEGameManager::Load_BattleUser();
    ASSERT_TRUE(battleUser);
    EXPECT_EQ(battleUser->characters->size(), 2u);

    // The enemy's side has no second record to take its vitals from, so it keeps them: the first
    // unit comes back with 150 HP and the other as fallen, which leaves one alive. The position is
    // again 0, although the team stood at 4.
    ZuPvEGameManager::Save_BattleEnemy(team);
    const auto enemy = ZuPvEGameManager::Load_BattleEnemy();
    ASSERT_TRUE(enemy);
    EXPECT_FLOAT_EQ(enemy->p_Position, 0.f);
    EXPECT_EQ(enemy->GetAliveCharacters().size(), 1u);
    EXPECT_FLOAT_EQ(enemy->GetCharacter(Slot::FIRST)->p_CurHP(), 150);
}

TEST_F(ContinueSaveTest, AnEmptyBagIsWrittenAsNullAndReadBackWithItsCapacity) {
    Inventory bag;
    bag.capacity = 5;
    ZuPvEGameManager::Save_Inventory(KEY::Inventory_Bag, bag);
    // An inventory without items has null for its list, where an empty team has []. Reading has to
    // accept both, and the null must not cost the capacity.
    EXPECT_EQ(Json(KEY::Inventory_Bag), R"({"cpt":5,"fis":null})");
    const auto read = ZuPvEGameManager::Load_Inventory(KEY::Inventory_Bag);
    ASSERT_TRUE(read);
    EXPECT_EQ(read->capacity, 5);
    EXPECT_TRUE(read->FieldItems.empty());

    FieldItem item = Item(32004);
    item.fieldItemCode = "32004-aaaaaaaaaaaa";
    item.quantity = 3;
    Inventory storage;
    storage.capacity = 2;
    // The two items fill both slots exactly. One more than the capacity would make the record
    // unusable, as the forged saves show.
    storage.FieldItems = {item, Item(1001, 4)}; // the second without a key: written, logged
    // Cleared so that the error found next belongs to this save.
    log.Clear();
    ZuPvEGameManager::Save_Inventory(KEY::Inventory_Warehouse, storage);
    // The missing key is reported with the item's code, but the item is not dropped: both come
    // back below.
    EXPECT_TRUE(dwtest::HasError(log, "FieldItem.fieldItemCode is null or empty. Inventory[1001]"));
    const auto back = ZuPvEGameManager::Load_Inventory(KEY::Inventory_Warehouse);
    ASSERT_TRUE(back);
    ASSERT_EQ(back->FieldItems.size(), 2u);
    EXPECT_EQ(back->FieldItems[0].fieldItemCode, "32004-aaaaaaaaaaaa");
    EXPECT_EQ(back->FieldItems[0].quantity, 3);
    // The 4 given to Item for the second entry is its loading quantity, which is stored apart from
    // the quantity checked for the first.
    EXPECT_EQ(back->FieldItems[1].loadingQuantity, 4);
    // Enemies is not an inventory setting, and nothing is stored under it in this test.
    EXPECT_FALSE(ZuPvEGameManager::Load_Inventory(KEY::Enemies));
}

TEST_F(ContinueSaveTest, DropsKillsAndLogsComeBackAsSaved) {
    ExpeditionAreaDB::DropItems drops;
    drops.Add(32004, 2);
    drops.Add(1001, 1);
    ZuPvEGameManager::Save_DropItems(&drops);
    // An empty result never equals a value, so this checks in one step that the drops were there
    // and that they match.
    EXPECT_EQ(ZuPvEGameManager::Load_DropItems(), drops);

    Duskwarden::Model::ZuPvEKillCounts kills;
    kills[ZuE_UNIT_TYPE::BOSS_TYPE][ZuE_UNIT_GRADE::GRADE_LEGEND] = 1;
    ZuPvEGameManager::Save_KillCount(kills);
    const auto readKills = ZuPvEGameManager::Load_KillCount();
    ASSERT_TRUE(readKills);
    EXPECT_EQ(*readKills->killCount, kills);

    // Every new log entry is saved at once.
    ZuPvEGameManager run;
    run.ClearLog();
    FieldItem taken = Item(32004);
    taken.fieldItemCode = "32004-bbbbbbbbbbbb";
    // The test never calls Save_Log itself, so the entry read next was written by adding the item.
    run.AddFieldItemLog(&taken);
    const auto logs = ZuPvEGameManager::Load_Log();
    ASSERT_TRUE(logs && logs->takenItems);
    ASSERT_EQ(logs->takenItems->size(), 1u);
    EXPECT_EQ(logs->takenItems->front().fieldItemCode, "32004-bbbbbbbbbbbb");
    ASSERT_TRUE(logs->defDamageLog);
    // No hit has been logged since ClearLog, and the log then carries a damage of -1. That keeps
    // "no hit yet" apart from a hit that did 0.
    EXPECT_FLOAT_EQ(logs->defDamageLog->damage, -1);
    // A refused hit writes nothing new.
    ZuPvEGameManager::Delete(KEY::Log);
    run.SetAtkDamageLog(nullptr, nullptr);
    EXPECT_FALSE(ZuPvEGameManager::HasKey(KEY::Log));
}

TEST_F(ContinueSaveTest, AMissingListOrMapIsLoggedAndWritesNothing) {
    // A null pointer is a caller's mistake and is logged, whereas a list without entries is a
    // valid state of a run and is saved.
    ZuPvEGameManager::Save_Enemies(nullptr);
    ZuPvEGameManager::Save_DropItems(nullptr);
    EXPECT_TRUE(dwtest::HasError(log, "[ZuPvEGameManager.Continue - Save_Enemies] List<ZuPvETeam> is null."));
    EXPECT_TRUE(dwtest::HasError(log, "[ZuPvEGameManager.Continue - Save_DropItems] dropItems is null."));
    EXPECT_FALSE(ZuPvEGameManager::HasKey(KEY::Enemies));
    EXPECT_FALSE(ZuPvEGameManager::HasKey(KEY::DropItems));
}

// The application may be killed at any moment of a search: what was saved
// is in storage already, without the write at quit.
TEST_F(ContinueSaveTest, EveryChangeReachesStorageAtOnce) {
    ZuPvEGameManager::Save_SelectDistrict("room-2", 1, 201, 2, 3);
    ZuPvEGameManager::Set(KEY::KillCount, "{}");
    // Without this the next read would be answered from memory, and a change that never reached
    // the file would go unnoticed. The same holds for the two resets below.
    pf::PlayerPrefs::Reset(); // a new start of the application
    const auto read = ZuPvEGameManager::Load_SelectDistrict();
    ASSERT_TRUE(read);
    EXPECT_EQ(read->roomkey, "room-2");
    // A removal has to reach the file as well, or a finished run's save would be back after the
    // next start.
    ZuPvEGameManager::Delete(KEY::KillCount);
    pf::PlayerPrefs::Reset();
    EXPECT_FALSE(ZuPvEGameManager::HasKey(KEY::KillCount));
    EXPECT_TRUE(ZuPvEGameManager::HasKey(KEY::SelectedDistrict));
    ZuPvEGameManager::DeleteAll();
    pf::PlayerPrefs::Reset();
    EXPECT_FALSE(ZuPvEGameManager::HasKey(KEY::SelectedDistrict));
}

TEST_F(ContinueSaveTest, DeleteAllRemovesEverySettingAndDoesNothingOnAnEmptyDevice) {
    // Called before anything is stored: removing keys that are not there must pass quietly, as the
    // scene may clear a save that is only partly there.
    ZuPvEGameManager::DeleteAll();
    for (const KEY key : kAllKeys) ZuPvEGameManager::Set(key, "{}");
    // Lies in the same storage but is none of the save's keys. It has to survive, so DeleteAll
    // must remove key by key and not empty the storage.
    ZuPvEGameConfig::Set("Other", "kept");
    ZuPvEGameManager::DeleteAll();
    for (const KEY key : kAllKeys) EXPECT_FALSE(ZuPvEGameManager::HasKey(key)) << ZuPvEGameManager::KeyName(key);
    EXPECT_TRUE(ZuPvEGameConfig::HasKey("Other"));
}

TEST_F(ContinueSaveTest, TheDecipheredTextNeverReachesTheLogSink) {
    const ZuPvETeam team = TwoUnits(3.f);
    ZuPvEGameManager::Save_UserTeam(team);
    ZuPvETeam back;
    ASSERT_TRUE(ZuPvEGameManager::Load_UserTeam(back));
    // Slot 7 does not exist, so this load fails and writes an error line. The loop below then
    // looks at the log of a good save and a good load as well as that of a failed one.
    ZuPvEGameManager::Set(KEY::Enemies, R"({"tds":[{"pos":1.0,"gc":0,"lcr":[{"tix":7,"uc":1,"ug":201}]}]})");
    EXPECT_FALSE(ZuPvEGameManager::Load_Enemies());
    // Looks for three traces: the tag of a save message, the label before a dumped text, and a
    // member name that occurs in every team record.
    for (const std::string& line : log.Texts()) {
        EXPECT_EQ(line.find("[ZuPvEGameManager - Save]"), std::string::npos) << line;
        EXPECT_EQ(line.find("json["), std::string::npos) << line;
        EXPECT_EQ(line.find("\"lcr\""), std::string::npos) << line;
    }
    EXPECT_TRUE(
        dwtest::HasError(log, "[ZuPvEGameManager - Load] KEY[Enemies] is not usable: team index 7 names no free slot"));
}

// A damaged save is logged by its setting and the kind of failure; what the
// reader stopped at is part of the deciphered save and stays out of the log.
TEST_F(ContinueSaveTest, ADamagedSaveIsLoggedByItsSettingAndReasonWithoutItsText) {
    // A marker that appears nowhere else. Wherever it turns up in the log, part of the deciphered
    // text has leaked.
    const std::string secret = "Zq7hidden";
    struct Case {
        const char* what;
        KEY key;
        std::string json;
        const char* reason;
    };
    // The log may tell these two kinds of damage apart and nothing more, since a parser's own
    // message often quotes the place where it stopped.
    const char* const notJson = "the text is not JSON";
    const char* const wrongKind = "a member has the wrong kind or is out of range";
    // The marker stands once as a map key, once as a value, once as a member name and once outside
    // any JSON. The enemies case uses a slot number of fifteen digits instead, too large for a
    // 32-bit integer.
    const std::vector<Case> cases = {
        {"a name that is no boss kind", KEY::KillCount, R"({"killCount":{")" + secret + R"(":{"STAR_1":1}}})",
         wrongKind},
        {"a string for a number", KEY::UserTeam, R"({"pos":")" + secret + R"(","lcr":[]})", wrongKind},
        {"a number past the integers", KEY::Enemies,
         R"({"tds":[{"pos":1.0,"gc":5,"lcr":[{"tix":9)" + std::string(14, '7') + R"(,"uc":1}]}]})", wrongKind},
        {"broken text under an unknown member", KEY::Inventory_Bag, R"({"cpt":3,")" + secret + R"(":[1,}})", notJson},
        {"not JSON at all", KEY::DropItems, secret + "=1", notJson},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        log.Clear();
        // Set enciphers the text as a normal save does, so deciphering succeeds and it is the JSON
        // reader that meets the damage.
        ZuPvEGameManager::Set(c.key, c.json);
        switch (c.key) {
        case KEY::KillCount: EXPECT_FALSE(ZuPvEGameManager::Load_KillCount()); break;
        case KEY::UserTeam: {
            ZuPvETeam held = TwoUnits(1.f);
            EXPECT_FALSE(ZuPvEGameManager::Load_UserTeam(held));
            break;
        }
        case KEY::Enemies: EXPECT_FALSE(ZuPvEGameManager::Load_Enemies()); break;
        case KEY::Inventory_Bag: EXPECT_FALSE(ZuPvEGameManager::Load_Inventory(c.key)); break;
        case KEY::DropItems: EXPECT_FALSE(ZuPvEGameManager::Load_DropItems()); break;
        // A case with a key that has no load here fails instead of passing without a check.
        default: FAIL();
        }
        for (const std::string& line : log.Texts()) {
            EXPECT_EQ(line.find(secret), std::string::npos) << line;
            // Six of the fourteen sevens are enough, so a number that was logged only in part is
            // found too.
            EXPECT_EQ(line.find("777777"), std::string::npos) << line;
        }
        EXPECT_TRUE(dwtest::HasError(log, "[ZuPvEGameManager - Load] KEY[" +
                                              std::string(ZuPvEGameManager::KeyName(c.key)) +
                                              "] is not usable: " + c.reason));
    }
}

// A save anyone could have edited: each forged value reads as missing, and a
// team it was loaded into stays as it was.
TEST_F(ContinueSaveTest, AForgedSaveReadsAsMissing) {
    // A good unit: slot 0, a known class and grade, and 10 HP. The members it leaves out are
    // allowed to be missing, so a case built on it fails only for the one thing it changes.
    const std::string unit = R"({"tix":0,"uc":1,"ug":201,"chp":10.0})";
    const auto team = [](const std::string& units) { return R"({"pos":2.0,"lcr":[)" + units + "]}"; };
    struct Case {
        const char* what;
        KEY key;
        std::string json;
    };
    // Slots run from 0 to 2, so 3 and -1 are the nearest wrong ones on each side. A value such as
    // 1.0e45 is a valid double but lies above the largest float, about 3.4e38, and only shows as
    // infinite after the conversion.
    const std::vector<Case> cases = {
        {"slot past the team", KEY::UserTeam, team(R"({"tix":3,"uc":1,"ug":201})")},
        {"negative slot", KEY::UserTeam, team(R"({"tix":-1,"uc":1,"ug":201})")},
        {"slot twice", KEY::UserTeam, team(unit + "," + unit)},
        {"four units", KEY::UserTeam,
         team(unit + R"(,{"tix":1,"uc":1,"ug":201},{"tix":2,"uc":1,"ug":201},{"tix":2,"uc":1,"ug":201})")},
        {"unknown class", KEY::UserTeam, team(R"({"tix":0,"uc":4242,"ug":201})")},
        {"unknown grade", KEY::UserTeam, team(R"({"tix":0,"uc":1,"ug":205})")},
        {"negative HP", KEY::UserTeam, team(R"({"tix":0,"uc":1,"ug":201,"chp":-5.0})")},
        {"experience past the integers", KEY::UserTeam, team(R"({"tix":0,"uc":1,"ug":201,"exp":3.0e10})")},
        {"position past the integers", KEY::UserTeam, R"({"pos":1.0e30,"lcr":[)" + unit + "]}"},
        {"negative mastery", KEY::UserTeam, team(R"({"tix":0,"uc":1,"ug":201,"mstr":{"GUN":-1.0}})")},
        {"no unit", KEY::UserTeam, team("")},
        {"wrong JSON kind", KEY::UserTeam, R"({"pos":"far","lcr":[]})"},
        {"not JSON", KEY::UserTeam, "pos=2"},
        {"empty text", KEY::UserTeam, ""},
        {"negative capacity", KEY::Inventory_Bag, R"({"cpt":-1,"fis":null})"},
        {"more items than slots", KEY::Inventory_Bag,
         R"({"cpt":1,"fis":[{"fic":"a","ic":32004,"qt":1},{"fic":"b","ic":32004,"qt":1}]})"},
        {"negative quantity", KEY::Inventory_Warehouse, R"({"cpt":3,"fis":[{"fic":"a","ic":32004,"qt":-4}]})"},
        {"negative drop", KEY::DropItems, R"({"dis":{"32004":-1}})"},
        {"negative kill count", KEY::KillCount, R"({"killCount":{"BOSS_TYPE":{"STAR_1":-3}}})"},
        {"enemy unit of no class", KEY::Enemies, R"({"tds":[{"pos":1.0,"gc":5,"lcr":[{"tix":0,"uc":9}]}]})"},
        {"battle user slot", KEY::BattleUser, team(R"({"tix":5,"uc":1,"ug":201})")},
        // Past a float's range a number reads as infinite, and writes back as null.
        {"battle user HP past a float", KEY::BattleUser, team(R"({"tix":0,"uc":1,"ug":201,"chp":1.0e45})")},
        {"battle user negative stamina", KEY::BattleUser, team(R"({"tix":0,"uc":1,"ug":201,"csp":-1.0})")},
        {"battle user position past the integers", KEY::BattleUser, R"({"pos":1.0e30,"lcr":[)" + unit + "]}"},
        {"logged damage past a float", KEY::Log, R"({"atkDamageLog":{"dmg":1.0e45}})"},
        {"logged unit with negative HP", KEY::Log, R"({"defDamageLog":{"tgt":{"chrt":{"tix":0,"chp":-1.0}}}})"},
        {"battle enemy slot", KEY::BattleEnemy, team(R"({"tix":9,"uc":1,"ug":201})")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ZuPvEGameManager::Set(c.key, c.json);
        switch (c.key) {
        case KEY::UserTeam: {
            // The held team stands at 5.5, a position none of the forged texts has. Two units at
            // 5.5 afterwards mean that everything was checked before the first change to the team.
            ZuPvETeam held = TwoUnits(5.5f);
            EXPECT_FALSE(ZuPvEGameManager::Load_UserTeam(held));
            EXPECT_EQ(held.p_Count(), 2);
            EXPECT_FLOAT_EQ(held.p_Position, 5.5f);
            break;
        }
        case KEY::Inventory_Bag:
        case KEY::Inventory_Warehouse: EXPECT_FALSE(ZuPvEGameManager::Load_Inventory(c.key)); break;
        case KEY::DropItems: EXPECT_FALSE(ZuPvEGameManager::Load_DropItems()); break;
        case KEY::KillCount: EXPECT_FALSE(ZuPvEGameManager::Load_KillCount()); break;
        case KEY::Enemies: EXPECT_FALSE(ZuPvEGameManager::Load_Enemies()); break;
        case KEY::BattleUser: EXPECT_FALSE(ZuPvEGameManager::Load_BattleUser()); break;
        case KEY::BattleEnemy: EXPECT_FALSE(ZuPvEGameManager::Load_BattleEnemy()); break;
        case KEY::Log: EXPECT_FALSE(ZuPvEGameManager::Load_Log()); break;
        default: FAIL();
        }
    }

    // Too many teams, and a stored value that is not the cipher's at all.
    std::string teams;
    // The loop includes the limit itself and so makes one team too many: with a limit of 2 it
    // would run for 0, 1 and 2 and write three. Every single team is good, so only their number
    // can be the reason.
    for (std::size_t i = 0; i <= ZuPvEGameManager::kMaxSavedTeams; ++i)
        teams += std::string(i ? "," : "") + R"({"pos":1.0,"gc":5,"lcr":[)" + unit + "]}";
    ZuPvEGameManager::Set(KEY::Enemies, R"({"tds":[)" + teams + "]}");
    EXPECT_FALSE(ZuPvEGameManager::Load_Enemies());
    // Goes past Set and writes straight to the storage, under the key name built by hand for
    // nobody signed in. The asterisk is not a Base64 character, so this already fails before the
    // cipher.
    pf::PlayerPrefs::SetString(ZuMD5::EncodeMD5("UserTeam_0"), "not*base64");
    ZuPvETeam held = TwoUnits(1.f);
    EXPECT_FALSE(ZuPvEGameManager::Load_UserTeam(held));
    EXPECT_EQ(held.p_Count(), 2);
    // Proper Base64 of a proper cipher text, but made with another passphrase. This one gets as
    // far as deciphering and has to read as missing there, without an exception reaching the
    // caller.
    pf::PlayerPrefs::SetString(ZuMD5::EncodeMD5("Log_0"), ZuTripleDES::EncodeTripleDES("another key", "{}"));
    EXPECT_FALSE(ZuPvEGameManager::Load_Log());
}

} // namespace
