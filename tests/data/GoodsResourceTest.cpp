// The goods-resource registry: shared read-only prototypes, copies completed
// from the tables (small character and product tables, the product table's
// catalogues from small files) for the wildcard types, the texture names
// each kind loads through the resource manager, and the placeholder on every
// failure.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "core/Hooks.h"
#include "data/model/GoodsResource.h"
#include "data/tables/CharacterDB.h"
#include "data/tables/GameDB.h"
#include "data/tables/ProductDB.h"
#include "platform/engine/Texture.h"
#include "platform/lib/Json.h"
#include "tests/data/SampleTable.h"
#include "tests/support/CapturedLog.h"
#include "tests/support/CoreRoleDoubles.h"

namespace {

using namespace Duskwarden::Model;
using namespace Duskwarden::Resource;
using G = GoodsType;

// Checked at compile time: a lookup hands out a pointer to const, so a caller can't alter a
// prototype that other callers share. Whoever wants a changed resource has to clone it first.
static_assert(std::is_same_v<decltype(GoodsResource::Get(G::ASSET, "")), std::shared_ptr<const GoodsResource>>,
              "lookups give read-only resources");

// Each test gets its own texture map and its own small tables. The lookups under test reach these
// only through the resource manager's slots and GameDB, so a test compares texture pointers
// instead of picture contents.
class GoodsResourceTest : public ::testing::Test {
protected:
    // The order counts: the catalogue files must be in place before the table that loads them is
    // built, so a new catalogue row belongs above the matching set_character or set_product call.
    void SetUp() override {
        // The resource manager: textures by name, "rainbow" the placeholder.
        for (const char* name :
             {"rainbow", "CharFull_00123", "GoodsTex_Lamp_Tex", "GoodsTex_Thum_Lamp_Tex", "GoodsTex_Thum_Bg_Tex",
              "GoodsTex_CharProfile_10200", "GoodsTex_Thum_Voice_Tex", "Lamp_Tex", "Bg_Tex"})
            textures[name] = pf::Texture2D::Create(1, 1);
        // The existence check is asked with a file extension while the map holds bare names, so
        // the last four characters are cut: "GoodsTex_Lamp_Tex.png" is looked up as
        // "GoodsTex_Lamp_Tex".
        dwtest::CoreRoles().Resources().isExistResource = [this](const std::string& name) {
            // Recorded before the answer is known, so misses are listed too, with their extension
            // and in the order asked.
            asked.push_back(name);
            // The length test comes first because size() is unsigned: for a name shorter than four
            // characters the subtraction would wrap round to a huge number and substr would return
            // the whole name.
            return name.size() > 4 && textures.count(name.substr(0, name.size() - 4)) > 0;
        };
        // Both load slots read the same map and ignore their flag, so a test sees the same pointer
        // whichever slot the code uses.
        dwtest::CoreRoles().Resources().loadTexture = [this](const std::string& name, bool) -> pf::Texture* {
            return Find(name);
        };
        dwtest::CoreRoles().Resources().loadTexture2D = [this](const std::string& name, bool) -> pf::Texture2D* {
            return Find(name);
        };

        // Skin 10100's pictures, the default skin of class 1 (class 2 has no
        // row), and the potential skill PS1 of specialty 3.
        textures["CharFull_10100"] = skinFull;
        // The profile picture has its own object, apart from the full one, so a test can tell
        // which of skin 10100's two pictures was loaded.
        textures["GoodsTex_CharProfile_10100"] = skinProfile;
        assets.files["CharacterSkinData.xml"] = "<CharacterSkinData/>"; // the character table's own catalogues
        assets.files["CharacterGradeData.xml"] = "<CharacterGradeData/>";
        // "cod" 1 with "dcs" 10100 is what turns the goods CHARACTER "1" into the texture "10100",
        // and from there into the picture CharFull_10100.
        GameDB::set_character(std::make_shared<CharacterDB>(
            pf::FromJson<CharacterDB::Model>(R"({"characters":[{"cod":1,"dcs":10100}]})")));
        // The catalogues' rows the copies are completed from, which the
        // product table loads.
        assets.files["LanternTypeData.xml"] =
            R"(<LanternTypeData><LanternType_L1 Type="L1" Texture="Lamp_Tex"/></LanternTypeData>)";
        // The expected texture of F1 is its code "77", not the row's Texture, so the two values
        // are kept different here on purpose of the check.
        assets.files["FurnitureData.xml"] =
            R"(<FurnitureData><Furniture_77 Code="77" Type="F1" BackgroundType="B1" Texture="Bg_Tex")"
            R"( HasFurniture="TRUE" PanelNum="1" SortingOrder="1" X="0" Y="0" InteractType="")"
            R"( InteractPosX="0" InteractPosY="0"/></FurnitureData>)";
        // B1 serves two kinds: the background goods B1 itself, and the matching card C1, which
        // names it as its background.
        assets.files["BackgroundTypeData.xml"] =
            R"(<BackgroundTypeData><BackgroundType_B1 BackgroundType="B1" Texture="Bg_Tex" HasFurniture="FALSE"/>)"
            R"(</BackgroundTypeData>)";
        assets.files["BgmTypeData.xml"] = R"(<BgmTypeData><BgmType_M1 Type="M1" FileName="Music_File"/></BgmTypeData>)";
        assets.files["AnnounceTypeData.xml"] =
            R"(<AnnounceTypeData><AnnounceType_A1 Type="A1" Texture="Voice_Tex"/></AnnounceTypeData>)";
        // Code 123 has three digits so that the padding to five shows: the copy's texture becomes
        // "00123".
        assets.files["CharacterVoiceTypeData.xml"] =
            R"(<CharacterVoiceTypeData><CharacterVoiceType_V1 Type="V1" SoundName="VO_V1" Code="123"/>)"
            R"(</CharacterVoiceTypeData>)";
        // The copy takes the skin 10200 as its texture and not Mono_Tex, which is why no picture
        // of that second name is set up.
        assets.files["MonologueTypeData.xml"] =
            R"(<MonologueTypeData><MonologueType_O1 Type="O1" Texture="Mono_Tex" CharacterClass="")"
            R"( CharacterSkinType="10200"/></MonologueTypeData>)";
        // C1 leads to an existing background and C2 to one without a row, which covers both ends
        // of the second lookup.
        assets.files["MatchingCardTypeData.xml"] =
            R"(<MatchingCardTypeData><MatchingCard_B1 Code="0" Type="C1" BackgroundType="B1"/>)"
            R"(<MatchingCard_NoSuchBg Code="1" Type="C2" BackgroundType="NoSuchBg"/></MatchingCardTypeData>)";
        ProductDB::Model products;
        // Specialty 3 supplies the number at the end of the sprite name Ingame_Abil_Icon_Char_3.
        products.potentialSkills.push_back(pf::FromJson<PotentialSkillData>(R"({"t":"PS1","cs":3})"));
        GameDB::set_product(std::make_shared<ProductDB>(std::move(products)));
    }

