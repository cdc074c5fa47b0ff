// The sample content the prologue plays on: its items, recipes, character,
// skins, skill, perks, areas, texts and stories. The crafting walk follows
// the prologue's bag from its first item to its last equip, with the bag's
// rules of the scripted match (a made item goes to the end, a used-up stack
// leaves its slot, a worn material is taken from its slot first, an equip
// puts the worn item of that kind at the end), so a recipe that names the
// wrong material, lands the made item in another slot or is not the first
// craftable entry fails here rather than halfway through the prologue.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "core/text/LocalizationDB.h"
#include "data/tables/FieldTypeDB.h"
#include "data/tables/GameDB.h"
#include "data/tables/ItemDB.h"
#include "data/tables/ItemData.h"
#include "data/tables/SkillDB.h"
#include "platform/lib/Format.h"
#include "platform/lib/Json.h"
#include "tests/data/SampleTable.h"
#include "tests/support/CapturedLog.h"

namespace {

using namespace Duskwarden::Model;

class PrologueContentTest : public ::testing::Test {
protected:
    void SetUp() override {
        const std::vector<dw::GameDBTable> tables = GameDB::ServerTables();
        for (const char* key : {"item", "skill", "field"}) {
            const auto entry = std::find_if(tables.begin(), tables.end(),
                                            [&](const dw::GameDBTable& table) { return table.key == key; });
            ASSERT_NE(entry, tables.end()) << key;
            entry->Decode(SampleTable(key))();
        }
        ASSERT_NE(GameDB::item(), nullptr);
    }
    void TearDown() override { GameDB::Clear(); }

    const ItemData* Row(std::int32_t code) const {
        const ItemData* row = nullptr;
        return GameDB::item()->TryFind(code, row) ? row : nullptr;
    }

    dw::test::CapturedLog log; // holds the engine
};

// The player's bag and worn items as the scripted match keeps them.
struct Held {
    struct Stack {
        std::int32_t code;
        int quantity;
    };
    std::vector<Stack> bag;
    std::map<std::int32_t, std::int32_t> worn; // item type -> code

