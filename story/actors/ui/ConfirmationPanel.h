#pragma once
// The yes/no dialog other panels wait on. While visible it blocks every
// story input; its answer is taken at the end of the frame in which the
// player clicked, and the dialog then hides itself.
//
// Decided:
// - A request while one is pending answers false at once, without showing
//   anything: the caller takes it as declined.
// - A dialog destroyed or deactivated while a request waits answers that
//   request false, so no caller waits for a player who can no longer answer.
// - A click given while no request waits (the dialog shown by other means)
//   answers nothing later: each request starts without an answer.
#include <memory>
#include <optional>
#include <string>

#include "platform/canvas/Text.h"
#include "platform/engine/Object.h"
#include "platform/engine/Routine.h"
#include "platform/engine/Task.h"
#include "platform/lib/Event.h"
#include "story/actors/ui/ManagedUIKinds.h"
#include "story/actors/ui/ScriptableControls.h"

namespace Kestrova {

class ConfirmationPanel : public KestroCommon::ScriptableUIBehaviour, public IConfirmationUI {
public:
    ConfirmationPanel() { isVisibleOnCreate = false; }
    // Settings and references only: a copy is neither asked nor subscribed.
    ConfirmationPanel(const ConfirmationPanel& other)
        : ScriptableUIBehaviour(other), messageText(other.messageText), confirmButton(other.confirmButton),
          cancelButton(other.cancelButton) {}

    pf::Ref<pf::canvas::Text> messageText;
    pf::Ref<KestroCommon::ScriptableLabeledButton> confirmButton;
    pf::Ref<KestroCommon::ScriptableLabeledButton> cancelButton;

    pf::Task<bool> ConfirmAsync(const std::string& message) override;
    // Only while the dialog is visible.
    void Confirm();
    void Cancel();

    // The answer given and not yet taken.
    const std::optional<bool>& UserConfirmed() const { return userConfirmed_; }

    void RemapClonedReferences(const std::function<pf::Object*(pf::Object*)>& remap) override;

protected:
    void OnCreate() override;
    void OnShow() override;
    void OnHide() override;
    void OnRemove() override;

private:
    void Unsubscribe();
    // Tests for the answer at the end of every frame while a request waits.
    pf::Routine AwaitAnswer();
    void Answer(bool confirmed);

    std::optional<bool> userConfirmed_;
    std::shared_ptr<pf::TaskCompletionSource<bool>> pending_;
    bool registered_ = false;
    // The buttons subscribed to, so a button destroyed on its own is not touched.
    pf::Ref<KestroCommon::ScriptableLabeledButton> subscribedConfirm_, subscribedCancel_;
    pf::EventToken confirmToken_{}, cancelToken_{};
};

// The dialog's buttons: their label is the managed text LabelText of the
// "UIConfirmationDialogue" category, written at creation and again on every
// change of locale while the button is active.
class ConfirmationDialogueButton : public KestroCommon::ScriptableLabeledButton {
public:

    static constexpr const char* LabelCategory = "UIConfirmationDialogue";

protected:
    virtual const std::string& LabelValue() const = 0;
    void OnCreate() override;
    void OnShow() override;
    void OnHide() override;

private:
    void WriteLabel();

    bool subscribed_ = false;
    pf::EventToken localeToken_{};
};

class ConfirmationConfirmButton : public ConfirmationDialogueButton {
public:
    static constexpr const char* FullTypeName = "Kestrova.ConfirmationConfirmButton";
    static std::string LabelText;

protected:
    const std::string& LabelValue() const override { return LabelText; }
};

class ConfirmationCancelButton : public ConfirmationDialogueButton {
public:
    static constexpr const char* FullTypeName = "Kestrova.ConfirmationCancelButton";
    static std::string LabelText;

protected:
    const std::string& LabelValue() const override { return LabelText; }
};

} // namespace Kestrova
