// The developer unit panel: only in developer builds, and what its choices
// and checks do before a unit is offered.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/tables/EnemyGroupDB.h"
#include "data/tables/GameDB.h"
#include "data/tables/ItemDB.h"
#include "expedition/session/run/ZuPvEGameManager.h"
#include "expedition/session/units/ZuPvECharacter.h"
#include "expedition/session/units/ZuPvETeam.h"
#include "platform/lib/Json.h"
#include "tests/support/PvECharacterFixture.h"
#include "tests/support/SearchSceneFixture.h"
#include "tests/support/WidgetTaps.h"
#include "expedition/explore/scene/ZuUIP_SceneUI.h"
#include "expedition/explore/search/ZuUIP_SearchUI.h"
#include "expedition/explore/search/ZuUIP_Search_BattleStartUI.h"
#include "expedition/screens/team/ZuUIP_TeamUI.h"
#include "tests/support/ExpeditionScreenRoot.h"
#include "expedition/session/units/ZuPvEUnitKinds.h"
#include "platform/engine/TemplateBuilder.h"
#include "platform/lib/EnumTable.h"
#include "platform/ui/Grid.h"
#include "platform/ui/Label.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Sprite.h"
#include "expedition/explore/admin/ZuUIP_AdminUnit.h"
#include "expedition/session/scene/ZuPvEScene.h"
#include "platform/engine/Application.h"
#include "platform/engine/Finding.h"
#include "platform/engine/Transform.h"
#include "platform/ui/Panel.h"
#include "tests/expedition/NoticeSceneFixture.h"
#include "core/log/ZuFirebase.h"

