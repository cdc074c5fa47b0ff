/*
 * Builds the ring of inventory slots in the battle HUD, shows the player's field items in it and
 * turns a tap on a slot into an item popup or a direct use. An inventory update enters through
 * UpdateInventory, is copied by SetItem into InventoryItems in display order, and is then drawn
 * slot by slot. InventoryItems, InventoryInfo and inven_slot run side by side: the same index
 * means the same slot in each. The widgets have to exist before InitInventory looks them up by
 * path, and initInventoryItems has to set the number of entries before SetItem can store an item.
 * The mode of the ring decides both the order of the items and what a tap does. ResultUseItem
 * gives the sounds, effects and log line once an item has been used.
 */
#include "battle/session/hud/Ingame_Basic.h"

#include <charconv>
#include <cmath>

#include "battle/facade/Ingame_Socket.h"
#include "battle/panels/Ingame_ItemPopup.h"
#include "battle/presentation/effects/EffectManager.h"
#include "battle/session/IngameUIManager.h"
#include "battle/session/hud/HudWidgets.h"
#include "battle/session/hud/InventoryRotate.h"
#include "battle/session/skills/CastingUI.h"
#include "battle/session/state/Ingame.h"
#include "core/config/ZuUserConfig.h"
#include "core/log/ZuLogger.h"
#include "core/sound/ZuSoundManager.h"
#include "core/text/Korean.h"
#include "core/text/LocalizationDB.h"
#include "data/model/ItemTypeExtension.h"
#include "data/player/ZuPlayerInfo.h"
#include "data/records/User.h"
#include "data/tables/FieldTypeDB.h"
#include "data/tables/ItemData.h"
#include "platform/engine/BoxCollider.h"
#include "platform/engine/Mathf.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/TemplateBuilder.h"
#include "platform/engine/Texture.h"
#include "platform/engine/Transform.h"
#include "platform/lib/NumberFormat.h"
#include "platform/ui/KitTweens.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/TextureWidget.h"
#include "platform/ui/Widget.h"
#include "ui/TemplateParts.h"
#include "ui/studio/ColorHandler.h"
#include "ui/studio/OvikTweenButton.h"

using Duskwarden::Model::FieldItem;
using Duskwarden::Model::ItemType;
using Duskwarden::Model::WeaponTypeExtension;

namespace {
using dw::hud::ComponentAt;
using dw::hud::ObjectAt;

constexpr int kPrisonCamp = 23;                 // RIZERAD
constexpr int kTooltipArrowBottomLeft = 5;      // BOTTOM_LEFT
// The text itself is handed to LocalizationDB::StringFormat where other calls pass a short key.
// {0} receives the type name of the weapon just used, {1} that of the player's topFamiliarityType.
// The doubled backslash puts a backslash and an n into the string, not a line break.
constexpr const char* kWeaponAdviceKey =
    "[A0A0A0FF]{0} 타입[-] 무기는 현재 캐릭터에게 적합하지 않습니다.\\n [C24C13FF]{1} 타입[-] 무기를 사용하는 것을 추천합니다.";

// Turns a zero-based slot into a one-based path, so slot 0 gives Inven_01. The index is not
// checked: it must lie between 0 and 5, and maxInventoryCount, the bound of the loop in
// InitInventory, may not grow past the table.
const char* SlotPath(int slot) {
    static const char* const paths[] = {"Inventory/InvenScroll/Inven_01", "Inventory/InvenScroll/Inven_02",
                                        "Inventory/InvenScroll/Inven_03", "Inventory/InvenScroll/Inven_04",
                                        "Inventory/InvenScroll/Inven_05", "Inventory/InvenScroll/Inven_06"};
    return paths[slot];
}

// Uses the same one-based numbering as the slot names, with a fixed zero in front: slot 5 gives
// Inven_06. The pattern holds two digits only up to slot 8.
std::string FilledMarkPath(int slot) {
    return "Inventory/InvenSlots/Inven_0" + std::to_string(slot + 1) + "/Spr_InvenFull";
}

// An item without table data counts as not food, so in quick mode it is sorted behind the food and
// greyed out.
bool IsFood(const FieldItem& item) {
    const ItemData* data = item.GetItemData();
    return data && (data->itemType() == ItemType::HEALTH_FOOD || data->itemType() == ItemType::STAMINA_FOOD);
}

// Gives a borrowed pointer, null while there is no session or the session has no player; callers
// have to test it.
PlayerContext* InventoryPlayer() {
    Ingame* session = Ingame::inst();
    return session ? session->player.get() : nullptr;
}

void InventoryPlayFx(ZuE_SOUND_FX_TYPE type) { ZuSoundManager::Instance().PlayFx(type); }

constexpr float kInvenRingX = 440.f;
constexpr float kInvenRingY = 10.f;
// With slots 45 degrees apart, neighbouring centres lie about 115 units from each other (2 × 150 ×
// sin 22.5°), which leaves room for the slot size of 90. A smaller radius or larger slots can make
// them overlap.
constexpr float kInvenRingRadius = 150.f;
constexpr int kInvenSlotSize = 90;
} // namespace

