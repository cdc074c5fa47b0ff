/*
 * Decides whether the prompt to register or extend a live room may show, and closes it after a
 * delay. Init binds the labels and buttons, so it comes before Show. Show switches the object on
 * and runs the check, which either hides it again or sets the texts and starts the timer. Both
 * buttons and the timer end in OnClick_Btn_Close, whose flag makes later checks fail.
 */
#include "lobby/shell/ZuUIL_LobbyYVLive.h"

#include <optional>

#include "core/app/Roles.h"
#include "core/app/SlotCalls.h"
#include "core/app/ZuNetworkManager.h"
#include "core/app/ZuObjectFinder.h"
#include "core/text/LocalizationDB.h"
#include "data/player/ZuPlayerInfo.h"
#include "lobby/LobbyBroadcasts.h"
#include "platform/engine/SceneObject.h"
#include "platform/lib/DateTime.h"
#include "platform/lib/TimeSpan.h"
#include "platform/ui/Label.h"
#include "ui/TemplateParts.h"
#include "ui/base/ZuUIButton.h"

namespace {

dw::LobbyBroadcasts* YVLiveBroadcasts() { return dw::RoleOf<dw::LobbyBroadcasts>(); }

} // namespace

void ZuUIL_LobbyYVLive::BuildTemplate(pf::SceneObject& root) {
    constexpr int depth = 14;
    dw::templates::Caption(root, "Label_Desc", 0.f, 30.f, depth);
    // Side by side within the home screen's 250 x 86 cell the prompt takes,
    // so a finger meant for one lands on neither the other nor a neighbour.
    dw::templates::Button(root, "Button_Registration", -62.f, 0.f, depth, true, 120, 80);
    dw::templates::Button(root, "Button_Close", 62.f, 0.f, depth, false, 120, 80);
}

void ZuUIL_LobbyYVLive::Init() {
    if (_isInit) return;
    _isInit = true;
    pf::SceneObject* go = gameObject();
    ZuObjectFinder::FindComponent(go, "Label_Desc", _descLabel, false);
    pf::Ref<ZuUIL_LobbyYVLive> self(this);
    if (pf::SceneObject* registration = ZuUIButton::EventClick(go, "Button_Registration", [self] {
            if (self) self->OnClick_Btn_Register();
        }))
        ZuObjectFinder::FindComponent(registration, "Label", _btnLabel, false);
    ZuUIButton::EventClick(go, "Button_Close", [self] {
        if (self) self->OnClick_Btn_Close();
    });
}

void ZuUIL_LobbyYVLive::Show() {
    // Switched on before the check, because the check may hide the prompt; the other order would
    // undo that.
    gameObject()->SetActive(true);
    SetBroadcastAlarm();
}

void ZuUIL_LobbyYVLive::SetBroadcastAlarm() {
    dw::LobbyBroadcasts* broadcasts = YVLiveBroadcasts();
    const std::optional<pf::DateTime> savedRoomStart = broadcasts ? broadcasts->SavedMyRoomStartDtm() : std::nullopt;
    // When this holds, both the broadcasts role and the saved start time exist, so the code below
    // uses them without testing again.
    const bool offered = !ZuPlayerInfo::Get().broadcastAlarmOff && broadcasts && broadcasts->IsStreamer() &&
                         savedRoomStart.has_value() &&
                         ZuNetworkManager::Instance().previousPlayMode == Duskwarden::Model::PlayMode::NONE;
    if (!offered) {
        Hide();
        return;
    }
    const char* descKey = "VOZU_QuickPopup_Guide_Register1";
    const char* buttonKey = "VOZU_QuickPopup_Btn_Register";
    if (broadcasts->IsExistMyRoom()) {
        // A room started 45 minutes ago hides the prompt; from exactly 60 minutes on the extension
        // is offered. Hide leaves the flag alone, so a later refresh can still make the offer.
        if ((pf::DateTime::Now() - *savedRoomStart).TotalMinutes() < EXTEND_AFTER_MINUTES) {
            Hide();
            return;
        }
        descKey = "VOZU_QuickPopup_Guide_Extend1";
        buttonKey = "VOZU_QuickPopup_Btn_Extend";
    }
    if (_descLabel) _descLabel->SetText(LocalizationDB::Dynamic(descKey));
    if (_btnLabel) _btnLabel->SetText(LocalizationDB::Dynamic(buttonKey));
    // Show can run again while the prompt is up. Dropping the pending close first gives the prompt
    // its full time again and keeps an older timer from ending it early.
    CancelInvoke("OnClick_Btn_Close");
    Invoke("OnClick_Btn_Close", AUTO_CLOSE_SECONDS);
}

void ZuUIL_LobbyYVLive::Hide() {
    CancelInvoke("OnClick_Btn_Close");
    gameObject()->SetActive(false);
}

void ZuUIL_LobbyYVLive::OnClick_Btn_Register() {
    if (dw::LobbyBroadcasts* broadcasts = YVLiveBroadcasts()) broadcasts->CreateRoom();
    OnClick_Btn_Close();
}

// Unlike a plain Hide, this records that the prompt is done with, so the next Show hides it again
// at once.
void ZuUIL_LobbyYVLive::OnClick_Btn_Close() {
    ZuPlayerInfo::Get().broadcastAlarmOff = true;
    Hide();
}
