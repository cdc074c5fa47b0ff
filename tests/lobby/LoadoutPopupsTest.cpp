// The loadout's perk and potential choice popups, opened through the popup
// manager from their templates. Outside the waiting room a pick goes to the
// development server (the preset or potential the server activates, the
// panel of the current screen redrawn); in the waiting room it goes to the
// battle peer as "changeCharacter", and a refused change leaves everything
// as it was.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "battle/connection/client/IngameClient.h"
#include "core/Hooks.h"
#include "core/app/ZuObjectFinder.h"
#include "core/log/ZuFirebase.h"
#include "core/text/LocalizationDB.h"
#include "core/ui/ZuUIManager.h"
#include "core/ui/ZuUIPopupManager.h"
#include "data/player/ZuPlayerInfo.h"
#include "data/tables/GameDB.h"
#include "data/tables/PerkDB.h"
#include "data/tables/SkillDB.h"
#include "lobby/LobbyHooks.h"
#include "lobby/gameready/ZuUIL_GameReady.h"
#include "lobby/loadout/GameReadySettingTemplate.h"
#include "lobby/loadout/ZuUIL_GameReadySetting.h"
#include "lobby/loadout/ZuUIL_GameReadySetting_Perk_Item.h"
#include "lobby/loadout/ZuUIL_GameReadySetting_Perk_Popup.h"
#include "lobby/loadout/ZuUIL_GameReadySetting_Potential_Item.h"
#include "lobby/loadout/ZuUIL_GameReadySetting_Potential_Popup.h"
#include "lobby/registration/LobbyRegistrationParts.h"
#include "net/api/NetLobbyScreens.h"
#include "core/app/Roles.h"
#include "net/NetRegistration.h"
#include "platform/engine/Instantiate.h"
#include "platform/engine/Resources.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Template.h"
#include "platform/engine/TemplateBuilder.h"
#include "platform/lib/Json.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"
#include "tests/lobby/LobbyServerTest.h"
#include "tests/lobby/WaitingRoomFixture.h"
#include "tests/support/CoreRoleDoubles.h"
#include "tests/support/GlobalScreens.h"
#include "tests/support/RecordingMessageBox.h"
#include "ui/UiRegistration.h"
#include "ui/widgets/ZuUIScrollView.h"

