#pragma once
// The shared item popups of the expedition scene: the item action popup (the
// item detail, the item dictionary and the craft popup have their own
// headers, ZuUIP_ItemDetailPopUpUI.h, ZuUIP_ItemDictionaryPopUpUI.h and
// ZuUIP_CraftPopUpUI.h). Only what the scene's screen root calls is here so
// far, noting what it was asked; its other modes are not built yet.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "data/model/Inventory.h"
#include "expedition/screens/item/ZuUIP_ItemDictionaryPopUpUI.h"
#include "ui/ZuUIComponent.h"

class ItemData;

namespace Duskwarden::PvE {

class ZuPvECharacter;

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
