#pragma once
// The stand-alone form of the motion viewer: a popup of motion buttons that
// lays itself out against the research room's edges and mirrors to the
// other side. While open, touching a character plays no touch motion. No
// screen opens it; a template sets its renderer and binds its operations to
// controls.
#include "core/app/LiveSlot.h"
#include "platform/engine/Object.h"
#include "platform/engine/ScriptBehaviour.h"

namespace dw {
class ISkinRenderer;
}
namespace pf {
class SceneObject;
namespace ui {
class ScrollView;
class Widget;
} // namespace ui
} // namespace pf

class Live2DPopup : public pf::ScriptBehaviour {
public:
    // The frame stands this far left of the room's edge with the display
    // cutout preference on.
    static constexpr float CUTOUT_OFFSET = 100.f;

    void Open();
    void Close();
    bool IsOpen() const { return isOpen; }
    void Reverse();

    void Play_Idle();
    void Play_Touch();
    void Play_Surprise();
    void Play_Success();
    void Play_Failed();
    void Play_Attack();
    void Play_Damaged();
    void Play_Rest();
    void Play_Victory();

    pf::Ref<pf::ui::ScrollView> scrollView;
    dw::LiveSlot<dw::ISkinRenderer> skinRenderer;
    pf::Ref<pf::SceneObject> popupPanel;
    pf::Ref<pf::SceneObject> popupFrame;
    pf::Ref<pf::ui::Widget> contentWidget;
    pf::Ref<pf::SceneObject> reverseButton;
    bool isOpen = false;

private:
    void FindChildren();
    // The layout against the research room's panel.
    void Reset();
    void Play(const char* state);
};