// The object names given here are what InitInventory and BasicInventoryInfo search for later, so a
// renamed object must be renamed in those lookups too.
void Ingame_Basic::BuildInventoryWidgets(pf::SceneObject& root) {
    using pf::CreateChild;
    using pf::TemplateRoot;
    // The ring stands at the right of the screen, clear of the command row
    // below it; its slots sit round it 45 degrees apart from its left, which
    // the ring's turn by 180 degrees times its value brings in and out of view.
    pf::SceneObject* inventory = dw::templates::Place(root, "Inventory", kInvenRingX, kInvenRingY, TemplateRoot::UI);
    inventory->AddComponent<pf::ui::Widget>();
    pf::ui::TweenAlpha* tween = inventory->AddComponent<pf::ui::TweenAlpha>();
    tween->from = 1.f;
    tween->to = 0.f;
    // Left off so that the fade does not run on creation; SetActiveInventory starts it in the
    // direction it needs.
    tween->SetEnabled(false);
    pf::SceneObject* scroll = CreateChild(*inventory, "InvenScroll", TemplateRoot::UI);
    for (const char* side : {"Spr_BG_L", "Spr_BG_R"}) CreateChild(*inventory, side, TemplateRoot::UI)->AddComponent<pf::ui::Sprite>();
    // The ring's touch area lies behind the slots, so a tap on a slot stays
    // the slot's.
    pf::SceneObject* touchArea = CreateChild(*inventory, "InvenCollider", TemplateRoot::UI);
    touchArea->SetTag(InventoryRotate::kColliderTag);
    touchArea->transform()->SetLocalPosition({0.f, 0.f, 10.f});
    touchArea->AddComponent<pf::BoxCollider>()->SetSize({1000.f, 1000.f, 1.f});
    pf::SceneObject* marks = CreateChild(*inventory, "InvenSlots", TemplateRoot::UI);
    for (int i = 0; i < maxInventoryCount; ++i) {
        const std::string name = "Inven_0" + std::to_string(i + 1);
        // Slot 0 stands at 180 degrees, (-150, 0); slot 2 at 270 degrees, (0, -150); slot 4 at 360
        // degrees, (150, 0); slot 5 at 405 degrees, about (106, 106). With six slots the places at
        // 90 and 135 degrees stay free.
        const float angle = (180.f + 45.f * static_cast<float>(i)) * pf::Mathf::Deg2Rad;
        const float x = kInvenRingRadius * std::cos(angle);
        const float y = kInvenRingRadius * std::sin(angle);
        pf::SceneObject* slot = dw::templates::Hit<pf::ui::Sprite>(*scroll, name.c_str(), x, y, kInvenSlotSize,
                                                                   kInvenSlotSize, 5, TemplateRoot::UI)
                                    ->gameObject();
        slot->AddComponent<OvikTweenButton>();
        CreateChild(*slot, "Inven_BG", TemplateRoot::UI)->AddComponent<pf::ui::Sprite>();
        CreateChild(*slot, "Tx_Icon", TemplateRoot::UI)->AddComponent<pf::ui::TextureWidget>();
        CreateChild(*slot, "Label_Name", TemplateRoot::UI)->AddComponent<pf::ui::Label>();
        CreateChild(*slot, "Label_Point", TemplateRoot::UI)->AddComponent<pf::ui::Label>();
        CreateChild(*slot, "BrokenMark", TemplateRoot::UI)->AddComponent<pf::ui::Widget>();
        // The filled mark shares the slot's name and position but hangs under InvenSlots, so
        // moving or hiding InvenScroll does not carry the mark along.
        pf::SceneObject* markSlot = dw::templates::Place(*marks, name.c_str(), x, y, TemplateRoot::UI);
        CreateChild(*markSlot, "Spr_InvenFull", TemplateRoot::UI)->AddComponent<pf::ui::Sprite>();
    }
    // Added last, so that its creation finds the ring's parts.
    inventory->AddComponent<InventoryRotate>();
}

