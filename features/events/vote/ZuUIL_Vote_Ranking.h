#pragma once
// The vote's ranking screen (L_Vote_Ranking, "UIL_Vote_Ranking"): seven tabs
// (phases 1 to 6 and the whole vote), the chosen phase's characters by rank
// under a row for all characters together, and for the chosen row the
// voters who gave it the most votes with the player's own place. A tab opens
// only once its phase's counting is complete; a voter list shows at most the
// first 500 voters of one reply, there is no paging.
//
// Decided: a reply whose voter list is empty keeps the list as it was (the
// reply record cannot tell an empty list from a missing one).
#include <any>
#include <cstdint>
#include <vector>

#include "data/records/TournamentRecords.h"
#include "net/api/VoteApi.h"
#include "ui/ZuUIScene.h"
#include "ui/widgets/ZuUIScrollViewItem.h"

namespace pf {
class SceneObject;
namespace ui {
class Label;
class TextureWidget;
} // namespace ui
} // namespace pf
class ZuUIScrollView;

// One character row, or the all-characters row heading the list.
class ZuUIL_Vote_Ranking_Item : public ZuUIScrollViewItem {
public:
    static constexpr const char* TEMPLATE_NAME = "UIL_Vote_Ranking_Item";

    struct ItemData {
        bool isAll = false;
        Duskwarden::Model::ZuVoteResultCharacter voteResult;
    };

    static void BuildTemplate(pf::SceneObject& root);

    using ZuUIScrollViewItem::SetData;
    void SetData(const std::any& data) override;

    const std::optional<ItemData>& p_itemData() const { return _itemData; }
    pf::SceneObject* p_allObj() const { return _allObj.Get(); }
    pf::ui::TextureWidget* p_characterTexture() const { return _characterTexture.Get(); }
    pf::ui::Label* p_rankLabel() const { return _rankLabel.Get(); }
    pf::ui::Label* p_characterLabel() const { return _characterLabel.Get(); }
    pf::ui::Label* p_votesLabel() const { return _votesLabel.Get(); }
    pf::SceneObject* p_selectedObj() const { return _selectedObj.Get(); }

protected:
    void _Init() override;
    void _SelectItem(bool isSelected) override;
    void _Clear() override;
    void _OnClick_Btn() override;

private:
    pf::Ref<pf::SceneObject> _allObj, _selectedObj;
    pf::Ref<pf::ui::TextureWidget> _characterTexture;
    pf::Ref<pf::ui::Label> _rankLabel, _characterLabel, _votesLabel;
    std::optional<ItemData> _itemData;
};

// One voter.
class ZuUIL_Vote_Ranking_InfoItem : public ZuUIScrollViewItem {
public:
    static constexpr const char* TEMPLATE_NAME = "UIL_Vote_Ranking_InfoItem";

    static void BuildTemplate(pf::SceneObject& root);

    using ZuUIScrollViewItem::SetData;
    void SetData(const std::any& data) override;

    pf::ui::Label* p_rankLabel() const { return _rankLabel.Get(); }
    pf::ui::Label* p_nicknameLabel() const { return _nicknameLabel.Get(); }
    pf::ui::Label* p_votesLabel() const { return _votesLabel.Get(); }

protected:
    void _Init() override;
    void _Clear() override;

private:
    pf::Ref<pf::ui::Label> _rankLabel, _nicknameLabel, _votesLabel;
};

class ZuUIL_Vote_Ranking : public ZuUIScene {
public:
    using PhaseType = Duskwarden::Model::ZuE_VOTE_PHASE_TYPE;
    using Standings = std::vector<Duskwarden::Model::ZuVoteResultCharacter>;

    static constexpr const char* TEMPLATE_NAME = "UIL_Vote_Ranking";
    static constexpr const char* ALL_KEY = "전체";
    static constexpr const char* DISABLE_KEY = "VOTE_RANKING_DISABLE_POPUP";
    static constexpr int MAX_VOTERS = 500;
    // Own ranks from this one on show "-".
    static constexpr int MAX_OWN_RANK = 1000;

    static void BuildTemplate(pf::SceneObject& root);
    // The tab object of a phase ("Tab_1ST" for any phase without a tab of its own).
    static const char* TabName(PhaseType phase);

    void SetData(PhaseType phase, Standings standings);
    void SelectTab(PhaseType phase);
    void ClearRankingInfoView();
    void SelectRankCharacterItem(VoteApi::ZuVoteRankResult reply, std::int32_t characterClass);
    void OnClick_Tab(PhaseType phase);

    PhaseType p_curSelectedPhaseType() const { return _curSelectedPhaseType; }
    ZuUIScrollView* p_characterList() const { return _characterList.Get(); }
    ZuUIScrollView* p_voterList() const { return _voterList.Get(); }
    pf::ui::Label* p_titleLabel() const { return _titleLabel.Get(); }
    pf::ui::Label* p_rankingLabel() const { return _rankingLabel.Get(); }
    pf::ui::Label* p_nicknameLabel() const { return _nicknameLabel.Get(); }
    pf::ui::Label* p_votesLabel() const { return _votesLabel.Get(); }

protected:
    void _OnCreate() override;
    void _OnBegin() override;
    void _ChangeScene(ZuE_UI_PART) override {}
    void _CloseScene() override;
    bool _OnBack() override { return false; }

private:
    pf::Ref<ZuUIScrollView> _characterList, _voterList;
    pf::Ref<pf::ui::Label> _titleLabel, _rankingLabel, _nicknameLabel, _votesLabel;
    PhaseType _curSelectedPhaseType = PhaseType::REST;
};
