/*
 * Shows a popup that either takes a typed code or displays a given one with a countdown. _OnCreate
 * gathers the template's parts once, and _SetData picks the mode for each showing: an empty code
 * opens the field and the OK and Cancel buttons, any other code locks the field and shows the
 * timer. OK passes the typed text to the caller's callback. The countdown runs as a named routine
 * over expireSeconds, started by SetTimer and stopped by that name on new data and on closing.
 */
#include "settings/popups/ZuUIL_CodeInputPopup.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "core/text/LocalizationDB.h"
#include "platform/engine/BoxCollider.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/TemplateBuilder.h"
#include "platform/engine/Transform.h"
#include "platform/engine/Wait.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Label.h"
#include "platform/ui/Table.h"
#include "platform/ui/Panel.h"
#include "platform/ui/Sprite.h"
#include "ui/TemplateParts.h"
#include "ui/ZuUIComponent.h"
#include "ui/base/ZuUIButton.h"

namespace {

// Places the controls above the window sprite, which has depth 0.
constexpr int kCodeInputDepth = 10;

pf::SceneObject* CodeInputChild(pf::SceneObject& parent, const char* name) {
    return pf::CreateChild(parent, name, pf::TemplateRoot::UI);
}

// Yields an empty reference when the root is null, so callers test the result instead of the root.
template <class T>
pf::Ref<T> CodeInputFind(pf::SceneObject* root, const char* name) {
    return pf::Ref<T>(root ? ZuUIComponent::FindComponent<T>(root->transform(), name, true) : nullptr);
}

// The label with its text, shown only when there is one.
void CodeInputShowText(pf::ui::Label* label, const std::string& text) {
    ZuUIComponent::SetLabel(label, text);
    ZuUIComponent::SetActive(label, !text.empty());
}

} // namespace

void ZuUIL_CodeInputPopup::BuildTemplate(pf::SceneObject& root) {
    // A panel of its own, which takes the popups' next depth when shown, so
    // the popup draws and takes touches above the settings popup it opens from.
    root.AddComponent<pf::ui::Panel>();
    // The window under the controls takes a touch between them, so nothing
    // beneath the popup answers it.
    dw::templates::Hit<pf::ui::Sprite>(root, "Window", 0, 0, 900, 600, 0, pf::TemplateRoot::UI);
    // The texts, the field, the countdown and the buttons stacked down the
    // middle of the screen; the close button at the window's top right corner.
    pf::SceneObject* table = dw::templates::CentredColumn(root, "Table", 0, 0)->gameObject();
    for (const char* name : {"Label_Title", "Label_SubTitle", "Label_Contents"})
        CodeInputChild(*table, name)->AddComponent<pf::ui::Label>()->SetDepth(kCodeInputDepth);
    auto* field = dw::templates::Hit<pf::ui::Sprite>(*table, "Input", 0, 0, 400, 60, kCodeInputDepth,
                                                     pf::TemplateRoot::UI);
    pf::SceneObject* inputObject = field->gameObject();
    inputObject->AddComponent<pf::ui::InputField>()->label =
        pf::Ref<pf::ui::Label>(CodeInputChild(*inputObject, "Label")->AddComponent<pf::ui::Label>());
    CodeInputChild(*table, "Label_Timer")->AddComponent<pf::ui::Label>()->SetDepth(kCodeInputDepth);
    // Both buttons hang under this one object, so _SetData shows or hides the pair by switching it
    // alone.
    pf::SceneObject* buttons = CodeInputChild(*table, "Button");
    dw::templates::Button(*buttons, "Btn_OK", -110, 0, kCodeInputDepth);
    dw::templates::Button(*buttons, "Btn_Cancel", 110, 0, kCodeInputDepth);
    dw::templates::Hit<pf::ui::Sprite>(root, "Btn_Close", 420, 260, 60, 60, kCodeInputDepth, pf::TemplateRoot::UI);
    root.AddComponent<ZuUIL_CodeInputPopup>();
}

void ZuUIL_CodeInputPopup::_OnCreate() {
    pf::SceneObject* self = gameObject();
    lblTitle = CodeInputFind<pf::ui::Label>(self, "Label_Title");
    lblSubTitle = CodeInputFind<pf::ui::Label>(self, "Label_SubTitle");
    lblContents = CodeInputFind<pf::ui::Label>(self, "Label_Contents");
    lblTimer = CodeInputFind<pf::ui::Label>(self, "Label_Timer");
    tb = CodeInputFind<pf::ui::Table>(self, "Table");
    input = CodeInputFind<pf::ui::InputField>(self, "Input");
    // The collider is kept beside the field because the two are enabled and disabled together.
    boxInput = input ? pf::Ref<pf::BoxCollider>(input->gameObject()->GetComponent<pf::BoxCollider>())
                     : pf::Ref<pf::BoxCollider>();
    goButton = pf::Ref<pf::SceneObject>(ZuUIComponent::FindChildObject(self->transform(), "Button"));
    SetCloseButton("Btn_Close");

    pf::Ref<ZuUIL_CodeInputPopup> me(this);
    pf::SceneObject* ok = ZuUIButton::EventClick(self, "Btn_OK", [me] {
        if (me) me->OnClick_Btn_OK();
    });
    pf::SceneObject* cancel = ZuUIButton::EventClick(self, "Btn_Cancel", [me] {
        if (me) me->OnClick_Btn_Cancel();
    });
    // Each button is captioned only if EventClick returned its object.
    if (ok) ZuUIComponent::SetLabel(ok->transform(), "Label", LocalizationDB::Dynamic(OK_KEY));
    if (cancel) ZuUIComponent::SetLabel(cancel->transform(), "Label", LocalizationDB::Dynamic(CANCEL_KEY));
}

