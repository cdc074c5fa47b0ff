#pragma once
// The profile screen's rank record page ("RankRecord"): the current season's
// ranked totals in five record cells, and the characters the player took
// into ranked games as a list (picture, name, play count) in the order the
// server sent them; pressing one opens that character's record detail
// popup. A herbivorous player, who plays no ranked games, sees only the
// screen's "no data" text, and nothing is asked. The title's tip button
// explains the page while the page is shown.
//
// Decided:
// - A ranked row whose character class the character table lacks is still
//   listed (its games count in the cells), with no picture and an empty
//   name, rather than dropped or read through a missing row.
// - A request that ends with neither a record nor an error sends the
//   player back to the profile page only while this page is still shown: a
//   late end must not pull the player out of a screen they moved on to.
#include <optional>
#include <string>
#include <vector>

#include "features/social/ZuStatisticsManager.h"
#include "features/social/profile/ZuUIL_ProfilePart.h"
#include "platform/engine/Texture.h"
#include "ui/widgets/ZuUIScrollViewItem.h"

class ZuUIScrollView;

namespace pf::ui {
class TextureWidget;
} // namespace pf::ui

// What one row of the character list shows.
struct ZuProfileCharacterRankEntry {
    pf::Ref<pf::Texture> picture;
    std::string name;
    Duskwarden::Model::BattleRecordDetail record;
};

// One character of the list ("UIL_Profile_RankRecord_CharacterItem").
class ZuUIL_ProfileCharacterRankItem : public ZuUIScrollViewItem {
public:
    using BattleRecordDetail = Duskwarden::Model::BattleRecordDetail;

    static constexpr const char* TEMPLATE_NAME = "UIL_Profile_RankRecord_CharacterItem";
    static void BuildTemplate(pf::SceneObject& root);

    ZuUIL_ProfileCharacterRankItem() = default;
    // A copy the list makes finds its own widgets and starts unbound.
    ZuUIL_ProfileCharacterRankItem(const ZuUIL_ProfileCharacterRankItem& other) : ZuUIScrollViewItem(other) {}

    // Only a ZuProfileCharacterRankEntry is shown; anything else is ignored.
    void SetData(const std::any& data) override;
    // Hands the bound row to the record detail popup; unbound, nothing.
    void OnClickItem();

    const std::optional<BattleRecordDetail>& p_bindRecordDetail() const { return _bindRecordDetail; }
    pf::ui::TextureWidget* p_characterTexture() const { return _characterTexture.Get(); }
    pf::ui::Label* p_nameLabel() const { return _nameLabel.Get(); }
    pf::ui::Label* p_playCountLabel() const { return _playCountLabel.Get(); }

protected:
    void _Init() override;

private:
    bool _initialized = false;
    pf::Ref<pf::ui::TextureWidget> _characterTexture;
    pf::Ref<pf::ui::Label> _nameLabel, _playCountLabel;
    std::optional<BattleRecordDetail> _bindRecordDetail;
};

class ZuUIL_ProfilePart_RankRecord : public ZuUIL_ProfilePart {
public:
    using AllBattleRecordResult = ZuStatisticsManager::AllBattleRecordResult;

    static constexpr const char* RANK_CHARACTER_RECORD_ITEM_TEMPLATE = ZuUIL_ProfileCharacterRankItem::TEMPLATE_NAME;
    static constexpr int RANK_MODE = 30;
    static constexpr const char* TIP_TEXT = "PROFILE_CHARACTER_RECORD_EMPTYDATA_02";
    static constexpr const char* NO_DATA_TEXT = "PROFILE_RECORD_EMPTYDATA_02";

    // The cell kinds, in cell order.
    static const std::vector<ZuE_PROFILE_RECORD_ITEM_TYPE>& RecordTypeList();

    // The page's children under its object ("RankRecord").
    static void BuildPage(pf::SceneObject& page);

    void Init(bool isActiveTitle, bool isActiveTip, const std::string& titleText) override;
    void SetData() override;
    // The season record's answer (error, nothing, or the record).
    void OnSeasonRecord(const AllBattleRecordResult* result, const RequestDelegateError* error);
    void SetNoData();
    void SetRankDetail();
    void ShowTitleTip(pf::SceneObject* target) override;

    void _ChangePart() override;
    void _ClosePart() override;
    bool _OnBack() override { return false; }

    const std::vector<ZuProfileCharacterRankEntry>& p_characterRankItemList() const { return _characterRankItemList; }
    const std::vector<pf::Ref<ZuUIL_ProfileRecordItem>>& p_recordItemList() const { return _recordItemList; }
    pf::SceneObject* p_backgroundObject() const { return _backgroundObject.Get(); }
    pf::SceneObject* p_recordObject() const { return _recordObject.Get(); }
    pf::SceneObject* p_recordGrid() const { return _recordGrid.Get(); }
    ZuUIScrollView* p_scrollView() const { return _scrollView.Get(); }

private:
    void ShowRecord(bool show);

    pf::Ref<pf::SceneObject> _backgroundObject, _recordObject, _recordGrid;
    pf::Ref<ZuUIScrollView> _scrollView;
    std::vector<ZuProfileCharacterRankEntry> _characterRankItemList;
    std::vector<pf::Ref<ZuUIL_ProfileRecordItem>> _recordItemList;
};
