#pragma once
// The panel that lets the player type the value of a script variable: a
// summary, a text field, and a submit button that works only once the field
// holds more than blanks. Submitting sets the variable and, when asked,
// plays the script on from the next command.
//
// Decided:
// - The submit handler itself refuses a blank text as well, and runs once
//   per showing: a second click while the player moves on changes nothing.
#include <string>

#include "platform/canvas/Button.h"
#include "platform/canvas/InputField.h"
#include "platform/canvas/Text.h"
#include "platform/engine/Object.h"
#include "platform/lib/Event.h"
#include "story/actors/ui/ManagedUIKinds.h"
#include "story/actors/ui/ScriptableUIBehaviour.h"

namespace Kestrova {

class CustomVariableManager;
class ScriptPlayer;

class VariableInputPanel : public KestroCommon::ScriptableUIBehaviour, public IVariableInputUI {
public:
    VariableInputPanel() { isVisibleOnCreate = false; }
    VariableInputPanel(const VariableInputPanel& other)
        : ScriptableUIBehaviour(other), inputField(other.inputField), summaryText(other.summaryText),
          submitButton(other.submitButton) {}

    pf::Ref<pf::canvas::InputField> inputField;
    pf::Ref<pf::canvas::Text> summaryText;
    pf::Ref<pf::canvas::Button> submitButton;

    void Show(const std::string& variableName, const std::string& summary, bool playOnSubmit) override;
    using ScriptableUIBehaviour::Show;

    const std::string& VariableName() const { return variableName_; }
    bool PlayOnSubmit() const { return playOnSubmit_; }

    void RemapClonedReferences(const std::function<pf::Object*(pf::Object*)>& remap) override;

protected:
    void OnCreate() override;
    void OnShow() override;
    void OnHide() override;
    void OnRemove() override;

private:
    static ScriptPlayer* Player();
    static CustomVariableManager* VariableMngr();

    void HandleInputChanged(const std::string& text);
    pf::Task<void> SubmitAsync();
    void Unsubscribe();

    std::string variableName_;
    bool playOnSubmit_ = false;
    bool submitting_ = false;
    pf::Ref<pf::canvas::Button> subscribedButton_;
    pf::Ref<pf::canvas::InputField> subscribedField_;
    pf::EventToken submitToken_{}, inputToken_{};
};

} // namespace Kestrova