// --- one slot ---

Ingame_Basic::BasicInventoryInfo::BasicInventoryInfo(pf::SceneObject* slotObject) : slot(slotObject) {
    if (slotObject) coll = slotObject->GetComponent<pf::Collider>();
    Icon = ComponentAt<pf::ui::TextureWidget>(slotObject, "Tx_Icon");
    Name = ComponentAt<pf::ui::Label>(slotObject, "Label_Name");
    Point = ComponentAt<pf::ui::Label>(slotObject, "Label_Point");
    broken_mark = ObjectAt(slotObject, "BrokenMark");
    // Starts as an empty slot. The collider and the enabled state of the icon are not touched
    // here; the first SetItemInfo call settles both.
    CurrentItem = 0;
    if (Name) Name->SetText({});
    if (Point) Point->SetText({});
    if (Icon) Icon->SetMainTexture(nullptr);
    if (broken_mark) broken_mark->SetActive(false);
}

// A null item and an item with code 0 both mean an empty slot. Texts, broken mark, colours and
// collider are set again on each call with an item, because they can change while the item code
// stays the same.
void Ingame_Basic::BasicInventoryInfo::SetItemInfo(const FieldItem* item, bool quickInventory) {
    const std::int32_t code = item ? item->item : 0;
    // The texture is fetched only when the code changes. With CurrentItem 0, a first call with
    // 41001 loads the icon; a second call with 41001 enters neither branch and keeps it; a call
    // with code 0 clears it.
    if (code != 0 && code != CurrentItem) {
        CurrentItem = code;
        const ItemData* data = item->GetItemData();
        if (Icon) {
            Icon->SetMainTexture(data ? data->GetIconTexture() : nullptr);
            Icon->SetEnabled(true);
        }
    } else if (code == 0) {
        CurrentItem = 0;
        if (Icon) {
            Icon->SetMainTexture(nullptr);
            Icon->SetEnabled(false);
        }
    }
    // Past this block item cannot be null: a null item gives code 0, which has just reset
    // CurrentItem, so the method returns here.
    if (CurrentItem == 0) {
        if (Name) Name->SetText({});
        if (Point) Point->SetText({});
        if (broken_mark) broken_mark->SetActive(false);
        if (coll) coll->SetEnabled(false);
        return;
    }
    if (Name) Name->SetText(item->GetFieldCompleteName());
    if (Point) Point->SetText(item->GetFieldCompletePoint());
    if (broken_mark) broken_mark->SetActive(item->weaponAlmostBroken);
    // In quick mode only food reacts to taps. The same flag drives the collider and the grey
    // colours, so a slot that looks disabled also is.
    const bool tappable = !quickInventory || IsFood(*item);
    if (coll) coll->SetEnabled(tappable);
    const pf::Color iconColour = ColorHandler::HexadecimalToColor(tappable ? "#FFFFFF" : "#808080");
    const pf::Color textColour = ColorHandler::HexadecimalToColor(tappable ? "#FFFFFF" : "#646464");
    if (Icon) Icon->SetColor(iconColour);
    if (Name) Name->SetColor(textColour);
    if (Point) Point->SetColor(textColour);
}

