/*
 * Declares a league screen and the cells it fills: tier steps, reward rows and a ranking in two
 * levels. The screen keeps the step and reward cells in lists of its own, while the ranking goes
 * to a scroll view as groups, each group cell holding a list of player rows. Categories() makes
 * those groups from a league. Scroll cells receive their data as std::any, so the stored type has
 * to be exactly the one the cell casts to. Widgets are held through pf::Ref, and the pointer
 * accessors can return null.
 */
#pragma once
// The mini league (L_MockTest, template "UIL_MockTest"): the six tiers, the
// reward table of a tier, the player's own tier, rank, points and reward,
// the time left of the group, and the group's ranking in promotion, keep
// and relegation categories. The one button joins a group or claims the
// reward of a finished one. Redrawn from ZuPlayerInfo::p_miniLeague on
// every entry and after every join or claim reply.
//
// Decided: a step cell pressed while the screen is gone does nothing, and a
// reply arriving after the screen was destroyed still stores the league in
// the player but draws nothing.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "data/records/Goods.h"
#include "data/records/LeagueRecords.h"
#include "platform/engine/Object.h"
#include "platform/engine/Routine.h"
#include "platform/engine/ScriptBehaviour.h"
#include "platform/lib/DateTime.h"
#include "ui/ZuUIScene.h"
#include "ui/widgets/ZuUIScrollViewItem.h"

class ZuUIScrollView;
namespace pf {
class SceneObject;
namespace ui {
class Label;
class Sprite;
class Grid;
} // namespace ui
} // namespace pf

class ZuUIL_MockTest_Step_Item : public pf::ScriptBehaviour {
public:
    void Awake() override;
    void SetData(Duskwarden::Model::MiniLeagueTier tier);
    void Select(bool isSelect);
    void OnClick();
    Duskwarden::Model::MiniLeagueTier p_tier() const { return _tier; }
    // The cell has no selection flag among its fields, so the answer is worked out on each call
    // instead of being read from a stored bool.
    bool p_selected() const;
    pf::ui::Label* p_stepLabel() const { return _stepLabel.Get(); }

private:
    void Find();
    bool _found = false;
    // These references start empty, so p_stepLabel() has nothing to return until they have been
    // bound.
    pf::Ref<pf::ui::Sprite> _iconSprite;
    pf::Ref<pf::ui::Label> _stepLabel;
    pf::Ref<pf::SceneObject> _selectedObj;
    // Starts as NONE, which lets p_tier() tell a cell that was given no tier from one that stands
    // for a real tier.
    Duskwarden::Model::MiniLeagueTier _tier = Duskwarden::Model::MiniLeagueTier::NONE;
};

class ZuUIL_MockTest_Reward_Item : public pf::ScriptBehaviour {
public:
    void Awake() override;
    // The goods are optional: a rank range can arrive without a reward, and the cell has to cope
    // with that case as well.
    void SetData(std::int32_t startRank, std::int32_t endRank, const std::optional<Duskwarden::Model::Goods>& goods);
    // "{0}위" of the start, or of start and end joined by U+301C.
    static std::string RankRangeText(std::int32_t startRank, std::int32_t endRank);
    pf::ui::Label* p_rankingLabel() const { return _rankingLabel.Get(); }
    pf::ui::Label* p_rewardLabel() const { return _rewardLabel.Get(); }
    pf::ui::Sprite* p_rewardSprite() const { return _rewardSprite.Get(); }
    std::int32_t p_startRank() const { return _startRank; }

private:
    void Find();
    bool _found = false;
    pf::Ref<pf::ui::Label> _rankingLabel;
    pf::Ref<pf::ui::Sprite> _rewardSprite;
    pf::Ref<pf::ui::Label> _rewardLabel;
    // Stays 0 in a cell that has been given no range, so p_startRank() is not proof of a real
    // rank.
    std::int32_t _startRank = 0;
};

