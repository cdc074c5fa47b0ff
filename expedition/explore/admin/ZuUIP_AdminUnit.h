#pragma once
// A developer tool of the expedition scene: builds one unit of any class,
// grade, level and weapon masteries and offers it as an ally through the
// search's ally popup, or starts a battle against it at once, bypassing the
// search. It exists only in developer builds
// (pf::Application::IsDevelopmentBuild): elsewhere the panel removes its own
// object when it is initialised, so no player build can reach it.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "core/config/ModelEnums.h"
#include "data/tables/ExpeditionUnitEnums.h"
#include "platform/engine/Object.h"
#include "ui/ZuUIComponent.h"

namespace pf::ui {
class Grid;
class Label;
class ScrollView;
class Sprite;
}

namespace Duskwarden::PvE {

class ZuPvECharacter;
class ZuPvEScene;
class ZuPvETeam;

class ZuUIP_AdminUnit : public ZuUIComponent {
public:
    static constexpr std::int32_t kMinLevel = 1;
    static constexpr std::int32_t kMaxLevel = 100;
    // The font file "Fonts/OvikFont.ttf", which resources name without its
    // extension.
    static constexpr const char* CLASS_FONT = "Fonts/OvikFont";
    static constexpr const char* SCENE_OBJECT = "PvEScene";

    // One unit class of the grid: its label shows the class name, which is
    // read back as the class it stands for.
    class UnitClasssItem : public ZuUIComponent {
    public:
        static constexpr int WIDTH = 180;
        static constexpr int HEIGHT = 25;
        static constexpr int DEPTH = 21;

        void Initialize() override;
        void Set(ZuE_UNIT_CLASS unitClass);
        // NONE when the label does not name a class.
        ZuE_UNIT_CLASS Get() const;
        void Select(bool on);
        void EventClick(std::function<void()> callback);
        pf::ui::Label* p_label() const { return label.Get(); }

    private:
        pf::Ref<pf::ui::Label> label;
    };

    void Initialize() override;
    bool OnBack() override;

    void OpenAdmin();
    void CloseAdmin();
    void Clear();
    void OnSelect_UnitClass(UnitClasssItem* item);
    void OnSelect_UnitClass(ZuE_UNIT_CLASS unitClass);
    void OnSelect_UnitGrade(std::int32_t grade);
    void OnSelect_Level(std::int32_t delta);
    void OnSelect_Mastery(ZuE_MASTERY_TYPE kind);
    void OnSelect_MasteryRank(ZuE_MASTERY_RANK_TYPE rank);
    void CreateAlly();
    void CreateEnemy();

    // The unit of the choices in a new team that is not the user's, added to
    // the run's enemy teams; none (the first failing check logged) otherwise.
    std::shared_ptr<ZuPvETeam> BuildTeam(bool isAlly);

    ZuE_UNIT_CLASS p_unitClass() const { return unitClass; }
    ZuE_UNIT_GRADE p_unitGrade() const { return unitGrade; }
    std::int32_t p_level() const { return level; }
    ZuE_MASTERY_TYPE p_masteryType() const { return masteryType; }
    const std::map<ZuE_MASTERY_TYPE, ZuE_MASTERY_RANK_TYPE>& p_dicMastery() const { return dicMastery; }
    bool IsPanelShown() const;
    // The grid's items, in the order of the class enumeration.
    std::vector<UnitClasssItem*> p_classItems() const;

private:
    void BuildClassGrid();
    void MarkGrades();
    void RefreshMasterySprites();

    pf::Ref<ZuPvEScene> Scene;
    pf::SceneObject* panel = nullptr;
    pf::Ref<pf::ui::ScrollView> scrollView_UnitClass;
    pf::Ref<pf::ui::Grid> grid_UnitClass;
    pf::Ref<pf::ui::Label> label_level;
    ZuE_UNIT_CLASS unitClass = ZuE_UNIT_CLASS::NONE;
    ZuE_UNIT_GRADE unitGrade = ZuE_UNIT_GRADE::NONE;
    std::int32_t level = kMinLevel;
    ZuE_MASTERY_TYPE masteryType = ZuE_MASTERY_TYPE::PUNCH;
    std::map<ZuE_MASTERY_TYPE, ZuE_MASTERY_RANK_TYPE> dicMastery;
    bool initialized = false;
};

} // namespace Duskwarden::PvE