namespace {

using Duskwarden::Model::PlayMode;
using Duskwarden::Model::UserPotentialSkill;
using PerkItem = ZuUIL_GameReadySetting_Perk_Item;
using PerkPopup = ZuUIL_GameReadySetting_Perk_Popup;
using PotentialItem = ZuUIL_GameReadySetting_Potential_Item;
using PotentialPopup = ZuUIL_GameReadySetting_Potential_Popup;
using Ids = std::vector<std::int32_t>;

// The tests' mark of a team potential: with this in getBattleMode a potential is listed for TEAM
// and TEAM_PRIVATE, while one with 0 is listed in the other modes tested too.
constexpr std::int32_t kTeamBattleMode = 40;

// Reads the whole file in one go through its stream buffer; binary mode keeps the bytes as stored.
// A file that cannot be opened gives an empty string, with no error raised here.
std::string LoadoutPopupsSampleTable(const std::string& key) {
    std::ifstream in(std::string(DW_SOURCE_DIR) + "/content/metaData/" + key + ".json", std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// The potentials the tests hold, by row id and skill id alike.
void UseTables() {
    // The perks come from the content table in the source tree, so the tests take expected icon
    // names from the table instead of writing them out. Preset 3's main perk, 99999, relies on
    // having no row there.
    GameDB::set_perk(std::make_shared<PerkDB>(pf::FromJson<PerkDB::Model>(LoadoutPopupsSampleTable("perk"))));
    // 7999 has a row although Prepare does not hold it: the refusal test adds it to the player and
    // needs an item it can tap. 4242 is left out on purpose, for the test of a selection without a
    // row.
    GameDB::set_skill(std::make_shared<SkillDB>(pf::FromJson<SkillDB::Model>(R"({"skillData":[
        {"rid":650,"sid":650},{"rid":702,"sid":702},{"rid":6001,"sid":6001},{"rid":7001,"sid":7001},
        {"rid":7101,"sid":7101},{"rid":7999,"sid":7999}]})")));
}

// With the default battle mode of 0 the potential belongs to no team mode and shows up in each
// mode the tests open.
UserPotentialSkill Potential(std::int32_t skillId, std::int32_t battleMode = 0) {
    UserPotentialSkill potential;
    potential.skillId = skillId;
    potential.getBattleMode = battleMode;
    return potential;
}

// Presets 1 and 2 name known perks; the server refuses 13; 3 names a main
// perk the table lacks.
std::vector<PerkApi::PerkPreset> Presets(std::int64_t user) {
    // The arguments after the name are the main, first and second perk. The vector's order counts:
    // Prepare selects index 0, and 13 stands before 3, so a popup that sorted by number would fail
    // the listing test.
    std::vector<PerkApi::PerkPreset> presets{
        {1, user, "First", 10001, 10101, 10201},
        {2, user, "Second", 10002, 10101, 10201},
        {13, user, "Refused", 10001, 10101, 10201},
        {3, user, "Gone", 99999, 10101, 10201},
    };
    return presets;
}

// A null view and a view without a list both give an empty vector, so a test fails on its size or
// content check and not on an empty optional.
template <class Item>
std::vector<Item*> ItemsOf(ZuUIScrollView* view) {
    return view ? view->GetItemList<Item>(true).value_or(std::vector<Item*>{}) : std::vector<Item*>{};
}

std::string LabelOf(pf::SceneObject* root, const char* name) {
    pf::SceneObject* child = root ? ZuObjectFinder::FindChild(root, name) : nullptr;
    auto* label = child ? child->GetComponent<pf::ui::Label>() : nullptr;
    return label ? label->Text() : "<none>";
}

std::string SpriteOf(pf::SceneObject* root, const char* name) {
    pf::SceneObject* child = root ? ZuObjectFinder::FindChild(root, name) : nullptr;
    auto* sprite = child ? child->GetComponent<pf::ui::Sprite>() : nullptr;
    return sprite ? sprite->SpriteName() : "<none>";
}

// The player state and the popups' templates both roads share.
class PopupsSetup {
protected:
    // withPreset false: no preset selected, so the player's perk list is empty.
    void Prepare(bool withPreset = true) {
        // The registration has to come before the template assets are loaded from the registry,
        // and both before a popup is opened, since the popup manager builds its popups from these
        // templates.
        RegisterLobbyLoadout();
        dwtest::LoadTemplateAssetsFromRegistry();
        // Instantiating by name goes through the registered templates. A name without a template
        // gives null, so nothing is built from a null source.
        dwtest::CoreRoles().Resources().loadInstantiate = [](const std::string& name) -> pf::SceneObject* {
            auto* source = pf::Resources::Load<pf::Template>(name);
            return source ? pf::BuildTemplate(source) : nullptr;
        };
        UseTables();
        // Gives each held skill a description that names it, such as "Skill_Desc/702" with "desc
        // 702", so Desc() tells which potential the popup describes.
        for (int id : {650, 702, 6001, 7001, 7101})
            LocalizationDB::localData["Skill_Desc/" + std::to_string(id)] = "desc " + std::to_string(id);

        ZuPlayerInfo& player = ZuPlayerInfo::Get();
        player.p_perkPresetList = Presets(player.p_user()->userNum);
        if (withPreset) player.SetSelectPerkPreset((*player.p_perkPresetList)[0]);
        // Held out of skill id order, 7101 first and 650 last, so the listing test can see the
        // popup sort them into 650, 702, 6001, 7001, 7101.
        player.p_potentialList = std::vector{Potential(7101, kTeamBattleMode), Potential(702), Potential(6001),
                                             Potential(7001, kTeamBattleMode), Potential(650)};
        // The choice lives in two places, the player's selection and the user's activated
        // potential. They start out equal so that a test can check that an accepted pick moves
        // both and a refused one neither.
        player.p_selectPotentialSkillId = 6001;
        player.p_user()->activatedPotentialSkillId = 6001;
    }
    // The texts and tables are static and outlive a test; left in place, they would leak into the
    // next one. Both fixtures call this before their base class tears down.
    void Finish() {
        LocalizationDB::localData.clear();
        GameDB::Clear();
    }

    // The std::any carries its own copy of the preset list, so the popup gets the list as it
    // stands at this call. The player's preset list must be set, as it is dereferenced here.
    static PerkPopup* OpenPerks() {
        PerkPopup* popup = ZuUIPopupManager::Instance().p_gameReadySettingPerk();
        if (popup) popup->SetData(std::any(*ZuPlayerInfo::Get().p_perkPresetList));
        return popup;
    }
    // An empty std::any is enough because this popup takes its content from the player: its
    // potentials, the selected one and the play mode. Set those before calling.
    static PotentialPopup* OpenPotentials() {
        PotentialPopup* popup = ZuUIPopupManager::Instance().p_gameReadySettingPotential();
        if (popup) popup->SetData(std::any());
        return popup;
    }
    // Asks the manager's popup for its items on each call. Tests can thus read the list again
    // after a pick or a new SetData without relying on pointers from before.
    static std::vector<PerkItem*> PerkItems() {
        return ItemsOf<PerkItem>(ZuUIPopupManager::Instance().p_gameReadySettingPerk()->p_scrollView());
    }
    static std::vector<PotentialItem*> PotentialItems() {
        return ItemsOf<PotentialItem>(ZuUIPopupManager::Instance().p_gameReadySettingPotential()->p_scrollView());
    }
    // Gives null when the list has no such preset. Tap turns that into a failed assertion; the
    // room tests use the result directly and so need the preset to be listed.
    static PerkItem* PerkItemOf(std::int64_t num) {
        for (PerkItem* item : PerkItems())
            if (item->p_perkPreset() && item->p_perkPreset()->num == num) return item;
        return nullptr;
    }
    static PotentialItem* PotentialItemOf(std::int32_t skillId) {
        for (PotentialItem* item : PotentialItems())
            if (item->p_userPotentialSkill() && item->p_userPotentialSkill()->skillId == skillId) return item;
        return nullptr;
    }
    // Keeps the order of the scroll view, so comparing the result checks the sorting as well as
    // the filtering.
    static Ids ListedSkills() {
        Ids ids;
        for (PotentialItem* item : PotentialItems()) ids.push_back(item->p_userPotentialSkill()->skillId);
        return ids;
    }
    // Collects the ticked numbers instead of looking for the first, so a second tick left behind
    // by a pick fails the comparison just as a missing one does.
    static std::vector<std::int64_t> PerkTicks() {
        std::vector<std::int64_t> ticked;
        for (PerkItem* item : PerkItems())
            if (item->p_isTicked()) ticked.push_back(item->p_perkPreset()->num);
        return ticked;
    }
    static Ids PotentialTicks() {
        Ids ticked;
        for (PotentialItem* item : PotentialItems())
            if (item->p_isTicked()) ticked.push_back(item->p_userPotentialSkill()->skillId);
        return ticked;
    }
    // A popup can still be active while it closes, so both conditions are needed: waiting for this
    // to turn false ends as soon as closing begins.
    static bool Showing(ZuUIPopup* popup) { return popup && popup->gameObject()->ActiveSelf() && !popup->p_isClosing(); }
    static std::string Desc() {
        return LabelOf(ZuUIPopupManager::Instance().p_gameReadySettingPotential()->gameObject(), "Label_Desc");
    }
};

// --- Outside the waiting room: the REST server ---

class PopupsServerTest : public lobbytest::LobbyServerTest, protected PopupsSetup {
protected:
    void SetUp() override {
        LobbyServerTest::SetUp();
        // The build list is static, so scenes from earlier tests are dropped before the two used
        // here are registered. Loading index 1 starts the test in the lobby, and the step gives
        // the load a frame to run.
        pf::SceneManager::ClearBuildList();
        pf::SceneManager::RegisterScene(0, "Start", [](pf::Scene&) {});
        pf::SceneManager::RegisterScene(1, "Lobby", [](pf::Scene&) {});
        pf::SceneManager::LoadScene(1);
        engine.Step(0.016f);
        // Prepare works on the player info straight away. A fatal assertion in SetUp also makes
        // gtest skip the test body.
        ASSERT_NE(ZuPlayerInfo::Instance(), nullptr);
        Prepare();
        lines = std::make_unique<std::vector<std::string>>();
        // The view gets a raw pointer to the vector that `lines` owns, so TearDown must remove the
        // view before the fixture goes. The text arrives as a string_view and is stored as a
        // string of its own.
        ZuFirebase::SetLineView([seen = lines.get()](std::string_view text, dw::LogLevel) { seen->emplace_back(text); });
        box = pf::SceneObject::Create("UIG_MessageBox")->AddComponent<dwtest::RecordingMessageBox>();
        // Takes the place of the global message box, so that boxes raised by the request runner
        // are recorded and a test can read their text.
        ZuUIManager::Instance().RegisterGlobalUI(ZuE_UI_SCENE::G_MessageBox, box);
        tournament = Panel(ZuE_UI_SCENE::L_Tournament);
        // Lets the lobby code find the tournament's panel without a tournament screen being built.
        // The lambda holds `this`, which is why TearDown resets the hooks.
        dw::LobbyHooks::Get().zuUIL_TournamentGameReadySetting = [this] { return tournament; };
    }
    // The hooks and the log view point into this fixture, so they go first, before the tables and
    // the base fixture's server and engine state are taken down.
    void TearDown() override {
        dw::LobbyHooks::Get() = {};
        ZuFirebase::SetLineView({});
        Finish();
        LobbyServerTest::TearDown();
    }

    // The widgets are built on the object before the panel component is added and initialised, and
    // the template and Init get the same host screen.
    static ZuUIL_GameReadySetting* Panel(ZuE_UI_SCENE host) {
        pf::SceneObject* object = pf::SceneObject::Create("UIL_GameReadySetting");
        BuildGameReadySettingTemplate(*object, host);
        auto* panel = object->AddComponent<ZuUIL_GameReadySetting>();
        panel->Init(host);
        return panel;
    }
    // The game-ready screen made current, as the lobby opens it.
    ZuUIL_GameReady* ShowGameReady() {
        // These registrations must precede the template load below. Prepare registers the loadout
        // part alone, and the game-ready screen needs the general UI, the net roles and its own
        // template besides.
        RegisterUi();
        RegisterNet();
        RegisterLobbyGameReady();
        auto* ready = pf::BuildTemplate(pf::Resources::Load<pf::Template>("UIL_GameReady"))->GetComponent<ZuUIL_GameReady>();
        // Registered before the scene change, so that ChangeScene finds the screen to show; the
        // step then gives it a frame.
        ZuUIManager::Instance().RegisterSceneUI(ZuE_UI_SCENE::L_GameReady, ready);
        ZuUIManager::Instance().ChangeScene(ZuE_UI_SCENE::L_GameReady, ZuE_UI_PART::L_GameReady_MultiPlay);
        engine.Step(0.016f);
        return ready;
    }
    static std::string PerkShown(const ZuUIL_GameReadySetting* panel) {
        return LabelOf(panel->p_perk()->gameObject(), "Label_Name");
    }
    static std::string PotentialShown(const ZuUIL_GameReadySetting* panel) {
        return SpriteOf(panel->p_potential()->gameObject(), "Sprite_Icon");
    }
    // The changes of this test that reached the server, oldest first.
    std::vector<pf::JsonValue> Noted(const std::string& path) {
        // The server's record also holds requests from before this test, so the scan starts at
        // firstRequest. With firstRequest at 12 and 15 entries, 12 to 14 are looked at. Entries
        // whose path is not a string are passed over.
        const pf::JsonValue all = Requests();
        std::vector<pf::JsonValue> found;
        for (std::size_t i = firstRequest; i < all.Size(); ++i)
            if (all.At(i).Get("path").IsString() && all.At(i).Get("path").AsString() == path) found.push_back(all.At(i));
        return found;
    }
    // Puts the test's user number in place of the three characters "{u}": for user 1001,
    // "/users/{u}/changePerk/" becomes "/users/1001/changePerk/". The format must contain "{u}",
    // because replace throws when find returns npos.
    std::string Own(const std::string& format) const {
        std::string path = format;
        path.replace(path.find("{u}"), 3, std::to_string(userNum));
        return path;
    }
    // False means the list had no such item, which ASSERT_TRUE reports without a null dereference.
    // True says only that the click was made; callers still have to step until the server's answer
    // is handled.
    bool Tap(ZuUIScrollViewItem* item) {
        if (!item) return false;
        item->OnClick_Btn();
        return true;
    }

    bool Logged(std::string_view fragment) const {
        for (const std::string& line : *lines)
            if (line.find(fragment) != std::string::npos) return true;
        return false;
    }

    dwtest::RecordingMessageBox* box = nullptr;
    ZuUIL_GameReadySetting* tournament = nullptr;
    std::unique_ptr<std::vector<std::string>> lines;
};

using PerkPopupTest = PopupsServerTest;
using PotentialPopupTest = PopupsServerTest;

TEST_F(PerkPopupTest, ListsThePresetsInTheirOrderAndTicksTheSelectedOne) {
    // The texts are set before the popup opens, since the title and the equip label are filled
    // while it is built.
    LocalizationDB::localData["SB_PERK_25"] = "Perk pages";
    LocalizationDB::localData["장착중"] = "Equipped";
    PerkPopup* popup = OpenPerks();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(LabelOf(popup->gameObject(), "Label_Title"), "Perk pages");
    const std::vector<PerkItem*> items = PerkItems();
    // Fatal on a mismatch, because the checks below index up to items[3].
    ASSERT_EQ(items.size(), 4u);
    std::vector<std::string> names;
    for (PerkItem* item : items) names.push_back(LabelOf(item->gameObject(), "Label_Name"));
    EXPECT_EQ(names, (std::vector<std::string>{"First", "Second", "Refused", "Gone"}));
    EXPECT_EQ(PerkTicks(), (std::vector<std::int64_t>{1}));
    EXPECT_EQ(LabelOf(items[0]->gameObject(), "Label_Selected"), "Equipped");

    const PerkDB* perks = GameDB::perk();
    // Item 1 is preset 2 with perks 10002, 10101 and 10201. The main perk fills two sprites, its
    // main icon and its special one; the first and second perk fill Skill_02 and Skill_03 with
    // their normal icons.
    EXPECT_EQ(SpriteOf(items[1]->gameObject(), "Sprite_Icon"), perks->GetPerkData(10002)->GetPerkIconName_Main());
    EXPECT_EQ(SpriteOf(items[1]->gameObject(), "Sprite_Skill_01"), perks->GetPerkData(10002)->GetPerkIconName_Speical());
    EXPECT_EQ(SpriteOf(items[1]->gameObject(), "Sprite_Skill_02"), perks->GetPerkData(10101)->GetPerkIconName_Normal());
    EXPECT_EQ(SpriteOf(items[1]->gameObject(), "Sprite_Skill_03"), perks->GetPerkData(10201)->GetPerkIconName_Normal());
    EXPECT_EQ(SpriteOf(items[3]->gameObject(), "Sprite_Icon"), "") << "a perk the table lacks shows no icon";
    // The research tutorial finds the second item by this name.
    EXPECT_EQ(items[1]->gameObject()->Name(), "UIL_GameReadySetting_Perk_Item(Clone)1");

    // Other data leaves the list; nothing selected ticks nothing.
    popup->SetData(std::any(std::string("not a list")));
    // Still the four items of the last good list: data of the wrong type is ignored and does not
    // empty the popup.
    EXPECT_EQ(PerkItems().size(), 4u);
    // A newly created player has no selected preset. The list below is therefore passed in
    // directly, and no item may be ticked.
    ZuPlayerInfo::Clear();
    ZuPlayerInfo::Create();
    popup->SetData(std::any(Presets(userNum)));
    EXPECT_TRUE(PerkTicks().empty());
}

TEST_F(PerkPopupTest, APickIsActivatedOnTheServerAndRedrawsThePanelOfTheCurrentScreenOnly) {
    ZuUIL_GameReady* ready = ShowGameReady();
    ASSERT_NE(ready, nullptr);
    ZuUIL_GameReadySetting* readyPanel = ready->p_gameReadySetting();
    ASSERT_NE(readyPanel, nullptr);
    // The panels show the preset as the server answered it.
    const std::string second = "Preset 2";
    // The server answers preset 1 under the name "DEFAULT", and GetName turns that into the text
    // shown. Computing it here keeps the check independent of that text and different from the
    // local name "First".
    const std::string first = PerkApi::PerkPreset(1, userNum, "DEFAULT", 0, 0, 0).GetName();
    // The cases build on each other, and a panel keeps its text until a pick on its own screen.
    // The tournament panel stays "" after the first case, gets preset 1's name in the second and
    // holds it when the lobby pick selects preset 2, a screen on which neither panel changes.
    const struct {
        ZuE_UI_SCENE screen;
        std::int64_t preset;
        std::string ready;      // the game-ready panel's perk name after the pick
        std::string tournament; // the tournament panel's
    } cases[] = {
        {ZuE_UI_SCENE::L_GameReady, 2, second, ""},
        {ZuE_UI_SCENE::L_Tournament, 1, second, first},
        {ZuE_UI_SCENE::L_Lobby, 2, second, first},
        {ZuE_UI_SCENE::L_GameReady, 1, first, first},
        // The preset already ticked goes again and closes the popup again.
        {ZuE_UI_SCENE::L_GameReady, 1, first, first},
    };
    int sent = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(static_cast<int>(c.screen)) + " preset " + std::to_string(c.preset));
        ZuUIManager::Instance().ChangeScene(c.screen, ZuE_UI_PART::None);
        // Blanks the name first, so the check after the pick proves a redraw. In the last case the
        // panel would otherwise already show preset 1's name and pass without one.
        if (c.screen == ZuE_UI_SCENE::L_GameReady) readyPanel->p_perk()->SetSelectedPerkName("");
        PerkPopup* popup = OpenPerks();
        PerkItem* tapped = PerkItemOf(c.preset);
        ASSERT_TRUE(Tap(tapped));
        // The popup closes once the server has accepted the pick, so this wait also covers the
        // player's selection and the panels checked below.
        ASSERT_TRUE(StepUntil([&] { return !Showing(popup); }));
        ++sent;
        EXPECT_EQ(ZuPlayerInfo::Get().p_selectPerkPreset()->num, c.preset);
        EXPECT_EQ(PerkShown(readyPanel), c.ready);
        EXPECT_EQ(PerkShown(tournament), c.tournament);
        EXPECT_TRUE(tapped->p_isTicked());
    }
    const std::vector<pf::JsonValue> changes = Noted(Own("/users/{u}/changePerk/"));
    // One request for each tap, five in all: picking the preset that is already ticked is sent
    // again, not skipped.
    ASSERT_EQ(static_cast<int>(changes.size()), sent);
    EXPECT_EQ(changes[0].Get("body").Get("perkNum").AsInt64(), 2);
    // The list carries the perk ids in the order main, first, second, here those of preset 2.
    const pf::JsonValue ids = changes[0].Get("body").Get("perkIdList");
    ASSERT_EQ(ids.Size(), 3u);
    EXPECT_EQ((Ids{int(ids.At(0).AsInt64()), int(ids.At(1).AsInt64()), int(ids.At(2).AsInt64())}),
              (Ids{10002, 10101, 10201}));
}

TEST_F(PerkPopupTest, ARefusedOrUnsendablePresetKeepsThePopupOpenWithTheOldTick) {
    PerkPopup* popup = OpenPerks();
    ASSERT_TRUE(Tap(PerkItemOf(13)));
    // Waits until the request has reached the server; Linger then leaves time for the refusal to
    // come back. Without that pause the checks would pass simply because no answer had been
    // handled yet.
    ASSERT_TRUE(StepUntil([&] { return Noted(Own("/users/{u}/changePerk/")).size() == 1; }));
    Linger();
    EXPECT_TRUE(Showing(popup));
    EXPECT_EQ(ZuPlayerInfo::Get().p_selectPerkPreset()->num, 1);
    EXPECT_EQ(PerkTicks(), (std::vector<std::int64_t>{1}));

    // A preset whose main perk the table lacks cannot name its three perks:
    // logged, nothing sent.
    ASSERT_TRUE(Tap(PerkItemOf(3)));
    Linger();
    EXPECT_TRUE(Logged("[ZuUIL_GameReadySetting_Perk_Item.OnClick_Btn]"));
    // Still the one request of the refused preset 13, so the tap on preset 3 added none.
    EXPECT_EQ(Noted(Own("/users/{u}/changePerk/")).size(), 1u);
    EXPECT_TRUE(Showing(popup));
    EXPECT_EQ(ZuPlayerInfo::Get().p_selectPerkPreset()->num, 1);
}

TEST_F(PotentialPopupTest, TeamPotentialsAreListedInTeamModesOnlyAndAllBySkillId) {
    LocalizationDB::localData["잠재력 선택"] = "Potentials";
    const struct {
        PlayMode mode;
        Ids listed;
    } cases[] = {
        {PlayMode::NORMAL, {650, 702, 6001}},
        {PlayMode::RANK, {650, 702, 6001}},
        {PlayMode::AI, {650, 702, 6001}},
        {PlayMode::TEAM, {650, 702, 6001, 7001, 7101}},
        {PlayMode::TEAM_PRIVATE, {650, 702, 6001, 7001, 7101}},
        {PlayMode::NORMAL, {650, 702, 6001}}, // each opening rebuilds the list
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.mode));
        // The mode has to be set before opening, because the team potentials are filtered while
        // the list is built. In NORMAL the five held potentials come down to 650, 702 and 6001;
        // TEAM adds 7001 and 7101.
        ZuPlayerInfo::Get().p_PlayMode = c.mode;
        PotentialPopup* popup = OpenPotentials();
        ASSERT_NE(popup, nullptr);
        EXPECT_EQ(LabelOf(popup->gameObject(), "Label_Title"), "Potentials");
        EXPECT_EQ(ListedSkills(), c.listed);
        EXPECT_EQ(PotentialTicks(), (Ids{6001}));
        EXPECT_EQ(Desc(), "desc 6001");
    }
    // Empties the optional itself, not just the vector in it; the popup must treat a list that was
    // never set like an empty one.
    ZuPlayerInfo::Get().p_potentialList.reset();
    PotentialPopup* popup = OpenPotentials();
    EXPECT_TRUE(ListedSkills().empty()) << "no potentials held";

    // The popup does not keep the back key: it closes.
    EXPECT_TRUE(ZuUIPopupManager::Instance().OnBack());
    EXPECT_TRUE(StepUntil([&] { return !Showing(popup); }));
}