// --- the slots ---

void Ingame_Basic::InitInventory() {
    pf::SceneObject* root = gameObject();
    InfoInventory = ObjectAt(root, "Inventory");
    InfoInventoryTween = ComponentAt<pf::ui::TweenAlpha>(root, "Inventory");
    // Both lists are emptied first, so a repeated call does not append a second set behind the old
    // one and break the match of indexes.
    InventoryInfo.clear();
    inven_slot.clear();
    for (int i = 0; i < maxInventoryCount; ++i) {
        pf::SceneObject* slot = ObjectAt(root, SlotPath(i));
        InventoryInfo.emplace_back(slot);
        if (OvikTweenButton* button = slot ? slot->GetComponent<OvikTweenButton>() : nullptr) {
            pf::Ref<pf::SceneObject> tapped(slot);
            // The tap passes the slot object, and its number is read back from the name. The
            // callback holds this as a plain pointer, so the button must not fire after this
            // object is gone.
            button->SetClickCallback(pf::ui::EventDelegate([this, tapped] { OnClickHaveItem(tapped.Get()); }));
        }
        pf::SceneObject* mark = ObjectAt(root, FilledMarkPath(i));
        if (mark) mark->SetActive(false);
        // Added even when no mark was found, since a skipped entry would shift the marks behind it
        // to the wrong slots.
        inven_slot.emplace_back(mark);
    }
}

// Drops what was stored and makes empty entries. Zero or a negative count leaves the list empty;
// SetItem then has nowhere to store items and OnClickHaveItem stops with an error log.
void Ingame_Basic::initInventoryItems(int count) { InventoryItems.assign(count > 0 ? count : 0, FieldItem{}); }

// Without a ring the inventory counts as not quick, so taps open the popup and items keep their
// given order.
bool Ingame_Basic::IsQuickInventory() const {
    InventoryRotate* ring = InventoryRotate::Instance();
    return ring && ring->EqualInventoryType(InventoryRotate::InventoryType::Quick);
}

// Returns null for an index outside the list as well as for a slot whose mark was not found, so
// one test by the caller covers both.
pf::SceneObject* Ingame_Basic::p_inventoryFilledMark(int index) const {
    return index >= 0 && index < static_cast<int>(inven_slot.size()) ? inven_slot[index].Get() : nullptr;
}

void Ingame_Basic::SetItem(const std::vector<FieldItem>& list) {
    const int entries = std::min<int>(maxInventoryCount, static_cast<int>(InventoryItems.size()));
    for (int i = 0; i < entries; ++i) InventoryItems[i] = FieldItem{};
    for (auto& mark : inven_slot)
        if (mark) mark->SetActive(false);

    // Has to come before the mode is read below, since the switch to Normal changes the sort
    // order. OnClickHaveItem lowers the flag on a quick tap, which keeps the ring in its mode for
    // the update that follows.
    if (wantChangeInventoryTypeForSetItem && ZuUserConfig::Instance().GetIngameInvenTypeAutoChange())
        if (InventoryRotate* ring = InventoryRotate::Instance())
            ring->ChangeInventoryType(InventoryRotate::InventoryType::Normal);

    if (!list.empty()) {
        std::vector<const FieldItem*> order;
        // Two passes put food first and keep the given order inside each group: weapon, bread,
        // trap, water becomes bread, water, weapon, trap. The pointers refer to the caller's list,
        // and the items are copied only in the fill loop.
        if (IsQuickInventory()) {
            for (const FieldItem& item : list)
                if (IsFood(item)) order.push_back(&item);
            for (const FieldItem& item : list)
                if (!IsFood(item)) order.push_back(&item);
        } else {
            for (const FieldItem& item : list) order.push_back(&item);
        }
        // A list longer than the slots (or than the entries made) fills what
        // there is; the rest is not shown.
        const int fill = std::min<int>(static_cast<int>(InventoryItems.size()), static_cast<int>(order.size()));
        for (int i = 0; i < fill; ++i) {
            InventoryItems[i] = *order[i];
            if (pf::SceneObject* mark = p_inventoryFilledMark(i)) mark->SetActive(true);
        }
    }
    SetItemsByInventoryItems();
    // Raised again after each update, so a quick tap holds back the automatic switch for one
    // update only.
    wantChangeInventoryTypeForSetItem = true;
}

