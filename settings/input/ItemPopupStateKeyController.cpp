/*
 * Handles the item popup's keys by the kind of popup that is open. The constructor registers the
 * handlers once; each reads popupType, which EnterState fetches from the popup, so entry has to
 * come before any key is handled. A handler returns true to let the key go on to later actions and
 * false to end the pass. CheckState names the state that should hold, and ExitState puts the
 * cursor back.
 */
#include "settings/input/ItemPopupStateKeyController.h"

#include "battle/panels/Ingame_CharInfo.h"
#include "battle/panels/Ingame_ItemPopup.h"
#include "battle/panels/Ingame_MakeItem.h"
#include "battle/panels/items/Item_VeteranAlertPopup.h"
#include "platform/engine/BoxCollider.h"
#include "platform/engine/SceneObject.h"
#include "settings/input/KeyPanels.h"

using namespace keypanels;

namespace {

Ingame_ItemPopup& FoundItemPopup() { return Needed(Ingame_ItemPopup::inst(), "Ingame_ItemPopup"); }

// The low-mastery warning stands over the popup's craft and drop buttons.
bool WarningShown() {
    const Item_VeteranAlertPopup* warning = FoundItemPopup().p_veteranAlert();
    return warning && warning->gameObject()->ActiveInHierarchy();
}

} // namespace

ItemPopupStateKeyController::ItemPopupStateKeyController()
    : cursorController(std::make_unique<ItemPopupCursorController>()) {
    using Code = OvikActionCode;
    // Null when no popup exists yet. FindTouch accepts that, but useCollider then stays empty and
    // the use key never reaches CheckVeteranAlertOpen, so the popup should exist before this
    // controller is built.
    pf::SceneObject* popup = Ingame_ItemPopup::inst() ? Ingame_ItemPopup::inst()->gameObject() : nullptr;

    DefAction(Code::ITEM_POPUP_USE, [this](const OvikInput& input) {
        if (!input.isKeyUp() || popupType != PopupType::FindMultipleItem) return true;
        // The focus index counts from 0 and is negative with nothing focused, while GetFocusItem
        // counts from 1: focus 0 becomes item 1, the same number the first select key passes.
        const int focus = FoundItemPopup().GetFocusIndex();
        if (focus < 0) return true;
        FoundItemPopup().GetFocusItem(focus + 1);
        return false;
    });
    // The handler keeps the raw pointer, so cursorController must not be replaced while the
    // actions are registered.
    DefAction(Code::CURSOR_CANCEL, CancelAndClose(cursorController.get()));
    BindCursor(cursorController.get());
    DefAction(Code::ITEM_POPUP_CLOSE, [](const OvikInput& input) {
        if (!input.isKeyDown()) return true;
        Sound();
        FoundItemPopup().OnClickClosePopup();
        return false;
    });
    useCollider = pf::Ref<pf::Collider>(FindTouch(popup, "ItemFrameBasic/Btn_01"));
    DefAction(Code::ITEM_POPUP_USE, [this](const OvikInput& input) {
        // With the character panel open this press goes on to later actions; the unequip key below
        // asks for the opposite, so the two never both act.
        if (!input.isKeyDown() || Opened<Ingame_CharInfo>()) return true;
        switch (popupType) {
        case PopupType::TeamInventory: FoundItemPopup().OnClickDownloadItem(); break;
        case PopupType::Inventory:
            // A disabled button only skips the call: the sound still plays and the press is still
            // used up.
            if (Enabled(useCollider)) FoundItemPopup().CheckVeteranAlertOpen();
            break;
        case PopupType::FindItem: FoundItemPopup().OnClickGetNewItem(); break;
        default: break;
        }
        Sound();
        return false;
    });
    DefAction(Code::ITEM_POPUP_UNEQUIP, [this](const OvikInput& input) {
        if (!input.isKeyDown() || !Opened<Ingame_CharInfo>() || popupType != PopupType::CharacterEquipment) return true;
        FoundItemPopup().OnClickUnEquipItem();
        Sound();
        return false;
    });
    DefAction(Code::ITEM_POPUP_MAKE, [this](const OvikInput& input) {
        if (!input.isKeyDown()) return true;
        // Tested before the popup's kind, so an open warning swallows the press for every kind.
        if (WarningShown()) return false;
        if (popupType != PopupType::CharacterEquipment && popupType != PopupType::Inventory) return true;
        FoundItemPopup().OnClickMakeItemPopup();
        Sound();
        return false;
    });
    DefAction(Code::ITEM_POPUP_ABANDON, [this](const OvikInput& input) {
        if (!input.isKeyDown() || popupType == PopupType::CharacterEquipment) return true;
        if (WarningShown()) return false;
        // The else branch takes every kind except Inventory and CharacterEquipment, which was
        // turned away above.
        if (popupType == PopupType::Inventory)
            FoundItemPopup().OnClickDropItem();
        else
            FoundItemPopup().OnClickDumpItem();
        Sound();
        return false;
    });
    DefAction(Code::ITEM_POPUP_SHARE, [this](const OvikInput& input) {
        if (!input.isKeyDown()) return true;
        if (popupType == PopupType::Inventory) FoundItemPopup().OnClickUploadItem();
        return false;
    });
    const Code selects[] = {Code::ITEM_POPUP_SELECT_1, Code::ITEM_POPUP_SELECT_2, Code::ITEM_POPUP_SELECT_3};
    for (int i = 0; i < 3; ++i) {
        DefAction(selects[i], [this, number = i + 1](const OvikInput& input) {
            if (!input.isKeyDown() || popupType != PopupType::FindMultipleItem) return true;
            FoundItemPopup().GetFocusItem(number);
            return false;
        });
    }
}

void ItemPopupStateKeyController::EnterState() {
    // Read once per entry; the handlers keep using this value until the next one.
    popupType = FoundItemPopup().GetItemPopupType();
    if (popupType != PopupType::FindMultipleItem) {
        cursorController->SetNode("singleItem");
        return;
    }
    cursorController->SetNode("multiItem");
    if (IsPlayerUsingPad()) {
        cursorController->SetNode("firstSlot");
        ShowCursor();
    }
}

void ItemPopupStateKeyController::ExitState() { cursorController->Cancel(); }

IngameState ItemPopupStateKeyController::CheckState() {
    // Asked before the item popup, so crafting wins when both are open.
    if (Opened<Ingame_MakeItem>()) return IngameState::MAKE_ITEM;
    if (Opened<Ingame_ItemPopup>()) return IngameState::ITEMPOPUP;
    return IngameState::BASIC;
}
