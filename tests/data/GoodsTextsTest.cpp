// The goods texts and icons against a small text database, small character
// and skill tables and the sample product table (with a few rows of its own)
// and its presentation file: names, descriptions, amount texts with their
// format patterns, atlases and sprites, and the currency texture.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/Hooks.h"
#include "core/text/LocalizationDB.h"
#include "data/model/GoodsCatalog.h"
#include "data/model/GoodsTexts.h"
#include "data/player/ZuPlayerInfo.h"
#include "data/tables/CharacterDB.h"
#include "data/tables/GameDB.h"
#include "data/tables/ProductDB.h"
#include "data/tables/ProductData.h"
#include "data/tables/SkillDB.h"
#include "platform/engine/Texture.h"
#include "platform/lib/Json.h"
#include "tests/data/SampleTable.h"
#include "tests/support/CapturedLog.h"
#include "tests/support/CoreRoleDoubles.h"

namespace {

using namespace Duskwarden::Model;
using Catalog = dw::GoodsCatalog;

// The code is pasted into the JSON as it is, so it must not hold a quote or a backslash. Going
// through the reply format lets a test use codes that do not split, such as "GOLD".
Goods GoodsFromReply(const std::string& code, int amount = 1) {
    return pf::FromJson<Goods>(R"({"c":")" + code + R"(","a":)" + std::to_string(amount) + "}");
}

// The texts, tables and presentation rows are linked by their ids, so changing one row here can
// alter the expected results of several tests.
class GoodsTextsTest : public ::testing::Test {
protected:
    // Files are filled in before the tables that load them. The product table comes late because
    // its catalogues and the extra rows must be complete when it is built.
    void SetUp() override {
        // A key is either a Korean source text or a path built from type and sub type. A missing
        // key shows as the key itself, so the gaps matter: 크레딧 has no entry because a test expects
        // to see that key. The entry for GoodsName/BOOSTER/GOLD is present but empty, which is a
        // different case.
        const std::pair<const char*, const char*> texts[] = {
            {"금화", "Gold"},
            {"보석", "Gem"},
            {"{0}개", "{0} pcs"},
            {"{0}점", "{0} pts"},
            {"{0}일", "{0} days"},
            {"{0}종", "{0} kinds"},
            {"SB_IP_48", "Pass level {0}"},
            {"GoodsName/LIVE2D_SKIN_TICKET", "{0} ticket"},
            {"GoodsName/EXPERIENCE_SKIN", "{0} (trial)"},
            {"GoodsName/EXPERIENCE_TICKET", "{0} trial ticket {1}"}, // a malformed text: shown as it is
            {"Furniture/Name/7", "Chair"},
            {"GoodsName/AVATAR/00012", "Fox mask"},
            {"GoodsName/DNA/DNA", "{0}(이)가 가진 {1} DNA"},
            {"SIGNATURE_DNA_TYPE_A", "Type A"},
            {"GoodsName/DNA/RANDOM_SAMPLE", "Random sample"},
            {"GoodsName/PACK/PK1", "Starter {pack}"},
            {"GoodsName/PACK/PK2", "Pack two"},
            {"GoodsDesc/PACK/PK2", "Two things"},
            {"GoodsName/BOOSTER/GOLD", ""},
            {"스킨", "Skin"},
            {"Character/Name/001", "Zividu"},
            {"Character/Name/002", "루라드"},
            {"Concept/Skin_Name/10100", "Summer"},
            {"Skill_Name/10001", "Ambush"},
            {"Skill_Desc/10001", "Strike from hiding"},
            {"skinDesc_10100", "A summer outfit"},
            {"GoodsDesc/MEMBERSHIP/LABYRINTH_MEMBERSHIP", "{0} tickets left"},
            {"GoodsDesc/MEMBERSHIP/REVIVE", "Revive"},
            {"GoodsDesc/DNA/DNA", "DNA of {0}, {1}"},
            {"GoodsDesc/DNA/Zividu-A_GROWTH", "Some DNA"},
            {"GoodsDesc/EXPERIENCE_SKIN", "Try {0} for {1}"},
            {"GoodsDescAdd/AVATAR/00012", "Worn on the head"},
            {"GoodsCaution/PACK/DAILY", "Once only"},
            {"Lobby_LUI/Mail/Get_Gold", "Gold arrived"},
            {"선물상자", "Gift box"},
        };
        for (const auto& [key, text] : texts) LocalizationDB::localData.Set(key, text);

        // The characters the names read, and the specialty skill of the
        // potential skill PS1 (a skill with a fixed icon).
        GameDB::set_character(std::make_shared<CharacterDB>(
            pf::FromJson<CharacterDB::Model>(R"({"characters":[{"cod":1},{"cod":2}]})")));
        // Links skill row 3 to skill 10001. PS1 names specialty 3, so its name is read from
        // Skill_Name/10001, "Ambush".
        GameDB::set_skill(
            std::make_shared<SkillDB>(pf::FromJson<SkillDB::Model>(R"({"skillData":[{"rid":3,"sid":10001}]})")));
        // The change tickets' sprites: the product table's change-ticket
        // products, named in the presentation file.
        assets.files["ProductData.xml"] = SampleFile("content/bundles/lobby_common/tables/ProductData.xml");
        // The catalogues' rows the names and sprites read, which the product table loads.
        assets.files["FurnitureData.xml"] =
            R"(<FurnitureData><Furniture_7 Code="7" Type="F1" BackgroundType="Room_Default" Texture="Chair_Tex")"
            R"( HasFurniture="TRUE" PanelNum="1" SortingOrder="1" X="0" Y="0" InteractType="STOOL")"
            R"( InteractPosX="0" InteractPosY="0"/></FurnitureData>)";
        // Type and code differ: goods name the avatar by AV1, while its texts are stored under the
        // code padded to five digits, 00012.
        assets.files["AvatarTypeData.xml"] =
            R"(<AvatarTypeData><AvatarType_AV1 AvatarType="AV1" Code="12" Texture="Avatar_Tex" X="0" Y="0"/>)"
            R"(</AvatarTypeData>)";
        // The row's Texture, Title_Tex, is what the title goods RT1 return as their sprite name.
        assets.files["ResearcherTitleTypeData.xml"] =
            R"(<ResearcherTitleTypeData><ResearcherTitleType_5 Code="5" Type="RT1" Texture="Title_Tex"/>)"
            R"(</ResearcherTitleTypeData>)";
        // The sample product table with two potential skills (the second
        // names a skill the skill table lacks) and two packs (a daily one and
        // one of no kind).
        auto products = pf::FromJson<ProductDB::Model>(SampleTable("product"));
        // PS1 leads to the skill row made above. PS2 points to 99, which has none, to cover a
        // potential skill that exists but can't be resolved.
        products.potentialSkills.push_back(pf::FromJson<PotentialSkillData>(R"({"t":"PS1","cs":3})"));
        products.potentialSkills.push_back(pf::FromJson<PotentialSkillData>(R"({"t":"PS2","cs":99})"));
        // The pack kind 2 is the one named DAILY, which the caution text uses as the end of its
        // key.
        products.packs.push_back(pf::FromJson<PackData>(R"({"t":"PK1","pt":2})"));
        products.packs.push_back(pf::FromJson<PackData>(R"({"t":"PK2","pt":0})"));
        GameDB::set_product(std::make_shared<ProductDB>(std::move(products)));
        ZuProductConfig::LoadData();
    }
    // The texts sit in a static store that outlives the fixture. Without the reset, a pattern that
    // one test writes over "{0}개" would still be there for the next.
    void TearDown() override { LocalizationDB::ResetForTests(); }

