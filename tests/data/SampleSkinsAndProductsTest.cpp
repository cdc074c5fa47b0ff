// The server samples and the shipped tables agree: every skin a sample hands
// out (the lobby's, the shop's, the loadout's, the battles' and the
// observer's) is a skin row of the class it is numbered after (class × 100 +
// skin) with its pictures and its name; every character a sample or a gift
// names has a row with its first skin and a stat block at the first grade
// (Zahir, whom the shop shows at the highest, at that one too); every
// product a catalogue sells has a row of the product table, every pack its
// presentation entry with its texts and picture, each episode the pass plays
// its tickets, and every weapon kind a mastery row from the lowest
// familiarity a survivor has on it.
#include <gtest/gtest.h>

#include <cctype>
#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "data/tables/BattleDB.h"
#include "data/tables/CharacterDB.h"
#include "data/tables/GameDB.h"
#include "data/tables/ProductDB.h"
#include "data/tables/ProductData.h"
#include "data/tables/SkillDB.h"
#include "platform/lib/Format.h"
#include "platform/lib/Json.h"
#include "tests/data/SampleTable.h"
#include "tests/support/CapturedLog.h"
#include "tests/support/ContentFiles.h"

namespace {

using namespace Duskwarden::Model;

// The sample files and the fields in them that carry a skin code.
const char* const kSkinFields[] = {"ast", "ckt", "cst", "ps", "skinType", "activeSkinType", "enemySkinType"};
const char* const kSkinSamples[] = {"store", "lobby", "loadout", "battle/rooms", "battle/notices", "battle/observer",
                                    "battle/tutorial", "event", "expedition", "roads"};
// The character-class fields of the same samples.
const char* const kClassFields[] = {"cls", "characterClass"};

struct SampleSkinsSeen {
    std::map<std::int32_t, std::string> skins;   // skin code → the first sample naming it
    std::map<std::int32_t, std::string> classes; // class → the first sample naming it
};

void SampleSkinsWalk(const pf::JsonValue& node, const std::string& where, SampleSkinsSeen& seen) {
    auto& skins = seen.skins;
    auto& classes = seen.classes;
    if (node.IsArray()) {
        for (std::size_t i = 0; i < node.Size(); ++i) SampleSkinsWalk(node.At(i), where, seen);
        return;
    }
    if (!node.IsObject()) return;
    for (const std::string& key : node.Keys()) {
        const pf::JsonValue value = node.Get(key);
        if (value.IsInteger()) {
            for (const char* field : kSkinFields)
                // A skin is at least the first skin of class 1; smaller numbers under these keys are other counts.
                if (key == field && value.AsInt64() >= 101)
                    skins.emplace(static_cast<std::int32_t>(value.AsInt64()), where);
            for (const char* field : kClassFields)
                if (key == field && value.AsInt64() != 0)
                    classes.emplace(static_cast<std::int32_t>(value.AsInt64()), where);
        }
        // Goods "4-<skin>", "5-<skin>", "6-<skin>" (skin, animated skin, its ticket) and "2-<class>".
        if (key == "c" && value.IsString()) {
            static const std::regex goods("^([2456])-([0-9]+)$");
            std::smatch m;
            if (std::regex_match(value.AsString(), m, goods)) {
                const auto code = static_cast<std::int32_t>(std::stoi(m[2].str()));
                (m[1].str() == "2" ? classes : skins).emplace(code, where);
            }
        }
        SampleSkinsWalk(value, where, seen);
    }
}

class SampleSkinsAndProductsTest : public ::testing::Test {
protected:
    void SetUp() override {
        for (const char* file : {"CharacterSkinData.xml", "CharacterGradeData.xml"})
            assets->files[file] = SampleFile(std::string("content/bundles/lobby_common/tables/") + file);
        characters = std::make_shared<CharacterDB>(pf::FromJson<CharacterDB::Model>(SampleTable("character")));
        GameDB::set_character(characters);
        products = std::make_shared<ProductDB>(pf::FromJson<ProductDB::Model>(SampleTable("product")));
        GameDB::set_product(products);
        battle = std::make_shared<BattleDB>(pf::FromJson<BattleDB::Model>(SampleTable("battle")));
        for (const char* folder : kSkinSamples) {
            const std::filesystem::path root = std::filesystem::path(DW_SOURCE_DIR) / "content" / folder;
            for (const auto& entry : std::filesystem::recursive_directory_iterator(root)) {
                if (entry.path().extension() != ".json") continue;
                const std::string where = std::filesystem::relative(entry.path(), DW_SOURCE_DIR).string();
                SampleSkinsWalk(pf::JsonValue::Parse(SampleFile(where)), where, seen);
            }
        }
        // The first in-app gift and the attendance rewards name characters and skins too.
        SampleSkinsWalk(pf::JsonValue::Parse(SampleTable("attendanceEvent")), "metaData/attendanceEvent.json", seen);
        SampleSkinsWalk(pf::JsonValue::Parse(SampleTable("zovuzaPass")), "metaData/zovuzaPass.json", seen);
        ASSERT_FALSE(skins.empty());
        ASSERT_FALSE(classes.empty());
    }
    void TearDown() override { GameDB::Clear(); }

