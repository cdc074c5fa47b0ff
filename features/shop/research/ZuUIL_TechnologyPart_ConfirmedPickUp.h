#pragma once
// The research room's pick-up box tab (L_Technology_ConfirmedPickUp,
// template "Part_ConfirmedPickUp"): the box's prizes with the drawn ones
// marked, the main prize's gauge, the next draw's price, the countdown to the
// event's end, the information panel, and the pick: a confirmation, the
// currency check (the shop's in-app page when short), the draw, a 4 s
// highlight run over the prizes still in the box, the drawn prize
// highlighted for 0.5 s, and the result popup. Closing that popup fills the
// tab again, or after the box's last prize re-enters the research room,
// which then opens another tab.
//
// Decided:
// - A reply naming a prize outside the tab's sub items is logged; the run
//   ends without highlighting a prize and the result popup still shows what
//   was granted.
// - The highlight pool is the box's own indexes (not a fixed 1 to 10) less
//   the ones drawn before; with nothing in it the run just waits out its 4 s.
// - A box whose price or currency list has no entry for the next draw shows
//   no price and refuses the pick (logged), as the server could charge
//   anything for it.
#include <cstdint>
#include <optional>
#include <vector>

#include "data/records/ProvideResult.h"
#include "net/api/PickUpApi.h"
#include "platform/engine/Object.h"
#include "platform/engine/Routine.h"
#include "ui/ZuUIPart.h"

class ZuUIL_ExpiredTimeLabel;
class ZuUIL_Tecgnology_ConfirmedPickUp_Info;
class ZuUIL_Tecgnology_ConfirmedPickUp_MainItem;
class ZuUIL_Tecgnology_ConfirmedPickUp_SubItem;
namespace pf {
class SceneObject;
class Texture;
namespace ui {
class Label;
class TextureWidget;
} // namespace ui
} // namespace pf

class ZuUIL_TechnologyPart_ConfirmedPickUp : public ZuUIPart {
public:
    static constexpr const char* TEMPLATE_NAME = "Part_ConfirmedPickUp";
    static constexpr int SUB_ITEM_COUNT = 10;
    static constexpr float EFFECT_TIME = 4.f;

    static void BuildTemplate(pf::SceneObject& root);

    void Awake() override;
    void Start() override;
    void _ChangePart() override;
    void _ClosePart() override {}
    bool _OnBack() override;

    void SetPrice();
    void SetData_MainItem();
    void SetData_SubItems();
    void OnClick_Btn_Tip();
    void OnClick_Btn_Gacha_One();
    void SetBgTexture(pf::Texture* texture);

    bool p_isPlayEffect() const { return _isPlayEffect; }
    bool p_isLastPick() const { return _isLastPick; }
    int p_bindRewardItemIdx() const { return _bindRewardItemIdx; }
    pf::ui::Label* p_moneyLabel() const { return _gachaOneMoneyLabel.Get(); }
    ZuUIL_Tecgnology_ConfirmedPickUp_MainItem* p_mainItem() const { return _mainItem.Get(); }
    const std::vector<pf::Ref<ZuUIL_Tecgnology_ConfirmedPickUp_SubItem>>& p_subItems() const { return _subItems; }
    ZuUIL_Tecgnology_ConfirmedPickUp_Info* p_info() const { return _info.Get(); }
    pf::SceneObject* p_blockObj() const { return _blockObj.Get(); }
    // The indexes the highlight run showed, in order (for the run's checks).
    const std::vector<std::int32_t>& p_shownIndexes() const { return _shownIndexes; }

private:
    void OnPicked(const PickUpApi::PickUpResult& result, const std::vector<std::int32_t>& drawnBefore);
    // After a reply that could not be applied: the tab again, as read back.
    void OnReadBack();
    void HighlightOnly(int position);
    pf::Routine PlayEffect(std::vector<std::int32_t> rewardedIdxListBeforePick);
    pf::Routine SelectRewardItem();
    void OnResultClosed();

    pf::Ref<pf::SceneObject> _tipBtnObj;
    pf::Ref<pf::ui::Label> _gachaOneMoneyLabel;
    pf::Ref<pf::ui::TextureWidget> _bgTexture;
    pf::Ref<ZuUIL_Tecgnology_ConfirmedPickUp_MainItem> _mainItem;
    std::vector<pf::Ref<ZuUIL_Tecgnology_ConfirmedPickUp_SubItem>> _subItems;
    pf::Ref<ZuUIL_ExpiredTimeLabel> _expiredTimeLabel;
    pf::Ref<ZuUIL_Tecgnology_ConfirmedPickUp_Info> _info;
    pf::Ref<pf::SceneObject> _blockObj;
    bool _isPlayEffect = false;
    int _bindRewardItemIdx = -1;
    std::optional<Duskwarden::Model::ProvideResult> _bindProvideResult;
    bool _isLastPick = false;
    std::vector<std::int32_t> _shownIndexes;
};
