#pragma once
// The production panel inside the lab info panel (its
// SDRoomLabProductionPanel), shown when that panel opens on a production
// lab: how long the next production takes with the avatars now standing in
// the lab, how much their bonuses save, and the
// start button. Starting saves the lab's avatars first ("/lab/set/{lab}"),
// then asks "/lab/production/start/{lab}"; whatever the start's outcome the
// room closes its lab info panel and shows the lab again, so the production
// display reads the server's state.
//
// Decided: the remaining time shows all of its hours ("25h 0m" for a day and
// an hour): a production of more than a day shown as "1h 0m" would tell the
// player a wrong time.
#include <cstdint>
#include <optional>
#include <string>

#include "data/records/OwnedGoods.h"
#include "features/codex/rooms/SDRoomPanels.h"
#include "features/codex/rooms/ZuUIL_SDRoom_LabInfoUI.h"
#include "net/api/RequestDelegate.h"
#include "platform/engine/Object.h"
#include "ui/ZuUIComponent.h"

namespace pf::ui {
class Label;
class ProgressBar;
} // namespace pf::ui
class ZuUIL_SDRoom;

class ZuUIL_SDRoom_ProductionUI : public ZuUIComponent, public SDRoomLabProductionPanel {
public:
    using LabGoods = Duskwarden::Model::LabGoods;
    using LabProduction = Duskwarden::Model::LabProduction;

    // What the panel shows for a production time and a bonus share.
    struct Shown {
        std::string progressTime;  // "{0}h {1}m" of the time left
        std::string reductionTime; // "{0}m" of the time saved
        float progress = 1.f;      // time left over the time needed
    };
    // need seconds shortened by the share (single precision): the time left
    // rounded up to a whole second, shown as whole hours and minutes (the
    // seconds dropped); the time saved in minutes rounded up.
    static Shown Compute(std::int32_t needTimeSec, float share);

    void Initialize() override;
    // With both records present: kept, the panel shown and the time drawn;
    // a missing one is logged ("LabGoods is null", "LabProduction is null")
    // and the panel stays hidden.
    void Show(const LabGoods* labGoods, const LabProduction* labProduction) override;
    // The time drawn again with the avatars now standing in the lab.
    void UpdateProgress() override;
    // Hidden, the lab and production forgotten.
    void Hide() override;

    void OnClick_Production();
    void OnRecv_Commit(const std::optional<std::string>& error);
    void OnRecv_ProductionStart(const std::optional<RequestDelegateError>& error);

    const std::optional<LabGoods>& p_labGoods() const { return labGoods; }
    const std::optional<LabProduction>& p_labProduction() const { return labProduction; }

    // The panel's labels, bar and start button under root, and the panel.
    static void BuildTemplate(pf::SceneObject& root);

    pf::Ref<pf::ui::ProgressBar> progress_Time;
    pf::Ref<pf::ui::Label> label_ProgressTime;
    pf::Ref<pf::ui::Label> label_ReductionTime;

private:
    ZuUIL_SDRoom* Room() const;

    std::optional<LabGoods> labGoods;
    std::optional<LabProduction> labProduction;
};