    static bool HasPicture(const std::string& name) {
        return std::filesystem::exists(std::filesystem::path(DW_SOURCE_DIR) / "content/bundles/lobby_common/textures" /
                                       (name + ".png"));
    }

    dw::test::CapturedLog log; // holds the engine
    std::unique_ptr<SampleTextAssets> assets = std::make_unique<SampleTextAssets>(); // after the log
    std::shared_ptr<CharacterDB> characters;
    std::shared_ptr<ProductDB> products;
    std::shared_ptr<BattleDB> battle;
    SampleSkinsSeen seen;
    const std::map<std::int32_t, std::string>& skins = seen.skins;
    const std::map<std::int32_t, std::string>& classes = seen.classes;
};

TEST_F(SampleSkinsAndProductsTest, EverySampleSkinIsARowOfItsClassWithItsPicturesAndName) {
    for (const auto& [code, where] : skins) {
        SCOPED_TRACE(pf::Format("skin {0} of {1}", code, where));
        const CharacterClassData* owner = characters->FindClassDataBySkinType(code, false);
        if (!owner) {
            ADD_FAILURE() << "no character row lists the skin";
            continue;
        }
        EXPECT_EQ(owner->characterNum, code / 100) << "a skin is numbered class × 100 + skin";
        const CharacterSkinData* row = characters->FindSkinData(code);
        EXPECT_NE(row, nullptr) << "no pivot row";
        if (row) EXPECT_EQ(row->p_characterClass(), owner->characterNum);
        for (const char* picture : {"CharFull_{0:00000}", "GoodsTex_CharProfile_{0:00000}", "Fx_Event_Attack_Char_{0:00000}"})
            EXPECT_TRUE(HasPicture(pf::Format(picture, code))) << pf::Format(picture, code);
        for (const char* text : {"Concept/Skin_Name/{0:00000}", "Concept/Skin_Matching_Name/{0:00000}", "skinDesc_{0:00000}"})
            EXPECT_NE(dwtest::ShippedGameText(pf::Format(text, code)), "") << pf::Format(text, code);
    }
    EXPECT_TRUE(log.Errors().empty()) << log.Errors().front();
}

TEST_F(SampleSkinsAndProductsTest, EverySampleCharacterHasARowItsFirstSkinAndItsStatBlocks) {
    for (const auto& [characterClass, where] : classes) {
        SCOPED_TRACE(pf::Format("class {0} of {1}", characterClass, where));
        const CharacterClassData* row = characters->Find(characterClass);
        if (!row) {
            ADD_FAILURE() << "no character row";
            continue;
        }
        EXPECT_EQ(row->defaultSkinCode, characterClass * 100 + 1) << "the class's first skin";
        EXPECT_NE(characters->FindSkinData(row->defaultSkinCode), nullptr);
        EXPECT_NE(row->GetSelectLevelAbilityData(1), nullptr);
        EXPECT_EQ(row->GetSelectLevelAbilityData(6), nullptr) << "one past the highest grade";
        EXPECT_NE(dwtest::ShippedGameText(pf::Format("Character/Name/{0:000}", characterClass)), "");
    }
    // Zahir, whom the shop's detail page shows at the highest grade.
    EXPECT_NE(characters->Find(3)->GetSelectLevelAbilityData(5), nullptr);
    // The first in-app gift prices its three characters in gems.
    for (int gift : {31, 33, 34}) EXPECT_NE(products->FindCharacter(gift, PurchaseMethod::GEM), nullptr) << gift;
    const std::vector<std::string> errors = log.Errors();
    EXPECT_EQ(errors.size(), classes.size()) << "only the grades past the highest";
    for (const std::string& error : errors)
        EXPECT_EQ(error.rfind("[CharacterClassData.GetSelectLevelAbilityData] level out of range: 6", 0), 0u) << error;
}

TEST_F(SampleSkinsAndProductsTest, EveryProductACatalogueSellsHasARow) {
    struct Catalogue {
        const char* file;
        const char* list;
    } catalogues[] = {{"store/catalogue.json", "products"}, {"store/shop_catalogue.json", "products"},
                      {"store/catalogue.json", "promotions"}, {"store/shop_catalogue.json", "promotions"},
                      {"store/catalogue.json", "newProduct"}, {"store/shop_catalogue.json", "newProduct"}};
    std::set<std::string> sold;
    for (const Catalogue& c : catalogues) {
        const pf::JsonValue list = pf::JsonValue::Parse(dwtest::ReadContentFile(c.file)).Get(c.list);
        ASSERT_TRUE(list.IsArray()) << c.file << " " << c.list;
        for (std::size_t i = 0; i < list.Size(); ++i) sold.insert(list.At(i).Get("pid").AsString());
    }
    EXPECT_TRUE(sold.count("a/b?c%d")) << "the path-encoding sample the store buys";
    for (const std::string& id : sold) EXPECT_NE(products->Find(id), nullptr) << id;
    // The pass's episodes each have a ticket and a premium ticket.
    const pf::JsonValue pass = pf::JsonValue::Parse(SampleTable("zovuzaPass")).Get("zovuzaPass");
    std::set<std::int64_t> episodes;
    for (std::size_t i = 0; i < pass.Size(); ++i) episodes.insert(pass.At(i).Get("ep").AsInt64());
    for (std::int64_t episode : episodes) {
        EXPECT_NE(products->GetZovuzaPassTicket(static_cast<std::int32_t>(episode)), nullptr) << episode;
        EXPECT_NE(products->GetPremiumZovuzaPassTicket(static_cast<std::int32_t>(episode)), nullptr) << episode;
    }
    EXPECT_TRUE(log.Errors().empty()) << log.Errors().front();
}

// The server's catalogues and the client's product table describe the same
// products alike: what the shop screen shows is what the server charges and
// grants. A product, pack or potential row of the same id or type agrees
// field by field; each potential grants the skill its type names (the team
// version of it for a team potential); and a skin-and-voice pack holds the
// skins and voice of the character it is named after.
TEST_F(SampleSkinsAndProductsTest, TheCataloguesAgreeWithTheProductTable) {
    const pf::JsonValue table = pf::JsonValue::Parse(SampleTable("product"));
    const auto rowsBy = [](const pf::JsonValue& list, const char* key) {
        std::map<std::string, pf::JsonValue> rows;
        for (std::size_t i = 0; i < list.Size(); ++i) rows.emplace(list.At(i).Get(key).AsString(), list.At(i));
        return rows;
    };
    const auto field = [](const pf::JsonValue& row, const char* key) {
        if (!row.Contains(key)) return std::string("none");
        const pf::JsonValue value = row.Get(key);
        return value.IsNumber() ? pf::Format("{0}", value.AsDouble()) : value.Dump();
    };
    struct List {
        const char* list;
        const char* id;
        std::vector<const char*> fields;
    };
    const List lists[] = {{"products", "pid", {"pm", "pri", "gs"}},
                          {"packs", "t", {"pc", "pt", "gl"}},
                          {"potentialSkills", "t", {"cs", "ml", "bmd"}}};
    for (const char* file : {"store/catalogue.json", "store/shop_catalogue.json"}) {
        const pf::JsonValue catalogue = pf::JsonValue::Parse(dwtest::ReadContentFile(file));
        for (const List& l : lists) {
            if (!catalogue.Contains(l.list)) continue;
            const auto tableRows = rowsBy(table.Get(l.list), l.id);
            for (const auto& [id, row] : rowsBy(catalogue.Get(l.list), l.id)) {
                SCOPED_TRACE(pf::Format("{0} {1} {2}", file, l.list, id));
                const auto found = tableRows.find(id);
                if (found == tableRows.end()) {
                    ADD_FAILURE() << "not in the product table";
                    continue;
                }
                for (const char* key : l.fields) EXPECT_EQ(field(row, key), field(found->second, key)) << key;
            }
        }
    }

    const auto skills = std::make_shared<SkillDB>(pf::FromJson<SkillDB::Model>(SampleTable("skill")));
    ASSERT_FALSE(products->potentialSkills.empty());
    for (const PotentialSkillData& potential : products->potentialSkills) {
        SCOPED_TRACE(potential.type);
        EXPECT_NE(skills->Find(potential.characterSpecialty), nullptr) << "a row of the skill table";
        const std::string skill = PfEnumTable(Skill{}).ToString(static_cast<Skill>(potential.characterSpecialty));
        const std::string named = potential.type.starts_with("TEAM_") ? potential.type.substr(5) : potential.type;
        EXPECT_TRUE(skill == named || (potential.IsTeamMode() && skill == named + "_TEAM"))
            << "grants " << potential.characterSpecialty << " " << skill;
    }

    int actuationPacks = 0;
    for (const PackData& pack : products->packs) {
        if (pack.packDetailType != PackDetailType::ACTUATION) continue;
        SCOPED_TRACE(pack.type);
        ++actuationPacks;
        const std::string owner = pack.type.substr(0, pack.type.find("_ACTUATION"));
        for (const Goods& goods : pack.goodsList) {
            std::int32_t skin = 0;
            if (goods.goodsType() == GoodsType::CHARACTER_SKIN) skin = std::stoi(goods.subType());
            else if (goods.subType().starts_with("Voice_")) skin = std::stoi(goods.subType().substr(6));
            else continue;
            std::string character = PfEnumTable(ZuE_CharacterClass{}).ToString(static_cast<ZuE_CharacterClass>(skin / 100));
            for (char& c : character) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
            EXPECT_EQ(character, owner) << goods.subType();
        }
    }
    EXPECT_GE(actuationPacks, 1);
}

// The package page lists every pack of the product table: each is a product
// the presentation file names under its own id (one id per name, so it is
// named back), has its pack row, and shows a name in every language and a
// picture.
TEST_F(SampleSkinsAndProductsTest, EveryPackIsNamedWithItsTextsAndPicture) {
    using Duskwarden::Model::ZuProductConfig;
    assets->files["ProductData.xml"] = SampleFile("content/bundles/lobby_common/tables/ProductData.xml");
    ZuProductConfig::LoadData();
    const auto inEveryLanguage = [](const std::string& key) {
        for (int language = 1; language <= 15; ++language)
            if (dwtest::ShippedGameText(key, language).empty()) return false;
        return true;
    };
    const std::vector<const Product*> packs = products->FindAllByType(GoodsType::PACK);
    ASSERT_GE(packs.size(), 6u);
    for (const Product* product : packs) {
        SCOPED_TRACE(product->productId);
        const ProductName name = ZuProductConfig::GetProductName(product->productId);
        if (name == ProductName::NONE) {
            ADD_FAILURE() << "no presentation entry names the id";
            continue;
        }
        EXPECT_EQ(ZuProductConfig::GetProductId(name), product->productId) << "another product holds the name";
        const PackData* pack = products->FindPackData(product->goods->subType());
        ASSERT_NE(pack, nullptr);
        EXPECT_NE(pack->packDetailType, PackDetailType::NONE);
        EXPECT_EQ(pack->type, PfEnumTable(name).ToString(name)) << "the pack row is the product's";
        const ZuProductConfig::ProductMeta& meta = ZuProductConfig::MetaFind(name);
        const std::string nameKey = meta.localizationName.value_or("Lobby_LUI/Shop_Item_Name/" + product->productId);
        EXPECT_TRUE(inEveryLanguage(nameKey)) << nameKey;
        const bool personal = pack->packDetailType == PackDetailType::ACTUATION ||
                              pack->packDetailType == PackDetailType::NEW_CHARACTER;
        const std::string cardKey = "GoodsName/PACK/" + (personal ? PfEnumTable(pack->packDetailType).ToString(pack->packDetailType)
                                                                  : pack->type);
        EXPECT_TRUE(inEveryLanguage(cardKey)) << cardKey;
        if (meta.artResourceType == ZuProductConfig::ArtResourceType::Texture)
            EXPECT_TRUE(HasPicture(meta.resourceName)) << meta.resourceName;
        else
            EXPECT_FALSE(meta.atlas.value_or("").empty()) << meta.resourceName;
    }
    EXPECT_TRUE(log.Errors().empty()) << log.Errors().front();
}

TEST_F(SampleSkinsAndProductsTest, EveryWeaponKindHasAMasteryRowFromItsLowestFamiliarity) {
    // The familiarity a survivor starts a weapon at; the fists start at 1.
    const struct {
        ZuE_WEAPON_TYPE weapon;
        float lowest;
    } cases[] = {{ZuE_WEAPON_TYPE::BLADE, 0.f}, {ZuE_WEAPON_TYPE::BOW, 0.f},   {ZuE_WEAPON_TYPE::BLADE_STAB, 0.f},
                 {ZuE_WEAPON_TYPE::BLUNT, 0.f}, {ZuE_WEAPON_TYPE::GUN, 0.f},   {ZuE_WEAPON_TYPE::STAB, 0.f},
                 {ZuE_WEAPON_TYPE::PUNCH, 1.f}, {ZuE_WEAPON_TYPE::THROW, 0.f}};
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.weapon));
        EXPECT_NE(&battle->GetMasteryRankDataByWeaponType(c.weapon, c.lowest), &BattleDB::EmptyMasteryRank());
        EXPECT_NE(&battle->GetMasteryRankDataByWeaponType(c.weapon, 40.f), &BattleDB::EmptyMasteryRank());
    }
    EXPECT_TRUE(log.Errors().empty()) << log.Errors().front();
}

} // namespace
