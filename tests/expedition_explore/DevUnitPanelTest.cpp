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
#include "expedition/explore/admin/ZuUIP_AdminUnit.h"
#include "expedition/session/scene/ZuPvEScene.h"
#include "platform/engine/Application.h"
#include "platform/engine/Finding.h"
#include "platform/engine/Transform.h"
#include "platform/ui/Panel.h"
#include "tests/expedition_explore/NoticeSceneFixture.h"
#include "core/log/ZuFirebase.h"

namespace {

using namespace Duskwarden::PvE;

// The error lines logged while it lives (the scene fixture holds the engine).
class DevUnitErrors {
public:
    // The view keeps a pointer to this object, so the object must stay where it was built while
    // the view is set. Setting a view replaces the one before, so two of these should not overlap;
    // the tests keep each in its own scope.
    DevUnitErrors() {
        ZuFirebase::SetLineView([this](std::string_view text, dw::LogLevel level) {
            if (level == dw::LogLevel::Error) lines.emplace_back(text);
        });
    }
    // An empty view takes the place of the one that points here, so lines logged later do not
    // reach a destroyed object.
    ~DevUnitErrors() { ZuFirebase::SetLineView({}); }
    std::vector<std::string> Errors() const { return lines; }

private:
    // Texts of error lines only, in the order logged; other levels are dropped, so a test can
    // compare the whole list.
    std::vector<std::string> lines;
};

// Adds a panel to the scene that the base fixture loads. Each test calls Build for itself, because
// the kind of build has to be chosen before the panel exists.
class DevUnitPanelTest : public dwtest::NoticeSceneFixture {
protected:
    // The developer flag is static and would outlive the test, so it goes back to false whatever
    // Build set.
    void TearDown() override {
        pf::Application::SetDevelopmentBuild(false);
        dwtest::NoticeSceneFixture::TearDown();
    }
    // Sets the flag first, so the panel sees the right kind of build from its creation on, then
    // hangs a root with a hidden "Window" child under the scene and steps the scene before
    // returning. With false the component can no longer be found afterwards, so the returned
    // pointer must not be used in that case.
    ZuUIP_AdminUnit* Build(bool developer) {
        pf::Application::SetDevelopmentBuild(developer);
        auto* scene = pf::FindObjectOfType<ZuPvEScene>(true);
        EXPECT_NE(scene, nullptr);
        pf::SceneObject* root = pf::CreateChild(*scene->gameObject(), "AdminUnit", pf::TemplateRoot::UI);
        pf::SceneObject* panel = pf::CreateChild(*root, "Window", pf::TemplateRoot::UI);
        panel->AddComponent<pf::ui::Panel>();
        panel->SetActive(false);
        auto* admin = root->AddComponent<ZuUIP_AdminUnit>();
        admin->Initialize();
        Step(2);
        return admin;
    }
};

TEST_F(DevUnitPanelTest, ThePanelIsGoneOutsideDeveloperBuilds) {
    // The order matters: the developer panel built second would otherwise still be there and the
    // null check would fail.
    Build(false);
    EXPECT_EQ(pf::FindObjectOfType<ZuUIP_AdminUnit>(true), nullptr);
    Build(true);
    EXPECT_NE(pf::FindObjectOfType<ZuUIP_AdminUnit>(true), nullptr);
}

TEST_F(DevUnitPanelTest, LevelStaysWithinOneAndAHundred) {
    ZuUIP_AdminUnit* admin = Build(true);
    // The level starts at 1, so nine steps of 10 give 91. The tenth would give 101 and is held at
    // 100, and -1000 is held at 1.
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
    EXPECT_FALSE(admin->OnBack());
    // Choices are made while the panel is closed, so the checks after OpenAdmin prove that opening
    // resets them: the grade to NONE, the mastery type to PUNCH and the BOW rank from D back to F.
    admin->OnSelect_UnitGrade(203);
    admin->OnSelect_Mastery(ZuE_MASTERY_TYPE::BOW);
    admin->OnSelect_MasteryRank(ZuE_MASTERY_RANK_TYPE::D);
    admin->OpenAdmin();
    EXPECT_TRUE(admin->IsPanelShown());
    EXPECT_EQ(admin->p_unitGrade(), ZuE_UNIT_GRADE::NONE);
    EXPECT_EQ(admin->p_masteryType(), ZuE_MASTERY_TYPE::PUNCH);
    // Clearing refills the ranks instead of emptying the map, so all seven masteries have an entry
    // and at() finds BOW.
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
        // Class and grade are both missing here, yet exactly one line is expected: the class is
        // checked first and ends the attempt.
        EXPECT_EQ(admin->BuildTeam(true), nullptr);
        EXPECT_EQ(log.Errors(), std::vector<std::string>{"Invalid ZuE_UNIT_CLASS. ZuE_UNIT_CLASS[NONE]"});
    }
    admin->OnSelect_UnitClass(ZuE_UNIT_CLASS::ZIVIDU);
    admin->OnSelect_UnitGrade(105); // below the grades of a unit: ignored
    EXPECT_EQ(admin->p_unitGrade(), ZuE_UNIT_GRADE::NONE);
    {
        DevUnitErrors log;
        // With the class now set, the attempt gets as far as the grade, which is still NONE
        // because 105 was ignored.
        admin->CreateAlly();
        EXPECT_EQ(log.Errors(), std::vector<std::string>{"Invalid ZuE_UNIT_GRADE. ZuE_UNIT_GRADE[NONE]"});
    }
    // A refused unit leaves the panel and the choices as they were.
    EXPECT_TRUE(admin->IsPanelShown());
    EXPECT_EQ(admin->p_unitClass(), ZuE_UNIT_CLASS::ZIVIDU);
}

