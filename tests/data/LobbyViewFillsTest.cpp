// What the lobby's small views read of the signed-in player and of the league
// and battle tables, through the slots the data model fills: none before the
// sign-in, the player's own values after it, a league's row (and the
// placement icon that has none), the promotion's points and a mastery grade.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/Hooks.h"
#include "core/text/LocalizationDB.h"
#include "data/DataRegistration.h"
#include "data/player/ZuInvenManager.h"
#include "data/player/ZuPlayerInfo.h"
#include "data/tables/BattleDB.h"
#include "data/tables/GameDB.h"
#include "data/tables/LeagueDB.h"
#include "platform/lib/Json.h"
#include "tests/data/SampleTable.h"
#include "tests/support/CapturedLog.h"
#include "core/app/Roles.h"
#include "tests/support/CoreRoleDoubles.h"

namespace {

using Duskwarden::Model::League;

// Builds one league element as the XML asset holds it. Codes below 26 are typed as herbivore
// leagues, and the upper rank point limit is the code times 100, so Row(4, 20) carries 400. The
// second argument comes back later as the points a promotion into that league needs.
std::string Row(int code, int needUpgradePoint) {
    const char* type = code < 26 ? "HERBIVOROUS" : "CARNIVOROUS";
    return "<LeagueData_" + std::to_string(code) + " Code=\"" + std::to_string(code) + "\" LeagueType=\"" + type +
           "\" LeagueDownLimit=\"0\" RankPointUpperLimit=\"" + std::to_string(code * 100) +
           "\" WinGoldReward=\"0.1\" LeagueTypeDetail=\"MOUSE\" LeagueBorder=\"\" LeagueUpPoint=\"10\" "
           "NeedUpgradeLeague=\"TRUE\" NeedUpgradePoint=\"" +
           std::to_string(needUpgradePoint) + "\"/>";
}

class LobbyViewFillsTest : public ::testing::Test {
protected:
    // RegisterData fills the role slots the tests call through. The asset loader is only installed
    // here. No league table is set yet, so a test can first check the answers without one.
    void SetUp() override {
        LocalizationDB::ResetForTests();
        RegisterData();
        const std::string leagues = "<LeagueTypeData>" + Row(4, 20) + Row(6, 45) + "</LeagueTypeData>";
        // The lambda holds its own copy of the XML, because it is called after SetUp has returned
        // and the local string is gone.
        dwtest::CoreRoles().Resources().loadTextAsset =
            [leagues](const std::string& name) -> std::optional<std::vector<std::uint8_t>> {
            // Only the league asset exists for these tests; a request for another name gets no
            // data.
            if (name != "LeagueTypeData.xml") return std::nullopt;
            return std::vector<std::uint8_t>(leagues.begin(), leagues.end());
        };
    }
    // The player and the texts are shared static state, so they are cleared by hand to keep one
    // test's sign-in out of the next.
    void TearDown() override {
        ZuPlayerInfo::Clear();
        LocalizationDB::ResetForTests();
    }
    // Signed in in MOUSE2 (4), with an entered character on skin 102.
    static ZuPlayerInfo& SignIn() {
        ZuPlayerInfo& player = ZuPlayerInfo::Create();
        ZuPlayerInfo::User user;
        user.league = League::MOUSE2;
        // Initialize is what makes the player count as signed in. Create alone does not, as the
        // first test shows with a character set on a bare player.
        player.Initialize({}, user);
        ZuPlayerInfo::Character character;
        character.activeCharacterSkinType = 102;
        player.p_enterCharacter = character;
        // Three placement games played: below the ten needed, so a carnivore league counts as
        // still being assigned.
        player.p_carnivorousTenPlay = 3;
        return player;
    }

