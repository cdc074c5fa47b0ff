#pragma once
// The signed-in player's profile (L_Profile, "UIL_Profile"): five pages, one
// per tab (profile, league information, recent games, rank record, season
// rank statistics), the screen-wide title with its tip button and the
// screen-wide "no data" text that a page without data shows.
#include <string>
#include <utility>
#include <vector>

#include "core/ui/ZuUITypes.h"
#include "platform/lib/Event.h"
#include "ui/ZuUIScene.h"

namespace pf {
class SceneObject;
namespace ui {
class Label;
class Grid;
} // namespace ui
} // namespace pf

class ZuUIL_ProfilePart;
class ZuUIL_ProfilePart_Profile;
class ZuUIL_ProfilePart_LeagueInfo;
class ZuUIL_ProfilePart_RankRecord;
class ZuUIL_ProfilePart_RecentGames;
class ZuUIL_ProfilePart_SeasonRankStatistics;

class ZuUIL_Profile : public ZuUIScene {
public:
    static constexpr const char* TEMPLATE_NAME = "UIL_Profile";

    // One row of the tab table, in tab order.
    struct TabInfo {
        ZuE_UI_PART part;
        const char* pageObject;
        const char* tabObject;
        const char* textKey;
    };
    static const std::vector<TabInfo>& TabInfoList();

    static void BuildTemplate(pf::SceneObject& root);

    // Always hides the title group.
    void SetNoData(bool isActive, const std::string& text);
    // The title text is replaced only by a non-empty one.
    void SetTitle(bool isActiveTitle, bool isActiveTip, const std::string& titleText);
    void OnClickTabButton(ZuE_UI_PART partType, const std::string& tabName);
    void OnClickTitleTipButton();

    // Raised with the tip button when the title's tip is pressed.
    pf::Event<pf::SceneObject*> onShowToolTip;

    ZuUIL_ProfilePart_Profile* p_partProfile() const { return _partProfile.Get(); }
    ZuUIL_ProfilePart_LeagueInfo* p_partLeagueInfo() const { return _partLeagueInfo.Get(); }
    ZuUIL_ProfilePart_RankRecord* p_partRankRecord() const { return _partRankRecord.Get(); }
    ZuUIL_ProfilePart_RecentGames* p_partRecentGames() const { return _partRecentGames.Get(); }
    ZuUIL_ProfilePart_SeasonRankStatistics* p_partSeasonRankStatistics() const { return _partSeasonRankStatistics.Get(); }
    pf::SceneObject* p_title() const { return _title.Get(); }
    pf::ui::Label* p_titleLabel() const { return _titleLabel.Get(); }
    pf::SceneObject* p_titleTipButton() const { return _titleTipButton.Get(); }
    pf::ui::Label* p_noDataLabel() const { return _noDataLabel.Get(); }

protected:
    void _OnCreate() override;
    void _OnBegin() override;
    void _ChangeScene(ZuE_UI_PART partType) override;
    void _CloseScene() override {}
    bool _OnBack() override { return false; }

private:
    pf::Ref<pf::SceneObject> _title;
    pf::Ref<pf::ui::Label> _titleLabel;
    pf::Ref<pf::SceneObject> _titleTipButton;
    pf::Ref<pf::ui::Label> _noDataLabel;
    pf::Ref<pf::SceneObject> _tabGrid;
    pf::Ref<ZuUIL_ProfilePart_Profile> _partProfile;
    pf::Ref<ZuUIL_ProfilePart_LeagueInfo> _partLeagueInfo;
    pf::Ref<ZuUIL_ProfilePart_RankRecord> _partRankRecord;
    pf::Ref<ZuUIL_ProfilePart_RecentGames> _partRecentGames;
    pf::Ref<ZuUIL_ProfilePart_SeasonRankStatistics> _partSeasonRankStatistics;
};
