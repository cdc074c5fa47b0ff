/*
 * Shows the link state of the provider the player signed in with. Awake fixes the provider, its
 * pair of texts and the label to write; OnEnable then reads the identity and passes the result to
 * SetEnable, which redraws the button. Awake therefore has to run first, or SetEnable would work
 * with an unset label, empty texts and the provider NONE.
 */
#include "settings/popups/ZuUIL_SocialButton.h"

#include "core/app/ZuNetworkManager.h"
#include "core/text/LocalizationDB.h"
#include "data/player/ZuPlayerInfo.h"
#include "net/api/ApiConstants.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/TemplateBuilder.h"
#include "platform/engine/Transform.h"
#include "platform/ui/Label.h"
#include "ui/TemplateParts.h"
#include "ui/ZuUIComponent.h"
#include "ui/base/ZuUIButton.h"

namespace {

pf::SceneObject* SocialChild(pf::SceneObject& parent, const char* name) {
    return pf::CreateChild(parent, name, pf::TemplateRoot::UI);
}

std::string SocialText(const char* key) { return LocalizationDB::Dynamic(key); }

} // namespace

// Email gives the same text for both states, so its label reads alike whether linked or not.
// Providers without a case of their own, NONE among them, fall back to the general on and off
// texts.
ZuUIL_SocialButton::Texts ZuUIL_SocialButton::TextsOf(AuthProvider provider) {
    switch (provider) {
    case AuthProvider::GOOGLE: return {SocialText("구글연결됨"), SocialText("구글연결안됨")};
    case AuthProvider::APPLE: return {SocialText("게임센터연결됨"), SocialText("게임센터연결안됨")};
    case AuthProvider::EMAIL: return {ApiConstants::connectEmail(), ApiConstants::connectEmail()};
    case AuthProvider::STEAM: return {SocialText("스팀연결됨"), SocialText("스팀연결안됨")};
    case AuthProvider::DMM: return {SocialText("DMM연결됨"), SocialText("DMM연결안됨")};
    case AuthProvider::WECHAT: return {SocialText("WECHAT연결됨"), ""};
    case AuthProvider::QQ:
    case AuthProvider::MOBTECH_QQ: return {SocialText("QQ연결됨"), ""};
    case AuthProvider::PANDREL_IOS:
    case AuthProvider::PANDREL_ANDROID: return {"Quenford_Connected", ""};
    case AuthProvider::MOBTECH_SMS: return {SocialText("SMS연결됨"), ""};
    default: return {SocialText("켜짐"), SocialText("꺼짐")};
    }
}

void ZuUIL_SocialButton::BuildTemplate(pf::SceneObject& root) {
    // One of the two shows, by the signed-in provider, at the same place.
    for (const char* name : {"Btn_Connected", "Btn_Google"}) dw::templates::Button(root, name, 0, 0, 10);
    root.AddComponent<ZuUIL_SocialButton>();
}

void ZuUIL_SocialButton::Awake() {
    pf::Transform* self = transform();
    goBtnConnected = pf::Ref<pf::SceneObject>(ZuUIComponent::FindChildObject(self, "Btn_Connected"));
    goBtnGoogle = pf::Ref<pf::SceneObject>(ZuUIComponent::FindChildObject(self, "Btn_Google"));
    pf::Ref<ZuUIL_SocialButton> me(this);
    // Both buttons lead to the same handler, and a child the template lacks is skipped.
    for (pf::SceneObject* button : {goBtnConnected.Get(), goBtnGoogle.Get()})
        if (button)
            ZuUIButton::EventClick(button, [me] {
                if (me) me->OnClick_Btn_Connected();
            });
    provider = ZuNetworkManager::Instance().GetAuthProvider();
    const Texts texts = TextsOf(provider);
    Init(texts.on, texts.off);
    // The label is searched for under the button that SetEnable will show for this provider, so
    // the text does not land on the hidden one. The choice must stay in step with the two
    // SetActive calls there.
    pf::SceneObject* holder = provider == AuthProvider::GOOGLE ? goBtnGoogle.Get() : goBtnConnected.Get();
    lblDesc = pf::Ref<pf::ui::Label>(holder ? ZuUIComponent::FindComponent<pf::ui::Label>(holder->transform(), "Label", true)
                                            : nullptr);
}

void ZuUIL_SocialButton::OnEnable() {
    const auto& identity = ZuPlayerInfo::Get().p_userIdentity();
    // A missing identity counts as not linked, as a guest's does.
    SetEnable(identity && identity->authProvider != AuthProvider::GUEST);
}

void ZuUIL_SocialButton::Init(const std::string& on, const std::string& off) {
    onText = on;
    offText = off;
}

// The flag picks only the text. Which button shows depends on the provider alone: GOOGLE turns
// goBtnGoogle on and goBtnConnected off, and every other value does the reverse.
void ZuUIL_SocialButton::SetEnable(bool on) {
    ZuUIComponent::SetLabel(lblDesc.Get(), on ? onText : offText);
    ZuUIComponent::SetActive(goBtnGoogle.Get(), provider == AuthProvider::GOOGLE);
    ZuUIComponent::SetActive(goBtnConnected.Get(), provider != AuthProvider::GOOGLE);
}