namespace {

using Duskwarden::PvE::ZuUIP_AdminUnit;
using Duskwarden::PvE::ZuPvEScene;
using Duskwarden::PvE::ZuPvETeam;
using Duskwarden::PvE::ZuPvEGameManager;
using Duskwarden::PvE::ZuE_UNIT_CLASS;
using Duskwarden::PvE::ZuE_MASTERY_TYPE;
using Duskwarden::PvE::ZuE_MASTERY_RANK_TYPE;
using Duskwarden::PvE::ZuPvE_MasteryTypeExtension;
using Duskwarden::PvE::Zu_MasteryRankTypeExtention;
using Duskwarden::PvE::ZuE_EVENT_MESSAGE_ID;
using Duskwarden::PvE::ZuE_OBJECT_ID;

// The error lines logged while it lives (the scene fixture holds the engine).
class DevUnitErrors {
public:
    // The view holds `this`, so the object has to stay where it was made and must not be copied.
    // The text arrives as a string_view and is copied into a string to outlast the call.
    DevUnitErrors() {
        ZuFirebase::SetLineView([this](std::string_view text, dw::LogLevel level) {
            if (level == dw::LogLevel::Error) lines.emplace_back(text);
        });
    }
    // An empty view goes in so that no later log line calls into the dead object; a view set
    // before this one is not put back.
    ~DevUnitErrors() { ZuFirebase::SetLineView({}); }
    std::vector<std::string> Errors() const { return lines; }

private:
    std::vector<std::string> lines;
};

// The panel under the scene's root: its window (hidden), the class grid in
// its scroll view, the level label, the five grade buttons with their labels
// and the two mastery sprites.
ZuUIP_AdminUnit* DevUnitPanelOn(bool developer) {
    // The flag is set before the component exists, since the panel does not stay outside developer
    // builds. It outlives the scene, so both fixtures set it back to false in TearDown.
    pf::Application::SetDevelopmentBuild(developer);
    auto* scene = pf::FindObjectOfType<ZuPvEScene>(true);
    // ASSERT_NE returns no value and cannot be used in a function that returns a pointer, so the
    // check is an EXPECT with its own return.
    EXPECT_NE(scene, nullptr);
    if (!scene) return nullptr;
    const auto child = [](pf::SceneObject& parent, const std::string& name) {
        return pf::CreateChild(parent, name, pf::TemplateRoot::UI);
    };
    pf::SceneObject* root = child(*scene->gameObject(), "AdminUnit");
    pf::SceneObject* panel = child(*root, "Window");
    panel->AddComponent<pf::ui::Panel>();
    pf::SceneObject* view = child(*panel, "ScrollView_UnitClass");
    view->AddComponent<pf::ui::ScrollView>();
    child(*view, "Grid")->AddComponent<pf::ui::Grid>();
    child(*panel, "Label_Level")->AddComponent<pf::ui::Label>();
    for (const char* grade : {"GRADE_COMMON", "GRADE_UNCOMMON", "GRADE_RARE", "GRADE_EPIC", "GRADE_LEGEND"})
        child(*child(*panel, grade), "Label")->AddComponent<pf::ui::Label>();
    child(*panel, "Sprite_Mastery")->AddComponent<pf::ui::Sprite>();
    child(*panel, "Sprite_MasteryRank")->AddComponent<pf::ui::Sprite>();
    child(*panel, "Btn_CreateEnemy");
    panel->SetActive(false);
    // Added after the whole tree is built, so that the children are there when Initialize runs.
    // Their names are also the paths that the tests look up and tap, such as Window/GRADE_RARE.
    auto* admin = root->AddComponent<ZuUIP_AdminUnit>();
    admin->Initialize();
    return admin;
}

// Punch templates whose one weapon tells them apart: 901 the ally's (every
// step), 902 the enemy's (step 1), 903 the boss's. The enemy's comes first:
// the enemy lookup takes the first template of the step, whatever its code.
void InstallDevUnitTables() {
    // The unit tables go in first, so the item and enemy group tables set below are the ones that
    // stand.
    dwtest::InstallUnitTables();
    ItemDB::Model items;
    for (const std::int32_t code : {901, 902, 903})
        items.items.push_back(dwtest::ItemRow(code, Duskwarden::Model::ItemType::WEAPON, {},
                                              Duskwarden::Model::ZuE_WEAPON_TYPE::PUNCH));
    GameDB::set_item(std::make_shared<ItemDB>(std::move(items)));
    // Entry 20001 and the loop's 11001 share idx 1, so an enemy gets weapon 902 because 20001
    // stands first in the list. The array is left open here; each entry of the loop brings its own
    // leading comma, and the end is closed after it.
    std::string templates =
        R"({"expeditionEquipTemplate":[{"cod":20001,"wtp":7,"idx":1,"its":[902]},{"cod":52000,"wtp":7,"idx":0,"its":[903]})";
    for (int step = 1; step <= 10; ++step)
        templates += R"(,{"cod":)" + std::to_string(11000 + step) + R"(,"wtp":7,"idx":)" + std::to_string(step) +
                     R"(,"its":[901]})";
    templates += "]}";
    GameDB::set_enemyGroup(std::make_shared<EnemyGroupDB>(pf::FromJson<EnemyGroupDB::Model>(templates)));
}

// A missing label object gives a default colour, so a wrong path does not end in a null access.
pf::Color DevUnitLabelColour(const ZuUIP_AdminUnit& admin, const std::string& button) {
    pf::Transform* at = admin.transform()->Find("Window/" + button + "/Label");
    return at ? at->gameObject()->GetComponent<pf::ui::Label>()->GetColor() : pf::Color{};
}

std::string DevUnitSprite(const ZuUIP_AdminUnit& admin, const std::string& name) {
    pf::Transform* at = admin.transform()->Find("Window/" + name);
    return at ? at->gameObject()->GetComponent<pf::ui::Sprite>()->SpriteName() : std::string("(none)");
}

constexpr pf::Color kDevUnitGreen{0.f, 1.f, 0.f, 1.f};
constexpr pf::Color kDevUnitWhite{1.f, 1.f, 1.f, 1.f};

class DevUnitPanelTest : public dwtest::NoticeSceneFixture {
protected:
    void TearDown() override {
        pf::Application::SetDevelopmentBuild(false);
        dwtest::NoticeSceneFixture::TearDown();
    }
    ZuUIP_AdminUnit* Build(bool developer) {
        ZuUIP_AdminUnit* admin = DevUnitPanelOn(developer);
        // The steps let a removal take effect: with `developer` false the panel is gone after them
        // and the returned pointer must not be used.
        Step(2);
        return admin;
    }
};

TEST_F(DevUnitPanelTest, ThePanelIsGoneOutsideDeveloperBuilds) {
    Build(false);
    EXPECT_EQ(pf::FindObjectOfType<ZuUIP_AdminUnit>(true), nullptr);
    // The same scene with the flag set keeps its panel, so it is the flag that decides.
    Build(true);
    EXPECT_NE(pf::FindObjectOfType<ZuUIP_AdminUnit>(true), nullptr);
}

TEST_F(DevUnitPanelTest, LevelStaysWithinOneAndAHundred) {
    ZuUIP_AdminUnit* admin = Build(true);
    // OnSelect_Level adds to the level. From 1, nine steps of 10 give 91; the tenth would give 101
    // and is held at 100, and -1000 stops at 1.
    for (int i = 0; i < 9; ++i) admin->OnSelect_Level(10);
    EXPECT_EQ(admin->p_level(), 91);
    admin->OnSelect_Level(10);
    EXPECT_EQ(admin->p_level(), 100);
    admin->OnSelect_Level(10);
    EXPECT_EQ(admin->p_level(), 100);
    admin->OnSelect_Level(-1000);
    EXPECT_EQ(admin->p_level(), 1);
}

TEST_F(DevUnitPanelTest, OpeningClearsAndBackClosesOnlyAShownPanel) {
    ZuUIP_AdminUnit* admin = Build(true);
    // The window is still hidden, so there is nothing to close and the answer is false.
    EXPECT_FALSE(admin->OnBack());
    admin->OnSelect_UnitGrade(203);
    admin->OnSelect_Mastery(ZuE_MASTERY_TYPE::BOW);
    admin->OnSelect_MasteryRank(ZuE_MASTERY_RANK_TYPE::D);
    // The choices above were made while the window was hidden, and opening drops them. The mastery
    // goes back to PUNCH and the table of ranks to its seven entries, with BOW at F again rather
    // than D.
    admin->OpenAdmin();
    EXPECT_TRUE(admin->IsPanelShown());
    EXPECT_EQ(admin->p_unitGrade(), ZuE_UNIT_GRADE::NONE);
    EXPECT_EQ(admin->p_masteryType(), ZuE_MASTERY_TYPE::PUNCH);
    EXPECT_EQ(admin->p_dicMastery().size(), 7u);
    EXPECT_EQ(admin->p_dicMastery().at(ZuE_MASTERY_TYPE::BOW), ZuE_MASTERY_RANK_TYPE::F);
    EXPECT_TRUE(admin->OnBack());
    EXPECT_FALSE(admin->IsPanelShown());
    EXPECT_FALSE(admin->OnBack());
}

TEST_F(DevUnitPanelTest, CreatingWithoutAClassOrGradeLogsAndChangesNothing) {
    ZuUIP_AdminUnit* admin = Build(true);
    admin->OpenAdmin();
    {
        DevUnitErrors log;
        // Class and grade are both missing here, yet one line is logged: the class is checked
        // first and ends the build.
        EXPECT_EQ(admin->BuildTeam(true), nullptr);
        EXPECT_EQ(log.Errors(), std::vector<std::string>{"Invalid ZuE_UNIT_CLASS. ZuE_UNIT_CLASS[NONE]"});
    }
    admin->OnSelect_UnitClass(ZuE_UNIT_CLASS::ZIVIDU);
    admin->OnSelect_UnitGrade(105); // below the grades of a unit: ignored
    EXPECT_EQ(admin->p_unitGrade(), ZuE_UNIT_GRADE::NONE);
    {
        DevUnitErrors log;
        // The class is valid by now, so the grade is what stops it. Each log lives in its own
        // block, so that the exact comparison sees the lines of one call.
        admin->CreateAlly();
        EXPECT_EQ(log.Errors(), std::vector<std::string>{"Invalid ZuE_UNIT_GRADE. ZuE_UNIT_GRADE[NONE]"});
    }
    // A refused unit leaves the panel and the choices as they were.
    EXPECT_TRUE(admin->IsPanelShown());
    EXPECT_EQ(admin->p_unitClass(), ZuE_UNIT_CLASS::ZIVIDU);
}

TEST_F(DevUnitPanelTest, AnEnemyBossGetsTheBossTemplateAndAnAllyAlwaysTheAllyOne) {
    InstallDevUnitTables();
    ZuUIP_AdminUnit* admin = Build(true);
    struct Case {
        const char* what;
        ZuE_UNIT_CLASS unitClass;
        bool ally;
        std::int32_t weapon;
    };
    // The boss template is chosen by class and side together: the same boss class gets 903 as an
    // enemy and 901 as an ally.
    const std::vector<Case> cases = {
        {"an enemy", ZuE_UNIT_CLASS::ZIVIDU, false, 902},
        {"an enemy boss", ZuE_UNIT_CLASS::BOSS_ZIVIDU, false, 903},
        {"an ally", ZuE_UNIT_CLASS::ZIVIDU, true, 901},
        {"a boss as an ally", ZuE_UNIT_CLASS::BOSS_ZIVIDU, true, 901},
    };
    for (const Case& c : cases) {
        // Drops the choices of the case before. OnSelect_Level adds to the level, so without this
        // it would grow from case to case.
        admin->Clear();
        admin->OnSelect_UnitClass(c.unitClass);
        admin->OnSelect_UnitGrade(201);
        admin->OnSelect_Level(2);
        // Collects while the team is built, so a failed case prints why no unit came out.
        DevUnitErrors errors;
        const auto team = admin->BuildTeam(c.ally);
        ASSERT_NE(team, nullptr) << c.what << ": " << ::testing::PrintToString(errors.Errors());
        const auto unit = team->GetCharacter(ZuPvETeam::CharacterID::FIRST);
        ASSERT_NE(unit, nullptr) << c.what;
        EXPECT_TRUE(unit->IsEquipItem(c.weapon)) << c.what << ": " << ::testing::PrintToString(errors.Errors());
    }
}

TEST_F(DevUnitPanelTest, TheGridHoldsEveryClassAndMarksTheChosenOne) {
    ZuUIP_AdminUnit* admin = Build(true);
    const std::vector<ZuE_UNIT_CLASS> members = PfEnumTable(ZuE_UNIT_CLASS::NONE).Values();
    const std::vector<ZuUIP_AdminUnit::UnitClasssItem*> items = admin->p_classItems();
    ASSERT_EQ(items.size(), members.size() - 1); // all but NONE
    // Moves on just for members that have an item, so the comparison also demands that the grid
    // keeps the order of the enum table.
    std::size_t at = 0;
    for (const ZuE_UNIT_CLASS member : members) {
        if (member == ZuE_UNIT_CLASS::NONE) continue;
        ZuUIP_AdminUnit::UnitClasssItem* item = items[at++];
        EXPECT_EQ(item->gameObject()->Name(), PfEnumTable(member).ToString(member));
        EXPECT_EQ(item->Get(), member);
        EXPECT_EQ(item->p_label()->Width(), 180);
        EXPECT_EQ(item->p_label()->Height(), 25);
        EXPECT_EQ(item->p_label()->Depth(), 21);
    }

    // The second item is tapped, so marking the first by default would not pass. The item's object
    // name is the class name and completes the path.
    dwtest::TapWidget(admin, ("Window/ScrollView_UnitClass/Grid/" + items[1]->gameObject()->Name()).c_str());
    EXPECT_EQ(admin->p_unitClass(), items[1]->Get());
    for (std::size_t i = 0; i < items.size(); ++i)
        EXPECT_EQ(items[i]->p_label()->GetColor(), i == 1 ? kDevUnitGreen : kDevUnitWhite) << i;
    // A label that names no class, and no item at all, are ignored.
    items[0]->p_label()->SetText("NOT_A_CLASS");
    // The class of an item follows its label: Get reads the text back, and a text that is no class
    // gives NONE.
    EXPECT_EQ(items[0]->Get(), ZuE_UNIT_CLASS::NONE);
    admin->OnSelect_UnitClass(items[0]);
    admin->OnSelect_UnitClass(static_cast<ZuUIP_AdminUnit::UnitClasssItem*>(nullptr));
    EXPECT_EQ(admin->p_unitClass(), items[1]->Get());
    EXPECT_EQ(items[1]->p_label()->GetColor(), kDevUnitGreen);

    admin->OpenAdmin();
    EXPECT_EQ(admin->p_unitClass(), ZuE_UNIT_CLASS::NONE);
    EXPECT_EQ(items[1]->p_label()->GetColor(), kDevUnitWhite);
}

TEST_F(DevUnitPanelTest, GradeLevelAndMasteryShowOnTheirLabelsAndSprites) {
    ZuUIP_AdminUnit* admin = Build(true);
    const char* grades[] = {"GRADE_COMMON", "GRADE_UNCOMMON", "GRADE_RARE", "GRADE_EPIC", "GRADE_LEGEND"};
    auto* level = admin->transform()->Find("Window/Label_Level")->gameObject()->GetComponent<pf::ui::Label>();
    EXPECT_EQ(level->Text(), "1");
    EXPECT_EQ(DevUnitSprite(*admin, "Sprite_Mastery"), ZuPvE_MasteryTypeExtension::GetIconName(ZuE_MASTERY_TYPE::PUNCH));
    EXPECT_EQ(DevUnitSprite(*admin, "Sprite_MasteryRank"),
              Zu_MasteryRankTypeExtention::GetMainRankSprName(ZuE_MASTERY_RANK_TYPE::F));

    dwtest::TapWidget(admin, "Window/GRADE_RARE");
    EXPECT_EQ(admin->p_unitGrade(), ZuE_UNIT_GRADE::GRADE_RARE);
    for (const char* grade : grades)
        EXPECT_EQ(DevUnitLabelColour(*admin, grade), std::string(grade) == "GRADE_RARE" ? kDevUnitGreen : kDevUnitWhite)
            << grade;
    admin->OnSelect_UnitGrade(200); // below the grades: nothing moves
    EXPECT_EQ(DevUnitLabelColour(*admin, "GRADE_RARE"), kDevUnitGreen);

    // Eleven steps of 10 from 1 would make 111; the label shows the held value, 100.
    for (int i = 0; i < 11; ++i) admin->OnSelect_Level(10);
    EXPECT_EQ(level->Text(), "100");

    // The kind goes first, because a rank is stored for the kind chosen at that moment: D lands on
    // BOW, and GUN keeps its F.
    admin->OnSelect_Mastery(ZuE_MASTERY_TYPE::BOW);
    admin->OnSelect_MasteryRank(ZuE_MASTERY_RANK_TYPE::D);
    EXPECT_EQ(DevUnitSprite(*admin, "Sprite_Mastery"), ZuPvE_MasteryTypeExtension::GetIconName(ZuE_MASTERY_TYPE::BOW));
    EXPECT_EQ(DevUnitSprite(*admin, "Sprite_MasteryRank"),
              Zu_MasteryRankTypeExtention::GetMainRankSprName(ZuE_MASTERY_RANK_TYPE::D));
    // Back to a kind still at F: the rank sprite follows the kind.
    admin->OnSelect_Mastery(ZuE_MASTERY_TYPE::GUN);
    EXPECT_EQ(DevUnitSprite(*admin, "Sprite_MasteryRank"),
              Zu_MasteryRankTypeExtention::GetMainRankSprName(ZuE_MASTERY_RANK_TYPE::F));

    admin->CloseAdmin();
    EXPECT_EQ(level->Text(), "1");
    for (const char* grade : grades) EXPECT_EQ(DevUnitLabelColour(*admin, grade), kDevUnitWhite) << grade;
    EXPECT_EQ(DevUnitSprite(*admin, "Sprite_Mastery"), ZuPvE_MasteryTypeExtension::GetIconName(ZuE_MASTERY_TYPE::PUNCH));
}

// A battle against the built unit at once, on the search's real machine.
class DevUnitEnemyTest : public dwtest::SearchSceneFixture {
protected:
    void SetUp() override {
        dwtest::SearchSceneFixture::SetUp();
        InstallDevUnitTables();
        // The screen root gets the search screen with its battle-start banner
        // and the search and battle team panel, and is set up as the scene
        // does for a signed-in player.
        pf::SceneObject* screens = dwtest::ExpeditionScreenRootObject();
        ASSERT_NE(screens, nullptr);
        pf::SceneObject* search = pf::CreateChild(*screens, "UIP_Search", pf::TemplateRoot::UI);
        search->AddComponent<Duskwarden::PvE::ZuUIP_SearchUI>();
        pf::CreateChild(*search, "BattleStart", pf::TemplateRoot::UI)
            ->AddComponent<Duskwarden::PvE::ZuUIP_Search_BattleStartUI>();
        pf::SceneObject* panel =
            pf::CreateChild(*screens, Duskwarden::PvE::ZuUIP_SceneUI::CHILD_TEAM_INFO, pf::TemplateRoot::UI);
        // The layout is built before the component is added, and both screens are in place before
        // the root's Initialize below.
        Duskwarden::PvE::ZuUIP_TeamUI::BuildLayout(*panel);
        teamPanel = panel->AddComponent<Duskwarden::PvE::ZuUIP_TeamUI>();
        ui = screens->GetComponent<Duskwarden::PvE::ZuUIP_SceneUI>();
        ASSERT_NE(ui, nullptr);
        ui->Initialize();
        ui->SetActive(true);
        ui->p_uiSearch()->SetActive(true); // during a search its screen shows
        banner = ui->p_uiSearch()->p_uiBattleStartUI();
        ASSERT_NE(banner, nullptr);
        // The handler notes that the battle screen was asked for. Its token is kept because the
        // event does not belong to this fixture, and TearDown has to remove the handler.
        battleShowing = ZuPvEScene::BattleScreenShowing().Add([this] { calls.push_back("battle screen"); });
        run->ChangeState_Search("Ready2Action");
        Settle();
        // Whatever the setup posted is dropped, so that ClosePopups counts the test's own
        // messages.
        posted.clear();
        admin = DevUnitPanelOn(true);
        Settle();
    }
    void TearDown() override {
        // The handler holds `this`, so it has to go before the fixture does.
        ZuPvEScene::BattleScreenShowing().Remove(battleShowing);
        pf::Application::SetDevelopmentBuild(false);
        dwtest::SearchSceneFixture::TearDown();
    }
    // Matches event and receiver together, so a close sent to some other object does not count.
    // Both tests call Settle before they ask.
    std::size_t ClosePopups() const {
        std::size_t count = 0;
        for (const Duskwarden::Event::ZuEventMessage& m : posted)
            if (m.eventId == static_cast<std::int32_t>(ZuE_EVENT_MESSAGE_ID::ALL_CLOSE_POPUP) &&
                m.receiverId == static_cast<std::int32_t>(ZuE_OBJECT_ID::SCENE_UI))
                ++count;
        return count;
    }

