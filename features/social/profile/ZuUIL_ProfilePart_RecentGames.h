#pragma once
// The profile screen's recent games page: the signed-in player's recent
// battles in the order the server sends them, one item each
// (ZuUIL_ProfileRecentItem, "UIL_Profile_RecentGamesItem": picture, perk and
// potential icons, the mode tag, the date, the placing, the survival time and
// the six equipment slots). Touching an item unfolds its detail panel
// (ZuUIL_ProfileRecentItemExtension, "Selected": players, cause of death,
// kills, damage, level, attack, defence, the best weapon mastery, the final
// equipment and bag); touching it again folds it. A slot
// (ZuUIL_ProfileEquipmentItem) shows its item's name in the tooltip box.
// Items and slots are made once and reused; leaving the page folds every item
// and forgets the filled panels.
//
// Decided:
// - The survival time keeps the hours in its minutes (an hour and five
//   minutes reads 65 minutes), as the statistics page's clock does
//   (ZuProfileDuration); the text has no hours field.
// - Every placing sets the rank label's colour: a won team battle the win
//   colour, every other battle the default one, so an item reused for
//   another battle never keeps the colour of the battle before.
// - The killer's nickname is another player's text: its markup symbols are
//   escaped, so it shows as typed and cannot colour the line.
#include <cstdint>
#include <string>
#include <vector>

#include "data/records/BattleRecords.h"
#include "features/social/profile/ZuUIL_ProfilePart.h"
#include "platform/engine/Routine.h"
#include "platform/engine/Vector.h"

class ItemData;
class ZuUIScrollView;
namespace pf {
class Animator;
class AnimatorController;
namespace ui {
class Grid;
class Table;
class TextureWidget;
} // namespace ui
} // namespace pf

// One item slot: its icon and the code it shows (0: empty).
class ZuUIL_ProfileEquipmentItem : public pf::ScriptBehaviour {
public:
    // The small slots are children of the item template by this name; the
    // detail panel makes its large ones from BIG_TEMPLATE_NAME.
    static constexpr const char* OBJECT_NAME = "UIL_Profile_RecentGamesItem_Equipment";
    static constexpr const char* BIG_TEMPLATE_NAME = "UIL_Profile_RecentGamesItem_Equipment_Big";
    static void BuildTemplate(pf::SceneObject& root);

    void Init(pf::SceneObject* scrollView);
    void SetData(const ItemData& itemData);
    void Clear();
    // Nothing for an empty slot or while the tooltip box shows.
    void OnClickItem();

    std::int32_t p_bindItemCode() const { return _bindItemCode; }
    pf::ui::TextureWidget* p_equipmentTexture() const { return _equipmentTexture.Get(); }

private:
    pf::Ref<pf::ui::TextureWidget> _equipmentTexture;
    pf::Ref<pf::SceneObject> _button;
    std::int32_t _bindItemCode = 0;
};

// The detail panel of one item ("Selected").
class ZuUIL_ProfileRecentItemExtension : public pf::ScriptBehaviour {
public:
    using BattleHistory = Duskwarden::Model::BattleHistory;

    static constexpr const char* OBJECT_NAME = "Selected";
    static constexpr const char* EQUIPMENT_ITEM_TEMPLATE = ZuUIL_ProfileEquipmentItem::BIG_TEMPLATE_NAME;
    static constexpr std::size_t MAX_EQUIPMENT_COUNT = 6;
    static inline const pf::Vector3 DESELECT_SCALE{0.f, 1.f, 0.f};
    // The animated property of the item's unfolding: 0 folded, 1 open.
    static constexpr const char* UNFOLD_PROPERTY = "unfold";

    static void BuildPanel(pf::SceneObject& panel);
    static void RegisterAnimatedProperty();

    void Init(pf::SceneObject* scrollView);
    // A missing battle changes nothing.
    void SetData(const BattleHistory* battleHistory);
    // Slot i shows code i when there is one that is not 0; codes past the
    // slots are not shown.
    void SetEquipmentList(const std::vector<std::int32_t>& itemCodeList,
                          std::vector<pf::Ref<ZuUIL_ProfileEquipmentItem>>& targetList, pf::SceneObject* targetGrid);
    void Clear();
    void SetUnfold(float value);

    pf::ui::Label* _playerCountLabel = nullptr;
    pf::ui::Label* _deadReasonLabel = nullptr;
    pf::ui::Label* _playerKillLabel = nullptr;
    pf::ui::Label* _monsterKillLabel = nullptr;
    pf::ui::Label* _playerAttackLabel = nullptr;
    pf::ui::Label* _monsterAttackLabel = nullptr;
    pf::ui::Label* _levelLabel = nullptr;
    pf::ui::Label* _attackDamageLabel = nullptr;
    pf::ui::Label* _defenseLabel = nullptr;
    pf::ui::Label* _masteryRankLabel = nullptr;
    const std::vector<pf::Ref<ZuUIL_ProfileEquipmentItem>>& p_equipmentItemList() const { return _equipmentItemList; }
    const std::vector<pf::Ref<ZuUIL_ProfileEquipmentItem>>& p_inventoryItemList() const { return _inventoryItemList; }

private:
    pf::Ref<pf::SceneObject> _equipmentGird, _inventoryGrid;
    std::vector<pf::Ref<ZuUIL_ProfileEquipmentItem>> _equipmentItemList, _inventoryItemList;
    pf::Ref<pf::SceneObject> _bindDragTarget;
};