TEST_F(PotentialPopupTest, APickStaysOpenAndMovesTheTickTheEquipLabelAndTheDescription) {
    ZuUIManager::Instance().ChangeScene(ZuE_UI_SCENE::L_Tournament, ZuE_UI_PART::None);
    PotentialPopup* popup = OpenPotentials();
    ASSERT_TRUE(Tap(PotentialItemOf(702)));
    // Waits on the selection and not on the popup, because the potential popup stays open after a
    // pick, unlike the perk popup.
    ASSERT_TRUE(StepUntil([] { return ZuPlayerInfo::Get().p_selectPotentialSkillId == 702; }));
    EXPECT_EQ(ZuPlayerInfo::Get().p_user()->activatedPotentialSkillId, 702);
    // The skill id travels in the path, where a perk change carries its ids in the body.
    EXPECT_EQ(Noted(Own("/users/{u}/changePotentialSkill/702")).size(), 1u);
    EXPECT_TRUE(Showing(popup));
    EXPECT_EQ(PotentialTicks(), (Ids{702}));
    // Walks the whole list, so the label must have left 6001 as well as reached 702.
    for (PotentialItem* item : PotentialItems())
        EXPECT_EQ(item->p_isEquipShown(), item->p_userPotentialSkill()->skillId == 702);
    EXPECT_EQ(Desc(), "desc 702");
    EXPECT_EQ(PotentialShown(tournament), GameDB::skill()->Find(702)->GetIconSprite()) << "the tournament's panel";

    // Ticking alone moves neither the label nor the selection.
    PotentialItemOf(650)->Select(true);
    EXPECT_FALSE(PotentialItemOf(650)->p_isEquipShown());
    EXPECT_EQ(ZuPlayerInfo::Get().p_selectPotentialSkillId, 702);
}

