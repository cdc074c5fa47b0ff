/*
 * Shows one lab's production and lets the player start or collect it. Show asks the server for the
 * lab, OnRecv_GetLab stores the reply in the inventory, and Set draws the stored record and picks
 * what the action button does from its state. Collecting goes through OnRecv_ProductionAcquire,
 * which hides the display, clears the avatars and reads the lab again. Two fields tie this
 * together: state decides what a click means, and requestSerial decides which lab reply still
 * counts. Initialize has to run first, as it finds the widgets the other methods draw on.
 */
#include "features/codex/rooms/ZuUIL_SDRoom_ProductionHUDUI.h"

#include <string>
#include <utility>

#include "core/app/ZuObjectFinder.h"
#include "core/log/ZuLogger.h"
#include "core/text/LocalizationDB.h"
#include "data/player/ZuInvenManager.h"
#include "data/player/ZuPlayerInfo.h"
#include "features/codex/rooms/SDCharacterManager.h"
#include "features/codex/rooms/ZuUIL_SDRoom.h"
#include "features/codex/rooms/ZuUIL_SDRoom_ProductionRewardUI.h"
#include "platform/engine/BoxCollider.h"
#include "platform/engine/Input.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Wait.h"
#include "platform/lib/Exceptions.h"
#include "platform/lib/Json.h"
#include "platform/ui/Label.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Sprite.h"
#include "ui/TemplateParts.h"
#include "ui/base/ZuUIButton.h"
#include "ui/lobbykit/ZuUIL_ExpiredTimeLabel.h"

using Duskwarden::Model::LabGoods;
using Duskwarden::Model::LabProduction;

namespace {

const pf::Color kWhite{1.f, 1.f, 1.f, 1.f};
const pf::Color kGray{0.5f, 0.5f, 0.5f, 1.f};

// May be null, so the callers test it before use.
ZuInvenManager* HudInven() { return ZuPlayerInfo::Get().p_invenManager.get(); }

// Counts only avatars whose object is active in the scene. Cached avatars that are hidden do not
// count, and without an avatar manager the answer is false.
bool AnyAvatarShown() {
    const SDCharacterManager* avatars = SDCharacterManager::Instance();
    if (!avatars) return false;
    for (const AvatarInfo& info : avatars->cacheAvatars)
        if (const pf::SceneObject* object = info.gameObject(); object && object->ActiveInHierarchy()) return true;
    return false;
}

} // namespace

// Walks up the parents, so the result is null when the display does not stand under a room. The
// callers then do nothing with the room.
ZuUIL_SDRoom* ZuUIL_SDRoom_ProductionHUDUI::Room() const {
    const pf::SceneObject* go = gameObject();
    return go ? go->GetComponentInParent<ZuUIL_SDRoom>(true) : nullptr;
}

void ZuUIL_SDRoom_ProductionHUDUI::Initialize() {
    pf::SceneObject* go = gameObject();
    label_Tooltip = pf::Ref<pf::ui::Label>(FindComponent<pf::ui::Label>(transform(), "Label_Tooltip", true));
    label_Production = pf::Ref<pf::ui::Label>(FindComponent<pf::ui::Label>(transform(), "Label_Production", true));
    // The bar and the countdown are found by type, not by name, so the display's template should
    // hold just one of each.
    progress_Production = pf::Ref<pf::ui::ProgressBar>(go->GetComponentInChildren<pf::ui::ProgressBar>(true));
    sprite_BtnAction = pf::Ref<pf::ui::Sprite>(FindComponent<pf::ui::Sprite>(transform(), "Button_Action", true));
    label_BtnAction = pf::Ref<pf::ui::Label>(FindComponent<pf::ui::Label>(transform(), "Label_BtnAction", true));
    expireTimerLabel = pf::Ref<ZuUIL_ExpiredTimeLabel>(go->GetComponentInChildren<ZuUIL_ExpiredTimeLabel>(true));
    // Both names, including the "(1)" suffix, must match the objects placed in BuildTemplate.
    goEffInprogress01 = pf::Ref<pf::SceneObject>(ZuObjectFinder::FindChild(go, "Sprite_Gradation"));
    goEffInprogress02 = pf::Ref<pf::SceneObject>(ZuObjectFinder::FindChild(go, "Sprite_Gradation (1)"));

    SetLabel(label_Tooltip.Get(), LocalizationDB::Dynamic("AVATAR_GENERATE_HUD_TOOLTIP_01"));
    SetLabel(label_Production.Get(), LocalizationDB::Dynamic("AVATAR_GENERATE_HUD_TITLE"));
    // The object switched on and off is the one holding the tooltip's text. The "Tooltip" object
    // wired below is the button that toggles it and stays visible.
    goTooltip = pf::Ref<pf::SceneObject>(label_Tooltip ? label_Tooltip->gameObject() : nullptr);
    SetActive(goTooltip.Get(), false);

    pf::Ref<ZuUIL_SDRoom_ProductionHUDUI> self(this);
    ZuUIButton::EventClick(go, "Tooltip", [self] {
        if (self) self->OnClick_ToolTip();
    });
    // EventClick hands back the object it wired. When that is null the button reference stays
    // empty, and SetActionButton skips it.
    if (pf::SceneObject* action = ZuUIButton::EventClick(go, "Button_Action", [self] {
            if (self) self->OnClick_Action();
        }))
        button_BtnAction = pf::Ref<ZuUIButton>(action->GetComponent<ZuUIButton>());
}