    dw::test::CapturedLog log; // holds the engine, whose reset empties the slots and GameDB
};

TEST_F(LobbyViewFillsTest, ThePlayersSlotsAnswerOnlyOnceSignedIn) {
    // The player object and its character exist, but there is no user. The lookups must therefore
    // check for the sign-in itself and not only for the object or the character.
    ZuPlayerInfo::Create().p_enterCharacter = ZuPlayerInfo::Character{};
    EXPECT_EQ(dw::RoleOf<dw::CorePlayerData>()->EnteredCharacterSkin(), std::nullopt)
        << "a character but nobody signed in";
    EXPECT_EQ(dw::RoleOf<dw::CorePlayerData>()->PlayerLeague(), std::nullopt);
    EXPECT_EQ(dw::RoleOf<dw::CorePlayerData>()->ActivatedPotentialSkillTexts(), std::nullopt);
    EXPECT_EQ(dw::RoleOf<dw::CorePlayerData>()->LeaguePromotion(), std::nullopt);
    // With the player gone altogether, the lookups that return a plain bool or int have no empty
    // answer to give, so they fall back to false and 0.
    ZuPlayerInfo::Clear();
    EXPECT_FALSE(dw::RoleOf<dw::CorePlayerData>()->IsAssigningLeague());
    EXPECT_EQ(dw::RoleOf<dw::CorePlayerData>()->CarnivorePlacementGames(), 0);

    ZuPlayerInfo& player = SignIn();
    EXPECT_EQ(dw::RoleOf<dw::CorePlayerData>()->EnteredCharacterSkin(), 102);
    EXPECT_EQ(dw::RoleOf<dw::CorePlayerData>()->PlayerLeague(), 4);
    EXPECT_EQ(dw::RoleOf<dw::CorePlayerData>()->CarnivorePlacementGames(), 3);
    EXPECT_FALSE(dw::RoleOf<dw::CorePlayerData>()->IsAssigningLeague()) << "a herbivore league has no placement";
    // The league is changed on the held user without a new sign-in, and the next call already sees
    // it: the slots read the player at each call and keep no copy.
    player.p_user()->league = League::FOX5;
    EXPECT_TRUE(dw::RoleOf<dw::CorePlayerData>()->IsAssigningLeague()) << "3 of 10 placement games";
    // Here both the user and the character are present, so the missing skill table alone gives the
    // empty answer.
    EXPECT_EQ(dw::RoleOf<dw::CorePlayerData>()->ActivatedPotentialSkillTexts(), std::nullopt) << "no skill table";
    // Being signed in is not enough for a skin either: without an entered character there is none
    // to report.
    player.p_enterCharacter.reset();
    EXPECT_EQ(dw::RoleOf<dw::CorePlayerData>()->EnteredCharacterSkin(), std::nullopt);
}

TEST_F(LobbyViewFillsTest, LeagueRowsThePromotionAndMasteryGradesComeFromTheLoadedTables) {
    EXPECT_EQ(dw::RoleOf<dw::CoreGameTables>()->ShownLeague(4), std::nullopt) << "no table";
    // Without a league table the server's points pass through unchanged.
    EXPECT_EQ(dw::RoleOf<dw::CoreGameTables>()->LeaguePointFromServer(true, 3000), 3000);
    // The model passed in is empty, so the rows found below come from the XML that the stubbed
    // loader returns.
    GameDB::set_league(std::make_shared<LeagueDB>(LeagueDB::Model{}));
    // The trailing space belongs to the text: followed by the level 2 it gives "Mouse 2".
    LocalizationDB::localData.Set("Lobby_LUI/League/MOUSE", "Mouse ");

    const std::optional<dw::LeagueShown> mouse2 = dw::RoleOf<dw::CoreGameTables>()->ShownLeague(4);
    ASSERT_TRUE(mouse2);
    EXPECT_EQ(mouse2->iconName, "Common_Main_League_Loading_Result_Icon_mouse");
    EXPECT_EQ(mouse2->levelMarkSprite, "Common_Main_Leage_Loading_Result_Icon_number_02");
    EXPECT_EQ(mouse2->name, "Mouse 2");
    // Code 0 is answered although the XML has no such row, with a fixed name and no level mark.
    // Other codes without a row, such as 5 below, give nothing.
    const std::optional<dw::LeagueShown> placement = dw::RoleOf<dw::CoreGameTables>()->ShownLeague(0);
    ASSERT_TRUE(placement) << "the placement icon has no row of its own";
    EXPECT_EQ(placement->iconName, "Common_Main_League_Loading_Result_Icon_Placement");
    EXPECT_EQ(placement->levelMarkSprite, "");
    EXPECT_EQ(placement->name, "????");
    EXPECT_EQ(dw::RoleOf<dw::CoreGameTables>()->ShownLeague(5), std::nullopt) << "a league without a row";

    ZuPlayerInfo& player = SignIn();
    // The user and the league table are both there; the promotion stays empty until
    // p_upgradeLeagueInfo is set.
    EXPECT_EQ(dw::RoleOf<dw::CorePlayerData>()->LeaguePromotion(), std::nullopt) << "no promotion running";
    Duskwarden::Model::UpgradeLeagueInfo series;
    series.getTotalGainPoint = 17;
    player.p_upgradeLeagueInfo = series;
    const std::optional<dw::LeaguePromotionShown> promotion = dw::RoleOf<dw::CorePlayerData>()->LeaguePromotion();
    ASSERT_TRUE(promotion);
    EXPECT_EQ(promotion->totalGainedPoint, 17);
    // The need is read from the row of the next league, 45 from Row(6, 45), and not from the
    // player's own row 4, which says 20.
    EXPECT_EQ(promotion->nextLeagueNeedPoint, 45) << "RABBIT5 (6) follows MOUSE2 in promotion";
    // When the next league has no row the promotion is still returned and only its need drops to
    // 0, so the dereference in the check below holds.
    player.p_user()->league = League::RABBIT4;
    EXPECT_EQ(dw::RoleOf<dw::CorePlayerData>()->LeaguePromotion()->nextLeagueNeedPoint, 0) << "HORSE5 (11) has no row";

    const int punch = static_cast<int>(Duskwarden::Model::ZuE_WEAPON_TYPE::PUNCH);
    // The same 150 points give "E+" once the battle table is set, so "NONE" here comes from the
    // missing table and not from the points.
    EXPECT_EQ(dw::RoleOf<dw::CoreGameTables>()->MasteryGradeName(punch, 150.f), "NONE") << "no battle table";
    GameDB::set_battle(std::make_shared<BattleDB>(pf::FromJson<BattleDB::Model>(SampleTable("battle"))));
    // A grade starts exactly at its threshold: 149 is still "E" and 150 is already "E+".
    EXPECT_EQ(dw::RoleOf<dw::CoreGameTables>()->MasteryGradeName(punch, 149.f), "E");
    EXPECT_EQ(dw::RoleOf<dw::CoreGameTables>()->MasteryGradeName(punch, 150.f), "E+");
}

} // namespace

