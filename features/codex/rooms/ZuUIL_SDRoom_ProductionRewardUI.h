#pragma once
// The panel of a collected production's rewards: one item per collected DNA
// goods, laid out in a grid whose cells narrow to share the screen's width,
// over a blocking background that closes the panel when touched. The back
// key closes it too.
#include <vector>

#include "data/records/Goods.h"
#include "features/codex/rooms/SDRoomPanels.h"
#include "platform/engine/Object.h"
#include "ui/ZuUIComponent.h"

namespace pf {
class SceneObject;
class Template;
namespace ui {
class Grid;
class TweenAlpha;
class TweenScale;
} // namespace ui
} // namespace pf
class ZuUIL_SDRoom_ProductionRewardItemUI;

class ZuUIL_SDRoom_ProductionRewardUI : public ZuUIComponent, public SDRoomProductionReward {
public:
    using Goods = Duskwarden::Model::Goods;

    static constexpr const char* ITEM_TEMPLATE_NAME = "UIL_SDRoom_ProductionRewardItem";
    static constexpr int MAX_CELL_WIDTH = 200;

    ZuUIL_SDRoom_ProductionRewardUI() = default;
    ZuUIL_SDRoom_ProductionRewardUI(const ZuUIL_SDRoom_ProductionRewardUI& other) : ZuUIComponent(other) {}

    // --- the room's role ---
    void Init() override { Initialize(); }
    void Hide() override;
    bool OnBack() override;

    void Initialize() override;
    // Shown with one item per reward: items made as needed (never fewer
    // than before), an item whose sub type names no signature left as it
    // was, the surplus hidden; cells min(200, screen width / rewards).
    void Show(const std::vector<Goods>& rewards);
    void AddItem();
    void ResetTween();
    void PlayTween();

    const std::vector<ZuUIL_SDRoom_ProductionRewardItemUI*>& p_rewardItems() const { return rewardItems; }

    // The panel's background, grid, texts and blocking background under root,
    // and the panel.
    static void BuildTemplate(pf::SceneObject& root);
    // The item template, "UIL_SDRoom_ProductionRewardItem".
    static void BuildItemTemplate(pf::SceneObject& root);

    pf::Ref<pf::SceneObject> goRewardBG;
    pf::Ref<pf::ui::TweenScale> twScale;
    pf::Ref<pf::ui::TweenAlpha> twAlpha;
    pf::Ref<pf::ui::Grid> grid;

private:
    const pf::Template* template_DNA = nullptr;
    // Live items only: each is a child of the grid.
    std::vector<ZuUIL_SDRoom_ProductionRewardItemUI*> rewardItems;
};
