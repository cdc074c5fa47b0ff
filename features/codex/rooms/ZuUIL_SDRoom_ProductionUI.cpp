/*
 * Shows how long a production would take with the current avatars and starts it on request. Show
 * stores copies of the lab and its production, and UpdateProgress turns them and the avatars'
 * bonus share into texts and a bar value through Compute. A click runs a chain of replies: the
 * avatars are committed, a successful commit sends the start request, and its reply hands control
 * back to the room. The stored lab is what each step up to the request depends on, so Hide, which
 * clears it, also stops a chain that has not got that far.
 */
#include "features/codex/rooms/ZuUIL_SDRoom_ProductionUI.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <utility>

#include "core/app/ZuObjectFinder.h"
#include "core/log/ZuLogger.h"
#include "core/text/LocalizationDB.h"
#include "features/codex/rooms/SDCharacterManager.h"
#include "features/codex/rooms/ZuUIL_SDRoom.h"
#include "features/codex/rooms/ZuUIL_SDRoom_BonusSums.h"
#include "net/api/InvenApi.h"
#include "platform/engine/SceneObject.h"
#include "platform/lib/Exceptions.h"
#include "platform/lib/Format.h"
#include "platform/lib/Json.h"
#include "platform/ui/Label.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Sprite.h"
#include "ui/TemplateParts.h"
#include "ui/base/ZuUIButton.h"

namespace {

// The fixed texts of the panel: (object, key).
constexpr std::pair<const char*, const char*> kPanelTexts[] = {
    {"Label_ProductionTitle", "AVATAR_ROOM_GENERATE_TITLE"},
    {"Label_TimeTitle", "AVATAR_ROOM_GENERATE_LABEL_02"},
    {"Label_Desc01", "AVATAR_ROOM_GENERATE_DESCRIPTION_01"},
    {"Label_Desc02", "AVATAR_ROOM_GENERATE_DESCRIPTION_02"},
    {"Label_BtnProduction", "AVATAR_ROOM_GENERATE_BTN_01"},
    {"Label_Reduction", "AVATAR_ROOM_GENERATE_LABEL_01"},
};

} // namespace

// For example, 7200 seconds with a share of 0.25 saves 1800 and leaves 5400: the texts read "1h
// 30m" and "30m", and the bar stands at 0.75. A share above 1 cannot make the remaining time
// negative; it stops at 0.
ZuUIL_SDRoom_ProductionUI::Shown ZuUIL_SDRoom_ProductionUI::Compute(std::int32_t needTimeSec, float share) {
    const float need = static_cast<float>(needTimeSec);
    const float saved = share * need;
    const float remaining = std::max(0.f, need - saved);
    const auto remainingSeconds = static_cast<std::int64_t>(std::ceil(remaining));
    Shown shown;
    shown.progressTime = pf::Format("{0}h {1}m", remainingSeconds / 3600, remainingSeconds / 60 % 60);
    // Saved time rounds up to a minute while the remaining time drops its seconds: of 3600 seconds
    // with 90 saved, 3510 are left, shown as "0h 58m" and "2m".
    shown.reductionTime = pf::Format("{0}m", static_cast<std::int64_t>(std::ceil(std::max(0.f, saved) / 60.f)));
    // A production that needs no time would divide zero by zero, so the bar then takes its value
    // from the share alone, not below 0.
    shown.progress = need > 0.f ? remaining / need : std::max(0.f, 1.f - share);
    return shown;
}

// Looked up through the parents on each call rather than stored; null when the panel does not
// stand under a room.
ZuUIL_SDRoom* ZuUIL_SDRoom_ProductionUI::Room() const {
    const pf::SceneObject* go = gameObject();
    return go ? go->GetComponentInParent<ZuUIL_SDRoom>(true) : nullptr;
}

void ZuUIL_SDRoom_ProductionUI::Initialize() {
    pf::SceneObject* go = gameObject();
    progress_Time = pf::Ref<pf::ui::ProgressBar>(go->GetComponentInChildren<pf::ui::ProgressBar>(true));
    label_ProgressTime = pf::Ref<pf::ui::Label>(FindComponent<pf::ui::Label>(transform(), "Label_ProgressTime", true));
    label_ReductionTime =
        pf::Ref<pf::ui::Label>(FindComponent<pf::ui::Label>(transform(), "Label_ReductionTime", true));
    for (const auto& [object, key] : kPanelTexts) SetLabel(transform(), object, LocalizationDB::Dynamic(key));
    pf::Ref<ZuUIL_SDRoom_ProductionUI> self(this);
    ZuUIButton::EventClick(go, "Button_Production", [self] {
        if (self) self->OnClick_Production();
    });
}

