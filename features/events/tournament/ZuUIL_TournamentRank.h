#pragma once
// The tournament ranking screen (L_TournamentRank, template
// "UIL_TournamentRank"), opened from the tournament screen's rank button.
// Two parts, each a ranking of its own:
// - real time (L_TournamentRank_RealTime, "Part_RealTime"): the running
//   tournament, scored in prize money; nothing is asked of the server while
//   stage 1 still collects its places (the panel then says so);
// - accumulated (L_TournamentRank_Accumulate, "Part_Accumulate"): tournament
//   points over the season, with wins.
// Each shows the player's own row ("RankInfo"), a tab per league and a page
// of rows (ZuUIL_TournamentRank_Item, as many as the row grid holds per
// line). The summary reply of a part carries its first rows and the count of
// ranked players per league, from which the last page is read; the pages
// after it are asked for by league, offset and limit.
//
// The screen keeps the last summary of the part shown; the page and league
// survive until the next summary. The back key asks for the tournament
// summary and returns to L_Tournament once it arrived; a failed summary
// keeps the player here.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/ui/ZuUITypes.h"
#include "data/records/LeagueRecords.h"
#include "data/records/TournamentRecords.h"
#include "net/api/TournamentApi.h"
#include "platform/engine/Object.h"
#include "platform/engine/ScriptBehaviour.h"
#include "ui/ZuUIPart.h"
#include "ui/ZuUIScene.h"

namespace pf {
class SceneObject;
namespace ui {
class Grid;
class Label;
class Sprite;
class TextureWidget;
} // namespace ui
} // namespace pf

// One row of the ranking.
class ZuUIL_TournamentRank_Item : public pf::ScriptBehaviour {
public:
    using LeagueBorder = Duskwarden::Model::LeagueBorder;
    using Entry = TournamentApi::TournamentRankEntry;

    static constexpr const char* TEMPLATE_NAME = "UIL_TournamentRank_Item";
    static void BuildTemplate(pf::SceneObject& root);

    ZuUIL_TournamentRank_Item() = default;
    // A copy binds its own children again.
    ZuUIL_TournamentRank_Item(const ZuUIL_TournamentRank_Item& other) : pf::ScriptBehaviour(other) {}

    // Binds the children (once).
    void Init();
    // The block of the part shown; no entry ends the fill there.
    void SetData(ZuE_UI_PART part, const Entry* entry);
    void SetRank(std::int32_t ranking);
    void SetNickname(const std::string& name);
    void SetTier(LeagueBorder league);
    void SetState(const std::vector<Duskwarden::Model::TournamentEntry>& entries);
    void SetPrize(std::int32_t amount);
    void SetWin(std::int32_t count);
    void SetTp(std::int32_t amount);

    // The real-time state of a player from its stage entries: the last
    // entry, or the first while the last is a final still undecided.
    static std::string StateText(const std::vector<Duskwarden::Model::TournamentEntry>& entries);

    LeagueBorder p_league() const { return _league; }

private:
    bool _initialized = false;
    pf::Ref<pf::ui::Sprite> _rankIconSprite;
    pf::Ref<pf::ui::Sprite> _rankNumberSprite;
    pf::Ref<pf::ui::Label> _rankNumberLabel;
    pf::Ref<pf::ui::Label> _nickNameLabel;
    pf::Ref<pf::ui::Sprite> _tierSprite;
    pf::Ref<pf::SceneObject> _realTimeInfoObj;
    pf::Ref<pf::ui::Label> _realTimeInfo_stateLabel;
    pf::Ref<pf::ui::Label> _realTimeInfo_prizeLabel;
    pf::Ref<pf::SceneObject> _accumulateInfoObj;
    pf::Ref<pf::ui::Label> _accumulateInfo_winLabel;
    pf::Ref<pf::ui::Label> _accumulateInfo_tpLabel;
    LeagueBorder _league = LeagueBorder::NONE;
};

// The two parts only tell the screen they are shown; the screen holds the
// ranking of whichever is.
class ZuUIL_TournamentRankPart_RealTime : public ZuUIPart {
public:
    void _ChangePart() override;
    void _ClosePart() override {}
    bool _OnBack() override { return false; }
};

class ZuUIL_TournamentRankPart_Accumulate : public ZuUIPart {
public:
    void _ChangePart() override;
    void _ClosePart() override {}
    bool _OnBack() override { return false; }
};

class ZuUIL_TournamentRank : public ZuUIScene {
public:
    using LeagueBorder = Duskwarden::Model::LeagueBorder;
    using RankResult = TournamentApi::TournamentRankResult;

