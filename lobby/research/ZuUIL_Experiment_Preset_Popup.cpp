/*
 * Lets the player pick an item from the catalogue and returns it to the favourites page that
 * opened the popup. The lists, sub tabs and paging belong to a catalogue view that is attached to
 * the popup's root on creation; this code only wires the four main tabs to it and supplies its
 * templates. Opening stores the page and starts on the weapon tab. A tapped cell finds the popup
 * through its parents, and the popup closes and passes the item to the stored page.
 */
#include "lobby/research/ZuUIL_Experiment_Preset_Popup.h"

#include "core/Hooks.h"
#include "core/app/CoreResources.h"
#include "core/app/Roles.h"
#include "core/log/ZuLogger.h"
#include "core/ui/ZuUIManager.h"
#include "data/tables/ItemData.h"
#include "lobby/LobbyItemCatalogue.h"
#include "lobby/research/ZuUIL_ExperimentPart_Preset.h"
#include "platform/engine/BoxCollider.h"
#include "platform/engine/SceneObject.h"
#include "platform/ui/Grid.h"
#include "platform/ui/Label.h"
#include "platform/ui/Panel.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/TextureWidget.h"
#include "ui/TemplateParts.h"
#include "ui/widgets/TouchGesture.h"

namespace {

constexpr ZuE_TOOGLE_GROUP kMainTabs = ZuE_TOOGLE_GROUP::L_Experiment_Preset_Popup_Item;
constexpr ZuE_TOOGLE_GROUP kSubTabs = ZuE_TOOGLE_GROUP::L_Experiment_Preset_Popup_ItemSub;
constexpr const char* kWeaponTab = "Tab_Weapon";

// Pairs a tab object with its label text and the view method that fills the list, so a new tab
// needs an entry here and not a handler of its own.
struct MainTab {
    const char* name;
    const char* labelKey;
    void (dw::IItemCatalogueView::*show)();
};
// The order is also the order on screen, from left to right. BuildTemplate loops over a fixed 4,
// so that count has to follow any change in the number of entries.
constexpr MainTab kTabs[] = {
    {kWeaponTab, "무기", &dw::IItemCatalogueView::OnClick_Tab_Weapon},
    {"Tab_Armor", "방어구", &dw::IItemCatalogueView::OnClick_Tab_Armor},
    {"Tab_Food", "음식", &dw::IItemCatalogueView::OnClick_Tab_Food},
    {"Tab_Nomal", "도감일반", &dw::IItemCatalogueView::OnClick_Tab_Normal},
};

} // namespace

void ZuUIL_Experiment_Preset_Popup::_OnCreate() {
    pf::SceneObject* root = gameObject();
    if (auto* catalogue = dw::RoleOf<dw::LobbyItemCatalogue>()) {
        if (dw::IItemCatalogueView* view = catalogue->AddItemView(*root)) {
            // The view is held with the engine object behind it, and later code asks the slot
            // again before each use instead of keeping the raw pointer.
            _dicItemView = dw::LiveSlot<dw::IItemCatalogueView>(dynamic_cast<pf::Object*>(view), view);
            view->Init();
        }
    }
    // A missing catalogue is not fatal: the popup still opens and closes and its tabs still
    // highlight, but the lists stay empty.
    if (!_dicItemView.Get()) ZuLogger::LogWarning("[ZuUIL_Experiment_Preset_Popup] no item catalogue to show");
    SetCloseButton("Button_Close");
    for (const MainTab& tab : kTabs) {
        // The handler copies the method pointer and fetches the view at the time of the tap, so a
        // view that is gone by then makes the tap do nothing.
        pf::SceneObject* object = ZuUITabButton::EventClick(kMainTabs, root, tab.name, [this, show = tab.show] {
            if (dw::IItemCatalogueView* view = _dicItemView.Get()) (view->*show)();
        });
        ZuUIManager::Instance().SetUILabel(object, "Label", tab.labelKey, true);
        ZuUIManager::Instance().SetUILabel(object, "Label_Selected", tab.labelKey, true);
    }
    // The resource manager's LoadTemplate(name, None), through the core's slot.
    auto* resources = dw::RoleOf<dw::CoreResources>();
    // The templates need both the view and the resource role. They are set once here, before
    // _SetData first asks the view for a list.
    if (dw::IItemCatalogueView* view = _dicItemView.Get(); view && resources) {
        view->SetTemplate_SubTab(resources->LoadTemplate(kSubTabTemplate), kSubTabs);
        view->SetTemplate_Item(resources->LoadTemplate(kItemTemplate));
    }
}

void ZuUIL_Experiment_Preset_Popup::_SetData(const std::any& data) {
    // The payload must hold exactly this pointer type, since any_cast does not convert. With other
    // data the page from the previous opening stays the target.
    if (auto* const* part = std::any_cast<ZuUIL_ExperimentPart_Preset*>(&data))
        _presetPart = pf::Ref<ZuUIL_ExperimentPart_Preset>(*part);
    // Highlighting the tab and filling the list are separate calls, and both are needed to start
    // on weapons whichever tab was used last.
    ZuUITabButton::ActiveTabButtonUI(kMainTabs, kWeaponTab);
    if (dw::IItemCatalogueView* view = _dicItemView.Get()) {
        view->OnClick_Tab_Weapon();
        view->ExecuteGesture();
    }
}