void ZuUIL_SDRoom_ProductionHUDUI::Hide() {
    // A read still on its way was for the display taken down: its reply must
    // not show it again over the lab info panel, nor replace the lab whose
    // avatars the player is changing there with the server's copy.
    ++requestSerial;
    SetActive(false);
    SetActive(goTooltip.Get(), false);
}

// A read started from outside may clear the avatars of a waiting production. The reads that follow
// a failed save or a failed collect pass false.
void ZuUIL_SDRoom_ProductionHUDUI::Show(std::int64_t labNum) { Request(labNum, true); }

void ZuUIL_SDRoom_ProductionHUDUI::Request(std::int64_t labNum, bool mayClearAvatars) {
    // Each request takes a new number and its reply must still match it. If lab 5 is asked for
    // with serial 1 and lab 7 with serial 2, a late reply for lab 5 compares 1 with 2 and is
    // dropped.
    const std::uint64_t serial = ++requestSerial;
    pf::Ref<ZuUIL_SDRoom_ProductionHUDUI> self(this);
    RequestDelegate::request<InvenApi::LabInfo>(
        InvenApi::GetLab(labNum),
        [self, serial, mayClearAvatars](std::optional<RequestDelegateError> error,
                                        std::optional<InvenApi::LabInfo> reply) {
            if (!self || self->requestSerial != serial) return;
            self->OnRecv_GetLab(error, reply, mayClearAvatars);
        });
}

// Handles a reply in a fixed order: errors hide the display, a waiting lab with avatars still
// standing goes off to be saved and read again, and only then is the reply stored and drawn.
void ZuUIL_SDRoom_ProductionHUDUI::OnRecv_GetLab(const std::optional<RequestDelegateError>& error,
                                                 const std::optional<InvenApi::LabInfo>& reply,
                                                 bool mayClearAvatars) {
    if (error) {
        ZuLogger::LogError("Server error. err:" + error->message);
        Hide();
        return;
    }
    // Lab number 0 counts as no lab, the same as an empty reply.
    if (!reply || reply->labInfo.labNum == 0) {
        ZuLogger::LogError("Server error. Failed to get LabGoods.");
        Hide();
        return;
    }
    const std::int64_t labNum = reply->labInfo.labNum;
    // A reply whose production names no lab carries none.
    const bool hasProduction = reply->labProductionInfo.labNum() == labNum;
    // Returns before the inventory is updated, so a reply that is about to be replaced is neither
    // stored nor drawn. After a successful save the second reply comes with no avatar shown, this
    // test fails and the lab is drawn.
    if (mayClearAvatars && hasProduction && reply->labProductionInfo.GetState() == State::Wait && AnyAvatarShown()) {
        ClearAvatarsAndReload(labNum, false);
        return;
    }
    ZuInvenManager* inven = HudInven();
    if (!inven) return;
    // Stored first and read back below, so Set draws the inventory's own records rather than the
    // reply.
    inven->UpdateLab(reply->labInfo);
    if (hasProduction) inven->UpdateLabProduction(reply->labProductionInfo);
    SetActive(true);
    SetActive(goTooltip.Get(), false);
    // Without a production Set receives null, logs it and leaves the state at None, in which the
    // action button does nothing.
    Set(inven->GetLab(labNum), hasProduction ? inven->GetLabProduction(labNum) : nullptr);
}

// The last argument says whether the read after a refused save may clear the avatars once more.
// Both callers pass false.
void ZuUIL_SDRoom_ProductionHUDUI::ClearAvatarsAndReload(std::int64_t labNum, bool readAgainOnFailure) {
    SDCharacterManager* avatars = SDCharacterManager::Instance();
    if (!avatars) {
        // With no avatar manager there is nothing to clear or save, so the lab is only read.
        Request(labNum, false);
        return;
    }
    // Cleared before the commit, so that the lab is saved without its avatars.
    avatars->Clear();
    pf::Ref<ZuUIL_SDRoom_ProductionHUDUI> self(this);
    avatars->Commit(labNum, [self, labNum, readAgainOnFailure](const std::optional<std::string>& error) {
        if (!self) return;
        // After a refused save the avatars are back as the server keeps them:
        // draw that instead of clearing again.
        self->Request(labNum, !error || readAgainOnFailure);
    });
}

