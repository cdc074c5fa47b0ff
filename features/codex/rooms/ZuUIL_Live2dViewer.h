#pragma once
// The research room's motion viewer: a panel of buttons, each playing one
// fixed motion of the room character's rig through its skin renderer. While
// it is open, touching the character plays no touch motion (the renderers'
// class-wide touch block); closing clears the block.
#include <string>
#include <utility>
#include <vector>

#include "core/app/LiveSlot.h"
#include "platform/engine/Object.h"
#include "platform/engine/ScriptBehaviour.h"
#include "platform/lib/EnumTable.h"

namespace dw {
class ISkinRenderer;
}
namespace pf {
class SceneObject;
}

class ZuUIL_Live2dViewer : public pf::ScriptBehaviour {
public:
    PF_ENUM_IN_CLASS(ZuE_LIVE2D_EFFECT, std::int32_t, (NONE, 0), (IDLE, 1), (TOUCH, 2), (SURPRISE, 3), (SUCCESS, 4),
                     (FAILED, 5), (ATTACK, 6), (DAMAGED, 7), (REST, 8), (VICTORY, 9));

    struct ButtonInfo {
        std::string buttonName;
        ZuE_LIVE2D_EFFECT motion = ZuE_LIVE2D_EFFECT::NONE;
        std::string labelKey;
    };
    // The buttons in their order, each with its motion and label text key.
    static const std::vector<ButtonInfo>& buttonInfoDic();
    // The renderer's state that a motion plays; empty for NONE.
    static std::string MotionState(ZuE_LIVE2D_EFFECT motion);

    void Init(dw::ISkinRenderer* skinRenderer, pf::SceneObject* leftAnchor, pf::SceneObject* rightAnchor);
    void Open();
    void Close();
    void OnClickButton(ZuE_LIVE2D_EFFECT motion);
    void SwapPosition();

    // A template with the buttons and "Btn_Close" under `root`.
    static void BuildChildren(pf::SceneObject& root);

private:
    dw::LiveSlot<dw::ISkinRenderer> _skinRenderer;
    pf::Ref<pf::SceneObject> _leftAnchor;
    pf::Ref<pf::SceneObject> _rightAnchor;
};
