/*
 * Shows the weapon or armour a character class starts with and keeps the stored choice valid. Init
 * fixes which of the two the slot stands for; UpdateData then reads the choice from ZuUserConfig,
 * checks it against the item tables for the current map and falls back to the character's default.
 * The item shown stays in _bindItemData, which the change button hands to the popup together with
 * a callback that runs UpdateData again. Init has to come first, since until then the type is NONE
 * and no widget is bound.
 */
#include "lobby/loadout/ZuUIL_GameReady_StartingSet.h"

#include <any>
#include <string>

#include "core/app/ZuObjectFinder.h"
#include "core/config/CharacterClassExtension.h"
#include "core/config/ZuUserConfig.h"
#include "core/log/ZuLogger.h"
#include "core/text/LocalizationDB.h"
#include "core/ui/ZuUIManager.h"
#include "core/ui/ZuUIPopupManager.h"
#include "data/player/ZuPlayerInfo.h"
#include "data/records/PlayModeExtension.h"
#include "data/tables/GameDB.h"
#include "data/tables/ItemDB.h"
#include "lobby/loadout/ZuStartingSetPopupInfo.h"
#include "lobby/loadout/ZuUIL_GameReadySetting_StartingSet_Popup.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Texture.h"
#include "platform/ui/Label.h"
#include "platform/ui/TextureWidget.h"
#include "ui/ZuMessageBoxInfo.h"
#include "ui/ZuUIPopup.h"
#include "ui/base/ZuUIButton.h"

namespace {

using Duskwarden::Model::CharacterClassExtension;
using Duskwarden::Model::ItemType;
using Duskwarden::Model::PlayModeExtension;
using Duskwarden::Model::ZuE_CharacterClass;

std::string SetTypeName(ZuE_StartingSetType type) { return PfEnumTable(type).ToString(type); }

// Whether the stored code is one of the choices of its starting row on the map.
bool IsOffered(const ItemDB& items, ZuE_StartingSetType type, Duskwarden::Model::MapType map, std::int32_t code) {
    const ItemData* item = nullptr;
    // A code of 0 or less counts as no choice, so a class with nothing stored goes straight to its
    // default.
    if (code <= 0 || !items.TryFindFast(code, item) || !item) return false;
    const StartingItemData* row = nullptr;
    // Weapon rows are kept per weapon type, so that lookup needs the item's weaponType as well;
    // other items are found by map and item type alone.
    const bool found = type == ZuE_StartingSetType::WEAPON
                           ? items.TryGetStartingItem(map, ItemType::WEAPON, item->weaponType, row)
                           : items.TryGetStartingItem(map, item->itemType(), row);
    // Finding the row is not enough. An item the table knows still fails when the row for this map
    // does not list its code.
    return found && row && row->IsExistsItem(code);
}

} // namespace

void ZuUIL_GameReady_StartingSet::Init(ZuE_StartingSetType type) {
    pf::SceneObject* self = gameObject();
    ZuObjectFinder::FindComponent<pf::ui::TextureWidget>(self, "Texture_Icon", _equipmentTexture, false);
    ZuObjectFinder::FindComponent<pf::ui::Label>(self, "Label_Name", _nameLabel, false);
    ZuUIButton::EventClick(self, "Btn_Change", [this] { OnClickButton(); });
    // The title depends only on the slot's type, so it is set once here and its label is not kept
    // in a field.
    if (auto* title = ZuObjectFinder::FindComponent<pf::ui::Label>(self, "Label_Equipment", false))
        title->SetText(LocalizationDB::Dynamic(
            ZuUIL_GameReadySetting_StartingSet_Popup::KindKey("YV_RENEWAL_START_ITEM_", type, "_TITLE")));
    _bindSetType = type;
}

