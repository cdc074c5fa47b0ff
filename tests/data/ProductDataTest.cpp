// The shop products' presentation entries: the bundles' sample file, lookups
// of names without an entry, the first of two elements, pictures of the
// wrong kind, text keys, ids back to names (and the caches over a reload),
// the product-name tests, and a missing or broken file.
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "core/Hooks.h"
#include "core/text/LocalizationDB.h"
#include "data/tables/GameDB.h"
#include "data/tables/ProductDB.h"
#include "data/tables/ProductData.h"
#include "platform/engine/Texture.h"
#include "platform/ui/Atlas.h"
#include "tests/data/SampleTable.h"
#include "tests/support/CapturedLog.h"
#include "tests/support/CoreRoleDoubles.h"

namespace {

using namespace Duskwarden::Model;
using Config = ZuProductConfig;
using Art = ZuProductConfig::ArtResourceType;

// The bytes are read unchanged, with no newline translation. A file that cannot be opened gives an
// empty string rather than an error, so SetUp would then hold an empty file, which differs from
// the missing one that an unset optional stands for.
std::string ProductReadFile(const std::string& path) {
    std::ifstream in(std::string(DW_SOURCE_DIR) + "/" + path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// Each test starts with the sample file already loaded. A test that wants other entries swaps the
// text through LoadElements, or assigns the file member and loads again. The resource slots answer
// from the members below, so a test can change what they give and then read back what was asked.
class ProductDataTest : public ::testing::Test {
protected:
    void SetUp() override {
        file = ProductReadFile("content/bundles/lobby_common/tables/ProductData.xml");
        // The slot looks at the file member when it is called, not when it is set. A later change
        // of that member therefore reaches the next LoadData without setting the slot again, and
        // an unset optional answers like a file that is not there.
        dwtest::CoreRoles().Resources().loadTextAsset =
            [this](const std::string& name) -> std::optional<std::vector<std::uint8_t>> {
            if (name != "ProductData.xml" || !file) return std::nullopt;
            return std::vector<std::uint8_t>(file->begin(), file->end());
        };
        // Each texture carries its own key as its name, which lets TextureName tell which picture
        // came back. "rainbow" is the picture the null meta names, so it has to be present for the
        // fallbacks to resolve.
        for (const char* name : {"rainbow", "Shop_Pack_Beginners", "Shop_Pack_Other"}) {
            pf::Texture2D* texture = pf::Texture2D::Create(1, 1);
            texture->SetName(name);
            textures[name] = texture;
        }
        // Requests are recorded with the preload flag in the text, so a comparison catches a wrong
        // flag as well as a wrong or extra name. A name outside the map answers null, which is how
        // a test makes a picture fail to load.
        dwtest::CoreRoles().Resources().loadTexture = [this](const std::string& name, bool preload) -> pf::Texture* {
            loaded.push_back(name + (preload ? " (preload)" : ""));
            const auto it = textures.find(name);
            return it == textures.end() ? nullptr : it->second;
        };
        // Every name is recorded before it is judged, the empty one included, so a test can tell
        // an atlas that was asked for and refused from one that was not asked for.
        dwtest::CoreRoles().Resources().loadAtlas = [this](const std::string& name) -> pf::ui::Atlas* {
            atlasesAsked.push_back(name);
            return name == "LobbyUI_4th" ? &lobbyAtlas : nullptr;
        };
        // The load comes last because it reads its text through the slot set above.
        Config::LoadData();
    }
    // The texts set by a test live in static data, not in the fixture, and would otherwise still
    // answer in the next test.
    void TearDown() override { LocalizationDB::ResetForTests(); }

    // Replaces the file by a root holding these elements and loads it.
    void LoadElements(const std::string& elements) {
        file = "<ProductData>" + elements + "</ProductData>";
        Config::LoadData();
    }
    // A null texture becomes "(none)", so a lookup that gives nothing shows up as a failed
    // comparison instead of a crash, and stays distinct from the "rainbow" fallback.
    std::string TextureName(ProductName name) {
        pf::Texture* texture = Config::GetTexture(name);
        return texture ? texture->Name() : "(none)";
    }

    // As the first member it is constructed before the others and destroyed after them, so the
    // engine is there for the whole life of the atlas and for SetUp.
    dw::test::CapturedLog log; // holds the engine, whose reset empties the slots and the entries
    std::optional<std::string> file;
    // Plain pointers: the fixture does not delete the textures.
    std::map<std::string, pf::Texture2D*> textures;
    std::vector<std::string> loaded;
    std::vector<std::string> atlasesAsked;
    pf::ui::Atlas lobbyAtlas;
};

TEST_F(ProductDataTest, TheSampleFileGivesIdsPicturesAndTexts) {
    // Checked before any lookup, so an error found here comes from loading the file itself.
    EXPECT_EQ(log.Errors(), std::vector<std::string>{});
    EXPECT_EQ(Config::GetProductId(ProductName::BEGINNERS_PACK), "shop_pack_beginners");
    EXPECT_EQ(Config::GetArtResourceType(ProductName::BEGINNERS_PACK), Art::Texture);
    EXPECT_EQ(TextureName(ProductName::BEGINNERS_PACK), "Shop_Pack_Beginners");
    // Loading the file and one GetTexture call made a single request between them. The check would
    // also fail if the load fetched the pictures of other entries.
    EXPECT_EQ(loaded, std::vector<std::string>{"Shop_Pack_Beginners (preload)"});

    EXPECT_EQ(Config::GetArtResourceType(ProductName::GEM_80), Art::Sprite);
    EXPECT_EQ(Config::GetSpriteName(ProductName::GEM_80), "Shop_Gem_01");
    EXPECT_EQ(Config::GetAtlasName(ProductName::GEM_80), "LobbyUI_4th");
    EXPECT_EQ(Config::GetAtlas(ProductName::GEM_80), &lobbyAtlas);
    // The number in the id is not the one in the name: GEM_80 carries "gem_100". The lookup has to
    // go through the loaded entry and cannot be derived from the spelling of the name.
    EXPECT_EQ(Config::GetProductName("gem_100"), ProductName::GEM_80);
    EXPECT_TRUE(Config::IsMatchingProductId(ProductName::GEM_80, "gem_100"));
    EXPECT_FALSE(Config::IsMatchingProductId(ProductName::GEM_80, "shop_pack_beginners"));

    // The two texts sit under different kinds of key. The pack's key ends in its product name,
    // while that of GEM_80 ends in its product id, "gem_100".
    LocalizationDB::localData.Set("GoodsName/PACK/BEGINNERS_PACK", "Beginner's pack");
    LocalizationDB::localData.Set("Lobby_LUI/Shop_Item_Name/gem_100", "80 gems");
    EXPECT_EQ(Config::GetLocalizationName(ProductName::BEGINNERS_PACK), "Beginner's pack");
    EXPECT_EQ(Config::GetLocalizationName(ProductName::GEM_80), "80 gems");
    EXPECT_EQ(log.Errors(), std::vector<std::string>{});
}

TEST_F(ProductDataTest, ANameWithoutAnEntryAnswersTheNullMeta) {
    EXPECT_EQ(Config::GetProductId(ProductName::GOLD_5600), "");
    EXPECT_EQ(Config::GetArtResourceType(ProductName::GOLD_5600), Art::Texture);
    EXPECT_EQ(Config::GetSpriteName(ProductName::GOLD_5600), "");
    EXPECT_EQ(TextureName(ProductName::GOLD_5600), "rainbow");
    EXPECT_EQ(Config::GetAtlas(ProductName::GOLD_5600), nullptr);
    EXPECT_EQ(Config::GetAtlasName(ProductName::GOLD_5600), "");
    EXPECT_EQ(Config::MetaFind(ProductName::GOLD_5600).resourceName, "rainbow");
    // The two errors come from the sprite name and the atlas, which do not fit an entry of kind
    // Texture. The id, the atlas name and the picture are answered without a message.
    EXPECT_EQ(log.Errors(), (std::vector<std::string>{
                                "[ProductConfig.GetSpriteName] GOLD_5600 is Texture. There is no sprite name",
                                "[ProductConfig.GetAtlas] GOLD_5600 is Texture. There is no atlas"}));
    // The kind is checked before the atlas is fetched, so the resource slot sees no request.
    EXPECT_TRUE(atlasesAsked.empty());
}

TEST_F(ProductDataTest, PicturesOfTheWrongKindOrMissingFallBack) {
    LoadElements(R"(<GEM_250 ProductId="g1" ResourceType="texture" ResourceName="Gem_S" Atlas="Missing"/>)"
                 R"(<GEM_500 ProductId="g2" ResourceName="Gem_M"/>)"
                 R"(<GEM_1200 ProductId="g3" ResourceType="Texture" ResourceName="Not_There"/>)");
    // "texture" in lower case is no value name: a sprite.
    EXPECT_EQ(Config::GetArtResourceType(ProductName::GEM_250), Art::Sprite);
    EXPECT_EQ(Config::GetSpriteName(ProductName::GEM_250), "Gem_S");
    EXPECT_EQ(TextureName(ProductName::GEM_250), "rainbow");
    // The entry is a sprite, so the kind check passes and the atlas is asked for by name. The slot
    // does not know "Missing", and the null answer is what gets logged.
    EXPECT_EQ(Config::GetAtlas(ProductName::GEM_250), nullptr);
    EXPECT_EQ(Config::GetAtlas(ProductName::GEM_500), nullptr) << "no attribute: a sprite without atlas";
    EXPECT_EQ(TextureName(ProductName::GEM_1200), "rainbow") << "a texture that does not load";
    // GEM_500 has no Atlas attribute, yet its request still goes out, with an empty name. The log
    // below prints that name as NULL. The texture of GEM_1200 that fails to load adds no error of
    // its own.
    EXPECT_EQ(atlasesAsked, (std::vector<std::string>{"Missing", ""}));
    EXPECT_EQ(log.Errors(), (std::vector<std::string>{
                                "[ProductConfig.GetTexture] GEM_250 is Sprite. There is no Texture2D resource",
                                "[ProductMeta.GetAtlas] Missing is not valid resource.",
                                "[ProductMeta.GetAtlas] NULL is not valid resource."}));
}

TEST_F(ProductDataTest, TheFirstElementOfANameWinsAndUnknownNamesAreLoggedAsNone) {
    LoadElements(R"(<GEM_250 ProductId="first" ResourceName="A"/>)"
                 R"(<!-- a comment -->)"
                 R"(<GEM_250 ProductId="second" ResourceName="B"/>)"
                 R"(<GEM_99999 ProductId="unknown_1"/>)"
                 R"(<NOT_A_PRODUCT ProductId="unknown_2"/>)"
                 R"(<GEM_500 ResourceName="C"/>)");
    EXPECT_EQ(Config::GetProductId(ProductName::GEM_250), "first");
    // The second GEM_250 element is dropped whole, so its id leads nowhere either. The drop is
    // silent: none of the three errors below is about it.
    EXPECT_EQ(Config::GetProductName("second"), ProductName::NONE);
    EXPECT_EQ(Config::GetProductId(ProductName::NONE), "unknown_1") << "the first unknown element is stored as NONE";
    // NONE alone proves little here, since it is both the answer for an unknown id and the name
    // under which an unknown element is stored. The entry count below shows that the second
    // unknown element was not kept.
    EXPECT_EQ(Config::GetProductName("unknown_2"), ProductName::NONE);
    // An element without a ProductId is reported but still stored, with an empty id.
    EXPECT_EQ(Config::GetProductId(ProductName::GEM_500), "");
    // Six nodes leave three entries: the first GEM_250, GEM_99999 as NONE, and GEM_500. The XML
    // comment, the repeated GEM_250 and the second unknown name add nothing.
    EXPECT_EQ(Config::Entries().size(), 3u);
    const std::vector<std::string> errors = log.Errors();
    // An assertion that stops the test, because the lines after it index into the list.
    ASSERT_EQ(errors.size(), 3u);
    EXPECT_NE(errors[0].find("GEM_99999"), std::string::npos) << errors[0];
    EXPECT_NE(errors[1].find("NOT_A_PRODUCT"), std::string::npos) << errors[1];
    EXPECT_EQ(errors[2], "[ProductData-GEM_500] DataLoad Failed !!! - productId");
}

TEST_F(ProductDataTest, IdsTurnBackIntoNamesInFileOrderAndAReloadAnswersFromTheNewFile) {
    LoadElements(R"(<GEM_250 ProductId="gems"/><GEM_500 ProductId="gems"/><GEM_1200 ProductId="big"/>)");
    // Starts on a real product so that the failed lookup can be seen to overwrite it with NONE.
    ProductName name = ProductName::GOLD_5600;
    EXPECT_FALSE(Config::TryGetProductName("nothing", name));
    EXPECT_EQ(name, ProductName::NONE);
    EXPECT_TRUE(Config::TryGetProductName("gems", name));
    EXPECT_EQ(name, ProductName::GEM_250) << "the first entry in file order";
    EXPECT_EQ(Config::GetProductName("big"), ProductName::GEM_1200);

    // The new file moves "gems" and adds "nothing": the earlier answers,
    // the found and the missing one, do not outlive the reload.
    LoadElements(R"(<GEM_1200 ProductId="gems"/><GEM_80 ProductId="nothing"/>)");
    EXPECT_EQ(Config::GetProductName("gems"), ProductName::GEM_1200);
    EXPECT_EQ(Config::GetProductName("nothing"), ProductName::GEM_80);
    // "big" was found before the reload and its entry is gone now, so an answer kept from the old
    // file would show here as GEM_1200.
    EXPECT_EQ(Config::GetProductName("big"), ProductName::NONE);
}

TEST_F(ProductDataTest, TextKeysComeFromTheEntryOrFromTheProductId) {
    LoadElements(R"(<GEM_250 ProductId="g1" Name="Key/Name" PopupDesc="Key/Desc" PopupTooltip="Key/Tip"/>)"
                 R"(<GEM_500 ProductId="g2"/>)"
                 R"(<GEM_1200 ProductId="g3" Name="" PopupTooltip=""/>)");
    LocalizationDB::localData.Set("Key/Name", "Name text");
    LocalizationDB::localData.Set("Key/Desc", "Desc text");
    LocalizationDB::localData.Set("Key/Tip", "Tip text");
    // The description has no attribute in the element above. Its text is found under a key ending
    // in the product id, even for an entry that brings its own popup keys.
    LocalizationDB::localData.Set("Lobby_LUI/Shop_Item_Desc/g1", "Item desc of g1");
    EXPECT_EQ(Config::GetLocalizationName(ProductName::GEM_250), "Name text");
    EXPECT_EQ(Config::GetLocalizationPopupDesc(ProductName::GEM_250), "Desc text");
    EXPECT_EQ(Config::GetLocalizationPopupTooltip(ProductName::GEM_250), "Tip text");
    EXPECT_EQ(Config::GetLocalizationPopupTooltipKey(ProductName::GEM_250), "Key/Tip");
    EXPECT_EQ(Config::GetLocalizationDesc(ProductName::GEM_250), "Item desc of g1") << "always by the product id";

    // Without keys, the texts of the keys built from the product id (the
    // text database answers a missing key with the key itself).
    EXPECT_EQ(Config::GetLocalizationName(ProductName::GEM_500), "Lobby_LUI/Shop_Item_Name/g2");
    EXPECT_EQ(Config::GetLocalizationPopupDesc(ProductName::GEM_500), "Lobby_LUI/Shop_Item_PopUp_Desc/g2");
    EXPECT_EQ(Config::GetLocalizationPopupTooltipKey(ProductName::GEM_500), "Lobby_LUI/Shop_Item_PopUp_Tooltip/g2");
    // An empty attribute counts as given.
    EXPECT_EQ(Config::GetLocalizationPopupTooltipKey(ProductName::GEM_1200), "");
    // PopupDesc is absent from this element, not empty, so the key is built from the id, unlike
    // the tooltip just above.
    EXPECT_EQ(Config::GetLocalizationPopupDesc(ProductName::GEM_1200), "Lobby_LUI/Shop_Item_PopUp_Desc/g3");
}

TEST_F(ProductDataTest, ProductNameTests) {
    struct Case {
        int value;
        bool needCheck;
    };
    // The range is 64 to 72 with both ends included: 63 and 73 are the nearest values outside it,
    // and 68 lies in the middle.
    for (const Case& c : {Case{63, false}, Case{64, true}, Case{68, true}, Case{72, true}, Case{73, false},
                          Case{0, false}})
        EXPECT_EQ(Config::needCheckAvailable(static_cast<ProductName>(c.value)), c.needCheck) << c.value;

    EXPECT_TRUE(Config::IsActuationSkinProduct(ProductName::ZIVIDU_ACTUATION_PACK_01));
    EXPECT_TRUE(Config::IsActuationSkinProduct(ProductName::NICKY_ACTUATION_PACK_01));
    EXPECT_FALSE(Config::IsActuationSkinProduct(ProductName::RUZI_FIRSTIAP_PACK_01));

    // What counts is a MembershipType value of exactly the same name. REVIVE_1000 fails because a
    // shared beginning is not enough.
    EXPECT_TRUE(Config::IsMembershipProduct(ProductName::LABYRINTH_BOOSTER));
    EXPECT_TRUE(Config::IsMembershipProduct(ProductName::RESEARCH_SUPPORT));
    EXPECT_TRUE(Config::IsMembershipProduct(ProductName::NONE)) << "MembershipType has NONE too";
    EXPECT_FALSE(Config::IsMembershipProduct(ProductName::REVIVE_1000)) << "the membership is REVIVE";
    EXPECT_FALSE(Config::IsMembershipProduct(ProductName::GOLD_5600));

    // The numbering of the names the file and the checks rely on.
    EXPECT_EQ(static_cast<int>(ProductName::POTENTIAL_SKILL_ACCELATE), 41);
    EXPECT_EQ(static_cast<int>(ProductName::DALIY_CHARACTER_EXP), 57);
    // This value is the lower end of the range checked above, so a name inserted before it would
    // shift which products need the check.
    EXPECT_EQ(static_cast<int>(ProductName::SEASON_VOTE_BY_GEM_1), 64);
    EXPECT_EQ(static_cast<int>(ProductName::MAI_FIRSTIAP_PACK_01), 122);
}

TEST_F(ProductDataTest, PackKindsComeFromTheProductTableAndTheirCacheEndsWithAReload) {
    EXPECT_FALSE(Config::IsMatchingPackageDetailType(ProductName::DAILY_PACK_A, PackDetailType::DAILY))
        << "no product table yet: nothing is cached";
    // The table arrives after a lookup that failed for want of it. The next line succeeds without
    // a reload, which shows that the earlier failure was not remembered.
    GameDB::set_product(std::make_shared<ProductDB>(pf::FromJson<ProductDB::Model>(SampleTable("product"))));
    EXPECT_TRUE(Config::IsMatchingPackageDetailType(ProductName::DAILY_PACK_A, PackDetailType::DAILY));
    EXPECT_FALSE(Config::IsMatchingPackageDetailType(ProductName::DAILY_PACK_A, PackDetailType::LEAGUE_UP));
    EXPECT_FALSE(Config::IsMatchingPackageDetailType(ProductName::GEM_80, PackDetailType::NONE)) << "no pack";
    const std::vector<PackDetailType> kinds{PackDetailType::STARTER, PackDetailType::DAILY};
    const std::vector<PackDetailType> others{PackDetailType::STARTER, PackDetailType::ACTUATION};
    // With a list, one matching kind is enough: DAILY is in the first list and missing from the
    // second. A null list matches nothing.
    EXPECT_TRUE(Config::IsMatchingPackageDetailType(ProductName::DAILY_PACK_A, &kinds));
    EXPECT_FALSE(Config::IsMatchingPackageDetailType(ProductName::DAILY_PACK_A, &others));
    EXPECT_FALSE(Config::IsMatchingPackageDetailType(ProductName::DAILY_PACK_A, nullptr));
    const PackData* pack = nullptr;
    ASSERT_TRUE(Config::TryGetMatchingDetailTypePackage(ProductName::DAILY_PACK_A, PackDetailType::DAILY, pack));
    ASSERT_NE(pack, nullptr);
    EXPECT_EQ(pack->type, "DAILY_PACK_A");
    // The pointer still holds the pack from the successful call, so the null check after this
    // shows that a failed call clears it.
    EXPECT_FALSE(Config::TryGetMatchingDetailTypePackage(ProductName::DAILY_PACK_A, PackDetailType::FIRST_IAP, pack));
    EXPECT_EQ(pack, nullptr);

    // A product table without packs: the cached pack answers until the
    // config is loaded again, then the new table does.
    GameDB::set_product(std::make_shared<ProductDB>(ProductDB::Model{}));
    EXPECT_TRUE(Config::IsMatchingPackageDetailType(ProductName::DAILY_PACK_A, PackDetailType::DAILY));
    // Loading the config drops the cached pack. The next lookup goes to the table set above, which
    // has no packs, and finds none.
    Config::LoadData();
    EXPECT_FALSE(Config::IsMatchingPackageDetailType(ProductName::DAILY_PACK_A, PackDetailType::DAILY));
}

TEST_F(ProductDataTest, AMissingOrBrokenFileLeavesEveryLookupOnTheNullMeta) {
    // Two ways to fail: no file at all, and a text cut off in the middle of an attribute.
    for (const std::optional<std::string>& broken :
         {std::optional<std::string>{}, std::optional<std::string>{"<ProductData><GEM_80 ProductId="}}) {
        file = broken;
        // Errors add up over the rounds, so without this the second round would count two.
        log.Clear();
        Config::LoadData();
        EXPECT_EQ(log.Errors().size(), 1u) << "the reader's load error";
        // SetUp had loaded the sample entries, GEM_80 among them, so a failed load must empty the
        // old entries rather than keep them.
        EXPECT_TRUE(Config::Entries().empty());
        EXPECT_EQ(Config::GetProductId(ProductName::GEM_80), "");
        EXPECT_EQ(Config::GetProductName("gem_100"), ProductName::NONE);
        EXPECT_EQ(TextureName(ProductName::GEM_80), "rainbow");
    }
}

} // namespace
