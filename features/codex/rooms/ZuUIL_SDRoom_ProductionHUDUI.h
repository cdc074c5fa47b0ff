#pragma once
// The head-up display over a production lab: the production's state as the
// server keeps it ("/lab/get/{lab}"), a countdown and progress bar while it
// runs, and one action button: open the lab info panel to start a waiting
// production, or collect a finished one ("/lab/production/acquire/{lab}"),
// whose rewards the room's reward panel shows. Collecting sends the lab's
// avatars home: the lab is saved without them and drawn again.
//
// Decided:
// - A waiting production keeps no avatars: before drawing it, the display
//   takes away the avatars standing in the room and saves the lab, then
//   reads it again. When that save fails the room puts the avatars back as
//   the server holds them, and the display draws the lab as it is rather
//   than trying again, so a server that keeps refusing cannot make it loop.
// - A failed collect leaves the avatars where they are: the production was
//   not collected, so they are still at work. The lab is read again, so the
//   display shows the server's state.
// - A reply overtaken by a later request of the display is dropped.
#include <cstdint>
#include <optional>
#include <vector>

#include "data/records/Goods.h"
#include "data/records/OwnedGoods.h"
#include "features/codex/rooms/SDRoomPanels.h"
#include "net/api/InvenApi.h"
#include "net/api/RequestDelegate.h"
#include "platform/engine/Object.h"
#include "platform/engine/Routine.h"
#include "ui/ZuUIComponent.h"

namespace pf::ui {
class Label;
class ProgressBar;
class Sprite;
} // namespace pf::ui
class ZuUIButton;
class ZuUIL_ExpiredTimeLabel;
class ZuUIL_SDRoom;

class ZuUIL_SDRoom_ProductionHUDUI : public ZuUIComponent, public SDRoomProductionHUD {
public:
    using LabGoods = Duskwarden::Model::LabGoods;
    using LabProduction = Duskwarden::Model::LabProduction;
    using State = LabProduction::State;

    ZuUIL_SDRoom_ProductionHUDUI() = default;
    ZuUIL_SDRoom_ProductionHUDUI(const ZuUIL_SDRoom_ProductionHUDUI& other) : ZuUIComponent(other) {}

    // --- the room's role ---
    void Init() override { Initialize(); }
    void Show(const LabGoods& lab) override { Show(lab.labNum); }
    // Also drops the answer of a read still on its way.
    void Hide() override;

    void Initialize() override;
    // Reads the lab from the server and draws it.
    void Show(std::int64_t labNum);
    // Draws the production's state; a missing record is logged ("LabGoods is
    // null.", "LabProduction is null.") and leaves the display as it was.
    void Set(const LabGoods* labGoods, const LabProduction* labProduction);
    // The finished state: the button collects. Also the countdown's end.
    void SetProductionComplete();
    void SetEffInprogress(bool active);

    void OnClick_ToolTip();
    void OnClick_Action();
    void OnAction_ProductionComplete();
    void OnAction_OpenProductionLab();
    void OnRecv_GetLab(const std::optional<RequestDelegateError>& error, const std::optional<InvenApi::LabInfo>& reply,
                       bool mayClearAvatars);
    void OnRecv_ProductionAcquire(const std::optional<RequestDelegateError>& error,
                                  const std::optional<InvenApi::ProductionResult>& result);

    State p_state() const { return state; }

    // A press anywhere hides the tooltip.
    void Update() override;

    // The display's labels, bar, button, countdown, tooltip and effects under
    // root, and the display.
    static void BuildTemplate(pf::SceneObject& root);

    pf::Ref<pf::ui::Label> label_Tooltip;
    pf::Ref<pf::ui::Label> label_Production;
    pf::Ref<pf::ui::ProgressBar> progress_Production;
    pf::Ref<pf::ui::Sprite> sprite_BtnAction;
    pf::Ref<pf::ui::Label> label_BtnAction;
    pf::Ref<ZuUIL_ExpiredTimeLabel> expireTimerLabel;
    pf::Ref<ZuUIButton> button_BtnAction;
    pf::Ref<pf::SceneObject> goTooltip;
    pf::Ref<pf::SceneObject> goEffInprogress01;
    pf::Ref<pf::SceneObject> goEffInprogress02;

private:
    void Request(std::int64_t labNum, bool mayClearAvatars);
    // The avatars hidden and the lab saved without them, then read again.
    void ClearAvatarsAndReload(std::int64_t labNum, bool readAgainOnFailure);
    void SetActionButton(bool enabled);
    void HideCountdown();
    pf::Routine CoUpdateProgress(LabProduction labProduction);
    ZuUIL_SDRoom* Room() const;

    State state = State::None;
    std::uint64_t requestSerial = 0;
};
