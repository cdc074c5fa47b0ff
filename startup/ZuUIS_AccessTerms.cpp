/*
 * Runs the consent step as two toggles that share one finish check. Show binds the buttons, writes
 * the texts and paints both buttons; a click flips its flag and repaints. Each repaint goes
 * through SetButtonColor, which ends in FinishWhenAgreed, so painting is also what can close the
 * box and run the callback. BuildAccessTermsBox makes the children that Show later looks up by
 * name.
 */
#include "startup/ZuUIS_AccessTerms.h"

#include <string>
#include <utility>

#include "core/app/ZuObjectFinder.h"
#include "core/text/LocalizationControl.h"
#include "core/text/LocalizationDB.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/TemplateBuilder.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"
#include "ui/base/ZuUIButton.h"

namespace {

// A missing parent, child or label is passed over silently, so an incomplete box still shows with
// the texts it has room for.
void SetLabel(pf::SceneObject* parent, const char* name, const std::string& text) {
    if (!parent) return;
    if (pf::SceneObject* child = ZuObjectFinder::FindChild(parent, name))
        if (auto* label = child->GetComponent<pf::ui::Label>()) label->SetText(text);
}

} // namespace

void ZuUIS_AccessTerms::Awake() { gameObject()->SetActive(false); }

void ZuUIS_AccessTerms::Show(Callback finishCallBack) {
    gameObject()->SetActive(true);
    _call = std::move(finishCallBack);
    // Has to be reset before the buttons are coloured below, because colouring can already finish
    // a box whose flags were both set earlier.
    _finished = false;
    pf::SceneObject* self = gameObject();
    _goBTN_1 = ZuUIButton::EventClick(self, "BTN_AccessTerms_1", [this] { OnClick_AccessTerms_1(); },
                                      ZuE_SOUND_FX_TYPE::NONE);
    SetLabel(_goBTN_1, "Label", LocalizationDB::Dynamic("동의합니다"));
    _goBTN_2 = ZuUIButton::EventClick(self, "BTN_AccessTerms_2", [this] { OnClick_AccessTerms_2(); },
                                      ZuE_SOUND_FX_TYPE::NONE);
    SetLabel(_goBTN_2, "Label", LocalizationDB::Dynamic("동의합니다"));

    pf::SceneObject* terms = ZuObjectFinder::FindChild(self, "AccessTerms_1");
    SetLabel(terms, "Label_AccessTerms_Subtitle", LocalizationDB::Dynamic("이용약관"));
    SetLabel(terms, "Label_AccessTerms_Desc",
             LocalizationControl::GetTextData(eTextPath_01::Lobby_LUI, eTextPath_02::Setting_Info, "Terms_Desc"));
    pf::SceneObject* privacy = ZuObjectFinder::FindChild(self, "AccessTerms_2");
    SetLabel(privacy, "Label_AccessTerms_Subtitle", LocalizationDB::Dynamic("개인정보 보호정책"));
    SetLabel(privacy, "Label_AccessTerms_Desc",
             LocalizationControl::GetTextData(eTextPath_01::Lobby_LUI, eTextPath_02::Setting_Info, "Personal_Desc"));

    // With both flags already true, this first call hides the box and runs the callback; the
    // second then finds _finished set and only recolours.
    SetButtonColor(_goBTN_1, _bTerms_1);
    SetButtonColor(_goBTN_2, _bTerms_2);
}

void ZuUIS_AccessTerms::SetButtonColor(pf::SceneObject* button, bool active) {
    if (button)
        if (auto* sprite = button->GetComponent<pf::ui::Sprite>()) sprite->SetSpriteName(active ? "Btn_Main" : "Btn_Gray");
    // Runs even when the button or its sprite is missing, so agreement does not depend on the
    // artwork.
    FinishWhenAgreed();
}

void ZuUIS_AccessTerms::FinishWhenAgreed() {
    if (!_bTerms_1 || !_bTerms_2 || _finished) return;
    // Set before the callback so that a repaint from inside it cannot finish the same Show again.
    _finished = true;
    gameObject()->SetActive(false);
    if (_call) _call();
}

void ZuUIS_AccessTerms::OnClick_AccessTerms_1() {
    // The flag flips before the repaint, since the finish check reads both flags: with the second
    // already true, this click completes the box.
    _bTerms_1 = !_bTerms_1;
    SetButtonColor(_goBTN_1, _bTerms_1);
}

void ZuUIS_AccessTerms::OnClick_AccessTerms_2() {
    _bTerms_2 = !_bTerms_2;
    SetButtonColor(_goBTN_2, _bTerms_2);
}

void BuildAccessTermsBox(pf::SceneObject& box) {
    // These names have to match the ones Show searches for; a renamed child would simply stay
    // unlabelled or unbound.
    for (const char* name : {"AccessTerms_1", "AccessTerms_2"}) {
        pf::SceneObject* document = pf::CreateChild(box, name, pf::TemplateRoot::UI);
        pf::CreateChild(*document, "Label_AccessTerms_Subtitle", pf::TemplateRoot::UI)->AddComponent<pf::ui::Label>();
        pf::CreateChild(*document, "Label_AccessTerms_Desc", pf::TemplateRoot::UI)->AddComponent<pf::ui::Label>();
    }
    for (const char* name : {"BTN_AccessTerms_1", "BTN_AccessTerms_2"}) {
        pf::SceneObject* button = pf::CreateChild(box, name, pf::TemplateRoot::UI);
        // Grey matches the flags' initial false until Show paints the real state.
        button->AddComponent<pf::ui::Sprite>()->SetSpriteName("Btn_Gray");
        pf::CreateChild(*button, "Label", pf::TemplateRoot::UI)->AddComponent<pf::ui::Label>();
    }
}
