// The loadout panel built from its template for a player signed in on the
// development server: the starting-set slots and what they store per user
// and character class, their button, and the mode title with its help and
// tip buttons.
#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <utility>

#include "core/config/ZuUserConfig.h"
#include "core/text/LocalizationDB.h"
#include "core/ui/ZuUIManager.h"
#include "data/player/ZuPlayerInfo.h"
#include "data/records/LeagueRecords.h"
#include "data/tables/CharacterDB.h"
#include "data/tables/GameDB.h"
#include "data/tables/ItemDB.h"
#include "data/tables/PerkDB.h"
#include "lobby/LobbyHooks.h"
#include "lobby/loadout/GameReadySettingTemplate.h"
#include "lobby/loadout/ZuUIL_GameReadySetting.h"
#include "data/records/CharacterResults.h"
#include "net/api/CharacterApi.h"
#include "net/api/PerkApi.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Transform.h"
#include "platform/lib/Json.h"
#include "platform/ui/Label.h"
#include "tests/support/LobbyRoleDoubles.h"
#include "tests/support/RecordingMessageBox.h"
#include "tests/support/RestSessionTest.h"

namespace {

using Duskwarden::Model::League;
using Duskwarden::Model::PlayMode;
using Duskwarden::Model::ZuE_CharacterClass;

// The island (the single modes' map) offers two blades and one chest armour; the city
// (the team modes' map) offers only the second blade.
constexpr const char* kStartingItems = R"({"startingItems":[
    {"mtp":1,"itp":8,"wtp":1,"iil":[{"iid":101101,"cnt":1},{"iid":101201,"cnt":1}],"did":101101},
    {"mtp":1,"itp":2,"wtp":0,"iil":[{"iid":22001,"cnt":1}],"did":22001},
    {"mtp":2,"itp":8,"wtp":1,"iil":[{"iid":101201,"cnt":1}],"did":101201}]})";

