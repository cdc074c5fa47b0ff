#include "story/commands/mode/ZuUIT_SimplePopup.h"

#include "core/text/LocalizationDB.h"
#include "platform/canvas/Button.h"
#include "platform/canvas/Text.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Transform.h"

namespace ZovuzaPass::Story {

namespace {

template <class T>
T* PartAt(pf::Transform* parent, std::string_view path) {
    pf::Transform* part = parent->Find(path);
    return part ? part->gameObject()->GetComponent<T>() : nullptr;
}

std::string WithLineBreaks(std::string text) {
    for (std::size_t at = text.find("\\n"); at != std::string::npos; at = text.find("\\n", at + 1))
        text.replace(at, 2, "\n");
    return text;
}

} // namespace

void ZuUIT_SimplePopup::Init() {
    _textLabel = pf::Ref<pf::canvas::Text>(PartAt<pf::canvas::Text>(transform(), "TextLabel"));
    if (auto* label = PartAt<pf::canvas::Text>(transform(), "ConfirmButton/ConfirmLabel"))
        label->SetText(LocalizationDB::Dynamic("확인"));
    if (auto* label = PartAt<pf::canvas::Text>(transform(), "CancelButton/CancelLabel"))
        label->SetText(LocalizationDB::Dynamic("취소"));
    if (clicksAttached_) return;
    clicksAttached_ = true;
    if (auto* confirm = PartAt<pf::canvas::Button>(transform(), "ConfirmButton"))
        confirm->onClick().Add(this, &ZuUIT_SimplePopup::OnClickConfirmButton);
    for (const char* name : {"CancelButton", "Button_Close"})
        if (auto* cancel = PartAt<pf::canvas::Button>(transform(), name))
            cancel->onClick().Add(this, &ZuUIT_SimplePopup::OnClickCancelButton);
}

void ZuUIT_SimplePopup::ShowPopup(const std::string& message, std::function<void()> applyCallback,
                                  std::function<void()> cancelCallback) {
    if (_textLabel) _textLabel->SetText(WithLineBreaks(message));
    _bindApplyCallback = std::move(applyCallback);
    _bindCancelCallback = std::move(cancelCallback);
    gameObject()->SetActive(true);
}

void ZuUIT_SimplePopup::OnClickConfirmButton() {
    gameObject()->SetActive(false);
    // Copied: the step may open the popup again with steps of its own.
    if (const std::function<void()> apply = _bindApplyCallback) apply();
}

void ZuUIT_SimplePopup::OnClickCancelButton() {
    gameObject()->SetActive(false);
    if (const std::function<void()> cancel = _bindCancelCallback) cancel();
}

std::string ZuUIT_SimplePopup::p_message() const { return _textLabel ? _textLabel->text() : std::string(); }

} // namespace ZovuzaPass::Story
