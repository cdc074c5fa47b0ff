#pragma once
// The shared item popups of the expedition scene: the item dictionary, the
// item action popup and the craft popup (the item detail has its own
// header, ZuUIP_ItemDetailPopUpUI.h). Only what the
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

class ZuUIP_CraftPopUpUI : public ZuUIComponent {
public:
    void Open(std::int32_t popupType, const ItemData* itemData, std::shared_ptr<ZuPvECharacter> target) {
        p_popupType = popupType;
        p_itemData = itemData;
        p_target = std::move(target);
        SetActive(true);
    }
    // The keys' choice of a higher-rank row (0 to 3) and the craft press.
    void DirectHighRankItem(std::int32_t index) { p_highRankChoices.push_back(index); }
    void DirectCraft() { ++p_craftPressCount; }

    std::vector<std::int32_t> p_highRankChoices;
    int p_craftPressCount = 0;
    std::int32_t p_popupType = 0;
    const ItemData* p_itemData = nullptr;
    std::shared_ptr<ZuPvECharacter> p_target;
};

} // namespace Duskwarden::PvE