// A game-data table as the development server serves it.
std::string LoadoutSampleTable(const std::string& key) {
    // The table is read from the source tree through the DW_SOURCE_DIR macro. A file that cannot
    // be opened gives an empty string here, not an error.
    std::ifstream in(std::string(DW_SOURCE_DIR) + "/content/metaData/" + key + ".json", std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// Most of the state lies in singletons: the player, the game tables, the texts, the hooks and the
// user config. A test sets what it needs there, builds a panel with Panel, refreshes it with
// UpdateData or by showing a slot again, then reads the slots, the labels and the config.
class LoadoutPanelTest : public dwtest::RestSessionTest {
protected:
    void SetUp() override {
        dwtest::RestSessionTest::SetUp();
        // The panel lives in the lobby scene, whose message box is the UI manager's.
        pf::SceneManager::ClearBuildList();
        pf::SceneManager::RegisterScene(0, "Start", [](pf::Scene&) {});
        pf::SceneManager::RegisterScene(1, "Lobby", [](pf::Scene&) {});
        pf::SceneManager::LoadScene(1);
        engine.Step(0.016f);
        // Texts stored by an earlier test would otherwise still answer, so each test adds the ones
        // it reads.
        LocalizationDB::localData.clear();
        GameDB::set_character(
            std::make_shared<CharacterDB>(pf::FromJson<CharacterDB::Model>(LoadoutSampleTable("character"))));
        ItemDB::Model items = pf::FromJson<ItemDB::Model>(LoadoutSampleTable("item"));
        // The rest of the item table stays as loaded and just the starting items are replaced.
        // Item names thus come from the real table, while the offers of each map are fixed by the
        // constant above.
        items.startingItems = pf::FromJson<ItemDB::Model>(kStartingItems).startingItems;
        GameDB::set_item(std::make_shared<ItemDB>(std::move(items)));
        SignInFreshUser();
        Enter(ZuE_CharacterClass::Zividu);
        // Zividu in NORMAL mode is the starting point of every test; those that need another class
        // or mode change it before they refresh the panel.
        ZuPlayerInfo::Get().p_PlayMode = PlayMode::NORMAL;

        box = pf::SceneObject::Create("UIG_MessageBox")->AddComponent<dwtest::RecordingMessageBox>();
        // Registered under the global message box's id, the recorder receives the alerts the panel
        // raises, and tests read them back through Messages().
        ZuUIManager::Instance().RegisterGlobalUI(ZuE_UI_SCENE::G_MessageBox, box);
    }
    void TearDown() override {
        // A test may install a hook that captures its own locals by reference. Left in place, it
        // would point at variables that are gone once the test returns.
        dw::LobbyHooks::Get() = {};
        GameDB::Clear();
        dwtest::RestSessionTest::TearDown();
    }

    static void Enter(ZuE_CharacterClass characterClass) {
        Duskwarden::Model::Character character;
        character.characterClass = static_cast<std::int32_t>(characterClass);
        ZuPlayerInfo::Get().p_enterCharacter = character;
    }

    // The template and Init must get the same host, because the layout depends on it: the tip
    // button sits under the title label for the ready screen but directly under Title for the
    // tournament. The panel is returned without a refresh, so the caller runs UpdateData itself.
    ZuUIL_GameReadySetting* Panel(ZuE_UI_SCENE host = ZuE_UI_SCENE::L_GameReady) {
        pf::SceneObject* object = pf::SceneObject::Create("UIL_GameReadySetting");
        BuildGameReadySettingTemplate(*object, host);
        auto* panel = object->AddComponent<ZuUIL_GameReadySetting>();
        panel->Init(host);
        return panel;
    }

    // A missing slot and an unbound one both give 0. Tests that must tell an empty slot for
    // certain check the bound pointer instead.
    static std::int32_t Bound(const ZuUIL_GameReady_StartingSet* set) {
        return set && set->p_bindItemData() ? set->p_bindItemData()->code : 0;
    }
    static std::string NameOf(const ZuUIL_GameReady_StartingSet* set) {
        return set->gameObject()->transform()->Find("Label_Name")->gameObject()->GetComponent<pf::ui::Label>()->Text();
    }
    static std::string TitleOf(const ZuUIL_GameReadySetting* panel) {
        return panel->gameObject()->transform()->Find("Title/Label_Title")->gameObject()->GetComponent<pf::ui::Label>()
            ->Text();
    }

    ZuUserConfig& config() { return ZuUserConfig::Instance(); }
    dwtest::RecordingMessageBox* box = nullptr;
};

TEST_F(LoadoutPanelTest, AFirstVisitBindsAndStoresTheDefaults) {
    // The fresh user must start with nothing stored, seen as {0, 0}. Otherwise the later check
    // could not show that the refresh wrote the defaults.
    ASSERT_EQ(config().GetStartingSet(ZuE_CharacterClass::Zividu), (std::pair<std::int32_t, std::int32_t>{0, 0}));
    ZuUIL_GameReadySetting* panel = Panel();
    panel->UpdateData();
    EXPECT_EQ(Bound(panel->p_weaponSet()), 101101);
    EXPECT_EQ(Bound(panel->p_armorSet()), 22001);
    // The expected name is looked up in the table, not spelled out, so a renamed item does not
    // break the test.
    EXPECT_EQ(NameOf(panel->p_weaponSet()), GameDB::item()->FindFast(101101).GetItemName());
    EXPECT_EQ(config().GetStartingSet(ZuE_CharacterClass::Zividu), (std::pair<std::int32_t, std::int32_t>{101101, 22001}))
        << "the defaults are written during the first refresh";
    EXPECT_EQ(config().GetStartingSet(ZuE_CharacterClass::Zahir), (std::pair<std::int32_t, std::int32_t>{0, 0}))
        << "per character class";
}

// The first case stores 101201, which is not the island's default, and so proves that a valid
// stored code wins over the default. The other cases are replaced, and the replacement must reach
// the config as well as the slot.
TEST_F(LoadoutPanelTest, AStoredItemStandsOnlyWhileItsMapOffersIt) {
    const struct {
        PlayMode mode;
        std::int32_t stored;
        std::int32_t bound;
        const char* why;
    } cases[] = {
        {PlayMode::NORMAL, 101201, 101201, "offered on the island"},
        {PlayMode::TEAM, 101101, 101201, "the city offers only the second blade: its default replaces it"},
        {PlayMode::NORMAL, 999999, 101101, "no such item"},
        {PlayMode::NORMAL, 22001, 101101, "an armour stored as the weapon"},
        {PlayMode::NORMAL, -5, 101101, "a code below 0"},
    };
    ZuUIL_GameReadySetting* panel = Panel();
    for (const auto& c : cases) {
        ZuPlayerInfo::Get().p_PlayMode = c.mode;
        // Each case stores its code afresh, because a refresh may overwrite it: after the TEAM
        // case the config holds 101201, no longer the 101101 put there.
        config().SetStartingWeapon(ZuE_CharacterClass::Zividu, c.stored);
        panel->UpdateData();
        EXPECT_EQ(Bound(panel->p_weaponSet()), c.bound) << c.why;
        EXPECT_EQ(config().GetStartingWeapon(ZuE_CharacterClass::Zividu), c.bound) << c.why;
    }
}

TEST_F(LoadoutPanelTest, VivoduHasNoWeaponSlotAndItsButtonSaysWhy) {
    LocalizationDB::localData["YV_RENEWAL_START_ITEM_EXCEPTION_VIVODU"] = "Vivodu fights bare-handed";
    // The class is switched before the panel is built, replacing the Zividu entered during setup.
    Enter(ZuE_CharacterClass::Vivodu);
    ZuUIL_GameReadySetting* panel = Panel();
    panel->UpdateData();
    EXPECT_EQ(panel->p_weaponSet()->p_bindItemData(), nullptr);
    EXPECT_EQ(NameOf(panel->p_weaponSet()), "");
    EXPECT_EQ(Bound(panel->p_armorSet()), 22001);
    EXPECT_EQ(config().GetStartingSet(ZuE_CharacterClass::Vivodu), (std::pair<std::int32_t, std::int32_t>{0, 22001}))
        << "nothing is stored for the weapon";

    // The slot is empty, yet its button must still respond, with exactly one alert taken from the
    // text stored above.
    panel->p_weaponSet()->OnClickButton();
    EXPECT_EQ(box->Messages(), std::vector<std::string>{"Vivodu fights bare-handed"});
}

TEST_F(LoadoutPanelTest, WithoutACharacterBothSlotsAreEmpty) {
    // With the optional empty there is no class to look up, so the refresh has to leave both slots
    // unbound, even though the map offers items.
    ZuPlayerInfo::Get().p_enterCharacter.reset();
    ZuUIL_GameReadySetting* panel = Panel();
    panel->UpdateData();
    EXPECT_EQ(panel->p_weaponSet()->p_bindItemData(), nullptr);
    EXPECT_EQ(panel->p_armorSet()->p_bindItemData(), nullptr);
    panel->p_armorSet()->OnClickButton();
    EXPECT_TRUE(box->Messages().empty()) << "no class: no alert";
}

// In RANK with a promotion running, the title names the division above the player's league: FOX1
// gives Wolf, WOLF1 gives Lion. FOX3 has no such title and leaves the label untouched, so the
// order of the rows matters and one panel must serve them all.
TEST_F(LoadoutPanelTest, TheTitleFollowsThePlayMode) {
    ZuPlayerInfo& player = ZuPlayerInfo::Get();
    const struct {
        PlayMode mode;
        bool promotion;
        League league;
        std::string title;
    } cases[] = {
        {PlayMode::HIDDEN, false, League::MOUSE2, "LOBBY_START_STATUS_03"},
        {PlayMode::AI, false, League::MOUSE2, "LOBBY_START_STATUS_06"},
        {PlayMode::NORMAL, false, League::MOUSE2, "LOBBY_START_STATUS_02"},
        {PlayMode::RANK, false, League::FOX1, "LOBBY_START_STATUS_01"},
        {PlayMode::RANK, true, League::FOX1, "Promotion_System_Division_Wolf"},
        {PlayMode::RANK, true, League::WOLF1, "Promotion_System_Division_Lion"},
        {PlayMode::RANK, true, League::LION1, "Promotion_System_Division_Vorn"},
        {PlayMode::RANK, true, League::BEAR1, "Promotion_System_Division_Dragon"},
        {PlayMode::RANK, true, League::FOX3, "Promotion_System_Division_Dragon"}, // kept from the row above
        {PlayMode::TEAM, false, League::MOUSE2, "LOBBY_START_STATUS_04"},
        {PlayMode::TEAM_PRIVATE, false, League::MOUSE2, "LOBBY_START_STATUS_05"},
    };
    // Each key is given itself as its text, so the title read back shows which key the panel
    // chose.
    for (const auto& c : cases) LocalizationDB::localData[c.title] = c.title;
    ZuUIL_GameReadySetting* panel = Panel();
    for (const auto& c : cases) {
        player.p_PlayMode = c.mode;
        player.p_user()->league = c.league;
        // The mere presence of the league info marks a promotion; its fields stay at their
        // defaults. It is reset for every case so that it does not carry over into the next.
        player.p_upgradeLeagueInfo.reset();
        if (c.promotion) player.p_upgradeLeagueInfo.emplace();
        panel->UpdateData();
        EXPECT_EQ(TitleOf(panel), c.title) << static_cast<int>(c.mode) << " league " << static_cast<int>(c.league);
    }
}

TEST_F(LoadoutPanelTest, TheTournamentTitleNamesTheStageAndTheBorder) {
    // The pattern puts the stage first and the border second, so "heats" and "Wolf" become "heats
    // / Wolf".
    LocalizationDB::localData["TOURNAMENT_READY_LABEL_01"] = "{0} / {1}";
    LocalizationDB::localData["TOURNAMENT_FINAL"] = "final";
    LocalizationDB::localData["TOURNAMENT_PRELIMINARY"] = "heats";
    bool final = false;
    auto& events = dwtest::Play<dw::LobbyEvents, dwtest::EventsDouble>();
    // The lambda reads the local flag by reference. Setting it to true later changes the next
    // answer without installing the double again.
    events.isTournamentFinalStage = [&] { return final; };
    events.tournamentSelectedLeagueBorderName = [] { return std::string("Wolf"); };
    ZuPlayerInfo::Get().p_PlayMode = PlayMode::TOURNURMENT;
    ZuUIL_GameReadySetting* panel = Panel(ZuE_UI_SCENE::L_Tournament);
    panel->UpdateData();
    EXPECT_EQ(TitleOf(panel), "heats / Wolf");
    final = true;
    panel->UpdateData();
    EXPECT_EQ(TitleOf(panel), "final / Wolf");
}

TEST_F(LoadoutPanelTest, HelpShowsInTeamModesOnlyAndTipInNormalAndTournament) {
    // Null means the button does not exist in that layout, which is a different result from a
    // button that exists but is switched off.
    const auto button = [](ZuUIL_GameReadySetting* panel, const char* path) {
        pf::Transform* found = panel->gameObject()->transform()->Find(path);
        return found ? found->gameObject() : nullptr;
    };
    // Both layouts are refreshed side by side for every mode, which shows that the play mode, not
    // the host, decides whether the tip button is on.
    ZuUIL_GameReadySetting* ready = Panel();
    ZuUIL_GameReadySetting* tournament = Panel(ZuE_UI_SCENE::L_Tournament);
    const struct {
        PlayMode mode;
        bool help;
        bool tip;
    } cases[] = {
        {PlayMode::NORMAL, false, true}, {PlayMode::RANK, false, false}, {PlayMode::TEAM, true, false},
        {PlayMode::TEAM_PRIVATE, true, false}, {PlayMode::TOURNURMENT, false, true},
    };
    for (const auto& c : cases) {
        ZuPlayerInfo::Get().p_PlayMode = c.mode;
        ready->UpdateData();
        tournament->UpdateData();
        EXPECT_EQ(button(ready, "Title/Label_Title/Btn_Help")->ActiveSelf(), c.help) << static_cast<int>(c.mode);
        EXPECT_EQ(button(ready, "Title/Label_Title/Btn_Tip")->ActiveSelf(), c.tip) << static_cast<int>(c.mode);
        EXPECT_EQ(button(tournament, "Title/Btn_Tip")->ActiveSelf(), c.tip) << static_cast<int>(c.mode);
        EXPECT_EQ(button(tournament, "Title/Label_Title/Btn_Help"), nullptr) << "the tournament has no help button";
    }
}

TEST_F(LoadoutPanelTest, TheTournamentCloseButtonHidesThePanelAndTellsTheScreen) {
    int closed = 0;
    // The counter catches a hook that is called twice as well as one that is not called at all.
    dw::LobbyHooks::Get().zuUIL_TournamentClosedGameReadySetting = [&] { ++closed; };
    ZuUIL_GameReadySetting* panel = Panel(ZuE_UI_SCENE::L_Tournament);
    panel->OnClick_Btn_Close();
    EXPECT_FALSE(panel->gameObject()->ActiveSelf());
    EXPECT_EQ(closed, 1);
}

// Potential 7101 carries a battle mode and 702 does not. Outside the team modes an activated 7101
// gives way to the default 6001, while in TEAM and TEAM_PRIVATE it stands. 702 stands in NORMAL,
// and so does 8888, which is not in the player's list at all.
TEST_F(LoadoutPanelTest, ShownThePotentialSlotTakesTheActivatedPotentialOrTheDefaultOutsideTeams) {
    ZuPlayerInfo& player = ZuPlayerInfo::Get();
    Duskwarden::Model::UserPotentialSkill team;
    team.skillId = 7101;
    team.getBattleMode = 40;
    Duskwarden::Model::UserPotentialSkill solo;
    solo.skillId = 702;
    player.p_potentialList = std::vector{team, solo};
    const struct {
        PlayMode mode;
        std::int32_t activated;
        std::int32_t selected;
    } cases[] = {
        {PlayMode::NORMAL, 7101, 6001}, {PlayMode::RANK, 7101, 6001},      {PlayMode::TEAM, 7101, 7101},
        {PlayMode::TEAM_PRIVATE, 7101, 7101}, {PlayMode::NORMAL, 702, 702}, {PlayMode::NORMAL, 8888, 8888},
    };
    ZuUIL_GameReadySetting* panel = Panel();
    pf::SceneObject* slot = panel->p_potential()->gameObject();
    for (const auto& c : cases) {
        player.p_PlayMode = c.mode;
        player.p_user()->activatedPotentialSkillId = c.activated;
        // Clearing the selection first keeps the result of the previous case from passing as this
        // one's.
        player.p_selectPotentialSkillId = 0;
        // Showing the slot is what makes the selection; UpdateData is not called here. It has to
        // be hidden first so that the second call is a real change.
        slot->SetActive(false);
        slot->SetActive(true);
        EXPECT_EQ(player.p_selectPotentialSkillId, c.selected)
            << static_cast<int>(c.mode) << " activated " << c.activated;
    }
}

TEST_F(LoadoutPanelTest, ShownThePerkSlotSelectsTheActivatedPresetWhenItsPerksAreKnown) {
    GameDB::set_perk(std::make_shared<PerkDB>(pf::FromJson<PerkDB::Model>(LoadoutSampleTable("perk"))));
    ZuPlayerInfo& player = ZuPlayerInfo::Get();
    PerkApi::PerkPreset first(1, player.p_user()->userNum, "DEFAULT", 10001, 10101, 10201);
    PerkApi::PerkPreset second(2, player.p_user()->userNum, "Mine", 10001, 10101, 10201);
    // The third preset differs from the others in its main perk: 99999 is not in the perk table,
    // while its other two perks are the same.
    PerkApi::PerkPreset unknown(3, player.p_user()->userNum, "Gone", 99999, 10101, 10201);
    second.activated = true;
    // The vector holds copies, so from here on flags must be changed through the player's list.
    // Changing the local presets would have no effect.
    player.p_perkPresetList = std::vector{first, second, unknown};
    ZuUIL_GameReadySetting* panel = Panel();
    pf::SceneObject* slot = panel->p_perk()->gameObject();
    slot->SetActive(false);
    slot->SetActive(true);
    ASSERT_TRUE(player.p_selectPerkPreset());
    EXPECT_EQ(player.p_selectPerkPreset()->num, 2);
    // Taking a preset also fills the player's perk list, with its three perks in the order they
    // were given.
    EXPECT_EQ(player.p_perkList(), (std::vector<std::int32_t>{10001, 10101, 10201}));

    // A preset picked elsewhere leaves the flags; showing the slot again
    // goes back to the flagged one.
    player.SetSelectPerkPreset(first);
    slot->SetActive(false);
    slot->SetActive(true);
    EXPECT_EQ(player.p_selectPerkPreset()->num, 2);

    // A flagged preset whose main perk the table lacks is not taken.
    (*player.p_perkPresetList)[1].activated = false;
    (*player.p_perkPresetList)[2].activated = true;
    // The flag now sits on preset 3 alone, which cannot be taken, so the earlier selection of
    // preset 2 has to survive.
    slot->SetActive(false);
    slot->SetActive(true);
    EXPECT_EQ(player.p_selectPerkPreset()->num, 2);

    // The label follows the selected preset, not the flagged one: at this point "Gone" carries the
    // flag, yet the slot must read "Mine".
    panel->UpdateData();
    EXPECT_EQ(slot->transform()->Find("Label_Name")->gameObject()->GetComponent<pf::ui::Label>()->Text(), "Mine");
}

TEST_F(LoadoutPanelTest, TheServerActivatesAPickedPresetAndRefusesAnUnknownOne) {
    GameDB::set_perk(std::make_shared<PerkDB>(pf::FromJson<PerkDB::Model>(LoadoutSampleTable("perk"))));
    ZuPlayerInfo& player = ZuPlayerInfo::Get();
    int replies = 0;
    PerkApi::RequestChangePerk({7, {10001, 10101, 10201}}, [&](const PerkApi::PerkPresetResult&) { ++replies; });
    // The reply arrives while the engine steps, so the selection can be read only after this wait.
    ASSERT_TRUE(StepUntil([&] { return replies == 1; }));
    ASSERT_TRUE(player.p_selectPerkPreset());
    EXPECT_EQ(player.p_selectPerkPreset()->num, 7);
    EXPECT_EQ(player.p_perkList(), (std::vector<std::int32_t>{10001, 10101, 10201}));

    bool refused = false;
    // Both requests carry the same perks, so the preset number alone decides. The callback for 13
    // would raise the count to 2.
    PerkApi::RequestChangePerk({13, {10001, 10101, 10201}}, [&](const PerkApi::PerkPresetResult&) { ++replies; });
    // Despite its name, the flag is set by the valid request for preset 7. The refused one gives
    // no signal to wait for, so a later request that does answer marks the moment to check the
    // count.
    PerkApi::RequestChangePerk({7, {10001, 10101, 10201}}, [&](const PerkApi::PerkPresetResult&) { refused = true; });
    ASSERT_TRUE(StepUntil([&] { return refused; })) << "the later request still answers";
    EXPECT_EQ(replies, 1) << "a refused change calls nobody back";
    EXPECT_EQ(player.p_selectPerkPreset()->num, 7);
}

TEST_F(LoadoutPanelTest, TheServerListsAModesCharactersAndAClassesSkins) {
    const auto characters = [&](int mode) {
        std::optional<CharactersResult> reply;
        // A failed request is stored as an empty result, so the wait ends either way and the count
        // is then 0. The lambda returns a value, which rules out a fatal assertion inside it;
        // hence the expectation and the fallback to 0.
        RequestDelegate::request<CharactersResult>(
            CharacterApi::Characters(mode), false,
            [&](std::optional<RequestDelegateError>, std::optional<CharactersResult> r) { reply = r ? r : CharactersResult{}; });
        EXPECT_TRUE(StepUntil([&] { return reply.has_value(); }));
        return reply ? reply->characters.size() : 0u;
    };
    EXPECT_EQ(characters(static_cast<int>(PlayMode::NORMAL)), 1u);
    EXPECT_EQ(characters(static_cast<int>(PlayMode::TEAM)), 5u) << "the team pick's five";
    EXPECT_EQ(characters(static_cast<int>(PlayMode::AI)), 0u) << "an unlisted mode: none";

    std::optional<SkinsResult> skins;
    RequestDelegate::request<SkinsResult>(
        CharacterApi::skins(1), false,
        [&](std::optional<RequestDelegateError>, std::optional<SkinsResult> r) { skins = r ? r : SkinsResult{}; });
    // The wait is asserted because the lines below dereference the optional, and the size is
    // asserted next because they index two skins.
    ASSERT_TRUE(StepUntil([&] { return skins.has_value(); }));
    ASSERT_EQ(skins->skins.size(), 2u);
    EXPECT_EQ(skins->skins[1].characterSkinType, 102);
    EXPECT_EQ(skins->skins[0].userNum, userNum) << "the caller's own";
}

} // namespace
