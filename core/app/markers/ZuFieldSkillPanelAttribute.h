#pragma once
// The marker of a field-skill sub-panel: its template, whether it hides the
// skill tooltip, its frame and the skills that open it.
//
// Decided: skills are the numbers of the data model's Duskwarden.Model.Skill
// (the core sits below the data model); the ones the declarations name are
// listed in dw::SkillId.
#include <string>
#include <utility>
#include <vector>

#include "platform/lib/EnumTable.h"

PF_ENUM(ZuE_FrameType, int, (NORMAL, 0), (BIG, 1), (FLAT, 2));

namespace dw::SkillId {
constexpr int NONE = 0;
constexpr int ACTIVATE_TURRET = 2013;
constexpr int CALL_OF_CADMUS = 2030;
constexpr int CONSECRATION = 2033;
constexpr int TRANSMOG = 2034;
constexpr int GO_SQUIRREL_GO = 2035;
constexpr int ACTIVATE_TURRET_TEAM = 2513;
} // namespace dw::SkillId

class ZuFieldSkillPanelAttribute {
public:
    ZuFieldSkillPanelAttribute(std::string templates, std::vector<int> skills)
        : ZuFieldSkillPanelAttribute(std::move(templates), false, ZuE_FrameType::NORMAL, std::move(skills)) {}
    ZuFieldSkillPanelAttribute(std::string templates, bool isHideTooltip, std::vector<int> skills)
        : ZuFieldSkillPanelAttribute(std::move(templates), isHideTooltip, ZuE_FrameType::NORMAL, std::move(skills)) {}
    ZuFieldSkillPanelAttribute(std::string templates, ZuE_FrameType frameType, std::vector<int> skills)
        : ZuFieldSkillPanelAttribute(std::move(templates), false, frameType, std::move(skills)) {}
    ZuFieldSkillPanelAttribute(std::string templates, bool isHideTooltip, ZuE_FrameType frameType,
                               std::vector<int> skills)
        : templates_(std::move(templates)), isHideTooltip_(isHideTooltip), frameType_(frameType),
          skills_(std::move(skills)) {}

    const std::string& templates() const { return templates_; }
    bool isHideTooltip() const { return isHideTooltip_; }
    ZuE_FrameType frameType() const { return frameType_; }
    const std::vector<int>& skills() const { return skills_; }

private:
    std::string templates_;
    bool isHideTooltip_;
    ZuE_FrameType frameType_;
    std::vector<int> skills_;
};