    // Uses find and not operator[], which would insert a null entry for a missing name. The
    // existence check counts entries, so it would then report that texture as present.
    pf::Texture2D* Find(const std::string& name) {
        const auto it = textures.find(name);
        return it == textures.end() ? nullptr : it->second;
    }
    // SetUp has already stored "rainbow", so operator[] finds the entry here and adds nothing.
    pf::Texture* Placeholder() { return textures["rainbow"]; }

    dw::test::CapturedLog log; // holds the engine, whose reset empties the slots and the tables
    SampleTextAssets assets;   // after the log, so the reset does not empty it
    std::map<std::string, pf::Texture2D*> textures;
    // Names passed to the existence check; a test clears it before a lookup whose names it wants
    // to see alone.
    std::vector<std::string> asked;
    // Members are initialised in the order they are declared, so the engine held by the log
    // already exists when these two textures are created.
    pf::Texture2D* skinFull = pf::Texture2D::Create(2, 2);
    pf::Texture2D* skinProfile = pf::Texture2D::Create(2, 2);
};

// Comparing shared pointers compares addresses, so equality here means the same object and not
// merely the same contents. Both results of the LANTERN line are alive while they are compared, so
// a new copy can't reuse the address of the first.
TEST_F(GoodsResourceTest, ExactKeysShareOneReadOnlyPrototypeAndWildcardsMakeNewCopies) {
    EXPECT_EQ(GoodsResource::Get(G::ASSET, "GOLD"), GoodsResource::Get(G::ASSET, "GOLD"));
    EXPECT_EQ(GoodsResource::Get(G::ASSET, "EXPERIMENT_MEMORY"), GoodsResource::NONE());
    EXPECT_EQ(GoodsResource::Get(G::ASSET, "gold"), GoodsResource::NONE());
    EXPECT_EQ(GoodsResource::Get(G::DNA, "Zividu-A_GROWTH"), GoodsResource::NONE());
    EXPECT_NE(GoodsResource::Get(G::LANTERN, "L1"), GoodsResource::Get(G::LANTERN, "L1"));

    // A copy of one's own changes nothing in the registry.
    auto mine = GoodsResource::Get(G::ASSET, "GOLD")->Clone<GoodsResource>();
    // The clone is of a non-const type and can be changed. Reading GOLD again from the registry
    // shows that the clone shares no state with the prototype.
    mine->Sprite("Other", "Other_Sprite");
    EXPECT_EQ(GoodsResource::Get(G::ASSET, "GOLD")->GetSprite(), "Common_Icon_Gold");

    // The fallback for unknown keys is itself a sprite resource with an empty atlas. Asking it for
    // a texture therefore logs the wrong-kind error and still returns the placeholder, not null.
    const auto none = GoodsResource::NONE();
    EXPECT_EQ(none->GetArtResourceType(), ArtResourceType::Sprite);
    EXPECT_EQ(none->GetAtlas(), "");
    EXPECT_EQ(none->GetTexture(), Placeholder());
    EXPECT_EQ(log.Errors(), std::vector<std::string>{"This goods is not texture type."});
}

TEST_F(GoodsResourceTest, SpritePrototypesNameTheirAtlasAndSprite) {
    struct Case {
        G type;
        const char* key;
        const char* atlas;
        const char* sprite;
    };
    // Most rows are fixed prototypes, but PS1 is completed from its product row: specialty 3 gives
    // Ingame_Abil_Icon_Char_3. PSX has no row and PROTECTOR_BOX no picture, and both give an empty
    // atlas and sprite.
    const Case cases[] = {
        {G::ASSET, "GOLD", "Common", "Common_Icon_Gold"},
        {G::ASSET, "TOURNAMENT_POINT", "Common", "Common_Icon_Tournament_Point"},
        {G::ASSET, "VOTE_STAMP", "Common", "Common_Icon_Vote_Stamp"},
        {G::SUPPLY_BOX, "ICE_BOX", "Atlas/LobbyUI_4th", "Lobby_Shop_Item_SBGM003"},
        {G::SUPPLY_BOX, "OFFENSIVE_BOX", "Atlas/LobbyUI_4th", "Lobby_Shop_Item_SBGM001"},
        {G::POTENTIAL_SKILL, "PS1", "Atlas/PotentialIcons", "Ingame_Abil_Icon_Char_3"},
        {G::POTENTIAL_SKILL, "PSX", "", ""},
        {G::SUPPLY_BOX, "PROTECTOR_BOX", "", ""},
    };
    for (const Case& c : cases) {
        const auto resource = GoodsResource::Get(c.type, c.key);
        EXPECT_EQ(resource->GetArtResourceType(), ArtResourceType::Sprite) << c.key;
        EXPECT_EQ(resource->GetAtlas(), c.atlas) << c.key;
        EXPECT_EQ(resource->GetSprite(), c.sprite) << c.key;
    }
    // Empty names are a quiet result. This check also makes sure that the single error expected
    // further down comes from the texture resource and from nothing before it.
    EXPECT_EQ(log.Errors(), std::vector<std::string>{});
    // A texture resource has no sprite.
    EXPECT_EQ(GoodsResource::Get(G::CHARACTER_SKIN, "10100")->GetSprite(), "");
    EXPECT_EQ(log.Errors(), std::vector<std::string>{"This goods is not sprite type."});
}

TEST_F(GoodsResourceTest, WildcardCopiesAreCompletedFromTheTables) {
    struct Case {
        G type;
        const char* key;
        ArtResourceType kind;
        const char* subType;
        std::optional<std::string> texture;
    };
    using K = ArtResourceType;
    // Three rules meet here. A ticket pads its sub type to five digits, so "123" becomes "00123"
    // while "1234567" is already longer and stays. A trial skin pads only its texture: sub type
    // "77", texture "00077". A matching card takes over its background's sub type, so C1 ends as
    // B1 with Bg_Tex.
    const Case cases[] = {
        {G::CHARACTER, "1", K::Texture, "1", "10100"},
        {G::CHARACTER, "2", K::Texture, "2", std::nullopt},     // a class without a row
        {G::CHARACTER, "abc", K::Texture, "abc", std::nullopt}, // not a number
        {G::LIVE2D_SKIN, "10100", K::Texture, "10100", std::nullopt},
        {G::LIVE2D_SKIN_TICKET, "123", K::Texture, "00123", std::nullopt},
        {G::LIVE2D_SKIN_TICKET, "1234567", K::Texture, "1234567", std::nullopt},
        {G::EXPERIENCE_SKIN, "77", K::Texture, "77", "00077"},
        {G::LANTERN, "L1", K::Texture, "L1", "Lamp_Tex"},
        {G::LANTERN, "LX", K::Sprite, "LX", std::nullopt},
        {G::FURNITURE, "F1", K::Texture, "F1", "77"},
        {G::BACKGROUND, "B1", K::Texture, "B1", "Bg_Tex"},
        {G::BGM, "M1", K::Texture, "M1", "Music_File"},
        {G::CHARACTER_VOICE, "V1", K::Texture, "V1", "00123"},
        {G::MONOLOGUE, "O1", K::Texture, "O1", "10200"},
        {G::MATCHING_CARD, "C1", K::Texture, "B1", "Bg_Tex"},
        {G::MATCHING_CARD, "C2", K::Texture, "C2", std::nullopt}, // its background is missing
        {G::ANNOUNCE, "A1", K::Texture, "A1", "Voice_Tex"},
    };
    // The texture is compared as an optional, so a resource without a texture name differs from
    // one whose name is empty. A missing row can still leave the kind at Texture, as for class 2,
    // whereas the unknown lantern LX stays a sprite.
    for (const Case& c : cases) {
        const auto resource = GoodsResource::Get(c.type, c.key);
        EXPECT_EQ(resource->GetArtResourceType(), c.kind) << c.key;
        EXPECT_EQ(resource->subType, c.subType) << c.key;
        EXPECT_EQ(resource->texture, c.texture) << c.key;
    }
    // A lookup returns the base type, so the thumbnail fields need a cast that also keeps the
    // const. The cast gives null for another class, hence the assertion before the fields are
    // read.
    const auto furniture = std::dynamic_pointer_cast<const ZuThumbnailGoodsResource>(
        GoodsResource::Get(G::FURNITURE, "F1"));
    ASSERT_TRUE(furniture);
    EXPECT_TRUE(furniture->webTexture);
    EXPECT_TRUE(furniture->webThumnail);
    EXPECT_EQ(furniture->addName, "Thum_");
    const auto background = std::dynamic_pointer_cast<const ZuThumbnailGoodsResource>(
        GoodsResource::Get(G::BACKGROUND, "B1"));
    ASSERT_TRUE(background);
    // The two web flags are independent: furniture sets both, a background only the one for its
    // thumbnail.
    EXPECT_FALSE(background->webTexture);
    EXPECT_TRUE(background->webThumnail);
    const auto announce = std::dynamic_pointer_cast<const ZuAnnounceGoodsResource>(
        GoodsResource::Get(G::ANNOUNCE, "A1"));
    ASSERT_TRUE(announce);
    EXPECT_EQ(announce->thumTexturePath, "/Thum_");
    EXPECT_EQ(announce->thumTexture, "Voice_Tex");
}

// The name tried first is the prefix plus the resource's own name. If that picture is missing, the
// texture field is tried as it stands, and then the placeholder.
TEST_F(GoodsResourceTest, EachKindLoadsItsTextureNameOrThePlaceholder) {
    // A ticket for skin 123 asked for its full picture.
    const auto ticket = GoodsResource::Get(G::LIVE2D_SKIN_TICKET, "123");
    // The prefix joins the padded sub type, "CharFull_" and "00123", since a ticket has no texture
    // name of its own.
    EXPECT_EQ(ticket->GetTexture("CharFull_"), textures["CharFull_00123"]);
    EXPECT_EQ(asked, std::vector<std::string>{"CharFull_00123.png"});
    EXPECT_EQ(ticket->GetTexture("CharProfile_"), Placeholder()); // missing, and no texture field

    const auto lantern = GoodsResource::Get(G::LANTERN, "L1");
    // Drops the names the ticket asked for, so the list below holds the lantern's lookup alone.
    asked.clear();
    // Without an argument the prefix is "GoodsTex_", which gives GoodsTex_Lamp_Tex.
    EXPECT_EQ(lantern->GetTexture(), textures["GoodsTex_Lamp_Tex"]);
    EXPECT_EQ(asked, std::vector<std::string>{"GoodsTex_Lamp_Tex.png"});
    EXPECT_EQ(lantern->GetTexture("Nope_"), textures["Lamp_Tex"]); // the texture field itself
    const auto lanternThumbnail = std::dynamic_pointer_cast<const ZuThumbnailGoodsResource>(lantern);
    ASSERT_TRUE(lanternThumbnail);
    EXPECT_EQ(lanternThumbnail->GetThumTexture(), textures["GoodsTex_Lamp_Tex"]); // an empty infix
    const auto background = std::dynamic_pointer_cast<const ZuThumbnailGoodsResource>(
        GoodsResource::Get(G::BACKGROUND, "B1"));
    // The infix goes between prefix and texture name: "GoodsTex_", "Thum_" and "Bg_Tex".
    EXPECT_EQ(background->GetThumTexture(), textures["GoodsTex_Thum_Bg_Tex"]);
    const auto monologue = std::dynamic_pointer_cast<const ZuThumbnailGoodsResource>(
        GoodsResource::Get(G::MONOLOGUE, "O1"));
    // A monologue's infix is "CharProfile_", so its thumbnail is the profile picture of skin
    // 10200.
    EXPECT_EQ(monologue->GetThumTexture(), textures["GoodsTex_CharProfile_10200"]);
    const auto announce = std::dynamic_pointer_cast<const ZuAnnounceGoodsResource>(
        GoodsResource::Get(G::ANNOUNCE, "A1"));
    // The stored path is "/Thum_", yet the picture found is GoodsTex_Thum_Voice_Tex, without a
    // slash in its name.
    EXPECT_EQ(announce->GetThumTexture(), textures["GoodsTex_Thum_Voice_Tex"]);

    // Two steps: class 1 gives the default skin 10100 as texture, and a character loads it under
    // "CharFull_".
    EXPECT_EQ(GoodsResource::Get(G::CHARACTER, "1")->GetTexture(), skinFull);
    const auto skin = std::dynamic_pointer_cast<const CharacterSkinGoodsResource>(
        GoodsResource::Get(G::CHARACTER_SKIN, "10100"));
    ASSERT_TRUE(skin);
    EXPECT_EQ(skin->GetProfileTexture(), skinProfile);
    EXPECT_EQ(GoodsResource::Get(G::CHARACTER_SKIN, "x")->GetTexture(), Placeholder());
    // None of the fallbacks above logs an error; a missing picture is quiet, unlike a request for
    // the wrong kind.
    EXPECT_EQ(log.Errors(), std::vector<std::string>{});

    // A lantern the table lacks stays a sprite resource.
    EXPECT_EQ(GoodsResource::Get(G::LANTERN, "LX")->GetTexture(), Placeholder());
    // The thumbnail class reports under its own name, so this message differs from the base
    // class's shorter one. Code that matches log lines must expect both forms.
    EXPECT_EQ(log.Errors(),
              std::vector<std::string>{"[ZuThumbnailGoodsResource.GetTexture]This goods is not texture type."});
}

TEST_F(GoodsResourceTest, ClonesCopyWhatTheTargetClassHoldsButNotTheBundleFlag) {
    ZuThumbnailGoodsResource source;
    // Texture also switches the kind to Texture, as the clone's artResourceType shows below.
    source.SubType("S").Texture("T");
    source.WebResource(true, false);
    source.ThumAddTexture("Thum_");
    // Set to true so that the false in the clone can only come from Clone leaving the flag out,
    // not from a value that was false all along.
    source.AssetBundle = true;
    const auto same = source.Clone<ZuThumbnailGoodsResource>();
    EXPECT_EQ(same->subType, "S");
    EXPECT_EQ(same->texture, "T");
    EXPECT_EQ(same->artResourceType, ArtResourceType::Texture);
    EXPECT_TRUE(same->webTexture);
    EXPECT_EQ(same->addName, "Thum_");
    EXPECT_FALSE(same->AssetBundle);
    // A clone into another class carries over the fields that class can hold. Its own extra field,
    // the thumbnail path, keeps its empty default.
    const auto announce = source.Clone<ZuAnnounceGoodsResource>();
    EXPECT_EQ(announce->texture, "T");
    EXPECT_EQ(announce->thumTexturePath, "");
}

// The plain form returns the registry's shared object. The form with a class casts it, so a caller
// that names a class must be ready for null: GOLD is no thumbnail resource, a lantern is one.
TEST_F(GoodsResourceTest, ResourceMetaOfAWantedClassGivesNoneForAnother) {
    const Goods gold(G::ASSET, "GOLD", 1);
    EXPECT_EQ(GoodsExtension::ResourceMeta(gold), GoodsResource::Get(G::ASSET, "GOLD"));
    EXPECT_EQ(GoodsExtension::ResourceMeta<ZuThumbnailGoodsResource>(gold), nullptr);
    EXPECT_NE(GoodsExtension::ResourceMeta<ZuThumbnailGoodsResource>(Goods(G::LANTERN, "L1", 1)), nullptr);
}

TEST_F(GoodsResourceTest, WithoutAResourceManagerTexturesAreNone) {
    // The placeholder comes through these slots as well, so with all of them empty there is
    // nothing to fall back on and the result is null. The resource lookup itself still works
    // without them.
    dwtest::CoreRoles().Resources().loadTexture = {};
    dwtest::CoreRoles().Resources().loadTexture2D = {};
    dwtest::CoreRoles().Resources().isExistResource = {};
    EXPECT_EQ(GoodsResource::Get(G::LANTERN, "L1")->GetTexture(), nullptr);
    EXPECT_EQ(GoodsResource::NONE()->GetTexture(), nullptr);
}

} // namespace