TEST_F(PotentialPopupTest, ARefusedPotentialShowsItsBoxAndChangesNothing) {
    ZuPlayerInfo::Get().p_potentialList->push_back(Potential(7999));
    PotentialPopup* popup = OpenPotentials();
    ASSERT_TRUE(Tap(PotentialItemOf(7999)));
    // The server refuses 7999 as not usable (9153): the request runner's box
    // for that code tells the player.
    ASSERT_TRUE(StepUntil([&] { return !box->shown.empty(); }));
    EXPECT_EQ(box->Last().message, "팀전 잠재력으로 참가할 수 없습니다.");
    // The box may come up before the rest of the answer is handled, so the test waits on before
    // checking that nothing moved.
    Linger();
    EXPECT_EQ(ZuPlayerInfo::Get().p_selectPotentialSkillId, 6001);
    EXPECT_EQ(ZuPlayerInfo::Get().p_user()->activatedPotentialSkillId, 6001);
    EXPECT_EQ(PotentialTicks(), (Ids{6001}));
    EXPECT_EQ(Desc(), "desc 6001");
    EXPECT_TRUE(Showing(popup));
}

TEST_F(PotentialPopupTest, ASelectionWithoutASkillRowShowsNoDescriptionAndNoTick) {
    // 4242 is neither held nor in the skill table: the popup has no item to tick and no row to
    // describe, and must still open.
    ZuPlayerInfo::Get().p_selectPotentialSkillId = 4242;
    PotentialPopup* popup = OpenPotentials();
    EXPECT_EQ(Desc(), "");
    EXPECT_TRUE(PotentialTicks().empty());
    ZuPlayerInfo::Get().p_selectPotentialSkillId = 650;
    // Redraws the open popup from the player's new selection, without another SetData.
    popup->UpdateData();
    EXPECT_EQ(Desc(), "desc 650");
    EXPECT_EQ(PotentialTicks(), (Ids{650}));
}

