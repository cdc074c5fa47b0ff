#pragma once
// The scripted first battle unlocks the battle screen step by step: the
// methods of the group "Tutorial" that switch single HUD controls
// (ingameUIControl) and drive the low-health warning overlay
// (tutoAssertEffect, its screen AssertUI). Both block and end at once.
//
// TutorialHud finds the HUD's parts by the names the battle panels keep
// fixed (panel, then a child path under it); the other tutorial methods use
// it for their own lookups.
//
// Decided:
// - The tutorial-mode trim of the field commands' small buttons (their
//   strip "FieldCommand/Buttons" set to half its width, its anchors and the
//   remember button's cleared) is made once per strip: every job makes a new
//   IngameUIControl, and halving again at each would shrink the strip away.
// - A HUD part missing when a method is made leaves that control out (an
//   error line when a job switches it); the other controls still work, and
//   registering the group never fails over one missing part.
#include <string>
#include <string_view>

#include "platform/engine/Object.h"
#include "platform/engine/ScriptBehaviour.h"
#include "tutorial/scenario/ScenarioMethod.h"

namespace pf {
class SceneObject;
namespace ui {
class Panel;
class Sprite;
class Widget;
} // namespace ui
} // namespace pf

namespace Scenario::ScenarioMethods::Tutorial {

namespace TutorialHud {
// The descendant of the panel's object at the path ("A/B", names split at
// "/"); none when the panel or the child is missing.
pf::SceneObject* Find(const pf::Component* panel, std::string_view path);
template <class T>
T* Find(const pf::Component* panel, std::string_view path);
// Switches the colliders a tap hits on the object (the UI camera's box and
// the 2D box); nothing when it has none.
void SetColliders(pf::SceneObject* object, bool enabled);
} // namespace TutorialHud

class IngameUIControl : public ScenarioMethod {
public:
    IngameUIControl();
    std::string GetID() const override { return "ingameUIControl"; }
    bool IsBlockMethod() const override { return true; }
    void Start(JobContext& context) override;

    pf::Ref<pf::ui::Sprite> runBtn;
    pf::Ref<pf::ui::Sprite> fieldBtn1, fieldBtn2, fieldBtn3;
    pf::Ref<pf::ui::Sprite> potentialBtn;
    pf::Ref<pf::ui::Widget> fieldCommand;
    pf::Ref<pf::ui::Panel> panelStatusIcon;
    pf::Ref<pf::ui::Widget> chatBtn_widget, aliveBtn_widget, emoji_widget;
    pf::Ref<pf::ui::Sprite> itemInfoBtn1, itemInfoBtn2, itemInfoBtn3;
    pf::Ref<pf::ui::Sprite> navigatorOpenBtn, navigatorOpenBtnBg;
    pf::Ref<pf::ui::Sprite> makeItemTargetBtn;
    pf::Ref<pf::ui::Sprite> makeItemPlaceBtn[2];
    pf::Ref<pf::ui::Sprite> giveUpInfo;

private:
    // "true" turns the sprite normal and touchable, "false" grey and
    // untouchable; false for any other value (logged, nothing changes).
    static bool SwitchSprite(pf::ui::Sprite* sprite, const std::string& enable, const char* name);
    // The same for the touch only.
    static bool SwitchWidget(pf::ui::Widget* widget, const std::string& enable, const char* name);
    static void LogEnable(const std::string& enable);
    void TrimForTutorial();

    // The strip the tutorial-mode trim was made on.
    inline static pf::Ref<pf::ui::Widget> trimmedButtons;
};

// The warning overlay: the sprite "Health" that points at low health. Once a
// frame it puts the warning away when a battle runs and the player has
// 30 health and 20 stamina or more.
class AssertUI : public pf::ScriptBehaviour {
public:
    void Awake() override;
    void Update() override;
    // Activates or deactivates "Health" (only when its state differs).
    void SetHealthAssert(bool enable);
    // "Health" fully transparent.
    void Hide();

    pf::Ref<pf::ui::Sprite> healthAssert;
};

// type="health": enable="true" shows the low-health warning, anything else
// hides it. Release hides the overlay and destroys it.
class TutoAssertEffect : public ScenarioMethod {
public:
    TutoAssertEffect();
    std::string GetID() const override { return "tutoAssertEffect"; }
    bool IsBlockMethod() const override { return true; }
    void Start(JobContext& context) override;
    void Release() override;

    static AssertUI* p_assertUI() { return assertUI.Get(); }
    // The template "Assert": a panel with the hidden warning sprite "Health".
    static void BuildTemplate(pf::SceneObject& root);

private:
    static void EnsureScreen();
    inline static pf::Ref<pf::SceneObject> assertObject;
    inline static pf::Ref<AssertUI> assertUI;
};

} // namespace Scenario::ScenarioMethods::Tutorial

#include "platform/engine/SceneObject.h"

template <class T>
T* Scenario::ScenarioMethods::Tutorial::TutorialHud::Find(const pf::Component* panel, std::string_view path) {
    pf::SceneObject* object = Find(panel, path);
    return object ? object->GetComponent<T>() : nullptr;
}
