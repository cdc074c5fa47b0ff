#pragma once
// The battle's combat-action cut-in: a full-width banner announcing the card
// being played with its name (in three labels), its level as up to three
// stars and the playing unit's picture, with the cut-in animation
// "UIP_Battle_SkillCut" and its sound. A sequence lasts 2 s of game time from
// the sound; a new Show restarts it. Only the battle screen hides the
// cut-in.
//
// Pictures follow the animated-portrait option: on, the skin camera rig's
// default portrait (SKIN_CAMERA_UI 13000) shows the unit and plays "attack"
// 0.2 s in, and is removed 0.8 s later; off, the cut-in's own
// "UIL_SkinRenderer" draws a still skin, and nothing reaches the rig.
#include <cstdint>
#include <memory>

#include "expedition/screens/battle/ZuUIP_BattleUI_EnemyUI.h"
#include "expedition/session/units/ZuPvEBattleRecords.h"
#include "platform/engine/Object.h"
#include "platform/engine/Routine.h"
#include "ui/ZuUIComponent.h"

namespace pf {
class Animator;
class SceneObject;
namespace ui {
class Grid;
class Label;
class TextureWidget;
} // namespace ui
} // namespace pf

namespace Duskwarden::PvE {

class ZuUIP_BattleUI_CombatActionUI : public ZuUIComponent {
public:
    static constexpr const char* ANIMATION_STATE = "UIP_Battle_SkillCut";
    static constexpr float SEQUENCE_TIME = 2.f;
    static constexpr float MOTION_DELAY = 0.2f;
    static constexpr float DELETE_DELAY = 0.8f;
    static constexpr int STAR_COUNT = 3;

    // Gives the cut-in's object the children it lacks.
    static void BuildLayout(pf::SceneObject& cutIn);

    ZuUIP_BattleUI_CombatActionUI() = default;
    ZuUIP_BattleUI_CombatActionUI(const ZuUIP_BattleUI_CombatActionUI& other) : ZuUIComponent(other) {}

    void Initialize() override;
    // Starts the cut-in for the card; nothing for none.
    void Show(const std::shared_ptr<ZuPvESimpleUseCardInfo>& useCard);

    const std::shared_ptr<ZuPvESimpleUseCardInfo>& p_card() const { return _card; }
    pf::ui::Label* p_skillNameLabel(int index) const;
    pf::SceneObject* p_star(int index) const;
    pf::Animator* p_animator() const { return _ani.Get(); }
    ISkinCameraRenderer* p_skinRenderer() const { return _skinRenderer.get(); }
    pf::ui::TextureWidget* p_texSkin() const { return _texSkin.Get(); }
    bool p_isPlaying() const { return static_cast<bool>(_routine); }

private:
    pf::Routine Sequence();
    void StopAnimation();

    pf::Ref<pf::Animator> _ani;
    ZuPvEStillPicture _skinRenderer;
    pf::Ref<pf::ui::TextureWidget> _texSkin;
    pf::Ref<pf::ui::Label> _lblSkillName_01;
    pf::Ref<pf::ui::Label> _lblSkillName_02;
    pf::Ref<pf::ui::Label> _lblSkillName_03;
    pf::Ref<pf::ui::Grid> _grid;
    pf::Ref<pf::SceneObject> _star[STAR_COUNT];
    std::shared_ptr<ZuPvESimpleUseCardInfo> _card;
    pf::RoutineHandle _routine;
    bool _initialized = false;
};

} // namespace Duskwarden::PvE