TEST_F(PotentialPopupTest, TheExpiredPotentialResetRedrawsThePanelOfTheScreenItNames) {
    ZuPlayerInfo::Get().p_selectPotentialSkillId = 702;
    dw::NetLobbyScreens* lobby = dw::RoleOf<dw::NetLobbyScreens>();
    ASSERT_NE(lobby, nullptr);
    // The argument decides which panel is redrawn, not the current screen as with a pick. L_Lobby
    // has no loadout panel, so the tournament's icon is still blank although 702 is already
    // selected.
    lobby->RefreshPotentialWidget(static_cast<int>(ZuE_UI_SCENE::L_Lobby));
    EXPECT_EQ(PotentialShown(tournament), "");
    lobby->RefreshPotentialWidget(static_cast<int>(ZuE_UI_SCENE::L_Tournament));
    EXPECT_EQ(PotentialShown(tournament), GameDB::skill()->Find(702)->GetIconSprite());
}

} // namespace

// --- In the waiting room: the battle peer ---

namespace waitingtest {
namespace {

class PopupsRoomTest : public WaitingRoomFixture, protected PopupsSetup {
protected:
    void SetUp() override {
        WaitingRoomFixture::SetUp();
        Prepare(withPreset);
        ZuPlayerInfo& player = ZuPlayerInfo::Get();
        // Class 3 and skin 10301 differ on purpose from the 5 and 10502 that EnterPick chooses, so
        // a sent change shows which values come from the team pick and which from here.
        Character entering;
        entering.characterClass = 3;
        entering.activeCharacterSkinType = 10301;
        entering.potentialSkillId = 6001;
        player.p_enterCharacter = entering;
        ZuPlayerInfo::CharacterSkin skin;
        skin.characterClass = 3;
        skin.characterSkinType = 10301;
        skin.activeLive2D = true;
        // Same class, another skin type and no Live2D. It stands first in the list, so a lookup
        // that took the first record or matched the class alone would send isActiveLive2d as false
        // and fail.
        ZuPlayerInfo::CharacterSkin other = skin;
        other.characterSkinType = 10302;
        other.activeLive2D = false;
        player.p_characterSkins = std::vector{other, skin};
    }
    void TearDown() override {
        Finish();
        WaitingRoomFixture::TearDown();
    }

