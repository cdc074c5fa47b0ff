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
#include "data/tables/ProductData.h"
#include "platform/engine/AssetBundle.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/ui/Atlas.h"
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
        {"Common", {"Common_Icon_Gold", "8x8_Box", "Btn_X", "Ingame_Common_Box", "Supply_IceBox", "Shop_Gold_Daily"}},
        {"LobbyUI", {"Text_Box", "YV_Mark", "Lobby_Main_common", "Lobby_Mail_Icon_Giftbox"}},
        {"LobbyUI_2nd", {"Vote_Mid_Card_Background"}},
        {"LobbyUI_4th", {"Lobby_Shop_Characterpack_Icon", "Shop_Gem_01", "Ticket_Nickname"}},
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

TEST_F(UiAtlasesTest, TableAtlasesBuiltBeforeTheTablesAreReadAgainAfterAClear) {
    OpenShippedBundle();
    ASSERT_NE(resources().LoadAtlas("MiniMap"), nullptr);
    EXPECT_TRUE(resources().LoadAtlas("MiniMap")->SpriteList().empty());
    DecodeSampleTables({"field"});
    resources().ClearAtlas();
    EXPECT_TRUE(resources().LoadAtlas("MiniMap")->HasSprite("MapOpen_SS4"));
}

} // namespace
