/*
 * Gathers, sorts and draws the rows of the bag list, and composes the text telling where an item
 * is found. CollectRows takes worn, warehouse and bag items and hands them to SortRows, which
 * orders them by a key built from table data. A row widget takes one ItemInfo in SetData and keeps
 * it in info, which a later click reads to put the item's table pointer on the scene bus.
 * HasUpperItem decides both the first sort field and the dimming, so the dimmed rows are the ones
 * sorted last. _Init has to find the child widgets before SetData has anything to draw on.
 */
#include "expedition/explore/bag/ZuUIP_Expedition_BagPopUp_Item.h"

#include <algorithm>
#include <array>
#include <memory>
#include <tuple>

#include "core/text/Korean.h"
#include "data/tables/CharacterDB.h"
#include "core/text/LocalizationDB.h"
#include "data/model/ItemTypeExtension.h"
#include "data/records/MapType.h"
#include "data/tables/FieldTypeDB.h"
#include "data/tables/ItemData.h"
#include "expedition/session/run/ZuPvEGameManager.h"
#include "expedition/session/units/ZuPvECharacter.h"
#include "expedition/session/scene/ZuPvEEventIds.h"
#include "expedition/session/scene/ZuPvEScene.h"
#include "expedition/session/units/ZuPvETeam.h"
#include "platform/engine/BoxCollider.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/TemplateBuilder.h"
#include "platform/engine/Texture.h"
#include "platform/lib/Box.h"
#include "platform/lib/Format.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/TextureWidget.h"
#include "ui/ZuUIComponent.h"
#include "ui/base/ZuUIButton.h"

