/*
 * Lays out a two-button message popup, wires its buttons and runs the step its caller supplied.
 * BuildTemplate creates the parts under fixed names and Init looks them up by those same names, so
 * a rename has to be made in both. ShowPopup stores the text and both callbacks before it
 * activates the object, and each click handler deactivates the object before it runs its callback.
 */
#include "story/commands/mode/ZuUIT_SimplePopup.h"

#include "core/app/ZuObjectFinder.h"
#include "core/text/LocalizationDB.h"
#include "platform/canvas/Button.h"
#include "platform/canvas/Image.h"
#include "platform/canvas/RawImage.h"
#include "platform/canvas/Text.h"
#include "platform/engine/RectTransform.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/TemplateBuilder.h"
#include "platform/engine/Transform.h"
#include "story/commands/mode/KestoCustomUIButton.h"

namespace ZovuzaPass::Story {

namespace {

// Both buttons are 220 wide with their positions 260 apart (-130 and 130), which leaves a gap of
// 40 between them.
void SimplePopupButton(pf::SceneObject& popup, const char* name, const char* labelName, float x) {
    pf::SceneObject* button = pf::CreateChild(popup, name, pf::TemplateRoot::UI);
    ZuUIT_BasePopup::Place(*button, x, -120.f, 220.f, 72.f);
    button->AddComponent<pf::canvas::Image>();
    button->AddComponent<KestoCustomUIButton>();
    pf::CreateChild(*button, labelName, pf::TemplateRoot::UI)->AddComponent<pf::canvas::Text>();
    pf::CreateChild(*button, "Tx_Deco", pf::TemplateRoot::UI)->AddComponent<pf::canvas::RawImage>();
}

} // namespace

void ZuUIT_SimplePopup::BuildTemplate(pf::SceneObject& screen) {
    pf::SceneObject* object = pf::CreateChild(screen, "UIT_SimplePopup", pf::TemplateRoot::UI);
    Place(*object, 0.f, 0.f, 640.f, 360.f);
    BuildFrame(*object);
    pf::CreateChild(*object, "TextLabel", pf::TemplateRoot::UI)->AddComponent<pf::canvas::Text>();
    SimplePopupButton(*object, "ConfirmButton", "ConfirmLabel", -130.f);
    SimplePopupButton(*object, "CancelButton", "CancelLabel", 130.f);
    object->AddComponent<ZuUIT_SimplePopup>();
}

void ZuUIT_SimplePopup::Init() {
    if (pf::SceneObject* label = Part("TextLabel"))
        _textLabel = pf::Ref<pf::canvas::Text>(label->GetComponent<pf::canvas::Text>());
    pf::ui::Atlas* lobby = Atlas(LOBBY_ATLAS);
    const struct {
        const char* button;
        const char* label;
        const char* key;
    } buttons[] = {{"ConfirmButton", "ConfirmLabel", "확인"}, {"CancelButton", "CancelLabel", "취소"}};
    // Filled in the order of the table above: index 0 is confirm and index 1 is cancel, and the
    // click wiring below relies on that. A button that is not found leaves its slot null and is
    // skipped.
    pf::SceneObject* found[2] = {nullptr, nullptr};
    for (int i = 0; i < 2; ++i) {
        found[i] = Part(buttons[i].button);
        if (!found[i]) continue;
        SetSprite(found[i], "Btn_Price", lobby, true);
        if (pf::SceneObject* label = ZuObjectFinder::FindChild(found[i], buttons[i].label))
            if (auto* text = label->GetComponent<pf::canvas::Text>()) text->SetText(LocalizationDB::Dynamic(buttons[i].key));
        SetDeco(found[i]);
    }
    pf::SceneObject* close = Part("Button_Close");
    // A repeated Init refreshes labels and sprites but must not add the handlers again, or one
    // click would run them twice.
    if (!clicksAttached_) {
        clicksAttached_ = true;
        if (auto* confirm = found[0] ? found[0]->GetComponent<pf::canvas::Button>() : nullptr)
            confirm->onClick().Add(this, &ZuUIT_SimplePopup::OnClickConfirmButton);
        for (pf::SceneObject* cancel : {found[1], close})
            if (auto* button = cancel ? cancel->GetComponent<pf::canvas::Button>() : nullptr)
                button->onClick().Add(this, &ZuUIT_SimplePopup::OnClickCancelButton);
    }
    ZuUIT_BasePopup::Init();
}

void ZuUIT_SimplePopup::ShowPopup(const std::string& message, std::function<void()> applyCallback,
                                  std::function<void()> cancelCallback) {
    if (_textLabel) _textLabel->SetText(WithLineBreaks(message));
    // Both steps are replaced at each showing, so an empty callback clears the one left from the
    // previous message and its button then only closes the popup.
    _bindApplyCallback = std::move(applyCallback);
    _bindCancelCallback = std::move(cancelCallback);
    gameObject()->SetActive(true);
}

void ZuUIT_SimplePopup::OnClickConfirmButton() {
    // Hidden before the step runs: hiding afterwards would close a message that the step itself
    // has just opened.
    gameObject()->SetActive(false);
    // Copied: the step may open the popup again with steps of its own.
    if (const std::function<void()> apply = _bindApplyCallback) apply();
}

void ZuUIT_SimplePopup::OnClickCancelButton() {
    gameObject()->SetActive(false);
    // The local copy keeps the running function alive if the step calls ShowPopup, which
    // overwrites the member.
    if (const std::function<void()> cancel = _bindCancelCallback) cancel();
}

std::string ZuUIT_SimplePopup::p_message() const { return _textLabel ? _textLabel->text() : std::string(); }

} // namespace ZovuzaPass::Story
