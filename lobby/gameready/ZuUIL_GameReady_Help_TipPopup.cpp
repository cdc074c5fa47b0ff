/*
 * Turns a list of text keys into label rows by copying one hidden original under a grid. _OnCreate
 * binds the scroll view and the grid, _SetData makes the copies and records them in _listItem, and
 * _Close destroys what was recorded. _SetData only appends, so a _Close has to come between two
 * fills.
 */
#include "lobby/gameready/ZuUIL_GameReady_Help_TipPopup.h"

#include <string>

#include "core/app/ZuObjectFinder.h"
#include "core/text/LocalizationDB.h"
#include "lobby/loadout/GameReadySettingTemplate.h"
#include "platform/engine/Instantiate.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Transform.h"
#include "platform/ui/Grid.h"
#include "platform/ui/Label.h"
#include "ui/TemplateParts.h"
#include "ui/widgets/ZuUIScrollView.h"

void ZuUIL_GameReady_Help_TipPopup::_OnCreate() {
    pf::SceneObject* self = gameObject();
    ZuObjectFinder::FindComponent<ZuUIScrollView>(self, "ScrollView", _scrollView, false);
    ZuObjectFinder::FindComponent<pf::ui::Grid>(self, "Grid", _grid, false);
}

void ZuUIL_GameReady_Help_TipPopup::Start() {
    if (_scrollView) _scrollView->SetCustomContainerPos({kContentX, kContentY});
}

void ZuUIL_GameReady_Help_TipPopup::_SetData(const std::any& data) {
    const auto* keys = std::any_cast<std::vector<std::string>>(&data);
    // The pointer form of any_cast gives null for an empty std::any or another type instead of
    // throwing, so such data ends here like an empty list.
    if (!keys || keys->empty()) return;
    // Looked up on the first fill only and kept for later ones. The original stays hidden, which
    // is why each copy is switched on below.
    if (!_goOrgItem) {
        _goOrgItem = pf::Ref<pf::SceneObject>(ZuObjectFinder::FindChild(gameObject(), "LabelItem"));
        if (_goOrgItem) _goOrgItem->SetActive(false);
    }
    pf::SceneObject* original = _goOrgItem.Get();
    pf::ui::Grid* grid = _grid.Get();
    if (!original || !grid) return;
    for (const std::string& key : *keys) {
        pf::SceneObject* row = pf::Instantiate(original, grid->gameObject());
        if (!row) break;
        row->transform()->SetLocalPosition(pf::Vector3(0.f, 0.f, 0.f));
        row->SetActive(true);
        auto* label = row->GetComponent<pf::ui::Label>();
        if (!label) label = row->GetComponentInChildren<pf::ui::Label>(true);
        // A row without a label stays made but ends the list.
        _listItem.emplace_back(row);
        // The row is already recorded at this point, so _Close destroys it as well.
        if (!label) break;
        label->SetText(LocalizationDB::IgnoreDynamic(key));
    }
    // The grid places the rows first, so that the scroll view resets over the finished layout.
    grid->Reposition();
    if (_scrollView) _scrollView->ResetPosition();
}

void ZuUIL_GameReady_Help_TipPopup::_Close() {
    // The recorded Refs are used before the list is cleared, since they are how the rows are found
    // again. A row that is already gone is skipped.
    for (const pf::Ref<pf::SceneObject>& row : _listItem)
        if (row) pf::DestroyImmediate(row.Get());
    _listItem.clear();
}

void ZuUIL_GameReady_Help_TipPopup::BuildTemplate(pf::SceneObject& root) {
    // The loadout popups' frame and list; the rows are one line each.
    pf::SceneObject* frame = BuildLoadoutChoicePopupTemplate(root);
    // Not tested for null: the shared builder creates "ScrollView" directly under the frame it
    // returns.
    pf::Transform* view = frame->transform()->Find("ScrollView");
    // Replaces the shared height of 100. At 40 a row, the longest list of 79 keys is 3160 high in
    // a clip region of 420, so it scrolls.
    if (auto* grid = view->gameObject()->GetComponentInChildren<pf::ui::Grid>(true)) grid->cellHeight = 40.f;
    // Placed beside the grid and not under it, so the hidden original is not one of the rows the
    // grid lays out.
    dw::templates::Caption(*view->gameObject(), "LabelItem", 0, 0, 6);
    root.AddComponent<ZuUIL_GameReady_Help_TipPopup>();
    root.SetActive(false);
}