void ZuUIL_GameReady_StartingSet::UpdateData() {
    ZuPlayerInfo* player = ZuPlayerInfo::Instance();
    ZuE_CharacterClass characterClass = ZuE_CharacterClass::None;
    // The slot is emptied before the config is read, so a character that cannot use this kind of
    // set leaves the stored choices untouched.
    if (!player || !player->p_enterCharacter || !player->p_enterCharacter->TryGetCharacterClassType(characterClass) ||
        !player->p_enterCharacter->IsValidStartingSetCharacter(_bindSetType, false)) {
        Clear();
        return;
    }
    const ItemDB* items = GameDB::item();
    if (!items) {
        Clear();
        return;
    }
    ZuUserConfig& config = ZuUserConfig::Instance();
    // Both pairs, the stored one here and the default one below, come as weapon first, then
    // armour; isWeapon picks the same half of each.
    const auto [storedWeapon, storedArmor] = config.GetStartingSet(characterClass);
    const bool isWeapon = _bindSetType == ZuE_StartingSetType::WEAPON;
    const std::int32_t stored = isWeapon ? storedWeapon : storedArmor;
    const auto map = PlayModeExtension::GetMapType(player->p_PlayMode);

    const ItemData* bound = nullptr;
    if (IsOffered(*items, _bindSetType, map, stored)) {
        items->TryFindFast(stored, bound);
    } else {
        const auto [defaultWeapon, defaultArmor] = player->p_enterCharacter->GetDefaultStartingItem();
        const std::int32_t fallback = isWeapon ? defaultWeapon : defaultArmor;
        if (fallback > 0) items->TryFindFast(fallback, bound);
        // Storing the default lets the next refresh find it as the choice. A default of 0 or less
        // skips the lookup and leaves bound null, so the slot is drawn empty, but the value is
        // stored all the same.
        config.SetStartingSet(_bindSetType, characterClass, fallback);
    }
    _bindItemData = bound;
    if (_equipmentTexture) _equipmentTexture->SetMainTexture(bound ? bound->GetIconTexture() : nullptr);
    if (_nameLabel) _nameLabel->SetText(bound ? bound->GetItemName() : std::string());
}

// Resets only what is shown; the bound type and the config stay, so a later UpdateData can fill
// the slot again.
void ZuUIL_GameReady_StartingSet::Clear() {
    if (_equipmentTexture) _equipmentTexture->SetMainTexture(nullptr);
    if (_nameLabel) _nameLabel->SetText(std::string());
    _bindItemData = nullptr;
}

void ZuUIL_GameReady_StartingSet::OnClickButton() {
    ZuPlayerInfo* player = ZuPlayerInfo::Instance();
    ZuE_CharacterClass characterClass = ZuE_CharacterClass::None;
    const bool hasClass =
        player && player->p_enterCharacter && player->p_enterCharacter->TryGetCharacterClassType(characterClass);
    // The alert takes its text from the class. With no class known this check is passed over and
    // the click goes on to the popup.
    if (hasClass && !player->p_enterCharacter->IsValidStartingSetCharacter(_bindSetType, false)) {
        if (auto* box = ZuUIManager::Instance().p_messageBox<dw::IMessageBox>())
            box->ShowMessage(CharacterClassExtension::GetInvalidStartSetAlert(characterClass), std::string(),
                             ZuE_MESSAGE_BOX_TYPE::OK, {});
        return;
    }
    if (_bindSetType == ZuE_StartingSetType::NONE) {
        ZuLogger::Log(SetTypeName(_bindSetType) + " is Default");
        return;
    }
    // The popup may outlive this widget's screen: the refresh checks it is still there.
    const pf::Ref<ZuUIL_GameReady_StartingSet> self(this);
    // The item passed is null when the slot is empty. The callback reads the choice from
    // ZuUserConfig again, so a new choice has to be stored there before it is called.
    if (auto* popup = ZuUIPopupManager::Instance().p_gameReadySettingStarting())
        popup->SetData(std::any(ZuStartingSetPopupInfo{_bindSetType, _bindItemData, [self] {
            if (self) self->UpdateData();
        }}));
}

// The bound item is left out because it is table data, not an object of the copied scene tree. A
// new widget field needs a line here, or the copy would go on drawing into the original's widget.
void ZuUIL_GameReady_StartingSet::RemapClonedReferences(const std::function<pf::Object*(pf::Object*)>& remap) {
    pf::ScriptBehaviour::RemapClonedReferences(remap);
    pf::RemapClonedRef(_equipmentTexture, remap);
    pf::RemapClonedRef(_nameLabel, remap);
}
