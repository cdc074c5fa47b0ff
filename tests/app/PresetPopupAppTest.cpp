// The favourites page's catalogue popup with the grid the application gives
// it: the codex's item grid builds its sub-tabs and cells from the popup's
// templates, pages eight items at a time by arrow and swipe, and a touched
// cell reaches the popup's own cell action.
#include <gtest/gtest.h>

#include <any>
#include <memory>
#include <string>

#include "app/Registration.h"
#include "core/Hooks.h"
#include "core/app/ZuObjectFinder.h"
#include "core/ui/ZuUIPopupManager.h"
#include "data/tables/GameDB.h"
#include "data/tables/ItemDB.h"
#include "features/codex/ZuUIL_Dictionary_ItemView.h"
#include "features/codex/ZuUIL_Dictionary_ItemView_Item.h"
#include "lobby/research/ZuUIL_Experiment_Preset_Popup.h"
#include "platform/engine/Application.h"
#include "platform/engine/Instantiate.h"
#include "platform/engine/Resources.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Template.h"
#include "platform/ui/Label.h"
#include "tests/support/CoreRoleDoubles.h"
#include "tests/support/GlobalScreens.h"
#include "tests/support/InputFixture.h"
#include "ui/base/ZuUIButton.h"
#include "ui/widgets/ZuUI_Dot.h"

namespace {

using View = ZuUIL_Dictionary_ItemView;

// Twelve blades of the island: a page of eight and one of four.
std::shared_ptr<ItemDB> Blades() {
    ItemDB::Model model;
    for (int i = 0; i < 12; ++i) {
        ItemData row;
        // Codes run from 101100 to 101111 and are the one field that differs between rows. Type,
        // weapon type, grade and map are the same throughout, so a filter on those keeps or drops
        // all twelve together, and the page counts of 8 and 4 in the test rely on that.
        row.code = 101100 + i;
        row.itemTypeCode = static_cast<int>(Duskwarden::Model::ItemType::WEAPON);
        row.weaponType = Duskwarden::Model::ZuE_WEAPON_TYPE::BLADE;
        row.itemGrade = Duskwarden::Model::ItemGrade::COMMON;
        row.mapTypeList = {Duskwarden::Model::MapType::TARSEL};
        model.items.push_back(row);
    }
    return std::make_shared<ItemDB>(std::move(model));
}

// The constructor brings up a scene, the modules, the templates and the item table in that order.
// All of these are process-wide, so the destructor has to undo them for the next test.
class PresetPopupApp : public uiinput::InputFixture {
protected:
    PresetPopupApp() {
        cam->gameObject()->SetTag("MainCamera");
        // Emptied first, so that no scene registered by an earlier test is left in the list when
        // index 1 is registered.
        pf::SceneManager::ClearBuildList();
        pf::SceneManager::RegisterScene(1, "Lobby", [](pf::Scene&) {});
        pf::SceneManager::LoadScene(1);
        Step();
        app::RegisterGameModules({});
        // Templates come from the code-built registry, not from bundles.
        dwtest::LoadTemplateAssetsFromRegistry();
        // Set after RegisterGameModules, so the registration cannot overwrite it. A name without a
        // template gives nullptr instead of reaching Instantiate.
        dwtest::CoreRoles().Resources().loadInstantiate = [](const std::string& name) -> pf::SceneObject* {
            auto* source = pf::Resources::Load<pf::Template>(name);
            return source ? pf::Instantiate(source) : nullptr;
        };
        GameDB::set_item(Blades());
    }
    ~PresetPopupApp() override {
        // The popups go first, while the tables and the engine are still there; the engine's reset
        // comes last.
        ZuUIPopupManager::Instance().Clear();
        GameDB::Clear();
        pf::Application::Reset();
    }

    int ShownCells(const View& view) const {
        int shown = 0;
        // ActiveSelf adds 1 or 0. The list may hold more cells than are visible, so its size does
        // not tell how full a page is.
        for (const auto& cell : view.p_listSearchItem()) shown += cell->gameObject()->ActiveSelf();
        return shown;
    }
    // Gives the 1-based place of the first lit dot, to compare directly with p_curPage, or 0 when
    // none is lit. Each dot must have a "Sprite_Selected" child, since the lookup is dereferenced
    // unchecked.
    int SelectedDot(const View& view) const {
        for (std::size_t i = 0; i < view.p_listDot().size(); ++i)
            if (ZuObjectFinder::FindChild(view.p_listDot()[i]->gameObject(), "Sprite_Selected")->ActiveSelf())
                return static_cast<int>(i) + 1;
        return 0;
    }
};

TEST_F(PresetPopupApp, TheCodexGridPagesThePopupsCellsAndHandsOnTheTouchedItem) {
    ZuUIL_Experiment_Preset_Popup* popup = ZuUIPopupManager::Instance().p_preset();
    ASSERT_NE(popup, nullptr);
    popup->SetData(std::any{});
    auto* view = dynamic_cast<View*>(popup->p_dicItemView());
    ASSERT_NE(view, nullptr) << "the application gives the popup the codex's grid";

    ASSERT_EQ(view->p_listSubTab().size(), 8u);
    pf::SceneObject* firstTab = view->p_listSubTab()[0]->gameObject();
    EXPECT_EQ(firstTab->transform()->parent()->gameObject()->Name(), "Grid_SubTab");
    EXPECT_EQ(ZuObjectFinder::FindComponent<pf::ui::Label>(firstTab, "Label", false)->Text(), "베기");
    EXPECT_TRUE(ZuObjectFinder::FindChild(firstTab, "Selected")->ActiveSelf());

    ASSERT_EQ(view->p_listSearchItem().size(), 8u);
    EXPECT_EQ(ShownCells(*view), 8);
    // Twelve items at eight a page need two pages, hence two dots.
    EXPECT_EQ(view->p_listDot().size(), 2u);
    EXPECT_EQ(SelectedDot(*view), 1);

    ZuObjectFinder::FindComponent<ZuUIButton>(popup->gameObject(), "Btn_RightCursor", false)->OnClick();
    EXPECT_EQ(view->p_curPage(), 2);
    // 12 - 8 leaves four items for page 2, so the other cells must be switched off.
    EXPECT_EQ(ShownCells(*view), 4);
    EXPECT_EQ(SelectedDot(*view), 2);
    SwipeSideways(200.f); // a finger moving right: the page before
    EXPECT_EQ(view->p_curPage(), 1);
    SwipeSideways(-200.f);
    EXPECT_EQ(view->p_curPage(), 2);

    ZuUIL_Dictionary_ItemView_Item* cell = view->p_listSearchItem()[0].Get();
    // The popup's own component sits on the same object as the codex cell, which shows that the
    // cell was built from the popup's template.
    ASSERT_NE(cell->gameObject()->GetComponent<ZuUIL_Experiment_Preset_Popup_Item>(), nullptr);
    cell->OnClick_Btn_Info();
    Step(40); // the closing fade
    EXPECT_FALSE(popup->gameObject()->ActiveSelf()) << "a touched item closes the popup";
    // The page is still 2 here. A swipe that was still heard would turn it back to 1, so an
    // unchanged 2 proves the closed popup ignores it.
    SwipeSideways(200.f);
    EXPECT_EQ(view->p_curPage(), 2) << "closed: no more swipes";
}

} // namespace
