/*
 * Shows the run's bag as a scrolling list and carries out what is done with its items. A touched
 * row posts its item to the panel, and OnEvent passes it to SelectItem, which opens the item popup
 * or answers the change popup, depending on the mode in _type. The use itself comes back as a
 * separate event and ends in UseItem, which takes from the bag, changes the unit and rebuilds the
 * list. Rows and messages hold copies of the stacks, so the bag in the game manager remains the
 * one true state. Initialize must have registered the panel as a receiver for these events to
 * arrive.
 */
#include "expedition/explore/search/ZuUIP_Search_BagUI.h"

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "core/app/ZuObjectFinder.h"
#include "core/log/ZuLogger.h"
#include "core/sound/ZuSoundManager.h"
#include "core/text/LocalizationDB.h"
#include "data/model/ItemBaseStat.h"
#include "data/model/ItemTypeExtension.h"
#include "data/tables/ItemData.h"
#include "expedition/explore/scene/ZuUIP_ToastMsgUI.h"
#include "expedition/session/run/ZuPvEGameManager.h"
#include "expedition/session/scene/ZuPvEEventIds.h"
#include "expedition/session/scene/ZuPvEScene.h"
#include "expedition/session/units/ZuPvECharacter.h"
#include "platform/lib/Box.h"
#include "platform/lib/Format.h"
#include "platform/ui/Label.h"
#include "platform/engine/Texture.h"
#include "platform/ui/TextureWidget.h"
#include "ui/base/ZuUIButton.h"
#include "ui/widgets/ZuUIScrollView.h"