// Switches the button, its tint and its collider together, so that a greyed button does not take
// presses. Each part is skipped when it is absent.
void ZuUIL_SDRoom_ProductionHUDUI::SetActionButton(bool enabled) {
    if (ZuUIButton* button = button_BtnAction.Get()) button->Enable(enabled);
    if (pf::ui::Sprite* sprite = sprite_BtnAction.Get()) {
        SetColor(sprite, enabled ? kWhite : kGray);
        if (auto* collider = sprite->gameObject()->GetComponent<pf::BoxCollider>()) collider->SetEnabled(enabled);
    }
}

void ZuUIL_SDRoom_ProductionHUDUI::HideCountdown() {
    if (ZuUIL_ExpiredTimeLabel* countdown = expireTimerLabel.Get()) countdown->Clear(false);
}

void ZuUIL_SDRoom_ProductionHUDUI::Set(const LabGoods* labGoods, const LabProduction* labProduction) {
    // Reset before the null checks, so that after a missing record a click cannot act on the state
    // of the lab drawn before.
    state = State::None;
    if (!labGoods) {
        ZuLogger::LogException(pf::NullReferenceException("LabGoods is null."));
        return;
    }
    if (!labProduction) {
        ZuLogger::LogException(pf::NullReferenceException("LabProduction is null."));
        return;
    }
    state = labProduction->GetState();
    switch (state) {
    case State::Wait:
        // Stops the progress routine of an earlier draw, which would otherwise keep writing its
        // own value into the bar.
        StopAllRoutines();
        SetActionButton(true);
        SetActive(label_BtnAction.Get(), true);
        SetLabel(label_BtnAction.Get(), LocalizationDB::Dynamic("AVATAR_GENERATE_HUD_BTN_02"));
        SetValue(progress_Production.Get(), 0.f);
        HideCountdown();
        SetEffInprogress(false);
        break;
    case State::InProgress: {
        StopAllRoutines();
        // While the production runs there is nothing to press: the button is disabled, its label
        // is hidden and the countdown is shown.
        SetActionButton(false);
        SetActive(label_BtnAction.Get(), false);
        if (ZuUIL_ExpiredTimeLabel* countdown = expireTimerLabel.Get()) {
            SetActive(countdown->gameObject(), true);
            pf::Ref<ZuUIL_SDRoom_ProductionHUDUI> self(this);
            // When the countdown ends the display turns to the finished state by itself, without
            // another read from the server.
            countdown->SetUtcTimer(labProduction->endDtm(), false, false, [self] {
                if (self) self->SetProductionComplete();
            });
        }
        SetEffInprogress(true);
        StartRoutine(CoUpdateProgress(*labProduction), "CoUpdateProgress");
        break;
    }
    case State::Complete:
        StopAllRoutines();
        SetProductionComplete();
        SetEffInprogress(false);
        break;
    default: ZuLogger::LogError(" Invalid production state."); break;
    }
}

// Reached both from Set and from the countdown's end, so it sets the state itself. From then on a
// click collects.
void ZuUIL_SDRoom_ProductionHUDUI::SetProductionComplete() {
    state = State::Complete;
    SetActionButton(true);
    SetActive(label_BtnAction.Get(), true);
    SetLabel(label_BtnAction.Get(), LocalizationDB::Dynamic("AVATAR_GENERATE_HUD_BTN_01"));
    SetValue(progress_Production.Get(), 1.f);
    HideCountdown();
}

void ZuUIL_SDRoom_ProductionHUDUI::SetEffInprogress(bool active) {
    SetActive(goEffInprogress01.Get(), active);
    SetActive(goEffInprogress02.Get(), active);
}

// The record is taken by value because the routine runs on across many frames, while the
// inventory's record may be replaced by a later reply.
pf::Routine ZuUIL_SDRoom_ProductionHUDUI::CoUpdateProgress(LabProduction labProduction) {
    const double total = labProduction.GetTotalSeconds();
    for (;;) {
        // Ends without filling the bar. SetProductionComplete sets it to 1.
        if (labProduction.IsExpired()) co_return;
        // With a total of 3600 seconds and 900 left, the bar shows (3600 - 900) / 3600 = 0.75. A
        // total of 0 gives a full bar and avoids dividing by zero.
        const double done = total > 0 ? (total - labProduction.GetExpireSeconds()) / total : 1.0;
        SetValue(progress_Production.Get(), static_cast<float>(done));
        co_await pf::WaitForSeconds(1.f);
    }
}

void ZuUIL_SDRoom_ProductionHUDUI::OnClick_ToolTip() {
    if (pf::SceneObject* tooltip = goTooltip.Get()) tooltip->SetActive(!tooltip->ActiveSelf());
}

