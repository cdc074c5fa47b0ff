// The battle scene of a scripted battle with no server behind it: the named
// children the tutorials find by path, the attack button playing the fights
// the script reserved, the search playing the result the script wrote, and
// the health rest running on the client at the rest panel's rate.
#include <gtest/gtest.h>

#include <functional>
#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "battle/BattleRegistration.h"
#include "battle/panels/BattleManager.h"
#include "battle/panels/Ingame_Corpse.h"
#include "battle/panels/Ingame_AliveList.h"
#include "battle/panels/Ingame_Emoji.h"
#include "battle/panels/Ingame_ItemPopup.h"
#include "battle/panels/items/Item_VeteranAlertPopup.h"
#include "battle/presentation/result/Ingame_Result_Players.h"
#include "battle/session/panels/Ingame_RememberBox.h"
#include "battle/presentation/registration/PresentationRegistrationParts.h"
#include "battle/session/BattleSceneBuild.h"
#include "battle/session/hud/Ingame_Basic.h"
#include "battle/session/panels/Ingame_Rest.h"
#include "battle/session/skills/CastingUI.h"
#include "battle/session/skills/SearchManager.h"
#include "battle/session/state/Ingame.h"
#include "battle/session/state/ScenarioGameContext.h"
#include "battle/session/state/ScenarioPlayerContext.h"
#include "core/app/GameSceneTypes.h"
#include "core/app/ZuGameManager.h"
#include "core/app/ZuObjectFinder.h"
#include "core/log/ZuFirebase.h"
#include "core/ui/ZuUIManager.h"
#include "data/model/ActionResultEnums.h"
#include "data/model/ActionResults.h"
#include "data/tables/FieldTypeDB.h"
#include "data/tables/GameDB.h"
#include "data/tables/ItemDB.h"
#include "platform/engine/BoxCollider.h"
#include "platform/engine/Camera.h"
#include "platform/engine/Collider2D.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Input.h"
#include "platform/engine/Instantiate.h"
#include "platform/engine/Resources.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Screen.h"
#include "platform/engine/Template.h"
#include "platform/engine/TemplateBuilder.h"
#include "platform/engine/Transform.h"
#include "platform/lib/Json.h"
#include "platform/ui/Panel.h"
#include "platform/ui/UiCamera.h"
#include "tests/battle/HudCommandsFixture.h"
#include "tests/support/CoreRoleDoubles.h"
#include "tests/support/EmptyScene.h"
#include "tests/support/GlobalScreens.h"
#include "tests/support/SampleTables.h"
#include "ui/UiRegistration.h"
#include "ui/base/ButtonProperty.h"
#include "ui/base/ZuUIButton.h"
#include "ui/studio/OvikTweenButton.h"

namespace {

using namespace Duskwarden::Model;
using Status = GameContext::IngameStatus;

// Plays scripted battles on the built scene, stepping the engine by hand at 0.1 s a frame, so
// frame counts below read as tenths of a second. ScriptedBattleScene sets up tables, session and
// scene and finds objects by path; ScriptedFight adds a named player and an enemy record. A fight
// test writes the search result or pushes an ActionResult before it triggers the HUD, then steps
// until the awaited state appears. The finger tests turn a collider into a screen point and ask
// the UI camera what lies there. Session, tables and role slots are shared, so TearDown has to put
// them back.
constexpr float kFrame = 0.1f;

// The battle scene as a scripted battle has it: every module's panels, the
// area picture and the effect layer, no battle intro and no facade; the
// scenario session in Idle with health and stamina 50 of 100.
class ScriptedBattleScene : public ::testing::Test {
protected:
    // The order counts: logging is hooked first so that errors during the build are kept, and the
    // tables, templates and session are in place before the scene loads, so that its builder and
    // the first frames find them.
    void SetUp() override {
        dwtest::StartInEmptyScene();
        ZuFirebase::SetLineView([this](std::string_view text, dw::LogLevel level) {
            if (level == dw::LogLevel::Error) errors.emplace_back(text);
        });
        RegisterUi();
        RegisterBattle();
        // The role doubles are shared between tests, so the slots replaced here are kept and put
        // back in TearDown.
        savedInstantiate_ = dwtest::CoreRoles().Resources().loadInstantiate;
        savedTemplate_ = dwtest::CoreRoles().Resources().loadTemplateAsset;
        // A name that loads no template gives null instead of an object.
        dwtest::CoreRoles().Resources().loadInstantiate = [](const std::string& name) -> pf::SceneObject* {
            const auto* source = pf::Resources::Load<pf::Template>(name);
            return source ? pf::BuildTemplate(source) : nullptr;
        };
        dwtest::LoadTemplateAssetsFromRegistry();
        // The field table is built with a bare pointer to the item table, so the item table has to
        // exist first and to stay alive as long as the field table may use it.
        auto items = std::make_shared<ItemDB>(pf::FromJson<ItemDB::Model>(SessionSampleTable("item")));
        GameDB::set_item(items);
        GameDB::set_fieldType(std::make_shared<FieldTypeDB>(
            pf::FromJson<FieldTypeDB::Model>(SessionSampleTable("field")), items.get()));
        session = Ingame::InitScenario();
        session->game->gameStatus = Status::Idle;
        auto& ability = *session->player->ability;
        // The health rest test counts on these numbers: 50 missing health gives its casting time,
        // and 50 is where its sum starts.
        ability.health = ability.stamina = 50;
        ability.maxHealth = ability.maxStamina = 100;
        const int scene = static_cast<int>(ZuE_GAMESCENE_TYPE::Ingame);
        // Registering just stores the builder; it runs for the LoadScene below, with the session
        // already in Idle.
        pf::SceneManager::RegisterScene(scene, "Ingame", [](pf::Scene& built) {
            BuildBattleScene(built);
            BuildBackgroundObjects();
        });
        pf::SceneManager::LoadScene(scene);
        // Three frames, 0.3 s, pass before the HUD is fetched and before a test touches a panel.
        Frames(3);
        hud = Ingame_Basic::inst();
        // A fatal failure here keeps the test body from running, so the tests use `hud` without
        // checking it.
        ASSERT_NE(hud, nullptr);
    }
    // Undoes what lives beyond this object. The session is destroyed first, while the tables and
    // the role slots it was made with are still there.
    void TearDown() override {
        if (Ingame::inst()) Ingame::Destroy();
        dwtest::CoreRoles().Resources().loadInstantiate = savedInstantiate_;
        dwtest::CoreRoles().Resources().loadTemplateAsset = savedTemplate_;
        // The view set in SetUp captures this fixture, so it must be gone before the fixture is,
        // or the next log line would write into a dead object.
        ZuFirebase::SetLineView({});
        ZuGameManager::Instance().set_p_modeStatus(ZuE_GAME_MODE::NONE);
        pf::SceneManager::ClearBuildList();
        GameDB::Clear();
    }