void Ingame_Basic::SetItemsByInventoryItems() {
    const bool quick = IsQuickInventory();
    for (int i = 0; i < static_cast<int>(InventoryInfo.size()); ++i) {
        // A slot beyond the stored entries gets null and is drawn empty, so the two lists may
        // differ in length.
        const FieldItem* item = i < static_cast<int>(InventoryItems.size()) ? &InventoryItems[i] : nullptr;
        InventoryInfo[i].SetItemInfo(item, quick);
        // Read after SetItemInfo, which updates CurrentItem; the mark therefore shows what the
        // slot holds now.
        if (pf::SceneObject* mark = p_inventoryFilledMark(i)) mark->SetActive(InventoryInfo[i].CurrentItem != 0);
    }
}

void Ingame_Basic::UpdateInventory(const Duskwarden::Model::Inventory& inventory) { SetItem(inventory.FieldItems); }

// Matches by fieldItemCode, not by item code, so another item of the same kind stays. The items
// behind the removed one do not move up; the gap remains until the next SetItem.
void Ingame_Basic::RemoveInventoryItem(const std::string& fieldItemCode) {
    const bool quick = IsQuickInventory();
    const int entries = std::min<int>(maxInventoryCount, static_cast<int>(InventoryItems.size()));
    for (int i = 0; i < entries; ++i) {
        if (InventoryItems[i].fieldItemCode != fieldItemCode) continue;
        // The entry exists but its slot shows nothing, so the two lists disagree; this is logged
        // and the entry is left as it is.
        if (i >= static_cast<int>(InventoryInfo.size()) || InventoryInfo[i].CurrentItem == 0) {
            ZuLogger::LogError("[Ingame_Basic.RemoveInventoryItem] no having item");
            return;
        }
        InventoryInfo[i].SetItemInfo(nullptr, quick);
        InventoryItems[i] = FieldItem{};
    }
}

// --- queries ---

const FieldItem* Ingame_Basic::GetSelectItem(std::int32_t item) const {
    // The first match wins. The result points into InventoryItems, so a later SetItem can change
    // what it shows, and initInventoryItems can leave it dangling.
    for (const FieldItem& entry : InventoryItems) {
        if (entry.IsEmpty()) {
            ZuLogger::Log("[Ingame_Basic.GetSelectItem] Item is null");
            continue;
        }
        if (entry.item == item) return &entry;
    }
    return nullptr;
}

// The last match wins, unlike in GetSelectItem: for the codes 41001, 52001, 41001 a search for
// 41001 gives 2. The index is zero-based, and -1 means not found.
int Ingame_Basic::GetSelectItemNumber(std::int32_t item) const {
    int found = -1;
    for (int i = 0; i < static_cast<int>(InventoryItems.size()); ++i)
        if (InventoryItems[i].item == item) found = i;
    return found;
}

