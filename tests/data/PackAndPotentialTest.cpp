// Packs: their sprites, names, descriptions and cautions by kind, and whether
// a new-character pack counts as bought; the potential-skill rows.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/text/LocalizationDB.h"
#include "data/player/ZuPlayerInfo.h"
#include "data/tables/CharacterDB.h"
#include "data/tables/GameDB.h"
#include "data/tables/ProductDB.h"
#include "platform/lib/Json.h"
#include "tests/support/CapturedLog.h"

namespace {

using namespace Duskwarden::Model;

// The fields are set directly, without a product table. Leaving out the goods gives a pack with an
// empty list, which the name, description and purchase rules each have to handle.
PackData Pack(PackDetailType kind, std::string type, std::vector<Goods> goods = {}) {
    PackData pack;
    pack.type = std::move(type);
    pack.packDetailType = kind;
    pack.goodsList = std::move(goods);
    return pack;
}

// The first three kinds have a fixed sprite and ignore the pack's type. The others append the type
// with each word capitalised: LEAGUE_UP_FOX becomes League_Up_Fox. Underscores, spaces and hyphens
// are kept, and an empty type leaves just the prefix.
TEST(PackDataTest, SpriteNamesByKind) {
    struct Case {
        PackDetailType kind;
        const char* type;
        const char* sprite;
    };
    for (const Case& c : {Case{PackDetailType::CHARACTER_BUNDLE, "ANY", "Package_Character"},
                          Case{PackDetailType::NEW_CHARACTER, "ANY", "Package_New_Character"},
                          Case{PackDetailType::ACTUATION, "ANY", "Package_SkinVoice"},
                          Case{PackDetailType::LEAGUE_UP, "LEAGUE_UP_FOX", "Package_League_Up_Fox"},
                          Case{PackDetailType::DAILY, "daily pack-B", "Package_Daily Pack-B"},
                          Case{PackDetailType::NONE, "", "Package_"}})
        EXPECT_EQ(Pack(c.kind, c.type).GetPackageSpriteName(), c.sprite) << c.type;
}

// Texts and tables live in shared state, so SetUp starts by clearing the texts and TearDown clears
// both. The keys show the padding the lookups rely on: character 1 is 001 and skin 101 is 00101.
class PackTextsTest : public ::testing::Test {
protected:
    void SetUp() override {
        LocalizationDB::ResetForTests();
        // Character 1 is the sole row, so a name can be resolved for skins 100 to 199 and for no
        // other character.
        GameDB::set_character(
            std::make_shared<CharacterDB>(pf::FromJson<CharacterDB::Model>(R"({"characters":[{"cod":1}]})")));
        Set("Character/Name/001", "Zividu");
        characterName = "Zividu";
        Set("Concept/Skin_Name/00101", "Summer");
        Set("GoodsName/PACK/NEW_CHARACTER", "New {0}");
        Set("GoodsName/PACK/ACTUATION", "Act {0}");
        Set("GoodsDesc/PACK/NEW_CHARACTER", "{0} with {1}");
        Set("GoodsDesc/PACK/ACTUATION", "{0} voiced by [{1}]");
        Set("GoodsName/PACK/DAILY_PACK_A", "Daily A");
        Set("GoodsDesc/PACK/DAILY_PACK_A", "Daily A desc");
        // The caution is keyed by the pack's kind (DAILY), while the name and description above it
        // are keyed by its type (DAILY_PACK_A).
        Set("GoodsCaution/PACK/DAILY", "Daily caution");
    }
    void TearDown() override {
        GameDB::Clear();
        LocalizationDB::ResetForTests();
    }
    static void Set(const std::string& key, const std::string& text) { LocalizationDB::localData.Set(key, text); }

