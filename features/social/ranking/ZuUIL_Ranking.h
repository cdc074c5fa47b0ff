#pragma once
// The ranked top 100 (L_Ranking, template "UIL_Ranking"): the running
// season's live list of one region with the player's own row, a past
// season's hall of honour, or the beta season's fixed table from the game
// texts. Previous and next step through the seasons (2.5, season 25, sits
// between 2 and 3); three tabs choose the region from season 10 on.
//
// Decided:
// - Only the reply of the latest request is shown: a slow reply for a
//   season or region the player has already left would otherwise fill the
//   list under the wrong label.
// - A live reply missing its list, own row or own region is shown with an
//   empty one (logged), so the own row never reads stale fields.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "data/records/SocialRecords.h"
#include "platform/engine/Object.h"
#include "platform/engine/Routine.h"
#include "ui/ZuUIScene.h"
#include "ui/widgets/ZuUIScrollViewItem.h"

class ZuUIScrollView;
namespace pf {
class SceneObject;
namespace ui {
class Label;
class Slider;
class Sprite;
} // namespace ui
} // namespace pf

class ZuUIL_Ranking_Item : public ZuUIScrollViewItem {
public:
    using Region = Duskwarden::Model::RankingBattleRegion::ZuE_REGION;
    static constexpr const char* TEMPLATE_NAME = "UIL_Ranking_Item";

    struct ItemInfo {
        Duskwarden::Model::Ranking ranking;
        bool isMyRanking = false;
        Region mainRegion = Region::NONE;
        float mainRegionUseRate = 0.f; // 0..1
    };

    ZuUIL_Ranking_Item() = default;
    ZuUIL_Ranking_Item(const ZuUIL_Ranking_Item& other) : ZuUIScrollViewItem(other) {}
    static void BuildTemplate(pf::SceneObject& root);

    // An ItemInfo is kept and drawn; anything else is ignored.
    void SetData(const std::any& data) override;
    using ZuUIScrollViewItem::SetData;
    // The fixed own row outside the list.
    void StandaloneInit() { _Init(); }
    // Draws the kept data again (the player's league may have changed).
    void Redraw();

    // "{0}%" for exactly 0 and 100, else "{0:N1}%", of rate x 100.
    static std::string UseRateText(float rate);
    // Bottom gradient colour of the row background by rank.
    static pf::Color BackgroundColor(std::int32_t rank);

    const std::optional<ItemInfo>& p_info() const { return _info; }
    pf::ui::Label* p_nicknameLabel() const { return _nicknameLabel.Get(); }
    pf::ui::Label* p_pointLabel() const { return _pointLabel.Get(); }
    pf::ui::Label* p_rankLabel() const { return _rankLabel.Get(); }
    pf::ui::Label* p_serverLabel() const { return _serverLabel.Get(); }
    pf::ui::Sprite* p_rankSprite() const { return _rankSprite.Get(); }
    pf::ui::Sprite* p_bgSprite() const { return _bgSprite.Get(); }

protected:
    void _Init() override;

private:
    void Draw();

    bool _initialized = false;
    std::optional<ItemInfo> _info;
    pf::Ref<pf::ui::Sprite> _bgSprite;
    pf::Ref<pf::ui::Label> _nicknameLabel;
    pf::Ref<pf::ui::Label> _pointLabel;
    pf::Ref<pf::ui::Sprite> _rankSprite;
    pf::Ref<pf::ui::Label> _rankLabel;
    pf::Ref<pf::ui::Label> _serverLabel;
};

class ZuUIL_Ranking : public ZuUIScene {
public:
    using Region = Duskwarden::Model::RankingBattleRegion::ZuE_REGION;
    using Ranking = Duskwarden::Model::Ranking;
    static constexpr const char* TEMPLATE_NAME = "UIL_Ranking";
    static constexpr std::int32_t _SPECIAL_SEASON = 25;
    static constexpr std::int32_t _EXIST_REGION_SEASON = 10;
    static constexpr std::size_t _MAX_RANK = 100;
    static constexpr float TAB_EFFECT_SECONDS = 0.3f;

    static void BuildTemplate(pf::SceneObject& root);

    // --- the rules, without a screen ---
    // Competition ranks in list order: equal points share the earlier rank.
    static void SortRank(std::vector<Ranking>& list);
    // The player's rank is that of the first entry with equal points; kept
    // when there is none.
    static void SortMyRank(const std::vector<Ranking>& list, Ranking& myRanking);
    static std::int32_t PrevSeason(std::int32_t season);
    static std::int32_t NextSeason(std::int32_t season);
    static std::string SeasonText(std::int32_t season);
    // The region the hall of honour of that season is asked for.
    static Region HonorRegion(std::int32_t season, Region region);
    static bool HasRegionTabs(std::int32_t season);

    // --- the screen ---
    void SetSeason(std::int32_t season, Region region);
    void ActiveTab(Region region);
    void RequestCurrentRanking(Region region);
    void RequestHonorList(std::int32_t season, Region region);
    void SetBetaRank();
    void OnClickPrevSeason();
    void OnClickNextSeason();
    void OnClickTab(Region region);

    std::int32_t p_curSeason() const { return _curSeason; }
    std::int32_t p_selectedSeason() const { return _selectedSeason; }
    bool p_isSetCurSeason() const { return _curSeason == _selectedSeason; }
    Region p_shownRegion() const { return _shownRegion; }
    const std::vector<ZuUIL_Ranking_Item::ItemInfo>& p_rows() const { return _rows; }
    ZuUIL_Ranking_Item* p_myRankingItem() const { return _myRankingItem.Get(); }
    ZuUIScrollView* p_scrollView() const { return _scrollView.Get(); }
    pf::ui::Label* p_seasonLabel() const { return _seasonLabel.Get(); }
    pf::SceneObject* p_prevSeasonBtnObj() const { return _prevSeasonBtnObj.Get(); }
    pf::SceneObject* p_nextSeasonBtnObj() const { return _nextSeasonBtnObj.Get(); }
    pf::SceneObject* p_regionTabGridObj() const { return _regionTabGridObj.Get(); }
    pf::ui::Slider* p_tabSlider(Region region) const;

protected:
    void _OnCreate() override;
    void _OnBegin() override;
    void _ChangeScene(ZuE_UI_PART iPartType) override;
    void _CloseScene() override {}
    bool _OnBack() override { return false; }

private:
    void ShowRows(std::vector<Ranking> list);
    pf::Routine TabEffect(pf::ui::Slider* slider);

    pf::Ref<pf::ui::Label> _seasonLabel;
    pf::Ref<pf::SceneObject> _prevSeasonBtnObj;
    pf::Ref<pf::SceneObject> _nextSeasonBtnObj;
    pf::Ref<pf::SceneObject> _regionTabGridObj;
    pf::Ref<pf::ui::Slider> _seoulTabSlider;
    pf::Ref<pf::ui::Slider> _singaporeTabSlider;
    pf::Ref<pf::ui::Slider> _ohioTabSlider;
    pf::Ref<ZuUIL_Ranking_Item> _myRankingItem;
    pf::Ref<ZuUIScrollView> _scrollView;
    std::vector<ZuUIL_Ranking_Item::ItemInfo> _rows;
    std::int32_t _curSeason = 0;
    std::int32_t _selectedSeason = 0;
    Region _shownRegion = Region::NONE;
    std::uint64_t _requestSerial = 0;
};