// Asks the player's own inventory, not the entries shown in the slots, so the size of the ring
// does not limit the answer. Without a session or player it is false.
bool Ingame_Basic::HaveItem(std::int32_t itemCode) const {
    PlayerContext* player = InventoryPlayer();
    return player && player->inventory && player->inventory->HaveItem(itemCode);
}

bool Ingame_Basic::HaveItemAll(std::int32_t itemCode) const {
    PlayerContext* player = InventoryPlayer();
    return HaveItem(itemCode) || (player && player->equipments && player->equipments->HaveItem(itemCode));
}

// Both materials are needed. The flag widens the search from the inventory to the equipped items.
// The map type decides the materials, so without a running game the answer is false.
bool Ingame_Basic::HaveItemMaterialInInventory(const ItemData& itemData, bool flag) const {
    Ingame* session = Ingame::inst();
    if (!session || !session->game) return false;
    const auto map = session->game->mapType;
    if (!itemData.IsHighRankItem(map)) return false;
    const std::int32_t first = itemData.GetMaterial1(map);
    const std::int32_t second = itemData.GetMaterial2(map);
    return flag ? HaveItemAll(first) && HaveItemAll(second) : HaveItem(first) && HaveItem(second);
}

// One material is enough, as long as it is not the item in handIteamData. If that item is the
// first material, only owning the second counts. Without a game the materials are looked up for
// MapType::NONE instead of giving up.
bool Ingame_Basic::HaveItemMaterialInHand(const ItemData& itemData, const ItemData& handIteamData) const {
    Ingame* session = Ingame::inst();
    const auto map = session && session->game ? session->game->mapType : Duskwarden::Model::MapType::NONE;
    const std::int32_t first = itemData.GetMaterial1(map);
    const std::int32_t second = itemData.GetMaterial2(map);
    return (first != handIteamData.code && HaveItemAll(first)) ||
           (second != handIteamData.code && HaveItemAll(second));
}

void Ingame_Basic::SetActiveInventory(bool flagOn) {
    // The tween hides the area when played forward.
    if (InfoInventoryTween) InfoInventoryTween->Play(!flagOn);
    if (InventoryRotate* ring = InventoryRotate::Instance()) ring->isRotateOn = flagOn;
}

// --- taps ---

void Ingame_Basic::OnClickHaveItem(pf::SceneObject* slot) {
    const std::string name = slot ? slot->Name() : std::string();
    ZuLogger::Debug("[OnClickHaveItem] = " + name);
    int number = 0;
    // Reads the one-based number behind the first underscore: Inven_03 gives 3. A name without an
    // underscore, or with other characters after the digits, leaves 0, which the overload taking
    // an index turns away.
    if (const auto underscore = name.find('_'); underscore != std::string::npos) {
        const char* first = name.data() + underscore + 1;
        const char* last = name.data() + name.size();
        int parsed = 0;
        const auto [end, error] = std::from_chars(first, last, parsed);
        if (error == std::errc() && end == last) number = parsed;
    }
    OnClickHaveItem(number);
}

