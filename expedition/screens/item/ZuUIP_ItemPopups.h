#pragma once
// The shared item popups of the expedition scene: the item dictionary and
// the item action popup (the item detail and the craft popup have their own
// headers, ZuUIP_ItemDetailPopUpUI.h and ZuUIP_CraftPopUpUI.h). Only what the
// scene's screen root calls is here so far, each noting what it was asked;
// their lists, tabs, gestures and buttons are not built yet.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "data/model/Inventory.h"
#include "ui/ZuUIComponent.h"

class ItemData;

namespace Duskwarden::PvE {

class ZuPvECharacter;

class ZuUIP_ItemDictionaryPopUpUI : public ZuUIComponent {
public:
    using Callback = std::function<void()>;
    // Opens as the dictionary; nothing when already shown.
    void Open(Callback onClose) {
        if (activeSelf()) return;
        _onClose = std::move(onClose);
        SetActive(true);
    }
    // Nothing when hidden; hides, then runs the close callback.
    void Close() {
        if (!activeSelf()) return;
        StopAllRoutines();
        SetActive(false);
        if (Callback run = std::move(_onClose)) run();
    }
    void ExecuteGesture() { ++p_gestureCount; }

    int p_gestureCount = 0;

private:
    Callback _onClose;
};

class ZuUIP_ItemUsePopUpUI : public ZuUIComponent {
public:
    using Callback = std::function<void()>;

    // In found mode the apply key takes the find; otherwise counted.
    void DirectApplyButton();
    // In found mode the drop key gives the find up; otherwise counted.
    void DirectDrop();
    void DirectMoveBag() { ++p_moveCount; }
    void DirectOpenCraft() { ++p_craftCount; }
    // Offers a single found item; closing gives it up (closeCall), unless a
    // battle start cleared closeCall first.
    void FoundOpen(const Duskwarden::Model::FieldItem& item);
    // Takes the find: into the bag through the scene when it fits, else
    // through the item-change popup, which then ends the find itself.
    void OnClick_Get();
    // Hides and runs closeCall once.
    void Close();

    Callback closeCall;
    int p_applyCount = 0;
    int p_dropCount = 0;
    int p_moveCount = 0;
    int p_craftCount = 0;
    std::optional<Duskwarden::Model::FieldItem> p_foundItem;
};

} // namespace Duskwarden::PvE
