// The UI atlases: each kind the screens load is a shipped bundle entry whose
// registered template builds an atlas, and the atlas holds the pictures the
// screens and the tables name.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "core/log/ZuFirebase.h"
#include "data/records/ZuEnum.h"
#include "data/tables/GameDB.h"
#include "data/tables/PerkDB.h"
#include "data/tables/ProductData.h"
#include "platform/engine/AssetBundle.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/TemplateBuilder.h"
#include "platform/ui/Atlas.h"
#include "platform/ui/Sprite.h"
#include "startup/StartupRegistration.h"
#include "startup/UiAtlases.h"
#include "startup/ZuResourceManager.h"
#include "tests/startup/ResourceBundles.h"
#include "tests/support/ContentFiles.h"
#include "tests/support/SampleTables.h"
#include "tests/support/TempDir.h"

namespace {

class UiAtlasesTest : public ::testing::Test {
protected:
    void SetUp() override {
        pf::SetLogEcho(false);
        ZuFirebase::SetLineView([this](std::string_view text, dw::LogLevel) { lines.emplace_back(text); });
        RegisterStartup();
        resources().Init();
    }
    void TearDown() override {
        pf::AssetBundle::UnloadAllAssetBundles(true);
        pf::ui::Atlas::ClearLoaded();
        GameDB::Clear();
        ZuFirebase::ResetForTests();
    }
    ZuResourceManager& resources() { return ZuResourceManager::Instance(); }

    // The shipped atlas entries and product table, as the lobby bundle brings them.
    void OpenShippedBundle() {
        std::vector<dwtest::BundleAsset> assets;
        for (const std::string& kind : dw::UiAtlasKinds())
            assets.push_back({"Assets/Templates/" + kind + ".prefab", "Template",
                              dwtest::ReadBundleFile("lobby_common/templates/" + kind + ".prefab")});
        assets.push_back({"Assets/Tables/ProductData.xml", "TextAsset",
                          dwtest::ReadBundleFile("lobby_common/tables/ProductData.xml")});
        ASSERT_NE(dwtest::OpenAndRegister(dir, "lobby_common", assets), nullptr);
    }