void ZuUIL_CodeInputPopup::_SetData(const std::any& data) {
    const auto* given = std::any_cast<dw::ZuCodeInputInfo>(&data);
    // The pointer form of any_cast gives null for data of another type, so wrong data closes the
    // popup instead of throwing.
    if (!given) {
        Close();
        return;
    }
    // New data can arrive while an earlier countdown runs. Two routines would each lower
    // expireSeconds, and the time would drop two seconds per second.
    StopRoutine("ProcessExpireTime");
    info = *given;
    CodeInputShowText(lblTitle.Get(), info.title);
    CodeInputShowText(lblSubTitle.Get(), info.subTitle);
    CodeInputShowText(lblContents.Get(), info.contents);
    validTimeLeft = info.time;

    // The code alone selects the mode: "" means the user types one, "AB12" means that text is
    // shown read-only.
    const bool entry = info.code.empty();
    // This must come before SetTimer, which goes by the label's active state to decide whether to
    // count.
    ZuUIComponent::SetActive(lblTimer.Get(), !entry);
    ZuUIComponent::SetActive(goButton.Get(), entry);
    if (pf::ui::InputField* field = input.Get()) {
        field->SetEnabled(entry);
        field->SetValue(info.code);
    }
    if (pf::BoxCollider* box = boxInput.Get()) box->SetEnabled(entry);
    SetTimer();
    // Laid out last, when the texts and the set of visible parts are settled.
    if (pf::ui::Table* table = tb.Get()) table->Reposition();
}

void ZuUIL_CodeInputPopup::_Close() { StopRoutine("ProcessExpireTime"); }

void ZuUIL_CodeInputPopup::OnClick_Btn_OK() {
    // Taken before closing: a callback may open this popup again.
    const auto callback = info.callback;
    // Also read before closing, so the callback gets the text as the user left it. A missing field
    // gives an empty string.
    const std::string typed = input ? input->Value() : std::string();
    Close();
    // The text is passed on unchecked, even when empty; a popup opened without a callback just
    // closes.
    if (callback) callback(typed);
}

// Builds the time first, then sets it into the timer sentence. 125 gives 2 minutes and 5 seconds,
// 120 gives 2 minutes and 0 seconds, and 45 gives seconds alone. Zero or less puts the expired
// text in place of the time.
std::string ZuUIL_CodeInputPopup::TimerText(int secondsLeft) {
    if (secondsLeft <= 0) return LocalizationDB::StringFormat(TIMER_KEY, LocalizationDB::Dynamic(EXPIRED_KEY));
    const int minutes = secondsLeft / 60;
    const int seconds = secondsLeft % 60;
    std::string time;
    if (minutes >= 1) time = LocalizationDB::StringFormat(MINUTES_KEY, minutes) + " ";
    time += LocalizationDB::StringFormat(SECONDS_KEY, seconds);
    return LocalizationDB::StringFormat(TIMER_KEY, time);
}

// Rounds the time up and starts the count: 59.2 becomes 60 and shows as 1 minute 0 seconds. A
// negative time is raised to 0, which shows the expired text and starts no routine.
void ZuUIL_CodeInputPopup::SetTimer() {
    // In entry mode the label is hidden, so no countdown starts.
    if (!lblTimer || !lblTimer->gameObject()->ActiveSelf()) return;
    // Whole seconds left; a part second still counts as one.
    expireSeconds = std::max(0, static_cast<int>(std::ceil(validTimeLeft)));
    ZuUIComponent::SetLabel(lblTimer.Get(), TimerText(expireSeconds));
    // The name given here is the one _SetData and _Close stop the routine by, so all three must
    // agree.
    if (expireSeconds > 0) StartRoutine(ProcessExpireTime(), "ProcessExpireTime");
}

// Waits before lowering the count, since SetTimer has already shown the first value. From 2 it
// waits, shows 1, waits again, shows the expired text and ends. The popup stays open after that.
pf::Routine ZuUIL_CodeInputPopup::ProcessExpireTime() {
    while (expireSeconds > 0) {
        co_await pf::WaitForSeconds(1.0f);
        --expireSeconds;
        ZuUIComponent::SetLabel(lblTimer.Get(), TimerText(expireSeconds));
    }
}