// One battle of the list ("UIL_Profile_RecentGamesItem").
class ZuUIL_ProfileRecentItem : public pf::ScriptBehaviour {
public:
    using BattleHistory = Duskwarden::Model::BattleHistory;

    static constexpr const char* TEMPLATE_NAME = "UIL_Profile_RecentGamesItem";
    static constexpr const char* SELECT_STATE = "Select";
    static constexpr const char* DESELECT_STATE = "DeSelect";
    static constexpr float SELECT_WAIT = 0.1f;
    static void BuildTemplate(pf::SceneObject& root);
    static pf::AnimatorController* SelectController();

    void Init(pf::SceneObject* scrollView, pf::ui::Table* table);
    // A missing battle changes nothing.
    void SetData(const BattleHistory* battleHistory, bool isSelected);
    void SetDetailHistory();
    void OnClickItem();
    // Plays the state and keeps the list following the item's height until
    // the state has played through.
    pf::Routine PlaySelectAnimation(std::string animState);
    static std::string GetTeamRank(std::int32_t rank);
    // Folds without animation and forgets the filled panel.
    void Clear();

    bool p_isSelected() const { return _isSelected; }
    bool p_isDetailInit() const { return _isDetailInit; }
    const BattleHistory* p_bindBattleHistory() const { return _hasBattle ? &_bindBattleHistory : nullptr; }
    ZuUIL_ProfileRecentItemExtension* p_detailExtension() const { return _detailExtension.Get(); }
    const std::vector<pf::Ref<ZuUIL_ProfileEquipmentItem>>& p_equipmentItemList() const { return _equipmentItemList; }

    pf::ui::TextureWidget* _characterTexture = nullptr;
    pf::ui::Sprite* _perkSprite = nullptr;
    pf::ui::Sprite* _potentialSprite = nullptr;
    pf::ui::Label* _tagLabel = nullptr;
    std::vector<pf::ui::Sprite*> _tagSpriteList;
    pf::ui::Label* _battleDateLabel = nullptr;
    pf::ui::Label* _teamScoreLabel = nullptr;
    pf::ui::Label* _rankScoreLabel = nullptr;
    pf::ui::Label* _battleTimeLabel = nullptr;

private:
    void SetPlacing(const BattleHistory& battle);

    pf::Ref<pf::ui::Table> _parentsTable;
    pf::Ref<pf::Animator> _animator;
    pf::Ref<pf::SceneObject> _scoreGrid;
    std::vector<pf::Ref<ZuUIL_ProfileEquipmentItem>> _equipmentItemList;
    pf::Ref<ZuUIL_ProfileRecentItemExtension> _detailExtension;
    BattleHistory _bindBattleHistory;
    bool _hasBattle = false;
    bool _isSelected = false;
    bool _isDetailInit = false;
};

class ZuUIL_ProfilePart_RecentGames : public ZuUIL_ProfilePart {
public:
    using BattleHistory = Duskwarden::Model::BattleHistory;

    static constexpr const char* RECENT_GAME_ITEM_TEMPLATE = ZuUIL_ProfileRecentItem::TEMPLATE_NAME;
    static constexpr const char* DESC_KEY = "터치하면 상세 정보를 볼 수 있습니다.";
    static constexpr const char* EMPTY_KEY = "PROFILE_RECORD_EMPTYDATA_03";

    // The page's children under its object ("RecentGames").
    static void BuildPage(pf::SceneObject& page);

    void Init(bool isActiveTitle, bool isActiveTip, const std::string& titleText) override;
    void SetData() override;
    void SetBattleHistory(const std::vector<BattleHistory>& list);
    void _ClosePart() override;
    bool _OnBack() override { return false; }

    pf::SceneObject* p_descObject() const { return _descObject.Get(); }
    ZuUIScrollView* p_scrollView() const { return _scrollView.Get(); }
    const std::vector<pf::Ref<ZuUIL_ProfileRecentItem>>& p_recentItemList() const { return _recentItemList; }

private:
    pf::Ref<pf::SceneObject> _descObject;
    pf::Ref<ZuUIScrollView> _scrollView;
    pf::Ref<pf::ui::Table> _scrollViewTable;
    std::vector<pf::Ref<ZuUIL_ProfileRecentItem>> _recentItemList;
};
