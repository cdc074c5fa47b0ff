#pragma once
// The shared item popups of the expedition scene: the item dictionary (the
// item detail, the craft and the item action popup have their own headers,
// ZuUIP_ItemDetailPopUpUI.h, ZuUIP_CraftPopUpUI.h and ZuUIP_ItemUsePopUpUI.h,
// the last included here for the users of this header). Only what the
// scene's screen root calls is here so far, each noting what it was asked;
// their lists, tabs, gestures and buttons are not built yet.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "data/model/Inventory.h"
#include "expedition/screens/item/ZuUIP_ItemUsePopUpUI.h"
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


} // namespace Duskwarden::PvE
