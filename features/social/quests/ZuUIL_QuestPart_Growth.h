#pragma once
// The growth tab of the quest screen: the growth quests (renewal TUTORIAL)
// grouped by the league their quest row targets. A home view lists six
// league cards (mouse to fox), each with its progress, done mark and red
// dot; a card opens the detail view of its league: the league's quests in
// quest cells, previous and next buttons to walk the leagues and a help
// button that opens the league's help popup. A redraw keeps the detail view
// of the league it shows; leaving the tab returns to the home view, and the
// back key closes the detail view before it leaves the screen.
//
// Decided: the detail view is rebuilt from the card of the league it shows,
// so a league outside 1 to 6 (no such card) falls back to the home view.
#include <any>
#include <optional>
#include <vector>

#include "data/records/LeagueRecords.h"
#include "data/records/QuestRecords.h"
#include "features/social/quests/ZuUIL_QuestParts.h"
#include "platform/engine/Object.h"
#include "ui/widgets/ZuUIScrollViewItem.h"

class ZuUIScrollView;
class ZuUISlider;

namespace pf {
class SceneObject;
namespace ui {
class Label;
class Sprite;
} // namespace ui
} // namespace pf

// One league card: the league's icon and name, cleared of total, the done
// mark once all are rewarded and the red dot while one can be claimed.
class ZuUIL_QuestGrowth_Item : public ZuUIScrollViewItem {
public:
    using QuestProgress = Duskwarden::Model::QuestProgress;

    struct ItemInfo {
        Duskwarden::Model::LeagueTypeDetail league = Duskwarden::Model::LeagueTypeDetail::NONE;
        std::optional<std::vector<QuestProgress>> questProgresses;
    };

    ZuUIL_QuestGrowth_Item() = default;
    ZuUIL_QuestGrowth_Item(const ZuUIL_QuestGrowth_Item& other) : ZuUIScrollViewItem(other) {}

    // Children of one card (the card itself is its button).
    static void BuildCard(pf::SceneObject& card, bool withRedDot);

    using ZuUIScrollViewItem::SetData;
    // Shows an ItemInfo; anything else is ignored.
    void SetData(const std::any& data) override;
    void UpdateData_Progress();
    // None: true (logged); empty: false; else every record cleared and rewarded.
    bool IsAllRewarded() const;
    // None: true (logged); else some record cleared and not rewarded.
    bool IsActveNewIcon() const;
    int GetClearedCount() const;

    const std::optional<ItemInfo>& p_itemInfo() const { return _itemInfo; }
    pf::ui::Sprite* p_leagueIconSprite() const { return _leagueIconSprite.Get(); }
    pf::ui::Label* p_leagueLabel() const { return _leagueLabel.Get(); }
    ZuUISlider* p_progressSlider() const { return _progressSlider.Get(); }
    pf::SceneObject* p_clearObj() const { return _clearObj.Get(); }
    pf::SceneObject* p_redDotObj() const { return _redDotObj.Get(); }

protected:
    void _Init() override;
    // The quest screen's growth page opens this card's league.
    void _OnClick_Btn() override;

private:
    pf::Ref<pf::ui::Sprite> _leagueIconSprite;
    pf::Ref<pf::ui::Label> _leagueLabel;
    pf::Ref<ZuUISlider> _progressSlider;
    pf::Ref<pf::SceneObject> _clearObj;
    pf::Ref<pf::SceneObject> _redDotObj;
    std::optional<ItemInfo> _itemInfo;
};

class ZuUIL_QuestPart_Growth : public ZuUIL_QuestPart {
public:
    using ItemInfo = ZuUIL_QuestGrowth_Item::ItemInfo;
    static constexpr int LEAGUE_COUNT = 6;
    static constexpr const char* HOME_TITLE_KEY = "QUEST_GROWTH_TITLE_01";
    static constexpr const char* HELP_KEY = "QUEST_GROWTH_BTN_01";

    ZuUIL_QuestPart_Growth() = default;
    ZuUIL_QuestPart_Growth(const ZuUIL_QuestPart_Growth& other) : ZuUIL_QuestPart(other) {}

    // Children of the page ("Home" with six cards, "Detail").
    static void BuildPage(pf::SceneObject& page);
    // The growth league (1 to 6) of a quest, from its row's target; 0 when
    // the table lacks the quest or the target is no growth league.
    static int LeagueOf(const QuestProgress& progress);

    void UpdateData() override;
    void SetData_Detail(const ItemInfo& info);
    void OnClick_Btn_DetailClose();
    void OnClick_Btn_Prev();
    void OnClick_Btn_Next();
    void OnClick_Btn_Help();

    bool p_isShowingHomeView() const { return _isShowingHomeView; }
    const std::vector<pf::Ref<ZuUIL_QuestGrowth_Item>>& p_homeLeagueGrowthItemList() const {
        return _homeLeagueGrowthItemList;
    }
    ZuUIL_QuestGrowth_Item* p_detailGrowthItem() const { return _detailGrowthItem.Get(); }
    ZuUIScrollView* p_homeLeagueScrollView() const { return _homeLeagueScrollView.Get(); }
    ZuUIScrollView* p_detailQuestScrollView() const { return _detailQuestScrollView.Get(); }
    pf::ui::Label* p_detailLeagueTitleLabel() const { return _detailLeagueTitleLabel.Get(); }
    pf::SceneObject* p_homeObj() const { return _homeObj.Get(); }
    pf::SceneObject* p_detailObj() const { return _detailObj.Get(); }
    pf::SceneObject* p_prevBtnObj() const { return _prevBtnObj.Get(); }
    pf::SceneObject* p_nextBtnObj() const { return _nextBtnObj.Get(); }
    // The league the detail view shows (its card's); NONE before one opened.
    Duskwarden::Model::LeagueTypeDetail ShownLeague() const;

    void Awake() override { Bind(); }

protected:
    ZuE_UI_PART PartType() const override { return ZuE_UI_PART::L_Quest_Growth; }
    void WriteFlag(bool isClaimable) override;
    void _ClosePart() override { _isShowingHomeView = true; }
    bool _OnBack() override;

private:
    void Bind();
    // The fresh card of a league (1 to 6), or none.
    const ItemInfo* CardInfo(int league) const;

    bool _bound = false;
    bool _isShowingHomeView = true;
    pf::Ref<pf::SceneObject> _homeObj;
    pf::Ref<ZuUIScrollView> _homeLeagueScrollView;
    std::vector<pf::Ref<ZuUIL_QuestGrowth_Item>> _homeLeagueGrowthItemList;
    pf::Ref<pf::SceneObject> _detailObj;
    pf::Ref<ZuUIL_QuestGrowth_Item> _detailGrowthItem;
    pf::Ref<pf::ui::Label> _detailLeagueTitleLabel;
    pf::Ref<ZuUIScrollView> _detailQuestScrollView;
    pf::Ref<pf::SceneObject> _prevBtnObj;
    pf::Ref<pf::SceneObject> _nextBtnObj;
};