// The index is one-based, as in the slot names, and is lowered by one for the list.
void Ingame_Basic::OnClickHaveItem(int index) {
    if (InventoryItems.empty()) {
        ZuLogger::LogError("[Ingame_Basic.OnClickHaveItem] InventoryItems is null");
        return;
    }
    // Played before the checks, so a tap that is then refused still gives a click.
    InventoryPlayFx(ZuE_SOUND_FX_TYPE::UI_BTN_WEAK);
    if (!MayOpenItemPopup()) return;
    if (index < 1 || index > maxInventoryCount || index > static_cast<int>(InventoryItems.size())) return;
    // Set before the test for an empty entry, so a tap on an empty slot also replaces the former
    // selection.
    selectedHaveItem = InventoryItems[index - 1];
    if (selectedHaveItem->IsEmpty()) return;

    if (!IsQuickInventory()) {
        if (Ingame_ItemPopup* popup = Ingame_ItemPopup::inst()) popup->OpenInventoryItem(*selectedHaveItem);
        return;
    }
    // Tells the next SetItem not to switch the ring back to Normal, so several foods can be used
    // one after another in quick mode.
    wantChangeInventoryTypeForSetItem = false;
    Ingame_Socket* socket = Ingame_Socket::instance();
    if (!socket) return;
    const ItemData* data = selectedHaveItem->GetItemData();
    PlayerContext* player = InventoryPlayer();
    if (data && player) {
        InventoryRotate* ring = InventoryRotate::Instance();
        // Food that could add nothing is not used: at 100 of 100 the ring shakes with a message
        // and no request goes out, at 99 it does. Stamina food follows the same rule below.
        if (data->itemType() == ItemType::HEALTH_FOOD && player->ability->health >= player->ability->maxHealth) {
            if (ring) ring->Vibrate(LocalizationDB::Dynamic("log/using_potion_at_full_hp"));
            return;
        }
        if (data->itemType() == ItemType::STAMINA_FOOD && player->ability->stamina >= player->ability->maxStamina) {
            if (ring) ring->Vibrate(LocalizationDB::Dynamic("log/using_potion_at_full_sp"));
            return;
        }
    }
    // Other kinds of item are not filtered here; in quick mode SetItemInfo has already switched
    // off their colliders.
    socket->UseMyItem(data, selectedHaveItem->fieldItemCode);
}

// --- after an item was used ---

void Ingame_Basic::ResultUseItem(const ItemData* itemData, float health, float stamina) {
    if (!itemData) return;
    if (itemData->IsEquipable()) InventoryPlayFx(ZuE_SOUND_FX_TYPE::ITEM_EQUIP);
    Ingame* session = Ingame::inst();
    PlayerContext* player = InventoryPlayer();
    // An empty key means no log line, as for weapons. The other two fill the placeholders of the
    // text and may stay empty.
    std::string key, first, second;
    switch (itemData->itemType()) {
    case ItemType::HEALTH_FOOD:
        if (EffectManager* effects = EffectManager::inst()) effects->PlayEatHP();
        InventoryPlayFx(ZuE_SOUND_FX_TYPE::USE_EAT);
        key = "useitem/use_food";
        first = pf::ToString(health);
        break;
    case ItemType::STAMINA_FOOD:
        if (EffectManager* effects = EffectManager::inst()) effects->PlayEatSt();
        InventoryPlayFx(ZuE_SOUND_FX_TYPE::USE_DRINK);
        key = "useitem/use_drink";
        first = pf::ToString(stamina);
        break;
    case ItemType::WEAPON: {
        // Leaves the whole method, not just the switch, so in this area the tooltip stays as it is
        // and PlayItemEquip is not reached.
        if (player && player->currentFieldType == kPrisonCamp) return;
        // The conditional makes a temporary shared_ptr, and binding it to the reference keeps it,
        // and so the user, alive to the end of this block.
        const std::shared_ptr<Duskwarden::Model::User>& user = ZuPlayerInfo::Instance() ? ZuPlayerInfo::Instance()->p_user() : nullptr;
        const bool carnivorous = user && user->IsCarnivorousLeague();
        // The limit is inclusive: a familiarity of 50 brings the advice, 51 does not. In the other
        // cases, the carnivorous league included, a tooltip still open is hidden.
        if (player && player->GetFamiliarity(itemData->weaponType) <= 50 && !carnivorous) {
            // ReplaceJosa gets the finished text, because a Korean particle depends on the word
            // before it, which is known only once the names are filled in.
            const std::string text = Korean::ReplaceJosa(
                LocalizationDB::StringFormat(kWeaponAdviceKey, WeaponTypeExtension::GetName(itemData->weaponType),
                                             WeaponTypeExtension::GetName(player->topFamiliarityType)));
            if (IngameUIManager* manager = IngameUIManager::Instance())
                manager->ShowTooltip(text, -286.7f, -107.9f, 10.f, kTooltipArrowBottomLeft, {});
        } else if (IngameUIManager* manager = IngameUIManager::Instance()) {
            manager->HideTooltip();
        }
        break;
    }
    case ItemType::AMMO:
        key = "useitem/use_reload";
        first = itemData->GetItemColorName();
        break;
    case ItemType::TRAP:
        InventoryPlayFx(ZuE_SOUND_FX_TYPE::USE_TRAP);
        key = "useitem/install_trap";
        first = itemData->GetItemColorName();
        if (player)
            if (const FieldTypeData* area = player->CurrentfieldData()) second = area->Name();
        break;
    case ItemType::SPECIAL:
        // A special item is logged as a drink only if it gave stamina; with 0 the key stays empty
        // and no effect plays.
        if (stamina > 0) {
            if (EffectManager* effects = EffectManager::inst()) effects->PlayEatSt();
            key = "useitem/use_drink";
            first = pf::ToString(stamina);
        }
        break;
    default:
        break;
    }
    // Adds a sound tied to the single item on top of the one for its kind, and runs for items
    // without a log line too.
    PlayItemEquip(itemData->code);
    if (!key.empty() && session)
        session->eventManager->MakeActionLog(AllLogType::LOG, LocalizationDB::StringFormat(key, first, second));
}

