// The ranking screen's category buttons are the lobby's difficulty buttons:
// the application's player of the ranking's role puts one on a button object, label it from the
// category's name, run the choice on a tap and show the selection.
#include <gtest/gtest.h>

#include <string>

#include "app/Registration.h"
#include "core/app/Roles.h"
#include "core/text/LocalizationDB.h"
#include "expedition/screens/ranking/ExpeditionDifficultyButtons.h"
#include "lobby/gameready/ZuUIL_GameReadyPart_PvE.h"
#include "platform/engine/Application.h"
#include "platform/engine/Engine.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/TemplateBuilder.h"
#include "platform/lib/DateTime.h"
#include "platform/ui/Label.h"
#include "tests/support/EmptyScene.h"
#include "ui/base/ZuUIButton.h"

namespace {

class ExpeditionRankingRolesTest : public ::testing::Test {
protected:
    void TearDown() override { pf::Application::Reset(); }
    pf::Engine engine;
};

TEST_F(ExpeditionRankingRolesTest, ACategoryButtonIsTheLobbysDifficultyButton) {
    dwtest::StartInEmptyScene();
    app::RegisterGameModules({});
    auto* buttons = dw::RoleOf<dw::ExpeditionDifficultyButtons>();
    ASSERT_NE(buttons, nullptr);

    pf::SceneObject* object = pf::SceneObject::CreateUI("Normal");
    auto* selected = pf::CreateChild(*object, "Selected", pf::TemplateRoot::UI);
    auto* unselected = pf::CreateChild(*object, "UnSelected", pf::TemplateRoot::UI);
    auto* selectedLabel = pf::CreateChild(*selected, "Label", pf::TemplateRoot::UI)->AddComponent<pf::ui::Label>();
    auto* unselectedLabel = pf::CreateChild(*unselected, "Label", pf::TemplateRoot::UI)->AddComponent<pf::ui::Label>();

    int chosen = 0;
    buttons->SetData(*object, "Normal", [&] { ++chosen; });
    ASSERT_NE(object->GetComponent<ZuPvE_DifficultyButton>(), nullptr);
    const std::string text = LocalizationDB::Dynamic("PVE_DIFFICULTY_NORMAL_BTN_LABEL_01");
    EXPECT_EQ(selectedLabel->Text(), text);
    EXPECT_EQ(unselectedLabel->Text(), text);

    auto* button = object->GetComponent<ZuUIButton>();
    ASSERT_NE(button, nullptr);
    button->_time = pf::DateTime::MinValue;
    button->OnClick();
    EXPECT_EQ(chosen, 1);

    buttons->SetSelect(*object, true);
    EXPECT_TRUE(selected->ActiveSelf());
    EXPECT_FALSE(unselected->ActiveSelf());
    buttons->SetSelect(*object, false);
    EXPECT_FALSE(selected->ActiveSelf());
    EXPECT_TRUE(unselected->ActiveSelf());
    // The same object keeps its one button.
    buttons->SetData(*object, "Normal", [&] { chosen += 10; });
    EXPECT_EQ(object->GetComponents<ZuPvE_DifficultyButton>().size(), 1u);
}

} // namespace
