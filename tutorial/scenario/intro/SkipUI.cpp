/*
 * Asks the player whether to skip a scenario and remembers a yes until Reset. Awake finds the
 * panel and registers this object with the back key; without a panel the button counts as hidden
 * and no question opens. The answer comes back through a callback that sets skipFlag, which
 * GetSkipFlag hands to whoever polls it.
 */
#include "tutorial/scenario/intro/SkipUI.h"

#include "core/app/BackKeyControl.h"
#include "core/app/BackKeyStatus.h"
#include "core/log/ZuLogger.h"
#include "core/text/LocalizationDB.h"
#include "platform/engine/BoxCollider.h"
#include "platform/engine/Input.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/TemplateBuilder.h"
#include "platform/ui/Label.h"
#include "platform/ui/Panel.h"
#include "platform/ui/Sprite.h"
#include "ui/popup/PopUpControl.h"

namespace Scenario {

void SkipUI::Awake() {
    ComponentInstance<SkipUI>::Awake();
    uiPanel = pf::Ref<pf::ui::Panel>(GetComponent<pf::ui::Panel>());
    BackKeyControl::SetScenarioSkip(gameObject(), this);
}

bool SkipUI::IsSkipable() const {
    const pf::ui::Panel* panel = uiPanel.Get();
    return panel && panel->Alpha() > 0.f;
}

void SkipUI::SetAlpha(float alpha) {
    if (pf::ui::Panel* panel = uiPanel.Get()) panel->SetAlpha(alpha);
}

void SkipUI::ShowSkipPopUp() {
    // At alpha 0 a click ends here, before the back key's status changes.
    if (!IsSkipable()) return;
    // Tells the back key that a question is open, so its next press only
    // closes the question.
    dw::BackKeyStatusInScence() = BackKeyStatus::QUIT;
    PopUpControl* popup = PopUpControl::inst();
    if (!popup) {
        ZuLogger::LogError("[SkipUI] no popup asks the skip question");
        return;
    }
    // The answer can arrive long after this call has returned, so the callback holds a Ref and
    // checks it instead of using a raw pointer.
    const pf::Ref<SkipUI> self(this);
    popup->CustomSimplePopup(PopUpControl::ButtonCountType::TWO, PopUpControl::PopupTitleType::NOTITLE,
                             LocalizationDB::Dynamic("알림"), desc_, "예", "아니오",
                             [self] {
                                 if (SkipUI* skip = self.Get()) skip->skipFlag = true;
                             },
                             {});
}

bool SkipUI::IsOnClickedBackKey() const { return pf::Input::GetKeyUp(pf::KeyCode::Escape); }

// Drops the question's text along with the flag, so SetDesc has to run again before the next
// question.
void SkipUI::Reset() {
    skipFlag = false;
    desc_.clear();
    SetAlpha(0.f);
}

void SkipUI::BuildTemplate(pf::SceneObject& root) {
    root.AddComponent<pf::ui::Panel>()->SetAlpha(0.f);
    root.AddComponent<pf::ui::Sprite>()->SetDimensions(140, 60);
    root.AddComponent<pf::BoxCollider>()->SetSize(pf::Vector3(140.f, 60.f, 0.f));
    pf::SceneObject* label = pf::CreateChild(root, "Label_Skip", pf::TemplateRoot::UI);
    label->AddComponent<pf::ui::Label>()->SetDimensions(120, 40);
    root.AddComponent<SkipUI>();
}

} // namespace Scenario
