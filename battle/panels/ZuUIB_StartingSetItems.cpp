/*
 * Binds starting-set rows and their replacement cells to table data, and turns a tap on a cell
 * into a change request. A row hands its changedItemSetList to its grid, whose cells look up each
 * item in ItemDB and keep a pointer to it. A tap sends that item's code through Ingame_Socket; the
 * acceptance callback then plays the sound, has the panel mark the code and opens the toast. The
 * mark is therefore not set by the tap itself.
 */
#include "battle/panels/ZuUIB_StartingSetItems.h"

#include <cstdint>
#include <string>

#include "battle/facade/Ingame_Socket.h"
#include "battle/panels/BattleUITemplates.h"
#include "battle/panels/ZuBattleUIService.h"
#include "battle/panels/ZuUIB_StartSetToastMessage.h"
#include "battle/panels/ZuUIB_StartingSetPanel.h"
#include "battle/session/state/Ingame.h"
#include "battle/session/state/PlayerContext.h"
#include "core/app/ZuObjectFinder.h"
#include "core/log/ZuLogger.h"
#include "core/sound/ZuSoundManager.h"
#include "core/text/LocalizationDB.h"
#include "data/tables/GameDB.h"
#include "data/tables/ItemDB.h"
#include "platform/engine/BoxCollider.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/TemplateBuilder.h"
#include "platform/engine/Texture.h"
#include "platform/lib/Format.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/TextureWidget.h"
#include "ui/TemplateParts.h"
#include "ui/base/ZuUIButton.h"
#include "ui/widgets/ZuUIGrid.h"

namespace {

// The toast's timing: in, shown, out.
constexpr float kToastFadeIn = 0.5f;
constexpr float kToastWait = 1.f;
constexpr float kToastFadeOut = 0.5f;

// Without a session, a player or equipment the answer is false, so a tap is then not stopped here
// and goes on to the facade.
bool WearsItem(std::int32_t itemCode) {
    const Ingame* session = Ingame::inst();
    const PlayerContext* player = session ? session->player.get() : nullptr;
    return player && player->equipments && player->equipments->IsEquip(itemCode);
}

} // namespace

// ------------------------------------------------------------------ the row

void ZuUIB_StartingSetTableItem::BuildTemplate(pf::SceneObject& root) {
    using namespace dw::battleui;
    SpriteChild(root, "IconSprite");
    LabelChild(root, "Label");
    // The row's type name on its left, its cells to the right of it.
    dw::templates::Place(root, "Grid", 200.f, 0.f, pf::TemplateRoot::UI)->AddComponent<ZuUIGrid>();
    root.AddComponent<ZuUIB_StartingSetTableItem>();
}

void ZuUIB_StartingSetTableItem::Init() {
    pf::SceneObject* self = gameObject();
    ZuObjectFinder::FindComponent(self, "IconSprite", _iconSprite, false);
    ZuObjectFinder::FindComponent(self, "Label", _nameLabel, false);
    ZuObjectFinder::FindComponent(self, "Grid", _grid, false);
}

void ZuUIB_StartingSetTableItem::SetData(const std::any& data) {
    // The pointer form of any_cast gives null on a different type instead of throwing, which lets
    // a wrong payload be ignored.
    const auto* row = std::any_cast<StartingItemData>(&data);
    if (!row) return;
    if (_nameLabel) _nameLabel->SetText(row->GetTypeName());
    if (_iconSprite) _iconSprite->SetSpriteName(row->GetTypeIcon());
    // The name and icon are already bound here, so a row without a grid still shows its heading.
    if (!_grid) return;
    _grid->SetData<ZuUIB_StartingSetItem>(row->changedItemSetList);
    _grid->ActiveDrag();
}

bool ZuUIB_StartingSetTableItem::TryGetRecursiveUI(IZuRecursive*& ui) {
    // Written in either case: without a grid the caller's pointer becomes null and the result is
    // false.
    ui = _grid.Get();
    return ui != nullptr;
}

// ----------------------------------------------------------------- the cell

void ZuUIB_StartingSetItem::BuildTemplate(pf::SceneObject& root) {
    using namespace dw::battleui;
    // A cell of the row's grid: its collider fills the grid's cell.
    auto* cell = root.AddComponent<pf::ui::Sprite>();
    // The same 180 by 180 as the collider below, so the area that takes the tap matches the cell's
    // sprite; change both together.
    cell->SetDimensions(180, 180);
    cell->SetDepth(15);
    root.AddComponent<pf::BoxCollider>()->SetSize({180.f, 180.f, 0.f});
    TextureChild(root, "Texture_Item");
    LabelChild(root, "Label_Name");
    LabelChild(root, "Label_Number");
    SpriteChild(root, "Sprite_Selected")->SetActive(false);
    root.AddComponent<ZuUIB_StartingSetItem>();
}

