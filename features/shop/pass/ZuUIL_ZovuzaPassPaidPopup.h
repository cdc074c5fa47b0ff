#pragma once
// The season pass's step purchase (p_zovuzaPassPaid, template
// "UIL_ZovuzaPass_LevelPurchase"): any number of steps at 100 points each,
// chosen with the hold buttons "Btn_Plus" and "Btn_Minus", or the fixed
// package of 1500 points, each list showing the rewards the purchase would
// reach (merged and ordered as the pass manager lists them). A purchase asks
// once more, closes the popup at once and buys through the pass manager,
// whose refresh event plays the track's step-up.
//
// The count never takes the episode past its steps: plus adds one only
// while count + 1 is at most the step count less the steps already
// collected (points / 100). The list of the chosen steps follows the count
// 0.3 s after the last press (a press during the wait restarts it once it
// ends, so 0.3 s to 0.6 s).
//
// Decided: closing stops a pending list refresh and forgets it, so a press
// after the popup is opened again refreshes normally.
#include <any>
#include <cstdint>
#include <optional>
#include <vector>

#include "data/records/ZovuzaPassRecords.h"
#include "data/tables/ZovuzaPassDB.h"
#include "features/shop/pass/ZuUIL_ZovuzaPassRewardItem.h"
#include "platform/engine/Object.h"
#include "platform/engine/Routine.h"
#include "ui/ZuUIPopup.h"

namespace pf {
class SceneObject;
namespace ui {
class Label;
} // namespace ui
} // namespace pf

class ZuUIScrollView;

class ZuUIL_ZovuzaPassPaidPopup : public ZuUIPopup {
public:
    static constexpr const char* TEMPLATE_NAME = "UIL_ZovuzaPass_LevelPurchase";
    static constexpr std::int32_t PAID_PRICE = 100;
    static constexpr std::int32_t PACKAGE_ADD_POINT = 1500;
    static constexpr float SET_SCROLL_VIEW_DELAY = 0.3f;
    static void BuildTemplate(pf::SceneObject& root);

    void SetCustomPaidLabel();
    void SetCustomPaidScrollView();
    void OnPressPlusButton(bool isPress);
    void OnPressMinusButton(bool isPress);
    void OnClickCustomPaidButton();
    void OnClickPackagePaidButton();

    std::int32_t p_currentCount() const { return _currentCount; }
    std::int32_t p_maxAddCount() const { return MAX_ADD_COUNT; }
    const std::vector<ZuUIL_ZovuzaPassRewardItem::Tile>& p_customRewardList() const { return _customRewardList; }
    const std::vector<ZuUIL_ZovuzaPassRewardItem::Tile>& p_packageRewardInfoList() const { return _packageRewardInfoList; }
    // How often the chosen steps' list was rebuilt.
    int p_customListBuilds() const { return _customListBuilds; }
    pf::ui::Label* p_descLabel() const { return _descLabel.Get(); }
    pf::ui::Label* p_countLabel() const { return _countLabel.Get(); }
    pf::ui::Label* p_assetPriceLabel() const { return _assetPriceLabel.Get(); }

protected:
    void _OnCreate() override;
    // Only a ZovuzaPassProgress is taken; anything else keeps the content.
    void _SetData(const std::any& data) override;
    void _Close() override;

private:
    void AskForListRefresh();
    pf::Routine DelaySetScrollView(float delay);
    std::vector<ZuUIL_ZovuzaPassRewardItem::Tile> TilesUpTo(std::int32_t addedPoints) const;

    pf::Ref<pf::ui::Label> _descLabel;
    pf::Ref<pf::ui::Label> _countLabel;
    pf::Ref<pf::ui::Label> _assetPriceLabel;
    pf::Ref<ZuUIScrollView> _customPaidScrollView;
    pf::Ref<ZuUIScrollView> _packageScrollView;
    std::vector<ZovuzaPassData> _cachingDataList;
    std::vector<ZuUIL_ZovuzaPassRewardItem::Tile> _customRewardList;
    std::vector<ZuUIL_ZovuzaPassRewardItem::Tile> _packageRewardInfoList;
    std::optional<Duskwarden::Model::ZovuzaPassProgress> _bindProgress;
    std::int32_t _currentCount = 0;
    pf::RoutineHandle _refreshRoutine;
    bool _delayRun = false;
    std::int32_t MAX_ADD_COUNT = 60;
    int _customListBuilds = 0;
};