// Punch templates whose one weapon tells them apart: 901 the ally's (every
// step), 902 the enemy's (step 1), 903 the boss's.
TEST_F(DevUnitPanelTest, AnEnemyBossGetsTheBossTemplateAndAnAllyAlwaysTheAllyOne) {
    // The item and template tables are set after the shared ones, so the rows written below are in
    // force.
    dwtest::InstallUnitTables();
    ItemDB::Model items;
    for (const std::int32_t code : {901, 902, 903})
        items.items.push_back(dwtest::ItemRow(code, Duskwarden::Model::ItemType::WEAPON, {},
                                              Duskwarden::Model::ZuE_WEAPON_TYPE::PUNCH));
    GameDB::set_item(std::make_shared<ItemDB>(std::move(items)));
    // The enemy's first: the enemy lookup takes the first template of the
    // step, whatever its code.
    std::string templates =
        R"({"expeditionEquipTemplate":[{"cod":20001,"wtp":7,"idx":1,"its":[902]},{"cod":52000,"wtp":7,"idx":0,"its":[903]})";
    // Appends ten ally rows, codes 11001 to 11010 for steps 1 to 10. Each begins with a comma
    // because the array opened above already holds two rows; the text is valid JSON only once the
    // closing brackets are added after the loop.
    for (int step = 1; step <= 10; ++step)
        templates += R"(,{"cod":)" + std::to_string(11000 + step) + R"(,"wtp":7,"idx":)" + std::to_string(step) +
                     R"(,"its":[901]})";
    templates += "]}";
    GameDB::set_enemyGroup(std::make_shared<EnemyGroupDB>(pf::FromJson<EnemyGroupDB::Model>(templates)));

    ZuUIP_AdminUnit* admin = Build(true);
    struct Case {
        const char* what;
        ZuE_UNIT_CLASS unitClass;
        bool ally;
        std::int32_t weapon;
    };
    // The last row separates the two conditions: the class is a boss, but the ally flag decides,
    // so weapon 901 is expected and not 903.
    const std::vector<Case> cases = {
        {"an enemy", ZuE_UNIT_CLASS::ZIVIDU, false, 902},
        {"an enemy boss", ZuE_UNIT_CLASS::BOSS_ZIVIDU, false, 903},
        {"an ally", ZuE_UNIT_CLASS::ZIVIDU, true, 901},
        {"a boss as an ally", ZuE_UNIT_CLASS::BOSS_ZIVIDU, true, 901},
    };
    for (const Case& c : cases) {
        // One panel serves all the cases, so the choices of the previous case are cleared before
        // the new ones are made.
        admin->Clear();
        admin->OnSelect_UnitClass(c.unitClass);
        admin->OnSelect_UnitGrade(201);
        // Level 2 has to fall in step 1 for the enemy case. In step 2 the first row would be
        // 11002, and the enemy would carry 901 instead of 902.
        admin->OnSelect_Level(2);
        // Created after the choices, so the failure messages show only what was logged from
        // BuildTeam on.
        DevUnitErrors errors;
        const auto team = admin->BuildTeam(c.ally);
        ASSERT_NE(team, nullptr) << c.what << ": " << ::testing::PrintToString(errors.Errors());
        const auto unit = team->GetCharacter(ZuPvETeam::CharacterID::FIRST);
        ASSERT_NE(unit, nullptr) << c.what;
        // The weapon is the evidence of which template was used, since each of the three carries a
        // different one.
        EXPECT_TRUE(unit->IsEquipItem(c.weapon)) << c.what << ": " << ::testing::PrintToString(errors.Errors());
    }
}

} // namespace
