#pragma once
// One face-down card of the point draw's card screen. It starts blocked
// while its start animation plays, then waits for a touch (Ready); a touch or
// the screen's skip reveals a result on it (Open) and, once its animation
// (and, for a duplicate, the extra duplicate animation) has played, shows the
// reward (ShowReward). The card owns no result: the screen hands one over.
//
// Children: "Texture_Skin", "Sprite_Potential", "Sprite_Item", "Label_Name",
// "Label_VPCount" (a duplicate's VornPoint refund), "Dna_Icon"; the animator
// (states "VornsPoint_Start", "VornsPoint_Touch", "VornsPoint_Skip", trigger
// "Duplication" on layer 1) and the touch effect sit on the card itself.
#include <string>

#include "data/records/ProvideResult.h"
#include "features/shop/research/GachaFx.h"
#include "platform/engine/Object.h"
#include "platform/engine/Routine.h"
#include "platform/engine/ScriptBehaviour.h"

namespace pf {
class Animator;
class AnimatorController;
class SceneObject;
namespace ui {
class Label;
class Sprite;
class TextureWidget;
} // namespace ui
} // namespace pf

class ZuUIL_TechnologyVornPoint_Item : public pf::ScriptBehaviour {
public:
    enum class ZuE_STATE { BlockTouch = 0, Ready = 1, Open = 2, ShowReward = 3 };

    // A card of the template, named `name`, under `parent`.
    static void BuildCard(pf::SceneObject& parent, const char* name, float x, float y);
    static pf::AnimatorController* CardController();

    void Awake() override;
    // Face down again: blocked until the start animation has played.
    void Init();
    void OnClick_Btn();
    // Reveals the result: its picture and name by goods type, a duplicate's
    // refund, the touch effect's grade, then the reveal (and sound) routine.
    void SetData(const Duskwarden::Model::ProvideResult& result, bool playSound, bool isSkip);

    static VornsPoint_Touch::Grade GradeOf(const Duskwarden::Model::ProvideResult& result);

    ZuE_STATE p_state() const { return _state; }
    pf::ui::Label* p_nameLabel() const { return _goodsNameLabel.Get(); }
    pf::ui::Label* p_vpCountLabel() const { return _vpCountLabel.Get(); }
    VornsPoint_Touch* p_touch() const { return _vornsPointTouch.Get(); }

private:
    pf::Routine ChangeState_Ready(float after);
    pf::Routine Reveal(bool isSkip, bool isDuplication);
    pf::Routine RevealSound(bool isSkip);
    float StateLength(int layer) const;

    ZuE_STATE _state = ZuE_STATE::BlockTouch;
    pf::Ref<pf::Animator> _animator;
    pf::Ref<pf::ui::TextureWidget> _goodsTexture;
    pf::Ref<pf::ui::Sprite> _goodsPotentialSprite;
    pf::Ref<pf::ui::Sprite> _goodsItemSprite;
    pf::Ref<pf::ui::Label> _goodsNameLabel;
    pf::Ref<pf::ui::Label> _vpCountLabel;
    pf::Ref<pf::SceneObject> _dnaIcon;
    pf::Ref<VornsPoint_Touch> _vornsPointTouch;
};
