// The ban-list popup opened through the popup manager, against the
// development server's "/characters/banList": its sample bans class 3 from
// normal and ranked play and class 14 from normal play, bans ranked play,
// keeps team play in maintenance and holds an ended single-play ban.
#include <gtest/gtest.h>

#include <any>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include "core/Hooks.h"
#include "core/app/ZuObjectFinder.h"
#include "core/text/LocalizationDB.h"
#include "core/ui/ZuUIPopupManager.h"
#include "data/player/ZuPlayerInfo.h"
#include "data/records/Character.h"
#include "data/tables/CharacterDB.h"
#include "data/tables/GameDB.h"
#include "lobby/registration/LobbyRegistrationParts.h"
#include "lobby/shell/ZuUIL_BanPopup.h"
#include "platform/engine/Resources.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Template.h"
#include "platform/engine/TemplateBuilder.h"
#include "platform/lib/Json.h"
#include "platform/ui/Label.h"
#include "tests/lobby/LobbyServerTest.h"
#include "tests/support/CoreRoleDoubles.h"
#include "tests/support/GlobalScreens.h"

namespace {

// Returns an empty string when the file cannot be opened, so a wrong key shows up only when the
// caller parses the text.
std::string SampleTable(const std::string& key) {
    std::ifstream in(std::string(DW_SOURCE_DIR) + "/content/metaData/" + key + ".json", std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// Every test goes through the real popup manager and a real request. The scene, tables, texts and
// entering character are process-wide, so SetUp fills them and TearDown empties them.
class BanListPopupTest : public lobbytest::LobbyServerTest {
protected:
    void SetUp() override {
        LobbyServerTest::SetUp();
        pf::SceneManager::ClearBuildList();
        pf::SceneManager::RegisterScene(1, "Lobby", [](pf::Scene&) {});
        pf::SceneManager::LoadScene(1);
        engine.Step(0.016f);
        RegisterLobbyNickname();
        // Comes after the registration, since it loads the templates from what has been
        // registered.
        dwtest::LoadTemplateAssetsFromRegistry();
        // Lets the popup manager build a popup by name from its template; an unknown name gives
        // null.
        dwtest::CoreRoles().Resources().loadInstantiate = [](const std::string& name) -> pf::SceneObject* {
            auto* source = pf::Resources::Load<pf::Template>(name);
            return source ? pf::BuildTemplate(source) : nullptr;
        };
        GameDB::set_character(std::make_shared<CharacterDB>(pf::FromJson<CharacterDB::Model>(SampleTable("character"))));
        // The text keys carry the class padded to three digits: class 3 is 003 and class 14 is
        // 014.
        LocalizationDB::localData.Set("Character/Name/003", "Hanbin");
        LocalizationDB::localData.Set("Character/Name/014", "Vela");
        // Class 3 is banned in both modes of the sample, so the red marking has something to act
        // on.
        Enter(3);
    }
    void TearDown() override {
        // The popups go first, while the texts and tables they draw on still exist.
        ZuUIPopupManager::Instance().Clear();
        LocalizationDB::localData.clear();
        GameDB::Clear();
        LobbyServerTest::TearDown();
    }

    static void Enter(int characterClass) {
        Duskwarden::Model::Character entering;
        entering.characterClass = characterClass;
        ZuPlayerInfo::Get().p_enterCharacter = entering;
    }
    // The argument is pasted in as raw JSON, so it can be an object or the bare word null, which
    // the failure test uses.
    void UseBanList(const std::string& json) {
        pf::JsonValue body = pf::JsonValue::Parse(R"({"userNum":)" + std::to_string(userNum) + R"(,"banList":)" + json + "}");
        Post("/_dev/characters/banList", std::move(body));
    }
    // Opens the popup and waits for the server's answer.
    ZuUIL_BanPopup* Open() {
        ZuUIL_BanPopup* popup = ZuUIPopupManager::Instance().p_ban();
        EXPECT_NE(popup, nullptr);
        if (!popup) return nullptr;
        // Taken before SetData, which sends the request. The count rises on sending, not on the
        // answer, hence the extra Linger before the popup is read. A null popup is returned to the
        // caller, whose ASSERT then ends the test.
        const int before = Sent("/characters/banList");
        popup->SetData(std::any{});
        EXPECT_TRUE(StepUntil([&] { return Sent("/characters/banList") > before; }));
        Linger();
        return popup;
    }
    static std::string Text(ZuUIL_BanPopup* popup, const char* name) {
        auto* label = ZuObjectFinder::FindComponent<pf::ui::Label>(popup->gameObject(), name, false);
        return label ? label->Text() : "<none>";
    }
    // Reads the block's own flag, not that of its parents; a missing block counts as hidden.
    static bool Shown(ZuUIL_BanPopup* popup, const char* block) {
        pf::SceneObject* object = ZuObjectFinder::FindChild(popup->gameObject(), block);
        return object && object->ActiveSelf();
    }
    static std::string Name(int characterClass) { return GameDB::character()->GetCharacterName(characterClass); }
};

TEST_F(BanListPopupTest, ListsRunningBansWithTheEnteringCharacterInRed) {
    ZuUIL_BanPopup* popup = Open();
    ASSERT_NE(popup, nullptr);
    // Checked first because the expected text below is built with the same lookup: two empty names
    // would match each other.
    ASSERT_EQ(Name(3), "Hanbin");
    ASSERT_EQ(Name(14), "Vela");
    // Team play in maintenance and the ended single-play ban are not listed.
    EXPECT_TRUE(Shown(popup, "Mode"));
    EXPECT_EQ(Text(popup, "Label_ModeDesc"), LocalizationDB::Dynamic("랭크대전"));
    // Class 3 is banned in two modes, so it is on both lines.
    EXPECT_TRUE(Shown(popup, "Charater"));
    // One line per mode, each ending in a line break, the last included. Normal play reads
    // "[FF0000FF]Hanbin[-], Vela" after the colon and ranked play only "[FF0000FF]Hanbin[-]"; the
    // colour tags wrap the entering character alone.
    EXPECT_EQ(Text(popup, "Label_CharacterDesc"), LocalizationDB::Dynamic("일반대전") + " : [FF0000FF]" + Name(3) +
                                                      "[-], " + Name(14) + "\n" + LocalizationDB::Dynamic("랭크대전") +
                                                      " : [FF0000FF]" + Name(3) + "[-]\n");
    EXPECT_EQ(Text(popup, "Label_Title"), LocalizationDB::Dynamic("출전 제한 리스트"));
}

TEST_F(BanListPopupTest, NoBansHidesBothBlocksAndKeepsTheTitles) {
    // Each entry fails one condition. The first runs from an hour ago to an hour ahead but has
    // status 2, not the ban's 11; the second has status 11 but begins in an hour.
    UseBanList(R"({"characterBanList":[],"gameStatusBanList":[
        {"bmd":30,"gst":2,"bdtmOffsetMs":-3600000,"edtmOffsetMs":3600000},
        {"bmd":20,"gst":11,"bdtmOffsetMs":3600000,"edtmOffsetMs":7200000}]})");
    ZuUIL_BanPopup* popup = Open();
    ASSERT_NE(popup, nullptr);
    EXPECT_FALSE(Shown(popup, "Mode")) << "maintenance and a ban not begun yet list nothing";
    EXPECT_FALSE(Shown(popup, "Charater"));
    EXPECT_EQ(Text(popup, "Label_ModeTitle"), LocalizationDB::Dynamic("게임 모드 금지"));
    EXPECT_EQ(Text(popup, "Label_CharacterTitle"), LocalizationDB::Dynamic("캐릭터 금지"));
}

TEST_F(BanListPopupTest, SeveralBannedModesAreJoinedWithoutATrailingSeparator) {
    // The entry that ended an hour ago stands last on purpose: a separator added after each entry
    // that is not the last one would leave ", " behind ranked play. The character list is left out
    // altogether.
    UseBanList(R"({"gameStatusBanList":[
        {"bmd":20,"gst":11,"bdtmOffsetMs":-3600000,"edtmOffsetMs":3600000},
        {"bmd":30,"gst":11,"bdtmOffsetMs":-3600000,"edtmOffsetMs":3600000},
        {"bmd":12,"gst":11,"bdtmOffsetMs":-7200000,"edtmOffsetMs":-3600000}]})");
    ZuUIL_BanPopup* popup = Open();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(Text(popup, "Label_ModeDesc"), LocalizationDB::Dynamic("일반대전") + ", " + LocalizationDB::Dynamic("랭크대전"));
}

TEST_F(BanListPopupTest, FailedRequestKeepsWhatWasShown) {
    ZuUIL_BanPopup* popup = Open();
    ASSERT_NE(popup, nullptr);
    // Read while the sample's bans are shown, so the comparison after the failed request is
    // against real text, not empty labels.
    const std::string modes = Text(popup, "Label_ModeDesc");
    const std::string characters = Text(popup, "Label_CharacterDesc");
    UseBanList("null");
    Open();
    EXPECT_EQ(Text(popup, "Label_ModeDesc"), modes);
    EXPECT_EQ(Text(popup, "Label_CharacterDesc"), characters);
    EXPECT_TRUE(Shown(popup, "Mode"));
    EXPECT_TRUE(popup->gameObject()->ActiveSelf()) << "the popup stays open";
}

} // namespace
