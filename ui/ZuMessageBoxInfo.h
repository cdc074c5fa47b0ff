#pragma once
// One request to a message box, and its two extended forms for the input
// boxes. A request is a plain record the caller fills; the box keeps it (by
// shared pointer) while it waits in the queue and while it is on screen.
//
// Decided: a request waits in the queue as the caller built it, input fields,
// depth and sorting layer included. Rebuilding a queued request from its
// message, title, texts, type and handler would show an input box's request
// without its keyboard type and change callback, and put a request that asked
// for depth 4000 on the "Top" layer (the opening cut-scene's skip question)
// under the screens it has to cover.
#include <functional>
#include <string>

#include "core/ui/ZuUITypes.h"
#include "platform/lib/EnumTable.h"

// How a request's button texts are chosen: NORMAL from the box type, CUSTOM
// from the request's own textOK and textCancel.
PF_ENUM(ZuE_MESSAGE_TYPE, int, (NORMAL, 0), CUSTOM);

struct ZuMessageBoxInfo {
    virtual ~ZuMessageBoxInfo() = default;

    std::string message;
    // Hidden when empty.
    std::string titleMessage;
    // Empty: the box type's default text.
    std::string textOK;
    std::string textCancel;
    ZuE_MESSAGE_BOX_TYPE type = ZuE_MESSAGE_BOX_TYPE::None;
    ZuE_MESSAGE_TYPE boxType = ZuE_MESSAGE_TYPE::NORMAL;
    Callback_MESSAGE_BOX handler;
    // Panel depth and sorting order of the box.
    int customDepth = 1500;
    // "Top" puts the box above the layers of the screens.
    std::string customSortingLayer = "Default";
};

// For ZuUIG_MessageBox_Input: the one-line text input.
struct ZuMessageBoxInfo_Input : ZuMessageBoxInfo {
    // The kit's keyboard type of the field (pf::ui::InputField::KeyboardType, 0..7).
    int keyboardType = 0;
    // Gets the entered text once OK accepted it.
    std::function<void(const std::string& text)> onChangeCallback;
};

// For ZuUIG_MessageBox_Input_Purchase: a text input whose OK button shows a
// price in a currency.
struct ZuMessageBoxInfo_Input_Purchase : ZuMessageBoxInfo_Input {
    // The currency, a PurchaseMethod number of the data model (GOLD 2, GEM 3, ...).
    int purchaseMethod = 0;
    int price = 0;
};