namespace Duskwarden::PvE {

namespace {

using Duskwarden::Model::ItemBaseAbility;
using Duskwarden::Model::ItemType;
using Duskwarden::Model::MapType;

// The stat that orders items of one type; NONE for the types ordered by
// item code alone.
ItemBaseAbility BagSortStatOf(ItemType type) {
    switch (type) {
    case ItemType::ARM_PROTECTOR:
    case ItemType::CHEST_PROTECTOR:
    case ItemType::HEAD_PROTECTOR:
    case ItemType::LEG_PROTECTOR:
    case ItemType::TRINKET: return ItemBaseAbility::ITEM_DP;
    case ItemType::HEALTH_FOOD: return ItemBaseAbility::ITEM_HPRCVRY;
    case ItemType::STAMINA_FOOD: return ItemBaseAbility::ITEM_SPRCVRY;
    case ItemType::WEAPON: return ItemBaseAbility::ITEM_AP;
    case ItemType::TRAP: return ItemBaseAbility::TRUE_DMG_TRAP;
    default: return ItemBaseAbility::NONE;
    }
}

// Smaller sorts first. The fields after typeOrder are left 0 where a row's
// rule stops (worn rows, ammunition), so those rows tie there.
using BagSortKey = std::tuple<int, int, int, int, int, float, int>;

// Fields compare left to right, so having a higher item outweighs the place: a bag item with one
// comes before a worn item without. Grade, stat and item code are negated to put larger values
// first: grades 3 and 2 become -3 and -2, and at equal grade a stat of 40 (-40) precedes 25 (-25).
// A row without table data gets upper 1, type NONE, grade 0 and stat 0.
BagSortKey BagSortKeyOf(const ZuUIP_Expedition_BagPopUp_Item::ItemInfo& row) {
    const ::ItemData* data = row.fieldItem.GetItemData();
    const int upper = ZuUIP_Expedition_BagPopUp_Item::HasUpperItem(data) ? 0 : 1;
    const int place = static_cast<int>(row._hasType);
    const ItemType type = data ? data->itemType() : ItemType::NONE;
    const int typeOrder = Duskwarden::Model::WeaponTypeExtension::ItemTypeOrder(type);
    // Relies on the three character values being the lowest of ZuE_HAS_TYPE; a new place numbered
    // below them would be cut short here as if worn.
    if (place <= static_cast<int>(ZuE_HAS_TYPE::Character_Third)) return {upper, place, typeOrder, 0, 0, 0.f, 0};
    // The loadable type groups ammunition. data can't be null here, because a null one gives type
    // NONE above.
    if (type == ItemType::AMMO)
        return {upper, place, typeOrder, static_cast<int>(data->loadableType), 0, 0.f, 0};
    const int grade = data ? static_cast<int>(data->itemGrade) : 0;
    // Stays 0 when the type has no sort stat or the item lacks that option, so such an item
    // follows those of its grade with a positive stat.
    float stat = 0.f;
    if (data) {
        const ItemBaseAbility ability = BagSortStatOf(type);
        if (ability != ItemBaseAbility::NONE)
            if (const auto* option = data->GetItemOption(ability)) stat = option->value;
    }
    return {upper, place, typeOrder, 0, -grade, -stat, -row.fieldItem.item};
}

// The Korean literals passed in are lookup keys, so editing one changes which text is looked up.
std::string BagText(std::string_view key) { return LocalizationDB::Dynamic(key); }

} // namespace

// True when at least one item this one can be made into lists the expedition among its maps. Null
// entries in the list are skipped, and a null item has no higher item.
bool ZuUIP_Expedition_BagPopUp_Item::HasUpperItem(const ::ItemData* item) {
    if (!item) return false;
    return std::any_of(item->synthesizableItems.begin(), item->synthesizableItems.end(), [](const ::ItemData* row) {
        return row && std::find(row->mapTypeList.begin(), row->mapTypeList.end(), MapType::EXPEDITION) !=
                          row->mapTypeList.end();
    });
}

std::vector<ZuUIP_Expedition_BagPopUp_Item::ItemInfo>
ZuUIP_Expedition_BagPopUp_Item::CollectRows(const ZuPvEGameManager* manager) {
    std::vector<ItemInfo> rows;
    // Without a manager the list is empty; without a team only the worn items are left out.
    if (!manager) return rows;
    if (manager->myTeam) {
        constexpr std::array slots{ZuPvETeam::CharacterID::FIRST, ZuPvETeam::CharacterID::SECOND,
                                   ZuPvETeam::CharacterID::THIRD};
        for (const ZuPvETeam::CharacterID slot : slots) {
            const auto unit = manager->myTeam->GetCharacter(slot);
            if (!unit) continue;
            for (const Duskwarden::Model::FieldItem* worn : unit->GetEquipments().GetAllItems()) {
                if (!worn || worn->IsEmpty()) continue;
                // The slot's number is cast straight to ZuE_HAS_TYPE, so CharacterID FIRST to
                // THIRD must keep the same values as Character_First to Character_Third. The skin
                // code picks the portrait in SetData; the other places pass 0 because no portrait
                // is drawn for them.
                rows.push_back({*worn, static_cast<ZuE_HAS_TYPE>(static_cast<std::int32_t>(slot)), unit->p_SkinCode});
            }
        }
    }
    for (const Duskwarden::Model::FieldItem& item : manager->p_Warehouse.FieldItems)
        if (!item.IsEmpty()) rows.push_back({item, ZuE_HAS_TYPE::Warehouse, 0});
    for (const Duskwarden::Model::FieldItem& item : manager->p_Bag.FieldItems)
        if (!item.IsEmpty()) rows.push_back({item, ZuE_HAS_TYPE::Bag, 0});
    SortRows(rows);
    return rows;
}

void ZuUIP_Expedition_BagPopUp_Item::SortRows(std::vector<ItemInfo>& rows) {
    // Keys are computed once per row and paired with its index, which spares the comparisons the
    // table lookups.
    std::vector<std::pair<BagSortKey, std::size_t>> keyed;
    keyed.reserve(rows.size());
    for (std::size_t i = 0; i < rows.size(); ++i) keyed.emplace_back(BagSortKeyOf(rows[i]), i);
    // Stability matters for the rows whose keys tie, such as ammunition of one loadable type in
    // the bag: they keep the order in which they were collected.
    std::stable_sort(keyed.begin(), keyed.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<ItemInfo> sorted;
    sorted.reserve(rows.size());
    // Each index occurs once in keyed, so no row is moved from twice.
    for (const auto& entry : keyed) sorted.push_back(std::move(rows[entry.second]));
    rows = std::move(sorted);
}

// ---- the row widget ----

void ZuUIP_Expedition_BagPopUp_Item::BuildTemplate(pf::SceneObject& root) {
    const auto child = [&root](const char* name) { return pf::CreateChild(root, name, pf::TemplateRoot::UI); };
    child("Texture_Item")->AddComponent<pf::ui::TextureWidget>();
    child("Label_Number")->AddComponent<pf::ui::Label>();
    child("Texture_Character")->AddComponent<pf::ui::TextureWidget>();
    child("Sprite_Bag")->AddComponent<pf::ui::Sprite>();
    child("Sprite_Warehouse")->AddComponent<pf::ui::Sprite>();
    child("Selected")->AddComponent<pf::ui::Sprite>();
    child("Sprite_Dimd")->AddComponent<pf::ui::Sprite>();
    root.AddComponent<pf::BoxCollider>()->SetSize(pf::Vector3(90.0f, 90.0f, 0.0f));
    root.AddComponent<ZuUIP_Expedition_BagPopUp_Item>();
}

void ZuUIP_Expedition_BagPopUp_Item::_Init() {
    const pf::Transform* t = transform();
    texture_Item = pf::Ref<pf::ui::TextureWidget>(ZuUIComponent::FindComponent<pf::ui::TextureWidget>(t, "Texture_Item", true));
    label_Number = pf::Ref<pf::ui::Label>(ZuUIComponent::FindComponent<pf::ui::Label>(t, "Label_Number", true));
    texture_Character =
        pf::Ref<pf::ui::TextureWidget>(ZuUIComponent::FindComponent<pf::ui::TextureWidget>(t, "Texture_Character", true));
    sprite_Bag = pf::Ref<pf::SceneObject>(ZuUIComponent::FindChildObject(t, "Sprite_Bag"));
    sprite_Warehouse = pf::Ref<pf::SceneObject>(ZuUIComponent::FindChildObject(t, "Sprite_Warehouse"));
    selected = pf::Ref<pf::SceneObject>(ZuUIComponent::FindChildObject(t, "Selected"));
    sprite_Dimd = pf::Ref<pf::SceneObject>(ZuUIComponent::FindChildObject(t, "Sprite_Dimd"));
    // The handler holds a Ref and tests it, so a click that finds it empty does nothing.
    pf::Ref<ZuUIP_Expedition_BagPopUp_Item> self(this);
    ZuUIButton::EventClick(gameObject(), [self] {
        if (self) self->OnClick_Btn();
    });
}

// Null when the portrait widget wasn't found.
pf::SceneObject* ZuUIP_Expedition_BagPopUp_Item::p_character() const {
    return texture_Character ? texture_Character->gameObject() : nullptr;
}

void ZuUIP_Expedition_BagPopUp_Item::SetData(const std::any& data) {
    const ItemInfo* row = std::any_cast<ItemInfo>(&data);
    // Data of another type leaves the row showing what it had.
    if (!row) return;
    info = *row;
    const ::ItemData* item = row->fieldItem.GetItemData();
    ZuUIComponent::SetTexture(texture_Item.Get(), item ? item->GetIconTexture() : nullptr, false);
    // The count shows only for items that can stack: with a maximum of 5 and a quantity of 3 the
    // label reads "x3", with a maximum of 1 it is emptied.
    const bool stacks = item && item->maxInventorOverlapQty >= 2;
    ZuUIComponent::SetLabel(label_Number.Get(), stacks ? pf::Format("x{0}", row->fieldItem.quantity) : std::string());
    const bool worn = row->_hasType == ZuE_HAS_TYPE::Character_First || row->_hasType == ZuE_HAS_TYPE::Character_Second ||
                      row->_hasType == ZuE_HAS_TYPE::Character_Third;
    if (worn) ZuUIComponent::SetTexture(texture_Character.Get(), CharacterDB::GetEventStatTexture(row->characterSkinCode), false);
    // Each marker is set on or off explicitly, so nothing remains from the item drawn before. A
    // portrait texture left from a worn item is hidden with its object.
    ZuUIComponent::SetActive(p_character(), worn);
    ZuUIComponent::SetActive(sprite_Bag.Get(), row->_hasType == ZuE_HAS_TYPE::Bag);
    ZuUIComponent::SetActive(sprite_Warehouse.Get(), row->_hasType == ZuE_HAS_TYPE::Warehouse);
    ZuUIComponent::SetActive(selected.Get(), IsSelectedItem());
    ZuUIComponent::SetActive(sprite_Dimd.Get(), !HasUpperItem(item));
}

void ZuUIP_Expedition_BagPopUp_Item::_SelectItem(bool isSelected) { ZuUIComponent::SetActive(selected.Get(), isSelected); }

void ZuUIP_Expedition_BagPopUp_Item::_Clear() {
    // With info empty, _OnClick_Btn returns at once, so a cleared row sends no event.
    info.reset();
    ZuUIComponent::SetTexture(texture_Item.Get(), nullptr, false);
    ZuUIComponent::SetLabel(label_Number.Get(), std::string());
    ZuUIComponent::SetTexture(texture_Character.Get(), nullptr, false);
    ZuUIComponent::SetActive(p_character(), false);
    ZuUIComponent::SetActive(sprite_Bag.Get(), false);
    ZuUIComponent::SetActive(sprite_Warehouse.Get(), false);
    ZuUIComponent::SetActive(selected.Get(), false);
}

void ZuUIP_Expedition_BagPopUp_Item::_OnClick_Btn() {
    if (!info) return;
    SelectItem();
    // The table owns its rows: the box holds the row without owning it.
    const ::ItemData* item = info->fieldItem.GetItemData();
    ZuPvEScene::RegistEvent(ZuE_EVENT_MESSAGE_ID::EXPEDITION_UPDATE_BAG_POPUP, ZuE_OBJECT_ID::SCENE_UI,
                            ZuE_OBJECT_ID::EXPEDITION_BAG_POPUP,
                            {pf::Box(std::shared_ptr<const ::ItemData>(std::shared_ptr<void>(), item))});
}

ZuExpeditionFindDesc ZuExpeditionFindDesc::Build(const ::ItemData& item, const PlacedItemData* placed) {
    ZuExpeditionFindDesc desc;
    // The particle is resolved after the name is filled in, because it depends on the name's last
    // syllable: 을 after a final consonant, 를 after a vowel.
    desc.title = Korean::ReplaceJosa(pf::Format(BagText("탐색: {0}(을)를 찾으려면..."), item.GetItemName()));
    std::vector<std::string> others;
    if (placed) {
        // The first two places become locations with their counts, the rest only names. With A
        // (4), B (2), C (1) and a random quantity above 0, the locations are A and B, and joined
        // becomes C, a comma and the random-place text.
        for (std::size_t i = 0; i < placed->entries.size(); ++i) {
            const PlacedItemData::Entry& entry = placed->entries[i];
            if (i < 2)
                desc.locations.push_back({entry.GetFieldName(), pf::Format(BagText("{0}개"), entry.count)});
            else
                others.push_back(entry.GetFieldName());
        }
    }
    if (item.randomQuantity > 0) others.push_back(BagText("무작위위치"));
    if (!others.empty()) {
        std::string joined;
        for (std::size_t i = 0; i < others.size(); ++i) joined += (i ? ", " : "") + others[i];
        desc.detail = pf::Format(BagText(others.size() >= 2 ? "에도 등장합니다." : "에 등장합니다."), joined);
    }
    if (item.IsHighRankItem(MapType::EXPEDITION)) {
        // The line break is added only after existing text, so an item that can only be crafted
        // doesn't start with a blank line.
        if (!desc.detail.empty()) desc.detail += "\n";
        desc.detail += BagText("제작으로만 만들 수 있습니다");
    }
    return desc;
}

} // namespace Duskwarden::PvE