void ZuUIL_Experiment_Preset_Popup::_Close() {
    if (dw::IItemCatalogueView* view = _dicItemView.Get()) view->Close();
}

// The popup closes, and the view with it, before the page receives the item. The item must
// therefore outlive the closing of the view, as it is passed by reference and not copied here. If
// the page is gone, the choice is dropped.
void ZuUIL_Experiment_Preset_Popup::PickItem(const ItemData& item) {
    Close();
    if (ZuUIL_ExperimentPart_Preset* part = _presetPart.Get()) part->SetData_SelectedItem(item, nullptr);
}

// An empty cell passes null and is ignored, leaving the popup open.
void ZuUIL_Experiment_Preset_Popup_Item::OnClick_Btn_Info(const ItemData* item) {
    if (!item) return;
    if (auto* popup = gameObject()->GetComponentInParent<ZuUIL_Experiment_Preset_Popup>(true)) popup->PickItem(*item);
}

// ---- templates ----

void ZuUIL_Experiment_Preset_Popup::BuildTemplate(pf::SceneObject& root) {
    using namespace dw::templates;
    root.AddComponent<pf::ui::Panel>();
    Hit<pf::ui::Sprite>(root, "Sprite_Black", 0, 0, 1280, 720, 0);
    Hit<pf::ui::Sprite>(root, "Button_Close", 560, 320, 80, 80, 5);
    for (int i = 0; i < 4; ++i) {
        // The tab centres fall at -450, -150, 150 and 450. With a width of 280 and a step of 300,
        // neighbours are 20 apart.
        pf::SceneObject* tab = Hit<pf::ui::Sprite>(root, kTabs[i].name, -450.f + 300.f * i, 260, 280, 70, 5)->gameObject();
        Caption(*tab, "Label", 0, 0, 6);
        // Label_Selected is a child of Selected, so the highlighted text appears and disappears
        // together with its background.
        pf::SceneObject* selected = Place(*tab, "Selected", 0, 0);
        selected->AddComponent<pf::ui::Sprite>()->SetDepth(6);
        Caption(*selected, "Label_Selected", 0, 0, 7);
    }
    Place(root, "Grid_SubTab", -500, 180)->AddComponent<pf::ui::Grid>()->cellWidth = 140.f;
    // Cells of 280 by 200 on a step of 300 by 220 leave 20 between them both ways. Four per line
    // span the same width as the four tabs above.
    auto* cells = Place(root, "Grid_SearchItem", -450, 60)->AddComponent<pf::ui::Grid>();
    cells->maxPerLine = 4;
    cells->cellWidth = 300.f;
    cells->cellHeight = 220.f;
    Place(root, "Grid_Dot", 0, -300)->AddComponent<pf::ui::Grid>()->cellWidth = 30.f;
    Hit<pf::ui::Sprite>(root, "Btn_LeftCursor", -600, -60, 60, 120, 5);
    Hit<pf::ui::Sprite>(root, "Btn_RightCursor", 600, -60, 60, 120, 5);
    root.AddComponent<TouchGesture>();
    root.AddComponent<ZuUIL_Experiment_Preset_Popup>();
}

// At 130 wide on the 140 step of Grid_SubTab, sub tabs stand 10 apart. The label at depth 7 stays
// readable over the Selected sprite at 6.
void ZuUIL_Experiment_Preset_Popup::BuildSubTabTemplate(pf::SceneObject& root) {
    using namespace dw::templates;
    root.AddComponent<pf::ui::Sprite>()->SetDimensions(130, 60);
    root.AddComponent<pf::BoxCollider>()->SetSize(pf::Vector3(130.f, 60.f, 0.f));
    Caption(root, "Label", 0, 0, 7);
    Place(root, "Selected", 0, 0)->AddComponent<pf::ui::Sprite>()->SetDepth(6);
}

// One catalogue cell. Its collider has the size of its sprite, so the whole card takes the tap,
// and the texts at depth 8 lie over the picture at 7.
void ZuUIL_Experiment_Preset_Popup_Item::BuildTemplate(pf::SceneObject& root) {
    using namespace dw::templates;
    root.AddComponent<pf::ui::Sprite>()->SetDimensions(280, 200);
    root.AddComponent<pf::BoxCollider>()->SetSize(pf::Vector3(280.f, 200.f, 0.f));
    pf::SceneObject* icon = Place(root, "Texture_Item", 0, 30);
    icon->AddComponent<pf::ui::TextureWidget>()->SetDepth(7);
    Caption(root, "Label_Name", 0, -60, 8);
    Caption(root, "Label_Desc", 0, -85, 8);
    root.AddComponent<ZuUIL_Experiment_Preset_Popup_Item>();
}
