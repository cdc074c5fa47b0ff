#pragma once
// The base of the profile screen's pages: each page's title settings, applied
// when the page opens, and the record cells (ZuUIL_ProfileRecordItem) that the
// profile and rank record pages fill from the season record they fetched.
//
// Decided:
// - The win, average-kill and KDA cells over rows whose summed play count
//   (or death count, for the KDA) is zero show the empty form of their value
//   ("0\n(0.00%)", "0.0") rather than a quotient that is not a number or is
//   infinite: the player has simply not played (or not died) yet.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "data/records/BattleRecords.h"
#include "platform/engine/ScriptBehaviour.h"
#include "ui/ZuUIPart.h"

namespace pf {
class SceneObject;
namespace ui {
class Label;
class Sprite;
} // namespace ui
} // namespace pf

class ZuUIL_Profile;

enum class ZuE_PROFILE_RECORD_ITEM_TYPE : int {
    NONE = 0,
    TOP_RANK = 1,
    PLAY = 2,
    WIN = 3,
    AVERAGE_KILL = 4,
    KDA = 5,
    AVERAGE_RANK = 6,
    TOTAL_KILL = 7,
};

// What one record cell shows.
struct ZuProfileRecordTuple {
    std::string iconSprite;
    std::string numberSprite;
    std::string value;
    std::string title;
    bool operator==(const ZuProfileRecordTuple&) const = default;
};

// One record cell ("UIL_Profile_RecordItem").
class ZuUIL_ProfileRecordItem : public pf::ScriptBehaviour {
public:
    static constexpr const char* TEMPLATE_NAME = "UIL_Profile_RecordItem";
    static void BuildTemplate(pf::SceneObject& root);

    void Init();
    void SetData(const ZuProfileRecordTuple& tuple);
    // The number sprite keeps its name until the next SetData.
    void Clear();

    pf::ui::Sprite* p_rankIconSprite() const { return _rankIconSprite.Get(); }
    pf::ui::Sprite* p_rankNumberSprite() const { return _rankNumberSprite.Get(); }
    pf::ui::Label* p_countLabel() const { return _countLabel.Get(); }
    pf::ui::Label* p_titleLabel() const { return _titleLabel.Get(); }

private:
    pf::Ref<pf::ui::Sprite> _rankIconSprite, _rankNumberSprite;
    pf::Ref<pf::ui::Label> _countLabel, _titleLabel;
};

class ZuUIL_ProfilePart : public ZuUIPart {
public:
    using BattleRecord = Duskwarden::Model::BattleRecord;
    using BattleRecordDetail = Duskwarden::Model::BattleRecordDetail;

    static constexpr const char* PROFILE_RECORD_ITEM_TEMPLATE = ZuUIL_ProfileRecordItem::TEMPLATE_NAME;

    virtual void Init(bool isActiveTitle, bool isActiveTip, const std::string& titleText);
    virtual void SetData() {}
    virtual void ShowTitleTip(pf::SceneObject* /*target*/) {}

    void _ChangePart() override;
    void _ClosePart() override {}
    bool _OnBack() override { return false; }

    // Fills and shows one cell; a type without a cell form hides it.
    void RenderRecordItem(ZuUIL_ProfileRecordItem* item, ZuE_PROFILE_RECORD_ITEM_TYPE recordItemType,
                          int gameMode = 0) const;

    // The tuples of the cell kinds, from the cached record and rows (none or
    // empty: the kind's empty form).
    static ZuProfileRecordTuple RenderTopRank(const BattleRecord* battleRecord);
    static ZuProfileRecordTuple RenderPlay(const std::vector<BattleRecordDetail>* modeRecordList);
    static ZuProfileRecordTuple RenderWin(const std::vector<BattleRecordDetail>* modeRecordList);
    static ZuProfileRecordTuple RenderAverageKill(const std::vector<BattleRecordDetail>* modeRecordList);
    static ZuProfileRecordTuple RenderKDA(const std::vector<BattleRecordDetail>* modeRecordList);
    static ZuProfileRecordTuple RenderAverageRank(const BattleRecord* battleRecord);
    static ZuProfileRecordTuple RenderTotalKill(const BattleRecord* battleRecord);

    bool p_isActiveTitle() const { return _isActiveTitle; }
    bool p_isActiveTip() const { return _isActiveTip; }
    const std::string& p_titleText() const { return _titleText; }

    std::optional<BattleRecord> _cachingBattleRecord;
    std::optional<std::vector<BattleRecordDetail>> _cachingRecordDetailList;

protected:
    ZuUIL_Profile* Screen() const;

    bool _isActiveTitle = false;
    std::string _titleText;
    bool _isActiveTip = false;
};

// A duration as the profile pages write it: whole minutes, not wrapped at
// the hour (an hour and five minutes is 65), and the seconds left over; a
// negative count is none.
struct ZuProfileDuration {
    std::int64_t minutes = 0;
    std::int64_t seconds = 0;
    static ZuProfileDuration Of(std::int64_t totalSeconds);
};