TEST_F(LobbyViewFillsTest, TheGoodsCardsReadTheSignedInPlayersSkinsAndGoods) {
    // The assertion ends the test here if the slot was never filled; the calls below would
    // otherwise go through a null pointer.
    ASSERT_NE(dw::RoleOf<dw::CorePlayerData>(), nullptr);
    EXPECT_TRUE(dw::RoleOf<dw::CorePlayerData>()->CharacterSkins().empty()) << "nobody signed in";
    EXPECT_FALSE(dw::RoleOf<dw::CorePlayerData>()->InventoryHoldsGoods(
        static_cast<int>(Duskwarden::Model::GoodsType::CHARACTER_SKIN), "102"));

    ZuPlayerInfo& player = SignIn();
    Duskwarden::Model::CharacterSkin owned;
    owned.characterSkinType = 102;
    owned.owned = true;
    owned.activeLive2D = true;
    Duskwarden::Model::CharacterSkin offered;
    // Left with its default owned flag. The card list must still return it, after the owned skin
    // and in the order the player holds them.
    offered.characterSkinType = 103;
    player.p_characterSkins = std::vector{owned, offered};
    const std::vector<dw::GoodsCardSkin> skins = dw::RoleOf<dw::CorePlayerData>()->CharacterSkins();
    ASSERT_EQ(skins.size(), 2u);
    EXPECT_EQ(skins[0].characterSkinType, 102);
    EXPECT_TRUE(skins[0].owned && skins[0].activeLive2D);
    EXPECT_FALSE(skins[1].owned);

    player.p_invenManager = std::make_shared<ZuInvenManager>();
    const auto skinType = Duskwarden::Model::GoodsType::CHARACTER_SKIN;
    // Only skin 102 goes into the inventory, so the check for 103 shows that the subtype has to
    // match as well as the goods type.
    player.p_invenManager->Replace(std::vector{Duskwarden::Model::InvenGoods(skinType, "102", 1)});
    EXPECT_TRUE(dw::RoleOf<dw::CorePlayerData>()->InventoryHoldsGoods(static_cast<int>(skinType), "102"));
    EXPECT_FALSE(dw::RoleOf<dw::CorePlayerData>()->InventoryHoldsGoods(static_cast<int>(skinType), "103"));
}

// Nobody signs in and no table is set here: the picture of an asset is found from its goods type
// and subtype alone.
TEST_F(LobbyViewFillsTest, AGoodsCardTakesTheGoodsNameAndItsRegisteredPicture) {
    ASSERT_NE(dw::RoleOf<dw::CoreGameTables>(), nullptr);
    dw::GoodsCardGoods gold;
    gold.goodsType = static_cast<int>(Duskwarden::Model::GoodsType::ASSET);
    gold.subType = "GOLD";
    gold.amount = 300;
    const std::optional<dw::GoodsCardArt> art = dw::RoleOf<dw::CoreGameTables>()->GoodsArt(gold);
    ASSERT_TRUE(art);
    EXPECT_EQ(art->artResourceType, static_cast<int>(Duskwarden::Model::ArtResourceType::Sprite));
    EXPECT_EQ(art->spriteName, "Common_Icon_Gold");
    EXPECT_EQ(art->texture, nullptr) << "a sprite has no texture";
}