void ZuUIL_SDRoom_ProductionUI::Show(const LabGoods* lab, const LabProduction* production) {
    if (!lab) {
        ZuLogger::LogException(pf::NullReferenceException("LabGoods is null"));
        return;
    }
    if (!production) {
        ZuLogger::LogException(pf::NullReferenceException("LabProduction is null"));
        return;
    }
    // Copies, so later clicks and redraws do not depend on the caller's records staying alive.
    // They have to be set before UpdateProgress, which returns at once without them.
    labGoods = *lab;
    labProduction = *production;
    SetActive(true);
    UpdateProgress();
}

void ZuUIL_SDRoom_ProductionUI::UpdateProgress() {
    if (!labGoods || !labProduction) return;
    // The share is asked for anew on each call, so calling this after the avatars change is enough
    // to refresh the display.
    const float share = ZuUIL_SDRoom_BonusSums::ShownAvatarsTimeShare(labGoods->labNum);
    const Shown shown = Compute(labProduction->needTimeSec(), share);
    SetLabel(label_ProgressTime.Get(), shown.progressTime);
    SetLabel(label_ReductionTime.Get(), shown.reductionTime);
    SetValue(progress_Time.Get(), shown.progress);
}

// With the records cleared, a later redraw or click does nothing, and a commit reply that arrives
// while the panel is hidden sends no start request.
void ZuUIL_SDRoom_ProductionUI::Hide() {
    SetActive(false);
    labGoods.reset();
    labProduction.reset();
}

void ZuUIL_SDRoom_ProductionUI::OnClick_Production() {
    SDCharacterManager* avatars = SDCharacterManager::Instance();
    if (!labGoods || !avatars) return;
    pf::Ref<ZuUIL_SDRoom_ProductionUI> self(this);
    // The reply may come after the panel is destroyed, so the reference is tested before use; the
    // start request below does the same.
    avatars->Commit(labGoods->labNum, [self](const std::optional<std::string>& error) {
        if (self) self->OnRecv_Commit(error);
    });
}

void ZuUIL_SDRoom_ProductionUI::OnRecv_Commit(const std::optional<std::string>& error) {
    // The save logged its own failure; the panel stays open to try again.
    if (error || !labGoods) return;
    pf::Ref<ZuUIL_SDRoom_ProductionUI> self(this);
    RequestDelegate::request<pf::JsonValue>(
        InvenApi::ProductionStart(labGoods->labNum),
        [self](std::optional<RequestDelegateError> startError, std::optional<pf::JsonValue>) {
            if (self) self->OnRecv_ProductionStart(startError);
        });
}

// An error is logged but does not end the method: the room is refreshed after a failed start as
// well.
void ZuUIL_SDRoom_ProductionUI::OnRecv_ProductionStart(const std::optional<RequestDelegateError>& error) {
    if (error) ZuLogger::LogError("Server error. error:" + error->message);
    ZuUIL_SDRoom* room = Room();
    if (!room) return;
    room->HideLabInfo();
    // The lab comes from the room and not from labGoods, which is empty once this panel has been
    // hidden.
    if (const LabGoods* current = room->GetCurrentLab()) room->UpdateLab(*current, true);
}

void ZuUIL_SDRoom_ProductionUI::BuildTemplate(pf::SceneObject& root) {
    using dw::templates::Button;
    using dw::templates::Caption;
    using dw::templates::Place;
    for (const auto& [object, key] : kPanelTexts)
        if (std::string_view(object) != "Label_BtnProduction") Caption(root, object, 0, 0, 30);
    Caption(root, "Label_ProgressTime", 0, 40, 30);
    Caption(root, "Label_ReductionTime", 0, -40, 30);
    pf::SceneObject* bar = Place(root, "Progress_Time", 0, 0);
    auto* foreground = Place(*bar, "Foreground", 0, 0)->AddComponent<pf::ui::Sprite>();
    foreground->SetDimensions(400, 20);
    auto* progress = bar->AddComponent<pf::ui::ProgressBar>();
    // Ties the sprite to the bar as its foreground, the part that shows the value UpdateProgress
    // sets.
    progress->foregroundWidget = pf::Ref<pf::ui::Widget>(foreground);
    Button(root, "Button_Production", 0, -120, 30, false);
    if (pf::SceneObject* button = ZuObjectFinder::FindChild(&root, "Button_Production"))
        Caption(*button, "Label_BtnProduction", 0, 0, 31);
    root.AddComponent<ZuUIL_SDRoom_ProductionUI>();
}