class ZuUIL_MockTest_RankingItem : public ZuUIScrollViewItem {
public:
    static constexpr const char* TEMPLATE_NAME = "UIL_MockTest_RankingItem";
    ZuUIL_MockTest_RankingItem() = default;
    // Copies the base part only. The references, _entry and _initialized take their default
    // values, so a copied row starts unbound and needs its own _Init() instead of pointing at the
    // widgets of the row it came from. A new field here is not copied either unless it is added to
    // this constructor.
    ZuUIL_MockTest_RankingItem(const ZuUIL_MockTest_RankingItem& other) : ZuUIScrollViewItem(other) {}
    static void BuildTemplate(pf::SceneObject& root);
    // A MiniLeagueEntry is shown; anything else is ignored.
    void SetData(const std::any& data) override;
    using ZuUIScrollViewItem::SetData;
    // _Init() is protected, and a category cell does not derive from this row, so it could not
    // call it through a row pointer. This public call opens that way for rows that are used
    // outside a scroll view.
    void StandaloneInit() { _Init(); }
    // Top and bottom background colours of a rank.
    static std::pair<pf::Color, pf::Color> BgGradient(std::int32_t rank);

    // Empty for a row that has been given no entry. The reference points into the row, so it
    // changes when the row is reused for another player.
    const std::optional<Duskwarden::Model::MiniLeagueEntry>& p_entry() const { return _entry; }
    pf::ui::Label* p_rankLabel() const { return _rankLabel.Get(); }
    pf::ui::Sprite* p_rankBgSprite() const { return _rankBgSprite.Get(); }
    pf::ui::Sprite* p_rankIconSprite() const { return _rankIconSprite.Get(); }

protected:
    void _Init() override;

private:
    bool _initialized = false;
    std::vector<pf::Ref<pf::ui::Sprite>> _bgSpriteList;
    pf::Ref<pf::ui::Label> _nicknameLabel;
    pf::Ref<pf::ui::Sprite> _tournamentTitleSprite;
    pf::Ref<pf::ui::Label> _pointLabel;
    pf::Ref<pf::ui::Label> _countLabel;
    pf::Ref<pf::ui::Sprite> _rankBgSprite;
    pf::Ref<pf::ui::Sprite> _rankIconSprite;
    pf::Ref<pf::ui::Label> _rankLabel;
    std::optional<Duskwarden::Model::MiniLeagueEntry> _entry;
};

// One scroll cell stands for a whole group, not for one player. A league with three statuses among
// its entries therefore makes three scroll items, however many players it has, and the cell's
// height depends on the size of its group.
class ZuUIL_MockTest_RankingCategoryItem : public ZuUIScrollViewItem {
public:
    // Unlike the row's template name, this one does not end in "Item" as the class name does, so
    // it cannot be derived from the class name.
    static constexpr const char* TEMPLATE_NAME = "UIL_MockTest_RankingCategory";
    // The unit passed from Categories() to a category cell: one status and the entries that share
    // it. With ranks 1 and 2 in promotion and rank 3 in keep, the first group has two entries and
    // the second has one.
    struct ItemInfo {
        Duskwarden::Model::MiniLeagueStatus status = Duskwarden::Model::MiniLeagueStatus::NONE;
        std::vector<Duskwarden::Model::MiniLeagueEntry> entryList;
    };
    ZuUIL_MockTest_RankingCategoryItem() = default;
    // As with the rows, only the base is copied. _itemList starts empty, so two category cells
    // never share row references through copying.
    ZuUIL_MockTest_RankingCategoryItem(const ZuUIL_MockTest_RankingCategoryItem& other) : ZuUIScrollViewItem(other) {}
    static void BuildTemplate(pf::SceneObject& root);
    void SetData(const std::any& data) override;
    using ZuUIScrollViewItem::SetData;
    void UpdateItem(const std::vector<Duskwarden::Model::MiniLeagueEntry>& entries);

    pf::ui::Label* p_label() const { return _label.Get(); }
    const std::vector<pf::Ref<ZuUIL_MockTest_RankingItem>>& p_itemList() const { return _itemList; }

protected:
    void _Init() override;

private:
    bool _initialized = false;
    pf::Ref<pf::ui::Sprite> _lineSprite;
    pf::Ref<pf::ui::Label> _label;
    pf::Ref<pf::ui::Grid> _grid;
    std::vector<pf::Ref<ZuUIL_MockTest_RankingItem>> _itemList;
};

