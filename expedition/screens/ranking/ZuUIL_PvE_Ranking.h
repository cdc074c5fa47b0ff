#pragma once
// The expedition's weekly ranking screen (L_PvE_Ranking 51, template
// "UIL_PvE_Ranking"): the list of one category (all difficulties together or
// one difficulty), the player's own line pinned above it, and the detail panel
// of the chosen line: that run's units and the six equipment slots of the
// chosen unit. The lobby opens it with ZuUIManager::ChangeScene(L_PvE_Ranking,
// None); entering always starts on ALL with the details forgotten.
//
// The category buttons are the lobby's difficulty buttons, reached through the
// role dw::ExpeditionDifficultyButtons, which the application plays.
//
// Decided: the list shows whatever lines the reply holds; a line without a
// team or with unknown unit classes shows empty boxes, and unknown item codes
// show empty slots, so a reply with missing fields never blanks the screen.
#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "expedition/session/ZuPvEStatisticsManager.h"
#include "expedition/session/api/LabyrinthRecords.h"
#include "platform/engine/Object.h"
#include "platform/engine/ScriptBehaviour.h"
#include "ui/ZuUIScene.h"
#include "ui/widgets/ZuUIScrollViewItem.h"

class ZuUIScrollView;
namespace pf {
class SceneObject;
class Transform;
namespace ui {
class Label;
class Sprite;
class TextureWidget;
} // namespace ui
} // namespace pf

class ZuUIL_PvE_RankingCharacterItem;

// One list line and what choosing it runs.
struct ZuPvERankItemInfo {
    LabyrinthRankInfoSimple rankInfo;
    std::function<void(const LabyrinthRankInfoSimple&)> onClick;

    std::pair<LabyrinthRankInfoSimple, std::function<void(const LabyrinthRankInfoSimple&)>> Deconstruct() const {
        return {rankInfo, onClick};
    }
};

// One unit of a detail and what clicking its item runs (the item and the unit).
struct ZuPvERankingCharacterItemInfo {
    using OnClick = std::function<void(ZuUIL_PvE_RankingCharacterItem*, const LabyrinthCharInfo*)>;
    std::optional<LabyrinthCharInfo> _characterInfo;
    OnClick _onClick;

    std::pair<std::optional<LabyrinthCharInfo>, OnClick> Deconstruct() const { return {_characterInfo, _onClick}; }
};

// The rank's picture and text as every ranking line writes them.
struct ZuPvERankText {
    std::string icon;
    std::string label; // empty for the three medals
    // Rank 0 and ranks past the reward limit: "-"; 1 to 3: a medal alone.
    static ZuPvERankText Of(std::int32_t rank);
    // "-" below 1, else "{0:N0}".
    static std::string Score(std::int32_t score);
};

// A unit's place in a list line.
class ZuUIL_PvE_RankingItemSimpleCharacterBox {
public:
    explicit ZuUIL_PvE_RankingItemSimpleCharacterBox(pf::SceneObject* root);
    void Clear();
    // A class below 1: "Empty"; otherwise its default picture and "Full".
    void SetData(std::int32_t unitClass);
    pf::SceneObject* p_fullObject() const { return _fullObject.Get(); }
    pf::SceneObject* p_emptyObject() const { return _emptyObject.Get(); }
    pf::ui::TextureWidget* p_skinTexture() const { return _skinTexture.Get(); }

private:
    pf::Ref<pf::SceneObject> _root;
    pf::Ref<pf::ui::TextureWidget> _skinTexture;
    pf::Ref<pf::SceneObject> _fullObject;
    pf::Ref<pf::SceneObject> _emptyObject;
};

class ZuUIL_PvE_RankingItem : public ZuUIScrollViewItem {
public:
    static constexpr const char* TEMPLATE_NAME = "UIL_PvE_Ranking_Item";
    static constexpr std::array<const char*, 3> CHARACTER_BOXES = {"Character_01", "Character_02", "Character_03"};

    ZuUIL_PvE_RankingItem() = default;
    ZuUIL_PvE_RankingItem(const ZuUIL_PvE_RankingItem& other) : ZuUIScrollViewItem(other) {}
    static void BuildTemplate(pf::SceneObject& root);
    // A line of the list: the item with a touch area the size of a line
    // (the player's own line above the list takes no touch).
    static void BuildListTemplate(pf::SceneObject& root);
    static constexpr int LINE_WIDTH = 1000;
    static constexpr int LINE_HEIGHT = 180;

    // A ZuPvERankItemInfo binds its line and action and shows the line; a
    // bare LabyrinthRankInfoSimple is only shown.
    void SetData(const std::any& data) override;
    using ZuUIScrollViewItem::SetData;

    // The pinned row outside the list runs the same steps.
    void StandaloneInit() { _Init(); }
    void StandaloneSetData(const ZuPvERankItemInfo& info) { SetData(std::any(info)); }
    void StandaloneSelectItem(bool isSelected) { _SelectItem(isSelected); }

