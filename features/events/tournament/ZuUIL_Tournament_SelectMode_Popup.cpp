/*
 * Builds the popup's object tree in code and drives it through two cooperating classes. On
 * creation the popup numbers the item components it finds among its children and gives each a
 * mode; on each data pass it moves one shared marker to the item whose mode the tournament manager
 * holds as selected. A tap runs the other way: the item passes its mode to the tournament screen,
 * then climbs its parents to find the popup and close it. Object names given in the template are
 * the ones looked up later, so both sides must change together.
 */
#include "features/events/tournament/ZuUIL_Tournament_SelectMode_Popup.h"

#include <string>

#include "core/app/ZuObjectFinder.h"
#include "core/text/LocalizationDB.h"
#include "core/ui/ZuUIManager.h"
#include "features/events/tournament/ZuTournamentManager.h"
#include "features/events/tournament/ZuUIL_Tournament.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Transform.h"
#include "platform/ui/Label.h"
#include "platform/ui/Panel.h"
#include "platform/ui/Sprite.h"
#include "ui/TemplateParts.h"
#include "ui/base/ZuUIButton.h"

using Duskwarden::Model::ZuTournamentMode;

// Binds the children by name and registers the tap, once per instance. Both the popup and SetMode
// call it, and the flag keeps a second call from adding a second click handler.
void ZuUIL_Tournament_SelectMode_Item::Init() {
    if (_initialized) return;
    _initialized = true;
    pf::SceneObject* self = gameObject();
    ZuObjectFinder::FindComponent(self, "Label_Title", _titleLabel, false);
    ZuObjectFinder::FindComponent(self, "Label_Desc", _descLabel, false);
    _eventObj = pf::Ref<pf::SceneObject>(ZuObjectFinder::FindChild(self, "Sprite_Event"));
    // The handler holds a Ref and tests it before use, so it does not rest on a bare this pointer.
    pf::Ref<ZuUIL_Tournament_SelectMode_Item> item(this);
    ZuUIButton::EventClick(self, [item] {
        if (item) item->OnClick_Btn();
    });
}

void ZuUIL_Tournament_SelectMode_Item::SetMode(Mode mode) {
    // Makes SetMode usable on an item whose children are not bound yet.
    Init();
    _mode = mode;
    if (_titleLabel) _titleLabel->SetText(ZuTournamentMode::GetModeTitle(mode));
    if (_descLabel) _descLabel->SetText(ZuTournamentMode::GetModeReward(mode) + "\n" + ZuTournamentMode::GetModePrize(mode));
    if (_eventObj) _eventObj->SetActive(ZuTournamentManager::Instance().IsWeekend());
}

void ZuUIL_Tournament_SelectMode_Item::OnClick_Btn() {
    // The mode is handed over before the popup closes; with no tournament screen the tap only
    // closes the popup.
    if (ZuUIL_Tournament* screen = ZuUIManager::Instance().p_tournament()) screen->SetMode(_mode);
    pf::Transform* parent = transform()->parent();
    // The item keeps no pointer to its popup, so it searches upwards; the Grid object between the
    // two has no popup component and is passed over.
    for (; parent; parent = parent->parent())
        if (auto* popup = parent->gameObject()->GetComponent<ZuUIL_Tournament_SelectMode_Popup>()) {
            popup->Close();
            return;
        }
}

void ZuUIL_Tournament_SelectMode_Popup::BuildTemplate(pf::SceneObject& root) {
    using dw::templates::Caption;
    using dw::templates::Hit;
    using dw::templates::Place;
    constexpr int depth = 5;
    root.AddComponent<pf::ui::Panel>();
    Hit<pf::ui::Sprite>(root, "Sprite_Black", 0, 0, 1280, 720, 0);
    Caption(root, "Label_Title", 0, 260, depth);
    Hit<pf::ui::Sprite>(root, "Button_Close", 560, 260, 60, 60, depth);
    pf::SceneObject* grid = Place(root, "Grid", 0, 0);
    for (int i = 0; i < MODE_COUNT; ++i) {
        const std::string name = "Item_0" + std::to_string(i + 1);
        // The x positions run -420, -140, 140 and 420 for i = 0 to 3.
        pf::SceneObject* item = Hit<pf::ui::Sprite>(*grid, name.c_str(), -420.f + 280.f * i, 0, 260, 400, depth)->gameObject();
        Caption(*item, "Label_Title", 0, 150, depth + 1);
        Caption(*item, "Label_Desc", 0, -120, depth + 1);
        Place(*item, "Sprite_Event", 100, 180)->AddComponent<pf::ui::Sprite>()->SetDepth(depth + 2);
        item->AddComponent<ZuUIL_Tournament_SelectMode_Item>();
    }
    // Starts at the first item's x. Marker and items have different parents, but Grid sits at 0,
    // 0, so their local x values can be compared directly.
    pf::SceneObject* marker = Place(root, "Select", -420, -230);
    marker->AddComponent<pf::ui::Sprite>()->SetDepth(depth + 3);
    Caption(*marker, "Label", 0, 0, depth + 4);
    root.AddComponent<ZuUIL_Tournament_SelectMode_Popup>();
}

void ZuUIL_Tournament_SelectMode_Popup::_OnCreate() {
    pf::SceneObject* self = gameObject();
    ZuUIManager::Instance().SetUILabel(self, "Label_Title", "TOURNAMENT_14", true);
    _selectTr = pf::Ref<pf::SceneObject>(ZuObjectFinder::FindChild(self, "Select"));
    if (_selectTr) ZuUIManager::Instance().SetUILabel(_selectTr.Get(), "Label", "적용중", true);
    _modeItems.clear();
    // Modes follow the order in which the components are returned, starting at 1 because None is
    // not offered; reordering the items changes which mode each one stands for.
    int mode = 1;
    for (auto* item : self->GetComponentsInChildren<ZuUIL_Tournament_SelectMode_Item>(true)) {
        item->Init();
        item->SetMode(static_cast<ZuUIL_Tournament_SelectMode_Item::Mode>(mode++));
        _modeItems.emplace_back(item);
    }
}

void ZuUIL_Tournament_SelectMode_Popup::_SetData(const std::any& /*data*/) {
    if (!_selectTr) return;
    // The choice comes from the manager, and the data argument is not used.
    const auto selected = ZuTournamentManager::Instance().p_selectedMode();
    for (const auto& item : _modeItems) {
        if (!item || item->p_mode() != selected) continue;
        pf::Transform* marker = _selectTr->transform();
        pf::Vector3 at = marker->LocalPosition();
        // Only x is taken from the item, so the marker keeps its own height. If no item has the
        // selected mode, the marker stays where it was.
        at.x = item->transform()->LocalPosition().x;
        marker->SetLocalPosition(at);
        return;
    }
}