    dw::test::CapturedLog log;
    std::string characterName;
};

// The character is found through the first goods entry that is a skin, so the gold in front of it
// does not matter. The text key comes from the kind, not from the type: X_ACTUATION_PACK_01 still
// reads the ACTUATION texts.
TEST_F(PackTextsTest, NewCharacterAndActuationPacksNameTheSkinsCharacter) {
    // Skin 101 belongs to character 101 / 100 = 1.
    const PackData fresh = Pack(PackDetailType::NEW_CHARACTER, "NEW_CHARACTER_PACK",
                                {Goods(GoodsType::ASSET, "GOLD", 1), Goods(GoodsType::LIVE2D_SKIN, "101", 1)});
    EXPECT_EQ(fresh.GetName(), "New " + characterName);
    // The second placeholder is the skin's name, with "Live2D" added because the goods are of the
    // LIVE2D_SKIN kind.
    EXPECT_EQ(fresh.GetDesc(), characterName + " with Summer Live2D");

    const PackData voiced = Pack(PackDetailType::ACTUATION, "X_ACTUATION_PACK_01",
                                 {Goods(GoodsType::CHARACTER_SKIN, "101", 1)});
    EXPECT_EQ(voiced.GetName(), "Act " + characterName);
    EXPECT_EQ(voiced.GetDesc(), characterName + " voiced by []") << "no voice goods: {1} is empty";
}

// The two texts treat a missing skin differently: the description gives up and is empty, while the
// name still fills its format and ends up with an empty placeholder.
TEST_F(PackTextsTest, WithoutSkinGoodsTheDescriptionIsEmptyAndTheNameUsesCharacterZero) {
    const PackData bare = Pack(PackDetailType::NEW_CHARACTER, "NEW_CHARACTER_PACK", {Goods(GoodsType::ASSET, "GEM", 1)});
    EXPECT_EQ(bare.GetDesc(), "");
    EXPECT_EQ(bare.GetName(), "New ") << "character 0 has no name";
    EXPECT_EQ(Pack(PackDetailType::ACTUATION, "A").GetDesc(), "");
}

TEST_F(PackTextsTest, OtherKindsReadTheirOwnKeys) {
    const PackData daily = Pack(PackDetailType::DAILY, "DAILY_PACK_A");
    EXPECT_EQ(daily.GetName(), "Daily A");
    EXPECT_EQ(daily.GetDesc(), "Daily A desc");
    EXPECT_EQ(daily.GetCaution(), "Daily caution");
}

// Covers the ways of not owning something: character 2 is a trial, skin 102 is owned without its
// Live2D, and skin 103 is in the list but not marked as owned. Character 1 and skin 101 are fully
// owned.
class NewCharacterPackTest : public ::testing::Test {
protected:
    void SetUp() override {
        ZuPlayerInfo& player = ZuPlayerInfo::Create();
        Character owned;
        owned.characterClass = 1;
        owned.characterPurchaseType = CharacterPurchaseType::PURCHASED;
        Character trial;
        trial.characterClass = 2;
        trial.characterPurchaseType = CharacterPurchaseType::TRIAL;
        player.p_characters = std::vector<Character>{owned, trial};
        CharacterSkin live;
        live.characterSkinType = 101;
        live.owned = true;
        live.activeLive2D = true;
        CharacterSkin still;
        still.characterSkinType = 102;
        still.owned = true;
        CharacterSkin listed;
        listed.characterSkinType = 103;
        player.p_characterSkins = std::vector<CharacterSkin>{live, still, listed};
    }
    void TearDown() override { ZuPlayerInfo::Clear(); }
    dw::test::CapturedLog log;
};

// A pack counts as bought when no entry is found missing, so an empty pack counts as bought too.
// Skin 102 passes as a CHARACTER_SKIN and fails as a LIVE2D_SKIN, because the latter also needs
// the active Live2D flag.
TEST_F(NewCharacterPackTest, EveryEntryMustBeOwned) {
    const auto bought = [](std::vector<Goods> goods) {
        return Pack(PackDetailType::NEW_CHARACTER, "P", std::move(goods)).IsNewCharacterPackPurchased();
    };
    EXPECT_TRUE(bought({}));
    EXPECT_TRUE(bought({Goods(GoodsType::CHARACTER, "1", 1), Goods(GoodsType::LIVE2D_SKIN, "101", 1),
                        Goods(GoodsType::CHARACTER_SKIN, "102", 1)}));
    EXPECT_FALSE(bought({Goods(GoodsType::CHARACTER, "2", 1)})) << "a trial does not count";
    EXPECT_FALSE(bought({Goods(GoodsType::LIVE2D_SKIN, "102", 1)})) << "owned without Live2D";
    EXPECT_FALSE(bought({Goods(GoodsType::CHARACTER_SKIN, "103", 1)})) << "listed, not owned";
    EXPECT_FALSE(bought({Goods(GoodsType::ASSET, "GOLD", 1), Goods(GoodsType::CHARACTER, "1", 1)}))
        << "gold is never owned";
    // TearDown clears the player again after this, so Clear has to accept being called with no
    // player present.
    ZuPlayerInfo::Clear();
    EXPECT_FALSE(bought({Goods(GoodsType::CHARACTER, "1", 1)})) << "no player";
}

// The battle mode decides the team question: 40 is a team mode and 41 is not. Unknown keys are
// skipped and missing ones leave zero.
TEST(PotentialSkillDataTest, RowsDecodeUnderTheirKeys) {
    const auto row = pf::FromJson<PotentialSkillData>(R"({"t":"FEVER","cs":6301,"ml":3,"bmd":40,"extra":1})");
    EXPECT_EQ(row.type, "FEVER");
    EXPECT_EQ(row.characterSpecialty, 6301);
    EXPECT_EQ(static_cast<int>(row.minimumLeague), 3);
    EXPECT_TRUE(row.IsTeamMode());
    const auto solo = pf::FromJson<PotentialSkillData>(R"({"t":"POACH","bmd":41})");
    EXPECT_FALSE(solo.IsTeamMode()) << "the private team mode is not TEAM";
    EXPECT_EQ(solo.characterSpecialty, 0);
}

} // namespace
