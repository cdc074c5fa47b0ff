/*
 * Offers the items a squirrel skill found as a list and sends the player's single choice to the
 * server. The panel takes the codes from its bound result data, drops repeats and hands them to
 * the scroll view, whose rows each bind one code. A click on a row goes through the scroll view,
 * which marks the row, and the marked row shows the button that sends the take. The reply comes
 * back to the row, which reports a full bag, passes on remembered items and closes the panel above
 * it.
 */
#include "battle/panels/GoSquirrelGoSubPanel.h"

#include <algorithm>
#include <memory>

#include "battle/facade/Ingame_Socket.h"
#include "battle/panels/BattleUITemplates.h"
#include "battle/panels/PanelParts.h"
#include "battle/session/panels/Ingame_RememberBox.h"
#include "battle/session/skills/CharacterSkillContext_Special.h"
#include "battle/session/state/Ingame.h"
#include "battle/session/state/IngameEventManager.h"
#include "core/app/ZuObjectFinder.h"
#include "core/log/ZuLogger.h"
#include "core/text/LocalizationDB.h"
#include "data/model/ActionResults.h"
#include "data/tables/GameDB.h"
#include "data/tables/ItemDB.h"
#include "platform/engine/BoxCollider.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/TemplateBuilder.h"
#include "platform/engine/Texture.h"
#include "platform/lib/Format.h"
#include "platform/ui/Grid.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/TextureWidget.h"
#include "ui/base/ZuUIButton.h"
#include "ui/widgets/ZuUIScrollView.h"

using Duskwarden::Model::InventoryAddResultType;
using Duskwarden::Model::SelectPaintItemResult;

namespace {

constexpr const char* kGoSquirrelGoSubPanelRowTemplate = "GoSquirrelPanelItem";
constexpr const char* kTakeKey = "획득";
constexpr const char* kInventoryFull = "인벤토리가 가득 찼어";

} // namespace

// ------------------------------------------------------------------ the row

void GoSquirrelGoSubPanelItem::BuildTemplate(pf::SceneObject& root) {
    using namespace dw::battleui;
    root.AddComponent<pf::ui::Sprite>();
    root.AddComponent<pf::BoxCollider>();
    root.AddComponent<ZuUIButton>();
    // The child names here are the keys _Init looks the parts up by, so a rename has to be made in
    // both places.
    TextureChild(root, "Texture_Item");
    LabelChild(root, "Label_Name");
    SpriteChild(root, "Sprite_Selected");
    ButtonChild(root, "ConfirmButton");
    root.AddComponent<GoSquirrelGoSubPanelItem>();
}

void GoSquirrelGoSubPanelItem::_Init() {
    pf::SceneObject* self = gameObject();
    ZuObjectFinder::FindComponent(self, "Texture_Item", _itemTexture, false);
    ZuObjectFinder::FindComponent(self, "Label_Name", _nameLabel, false);
    _selectObject = pf::Ref<pf::SceneObject>(ZuObjectFinder::FindChild(self, "Sprite_Selected"));
    _confirmObject = pf::Ref<pf::SceneObject>(ZuObjectFinder::FindChild(self, "ConfirmButton"));
    if (pf::SceneObject* confirm = _confirmObject.Get()) {
        if (auto* caption = confirm->GetComponentInChildren<pf::ui::Label>(true))
            caption->SetText(LocalizationDB::Dynamic(kTakeKey));
        // Selecting and taking are two separate clicks: the row's own click only selects, and this
        // button is active only while _SelectItem has marked the row.
        ZuUIButton::EventClick(confirm, [this] { OnClickConfirm(); });
    }
    ZuUIButton::EventClick(self, [this] { OnClickItem(); });
    _scrollView = pf::Ref<ZuUIScrollView>(OwnerView());
}

void GoSquirrelGoSubPanelItem::SetData(const std::any& data) {
    const auto* code = std::any_cast<std::int32_t>(&data);
    const ItemDB* items = GameDB::item();
    const ItemData* row = nullptr;
    // The pointer form of any_cast gives null for another type instead of throwing, so the boxed
    // value must be exactly std::int32_t.
    if (!code || !items || !items->TryFind(*code, row) || !row) return;
    if (_itemTexture) _itemTexture->SetMainTexture(row->GetIconTexture());
    if (_nameLabel) _nameLabel->SetText(row->GetItemColorName());
    // A row bound to a new code starts unmarked, so the mark and the take button of its former
    // code do not carry over.
    _SelectItem(false);
    // Set only after the lookup succeeded, so the bound id is 0 or a code that has an item row.
    _bindItemId = *code;
}

