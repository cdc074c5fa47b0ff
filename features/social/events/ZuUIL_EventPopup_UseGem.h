#pragma once
// The gem event page of the event popup (key 4, "UIL_EventPopup_UseGem"):
// the goals of the running gem event (gem access-code, vote spending or gem
// accumulation) with a claim button each. Each showing asks for the three
// lists at once; the first non-empty reply decides the kind and the goals
// the page keeps until it is hidden. Claims and their rewards belong to the
// lobby quest manager; while shown, the page follows its gem event update
// (asking again) and its reward event (announcing the reward).
#include <optional>
#include <string>
#include <vector>

#include "data/records/Goods.h"
#include "data/records/QuestRecords.h"
#include "features/social/events/ZuEventPopupBase.h"
#include "platform/engine/Object.h"
#include "platform/lib/DateTime.h"
#include "platform/lib/Event.h"
#include "ui/widgets/ZuUIScrollViewItem.h"

namespace pf {
class SceneObject;
namespace ui {
class Label;
class Sprite;
class TextureWidget;
} // namespace ui
} // namespace pf

class ZuUIL_ExpiredTimeLabel;
class ZuUIScrollView;

class ZuUIL_EventPopup_UseGem : public ZuEventPopupBase {
public:
    using QuestProgress = Duskwarden::Model::QuestProgress;
    using QuestRenewalType = Duskwarden::Model::QuestRenewalType;

    static constexpr const char* ITEM_TEMPLATE = "UIL_EventPopup_UseGem_Item";

    static void BuildTemplate(pf::SceneObject& root);

    // Fills the page for one kind; ignored while a kind is shown.
    void UpdateData(QuestRenewalType type, const std::vector<QuestProgress>& list);
    void UpdateView(std::vector<QuestProgress> list);
    void SetTimer();
    void ReceiveReward(bool expired, const Duskwarden::Model::Goods* reward);
    // Claimable, in progress, rewarded, expired; then by quest id.
    static bool ProgressCompare(const QuestProgress& a, const QuestProgress& b);
    static void OnClick_Btn_GotoShop();
    void OnClick_Btn_TipMemoty();
    void OnClick_Btn_TipCredit();

    QuestRenewalType p_curType() const { return _curType; }
    const std::vector<QuestProgress>& p_shownList() const { return _shownList; }
    ZuUIScrollView* p_scrollView() const { return _scr.Get(); }
    pf::ui::Label* p_title() const { return _lblTitle.Get(); }
    pf::ui::Label* p_desc() const { return _lblDesc.Get(); }
    pf::ui::Label* p_time() const { return _lblTime.Get(); }
    pf::ui::Label* p_tip() const { return _lblTip.Get(); }
    pf::ui::Label* p_tipTitle() const { return _lblTipTitle.Get(); }
    pf::ui::TextureWidget* p_banner() const { return _texBanner.Get(); }
    pf::SceneObject* p_goToShop() const { return _goGoToShop.Get(); }
    pf::SceneObject* p_texZuzed() const { return _goTexZuzed.Get(); }
    pf::SceneObject* p_texImage() const { return _goTexImage.Get(); }
    ZuUIL_ExpiredTimeLabel* p_timeLabel() const { return _timeLabel.Get(); }

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

protected:
    void _UpdateData() override;

private:
    void Find();
    void Subscribe();
    void Unsubscribe();

    bool _found = false;
    pf::Ref<pf::ui::TextureWidget> _texBanner;
    pf::Ref<pf::ui::Label> _lblTitle;
    pf::Ref<pf::ui::Label> _lblDesc;
    pf::Ref<pf::ui::Label> _lblTime;
    pf::Ref<ZuUIL_ExpiredTimeLabel> _timeLabel;
    pf::Ref<pf::ui::Label> _lblTip;
    pf::Ref<pf::ui::Label> _lblTipTitle;
    pf::Ref<ZuUIScrollView> _scr;
    pf::DateTime _expiredTime;
    pf::Ref<pf::SceneObject> _goGoToShop;
    pf::Ref<pf::SceneObject> _goTexZuzed;
    pf::Ref<pf::SceneObject> _goTexImage;
    pf::Ref<pf::SceneObject> _goBtnMemoryTip;
    pf::Ref<pf::SceneObject> _goBtnCreditTip;
    QuestRenewalType _curType = QuestRenewalType::NONE;
    std::vector<QuestProgress> _shownList;
    bool _subscribed = false;
    pf::EventToken _updateToken, _rewardToken;
};

class ZuUIL_EventPopup_UseGem_Item : public ZuUIScrollViewItem {
public:
    using QuestProgress = Duskwarden::Model::QuestProgress;

    static void BuildTemplate(pf::SceneObject& root);

    void SetData(const std::any& data) override;
    void OnClick_Btn_Confirm();

    const std::optional<QuestProgress>& p_info() const { return _info; }
    pf::ui::Label* p_buttonLabel() const { return _lblBtnLabel.Get(); }
    pf::ui::Label* p_titleLabel() const { return _lblTitle.Get(); }
    pf::ui::Label* p_amount() const { return _lblAmount.Get(); }
    pf::SceneObject* p_confirm() const { return _goBtnConfirm.Get(); }
    pf::SceneObject* p_clear() const { return _goClear.Get(); }

protected:
    void _Init() override;

private:
    pf::Ref<pf::ui::Sprite> _sprIcon;
    pf::Ref<pf::ui::Label> _lblTitle;
    pf::Ref<pf::ui::Label> _lblSummary;
    pf::Ref<pf::ui::Label> _lblAmount;
    pf::Ref<pf::ui::Label> _lblBtnLabel;
    pf::Ref<pf::SceneObject> _goBtnConfirm;
    pf::Ref<pf::SceneObject> _goClear;
    std::optional<QuestProgress> _info;
};
