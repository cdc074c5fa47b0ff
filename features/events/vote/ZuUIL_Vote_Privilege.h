#pragma once
// The vote's privileges (L_Vote_Privilege, "UIL_Vote_Privilege"): one reward
// track per phase and one for the whole vote, each with the player's voter
// rank, a bar that fills as the rank improves and one marker per reward
// threshold of the vote's reward table, lit when the rank beats it. A
// reward of threshold R is reached by the ranks 1 to R - 1, and only once
// the phase's counting is complete. The track's button opens the privilege
// popup with the phase's rewards and the player's state for each.
//
// The bar: ranks from START_RANK (1000) on leave it empty, the largest
// threshold (MIDDLE_RANK) fills half of it, the smallest (FINAL_RANK) all
// of it; between neighbouring thresholds it fills by the markers' spacing.
//
// Decided: a rank below 1 is no rank (an empty bar, "VOTE_PRIVILEGE_RANK_2"),
// so a stray negative rank never reads as first place; a division by zero
// (thresholds at or past START_RANK, a bar without width) reads 0.
#include <any>
#include <cstdint>
#include <string>
#include <vector>

#include "data/records/TournamentRecords.h"
#include "data/tables/VoteDB.h"
#include "net/api/VoteApi.h"
#include "platform/engine/ScriptBehaviour.h"
#include "platform/lib/Color.h"
#include "ui/ZuUIPopup.h"
#include "ui/ZuUIScene.h"
#include "ui/widgets/ZuUIScrollViewItem.h"

namespace pf {
class SceneObject;
class Transform;
namespace ui {
class Label;
class Sprite;
} // namespace ui
} // namespace pf
class ZuUIScrollView;
class ZuUISlider;

class ZuUIL_Vote_Privilege_Item : public pf::ScriptBehaviour {
public:
    using PhaseType = Duskwarden::Model::ZuE_VOTE_PHASE_TYPE;

    static constexpr const char* TEMPLATE_NAME = "UIL_Vote_Privilege_Item";
    static constexpr std::int32_t START_RANK = 1000;
    static constexpr pf::Color32 REACHED_COLOR{0xBB, 0xFB, 0xED, 0xFF};
    static constexpr pf::Color32 UNREACHED_COLOR{0xF6, 0x45, 0x47, 0xFF};
    // The bar's length in the template.
    static constexpr int BAR_WIDTH = 600;

    struct TargetRanking {
        pf::Ref<pf::Transform> transform;
        pf::Ref<pf::ui::Sprite> bar;
        pf::Ref<pf::ui::Label> label;
    };

    static void BuildTemplate(pf::SceneObject& root);

    void Init(PhaseType phaseType);
    void SetData(std::int32_t rank);
    void Clear();
    void OnClick_Btn();
    // 1 at the smallest threshold, 0 at the largest, linear between.
    float GetRankToTargetRankingPosition(std::int32_t rank) const;
    float GetRankToSliderValue(std::int32_t rank) const;

    PhaseType p_phaseType() const { return _phaseType; }
    std::int32_t p_userRank() const { return _userRank; }
    std::int32_t p_finalRank() const { return _finalRank; }
    std::int32_t p_middleRank() const { return _middleRank; }
    const std::vector<std::int32_t>& p_thresholds() const { return _thresholds; }
    const std::vector<TargetRanking>& p_markers() const { return _markers; }
    pf::ui::Label* p_titleLabel() const { return _titleLabel.Get(); }
    pf::ui::Label* p_rankingLabel() const { return _rankingLabel.Get(); }
    ZuUISlider* p_slider() const { return _slider.Get(); }

private:
    float BarWidth() const;

    PhaseType _phaseType = PhaseType::NONE;
    std::int32_t _userRank = 0;
    std::int32_t _finalRank = 0;
    std::int32_t _middleRank = 0;
    std::vector<std::int32_t> _thresholds;
    std::vector<TargetRanking> _markers;
    pf::Ref<pf::ui::Label> _titleLabel, _rankingLabel;
    pf::Ref<ZuUISlider> _slider;
};

class ZuUIL_Vote_Privilege : public ZuUIScene {
public:
    static constexpr const char* TEMPLATE_NAME = "UIL_Vote_Privilege";

    static void BuildTemplate(pf::SceneObject& root);

    void SetData(const VoteApi::ZuVoteMyRankResult& reply);

    const std::vector<pf::Ref<ZuUIL_Vote_Privilege_Item>>& p_items() const { return _items; }

protected:
    void _OnCreate() override;
    void _OnBegin() override;
    void _ChangeScene(ZuE_UI_PART partType) override;
    void _CloseScene() override;
    bool _OnBack() override { return false; }

private:
    pf::Ref<pf::SceneObject> _grid;
    std::vector<pf::Ref<ZuUIL_Vote_Privilege_Item>> _items;
};

class ZuUIL_Vote_Privilege_Popup_Item : public ZuUIScrollViewItem {
public:
    static constexpr const char* TEMPLATE_NAME = "UIL_Vote_Privilege_Popup_Item";

    struct ItemData {
        std::int32_t userRank = 0;
        ZuPhaseReward phaseReward;
    };

    static void BuildTemplate(pf::SceneObject& root);
    // The reward picture's sprite name; empty for an asset other than
    // experiment memory and gems.
    static std::string GoodsSpriteName(const ZuPhaseReward& reward);

    using ZuUIScrollViewItem::SetData;
    void SetData(const std::any& data) override;

    pf::ui::Label* p_titleLabel() const { return _titleLabel.Get(); }
    pf::ui::Label* p_descLabel() const { return _descLabel.Get(); }
    pf::ui::Label* p_stateLabel() const { return _stateLabel.Get(); }
    pf::ui::Sprite* p_goodsSprite() const { return _goodsSprite.Get(); }

protected:
    void _Init() override;
    void _Clear() override;

private:
    pf::Ref<pf::ui::Label> _titleLabel, _descLabel, _stateLabel;
    pf::Ref<pf::ui::Sprite> _goodsSprite;
};

class ZuUIL_Vote_Privilege_Popup : public ZuUIPopup {
public:
    static constexpr const char* TEMPLATE_NAME = "UIL_Vote_Privilege_Popup";

    struct PopupData {
        Duskwarden::Model::ZuE_VOTE_PHASE_TYPE phaseType = Duskwarden::Model::ZuE_VOTE_PHASE_TYPE::NONE;
        std::int32_t userRank = 0;
    };

    static void BuildTemplate(pf::SceneObject& root);

    pf::ui::Label* p_titleLabel() const { return _titleLabel.Get(); }
    ZuUIScrollView* p_scrollView() const { return _scrollView.Get(); }

protected:
    void _OnCreate() override;
    void _SetData(const std::any& data) override;
    void _Close() override;
    bool _OnBack() override { return false; }

private:
    pf::Ref<pf::ui::Label> _titleLabel;
    pf::Ref<ZuUIScrollView> _scrollView;
};
