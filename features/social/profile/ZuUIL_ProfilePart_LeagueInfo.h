#pragma once
// The profile screen's league page: the player's league with its icon and
// level mark, the points and what remains to the next league (during
// carnivorous placement the placement games played and left), the league's
// gold bonus, and every league of one kind (herbivorous or carnivorous) as a
// list of rows chosen by two tabs. Row widgets are made once and reused by
// both kinds.
#include <string>
#include <vector>

#include "data/records/LeagueRecords.h"
#include "features/social/profile/ZuUIL_ProfilePart.h"

class LeagueData;

// One league row ("UIL_Profile_LeagueItem").
class ZuUIL_ProfileLeagueItem : public pf::ScriptBehaviour {
public:
    static constexpr const char* TEMPLATE_NAME = "UIL_Profile_LeagueItem";
    static void BuildTemplate(pf::SceneObject& root);

    void Init();
    // A row of code 0 is left as it is.
    void SetData(const LeagueData* leagueData);

    pf::ui::Sprite* p_rankIconSprite() const { return _rankIconSprite.Get(); }
    pf::ui::Label* p_leagueLabel() const { return _leagueLabel.Get(); }
    pf::ui::Label* p_rankPointRangeLabel() const { return _rankPointRangeLabel.Get(); }
    pf::ui::Label* p_bonusPercentLabel() const { return _bonusPercentLabel.Get(); }
    pf::ui::Label* p_nextLeagueLabel() const { return _nextLeagueLabel.Get(); }

private:
    pf::Ref<pf::ui::Sprite> _rankIconSprite;
    pf::Ref<pf::ui::Label> _leagueLabel, _rankPointRangeLabel, _bonusPercentLabel, _nextLeagueLabel;
};

class ZuUIL_ProfilePart_LeagueInfo : public ZuUIL_ProfilePart {
public:
    using League = Duskwarden::Model::League;
    using LeagueType = Duskwarden::Model::LeagueType;

    static constexpr const char* LEAGUE_ITEM_TEMPLATE = ZuUIL_ProfileLeagueItem::TEMPLATE_NAME;
    static constexpr int MAX_CARNIV_COUNT = 10;

    struct LeagueTabInfo {
        LeagueType type;
        const char* tabObject;
        const char* textKey;
    };
    static const std::vector<LeagueTabInfo>& LeagueInfoList();

    // The page's children under its object ("LeagueInfo").
    static void BuildPage(pf::SceneObject& page);

    void Init(bool isActiveTitle, bool isActiveTip, const std::string& titleText) override;
    void SetData() override;
    void SetLeagueIcon(League league, bool isDeploying);
    void OnClickTabButton(LeagueType leagueType);
    void SetLeagueInfo(LeagueType leagueType);
    void OnClickTipButton();

    pf::ui::Sprite* p_rankIconSprite() const { return _rankIconSprite.Get(); }
    pf::ui::Sprite* p_rankNumberSprite() const { return _rankNumberSprite.Get(); }
    pf::ui::Label* p_currentLabel() const { return _currentLabel.Get(); }
    pf::ui::Label* p_currentRankPointLabel() const { return _currentRankPointLabel.Get(); }
    pf::ui::Label* p_nextLabel() const { return _nextLabel.Get(); }
    pf::ui::Label* p_nextRankPointLabel() const { return _nextRankPointLabel.Get(); }
    pf::ui::Label* p_bonusPercentLabel() const { return _bonusPercentLabel.Get(); }
    const std::vector<pf::Ref<ZuUIL_ProfileLeagueItem>>& p_leagueItemList() const { return _leagueItemList; }

private:
    void ShowCarnivorousRecord(League league, std::int32_t points);

    pf::Ref<pf::ui::Sprite> _rankIconSprite, _rankNumberSprite;
    pf::Ref<pf::ui::Label> _currentLabel, _currentRankPointLabel, _nextLabel, _nextRankPointLabel;
    pf::Ref<pf::ui::Label> _bonusPercentLabel, _LeagueBonusLabel;
    pf::Ref<pf::SceneObject> _modeGrid, _leagueGrid;
    std::vector<pf::Ref<ZuUIL_ProfileLeagueItem>> _leagueItemList;
};