// Goes by exact item code, whatever the kind of item, and codes not listed stay silent. A new item
// with its own sound needs a case here.
void Ingame_Basic::PlayItemEquip(std::int32_t itemCode) {
    using Fx = ZuE_SOUND_FX_TYPE;
    switch (itemCode) {
    case 22045: InventoryPlayFx(Fx::USE_QUEENOFHEART); break;
    case 23017:
    case 23020: InventoryPlayFx(Fx::USE_RADAR); break;
    case 23018: InventoryPlayFx(Fx::USE_OPG); break;
    case 24018: InventoryPlayFx(Fx::USE_ZEPHYROS); break;
    case 41001: InventoryPlayFx(Fx::USE_ARROW); break;
    case 42001: InventoryPlayFx(Fx::USE_BULLET); break;
    case 52001: InventoryPlayFx(Fx::USE_NAIL); break;
    case 52002: InventoryPlayFx(Fx::USE_WHETSTONE); break;
    case 53004: InventoryPlayFx(Fx::USE_PASSWORD); break;
    case 53005: InventoryPlayFx(Fx::USE_STIMULANT); break;
    case 53008: InventoryPlayFx(Fx::USE_DIMMAK); break;
    case 53009: InventoryPlayFx(Fx::USE_LAPTOP); break;
    default: break;
    }
}

// --- Item taps ---

bool Ingame_Basic::MayOpenItemPopup() {
    // OnClickHaveItem asks this before it looks at the mode, so these conditions hold back quick
    // use as well as the popup. A missing casting window, HUD, session or game does not block the
    // tap.
    if (CastingUI* casting = CastingUI::Instance(); casting && casting->IsOpened()) {
        // A rest or a bandage may be interrupted by a tap; any other cast not.
        using Cast = Duskwarden::Model::CastingType;
        const Cast type = casting->getCastingType();
        if (type != Cast::HP_CURE && type != Cast::ST_CURE && type != Cast::BANDAGE) {
            ZuLogger::Debug("[Ingame_Basic.OnClickHaveItem] when opened castingUI, can't open itemPopUp");
            return false;
        }
    }
    if (Ingame_Basic* hud = Ingame_Basic::inst(); hud && !hud->IsReadySearch()) {
        ZuLogger::Debug("[Ingame_Basic.OnClickHaveItem] when search item, can't open itemPopUp");
        return false;
    }
    Ingame* session = Ingame::inst();
    if (session && session->game && session->game->gameStatus == GameContext::IngameStatus::Battle) {
        ZuLogger::Debug("[Ingame_Basic.OnClickHaveItem] when game status is battle, can't open itemPopUp");
        return false;
    }
    return true;
}