    void Frames(int n) {
        for (int i = 0; i < n; ++i) engine.Step(kFrame);
    }
    // Both accessors dereference the cast without a check: they hold for the scenario session made
    // in SetUp and not after it has been destroyed.
    ScenarioGameContext& Game() const { return *session->game->Casting<ScenarioGameContext>(); }
    ScenarioPlayerContext& Player() const { return *dynamic_cast<ScenarioPlayerContext*>(session->player.get()); }
    // The panels wait hidden under the main camera, the HUD among them.
    static pf::SceneObject* Panel(const char* name) {
        // Gives null both without a main camera and without a child of that name, so a caller
        // asserts on the result before using it.
        pf::Camera* camera = pf::Camera::Main();
        pf::Transform* at = camera ? camera->gameObject()->transform()->Find(name) : nullptr;
        return at ? at->gameObject() : nullptr;
    }
    // `path` starts below the panel, not at the camera: root "Ingame_Rest" with path "Btn_02" is
    // the camera's child Ingame_Rest and then its child Btn_02.
    static pf::SceneObject* Under(const char* root, const std::string& path) {
        pf::SceneObject* object = Panel(root);
        pf::Transform* at = object ? object->transform()->Find(path) : nullptr;
        return at ? at->gameObject() : nullptr;
    }
    bool LoggedError(const std::string& text) const {
        // A part of the line is enough, so a test can ask for one word of a message or for the
        // whole of it. Lines below the Error level are not in the list.
        for (const std::string& line : errors)
            if (line.find(text) != std::string::npos) return true;
        return false;
    }
    pf::Engine engine;
    Ingame* session = nullptr;
    Ingame_Basic* hud = nullptr;
    std::vector<std::string> errors;

private:
    std::function<pf::SceneObject*(const std::string&)> savedInstantiate_;
    std::function<pf::Template*(const std::string&)> savedTemplate_;
};

// --- the named children ---

TEST_F(ScriptedBattleScene, EveryChildTheTutorialsFindByPathIsThere) {
    const struct {
        const char* root;
        const char* path;
    } paths[] = {
        {"Ingame_Basic", "CombatCommand/Button_01"},
        {"Ingame_Basic", "CombatCommand/Button_03"},
        {"Ingame_Basic", "FieldCommand/Button_01"},
        {"Ingame_Basic", "FieldCommand/Button_02"},
        {"Ingame_Basic", "FieldCommand/Button_03"},
        {"Ingame_Basic", "FieldCommand/Buttons/Button_Quick"},
        {"Ingame_Basic", "FieldCommand/Buttons/Sprite_Line"},
        {"Ingame_Basic", "FieldCommand/Buttons/Button_Remember"},
        {"Ingame_Basic", "FieldCommand/Potential/PotentialBtn"},
        {"Ingame_Basic", "SearchCollider"},
        {"Ingame_Basic", "InfoCommand/Buttons/Btn_Chat"},
        {"Ingame_Basic", "InfoCommand/Buttons/Btn_Alive"},
        {"Ingame_Basic", "InfoCommand/Buttons/Emoji/Btn_Emoji"},
        {"Ingame_ItemPopup", "ItemFrameBasic/Btn_01"},
        {"Ingame_ItemPopup", "ItemFrameBasic/Btn_02"},
        {"Ingame_ItemPopup", "ItemFrameBasic/Btn_03"},
        {"Ingame_ItemPopup", "ItemFrameBasic/Label_MakeItemList"},
        {"Ingame_ItemPopup", "ItemFrameBasic/MakeItemList"},
        {"Ingame_MakeItem", "MakeParent/CurrentItem/Btn_Target"},
        {"Ingame_MakeItem", "MakeParent/DropInfo/Place_1/Btn_Move"},
        {"Ingame_MakeItem", "MakeParent/DropInfo/Place_2/Btn_Move"},
        {"Ingame_CharInfo", "Info/Btn_GiveUp"},
        {"Ingame_Corpse", "ItemParent/Inven_01"},
        {"Ingame_Corpse", "ItemParent/Inven_02"},
        {"Ingame_Corpse", "ItemParent/Inven_03"},
        {"Ingame_Rest", "Btn_02"},
    };
    // An expectation and not an assertion, so that one run names every path that is absent, each
    // with its root.
    for (const auto& p : paths) EXPECT_NE(Under(p.root, p.path), nullptr) << p.root << "/" << p.path;

    // Found by name anywhere below their panel.
    const struct {
        const char* root;
        const char* name;
    } names[] = {
        {"Ingame_MakeItem", "MakeTree"}, {"Ingame_MakeItem", "Box"},        {"Ingame_MakeItem", "Btn_Make"},
        {"Ingame_MakeItem", "Btn_Target"}, {"Ingame_CharInfo", "Equip_1"}, {"Ingame_Corpse", "Inven_04"},
        {"Ingame_Corpse", "btn_Get"},
    };
    for (const auto& n : names) {
        pf::SceneObject* root = Panel(n.root);
        ASSERT_NE(root, nullptr) << n.root;
        EXPECT_NE(ZuObjectFinder::FindChild(root, n.name), nullptr) << n.root << " .. " << n.name;
    }
    // The slot is looked up by name at any depth, but its Spr_Button has to be found by path from
    // the slot itself, so a button moved deeper fails here.
    pf::SceneObject* equip = ZuObjectFinder::FindChild(Panel("Ingame_CharInfo"), "Equip_1");
    ASSERT_NE(equip, nullptr);
    EXPECT_NE(equip->transform()->Find("Spr_Button"), nullptr);

    // The portrait carries its 2D touch area; the ring has its six slots.
    pf::SceneObject* portrait = ZuObjectFinder::FindChild(hud->gameObject(), "SkinRenderer");
    ASSERT_NE(portrait, nullptr);
    EXPECT_NE(portrait->GetComponent<pf::BoxCollider2D>(), nullptr);
    // The slot names are built from the number, Inven_01 to Inven_06; the prefix with its zero
    // holds for single digits.
    for (int slot = 1; slot <= 6; ++slot)
        EXPECT_NE(ZuObjectFinder::FindChild(hud->gameObject(), "Inven_0" + std::to_string(slot)), nullptr) << slot;

    // The island map has one button per area, named by its code, whose
    // option is the code.
    const auto areas = GameDB::fieldType()->FindAll(MapType::TARSEL, true);
    // With no areas the loop below would check nothing and still pass.
    ASSERT_FALSE(areas.empty());
    for (const FieldTypeData* row : areas) {
        // A row with code 101, for instance, would have to be found at Map/101.
        pf::SceneObject* area = Under("Ingame_MiniMap", "Map/" + std::to_string(row->code));
        ASSERT_NE(area, nullptr) << row->code;
        ASSERT_NE(area->GetComponent<ButtonProperty>(), nullptr);
        EXPECT_EQ(area->GetComponent<ButtonProperty>()->optionNumber, row->code);
    }

    // The crafting navigator in the HUD's navigator view: its frame, its
    // target list "select" and the button that opens that list.
    pf::SceneObject* navigator = Under("Ingame_Basic", "TreetNavigator/Ingame_TreeNavigator");
    ASSERT_NE(navigator, nullptr);
    for (const char* path : {"panel", "select", "target/btn_select", "target/btn_select/btn_select_bg"})
        EXPECT_NE(navigator->transform()->Find(path), nullptr) << path;
    auto* list = navigator->transform()->Find("select")->gameObject();
    // The list has to start closed, otherwise its being active after the tap would not show that
    // the button did it.
    ASSERT_FALSE(list->ActiveSelf());
    navigator->transform()->Find("target/btn_select")->gameObject()->GetComponent<OvikTweenButton>()->Tap();
    EXPECT_TRUE(list->ActiveSelf()) << "the button opens the target list";

    // The UI manager's root is the scene's own camera.
    pf::Camera* camera = pf::Camera::Main();
    ASSERT_NE(camera, nullptr);
    EXPECT_EQ(ZuUIManager::Instance().p_goUIRoot(), camera->gameObject());
}

// --- the search and the attack button ---

constexpr const char* kMe = "14M-RFT04";
// The encounter record, the reserved fight and the strikes must all use this one name, since the
// enemy is looked up by nickname.
constexpr const char* kEnemy = "14M-RFT02";

// One strike of the local player on `defender` (a survivor's name, or empty
// for an animal).
FightInfo MyStrike(const std::string& defender, float damage) {
    // The second argument follows the same split as ActionResult's monsterClass: 0 for a survivor,
    // 7 for an animal. An empty defender therefore gives both the empty name and the 7.
    FightUnitInfo me(kMe, 0, 0, ZuE_WEAPON_TYPE::PUNCH, HealthStatus::NORMAL);
    FightUnitInfo them(defender, defender.empty() ? 7 : 0, 0, ZuE_WEAPON_TYPE::STAB, HealthStatus::NORMAL);
    return FightInfo(me, them, FightAttackType::Normal, FightResultType::DAMAGED, damage, 0, true);
}

// Adds what a scripted fight needs on top of the scene: the local player's nickname, which
// MyStrike uses as the attacker, and an enemy record. Tests run it as write the result, Search or
// MeetTheEnemy, attack, then wait for the end.
class ScriptedFight : public ScriptedBattleScene {
protected:
    void SetUp() override {
        ScriptedBattleScene::SetUp();
        // The base's ASSERT leaves just the base's SetUp, so the failure has to be asked for here
        // before the session is used.
        if (HasFatalFailure()) return;
        session->player->fieldCharacter->userNickname = kMe;
        EnemyInfomation enemy;
        enemy.userNickname = kEnemy;
        enemy.health = enemy.maxHealth = 110;
        // Kept as a copy for MeetTheEnemy, which can run more than once in a test and writes the
        // same full health each time.
        enemyRecord = enemy;
    }
    // What the script writes for the next search of the HUD.
    SearchResult& NextSearch() const { return *SearchManager::Instance()->searchResultProcess->searchResult; }
    // Searches and waits for the walk to end and its result to be shown.
    void Search(const std::function<bool()>& shown) {
        hud->OnClickSearch();
        // `shown` is asked before each frame, so the wait stops as soon as it holds and gives up
        // after 200 frames, 20 s of game time. The ASSERT below leaves this helper alone; the
        // calling test goes on.
        for (int i = 0; i < 200 && !shown(); ++i) Frames(1);
        ASSERT_TRUE(shown());
    }
    // Meets the scripted enemy through a search, as the prologue's first
    // fight begins.
    void MeetTheEnemy() {
        NextSearch().searchResultType = BattleSearchResultType::ENCOUNTER_ENEMY;
        NextSearch().enemyNickname = kEnemy;
        NextSearch().enemyInformation = enemyRecord;
        // The record is reused between searches, so strikes left in it from before are taken out:
        // this search is to end in the encounter itself.
        NextSearch().fightInfoList.clear();
        // The lambda asks for the live session through inst(); the battle status is the sign that
        // the encounter has been handled.
        Search([] { return Ingame::inst()->game->gameStatus == Status::Battle; });
    }
    // Dereferences the live manager unchecked, so it may be called only while the battle scene is
    // loaded.
    BattleManager& Fight() const { return *BattleManager::Live(); }
    void WaitForTheFightToEnd() {
        // Waits at most 300 frames, 30 s of game time, and stops at the first frame without a
        // battle.
        for (int i = 0; i < 300 && Fight().IsBattle(); ++i) Frames(1);
        ASSERT_FALSE(Fight().IsBattle());
    }

