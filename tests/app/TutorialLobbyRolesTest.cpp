// The lobby tutorials' role as the application plays it with the real
// screens: the collection's scroll to a product, a perk row unlocked, and the
// answers while a screen is not loaded.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/Registration.h"
#include "core/app/Roles.h"
#include "core/ui/ZuUIManager.h"
#include "data/records/OwnedGoods.h"
#include "features/characters/collection/ZuUIL_Collection.h"
#include "lobby/research/ZuUIL_Experiment_Perk_Edit_Select_Popup.h"
#include "platform/engine/Application.h"
#include "platform/engine/Engine.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Time.h"
#include "tests/support/EmptyScene.h"
#include "tutorial/scripted/TutorialLobbyScreens.h"

namespace {

using Duskwarden::Model::GoodsType;
using Duskwarden::Model::InvenGoods;

// The role is fetched from the registry, as the application does it, so the test also covers its
// registration. It runs against the real screen classes, and time moves by hand-driven frames.
class TutorialLobbyRolesTest : public ::testing::Test {
protected:
    void SetUp() override {
        pf::Time::UseManualClock();
        dwtest::StartInEmptyScene();
        // Registration must come before the RoleOf lookup in the next step, which reads what the
        // modules registered.
        app::RegisterGameModules({});
        screens = dw::RoleOf<dw::TutorialLobbyScreens>();
        ASSERT_NE(screens, nullptr);
    }
    void TearDown() override {
        // Clock and application state are process-wide, so both are put back for the next test.
        pf::Time::Reset();
        pf::Application::Reset();
    }
    void Frames(int count) {
        for (int i = 0; i < count; ++i) engine.Step(0.05f);
    }
    static ZuCollectionItemInfo Entry(const std::string& subType, pf::SceneObject* item) {
        ZuCollectionItemInfo info;
        info.invenGoods = std::make_shared<InvenGoods>(GoodsType::TICKET, subType, 1);
        info.bindItem = pf::Ref<pf::SceneObject>(item);
        return info;
    }

    pf::Engine engine;
    dw::TutorialLobbyScreens* screens = nullptr;
};

TEST_F(TutorialLobbyRolesTest, TheCollectionScrollsToTheTicketsRowAndHandsItsItemAQuarterSecondLater) {
    constexpr int kTicket = 78;
    EXPECT_FALSE(screens->MoveCollectionTo(kTicket, [](pf::SceneObject*) {})) << "no collection loaded";

    auto* collection = pf::SceneObject::CreateUI("UIL_Collection")->AddComponent<ZuUIL_Collection>();
    ZuUIManager::Instance().RegisterSceneUI(ZuE_UI_SCENE::L_Collection, collection);
    std::vector<ZuCollectionItemInfo> entries;
    // These twelve entries of another subtype fill indexes 0 to 11, which puts the wanted ticket
    // at index 12, in a row that has to be scrolled to.
    for (int i = 0; i < 12; ++i) entries.push_back(Entry("TOURNAMENT_TICKET_1", pf::SceneObject::CreateUI("Item")));
    pf::SceneObject* ticketItem = pf::SceneObject::CreateUI("Item 12");
    entries.push_back(Entry("NICKNAME_CHANGE_TICKET", ticketItem));
    // A second entry of the same subtype in the same row: the row number alone would not tell the
    // two apart, so the handed item proves that the first match is taken.
    entries.push_back(Entry("NICKNAME_CHANGE_TICKET", pf::SceneObject::CreateUI("Item 13")));
    collection->SetInfoList(entries);

    std::vector<pf::SceneObject*> handed;
    ASSERT_TRUE(screens->MoveCollectionTo(kTicket, [&](pf::SceneObject* item) { handed.push_back(item); }));
    // Rows count from 0: 12 / 5 = 2 in whole numbers. The scroll is done within the call, before a
    // frame has run.
    EXPECT_EQ(collection->p_scrolledRow(), 2) << "entry 12, five to a row";
    Frames(4); // 0.2 s
    EXPECT_TRUE(handed.empty());
    // Six frames make 0.3 s, past the quarter second. The fifth would land right on 0.25 s, where
    // float rounding could decide the result.
    Frames(2);
    EXPECT_EQ(handed, std::vector<pf::SceneObject*>{ticketItem});

    // The list now lacks the ticket. Ten frames, 0.5 s, are twice the delay, so a late call would
    // show up.
    collection->SetInfoList({Entry("TOURNAMENT_TICKET_1", nullptr)});
    handed.clear();
    EXPECT_FALSE(screens->MoveCollectionTo(kTicket, [&](pf::SceneObject* item) { handed.push_back(item); }));
    Frames(10);
    EXPECT_TRUE(handed.empty()) << "no ticket: no call";
}

TEST_F(TutorialLobbyRolesTest, APerkRowIsUnlockedAndScreensNotLoadedAnswerNone) {
    pf::SceneObject* row = pf::SceneObject::CreateUI("UIL_Experiment_Perk_Edit_Select_Item");
    row->AddComponent<ZuUIL_Experiment_Perk_Edit_Select_Item>();
    EXPECT_TRUE(screens->UnlockPerkRow(*row));
    // An object without the perk row component is refused with false, by the unlock and by the
    // game-ready refresh alike.
    pf::SceneObject* other = pf::SceneObject::CreateUI("Other");
    EXPECT_FALSE(screens->UnlockPerkRow(*other));
    EXPECT_FALSE(screens->RefreshGameReady(*other));

    // No screen has been registered in this test, so lookups give null and actions give false.
    EXPECT_EQ(screens->PerkSetPart(), nullptr);
    EXPECT_EQ(screens->LoadoutPanel(), nullptr);
    EXPECT_FALSE(screens->ListPerkSetsAndEditNew());
    EXPECT_FALSE(screens->OpenNormalPerkChoice(1));
    EXPECT_FALSE(screens->OpenNormalPerkChoice(3));
}

} // namespace