class ZuUIL_MockTest : public ZuUIScene {
public:
    using Tier = Duskwarden::Model::MiniLeagueTier;
    using League = Duskwarden::Model::MiniLeague;
    static constexpr const char* TEMPLATE_NAME = "UIL_MockTest";
    // Equals the number of tiers that have a cell; NONE is not one of them. A change to the tier
    // enum has to be matched here.
    static constexpr int STEP_CELLS = 6;
    static constexpr int REWARD_CELLS = 6;

    static void BuildTemplate(pf::SceneObject& root);
    // Sorted by rank, grouped by status in the order of their first entries.
    static std::vector<ZuUIL_MockTest_RankingCategoryItem::ItemInfo> Categories(const League& league);

    void UpdateStepItems();
    // The league setters take an optional, so a player without a league goes through the same
    // calls as one with a league.
    void UpdateMiniLeague(const std::optional<League>& league);
    void SetMyInfo(const std::optional<League>& league);
    // Needs the tier alone, so a reward table can be shown for a tier other than the player's own.
    void SetRewardItems(Tier tier);
    void SetRankingItems(const std::optional<League>& league);
    void Clear();
    void OnClick_Btn_Reward();
    void OnClick_Btn_Tip();
    void OnClick_Btn_RankTip();

    bool p_isEnterable() const { return _isEnterable; }
    bool p_isExistReward() const { return _isExistReward; }
    pf::ui::Label* p_expiredTimeLabel() const { return _expiredTimeLabel.Get(); }
    pf::ui::Label* p_myStepLabel() const { return _myStepLabel.Get(); }
    pf::ui::Label* p_myRankLabel() const { return _myRankLabel.Get(); }
    pf::ui::Label* p_myRewardLabel() const { return _myRewardLabel.Get(); }
    pf::ui::Label* p_rewardBtnLabel() const { return _rewardBtnLabel.Get(); }
    pf::SceneObject* p_rewardBtn() const { return _rewardBtn.Get(); }
    const std::vector<pf::Ref<ZuUIL_MockTest_Step_Item>>& p_stepItemList() const { return _stepItemList; }
    const std::vector<pf::Ref<ZuUIL_MockTest_Reward_Item>>& p_rewardItemList() const { return _rewardItemList; }
    ZuUIScrollView* p_rankItemScrollView() const { return _rankItemScrollView.Get(); }
    const std::vector<ZuUIL_MockTest_RankingCategoryItem::ItemInfo>& p_categories() const { return _categories; }

protected:
    void _OnCreate() override;
    void _OnBegin() override;
    void _ChangeScene(ZuE_UI_PART iPartType) override;
    // Closing runs Clear(), so whatever Clear() drops has to be drawn again on the next entry.
    void _CloseScene() override { Clear(); }
    bool _OnBack() override { return false; }

private:
    void EnableRewardButton(bool enable);
    // The time is taken by value, so a routine that runs on after the call holds no reference to a
    // variable of its caller.
    pf::Routine UpdateExpiredTime(pf::DateTime utcTime);

    pf::Ref<pf::SceneObject> _toolTipObj;
    pf::Ref<pf::ui::Label> _expiredTimeLabel;
    pf::Ref<pf::ui::Sprite> _myStepIconSprite;
    pf::Ref<pf::ui::Label> _myStepLabel;
    pf::Ref<pf::ui::Label> _myRankLabel;
    pf::Ref<pf::SceneObject> _myRankToolTipObj;
    pf::Ref<pf::ui::Label> _myRewardLabel;
    pf::Ref<pf::ui::Sprite> _myRewardIconSprite;
    std::vector<pf::Ref<ZuUIL_MockTest_Step_Item>> _stepItemList;
    std::vector<pf::Ref<ZuUIL_MockTest_Reward_Item>> _rewardItemList;
    pf::Ref<ZuUIScrollView> _rankItemScrollView;
    pf::Ref<pf::SceneObject> _rewardBtn;
    pf::Ref<pf::ui::Label> _rewardBtnLabel;
    // Kept by the screen and handed out by reference through p_categories(), so that reference is
    // valid only as long as the screen is.
    std::vector<ZuUIL_MockTest_RankingCategoryItem::ItemInfo> _categories;
    // One button serves both joining and claiming, hence two flags. Both start false, so neither
    // is on offer until something sets them.
    bool _isEnterable = false;
    bool _isExistReward = false;
};
