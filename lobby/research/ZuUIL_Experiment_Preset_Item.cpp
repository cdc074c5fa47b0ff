/*
 * Draws one favourites slot as either a filled card or an add button, and passes taps on to the
 * page that owns it. Init must run first, since it stores the owner, binds the buttons and finds
 * the card's parts. The slot keeps no item of its own: which button is active is its only record
 * of being filled. Choosing and deleting both go through the owner, which is expected to call
 * SetData when the contents change.
 */
#include "lobby/research/ZuUIL_Experiment_Preset_Item.h"

#include "core/app/ZuObjectFinder.h"
#include "core/ui/ZuUIPopupManager.h"
#include "data/tables/ItemData.h"
#include "lobby/research/ResearchWidgets.h"
#include "lobby/research/ZuUIL_ExperimentPart_Preset.h"
#include "lobby/research/ZuUIL_Experiment_Preset_Popup.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Texture.h"
#include "platform/lib/Format.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/TextureWidget.h"
#include "ui/TemplateParts.h"
#include "ui/base/ZuUIButton.h"

void ZuUIL_Experiment_Preset_Item::Init(ZuUIL_ExperimentPart_Preset* owner) {
    _owner = owner;
    pf::SceneObject* root = gameObject();
    _deleteBtnObj = ZuUIButton::EventClick(root, "Btn_Close", [this] { OnClick_Btn_Delete(); });
    _detailBtnObj = ZuUIButton::EventClick(root, "Btn_Detail", [this] { OnClick_Btn_Select(); });
    _addBtnObj = ZuUIButton::EventClick(root, "Btn_Add", [this] { OnClick_Btn_Select(); });
    // The picture and texts are children of the detail button, so hiding that button hides the
    // whole card at once.
    dw::research::Find(_detailBtnObj.Get(), "Texture_Item", _itemTexture);
    dw::research::Find(_detailBtnObj.Get(), "Label_Name", _itemNameLabel);
    dw::research::Find(_detailBtnObj.Get(), "Label_Desc", _itemDescLabel);
    SetData(nullptr);
}

void ZuUIL_Experiment_Preset_Item::SetData(const ItemData* itemData) {
    const bool filled = itemData && itemData->code >= 1;
    if (_deleteBtnObj) _deleteBtnObj->SetActive(filled);
    if (_detailBtnObj) _detailBtnObj->SetActive(filled);
    if (_addBtnObj) _addBtnObj->SetActive(!filled);
    // The old picture and texts stay in place on an emptied slot. They are not seen, because the
    // detail button above them was just switched off.
    if (!filled) return;
    if (_itemTexture) _itemTexture->SetMainTexture(itemData->GetIconTexture());
    // The arguments are swapped by the pattern: the grade colour goes first, in brackets, as a
    // colour tag for the label. A colour of FF0000 and a name of Axe give [FF0000]Axe.
    dw::research::SetText(_itemNameLabel,
                          pf::Format("[{1}]{0}", itemData->GetDicItemName(), itemData->GetGradeColor(false)));
    dw::research::SetText(_itemDescLabel, itemData->GetCompletePoint());
}

// Asks for the button's own active flag, not the one that includes its parents, so a filled slot
// on a hidden page still counts as filled. Before Init there is no button and the slot counts as
// empty.
bool ZuUIL_Experiment_Preset_Item::p_isEmpty() const { return !_detailBtnObj || !_detailBtnObj->ActiveSelf(); }

void ZuUIL_Experiment_Preset_Item::OnClick_Btn_Select() {
    if (!_owner || dw::research::MatchingRuns()) return;
    // The owner must learn which slot was tapped before the popup opens, because the popup is
    // given only the owner and later returns the chosen item to it.
    _owner->SelectItem(this);
    if (auto* popup = ZuUIPopupManager::Instance().p_preset()) popup->SetData(_owner.Get());
}

void ZuUIL_Experiment_Preset_Item::OnClick_Btn_Delete() {
    if (!_owner || dw::research::MatchingRuns()) return;
    _owner->DeleteItem(this);
}

// Btn_Detail and Btn_Add cover the same 200 by 240 area at the same depth, which works because
// SetData never shows both. Btn_Close lies above them at depth 6, so its corner stays reachable.
void ZuUIL_Experiment_Preset_Item::BuildTemplate(pf::SceneObject& root) {
    using namespace dw::templates;
    root.AddComponent<pf::ui::Sprite>()->SetDimensions(200, 240);
    auto* detail = Hit<pf::ui::Sprite>(root, "Btn_Detail", 0, 0, 200, 240, 2)->gameObject();
    pf::SceneObject* icon = Place(*detail, "Texture_Item", 0, 40);
    icon->AddComponent<pf::ui::TextureWidget>()->SetDepth(3);
    Caption(*detail, "Label_Name", 0, -60, 4);
    Caption(*detail, "Label_Desc", 0, -95, 4);
    Hit<pf::ui::Sprite>(root, "Btn_Close", 80, 100, 40, 40, 6);
    Hit<pf::ui::Sprite>(root, "Btn_Add", 0, 0, 200, 240, 2);
}