    // The team pick shown with the local player's card, the class, skin and
    // grade picked there, on a connection whose "changeCharacter" gets `reply`.
    void EnterPick(const json& reply) {
        // The peer's reply is loaded before the connection is made, so it is ready for the first
        // change. `connected` is captured by reference, which holds because the wait below stays
        // within this function.
        peer.Load({{"methods", {{"changeCharacter", reply}}}});
        MakeFacade();
        bool connected = false;
        facade->ConnectBattle(peer.Address(), [&] { connected = true; });
        ASSERT_TRUE(StepUntil([&] { return connected; }));
        Open(PlayMode::TEAM, ZuE_UI_PART::L_GameWaiting_TeamRoom);
        auto players = Players(2);
        for (auto& p : players) p->teamNumber = 1;
        Pick()->SetData(players, 1);
        // Set after SetData and without a tap: these three stand for what the player picked in the
        // room, and the change must carry them in place of the entering character's values.
        Pick()->p_selectedCharacterClass = 5;
        Pick()->p_selectedSkinCode = 10502;
        Pick()->p_selectedCharacterGrade = 4;
    }
    static json Accepted() { return {{"rst", {{"isChanged", true}}}}; }
    // A reply with a code and no result is the refusal; the popups must answer it with the failure
    // box.
    static json Refused() { return {{"cod", 4114}}; }
    ZuUIL_GameWaitingPart_TeamRoom* Pick() const { return Room()->p_partTeamRoom(); }
    // The one change the peer received, its eight values.
    json Change() {
        // Waits for the message, then insists on exactly one, so a pick sent twice fails. Without
        // a message it returns an empty json, and the caller's comparison fails without indexing
        // into nothing.
        EXPECT_TRUE(StepUntilReceived("changeCharacter"));
        const std::vector<json> changes = Received("changeCharacter");
        EXPECT_EQ(changes.size(), 1u);
        return changes.empty() ? json() : changes[0]["prm"];
    }
    // That the peer has received a change does not mean the client has its answer. This waits
    // until no request is pending, then steps one more frame so the popups and the room can take
    // the result.
    void Settle() {
        ASSERT_TRUE(StepUntil([&] { return Client()->PendingRequests().empty(); }));
        engine.Step(0.016f);
    }
    // Builds the expected parameters under the wire names. `perks` must hold three ids: main,
    // first, second.
    static json Sent(int characterClass, int skin, int grade, int potential, bool live2d, Ids perks) {
        return {{"characterClass", characterClass}, {"skinType", skin},        {"grade", grade},
                {"potentialSkillId", potential},    {"isActiveLive2d", live2d}, {"perkMain", perks[0]},
                {"perkFirst", perks[1]},            {"perkSecond", perks[2]}};
    }
    IngameClient* Client() const { return facade ? facade->ingameClientComp() : nullptr; }

