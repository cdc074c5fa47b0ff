#pragma once
// The season pass tab of the quest screen: the quests of the running pass
// episode (renewals ZOVUZA_PASS and ZOVUZA_PASS_DAILY) in a list of its own,
// paid quests first; above them the episode's card, name and time left, the
// step reached with the points towards the next, and a line on what the
// paid pass adds. A paid quest can be claimed only with the paid pass: a
// free player pressing one is offered the way to the pass instead. Without
// a running episode the page shows a view that leads to the pass archive.
//
// The progress record and the active flag are written by the quest screen's
// fetch, and the record also by the pass manager (through the
// dw::PassQuestPage role) whenever newer progress of the episode arrives.
//
// Decided:
// - A quest the quest table lacks counts as a free quest of group 0 in the
//   order, and adds no bonus.
// - The buttons that lead to the pass do nothing without a progress record
//   (there is no episode to open).
#include <optional>
#include <string>
#include <vector>

#include "data/records/ZovuzaPassRecords.h"
#include "features/social/quests/ZuUIL_QuestParts.h"
#include "features/social/quests/ZuUIL_Quest_Item.h"
#include "platform/engine/Object.h"

class ZuUIScrollView;
class ZuUISlider;
class ZuUIL_ExpiredTimeLabel;

namespace pf {
class SceneObject;
namespace ui {
class Label;
class Sprite;
class TextureWidget;
} // namespace ui
} // namespace pf

// A pass quest cell: the quest cell with the paid pass's bonus beside the
// reward and the paid-quest check on its receive button.
class ZuUIL_QuestZovuza_Item : public ZuUIL_Quest_Item {
public:
    static constexpr const char* TEMPLATE_NAME = "UIL_Quest_Zovuza_Item";
    static constexpr const char* BONUS_FORMAT = "{0}[FFD05FFF]+{1}[-]";

    ZuUIL_QuestZovuza_Item() = default;
    ZuUIL_QuestZovuza_Item(const ZuUIL_QuestZovuza_Item& other) : ZuUIL_Quest_Item(other) {}

    static void BuildTemplate(pf::SceneObject& root);

protected:
    void _Init() override { InitCommon(); }
    void _UpdateData(const QuestData& questData) override;
    void _OnClick_Btn_Receive() override;
};

class ZuUIL_QuestPart_Zovuza : public ZuUIL_QuestPart {
public:
    using ZovuzaPassProgress = Duskwarden::Model::ZovuzaPassProgress;

    static constexpr const char* CARD_FORMAT = "ZovuzaPass_{0:00}";
    static constexpr int POINTS_PER_STEP = 100;

    ZuUIL_QuestPart_Zovuza() = default;
    ZuUIL_QuestPart_Zovuza(const ZuUIL_QuestPart_Zovuza& other) : ZuUIL_QuestPart(other) {}

    // Children of the page ("Info", "NoData").
    static void BuildPage(pf::SceneObject& page);
    // The pass order: paid quests first, then claimable, in progress,
    // rewarded, expired, then the row's group, then the quest id.
    static bool SortCompare(const QuestProgress& a, const QuestProgress& b);

    // The running episode's progress; none without one.
    std::optional<ZovuzaPassProgress> p_ismPassProgress;
    bool p_isActiveIsmpass = false;

    void SetData(const std::vector<QuestProgress>& progresses) override;
    void UpdateData() override;
    void UpdateData_Episode();
    void UpdateData_Level();
    void UpdateData_Progress();
    void UpdateData_YVPassText();
    // The paid pass's bonus over the listed quests: the first quest's bonus
    // times the number of quests; empty when the first quest has none.
    std::string BonusText() const;
    bool IsPaid() const { return p_ismPassProgress && p_ismPassProgress->paid; }

    void OnClick_Btn_GoToIsmPassDetail();
    void OnClick_Btn_GoToIsmPass();
    void OnClick_Btn_YVPass_Tip();
    void OnClick_Btn_YVPass_Arrow();
    // The pass detail screen on the running episode, with or without its
    // paid-pass offer (also the pass cell's go-to-pass answer).
    static void OpenPassDetail(std::int32_t episode, bool isShowYVPassPopup);

    pf::SceneObject* p_infoObj() const { return _infoObj.Get(); }
    pf::SceneObject* p_emptyObj() const { return _emptyObj.Get(); }
    ZuUIScrollView* p_scrollView() const { return _scrollView.Get(); }
    pf::ui::Sprite* p_levelBgSprite() const { return _levelBgSprite.Get(); }
    pf::ui::Label* p_levelLabel() const { return _levelLabel.Get(); }
    ZuUISlider* p_progressSlider() const { return _progressSlider.Get(); }
    pf::ui::TextureWidget* p_episodTexture() const { return _episodTexture.Get(); }
    pf::ui::Label* p_episodTitleLabel() const { return _episodTitleLabel.Get(); }
    ZuUIL_ExpiredTimeLabel* p_episodTimeLabel() const { return _episodTimeLabel.Get(); }
    pf::ui::Label* p_yvPassLabel() const { return _yvPassLabel.Get(); }
    pf::SceneObject* p_yvPassTipBtnObj() const { return _yvPassTipBtnObj.Get(); }
    pf::SceneObject* p_yvPassArrowBtnObj() const { return _yvPassArrowBtnObj.Get(); }

    void Awake() override { Bind(); }

protected:
    ZuE_UI_PART PartType() const override { return ZuE_UI_PART::L_Quest_Zovuza; }
    void WriteFlag(bool isClaimable) override;

private:
    void Bind();

    bool _bound = false;
    pf::Ref<pf::SceneObject> _infoObj;
    pf::Ref<pf::ui::Sprite> _levelBgSprite;
    pf::Ref<pf::ui::Label> _levelLabel;
    pf::Ref<ZuUISlider> _progressSlider;
    pf::Ref<pf::ui::TextureWidget> _episodTexture;
    pf::Ref<pf::ui::Label> _episodTitleLabel;
    pf::Ref<ZuUIL_ExpiredTimeLabel> _episodTimeLabel;
    pf::Ref<ZuUIScrollView> _scrollView;
    pf::Ref<pf::ui::Label> _yvPassLabel;
    pf::Ref<pf::SceneObject> _yvPassTipBtnObj;
    pf::Ref<pf::SceneObject> _yvPassArrowBtnObj;
    pf::Ref<pf::SceneObject> _emptyObj;
};