    std::vector<std::int32_t> Codes() const {
        std::vector<std::int32_t> codes;
        for (const Stack& s : bag) codes.push_back(s.code);
        for (const auto& [type, code] : worn) codes.push_back(code);
        return codes;
    }
    std::int32_t At(int slot) const {
        return slot >= 1 && slot <= static_cast<int>(bag.size()) ? bag[static_cast<std::size_t>(slot - 1)].code : 0;
    }
    void Spend(std::int32_t code) {
        for (auto it = bag.begin(); it != bag.end(); ++it)
            if (it->code == code) {
                if (--it->quantity <= 0) bag.erase(it);
                return;
            }
        ADD_FAILURE() << code << " is not held";
    }
};

TEST_F(PrologueContentTest, TheCraftingStepsMakeTheirItemsInTheSlotsTheNextStepsOpen) {
    // Every item the prologue names, and the kind its scripted slot needs.
    const std::map<std::int32_t, ItemType> named = {
        {32004, ItemType::STAMINA_FOOD},   {31007, ItemType::HEALTH_FOOD},     {11001, ItemType::WEAPON},
        {21008, ItemType::HEAD_PROTECTOR}, {22017, ItemType::CHEST_PROTECTOR}, {23006, ItemType::ARM_PROTECTOR},
        {24009, ItemType::LEG_PROTECTOR},  {25008, ItemType::TRINKET},         {11007, ItemType::WEAPON},
        {14008, ItemType::WEAPON},         {21007, ItemType::HEAD_PROTECTOR},  {23013, ItemType::ARM_PROTECTOR},
        {24008, ItemType::LEG_PROTECTOR},  {51013, ItemType::MATERIAL},        {51012, ItemType::MATERIAL},
        {51010, ItemType::MATERIAL},       {51004, ItemType::MATERIAL}};
    for (const auto& [code, type] : named) {
        const ItemData* row = Row(code);
        ASSERT_NE(row, nullptr) << code;
        EXPECT_EQ(row->itemType(), type) << code;
    }

    Held held;
    // The start: two items, the first food a stack of its bundle.
    held.bag = {{32004, 1}, {31007, Row(31007)->initialBundleQty}};
    held.worn = {{static_cast<std::int32_t>(ItemType::WEAPON), 11001},
                 {static_cast<std::int32_t>(ItemType::HEAD_PROTECTOR), 21008},
                 {static_cast<std::int32_t>(ItemType::CHEST_PROTECTOR), 22017},
                 {static_cast<std::int32_t>(ItemType::ARM_PROTECTOR), 23006},
                 {static_cast<std::int32_t>(ItemType::LEG_PROTECTOR), 24009},
                 {static_cast<std::int32_t>(ItemType::TRINKET), 25008}};
    ASSERT_GE(held.bag[1].quantity, 2) << "the food eaten at step 17 must still hold slot 2 at step 34";

    const auto take = [&](std::int32_t code) { held.bag.push_back({code, Row(code)->initialBundleQty}); };
    const auto equip = [&](int slot) {
        const std::int32_t code = held.At(slot);
        const std::int32_t type = Row(code)->itemTypeCode;
        held.Spend(code);
        if (const auto worn = held.worn.find(type); worn != held.worn.end()) held.bag.push_back({worn->second, 1});
        held.worn[type] = code;
    };
    // Mixes the item of the slot into the first craftable entry of its list,
    // which the crafting panel shows first.
    const auto craft = [&](int slot, std::int32_t expected) {
        SCOPED_TRACE("crafting from slot " + std::to_string(slot));
        const ItemData* from = Row(held.At(slot));
        ASSERT_NE(from, nullptr);
        const std::vector<std::int32_t> codes = held.Codes();
        const ItemData* first = nullptr;
        for (const ItemData* entry : from->GetSynthesizableItems())
            if (entry && entry->CheckMaterialInCodes(codes)) {
                first = entry;
                break;
            }
        ASSERT_NE(first, nullptr) << from->code << " makes nothing from what is held";
        EXPECT_EQ(first->code, expected);
        for (const std::int32_t material : {first->GetMaterial1(MapType::TARSEL), first->GetMaterial2(MapType::TARSEL)}) {
            const auto worn = std::find_if(held.worn.begin(), held.worn.end(),
                                           [&](const auto& entry) { return entry.second == material; });
            if (worn != held.worn.end()) held.worn.erase(worn);
            else held.Spend(material);
        }
        take(first->code);
    };

    take(51013);         // step 2
    held.Spend(31007);   // step 17: one of the food eaten
    take(51010);         // step 24
    ASSERT_EQ(held.At(4), 51010);
    craft(4, 23011);     // steps 25 to 28
    ASSERT_EQ(held.At(4), 23011) << "step 29 opens slot 4";
    craft(4, 22021);     // steps 29 to 31
    ASSERT_EQ(held.At(4), 22021) << "step 32 opens slot 4";
    EXPECT_EQ(Row(22021)->itemGrade, ItemGrade::RARE);
    equip(4);            // step 32
    ASSERT_EQ(held.At(2), 31007) << "step 34 crafts from slot 2";
    craft(2, 11004);     // steps 34 to 37
    ASSERT_EQ(held.At(5), 11004) << "step 38 opens slot 5";
    equip(5);            // step 38
    EXPECT_EQ(Row(11004)->baseOffence, 24.f);
    take(51004);         // step 49
    ASSERT_EQ(held.At(5), 51004) << "step 50 crafts from slot 5";
    craft(5, 11007);     // steps 50 to 53
    ASSERT_EQ(held.At(5), 11007) << "step 54 opens slot 5";
    EXPECT_EQ(Row(11007)->itemGrade, ItemGrade::RARE);
    equip(5);            // step 54
    EXPECT_EQ(Row(11007)->baseOffence, 36.f);
    EXPECT_EQ(held.worn[static_cast<std::int32_t>(ItemType::WEAPON)], 11007);
    EXPECT_EQ(held.bag.size(), 4u) << "the loot taken at step 66 lands in slot 5";

    // The enemy wears one item of each kind: its loot fills its slots without a clash.
    std::set<std::int32_t> kinds;
    for (const std::int32_t code : {14008, 21007, 22017, 23013, 24008})
        EXPECT_TRUE(kinds.insert(Row(code)->itemTypeCode).second) << code;
}

TEST_F(PrologueContentTest, TheCharacterSkinsSkillPerksAndAreasAreThere) {
    const pf::JsonValue characters = pf::JsonValue::Parse(SampleTable("character")).Get("characters");
    std::optional<pf::JsonValue> zuzozad;
    for (std::size_t i = 0; i < characters.Size(); ++i)
        if (characters.At(i).Get("cod").AsInt64() == 4) zuzozad = characters.At(i);
    ASSERT_TRUE(zuzozad) << "character class 4";
    EXPECT_GE(zuzozad->Get("cta").Size(), 1u) << "its first stat row";
    EXPECT_EQ(zuzozad->Get("dcs").AsInt64(), 401);

    const std::string skins = SampleFile("content/bundles/lobby_common/tables/CharacterSkinData.xml");
    EXPECT_NE(skins.find(R"(SkinCode="401" CharacterType="Zuzozad" DefaultSkin="TRUE")"), std::string::npos);
    EXPECT_NE(skins.find(R"(SkinCode="201" CharacterType="Rurad")"), std::string::npos) << "the enemy's skin";

    EXPECT_NE(GameDB::skill()->Find(6001), nullptr) << "the potential skill";
    const std::string perks = SampleTable("perk");
    for (const char* perk : {"10001", "10101", "10201"})
        EXPECT_NE(perks.find(std::string("\"rid\": ") + perk), std::string::npos) << perk;

    // The areas the prologue shows, the two of the notices among them.
    for (const std::int32_t code : {4, 7, 15, 17, 18}) {
        const FieldTypeData* area = GameDB::fieldType()->Find(code);
        ASSERT_NE(area, nullptr) << code;
        EXPECT_EQ(area->mapType, MapType::TARSEL) << code;
    }
}

TEST(PrologueTextsTest, EveryKeyTheStepsShowHasATextInEveryLanguage) {
    const std::vector<LocalizationDataRawData> records =
        LocalizationDB::ReadRecords(SampleFile("content/bundles/gametext/GameText.strings.bytes"));
    std::map<std::string, std::vector<std::string>> texts;
    for (const LocalizationDataRawData& record : records) {
        EXPECT_TRUE(texts.emplace(record.key, record.value).second) << "a second line of " << record.key;
    }
    std::vector<std::string> keys = {"rurad_faced_001", "actionlog/notice/fuss", "actionlog/notice/gunshot",
                                     "{0}의 [FF4500]공격![-]", "피해 [{1}]{0}[-]", "SB_APS_3",
                                     "Concept/Map_Name/VILLAGE_HALL", "Concept/Map_Name/CHURCH",
                                     "Character/Name/004", "Tutorial_1", "Tutorial_2", "Tutorial_3"};
    const auto numbered = [&keys](const std::string& stem, int last) {
        for (int i = 1; i <= last; ++i) keys.push_back(stem + pf::Format("{0:000}", i));
    };
    numbered("ingame_guide_", 23);
    numbered("speechbubble_char_zuzozad_", 37);
    numbered("prologue_warning_", 6);
    numbered("prologue_op_", 7);
    for (const std::string& key : keys) {
        const auto found = texts.find(key);
        ASSERT_NE(found, texts.end()) << key;
        ASSERT_EQ(found->second.size(), 15u) << key;
        for (const std::string& text : found->second) EXPECT_FALSE(text.empty()) << key;
    }
    EXPECT_NE(texts["actionlog/notice/fuss"][1].find("{0}"), std::string::npos) << "the area's name goes in";
    EXPECT_EQ(texts.count("ingame_guide_024"), 0u);
}

// Each story's text lines and the lines of its text, which replace them one
// by one when the story loads: a count that differs refuses the story.
TEST(PrologueTextsTest, TheTutorialStoriesHaveALocalisedLineForEachTextLine) {
    const std::vector<LocalizationDataRawData> records =
        LocalizationDB::ReadRecords(SampleFile("content/bundles/gametext/GameText.strings.bytes"));
    for (const char* name : {"Tutorial_1", "Tutorial_2", "Tutorial_3"}) {
        SCOPED_TRACE(name);
        const std::string script = SampleFile(std::string("content/bundles/story/") + name + ".kesto");
        ASSERT_FALSE(script.empty());
        int textLines = 0;
        std::size_t start = 0;
        bool ends = false;
        while (start < script.size()) {
            const std::size_t end = std::min(script.find('\n', start), script.size());
            const std::string line = script.substr(start, end - start);
            start = end + 1;
            if (line.empty() || line[0] == ';' || line[0] == '#') continue;
            if (line[0] == '@') {
                ends = ends || line == "@endStory";
                continue;
            }
            ++textLines;
        }
        EXPECT_TRUE(ends) << "a story without an end never hands back";
        EXPECT_GE(textLines, 1);
        const auto record = std::find_if(records.begin(), records.end(),
                                         [&](const LocalizationDataRawData& r) { return r.key == name; });
        ASSERT_NE(record, records.end());
        for (const std::string& body : record->value) {
            int bodyLines = 1;
            for (std::size_t at = body.find("\\n"); at != std::string::npos; at = body.find("\\n", at + 2)) ++bodyLines;
            EXPECT_EQ(bodyLines, textLines);
        }
    }
}

} // namespace