void ZuUIB_StartingSetItem::Init() {
    pf::SceneObject* self = gameObject();
    ZuObjectFinder::FindComponent(self, "Texture_Item", _itemTexture, false);
    ZuObjectFinder::FindComponent(self, "Label_Name", _nameLabel, false);
    ZuObjectFinder::FindComponent(self, "Label_Number", _amountLabel, false);
    _selectObject = pf::Ref<pf::SceneObject>(ZuObjectFinder::FindChild(self, "Sprite_Selected"));
    ZuUIButton::EventClick(self, [this] { OnClickItem(); });
}

void ZuUIB_StartingSetItem::SetData(const std::any& data) {
    const auto* set = std::any_cast<ChangedItemSet>(&data);
    if (!set) return;
    const ItemDB* items = GameDB::item();
    const ItemData* item = nullptr;
    // The lookup comes before any member or widget is touched, so a failed one leaves the old
    // item, picture and texts consistent with each other.
    if (!items || !items->TryFind(set->itemId, item) || !item) return;
    // A plain pointer, not a copy: the item record has to stay alive for as long as the cell may
    // be tapped or matched.
    _bindItemData = item;
    if (_itemTexture) _itemTexture->SetMainTexture(item->GetIconTexture());
    if (_nameLabel) _nameLabel->SetText(item->GetItemName());
    // A count of 1 shows no amount, while a count of 3 shows "x3". The empty text also removes the
    // amount of an item bound earlier.
    if (_amountLabel) _amountLabel->SetText(set->count >= 2 ? pf::Format("x{0}", set->count) : std::string());
    // A reused cell would otherwise carry the mark of its former item. Marks therefore have to be
    // set after binding, as the panel's SetData does.
    SetSelect(false);
}

void ZuUIB_StartingSetItem::SetSelect(bool isSelect) {
    if (_selectObject) _selectObject->SetActive(isSelect);
}

// The mark object's own active flag is the sole record of the selection; the cell keeps no
// separate bool that could disagree with it.
bool ZuUIB_StartingSetItem::p_isSelected() const { return _selectObject && _selectObject->ActiveSelf(); }

bool ZuUIB_StartingSetItem::IsMatchingInfo(const std::any& info) {
    // any_cast needs the exact type, so a code wrapped as another integer type matches no cell.
    const auto* code = std::any_cast<std::int32_t>(&info);
    return code && _bindItemData && *code == _bindItemData->code;
}

void ZuUIB_StartingSetItem::OnClickItem() {
    if (!_bindItemData) {
        ZuLogger::LogError("_bindItemData is Null");
        return;
    }
    // An item the player already wears sends no request, so neither the sound nor the toast
    // follows.
    if (WearsItem(_bindItemData->code)) return;
    Ingame_Socket* facade = Ingame_Socket::instance();
    if (!facade) return;
    // The reply may come after the panel's list was rebuilt or the scene left.
    const pf::Ref<ZuUIB_StartingSetItem> self(this);
    facade->ChangeStartItem(_bindItemData->code, [self] {
        if (self) self->OnChangeAccepted();
    });
}

void ZuUIB_StartingSetItem::OnChangeAccepted() {
    ZuSoundManager::Instance().PlayFx(ZuE_SOUND_FX_TYPE::ITEM_EQUIP);
    ZuBattleUIService* service = ZuBattleUIService::inst();
    if (!service) return;
    // The overload without a cell marks the item but does not store it in _selectItemData, so this
    // path gives RequestClose nothing to send a second time.
    if (auto* panel = service->GetUI<ZuUIB_StartingSetPanel>()) panel->SelectItem(_bindItemData);
    // The three times add up to about 2 seconds on screen: 0.5 fading in, 1 shown whole, 0.5
    // fading out.
    service->OpenUI<ZuUIB_StartSetToastMessage>(ZuStartSetToastMessageInfo{
        LocalizationDB::Dynamic(ZuUIB_StartingSetPanel::ChangedToastKey), kToastFadeIn, kToastWait, kToastFadeOut});
}