    static constexpr const char* TEMPLATE_NAME = "UIL_TournamentRank";
    // Rows of a page, and page numbers shown at once, in the template.
    static constexpr int ROWS_PER_PAGE = 10;
    static constexpr int PAGE_LABELS = 5;
    static void BuildTemplate(pf::SceneObject& root);

    // A part was shown: its summary asked for (none while stage 1 collects
    // its places in the real-time part).
    void ShowPart_RealTime();
    void ShowPart_Accumulate();

    // A summary: the own panel, the league tabs, the tab of activeLeagueTab
    // (a league value 0 to 5) on page 1, and the reply's first rows.
    void SetData(const RankResult& result, LeagueBorder activeLeagueTab);
    // The own panel from the stored summary (none: the collecting notice).
    void SetData(const std::optional<RankResult>& myRankResult);
    void AlignmentRankTab();
    void OnClick_Tab_League(LeagueBorder league);
    // The page clamped to 1 ... last; its labels; its rows asked for when
    // needRequestDatas.
    void SelectPage(std::int32_t page, bool needRequestDatas);
    void SetRankItemData(const std::vector<TournamentApi::TournamentRankEntry>* list);
    void OnClick_Btn_RealTimeRank();
    void OnClick_Btn_AccumulateRank();
    void OnClick_Btn_LeftPage();
    void OnClick_Btn_RightPage();

    // The last page of a league for the stored summary: 1 without one.
    std::int32_t LastPage(LeagueBorder league) const;

    const std::optional<RankResult>& p_rankResult() const { return _rankResult; }
    LeagueBorder p_selectedLeague() const { return _selectedLeague; }
    std::int32_t p_showingRankPage() const { return _showingRankPage; }
    const std::vector<pf::Ref<ZuUIL_TournamentRank_Item>>& p_rankItems() const { return _rankItemList; }

protected:
    void _OnCreate() override;
    void _ChangeScene(ZuE_UI_PART part) override;
    void _CloseScene() override;
    bool _OnBack() override;

private:
    bool IsRealTime() const { return _shownPart == ZuE_UI_PART::L_TournamentRank_RealTime; }
    void SelectPartTab(ZuE_UI_PART part);
    void RequestSummary(ZuE_UI_PART part);
    void ShowEnd(const std::string& key);

    ZuE_UI_PART _shownPart = ZuE_UI_PART::None;
    std::optional<RankResult> _rankResult;
    LeagueBorder _selectedLeague = LeagueBorder::NONE;
    std::int32_t _showingRankPage = 1;
    bool _needRequestDatasForSelectLeagueTab = true;

    std::vector<std::pair<LeagueBorder, pf::Ref<pf::SceneObject>>> _rankLeagueTabObjs;
    std::vector<pf::Ref<ZuUIL_TournamentRank_Item>> _rankItemList;
    std::vector<pf::Ref<pf::ui::Label>> _pageLabels;
    std::vector<pf::Ref<pf::SceneObject>> _pageSelectLineObjs;

    pf::Ref<pf::SceneObject> _rankInfoObj;
    pf::Ref<pf::ui::TextureWidget> _rankIconBgTexture;
    pf::Ref<pf::ui::Label> _stateLabel;
    pf::Ref<pf::ui::Sprite> _myTierSprite;
    pf::Ref<pf::ui::Sprite> _myTierBgSprite;
    pf::Ref<pf::ui::Label> _myNicknameLabel;
    pf::Ref<pf::SceneObject> _prizeParticipationObj;
    pf::Ref<pf::SceneObject> _participationForRealTimeObj;
    pf::Ref<pf::ui::Label> _prizeMoneyLabel;
    pf::Ref<pf::ui::Label> _rankLabel;
    pf::Ref<pf::ui::Label> _rankPercentLabel;
    pf::Ref<pf::SceneObject> _participationForAccumulateObj;
    pf::Ref<pf::ui::Label> _winNumberLabel;
    pf::Ref<pf::ui::Label> _tpNumberLabel;
    pf::Ref<pf::SceneObject> _prizeNonParticipationObj;
    pf::Ref<pf::ui::Grid> _rankLeagueTabGrid;
    pf::Ref<pf::ui::Label> _rankInfo_titleUserLabel;
    pf::Ref<pf::ui::Label> _rankInfo_titleStateLabel;
    pf::Ref<pf::ui::Grid> _rankItemGrid;
    pf::Ref<pf::ui::Label> _endLabel;
};
