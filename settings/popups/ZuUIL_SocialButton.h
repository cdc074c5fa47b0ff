#pragma once
// The account-linking button: which provider the player signed in with,
// on "Btn_Google" for Google and on "Btn_Connected" for any other provider,
// its label the provider's on text while the account is linked (not a
// guest's) and its off text otherwise. The provider is read once, when the
// button is created; the linked state each time it becomes active.
#include <string>

#include "core/config/ModelEnums.h"
#include "platform/engine/Object.h"
#include "platform/engine/ScriptBehaviour.h"

namespace pf {
class SceneObject;
namespace ui {
class Label;
}
} // namespace pf

class ZuUIL_SocialButton : public pf::ScriptBehaviour {
public:
    using AuthProvider = Duskwarden::Model::AuthProvider;

    struct Texts {
        std::string on;
        std::string off;
    };
    // The provider's on and off texts.
    static Texts TextsOf(AuthProvider provider);

    static void BuildTemplate(pf::SceneObject& root);

    void Awake() override;
    void OnEnable() override;

    void Init(const std::string& on, const std::string& off);
    void SetEnable(bool on);
    void OnClick_Btn_Connected() {}

    pf::ui::Label* p_lblDesc() const { return lblDesc.Get(); }

private:
    pf::Ref<pf::ui::Label> lblDesc;
    std::string onText;
    std::string offText;
    AuthProvider provider = AuthProvider::NONE;
    pf::Ref<pf::SceneObject> goBtnConnected;
    pf::Ref<pf::SceneObject> goBtnGoogle;
};