void GoSquirrelGoSubPanelItem::_SelectItem(bool isSelected) {
    dw::parts::SetActive(_selectObject, isSelected);
    dw::parts::SetActive(_confirmObject, isSelected);
}

// The mark's own active flag is the selection state; without the mark object the row counts as not
// selected.
bool GoSquirrelGoSubPanelItem::p_isSelected() const { return _selectObject && _selectObject->ActiveSelf(); }

void GoSquirrelGoSubPanelItem::OnClickItem() {
    // The row does not mark itself here; it gives its data index to the view that holds the
    // selection.
    if (ZuUIScrollView* view = _scrollView.Get()) view->SelectItem(p_dataIdx());
}

void GoSquirrelGoSubPanelItem::OnClickConfirm() {
    if (_bindItemId <= 0) {
        ZuLogger::Log(pf::Format("{0} is Invalid", _bindItemId));
        return;
    }
    Ingame_Socket* facade = Ingame_Socket::instance();
    if (!facade) return;
    // The reply can arrive after the row is gone, so the callback holds a Ref and tests it instead
    // of using this.
    const pf::Ref<GoSquirrelGoSubPanelItem> self(this);
    facade->SelectPaintItem(_bindItemId, [self](std::shared_ptr<SelectPaintItemResult> result) {
        if (self && result) self->OnTaken(*result);
    });
}

void GoSquirrelGoSubPanelItem::OnTaken(const SelectPaintItemResult& result) {
    // NONE is only logged; the remembered items and the closing below still follow.
    if (result.inventoryAddResult == InventoryAddResultType::NONE) {
        ZuLogger::Log("inventoryAddResult is None");
    } else if (result.inventoryAddResult == InventoryAddResultType::NO_AVAILABLE_SLOT) {
        if (Ingame* session = Ingame::inst(); session && session->eventManager)
            session->eventManager->MakeActionLog(AllLogType::LOG, LocalizationDB::Dynamic(kInventoryFull));
    }
    // Handled apart from the add result, so a take that found no free slot still updates the
    // remembered box.
    if (result.me && !result.me->memoryFieldItem.empty())
        if (Ingame_RememberBox* box = Ingame_RememberBox::inst()) box->SetRememberBox(result.me->memoryFieldItem);
    // Only the panel this take was made from; one closed meanwhile stays so.
    if (auto* panel = gameObject()->GetComponentInParent<GoSquirrelGoSubPanel>(true); panel && panel->IsActive())
        panel->close();
}

// ---------------------------------------------------------------- the panel

void GoSquirrelGoSubPanel::BuildTemplate(pf::SceneObject& root) {
    pf::SceneObject* view = pf::CreateChild(root, "Scrollview", pf::TemplateRoot::UI);
    pf::CreateChild(*view, "Grid", pf::TemplateRoot::UI)->AddComponent<pf::ui::Grid>();
    view->AddComponent<ZuUIScrollView>();
    root.AddComponent<GoSquirrelGoSubPanel>();
    root.SetActive(false);
}

void GoSquirrelGoSubPanel::OnInit() {
    // The row template has to be set before SetData binds the codes.
    if (ZuObjectFinder::FindComponent(gameObject(), "Scrollview", _scrollView, false)) {
        _scrollView->p_findAlreadyItem(false);
        _scrollView->SetTemplate(kGoSquirrelGoSubPanelRowTemplate);
    }
}

void GoSquirrelGoSubPanel::SetData() {
    FieldSkillSubPanel::SetData();
    // Cleared before the type check, so refused data leaves no codes of an earlier binding behind.
    _itemCodes.clear();
    const auto* codes = bindData().TryValue<std::vector<std::int32_t>>();
    if (!codes) {
        ZuLogger::LogError(pf::Format("{0} is not a list of item codes || {0} = {1}, {2} = {3}", "resultData",
                                      bindData().TypeName(), "skillId", static_cast<int>(GetBindSkill())));
        close();
        return;
    }
    // The codes 12, 7, 12 become 12, 7.
    for (std::int32_t code : *codes)
        if (std::find(_itemCodes.begin(), _itemCodes.end(), code) == _itemCodes.end()) _itemCodes.push_back(code);
    if (_scrollView) _scrollView->SetData(_itemCodes, true, false);
}

FieldSkillLabelSet GoSquirrelGoSubPanel::GetLabelSet(CharacterSkillContext* context) {
    // The cast also gives null for a null context, which then gets the empty label set.
    if (auto* squirrel = dynamic_cast<CharacterSkillContext_GoSquirrelGo*>(context))
        return {squirrel->GetPanelTitle(), std::string()};
    return {};
}
