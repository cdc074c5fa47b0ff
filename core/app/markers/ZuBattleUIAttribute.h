#pragma once
// The marker of a battle UI element: its template, the screen anchor it is
// placed under and the groups through which it opens and closes with others.
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "platform/lib/EnumTable.h"

PF_ENUM(ZuE_BattleUIAnchorType, int, (CENTER, 0), (TOP, 1), (TOP_RIGHT, 2), (TOP_LEFT, 3), (BOTTOM, 4),
        (BOTTOM_RIGHT, 5), (BOTTOM_LEFT, 6), (LEFT, 7), (RIGHT, 8));
PF_ENUM(ZuE_BattleUIGroupType, int, (NONE, 0), (BATTLE_END_CLOSE, 1), (SUPPLY, 2), (EARLY_OPEN, 3));

class ZuBattleUIAttribute {
public:
    // The anchor defaults to CENTER; no groups, or an empty list, means
    // BATTLE_END_CLOSE alone.
    explicit ZuBattleUIAttribute(std::string templates) : ZuBattleUIAttribute(std::move(templates), {}) {}
    ZuBattleUIAttribute(std::string templates, std::vector<ZuE_BattleUIGroupType> groups)
        : ZuBattleUIAttribute(std::move(templates), ZuE_BattleUIAnchorType::CENTER, std::move(groups)) {}
    ZuBattleUIAttribute(std::string templates, ZuE_BattleUIAnchorType anchorType,
                        std::vector<ZuE_BattleUIGroupType> groups)
        : templates_(std::move(templates)), anchorType_(anchorType), groups_(std::move(groups)) {
        if (groups_.empty()) groups_ = {ZuE_BattleUIGroupType::BATTLE_END_CLOSE};
    }

    const std::string& templates() const { return templates_; }
    ZuE_BattleUIAnchorType anchorType() const { return anchorType_; }
    const std::vector<ZuE_BattleUIGroupType>& groups() const { return groups_; }

    // The template, the anchor and a new list of the groups.
    std::tuple<std::string, ZuE_BattleUIAnchorType, std::vector<ZuE_BattleUIGroupType>> Deconstruct() const {
        return {templates_, anchorType_, groups_};
    }

private:
    std::string templates_;
    ZuE_BattleUIAnchorType anchorType_;
    std::vector<ZuE_BattleUIGroupType> groups_;
};