namespace Duskwarden::PvE {

namespace {

using BagFieldItem = Duskwarden::Model::FieldItem;
constexpr float kBagToastSeconds = 1.5f;

void BagPost(ZuE_EVENT_MESSAGE_ID id, ZuE_OBJECT_ID from, ZuE_OBJECT_ID to, std::vector<pf::Box> param = {}) {
    ZuPvEScene::RegistEvent(id, from, to, std::move(param));
}

void BagToTeamPanel(ZuE_EVENT_MESSAGE_ID id, std::vector<pf::Box> param) {
    BagPost(id, ZuE_OBJECT_ID::SEARCH_BAG_UI, ZuE_OBJECT_ID::BATTLE_TEAM_INFO_UI, std::move(param));
}

void BagToast(std::string_view key) {
    // Shown and forgotten: nothing here waits for the toast to finish.
    ZuUIP_ToastMsgUI::Instance()->Show(LocalizationDB::Dynamic(key), kBagToastSeconds, nullptr);
}

void BagSound(ZuE_SOUND_FX_TYPE fx) { ZuSoundManager::Instance().PlayFx(fx); }

// The bag's own stack of the item's instance: requests carry copies.
BagFieldItem* BagHeldStack(Duskwarden::Model::Inventory& bag, const BagFieldItem& item) {
    // Both the item and its fieldItemCode must match, and the first match wins. Null means the bag
    // no longer holds the stack, for example when a request comes after it was used up.
    for (BagFieldItem* each : bag.GetAllItems())
        if (each && each->item == item.item && each->fieldItemCode == item.fieldItemCode) return each;
    return nullptr;
}

// Returns the first stat with the wanted ability, or null if the item has none. The pointer leads
// into the row's own list, so it is good just as long as the row is.
const ItemBaseStat* BagRecoveryStat(const ItemData& row, Duskwarden::Model::ItemBaseAbility ability) {
    for (const ItemBaseStat& stat : row.properties)
        if (stat.baseAbility == ability) return &stat;
    return nullptr;
}

} // namespace

// --- row ---

void ZuUIP_Search_BagItem::_Init() {
    _texIcon = pf::Ref<pf::ui::TextureWidget>(
        ZuUIComponent::FindComponent<pf::ui::TextureWidget>(transform(), "Texture_Item", true));
    _lblName = pf::Ref<pf::ui::Label>(ZuUIComponent::FindComponent<pf::ui::Label>(transform(), "Label_Name", true));
    _lblcount = pf::Ref<pf::ui::Label>(ZuUIComponent::FindComponent<pf::ui::Label>(transform(), "Label_Number", true));
    _goSelect = pf::Ref<pf::SceneObject>(ZuObjectFinder::FindChild(gameObject(), "Select"));
    // The selection mark starts hidden; the panel turns it on for its rows in change mode.
    ZuUIComponent::SetActive(_goSelect.Get(), false);
    pf::Ref<ZuUIP_Search_BagItem> self(this);
    ZuUIButton::EventClick(gameObject(), [self] {
        if (self) self->OnClick_Item();
    });
}

// Takes a field item held by value. Any other content makes any_cast return null; the row then
// forgets its item, so a click cannot send the one it held before.
void ZuUIP_Search_BagItem::SetData(const std::any& data) {
    const BagFieldItem* item = std::any_cast<BagFieldItem>(&data);
    if (!item) {
        _itemData.reset();
        ZuLogger::LogError("FieldItem is null.");
        return;
    }
    _itemData = *item;
    if (const ItemData* row = item->GetItemData()) {
        ZuUIComponent::SetTexture(_texIcon.Get(), row->GetIconTexture(), false);
        // The arguments are swapped in the pattern: the grade color comes out first, in brackets,
        // followed by the name.
        ZuUIComponent::SetLabel(_lblName.Get(), pf::Format("[{1}]{0}", row->GetDicItemName(), row->GetGradeColor(false)));
    }
    ZuUIComponent::SetLabel(_lblcount.Get(), pf::Format("x{0:N0}", item->quantity));
}

void ZuUIP_Search_BagItem::SelectUI(bool shown) { ZuUIComponent::SetActive(_goSelect.Get(), shown); }

bool ZuUIP_Search_BagItem::p_selectShown() const {
    const pf::SceneObject* mark = _goSelect.Get();
    return mark && mark->ActiveSelf();
}

// The row does not act on the item itself but posts it to the panel, which knows the current mode.
// A row without data sends an empty parameter list, which SelectItem receives as null and ignores.
void ZuUIP_Search_BagItem::OnClick_Item() {
    std::vector<pf::Box> param;
    if (_itemData) param.emplace_back(*_itemData);
    BagPost(ZuE_EVENT_MESSAGE_ID::SEARCH_BAG_SELECT_ITEM, ZuE_OBJECT_ID::SEARCH_BAG_UI, ZuE_OBJECT_ID::SEARCH_BAG_UI,
            std::move(param));
}

// --- panel ---

void ZuUIP_Search_BagUI::Initialize() {
    _scr = pf::Ref<ZuUIScrollView>(FindComponent<ZuUIScrollView>(transform(), "ScrollView_Bag", true));
    if (ZuUIScrollView* list = _scr.Get()) {
        list->p_findAlreadyItem(false);
        list->SetTemplate(ROW_TEMPLATE);
    }
    // The flag keeps a repeated Initialize from adding the receiver twice. If there is no event
    // manager yet, it stays false and a later call can still register.
    if (!_registered && ZuPvEScene::p_sEventMgr()) {
        ZuPvEScene::AddReceiver(this);
        _registered = true;
    }
    _type = ZuE_SEARCH_BAG_TYPE::USE_WAIT;
}

void ZuUIP_Search_BagUI::SetActive(bool isActive) {
    ZuUIComponent::SetActive(isActive);
    // Rows bound while hidden are laid out once the panel shows.
    if (isActive)
        if (ZuUIScrollView* list = _scr.Get()) list->RePosition(true);
}

std::int32_t ZuUIP_Search_BagUI::objId() const { return static_cast<std::int32_t>(ZuE_OBJECT_ID::SEARCH_BAG_UI); }

// Removes the panel only if it was added and the event manager still exists; the flag is cleared
// in either case.
void ZuUIP_Search_BagUI::OnDestroy() {
    if (_registered && ZuPvEScene::p_sEventMgr()) ZuPvEScene::RemoveReceiver(this);
    _registered = false;
}

// Rebuilds the list from the bag, copying each stack so that no row points into the bag. The
// counter goes up even when the list or the run is missing and nothing is rebuilt.
void ZuUIP_Search_BagUI::Update_Bag() {
    ++p_updateCount;
    ZuUIScrollView* list = _scr.Get();
    ZuPvEGameManager* run = ZuPvEScene::p_sGameManager();
    if (!list || !run) return;
    list->Clear(false);
    std::vector<BagFieldItem> items;
    for (const BagFieldItem* each : std::as_const(run->p_Bag).GetAllItems())
        if (each) items.push_back(*each);
    list->SetData(items);
    // Marks belong to the rows, so they are set again once SetData has filled the list.
    if (_type == ZuE_SEARCH_BAG_TYPE::CAHNGE_ITEM) SelectUI(true);
}

void ZuUIP_Search_BagUI::ChangeUI(ZuE_SEARCH_BAG_TYPE mode) {
    _type = mode;
    SelectUI(false);
    if (mode == ZuE_SEARCH_BAG_TYPE::CAHNGE_ITEM) SelectUI(true);
}

void ZuUIP_Search_BagUI::SelectUI(bool shown) {
    for (ZuUIP_Search_BagItem* row : GetItemList())
        if (row) row->SelectUI(shown);
}

// Gives an empty list when there is no scroll view or it has no rows to offer, so callers can loop
// without a check.
std::vector<ZuUIP_Search_BagItem*> ZuUIP_Search_BagUI::GetItemList() const {
    ZuUIScrollView* list = _scr.Get();
    if (!list) return {};
    return list->GetItemList<ZuUIP_Search_BagItem>(false).value_or(std::vector<ZuUIP_Search_BagItem*>{});
}

// In USE_WAIT the item goes to the scene, which is asked to open its popup. In CAHNGE_ITEM it goes
// to the change popup and the panel drops back to USE_WAIT, so one request for a change takes one
// pick.
void ZuUIP_Search_BagUI::SelectItem(const BagFieldItem* item) {
    if (!item) return;
    switch (_type) {
    case ZuE_SEARCH_BAG_TYPE::USE_WAIT:
        BagPost(ZuE_EVENT_MESSAGE_ID::SEARCH_BAG_ITEM_POPUP_OPEN, ZuE_OBJECT_ID::SEARCH_CONTROLLER,
                ZuE_OBJECT_ID::SCENE, {pf::Box(*item)});
        break;
    case ZuE_SEARCH_BAG_TYPE::CAHNGE_ITEM:
        BagPost(ZuE_EVENT_MESSAGE_ID::SEARCH_CHANGE_ITEM_POPUP_SELECT, ZuE_OBJECT_ID::SEARCH_BAG_UI,
                ZuE_OBJECT_ID::SEARCH_ITEM_CHANGE_POPUP, {pf::Box(*item)});
        ChangeUI(ZuE_SEARCH_BAG_TYPE::USE_WAIT);
        break;
    default:
        break;
    }
}

// Uses one request's item on its target. The checks come before the bag is touched, and a use that
// is refused returns at once, without a rebuild of the list. The branches for food and ammunition
// change the unit only after the bag has given up the pieces.
void ZuUIP_Search_BagUI::UseItem(const UseItemInfo* info) {
    if (!info || !info->p_Target || !info->p_FieldItem) return;
    ZuPvEGameManager* run = ZuPvEScene::p_sGameManager();
    if (!run) return;
    ZuPvECharacter& unit = *info->p_Target;
    const BagFieldItem& item = *info->p_FieldItem;
    const ItemData* row = item.GetItemData();
    if (!row) return;
    using Top = Duskwarden::Model::TopItemType;
    using Ability = Duskwarden::Model::ItemBaseAbility;
    switch (row->GetTopCategory()) {
    case Top::HEALTH_FOOD: {
        // A unit at full health keeps the food and the player is told why.
        if (unit.p_CurHP() >= unit.p_MaxHP) {
            BagToast("PVE_BATTLE_HP_FULL_TM");
            return;
        }
        const ItemBaseStat* stat = BagRecoveryStat(*row, Ability::ITEM_HPRCVRY);
        if (!stat) return;
        // Food heals only the living: on a fallen unit it would be eaten for
        // nothing, so it is kept.
        if (!unit.p_isAlive()) return;
        if (!run->p_Bag.UseItem(item.item, 1)) return;
        // Health is read before and after the recovery, so the panel receives the real gain and
        // not the value printed on the food. A unit going from 90 to 100 is reported as 10, even
        // if the food is worth 30.
        const float before = unit.p_CurHP();
        unit.RecoveryHP(stat->value, false);
        const float after = unit.p_CurHP();
        BagToTeamPanel(ZuE_EVENT_MESSAGE_ID::BATTLE_UI_RECOVERY_HP,
                       {pf::Box(info->p_Target), pf::Box(before), pf::Box(after), pf::Box(after - before),
                        pf::Box(false)});
        BagSound(ZuE_SOUND_FX_TYPE::USE_EAT);
        break;
    }
    case Top::STAMINA_FOOD: {
        // Follows the same order as health food, but has no test for a living unit.
        if (unit.p_CurStamina() >= unit.p_MaxStamina) {
            BagToast("PVE_BATTLE_SP_FULL_TM");
            return;
        }
        const ItemBaseStat* stat = BagRecoveryStat(*row, Ability::ITEM_SPRCVRY);
        if (!stat) return;
        // The piece is taken first: a bag that cannot give it gives no drink.
        if (!run->p_Bag.UseItem(item.item, 1)) return;
        const float before = unit.p_CurStamina();
        unit.RecoveryStamina(stat->value);
        const float after = unit.p_CurStamina();
        BagToTeamPanel(ZuE_EVENT_MESSAGE_ID::BATTLE_UI_RECOVERY_STAMINA,
                       {pf::Box(info->p_Target), pf::Box(before), pf::Box(after), pf::Box(after - before)});
        BagSound(ZuE_SOUND_FX_TYPE::USE_DRINK);
        break;
    }
    case Top::PROTECTOR:
    case Top::WEAPON: {
        // The request holds a copy, while EquipItem is given the bag's own stack and the bag along
        // with it, so the real stack is looked up first.
        BagFieldItem* held = BagHeldStack(run->p_Bag, item);
        if (!held) return;
        unit.EquipItem(held, &run->p_Bag);
        BagPost(ZuE_EVENT_MESSAGE_ID::SEARCH_UPDATA_TEAMINFO_UI, ZuE_OBJECT_ID::SEARCH_BAG_UI, ZuE_OBJECT_ID::SCENE);
        BagSound(ZuE_SOUND_FX_TYPE::ITEM_EQUIP);
        break;
    }
    case Top::MISC: {
        const BagFieldItem* weapon = unit.GetEquipItem(Duskwarden::Model::ItemType::WEAPON);
        const ItemData* weaponRow = weapon ? weapon->GetItemData() : nullptr;
        // Ammunition goes into the weapon the unit has equipped. No weapon, one that fires no
        // projectiles, or one that takes another kind of load ends the use silently.
        if (!weaponRow || !weaponRow->IsPVEProjectileWeapon()) return;
        if (weaponRow->loadableType != row->loadableType) return;
        using Loads = Duskwarden::Model::LoadableType;
        using Kind = Duskwarden::Model::ZuE_WEAPON_TYPE;
        // This is the number of pieces the unit can still take. Below 1 nothing is used, and a
        // toast appears for a gun with bullets or a bow with arrows.
        std::int32_t count = unit.GetLoadableAMMOCount();
        if (count < 1) {
            if (weaponRow->weaponType == Kind::GUN && row->loadableType == Loads::BULLET)
                BagToast("PVE_BATTLE_BULLET_FULL_TM");
            else if (weaponRow->weaponType == Kind::BOW && row->loadableType == Loads::ARROW)
                BagToast("PVE_BATTLE_ARROW_FULL_TM");
            return;
        }
        // Takes no more than fits and no more than the stack holds: room for 12 and a stack of 5
        // loads 5, room for 3 and a stack of 30 loads 3. The count can still fall below 1 here if
        // the stack is empty.
        count = std::min(count, item.quantity);
        if (count < 1 || !run->p_Bag.UseItem(item.item, count)) return;
        unit.RecoveryAMMO(count);
        BagToTeamPanel(ZuE_EVENT_MESSAGE_ID::BATTLE_UI_UPDATE, {pf::Box(info->p_Target)});
        if (weaponRow->loadableType == Loads::ARROW) BagSound(ZuE_SOUND_FX_TYPE::USE_ARROW);
        else if (weaponRow->loadableType == Loads::BULLET) BagSound(ZuE_SOUND_FX_TYPE::USE_BULLET);
        break;
    }
    default:
        break;
    }
    // Reached after a completed use, and also for categories that have no branch above.
    Update_Bag();
}

void ZuUIP_Search_BagUI::OnEvent(Duskwarden::Event::ZuEventMessage message) {
    // Points into the message, which is taken by value, so it stays valid until the handler
    // returns. It is null when the message has no parameters, and each case copes with that.
    const pf::Box* first = message.param.empty() ? nullptr : &message.param[0];
    switch (static_cast<ZuE_EVENT_MESSAGE_ID>(message.eventId)) {
    case ZuE_EVENT_MESSAGE_ID::SEARCH_BAG_UPDATE:
        Update_Bag();
        break;
    case ZuE_EVENT_MESSAGE_ID::SEARCH_BAG_CHANGE_STATE:
        if (first)
            if (const auto* mode = first->TryValue<ZuE_SEARCH_BAG_TYPE>()) ChangeUI(*mode);
        break;
    case ZuE_EVENT_MESSAGE_ID::SEARCH_BAG_SELECT_ITEM:
        SelectItem(first ? first->TryValue<BagFieldItem>() : nullptr);
        break;
    case ZuE_EVENT_MESSAGE_ID::SEARCH_BAG_USE_ITEM:
        // A missing parameter or one of another type becomes null, which UseItem turns away.
        UseItem(first ? first->TryValue<UseItemInfo>() : nullptr);
        break;
    default:
        break;
    }
    // The bag is saved after each event handled while a run exists, even one that changed nothing.
    // Uses that return early inside UseItem pass through here as well.
    if (ZuPvEScene::p_sGameManager())
        ZuPvEGameManager::Save_Inventory(ZuPvEGameManager::KEY::Inventory_Bag, ZuPvEScene::p_sGameManager()->p_Bag);
}

} // namespace Duskwarden::PvE
