#pragma once
// The two server requests of the paid nickname change, as the core's hooks
// hand them to the change popup (ui/popup/NicknameChange.h).
#include <functional>
#include <string>

#include "core/Hooks.h"
#include "platform/engine/Routine.h"

namespace shop {

// POST "/users/{own}/nickname/duplicationCheck", decoded with
// ApiRequestHandler.Process: a reply of code 200 is Free, the code
// UNAVAILABLE_NICKNAME (9101) Taken, anything else (HTTP failure, unreadable
// reply, another code, no sign-in) Failed. The standard error handling of
// Process has run before the answer for all but Free. Abandoned, the routine
// aborts the request and does not answer.
pf::Routine CheckExistNickName(std::string name, std::function<void(dw::NicknameCheckAnswer)> answer);

// POST "/users/{own}/nickname" through RequestDelegate: a result makes it
// the signed-in user's nickname before Changed is answered; the code 9101 is
// Unavailable with the error's text; every other error is Failed after the
// runner's own handling.
void ModifyShopNickName(const std::string& name, std::function<void(const dw::NicknameBuyAnswer&)> answer);

} // namespace shop