    pf::ui::Sprite* p_rankIconSprite() const { return _rankIconSprite.Get(); }
    pf::ui::Label* p_rankLabel() const { return _rankLabel.Get(); }
    pf::ui::Label* p_nickNameLabel() const { return _nickNameLabel.Get(); }
    pf::ui::Label* p_scoreLabel() const { return _scoreLabel.Get(); }
    pf::SceneObject* p_selectObject() const { return _selectObject.Get(); }
    const std::vector<ZuUIL_PvE_RankingItemSimpleCharacterBox>& p_simpleCharacterBoxList() const {
        return _simpleCharacterBoxList;
    }
    const std::optional<LabyrinthRankInfoSimple>& p_bindInfo() const { return _bindInfo; }

protected:
    void _Init() override;
    void _SelectItem(bool isSelected) override;
    void _OnClick_Btn() override;

private:
    void Show(const LabyrinthRankInfoSimple* info);

    bool _initialized = false;
    pf::Ref<pf::ui::Sprite> _rankIconSprite;
    pf::Ref<pf::ui::Label> _rankLabel;
    pf::Ref<pf::ui::Label> _nickNameLabel;
    pf::Ref<pf::ui::Label> _scoreLabel;
    std::vector<ZuUIL_PvE_RankingItemSimpleCharacterBox> _simpleCharacterBoxList;
    pf::Ref<pf::SceneObject> _selectObject;
    std::function<void(const LabyrinthRankInfoSimple&)> _onClick;
    std::optional<LabyrinthRankInfoSimple> _bindInfo;
};

class ZuUIL_PvE_RankingCharacterItem : public pf::ScriptBehaviour {
public:
    static void BuildTemplate(pf::SceneObject& root);

    void Awake() override;
    void Clear();
    void SetData(const ZuPvERankingCharacterItemInfo& record);
    void SetSelect(bool isSelect);
    void OnClick();

    const LabyrinthCharInfo* p_bindCharacterInfo() const { return _bindCharacterInfo ? &*_bindCharacterInfo : nullptr; }
    pf::SceneObject* p_fullObject() const { return _fullObject.Get(); }
    pf::SceneObject* p_emptyObject() const { return _emptyObject.Get(); }
    pf::SceneObject* p_selectObject() const { return _selectObject.Get(); }
    pf::ui::Label* p_levelLabel() const { return _levelLabel.Get(); }
    pf::ui::Sprite* p_masteryIconSprite() const { return _masteryIconSprite.Get(); }
    pf::ui::Sprite* p_masteryRankSprite() const { return _masteryRankSprite.Get(); }
    pf::ui::TextureWidget* p_skinTexture() const { return _skinTexture.Get(); }

private:
    void Find();

    bool _found = false;
    pf::Ref<pf::SceneObject> _fullObject;
    pf::Ref<pf::ui::TextureWidget> _skinTexture;
    pf::Ref<pf::ui::Label> _levelLabel;
    pf::Ref<pf::ui::Sprite> _masteryIconSprite;
    pf::Ref<pf::ui::Sprite> _masteryRankSprite;
    pf::Ref<pf::SceneObject> _emptyObject;
    pf::Ref<pf::SceneObject> _selectObject;
    std::optional<LabyrinthCharInfo> _bindCharacterInfo;
    ZuPvERankingCharacterItemInfo::OnClick _onClick;
};

class ZuUIL_PvE_RankingEquipmentItem : public pf::ScriptBehaviour {
public:
    static void BuildTemplate(pf::SceneObject& root);

    void Init();
    // Above 0 and in the item table: its icon, the grade's tint and "Full";
    // otherwise "Empty".
    void SetData(std::int32_t code);
    // "Full"'s click: the item detail popup with the code.
    void OnClick();

    std::int32_t p_bindItemCode() const { return _bindItemCode; }
    pf::SceneObject* p_fullObject() const { return _fullObject.Get(); }
    pf::SceneObject* p_emptyObject() const { return _emptyObject.Get(); }
    pf::ui::Sprite* p_backgroundSprite() const { return _backgroundSprite.Get(); }
    pf::ui::TextureWidget* p_itemTexture() const { return _itemTexture.Get(); }

private:
    bool _initialized = false;
    pf::Ref<pf::ui::TextureWidget> _itemTexture;
    pf::Ref<pf::ui::Sprite> _backgroundSprite;
    pf::Ref<pf::SceneObject> _fullObject;
    pf::Ref<pf::SceneObject> _emptyObject;
    std::int32_t _bindItemCode = 0;
};

class ZuUIL_PvE_RankingDetail : public pf::ScriptBehaviour {
public:
    using ItemType = Duskwarden::Model::ItemType;
    // The slots in the order they are filled.
    static const std::vector<std::pair<ItemType, const char*>>& EquipmentSlots();