    ZuUIP_AdminUnit* admin = nullptr;
    Duskwarden::PvE::ZuUIP_SceneUI* ui = nullptr;
    Duskwarden::PvE::ZuUIP_TeamUI* teamPanel = nullptr;
    Duskwarden::PvE::ZuUIP_Search_BattleStartUI* banner = nullptr;
    pf::EventToken battleShowing{};
    std::vector<std::string> calls;
};

TEST_F(DevUnitEnemyTest, TheBattleStartsAfterTheBannerWithTheBossFlagOfTheNewTeam) {
    struct Case {
        const char* what;
        ZuE_UNIT_CLASS unitClass;
        bool boss;
    };
    const std::vector<Case> cases = {
        {"an enemy", ZuE_UNIT_CLASS::ZIVIDU, false},
        {"a boss", ZuE_UNIT_CLASS::BOSS_ZIVIDU, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The case before left the search in a battle, so each one returns to the search state
        // first.
        run->ChangeState_Search("Ready2Action");
        Settle();
        posted.clear();
        calls.clear();
        // Puts the panel into another mode than Battle, so the check after the tap sees a real
        // change on the second round too.
        teamPanel->SetTeamInfo(nullptr, Duskwarden::PvE::ZuUIP_TeamUI::ZuE_UI_TYPE::Expedition);
        // A save left by the case before would let the load below succeed without a new one.
        ZuPvEGameManager::Delete(ZuPvEGameManager::KEY::BattleEnemy);
        // The list can already hold teams, so the check is for one more than before.
        const std::size_t teams = run->enemies.size();
        // Opening clears the choices, so it comes before them.
        admin->OpenAdmin();
        admin->OnSelect_UnitClass(c.unitClass);
        admin->OnSelect_UnitGrade(201);
        dwtest::TapWidget(admin, "Window/Btn_CreateEnemy");

        EXPECT_EQ(State(), "EnemySpotted");
        EXPECT_EQ(teamPanel->p_uIType(), Duskwarden::PvE::ZuUIP_TeamUI::ZuE_UI_TYPE::Battle) << "the team for battle";
        EXPECT_TRUE(banner->p_isPlay());
        EXPECT_TRUE(calls.empty()) << "the battle waits for the banner";
        ASSERT_EQ(run->enemies.size(), teams + 1);
        EXPECT_EQ(run->enemies.back()->GetCharacter(ZuPvETeam::CharacterID::FIRST)->IsBoss(), c.boss);
        const auto saved = ZuPvEGameManager::Load_BattleEnemy();
        ASSERT_NE(saved, nullptr);
        EXPECT_EQ(saved->GetCharacter(ZuPvETeam::CharacterID::FIRST)->p_Class, c.unitClass);
        EXPECT_FALSE(admin->IsPanelShown());
        EXPECT_EQ(admin->p_unitClass(), ZuE_UNIT_CLASS::NONE);
        // The close message is counted after Settle, and exactly one is expected for the one tap.
        Settle();
        EXPECT_EQ(ClosePopups(), 1u);

        // Frames run until the banner ends. The limit of 200 turns a banner that never ends into a
        // failure at the next line instead of an endless loop.
        for (int i = 0; i < 200 && banner->p_isPlay(); ++i) Frame();
        EXPECT_FALSE(banner->p_isPlay());
        EXPECT_EQ(calls, std::vector<std::string>{"battle screen"});
    }
}

TEST_F(DevUnitEnemyTest, WithoutAClassNothingStarts) {
    // Cleared first, so that HasKey at the end speaks for this call.
    ZuPvEGameManager::Delete(ZuPvEGameManager::KEY::BattleEnemy);
    admin->OpenAdmin();
    // A valid grade leaves the class as the one thing missing.
    admin->OnSelect_UnitGrade(201);
    const std::size_t teams = run->enemies.size();
    admin->CreateEnemy();
    Settle();
    EXPECT_TRUE(Logged("Invalid ZuE_UNIT_CLASS. ZuE_UNIT_CLASS[NONE]"));
    // The refusal comes before any effect: no state change, popup message, team or save, and the
    // panel stays open with the error logged.
    EXPECT_EQ(State(), "Ready2Action");
    EXPECT_TRUE(calls.empty());
    EXPECT_EQ(ClosePopups(), 0u);
    EXPECT_EQ(run->enemies.size(), teams);
    EXPECT_FALSE(ZuPvEGameManager::HasKey(ZuPvEGameManager::KEY::BattleEnemy));
    EXPECT_TRUE(admin->IsPanelShown());
}

} // namespace
