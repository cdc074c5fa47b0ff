#pragma once
// A developer tool of the expedition scene: builds one unit of any class,
// grade, level and weapon masteries and offers it as an ally through the
// search's ally popup. It exists only in developer builds
// (pf::Application::IsDevelopmentBuild): elsewhere the panel removes its own
// object when it is initialised, so no player build can reach it.
#include <cstdint>
#include <map>
#include <memory>

#include "core/config/ModelEnums.h"
#include "data/tables/ExpeditionUnitEnums.h"
#include "ui/ZuUIComponent.h"

namespace Duskwarden::PvE {

class ZuPvECharacter;
class ZuPvETeam;

class ZuUIP_AdminUnit : public ZuUIComponent {
public:
    static constexpr std::int32_t kMinLevel = 1;
    static constexpr std::int32_t kMaxLevel = 100;

    void Initialize() override;
    bool OnBack() override;

    void OpenAdmin();
    void CloseAdmin();
    void Clear();
    void OnSelect_UnitClass(ZuE_UNIT_CLASS unitClass);
    void OnSelect_UnitGrade(std::int32_t grade);
    void OnSelect_Level(std::int32_t delta);
    void OnSelect_Mastery(ZuE_MASTERY_TYPE kind);
    void OnSelect_MasteryRank(ZuE_MASTERY_RANK_TYPE rank);
    void CreateAlly();

    // The unit of the choices in a new team that is not the user's, added to
    // the run's enemy teams; none (the first failing check logged) otherwise.
    std::shared_ptr<ZuPvETeam> BuildTeam(bool isAlly);

    ZuE_UNIT_CLASS p_unitClass() const { return unitClass; }
    ZuE_UNIT_GRADE p_unitGrade() const { return unitGrade; }
    std::int32_t p_level() const { return level; }
    ZuE_MASTERY_TYPE p_masteryType() const { return masteryType; }
    const std::map<ZuE_MASTERY_TYPE, ZuE_MASTERY_RANK_TYPE>& p_dicMastery() const { return dicMastery; }
    bool IsPanelShown() const;

private:
    pf::SceneObject* panel = nullptr;
    ZuE_UNIT_CLASS unitClass = ZuE_UNIT_CLASS::NONE;
    ZuE_UNIT_GRADE unitGrade = ZuE_UNIT_GRADE::NONE;
    std::int32_t level = kMinLevel;
    ZuE_MASTERY_TYPE masteryType = ZuE_MASTERY_TYPE::PUNCH;
    std::map<ZuE_MASTERY_TYPE, ZuE_MASTERY_RANK_TYPE> dicMastery;
    bool initialized = false;
};

} // namespace Duskwarden::PvE
