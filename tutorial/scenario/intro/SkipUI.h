#pragma once
// The scenario's skip button: a panel whose alpha is its visibility, a click
// that asks the player "skip?" in the scene's popup, and the flag a yes sets.
// The back key of the battle scenes asks the same question through it (it
// registers itself as the back key's scenario skip), so a confirmed skip
// reaches the running `skip` job either way.
//
// Hidden (alpha 0) until a `skip` "show"; a confirmed skip stays confirmed
// until Reset (a `skip` "hide" only hides the button).
#include <string>

#include "core/Hooks.h"
#include "core/app/ComponentInstance.h"
#include "platform/engine/Object.h"
#include "platform/ui/UiEvents.h"

namespace pf {
class SceneObject;
}
namespace pf::ui {
class Panel;
}

namespace Scenario {

class SkipUI : public ComponentInstance<SkipUI>, public dw::IScenarioSkip, public pf::ui::UiEvents {
public:
    SkipUI() = default;
    // A clone finds its own panel when it wakes.
    SkipUI(const SkipUI& other) : ComponentInstance<SkipUI>(other) {}

    void Awake() override;

    bool IsSkipable() const override;
    std::string desc() const override { return desc_; }
    void DoSkip() override { skipFlag = true; }

    void SetAlpha(float alpha);
    // The button's click.
    void OnClick() override { ShowSkipPopUp(); }
    // Only while the button shows: the two-button question with `desc`.
    void ShowSkipPopUp();
    bool GetSkipFlag() const { return skipFlag; }
    // The back key was released in this frame.
    bool IsOnClickedBackKey() const;
    void Reset();
    // The text (already looked up) the question asks.
    void SetDesc(std::string text) { desc_ = std::move(text); }

    // The button "SkipUI": a panel (alpha 0) with the sprite and label of
    // the button and a collider whose click reaches OnClick.
    static void BuildTemplate(pf::SceneObject& root);

    pf::Ref<pf::ui::Panel> uiPanel;
    bool skipFlag = false;

private:
    std::string desc_;
};

} // namespace Scenario