    // Read by SetUp, so a derived fixture has to change it before calling PopupsRoomTest::SetUp.
    bool withPreset = true;
};

using PerkPopupRoomTest = PopupsRoomTest;
using PotentialPopupRoomTest = PopupsRoomTest;

TEST_F(PerkPopupRoomTest, APickGoesAsTheEnteringCharacterAndUpdatesTheRoomOnceTaken) {
    EnterPick(Accepted());
    PerkPopup* popup = OpenPerks();
    PerkItemOf(2)->OnClick_Btn();
    // 5, 10502 and 4 come from the team pick, 6001 from the current potential, true from the skin
    // record of 10301, and the perks from the tapped preset 2.
    EXPECT_EQ(Change(), Sent(5, 10502, 4, 6001, true, {10002, 10101, 10201}));
    Settle();
    EXPECT_FALSE(Showing(popup));
    ZuPlayerInfo& player = ZuPlayerInfo::Get();
    EXPECT_EQ(player.p_selectPerkPreset()->num, 2);
    EXPECT_EQ(player.p_perkList(), (Ids{10002, 10101, 10201}));
    EXPECT_EQ(Pick()->p_myPerkPreset.num, 2) << "the room shows the new perks";
    EXPECT_TRUE(box->shown.empty());
    // This log line would mean that the room found no card for the local player and that the new
    // perks reached no one's card.
    EXPECT_FALSE(Logged("no card for user")) << "the own card takes the pick";
}

TEST_F(PotentialPopupRoomTest, APickGoesWithThePerksAndStaysOpenOnceTaken) {
    EnterPick(Accepted());
    PotentialPopup* popup = OpenPotentials();
    ASSERT_EQ(ListedSkills(), (Ids{650, 702, 6001, 7001, 7101})) << "a team mode lists team potentials";
    PotentialItemOf(7101)->OnClick_Btn();
    // The potential is the tapped one; the perks are those of preset 1, which Prepare selected,
    // since a change always carries the full set.
    EXPECT_EQ(Change(), Sent(5, 10502, 4, 7101, true, {10001, 10101, 10201}));
    Settle();
    ZuPlayerInfo& player = ZuPlayerInfo::Get();
    EXPECT_EQ(player.p_selectPotentialSkillId, 7101);
    EXPECT_EQ(player.p_user()->activatedPotentialSkillId, 7101);
    // The entering character keeps a third copy of the potential, which has to follow the
    // selection and the activated id.
    EXPECT_EQ(player.p_enterCharacter->potentialSkillId, 7101);
    EXPECT_TRUE(Showing(popup));
    EXPECT_EQ(PotentialTicks(), (Ids{7101}));
    EXPECT_EQ(Desc(), "desc 7101");
    EXPECT_FALSE(Logged("no card for user"));
}

TEST_F(PopupsRoomTest, ARefusedChangeShowsTheFailureBoxAndChangesNothing) {
    EnterPick(Refused());
    PerkPopup* perks = OpenPerks();
    PerkItemOf(2)->OnClick_Btn();
    // Called for its wait and its check that one change arrived; the values are covered by the
    // accepted case.
    Change();
    Settle();
    ASSERT_FALSE(box->shown.empty());
    EXPECT_EQ(box->Last().message, "캐릭터 변경에 실패했습니다.");
    // Answers the box before going on, so that the second refusal has to raise one of its own,
    // counted below as 2.
    box->AnswerLast(ZuE_MESSAGE_BOX_CONFIRM_TYPE::OK);
    ZuPlayerInfo& player = ZuPlayerInfo::Get();
    EXPECT_TRUE(Showing(perks));
    EXPECT_EQ(player.p_selectPerkPreset()->num, 1);
    EXPECT_EQ(PerkTicks(), (std::vector<std::int64_t>{1}));
    // Number 0 is the preset the card has before a pick is taken: preset 2 was refused, and the
    // selected preset 1 was not copied over either.
    EXPECT_EQ(Pick()->p_myPerkPreset.num, 0) << "the own card keeps its perks";
    perks->Close();

    PotentialPopup* potentials = OpenPotentials();
    PotentialItemOf(702)->OnClick_Btn();
    // The peer's record runs on through the test, so the second change is awaited as a count of 2.
    ASSERT_TRUE(StepUntilReceived("changeCharacter", 2));
    Settle();
    EXPECT_EQ(box->shown.size(), 2u);
    EXPECT_TRUE(Showing(potentials));
    EXPECT_EQ(player.p_selectPotentialSkillId, 6001);
    EXPECT_EQ(player.p_enterCharacter->potentialSkillId, 6001);
    EXPECT_EQ(PotentialTicks(), (Ids{6001}));
}

TEST_F(PopupsRoomTest, WithoutASkinRecordOfTheEnteringCharacterNothingIsSent) {
    EnterPick(Accepted());
    // Index 1 is the record of skin 10301, the one the entering character wears. Skin 10302 of the
    // same class remains and must not be used in its place.
    ZuPlayerInfo::Get().p_characterSkins->erase(ZuPlayerInfo::Get().p_characterSkins->begin() + 1);
    OpenPerks();
    PerkItemOf(2)->OnClick_Btn();
    OpenPotentials();
    PotentialItemOf(702)->OnClick_Btn();
    // Nothing is expected to arrive, so there is no event to wait for; a fixed time gives a
    // wrongly sent change the chance to show up.
    Seconds(0.2f);
    EXPECT_TRUE(Logged("[ZuUIL_GameReadySetting_Perk_Item.OnClick_Btn] enter character skin is null"));
    EXPECT_TRUE(Logged("[ZuUIL_GameReadySetting_Potential_Item.OnClick_Btn] enter character skin is null"));
    EXPECT_TRUE(Received("changeCharacter").empty());
    EXPECT_EQ(ZuPlayerInfo::Get().p_selectPerkPreset()->num, 1);
    EXPECT_EQ(ZuPlayerInfo::Get().p_selectPotentialSkillId, 6001);
}

// The server's reset of an expired potential in the room sends the default
// potential; perks the player's list lacks go as 0.
class ExpiredPotentialRoomTest : public PopupsRoomTest {
protected:
    void SetUp() override {
        // Must come before the base SetUp, which hands the flag to Prepare. Without a selected
        // preset the player's perk list stays empty.
        withPreset = false;
        PopupsRoomTest::SetUp();
    }
};

TEST_F(ExpiredPotentialRoomTest, TheResetSendsTheDefaultWithZeroForPerksTheListLacks) {
    EnterPick(Accepted());
    ZuPlayerInfo& player = ZuPlayerInfo::Get();
    ASSERT_TRUE(player.p_perkList().empty());
    // Moves the selection away from 6001 first, so the reset is a real change and the tick checked
    // at the end has to move.
    player.p_selectPotentialSkillId = 7101;
    PotentialPopup* popup = OpenPotentials();
    ASSERT_NE(dw::RoleOf<dw::NetLobbyScreens>(), nullptr);
    dw::RoleOf<dw::NetLobbyScreens>()->ChangeWaitingRoomPotential(6001);
    // Goes out like a pick, with the class, skin and grade of the room, the potential passed in
    // and the Live2D flag of skin 10301. The empty perk list gives 0 for each perk and does not
    // hold the change back.
    EXPECT_EQ(Change(), Sent(5, 10502, 4, 6001, true, {0, 0, 0}));
    Settle();
    EXPECT_EQ(player.p_selectPotentialSkillId, 6001);
    EXPECT_EQ(player.p_user()->activatedPotentialSkillId, 6001);
    EXPECT_EQ(PotentialTicks(), (Ids{6001})) << "the open popup redraws";
    EXPECT_TRUE(Showing(popup));
}

} // namespace
} // namespace waitingtest
