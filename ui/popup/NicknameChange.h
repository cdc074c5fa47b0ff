#pragma once
// The paid nickname change, a loop the player drives: the change popup ->
// confirm -> the local rules (NicknameCheck; error -> popup again) -> the
// same-name test (-> popup again) -> the server's duplicate check (taken ->
// popup again; free -> a confirm box) -> the purchase (name taken -> popup
// again; success -> done). The shop's product and the requests come through
// the core's hooks (the shop feature fills them); the popup is the generic
// one (PopUpControl::inst).
//
// It holds nothing but `parent`, the component its routines run on, so the
// actions the popup and boxes keep carry a copy of it and the product found
// when the popup opened.
//
// Decided:
// - A duplicate check that failed (HTTP failure, unreadable reply, a server
//   code other than the name being unavailable) is not reported as "name in
//   use": the request runner's standard handling has shown the error, and
//   nothing more is shown here. Only a reply that says the name cannot be
//   had shows "사용하고 있는 닉네임입니다.".
// - The gem check compares the product's listed price, not the promotion
//   price the popup shows; the purchase is priced by the server.
// - Without a signed-in balance, or without the popup, the confirm stops
//   with an error line: there is nothing to buy with or read from.
#include <optional>
#include <string>

#include "core/Hooks.h"
#include "platform/engine/Object.h"
#include "platform/engine/Routine.h"
#include "platform/engine/ScriptBehaviour.h"

class NicknameChange {
public:
    explicit NicknameChange(pf::ScriptBehaviour* parent);

    // Opens the change popup priced from the product table (the promotion's
    // sale price when the product has one); nothing without the product.
    void OnClickShowNickNamePopUp();
    // The popup's confirm action; product is the one found when it opened.
    void OnClickNickNameChange(const std::optional<dw::NicknameChangeProduct>& product);
    // The duplicate check, a routine on parent.
    pf::Routine CheckExistNickName(std::string name);
    void BuyNickName(const std::string& name);

    // The price the popup shows: the promotion's sale price, else the listed
    // price rounded down.
    static int DisplayPrice(const dw::NicknameChangeProduct& product);

private:
    static pf::Routine CheckExistNickNameRoutine(NicknameChange self, std::string name);
    // Reopens the change popup from a kept action.
    static void Reopen(const pf::Ref<pf::ScriptBehaviour>& parent);

    pf::Ref<pf::ScriptBehaviour> parent;
};