    dw::test::CapturedLog log; // holds the engine, whose reset empties the slots and the tables
    SampleTextAssets assets;   // after the log, so the reset does not empty it
};

// The cases cover the different ways a name can fail: a missing text shows its key, an unknown
// currency or an empty text shows "Error", and a missing table row gives an empty name.
TEST_F(GoodsTextsTest, EachTypeIsNamedByItsRule) {
    // A DNA code takes two lookups. "35-Zividu-A_GROWTH" splits at its first dash into type 35 and
    // "Zividu-A_GROWTH"; the class gives {0} and the letter A gives SIGNATURE_DNA_TYPE_A for {1}.
    // The "(이)가" in the text then becomes 가 after a name that ends in a vowel, and 이 when the name
    // is empty. "GOLD" has no dash, so both parts are empty and the key ends in a slash.
    const std::pair<const char*, const char*> cases[] = {
        {"1-GOLD", "Gold"},
        {"1-GEM", "Gem"},
        {"1-CREDIT", "크레딧"}, // a missing text shows its key
        {"1-NOPE", "Error"},
        {"1-gold", "Error"}, // currency names are exact
        {"1-LABYRINTH_POINT", "Not Implemnt"},
        {"2-1", "Zividu"},
        {"3-99", ""}, // a class the table lacks
        {"4-10100", "Summer"},
        {"6-10100", "Summer ticket"},
        {"28-10100", "Summer (trial)"},
        {"27-10100", "{0} trial ticket {1}"},
        {"7-PS1", "Ambush"},
        {"7-PS2", ""}, // its specialty skill is not in the skill table
        {"7-PSX", ""},
        {"14-PK1", "Starter {pack}"},
        {"14-PK2", "Pack two"},
        {"14-PKX", "GoodsName/PACK/PKX"},
        {"16-F1", "Chair"},
        {"16-FX", ""},
        {"22-AV1", "Fox mask"},
        {"22-AVX", ""},
        {"35-Zividu-A_GROWTH", "Zividu가 가진 Type A DNA"},
        {"35-rurad-a_growth", "루라드가 가진 Type A DNA"},          // any letter case; the particle fits
        {"35-Nobody-D_GROWTH", "이 가진 SIGNATURE_DNA_TYPE_D DNA"}, // no name; a missing kind text
        {"35-RANDOM_SAMPLE", "Random sample"},
        {"35-SINGLE", "GoodsName/DNA/SINGLE"},
        {"8-GOLD", "Error"}, // the default name's text is empty
        {"12-LABYRINTH_TICKET", "GoodsName/TICKET/LABYRINTH_TICKET"},
        {"GOLD", "GoodsName/NONE/"},
    };
    // The code is added to the failure message, since the table's rows share this one check.
    for (const auto& [code, name] : cases) EXPECT_EQ(GoodsTexts::GetName(GoodsFromReply(code)), name) << code;

    // Skins get a word for their kind after the name, and other goods fall back to the plain name.
    // "Skin" comes from the text 스킨, so it follows the language.
    EXPECT_EQ(GoodsTexts::GetDetailName(GoodsFromReply("4-10100")), "Summer Skin");
    EXPECT_EQ(GoodsTexts::GetDetailName(GoodsFromReply("5-10100")), "Summer Live2D");
    EXPECT_EQ(GoodsTexts::GetDetailName(GoodsFromReply("1-GOLD")), "Gold");
}

// GetAmountFmt gives the pattern, GetAmount fills it in, and GetNameWithAmount puts the name in
// front with a space.
TEST_F(GoodsTextsTest, AmountTextsFollowTheCountingOfTheType) {
    struct Case {
        const char* code;
        int amount;
        const char* format;
        const char* amountText;
        const char* withName;
    };
    // The unit follows the type and, for currencies, the sub type: gold is counted in pieces,
    // VORNPOINT in points, memberships in days, characters in kinds. For the pass the level is
    // already in the format, so format and amount text are equal. The braces in "Starter {pack}"
    // must not be read as a placeholder, so the name can't be part of a format string.
    const Case cases[] = {
        {"1-GOLD", 300, "{0} pcs", "300 pcs", "Gold 300 pcs"},
        {"1-GEM", 50, "{0} pcs", "50 pcs", "Gem 50 pcs"},
        {"1-VORNPOINT", 20, "{0} pts", "20 pts", "보른포인트 20 pts"},
        {"1-NOPE", 1, "{0} pcs", "1 pcs", "Error 1 pcs"},
        {"11-REVIVE", 30, "{0} days", "30 days", "GoodsName/MEMBERSHIP/REVIVE 30 days"},
        {"2-1", 2, "{0} kinds", "2 kinds", "Zividu 2 kinds"},
        {"24-PASS", 3, "Pass level 3", "Pass level 3", "GoodsName/ZOVUZA_PASS/PASS Pass level 3"},
        // A name with braces shows as it is.
        {"14-PK1", 2, "{0} pcs", "2 pcs", "Starter {pack} 2 pcs"},
    };
    for (const Case& c : cases) {
        const Goods goods = GoodsFromReply(c.code, c.amount);
        EXPECT_EQ(GoodsTexts::GetAmountFmt(goods), c.format) << c.code;
        EXPECT_EQ(GoodsTexts::GetAmount(goods), c.amountText) << c.code;
        EXPECT_EQ(GoodsTexts::GetNameWithAmount(goods), c.withName) << c.code;
    }
    // Same two parts as above, joined by a line break in place of the space.
    EXPECT_EQ(GoodsTexts::GetNameWithAmount2Line(GoodsFromReply("1-GOLD", 300)), "Gold\n300 pcs");

    // The amount goes through the text's own format pattern.
    const std::pair<const char*, const char*> patterns[] = {
        {"{0:N0} pcs", "12,345 pcs"}, {"x{0:00000}", "x12345"}, {"{0,8}|", "   12345|"}, {"{{{0}}}", "{12345}"}};
    // N0 groups the thousands; 00000 pads to five digits, which 12345 already has; ",8" aligns
    // right in eight places, so three spaces come first; doubled braces stand for one, so
    // "{{{0}}}" prints {12345}.
    for (const auto& [pattern, expected] : patterns) {
        // Replaces the text that gold's amounts use. The new pattern shows in the very next call,
        // so the formatted text can't be kept from an earlier round.
        LocalizationDB::localData.Set("{0}개", pattern);
        EXPECT_EQ(GoodsTexts::GetAmount(GoodsFromReply("1-GOLD", 12345)), expected) << pattern;
    }
}

// Descriptions follow the same pattern as names, with a missing text showing its key, but several
// types read other tables or the player's inventory.
TEST_F(GoodsTextsTest, DescriptionsAndTheirSmallerTexts) {
    EXPECT_EQ(GoodsTexts::GetDesc(GoodsFromReply("4-10100")), "A summer outfit");
    EXPECT_EQ(GoodsTexts::GetDesc(GoodsFromReply("7-PS1")), "Strike from hiding");
    // PS2 has a product row but no skill row, and that gives an empty description, not a key.
    EXPECT_EQ(GoodsTexts::GetDesc(GoodsFromReply("7-PS2")), "");
    EXPECT_EQ(GoodsTexts::GetDesc(GoodsFromReply("14-PK1")), "GoodsDesc/PACK/PK1");
    EXPECT_EQ(GoodsTexts::GetDesc(GoodsFromReply("14-PK2")), "Two things");
    // One text is built into another: 7 goes through "{0}일" to give "7 days", which then fills
    // {1}, while the skin's name fills {0}.
    EXPECT_EQ(GoodsTexts::GetDesc(GoodsFromReply("28-10100", 7)), "Try Summer for 7 days");
    EXPECT_EQ(GoodsTexts::GetDesc(GoodsFromReply("11-REVIVE")), "Revive");

    // The labyrinth membership counts the tickets the player owns.
    EXPECT_EQ(GoodsTexts::GetDesc(GoodsFromReply("11-LABYRINTH_MEMBERSHIP")), "0 tickets left");
    // The count is taken from separate goods, type 12 with its own sub type, and not from the
    // membership's amount. With no such entry, as before the login, the text says 0.
    InvenGoods tickets;
    tickets.goodsCode = "12-LABYRINTH_MEMBERSHIP_TICKET";
    tickets.amount = 4;
    ZuPlayerInfo& player = ZuPlayerInfo::Create();
    player.Initialize({}, {}); // the login makes the owned-goods manager
    // The owned-goods manager exists only after Initialize, so this line can't move above it.
    player.p_invenManager->Update(tickets, false);
    EXPECT_EQ(GoodsTexts::GetDesc(GoodsFromReply("11-LABYRINTH_MEMBERSHIP")), "4 tickets left");

    // Only an owned DNA names its signature.
    InvenGoods owned;
    owned.goodsCode = "35-Zividu-A_GROWTH";
    // Both calls pass the same code and both texts are in the database, so the class of the
    // argument, InvenGoods or Goods, decides between them.
    EXPECT_EQ(GoodsTexts::GetDesc(owned), "DNA of Zividu, Type A");
    EXPECT_EQ(GoodsTexts::GetDesc(GoodsFromReply("35-Zividu-A_GROWTH")), "Some DNA");
    InvenGoods sample;
    sample.goodsCode = "35-RANDOM_SAMPLE";
    // An owned sample has no class and letter to split off, so it falls back to the key of its own
    // code.
    EXPECT_EQ(GoodsTexts::GetDesc(sample), "GoodsDesc/DNA/RANDOM_SAMPLE");

    // The avatar type AV1 is turned into its code first: the key ends in 00012, not in AV1.
    EXPECT_EQ(GoodsTexts::GetDescAdd(GoodsFromReply("22-AV1")), "Worn on the head");
    EXPECT_EQ(GoodsTexts::GetDescAdd(GoodsFromReply("22-AVX")), "");
    EXPECT_EQ(GoodsTexts::GetDescAdd(GoodsFromReply("1-GOLD")), ""); // quiet
    // A skin's concept is its own text, under the code as it stands. Other goods return their
    // description, so the membership gives "Revive" again.
    EXPECT_EQ(GoodsTexts::GetConcept(GoodsFromReply("4-10100")), "Summer");
    EXPECT_EQ(GoodsTexts::GetConcept(GoodsFromReply("4-10200")), "Concept/Skin_Name/10200");
    EXPECT_EQ(GoodsTexts::GetConcept(GoodsFromReply("11-REVIVE")), "Revive");
    // A pack's caution is its kind's, as the pack row names it.
    const auto daily = Catalog::FindPack("PK1");
    ASSERT_TRUE(daily);
    EXPECT_EQ(daily->detailTypeName, "DAILY");
    EXPECT_EQ(GoodsTexts::GetCaution(GoodsFromReply("14-PK1"), &*daily), "Once only");
    // Without a pack row the kind is left empty and the key ends in a slash; a null pointer is
    // accepted. For goods other than packs the row is ignored and the sub type ends the key.
    EXPECT_EQ(GoodsTexts::GetCaution(GoodsFromReply("14-PK1"), nullptr), "GoodsCaution/PACK/");
    EXPECT_EQ(GoodsTexts::GetCaution(GoodsFromReply("8-GOLD"), &*daily), "GoodsCaution/BOOSTER/GOLD");

    // Gold and gems have mail texts of their own, the gem's key ending in Get_Jewel; the other
    // currency and the booster share the gift box text.
    EXPECT_EQ(GoodsTexts::GetMailTypeDesc(GoodsFromReply("1-GOLD")), "Gold arrived");
    EXPECT_EQ(GoodsTexts::GetMailTypeDesc(GoodsFromReply("1-GEM")), "Lobby_LUI/Mail/Get_Jewel");
    EXPECT_EQ(GoodsTexts::GetMailTypeDesc(GoodsFromReply("1-CREDIT")), "Gift box");
    EXPECT_EQ(GoodsTexts::GetMailTypeDesc(GoodsFromReply("8-GOLD")), "Gift box");

    // A currency shows its bare amount without a unit. The other two return text keys, which
    // appear as they are since the database has no such entries.
    EXPECT_EQ(GoodsTexts::GetZovuzaPassDetail(GoodsFromReply("1-GEM", 50)), "50");
    EXPECT_EQ(GoodsTexts::GetZovuzaPassDetail(GoodsFromReply("25-EP1")), "SB_IP_39");
    EXPECT_EQ(GoodsTexts::GetZovuzaPassDetail(GoodsFromReply("26-BGM1", -2)), "SB_IP_47");
}

// Atlas and sprite are looked up by separate methods, so a change to one has to be matched in the
// other or the sprite is sought in the wrong atlas.
TEST_F(GoodsTextsTest, EachTypeFindsItsAtlasAndSprite) {
    using A = ZuE_ATLAS_TYPE;
    // The common fallback sprite. It comes with different atlases depending on the type, such as
    // Common for 1-NOPE and LobbyUI_6th for a pack.
    const char* gift = GoodsTexts::GiftBoxSprite;
    // Both results are optional, and no value is not the same as an empty name:
    // 12-LABYRINTH_TICKET has no atlas but an empty sprite name, while 31-RTX has an atlas and no
    // sprite value.
    struct Case {
        const char* code;
        std::optional<A> atlas;
        std::optional<std::string> sprite;
    };
    // Some sprites come from data and not from a fixed list. 7-PS1 goes by specialty 3 to skill
    // 10001 and its fixed icon S300030, 31-RT1 takes the catalogue's Title_Tex, and 33-NICKNAME is
    // found through its change-ticket product. Types with a row but no sprite, or without a row,
    // give an empty name here, where others give the gift box.
    const Case cases[] = {
        {"1-GOLD", A::Common, "Common_Icon_Gold"},
        {"1-TOURNAMENT_POINT", A::Common, "Tp_Icon"},
        {"1-LABYRINTH_POINT", A::Common, "Common_Icon_PvE_Point"},
        {"1-NOPE", A::Common, gift},
        {"2-1", A::LobbyUI_4th, "Lobby_Shop_Characterpack_Icon"},
        {"5-10100", A::Common, gift},
        {"7-PS1", A::PotentialIcons, "S300030"},
        {"7-PS2", A::PotentialIcons, ""},
        {"8-RANKPOINT", A::LobbyUI_4th, "Lobby_Shop_Item_EBGM002"},
        {"9-LABYRINTH", A::LobbyUI_4th, gift},
        {"10-ICE_BOX", A::Common, "Lobby_Shop_Item_SBGM003"},
        {"10-OFFENSIVE_BOX", A::LobbyUI_4th, "Lobby_Shop_Item_SBGM001"},
        {"10-PROTECTOR_BOX", A::LobbyUI_4th, gift},
        {"11-LABYRINTH_BOOSTER", A::LobbyUI_4th, "PvE_Booster"},
        {"11-NONE", A::LobbyUI_4th, ""},
        {"12-CHARACTER_EXP_25", A::LobbyUI_4th, "Lobby_Shop_Icon_Confidencesyringe"},
        {"12-LABYRINTH_TICKET", std::nullopt, ""},
        {"13-CHARACTER_EXP_25", A::LobbyUI_4th, "Lobby_Shop_Icon_Confidencesyringe"},
        {"13-OTHER", A::Common, gift},
        {"14-PK1", A::LobbyUI_6th, gift},
        {"24-PASS", A::Common, "Common_Icon_Ismpass"},
        {"25-EP1", A::Common, "Common_Icon_play"},
        {"27-10100", A::Common, "Common_Icon_ExperienceSkin"},
        {"31-RT1", A::Common_2, "Title_Tex"},
        {"31-RTX", A::Common_2, std::nullopt},
        {"33-NICKNAME", A::LobbyUI_4th, "Ticket_Nickname"},
        {"33-CTX", A::LobbyUI_4th, ""},      // no such product
        {"33-nickname", A::LobbyUI_4th, ""}, // the product's sub type is exact
        {"35-Zividu-A_GROWTH", A::LobbyUI_7th, gift},
    };
    for (const Case& c : cases) {
        const Goods goods = GoodsFromReply(c.code);
        EXPECT_EQ(GoodsTexts::GetSpriteAtlas(goods), c.atlas) << c.code;
        EXPECT_EQ(GoodsTexts::GetSpriteName(goods), c.sprite) << c.code;
    }
    // The same currency has another picture in this atlas: gold is Common_Icon_Gold above and
    // Lobby_Shop_Item_GDGM001 here. Goods without one of their own give the gift box.
    EXPECT_EQ(GoodsTexts::GetLobby4thSprite(GoodsFromReply("1-VORNPOINT")), "Lobby_Starterpack_Pic_Vornpoint");
    EXPECT_EQ(GoodsTexts::GetLobby4thSprite(GoodsFromReply("1-GEM")), "Lobby_Shop_Item_GMIP001");
    EXPECT_EQ(GoodsTexts::GetLobby4thSprite(GoodsFromReply("1-GOLD")), "Lobby_Shop_Item_GDGM001");
    EXPECT_EQ(GoodsTexts::GetLobby4thSprite(GoodsFromReply("8-GOLD")), gift);
}

TEST_F(GoodsTextsTest, TheCurrencyTextureIsNamedByTypeAndAmount) {
    // The name is the prefix, the sub type and the amount. The goods type isn't part of it, so the
    // booster 8-GOLD gets AssetIcon_GOLD_5, just as a currency would.
    EXPECT_EQ(GoodsTexts::GetAssetTextureName(GoodsFromReply("1-GEM", 50)), "AssetIcon_GEM_50");
    EXPECT_EQ(GoodsTexts::GetAssetTextureName(GoodsFromReply("8-GOLD", 5)), "AssetIcon_GOLD_5");
    // Removes whatever SetUp logged, so the empty list below speaks for the next call alone.
    log.Clear();
    // An unknown currency gives the placeholder's name in place of a name built from NOPE.
    EXPECT_EQ(GoodsTexts::GetAssetTextureName(GoodsFromReply("1-NOPE", 5)), "rainbow");
    EXPECT_EQ(log.Texts(), std::vector<std::string>{}); // a quiet test

    EXPECT_EQ(GoodsTexts::GetAssetTexture(GoodsFromReply("1-GEM", 50)), nullptr); // no resource manager
    std::vector<std::pair<std::string, bool>> loads;
    pf::Texture2D* picture = pf::Texture2D::Create(1, 1);
    // Returns the same picture for any name, so the pointer alone proves little; the recorded name
    // and flag show what was really requested.
    dwtest::CoreRoles().Resources().loadTexture = [&](const std::string& name, bool preload) -> pf::Texture* {
        loads.emplace_back(name, preload);
        return picture;
    };
    EXPECT_EQ(GoodsTexts::GetAssetTexture(GoodsFromReply("1-GEM", 50)), picture);
    // Exactly one load, with the preload flag set. The earlier call made without a manager left no
    // entry, as the slot was still empty then.
    EXPECT_EQ(loads, (std::vector<std::pair<std::string, bool>>{{"AssetIcon_GEM_50", true}}));
}

} // namespace
