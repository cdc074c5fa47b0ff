/*
 * Builds the message templates and carries a message from its template to the result screen.
 * Initialize sets the text, binds the button and joins the scene's bus, so it has to run before an
 * event can bring the message up; the confirm click then posts the next event and hides the
 * object. The base does this work for the three kinds, which differ through the virtuals for text,
 * sound, logging, target screen and parameters.
 */
#include "expedition/screens/result/ZuUIP_ResultUI_Message.h"

#include <utility>

#include "core/sound/ZuSoundManager.h"
#include "core/text/LocalizationDB.h"
#include "expedition/session/scene/ZuPvEEventIds.h"
#include "expedition/session/scene/ZuPvEScene.h"
#include "platform/engine/Object.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/TemplateBuilder.h"
#include "platform/engine/Transform.h"
#include "platform/ui/Label.h"
#include "platform/ui/Panel.h"
#include "platform/ui/Sprite.h"
#include "ui/TemplateParts.h"
#include "ui/base/ZuUIButton.h"

namespace Duskwarden::PvE {

void ZuUIP_ResultUI_MessageBase::BuildTemplate(pf::SceneObject& root) {
    root.AddComponent<pf::ui::Panel>();
    pf::CreateChild(root, "Label", pf::TemplateRoot::UI)->AddComponent<pf::ui::Label>();
    pf::SceneObject* confirm =
        dw::templates::Hit<pf::ui::Sprite>(root, "Button_Confirm", 0.f, -200.f, 200, 80, 5, pf::TemplateRoot::UI)
            ->gameObject();
    pf::CreateChild(*confirm, "Label_Confirm", pf::TemplateRoot::UI)->AddComponent<pf::ui::Label>();
}

void ZuUIP_ResultUI_Message_Win::BuildTemplate(pf::SceneObject& root) {
    ZuUIP_ResultUI_MessageBase::BuildTemplate(root);
    root.AddComponent<ZuUIP_ResultUI_Message_Win>();
}

void ZuUIP_ResultUI_Message_Lose::BuildTemplate(pf::SceneObject& root) {
    ZuUIP_ResultUI_MessageBase::BuildTemplate(root);
    root.AddComponent<ZuUIP_ResultUI_Message_Lose>();
}

void ZuUIP_ResultUI_Message_Lose_DDAY::BuildTemplate(pf::SceneObject& root) {
    ZuUIP_ResultUI_MessageBase::BuildTemplate(root);
    root.AddComponent<ZuUIP_ResultUI_Message_Lose_DDAY>();
}

void ZuUIP_ResultUI_MessageBase::Initialize() {
    SetLabel(transform(), "Label", LocalizationDB::LoadText(LabelKey()));
    // The click holds a handle and tests it when pressed, so a click after the component is gone
    // does nothing.
    pf::Ref<ZuUIP_ResultUI_MessageBase> self(this);
    if (pf::SceneObject* confirm = ZuUIButton::EventClick(gameObject(), "Button_Confirm", [self] {
            if (self) self->OnClick_Btn_Confirm();
        }))
        SetLabel(confirm->transform(), "Label_Confirm", LocalizationDB::LoadText("확인"));
    // The flag keeps a second Initialize from joining twice. Without a bus it stays false, so a
    // later Initialize can still join.
    if (!_registered && ZuPvEScene::p_sEventMgr()) {
        ZuPvEScene::AddReceiver(this);
        _registered = true;
    }
}

void ZuUIP_ResultUI_MessageBase::OnDestroy() {
    // Leaves only a bus this object joined and that still exists.
    if (_registered && ZuPvEScene::p_sEventMgr()) ZuPvEScene::RemoveReceiver(this);
    _registered = false;
}

void ZuUIP_ResultUI_MessageBase::OnEvent(Duskwarden::Event::ZuEventMessage eventMessage) {
    if (eventMessage.eventId != static_cast<std::int32_t>(ZuE_EVENT_MESSAGE_ID::SHOW_GAME_RESULT_UI_MESSAGE)) {
        if (LogsOtherEvents()) Duskwarden::Event::LogNotDefinedEvent(eventMessage);
        return;
    }
    SetActive(true);
    PlayShowSound();
}

void ZuUIP_ResultUI_MessageBase::OnClick_Btn_Confirm() {
    // Sender first, then receiver. The all-dead message posts to 21003 with the parameter 1, the
    // deadline message to the same screen with 2, the won message to 21002 with none.
    ZuPvEScene::RegistEvent(static_cast<std::int32_t>(ZuE_EVENT_MESSAGE_ID::SHOW_GAME_RESULT_UI), objId(),
                            ResultScreenId(), ResultScreenParams());
    SetActive(false);
}

void ZuUIP_ResultUI_Message_Win::PlayShowSound() {
    ZuSoundManager::Instance().StopBgm();
    ZuSoundManager::Instance().PlayFx(ZuE_SOUND_FX_TYPE::WIN);
}

void ZuUIP_ResultUI_Message_Lose::PlayShowSound() {
    ZuSoundManager::Instance().StopBgm();
    ZuSoundManager::Instance().PlayFx(ZuE_SOUND_FX_TYPE::EFFECT_DEAD);
}

} // namespace Duskwarden::PvE