    pf::Engine engine;
    dwtest::TempDir dir;
    std::vector<std::string> lines;
};

TEST_F(UiAtlasesTest, EveryKindIsShippedAndBuildsItsAtlas) {
    for (const std::string& kind : dw::UiAtlasKinds())
        EXPECT_FALSE(dwtest::ReadBundleFile("lobby_common/templates/" + kind + ".prefab").empty()) << kind;
    OpenShippedBundle();
    for (const std::string& kind : dw::UiAtlasKinds()) {
        pf::ui::Atlas* atlas = resources().LoadAtlas(kind);
        ASSERT_NE(atlas, nullptr) << kind;
        EXPECT_EQ(resources().LoadKitAtlas(ZuEnum::Convert<ZuE_ATLAS_TYPE>(kind)), atlas) << kind;
        EXPECT_EQ(atlas->GetListOfSprites(), [&] {
            std::vector<std::string> names = dw::UiAtlasSpriteNames(kind);
            std::sort(names.begin(), names.end());
            return names;
        }()) << kind;
    }
    for (const std::string& line : lines) {
        EXPECT_EQ(line.find("Resource is null"), std::string::npos) << line;
        EXPECT_EQ(line.find("Not Found File"), std::string::npos) << line;
    }
    EXPECT_TRUE(dw::UiAtlasSpriteNames("LobbyUI_3rd").empty()) << "a kind no screen loads has no template";
}

TEST_F(UiAtlasesTest, TheAtlasesHoldWhatTheScreensAndTablesName) {
    DecodeSampleTables({"skill", "field"});
    OpenShippedBundle();
    Duskwarden::Model::ZuProductConfig::LoadData();
    struct Case {
        const char* kind;
        std::vector<std::string> sprites;
    };
    const SkillData& firstSkill = GameDB::skill()->skillData.front();
    const std::vector<Case> cases = {
        {"Emoticon", {"Hello_default", "Thanks_default", "Sorry_default", "Angry_default", "Comeon_default"}},
        // The goods and the mails that name these atlases: the ice box and other goods' gift box in
        // Common, a mail without a reward in LobbyUI.
        {"Common", {"Common_Icon_Gold", "8x8_Box", "Btn_X", "Ingame_Common_Box", "Supply_IceBox", "Shop_Gold_Daily",
                    "Lobby_Shop_Item_SBGM003", "Lobby_Mail_Icon_Giftbox"}},
        {"LobbyUI", {"Text_Box", "YV_Mark", "Lobby_Main_common", "Lobby_Mail_Icon_Giftbox", "Common_Mail_Icon_01"}},
        {"LobbyUI_2nd", {"Vote_Mid_Card_Background"}},
        {"LobbyUI_4th", {"Lobby_Shop_Characterpack_Icon", "Shop_Gem_01", "Ticket_Nickname", "Booster_All"}},
        // DNA goods: the sample's picture and the gift box of a DNA without its character's icon.
        {"LobbyUI_7th", {"Icon_SampleDna", "Lobby_Mail_Icon_Giftbox"}},
        {"IngameUI_1st", {"Ingame_Common_Frame", "Ingame_Battle_Text_Miss", "Ingame_Battle_Text_Crit"}},
        {"StatusIcons", {firstSkill.GetIconSprite()}},
        {"MiniMap", {"MapOpen_SS4", "MapOpen_SM1"}}, // areas 101 and 102 of the sample
    };
    for (const Case& c : cases) {
        pf::ui::Atlas* atlas = resources().LoadAtlas(c.kind);
        ASSERT_NE(atlas, nullptr) << c.kind;
        for (const std::string& sprite : c.sprites) {
            const pf::ui::SpriteData* data = atlas->GetSprite(sprite);
            ASSERT_NE(data, nullptr) << c.kind << " " << sprite;
            EXPECT_GT(data->width, 0) << sprite;
            EXPECT_GT(data->height, 0) << sprite;
        }
    }
    EXPECT_FALSE(resources().LoadAtlas("Common")->HasSprite("Shop_Gem_01")) << "a product shows in its own atlas";
}

// What the lobby's bar, the battle's HUD and the expedition's cards name,
// each once: the sprites there take their atlas by the name alone.
TEST_F(UiAtlasesTest, EachPictureTheScreensNameIsHeldByOneAtlas) {
    DecodeSampleTables({"skill", "field", "perk", "expeditionCard", "product"});
    OpenShippedBundle();
    Duskwarden::Model::ZuProductConfig::LoadData();
    struct Case {
        const char* sprite;
        const char* kind;
    };
    const Case cases[] = {
        {"Icon_+", "Common"},
        {"Icon_I", "Common"},
        {"Common_Main_League_Loading_Result_Icon_Placement", "Common"},
        {"Common_Main_League_Loading_Result_Icon_holse", "Common"},
        {"Common_Main_League_Loading_Result_Icon_dragon", "Common"},
        {"Common_Main_Leage_Loading_Result_Icon_number_01", "Common"},
        {"Common_Main_Leage_Loading_Result_Icon_number_05", "Common"},
        {"Ingame_Normal_Icon", "IngameUI_1st"},
        {"Ingame_Battle_Icon_Run", "IngameUI_1st"},
        {"Ingame_Battle_Icon_Random", "IngameUI_1st"},
        {"Ingame_Status_Icon_weapon_02", "IngameUI_1st"},
        {"Icon_SampleDna", "LobbyUI_7th"},
        {"Icon_Blade", "LobbyUI"},
        {"Icon_Coin_Up", "LobbyUI"},
        {"Icon_Supply_Up", "LobbyUI"},
        {"Icon_Userlevel_05", "LobbyUI"},
        {"SkinGrade_Legendary_Line", "LobbyUI"},
        {"Summary_Tag_Etc", "LobbyUI"},
        {"Summary_Tag_4", "LobbyUI"},
        {"Codex_Rain", "LobbyUI"},
        {"SkillIcon_6001", "StatusIcons"},
        {"Mastery_F", "Common_2"},
        {"Mastery_E_Plus", "Common_2"},
        {"PvE_CardIcon_Skill", "Common_2"},
        {"PvE_Rank_04", "Common_2"},
    };
    for (const Case& c : cases) {
        int holders = 0;
        for (const std::string& kind : dw::UiAtlasKinds()) {
            // The potentials' atlas repeats the potentials' skill icons; the
            // shop names that atlas itself (checked below).
            if (kind == "PotentialIcons") continue;
            const std::vector<std::string> names = dw::UiAtlasSpriteNames(kind);
            if (std::find(names.begin(), names.end(), c.sprite) == names.end()) continue;
            ++holders;
            EXPECT_EQ(kind, c.kind) << c.sprite;
        }
        EXPECT_EQ(holders, 1) << c.sprite;
        EXPECT_EQ(resources().AtlasHolding(c.sprite), resources().LoadAtlas(c.kind)) << c.sprite;
    }
    // Each potential the shop sells shows its skill's icon from the potentials' atlas.
    const std::vector<std::string> potentials = dw::UiAtlasSpriteNames("PotentialIcons");
    for (const auto& potential : GameDB::product()->potentialSkills) {
        const std::string icon = GameDB::skill()->GetIconSprite(potential.characterSpecialty);
        EXPECT_NE(std::find(potentials.begin(), potentials.end(), icon), potentials.end()) << potential.type;
    }
    // The research perks' icons, from the perk table.
    const PerkData& perk = GameDB::perk()->data_list.front();
    for (const std::string& icon : {perk.GetPerkIconName_Normal(), perk.GetPerkIconName_Speical(),
                                    "PerkIcon_" + perk.GetCategoryNum("00")})
        EXPECT_EQ(resources().AtlasHolding(icon), resources().LoadAtlas("StatusIcons")) << icon;
}

TEST_F(UiAtlasesTest, ASpriteWithoutAtlasShowsItsPictureFromTheShippedAtlasAcrossAClear) {
    DecodeSampleTables({"skill"});
    OpenShippedBundle();
    pf::SceneObject* bar = pf::SceneObject::Create("Bar");
    auto* gold = pf::CreateChild(*bar, "Sprite_Icon")->AddComponent<pf::ui::Sprite>();
    gold->SetSpriteName("Common_Icon_Gold");
    pf::ui::Atlas* common = resources().LoadAtlas("Common");
    ASSERT_NE(common, nullptr);
    EXPECT_EQ(gold->GetAtlas(), common);
    EXPECT_TRUE(gold->IsValid());

    // A scene change rebuilds the atlases; the sprite shows the new one.
    resources().ClearAtlas();
    engine.Step(0.016f);
    EXPECT_NE(gold->GetAtlas(), nullptr);
    EXPECT_EQ(gold->GetAtlas(), resources().LoadAtlas("Common"));

    // A name no atlas holds loads nothing and logs nothing.
    const std::size_t logged = lines.size();
    auto* none = pf::CreateChild(*bar, "Sprite_None")->AddComponent<pf::ui::Sprite>();
    none->SetSpriteName("No_Such_Picture");
    EXPECT_EQ(none->GetAtlas(), nullptr);
    EXPECT_EQ(resources().AtlasHolding(""), nullptr);
    EXPECT_EQ(lines.size(), logged) << lines.back();
}

TEST_F(UiAtlasesTest, TableAtlasesBuiltBeforeTheTablesAreReadAgainAfterAClear) {
    OpenShippedBundle();
    ASSERT_NE(resources().LoadAtlas("MiniMap"), nullptr);
    EXPECT_TRUE(resources().LoadAtlas("MiniMap")->SpriteList().empty());
    DecodeSampleTables({"field"});
    resources().ClearAtlas();
    EXPECT_TRUE(resources().LoadAtlas("MiniMap")->HasSprite("MapOpen_SS4"));
}

} // namespace