// Clicks in the InProgress and None states are ignored.
void ZuUIL_SDRoom_ProductionHUDUI::OnClick_Action() {
    switch (state) {
    case State::Complete: OnAction_ProductionComplete(); break;
    case State::Wait: OnAction_OpenProductionLab(); break;
    default: break;
    }
}

void ZuUIL_SDRoom_ProductionHUDUI::OnAction_OpenProductionLab() {
    if (ZuUIL_SDRoom* room = Room()) room->ShowLabInfo();
}

void ZuUIL_SDRoom_ProductionHUDUI::OnAction_ProductionComplete() {
    ZuUIL_SDRoom* room = Room();
    if (!room) return;
    pf::Ref<ZuUIL_SDRoom_ProductionHUDUI> self(this);
    // Unlike Request, this carries no serial: the reply is handled even if the display was hidden
    // or another lab was read in the meantime.
    RequestDelegate::request<InvenApi::ProductionResult>(
        InvenApi::ProductionAcquire(room->p_SelectedLabNum()),
        [self](std::optional<RequestDelegateError> error, std::optional<InvenApi::ProductionResult> result) {
            if (self) self->OnRecv_ProductionAcquire(error, result);
        });
}

void ZuUIL_SDRoom_ProductionHUDUI::OnRecv_ProductionAcquire(const std::optional<RequestDelegateError>& error,
                                                            const std::optional<InvenApi::ProductionResult>& result) {
    // Leaves Complete at once, for a failed collect too, so a click cannot send a second collect
    // before the lab has been read again.
    state = State::Wait;
    if (ZuInvenManager* inven = HudInven()) inven->set_p_isInstantForceRefresh(true);
    // Must come before the requests below. Hide raises requestSerial, so calling it after them
    // would make their replies look overtaken and drop them.
    Hide();
    ZuUIL_SDRoom* room = Room();
    const LabGoods* lab = room ? room->GetCurrentLab() : nullptr;
    if (error) {
        ZuLogger::LogError("Server error. error:" + error->message);
        // Passes false so that this read leaves the avatars in place, whatever state the server
        // reports.
        if (lab) Request(lab->labNum, false);
        return;
    }
    // Started before the rewards are examined, so the lab is saved and read again even when the
    // goods list turns out empty.
    if (lab) ClearAvatarsAndReload(lab->labNum, false);
    if (result && !result->goodsList.empty()) {
        // The reward panel is a sibling of this display, so it is looked up from the room.
        auto* reward = room ? room->gameObject()->GetComponentInChildren<ZuUIL_SDRoom_ProductionRewardUI>(true) : nullptr;
        if (reward) reward->Show(result->goodsList);
        return;
    }
    ZuLogger::Log("InvenApi.ProductionResult");
    ZuLogger::Log(result ? pf::ToJson(*result) : std::string("null"));
    ZuLogger::LogException(pf::NullReferenceException("Server error.\nInvenApi.ProductionResult.goodsList is null."));
}

void ZuUIL_SDRoom_ProductionHUDUI::Update() {
    if (pf::Input::GetMouseButtonDown(0)) SetActive(goTooltip.Get(), false);
}

void ZuUIL_SDRoom_ProductionHUDUI::BuildTemplate(pf::SceneObject& root) {
    using dw::templates::Button;
    using dw::templates::Caption;
    using dw::templates::Place;
    Caption(root, "Label_Production", 0, 60, 40);
    pf::SceneObject* bar = Place(root, "Progress_Production", 0, 20);
    auto* foreground = Place(*bar, "Foreground", 0, 0)->AddComponent<pf::ui::Sprite>();
    foreground->SetDimensions(300, 16);
    // The bar needs to know which widget is its foreground. Here it is the 300 by 16 sprite placed
    // just above.
    bar->AddComponent<pf::ui::ProgressBar>()->foregroundWidget = pf::Ref<pf::ui::Widget>(foreground);
    Place(root, "Label_ExpireTime", 0, 0)->AddComponent<ZuUIL_ExpiredTimeLabel>();
    Button(root, "Button_Action", 0, -40, 40, false);
    // The label goes inside the action button, so the button has to exist first. Depth 41 puts the
    // label above the button's 40.
    if (pf::SceneObject* action = ZuObjectFinder::FindChild(&root, "Button_Action"))
        Caption(*action, "Label_BtnAction", 0, 0, 41);
    Button(root, "Tooltip", 180, 60, 40, false);
    Caption(root, "Label_Tooltip", 180, 120, 42);
    Place(root, "Sprite_Gradation", 0, 0)->AddComponent<pf::ui::Sprite>();
    Place(root, "Sprite_Gradation (1)", 0, 0)->AddComponent<pf::ui::Sprite>();
    root.AddComponent<ZuUIL_SDRoom_ProductionHUDUI>();
}
