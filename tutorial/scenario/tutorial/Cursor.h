#pragma once
// The scenario method `cursor` (group "Tutorial"): one step of the tutorial
// cursor (CursorUI) per job: move it onto a HUD control or a position marker,
// show or hide it, wait for the player's tap on it, caption, pulse, hit-area
// size, or show it only. Blocking. Every job shares one cursor screen, made
// from "Tutorial_Cursor" under the interpreter's object (named "Cursor") when
// the first method object is made and again after it was destroyed.
//
// Decided:
// - A HUD panel missing when the method object is made leaves its targets
//   unset; a `move` onto such a target is logged and keeps the cursor where
//   it is (it still lasts its `ms`), so the group can be loaded before every
//   battle panel exists.
// - The search area takes its widget's size, else its box collider's.
// - A `click` step whose cursor screen is gone ends (logged) instead of
//   waiting for a tap that no screen can take.
// - A missing cursor template is logged; every step then ends as it would
//   without effect.
#include <string>

#include "platform/engine/Object.h"
#include "tutorial/scenario/ScenarioMethod.h"

namespace pf {
class SceneObject;
class Transform;
} // namespace pf
namespace pf::ui {
class Widget;
}

namespace Scenario {

class CursorUI;

namespace ScenarioMethods::Tutorial {

class Cursor : public ScenarioMethod {
public:
    static constexpr const char* kScreenName = "Cursor";

    Cursor();
    std::string GetID() const override { return "cursor"; }
    bool IsBlockMethod() const override { return true; }
    void Start(JobContext& context) override;
    bool Update(JobContext& context) override;
    // Destroys the shared cursor screen.
    void Release() override;

    // The shared cursor screen, or none.
    static CursorUI* Screen();

    pf::Ref<pf::ui::Widget> fieldBtn1;
    pf::Ref<pf::SceneObject> searchCollider;
    pf::Ref<pf::Transform> lighthouse;
    pf::Ref<pf::ui::Widget> popupConfirm;
    pf::Ref<pf::ui::Widget> popupCreate;
    pf::Ref<pf::Transform> corpseItemParent;
    pf::Ref<pf::ui::Widget> corpseItemSlot1;
    pf::Ref<pf::ui::Widget> corpseItemSlot2;
    pf::Ref<pf::ui::Widget> corpseItemSlot3;

    std::string type;
    double endTime = 0;

private:
    static void EnsureScreen();
    void StartMove(JobContext& context, CursorUI& screen);

    inline static pf::Ref<pf::SceneObject> screenObject_;
    inline static pf::Ref<CursorUI> screen_;
};

} // namespace ScenarioMethods::Tutorial
} // namespace Scenario
