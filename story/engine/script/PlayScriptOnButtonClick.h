#pragma once
// A story screen's button that plays a named script, or runs a few script
// lines written into the component, when clicked. The button is not
// interactive while a click is handled.
//
// Decided:
// - Lines written into the component honour their conditions ("if"), like
//   every other played command: a command whose condition is false is
//   skipped. A condition that cannot be evaluated, or a text that does not
//   parse, is logged and ends that click; the button comes back either way.
#include <memory>
#include <string>

#include "platform/canvas/Button.h"
#include "platform/engine/ScriptBehaviour.h"
#include "platform/engine/Task.h"
#include "platform/lib/Event.h"

namespace Kestrova {

class PlayScriptOnButtonClick : public pf::ScriptBehaviour {
public:
    // Set in the scene.
    std::string scriptName;
    std::string scriptText;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    // The click's whole handling; completes when it is over.
    pf::Task<void> OnButtonClickAsync();

private:
    // Neither touches the component after its first wait: a line may take
    // the button's screen away, and the lines after it still run.
    pf::Task<void> PlayScriptTextAsync();
    pf::Task<void> PlayNamedScriptAsync();

    pf::Ref<pf::canvas::Button> button_;
    pf::EventToken clickToken_;
};

} // namespace Kestrova