    EnemyInfomation enemyRecord;
};

TEST_F(ScriptedFight, TheSearchShowsTheItemTheScriptWroteInTheFoundItemPopup) {
    constexpr int kBread = dwtest::kBread;
    NextSearch().searchResultType = BattleSearchResultType::FIND_FIELD_ITEM;
    NextSearch().itemList = {dwtest::Item(kBread, "scripted")};
    Ingame_ItemPopup* popup = Ingame_ItemPopup::inst();
    ASSERT_NE(popup, nullptr);
    // The open popup is the sign that the walk is over and its result shown; the hand items are
    // read only after that.
    Search([&] { return popup->IsOpened(); });
    ASSERT_EQ(popup->p_handItems().size(), 1u);
    EXPECT_EQ(popup->p_handItems().front().item, kBread);
    // Finding an item starts no fight, so the status is back at Idle once the popup is open.
    EXPECT_EQ(session->game->gameStatus, Status::Idle);
}

TEST_F(ScriptedFight, AnEncounterRegistersTheEnemyAndTheAttackPlaysTheReservedSurvivorFight) {
    MeetTheEnemy();
    ASSERT_NE(session->game->GetEnemyInfomation(kEnemy), nullptr) << "the encounter registers the record";
    EXPECT_EQ(Fight().GetSequence(), BattleSequence::Encounter);

    // Class 0 together with a nickname marks the reserved fight as one against a survivor. The
    // nickname has to be the one just met.
    auto reserved = std::make_shared<ActionResult>();
    reserved->monsterClass = 0;
    reserved->enemyNickname = kEnemy;
    reserved->fightInfoList.push_back(MyStrike(kEnemy, 12));
    Game().actionResultStack.push(reserved);
    // Taken before the attack, since the check further down compares with it and not with a fixed
    // number.
    const float health = session->player->ability->health;

    hud->OnClickAttack1();
    // All checks up to the wait run with no frame in between: the click itself takes the result
    // from the stack, fills enemyInfo and starts the fight.
    EXPECT_TRUE(Game().actionResultStack.empty()) << "one reserved fight per attack";
    EXPECT_EQ(Fight().enemyInfo.nickname, kEnemy);
    EXPECT_FALSE(Fight().enemyInfo.isMonster);
    EXPECT_EQ(Fight().GetSequence(), BattleSequence::Fighting);
    ASSERT_TRUE(Fight().savedMyResult.has_value());
    // The total is the sum over the reserved strikes; with the single one it is that strike's 12.
    EXPECT_FLOAT_EQ(Fight().savedMyResult->totalDamage, 12);
    EXPECT_EQ(session->player->ability->health, health) << "a survivor fight leaves the player's health";
    WaitForTheFightToEnd();
    EXPECT_EQ(session->game->gameStatus, Status::Idle);
    // Looks for the word that the message for an absent reserved fight contains, the one the last
    // test of this group expects.
    EXPECT_FALSE(LoggedError("ActionResult")) << "the reserved fight was found";
}

TEST_F(ScriptedFight, AnAnimalFightTakesThePlayersHealthFromTheRecordAndTheAnimalFromItsFields) {
    MeetTheEnemy();
    // No monster class at all counts as an animal, as a class other than 0 does.
    for (const std::optional<std::int32_t> monsterClass : {std::optional<std::int32_t>(7), std::optional<std::int32_t>()}) {
        SCOPED_TRACE(monsterClass ? "class 7" : "no class");
        // The first round uses the encounter above. By the second round that fight has been waited
        // out, so a new encounter is needed before the attack button can strike again.
        if (!Fight().IsBattle()) MeetTheEnemy();
        auto reserved = std::make_shared<ActionResult>();
        // In the second round this stays an empty optional, which is not the same as 0: 0 would
        // make it a survivor fight.
        reserved->monsterClass = monsterClass;
        reserved->monsterHealth = 80;
        reserved->monsterMaxHealth = 90;
        // Both levels are optional and have to be created before their fields are written: `me`
        // first, then its ability.
        reserved->me.emplace();
        reserved->me->characterAbility.emplace();
        reserved->me->characterAbility->health = 31;
        reserved->me->characterAbility->maxHealth = 100;
        reserved->fightInfoList.push_back(MyStrike("", 5));
        Game().actionResultStack.push(reserved);

        hud->OnClickAttack1();
        // The player's health is taken over from the record, not worked out from the strike: 50
        // becomes 31, whereas the strike carries a damage of 5.
        EXPECT_FLOAT_EQ(session->player->ability->health, 31);
        EXPECT_TRUE(Fight().enemyInfo.isMonster);
        // Class 7 is kept as 7, and no class is stored as 0 while isMonster stays true. So a class
        // of 0 in enemyInfo does not by itself mean a survivor.
        EXPECT_EQ(Fight().enemyInfo.monsterClass, monsterClass.value_or(0));
        ASSERT_TRUE(Fight().enemyInfo.monsterInfo.has_value());
        EXPECT_FLOAT_EQ(Fight().enemyInfo.monsterInfo->maxHealth, 90);
        WaitForTheFightToEnd();
    }
}

TEST_F(ScriptedFight, WithNoReservedFightTheAttackLogsAndEndsTheFight) {
    MeetTheEnemy();
    // States the precondition: the encounter itself must not have reserved a fight.
    ASSERT_TRUE(Game().actionResultStack.empty());
    hud->OnClickAttack1();
    // LoggedError compares the text as it stands, so a change to the HUD's message has to be made
    // here as well.
    EXPECT_TRUE(LoggedError("[Ingame_Basic] 연출로 예약된 ActionResult가 존재하지 않습니다."));
    WaitForTheFightToEnd();
    EXPECT_EQ(session->game->gameStatus, Status::Idle);
    // An action left active would block the next attack, so ending the fight by this path has to
    // clear it too.
    EXPECT_FALSE(hud->GetActiveAction()) << "the next fight's attack is not locked out";
}

// --- where a finger finds the controls ---

// The screen point a finger aims at for `object`: the middle of its first
// enabled collider, as the scene's UI camera shows it.
std::optional<pf::Vector2> FingerPlace(pf::SceneObject* object) {
    pf::BoxCollider* box = nullptr;
    // The first enabled collider wins: once `box` is set, later ones leave it as it is. Disabled
    // ones are passed over, so an object whose colliders are all switched off gives no place at
    // all.
    for (pf::BoxCollider* each : object->GetComponents<pf::BoxCollider>())
        if (each->Enabled()) box = box ? box : each;
    pf::Camera* camera = pf::Camera::Main();
    if (!box || !camera) return std::nullopt;
    // The collider's centre is in the object's own space, so it goes through the transform to the
    // world and then through the camera to the screen. Using the object's position instead would
    // miss a collider that is set off from it.
    const pf::Vector3 at = camera->WorldToScreenPoint(object->transform()->TransformPoint(box->Center()));
    return pf::Vector2{at.x, at.y};
}

// Each control `paths` names under `root` shows on the screen and is what
// the UI camera's hit test finds at its own place.
void ExpectEachTakesItsFinger(const char* root, std::initializer_list<const char*> paths,
                              const std::function<pf::SceneObject*(const char*, const std::string&)>& under) {
    // An absent or inactive control, or one without a place, ends the whole check, as nothing
    // after it could be measured. A control that is merely off the screen or covered is reported
    // and the next path is tried.
    for (const char* path : paths) {
        SCOPED_TRACE(std::string(root) + "/" + path);
        pf::SceneObject* control = under(root, path);
        ASSERT_NE(control, nullptr);
        ASSERT_TRUE(control->ActiveInHierarchy());
        const auto place = FingerPlace(control);
        ASSERT_TRUE(place.has_value()) << "no enabled collider or no camera";
        // A place outside 0 to the screen's width or height could not be touched by a finger, even
        // if the hit test found the control there.
        EXPECT_GE(place->x, 0.f);
        EXPECT_GE(place->y, 0.f);
        EXPECT_LE(place->x, static_cast<float>(pf::Screen::Width()));
        EXPECT_LE(place->y, static_cast<float>(pf::Screen::Height()));
        // The hit test returns a single object, the one that takes the touch. If another control
        // lies over this one, its name goes into the failure message.
        pf::SceneObject* top = pf::ui::UiCamera::Raycast(*place);
        EXPECT_EQ(top, control) << "covered by " << (top ? top->Name() : std::string("nothing"));
    }
}

TEST_F(ScriptedBattleScene, EachOfTheHudsControlsIsWhatAFingerAtItsPlaceReaches) {
    // A full bag: an empty slot of the ring takes no touch.
    Player().inventory->FieldItems.assign(Ingame_Basic::maxInventoryCount, dwtest::Item(dwtest::kWater, "held"));
    // The ring gets its slots first and is then filled from the bag, which holds as many items as
    // there are slots, so that Inven_01 to Inven_06 all take touches.
    hud->initInventoryItems(Ingame_Basic::maxInventoryCount);
    hud->UpdateInventory(*Player().inventory);
    // Lets the HUD run with the filled ring before places are measured.
    Frames(2);
    ExpectEachTakesItsFinger(
        "Ingame_Basic",
        {"FieldCommand/Button_01", "FieldCommand/Button_02", "FieldCommand/Button_03", "FieldCommand/Skill",
         "FieldCommand/Potential", "FieldCommand/Buttons/Button_Quick", "InfoCommand/Buttons/Btn_Alive",
         "InfoCommand/Buttons/Btn_Chat", "InfoCommand/Buttons/Emoji/Btn_Emoji", "Inventory/InvenScroll/Inven_01",
         "Inventory/InvenScroll/Inven_02", "Inventory/InvenScroll/Inven_03", "Inventory/InvenScroll/Inven_04",
         "Inventory/InvenScroll/Inven_05", "Inventory/InvenScroll/Inven_06", "SearchCollider",
         "ProfileObject/Container/SkinRenderer"},
        &ScriptedBattleScene::Under);
}

// The popups a player opens over the HUD, each as the battle opens it: every
// control of it the player taps shows on the screen and takes the finger at
// its place, over the HUD and over the panel's other controls.
TEST_F(ScriptedBattleScene, EachOpenPopupsControlsTakeTheFingerOverTheHud) {
    const ItemData* water = nullptr;
    // The row is handed to the alert popup further down. The lambda copies the pointer, so the row
    // must stay in the item table until that case has run.
    ASSERT_TRUE(GameDB::item()->TryFind(dwtest::kWater, water));
    // Each popup is closed again before the next opens, as a player would.
    struct Case {
        // Names both the panel whose alpha is waited for and the start of the control paths. For
        // the emoji list that is the HUD itself, as the list lies inside it.
        const char* root;
        std::function<void()> open;
        // The first entry does double duty: it is also the control watched to tell that the popup
        // has closed, so it has to vanish with the popup.
        std::vector<const char*> controls;
        std::function<void()> close;
    };
    const std::vector<Case> cases = {
        {"Ingame_Basic",
         [] { Ingame_Emoji::inst()->OpenSelectEmoji(); },
         {"InfoCommand/Buttons/Emoji/SelectEmoji/Emoji_Hello", "InfoCommand/Buttons/Emoji/SelectEmoji/Emoji_Thanks",
          "InfoCommand/Buttons/Emoji/SelectEmoji/Emoji_Sorry", "InfoCommand/Buttons/Emoji/SelectEmoji/Emoji_Angry",
          "InfoCommand/Buttons/Emoji/SelectEmoji/Emoji_Comeon", "InfoCommand/Buttons/Emoji/More/closeArea"},
         [] { Ingame_Emoji::inst()->CloseSelectEmoji(); }},
        {"Ingame_RememberBox",
         [] {
             std::vector<FieldItem> remembered;
             // Fills every slot, so that no box under test is an empty one.
             for (int i = 0; i < Ingame_RememberBox::SLOT_MAX_COUNT; ++i)
                 remembered.push_back(dwtest::Item(dwtest::kWater, "r" + std::to_string(i)));
             Ingame_RememberBox* box = Ingame_RememberBox::inst();
             box->openPopup();
             box->SetRememberBox(remembered);
         },
         {"Remember_Box_Grid/Box_01/BG", "Remember_Box_Grid/Box_02/BG", "Remember_Box_Grid/Box_03/BG",
          "Remember_Box_Grid/Box_04/BG"},
         [] { Ingame_RememberBox::inst()->close(); }},
        {"Ingame_ItemPopup",
         [water] {
             Ingame_ItemPopup* popup = Ingame_ItemPopup::inst();
             popup->OpenInventoryItem(dwtest::Item(dwtest::kWater, "held"));
             // The alert is a child of the item popup, so the popup is opened first; an alert
             // below an inactive parent would not be active in the hierarchy. Its callback is
             // empty because the test measures the buttons and does not press them.
             popup->transform()->Find("VeteranAlertPopup")->GetComponent<Item_VeteranAlertPopup>()->SetupPopup(
                 [] {}, *water);
         },
         {"VeteranAlertPopup/Btn_Apply", "VeteranAlertPopup/Btn_Cancel"},
         [] { Ingame_ItemPopup::inst()->close(); }},
        {"Ingame_AliveList",
         [this] {
             // With a count of 2 the button is on and takes the finger; the check after the loop
             // sets 0 and finds it off.
             session->player->fieldCharacter->reconCount = 2;
             Ingame_AliveList::inst()->openPopup();
         },
         {"Btn_Reconnoiter"},
         [] { Ingame_AliveList::inst()->close(); }},
        {"Ingame_Result_Players", [] { Ingame_Result_Players::inst()->openPopup(); },
         {"Btn_Left", "Btn_Detail", "Btn_Close"},
         [] { Ingame_Result_Players::inst()->close(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.root);
        c.open();
        // Waits for the panel to be fully opaque, at most 60 frames or 6 s. A panel already at 1,
        // such as the HUD for the emoji list, costs no frame.
        for (int i = 0; i < 60 && Panel(c.root)->GetComponent<pf::ui::Panel>()->Alpha() < 1.f; ++i) Frames(1);
        // One call per control, so that an absent or hidden one does not keep the others from
        // being checked.
        for (const char* control : c.controls)
            ExpectEachTakesItsFinger(c.root, {control}, &ScriptedBattleScene::Under);
        c.close();
        pf::SceneObject* first = Under(c.root, c.controls.front());
        // Waits up to 120 frames, 12 s, for the closing to finish. The control is watched and not
        // the root, since the HUD stays active when its emoji list closes; the control turns
        // inactive in the hierarchy as soon as it or a parent does.
        for (int i = 0; i < 120 && first->ActiveInHierarchy(); ++i) Frames(1);
        EXPECT_FALSE(first->ActiveInHierarchy()) << "closed";
    }
    // A button the battle switches off takes no finger, whatever collider it has.
    Ingame_AliveList::inst()->UpdateReconButton(0);
    // No place means that no enabled collider is left on the button, since the camera is still
    // there.
    EXPECT_FALSE(FingerPlace(Under("Ingame_AliveList", "Btn_Reconnoiter")).has_value());
}

TEST_F(ScriptedBattleScene, AFingerOnTheMoveButtonsPlaceOpensTheIslandMapWhoseAreasTakeTheFingerOverTheHud) {
    // The island of a normal match, as its join record names it.
    session->game->mapType = MapType::TARSEL;
    pf::SceneObject* move = Under("Ingame_Basic", "FieldCommand/Button_01");
    ASSERT_NE(move, nullptr);
    const auto place = FingerPlace(move);
    ASSERT_TRUE(place.has_value());
    // The tap goes in as input at a screen point, so the hit test and the button's own wiring are
    // run as well, which a direct call to the HUD would skip.
    pf::Input::Driver().Tap(*place);
    pf::SceneObject* map = Panel("Ingame_MiniMap");
    ASSERT_NE(map, nullptr);
    // The panel has to be both active and opaque before the areas are measured; the wait ends
    // after 60 frames, 6 s, at the latest.
    for (int i = 0; i < 60 && !(map->ActiveSelf() && map->GetComponent<pf::ui::Panel>()->Alpha() >= 1.f); ++i)
        Frames(1);
    ASSERT_TRUE(map->ActiveSelf()) << "the tap reached the move button";
    ASSERT_GE(map->GetComponent<pf::ui::Panel>()->Alpha(), 1.f);
    const auto areas = GameDB::fieldType()->FindAll(MapType::TARSEL, true);
    ASSERT_FALSE(areas.empty());
    for (const FieldTypeData* row : areas) {
        // Kept in a named string because the list below holds just a pointer to its characters,
        // which must stay valid through the call.
        const std::string path = "Map/" + std::to_string(row->code);
        ExpectEachTakesItsFinger("Ingame_MiniMap", {path.c_str()}, &ScriptedBattleScene::Under);
    }
}

TEST_F(ScriptedBattleScene, AnOpenCorpsesSlotsAndItsTakeButtonTakeTheFingerOverTheHud) {
    Ingame_Corpse* corpse = Ingame_Corpse::inst();
    ASSERT_NE(corpse, nullptr);
    std::vector<FieldItem> loot;
    // One item for each slot the form has, so that no slot under test is empty. Each gets a code
    // of its own, l0, l1 and so on.
    for (int i = 0; i < Ingame_Corpse::MAX_INVEN_FORM; ++i)
        loot.push_back(dwtest::Item(dwtest::kWater, "l" + std::to_string(i)));
    // Room for the loot: the take button shows, not the memory one.
    Player().inventory->FieldItems.clear();
    // The bag is empty and its capacity is the ring's full count, which is what makes the corpse
    // offer the take button.
    Player().inventory->capacity = Ingame_Basic::maxInventoryCount;
    corpse->SetupCorpsePlayer(201);
    corpse->SetupCorpseItems(&loot);
    corpse->openPopup();
    // One second of frames passes before the slots are measured.
    Frames(10);
    ExpectEachTakesItsFinger("Ingame_Corpse",
                             {"ItemParent/Inven_01", "ItemParent/Inven_02", "ItemParent/Inven_03",
                              "ItemParent/Inven_04", "ItemParent/Inven_05", "ItemParent/Inven_06",
                              "ItemParent/Inven_07", "ItemParent/Inven_08", "ItemParent/Inven_09",
                              "ItemParent/Inven_10", "ItemParent/Inven_11", "ItemParent/Inven_12"},
                             &ScriptedBattleScene::Under);
    // The take button opens below a slot of the first rows and above one of
    // the last, over the neighbour it lies on.
    for (const char* slot : {"ItemParent/Inven_01", "ItemParent/Inven_12"}) {
        SCOPED_TRACE(slot);
        // Choosing a slot moves the take button, so it is measured again after each choice, first
        // for Inven_01 and then for Inven_12.
        corpse->OnClickHaveItem(*Under("Ingame_Corpse", slot)->GetComponent<ButtonProperty>());
        ExpectEachTakesItsFinger("Ingame_Corpse", {"btn_Get"}, &ScriptedBattleScene::Under);
    }
}

// --- the corpse ---

TEST_F(ScriptedBattleScene, TheFourthLootSlotIsTakenIntoTheScriptedBagAndAFullBagKeepsTheLoot) {
    Ingame_Corpse* corpse = Ingame_Corpse::inst();
    ASSERT_NE(corpse, nullptr);
    // Three slots of water and one of bread: if the wrong slot were taken, both the item and the
    // code l4 checked at the end would show it.
    const std::vector<FieldItem> loot = {dwtest::Item(dwtest::kWater, "l1"), dwtest::Item(dwtest::kWater, "l2"),
                                         dwtest::Item(dwtest::kWater, "l3"), dwtest::Item(dwtest::kBread, "l4")};
    // Sets up, opens and selects in one go. The ASSERTs inside leave just the lambda, which is
    // allowed because it returns nothing.
    auto open = [&] {
        corpse->SetupCorpsePlayer(201);
        corpse->SetupCorpseItems(&loot);
        corpse->openPopup();
        Frames(5);
        pf::SceneObject* fourth = Under("Ingame_Corpse", "ItemParent/Inven_04");
        ASSERT_NE(fourth, nullptr);
        corpse->OnClickHaveItem(*fourth->GetComponent<ButtonProperty>());
        // The index counts from 0, so slot Inven_04 is index 3.
        ASSERT_EQ(corpse->GetSelectedIndex(), 3);
    };
    // A reference to the player's own list, so filling or emptying it here changes what the corpse
    // sees at the next take.
    auto& bag = Player().inventory->FieldItems;

    // A full bag: refused, and the slot still holds the bread.
    bag.assign(6, dwtest::Item(dwtest::kWater, "held"));
    open();
    // Despite its name this is the take itself: it moves the selected loot into the bag if there
    // is room. Here 6 items are held, and 6 must remain.
    corpse->GetSelectedItem();
    EXPECT_EQ(bag.size(), 6u);
    EXPECT_FALSE(corpse->isGetItem);
    // A refused take leaves the corpse's skin number as it was set up, 201, and isGetItem false.
    EXPECT_EQ(corpse->EnemySkin, 201) << "the corpse can be looted again";
    ASSERT_NE(Under("Ingame_Corpse", "ItemParent/Inven_04"), nullptr);

    bag.clear();
    // The corpse has stayed open with its loot, so choosing the slot again is enough; calling
    // `open` would set the loot up afresh and hide a loss.
    corpse->OnClickHaveItem(*Under("Ingame_Corpse", "ItemParent/Inven_04")->GetComponent<ButtonProperty>());
    ASSERT_EQ(corpse->GetSelectedIndex(), 3);
    corpse->GetSelectedItem();
    // Exactly one item arrives, and the two checks below tell that it is the fourth: the bread,
    // with its own code.
    ASSERT_EQ(bag.size(), 1u);
    EXPECT_EQ(bag.front().item, dwtest::kBread);
    EXPECT_EQ(bag.front().fieldItemCode, "l4");
}

// --- the health rest ---

TEST_F(ScriptedBattleScene, TheHealthRestAddsTheRestPanelsRatePerSecondUntilItsEnd) {
    Ingame_Rest* rest = Ingame_Rest::inst();
    CastingUI* casting = CastingUI::Instance();
    ASSERT_NE(rest, nullptr);
    ASSERT_NE(casting, nullptr);
    // Set before the panel opens and the rest starts, since the casting time is worked out from
    // this rate.
    rest->healthTic = 3;
    rest->openPopup();
    Frames(5);
    pf::SceneObject* health = Under("Ingame_Rest", "Btn_02");
    ASSERT_NE(health, nullptr);
    auto* option = health->GetComponent<ButtonProperty>();
    ASSERT_NE(option, nullptr);

    // The button's option selects the kind of rest; the one on Btn_02 leads to HP_CURE.
    rest->OnClickStartRest(*option);
    EXPECT_EQ(casting->getCastingType(), CastingType::HP_CURE);
    // 50 / 3 is about 16.7, which is rounded up so that the last part of the missing health is
    // still covered.
    EXPECT_FLOAT_EQ(casting->p_needTime(), 17) << "50 missing at 3 a second, rounded up";
    Frames(25); // 2.5 s
    // Health is added per full second, not per frame: after 2.5 s two steps of 3 have run, 50 + 2
    // * 3 = 56. A steady flow would stand at 57.5.
    EXPECT_FLOAT_EQ(session->player->ability->health, 56);

    // Ended by hand after 2.5 of the 17 s, so that health is still missing and any step that went
    // on would show.
    casting->OnEnd();
    EXPECT_EQ(casting->getCastingType(), CastingType::NONE);
    // Two more seconds: a rest still running would add 6 and reach 62.
    Frames(20);
    EXPECT_FLOAT_EQ(session->player->ability->health, 56) << "nothing more once it has ended";
}

} // namespace