    static void BuildTemplate(pf::SceneObject& root);

    void Init();
    // None: the player's own name, score "-", no units.
    void SetData(const LabyrinthRankInfo* rankInfo);
    void SetCharacterData(const LabyrinthRankInfo& rankInfo);
    void OnClickItem(ZuUIL_PvE_RankingCharacterItem* item, const LabyrinthCharInfo* unit);
    void SetEquipmentData(const LabyrinthCharInfo* unit);

    pf::ui::Label* p_nickNameLabel() const { return _nickNameLabel.Get(); }
    pf::ui::Label* p_scoreLabel() const { return _scoreLabel.Get(); }
    const std::vector<pf::Ref<ZuUIL_PvE_RankingCharacterItem>>& p_characterItemList() const {
        return _characterItemList;
    }
    ZuUIL_PvE_RankingEquipmentItem* EquipmentSlot(ItemType type) const;

private:
    bool _initialized = false;
    pf::Ref<pf::ui::Label> _nickNameLabel;
    pf::Ref<pf::ui::Label> _scoreLabel;
    std::vector<pf::Ref<ZuUIL_PvE_RankingCharacterItem>> _characterItemList;
    std::vector<std::pair<ItemType, pf::Ref<ZuUIL_PvE_RankingEquipmentItem>>> _equipmentItemDic;
};

class ZuUIL_PvE_Ranking : public ZuUIScene {
public:
    static constexpr const char* TEMPLATE_NAME = "UIL_PvE_Ranking";
    static constexpr const char* EMPTY_TEXT = "Empty";

    static void BuildTemplate(pf::SceneObject& root);
    // The category buttons' child names and label names.
    static const std::vector<std::pair<ZuE_RANK_CATEGORY, const char*>>& DifficultyButtonInfo();

    void OnClickDifficultyButton(ZuE_RANK_CATEGORY category);
    void SetData(ZuE_RANK_CATEGORY category);
    using ZuUIScene::SetData;
    void SetRankingData(const LabyrinthRankingContext& context);
    void SetMyRanking(const LabyrinthRankInfoSimple* info);
    // The line shown in the pinned row counts as the own line; any other as
    // the first list line equal to it.
    void OnClickRankingItem(const LabyrinthRankInfoSimple& info);
    void SetRankingDetailData(const std::optional<LabyrinthRankDetailContext>& context);
    void OnClickRankingReward();

    ZuE_RANK_CATEGORY p_selectCategory() const { return _selectCategory; }
    const std::optional<LabyrinthRankInfoSimple>& p_selectInfo() const { return _selectInfo; }
    const LabyrinthRankInfoSimple& p_myRankingInfo() const { return _myRankingInfo; }
    const std::vector<ZuPvERankItemInfo>& p_itemInfoList() const { return _itemInfoList; }
    ZuUIL_PvE_RankingItem* p_myRanking() const { return _myRanking.Get(); }
    ZuUIScrollView* p_scrollView() const { return _scrollView.Get(); }
    ZuUIL_PvE_RankingDetail* p_rankingDetail() const { return _rankingDetail.Get(); }
    pf::SceneObject* p_rankingRewardObject() const { return _rankingRewardObject.Get(); }
    pf::SceneObject* p_emptyObject() const { return _emptyObject.Get(); }

protected:
    void _OnCreate() override;
    void _ChangeScene(ZuE_UI_PART iPartType) override;
    void _CloseScene() override;
    bool _OnBack() override { return false; }

private:
    void _OnFirstShow();
    // Lines are told apart by where they were handed out, not by their
    // fields: two lines may read alike (the own line and its list line).
    void ChooseEntry(std::int64_t entryId, const LabyrinthRankInfoSimple& info);
    std::function<void(const LabyrinthRankInfoSimple&)> EntryAction(std::int64_t entryId);

    bool _firstShown = false;
    pf::Ref<ZuUIL_PvE_RankingItem> _myRanking;
    LabyrinthRankInfoSimple _myRankingInfo;
    pf::Ref<ZuUIScrollView> _scrollView;
    pf::Ref<pf::SceneObject> _rankingRewardObject;
    pf::Ref<ZuUIL_PvE_RankingDetail> _rankingDetail;
    pf::Ref<pf::SceneObject> _emptyObject;
    std::vector<ZuPvERankItemInfo> _itemInfoList;
    ZuE_RANK_CATEGORY _selectCategory = ZuE_RANK_CATEGORY::ALL;
    std::map<ZuE_RANK_CATEGORY, pf::Ref<pf::SceneObject>> _difficultyButtonDic;
    std::optional<LabyrinthRankInfoSimple> _selectInfo;
    std::int64_t _selectId = -1;
    std::int64_t _myRankingId = -1;
    std::vector<std::int64_t> _itemIds;
    std::int64_t _nextEntryId = 0;
};
