#include "features/social/popups/ZuUIL_RewardPopup.h"

#include <utility>

#include "core/app/CoreResources.h"
#include "core/app/Roles.h"
#include "core/text/LocalizationDB.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/TemplateBuilder.h"
#include "platform/engine/Transform.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"
#include "ui/ZuUIComponent.h"
#include "ui/base/ZuUIButton.h"

namespace {

pf::SceneObject* MakeChild(pf::SceneObject& parent, const char* name) {
    return pf::CreateChild(parent, name, pf::TemplateRoot::UI);
}

template <class T>
pf::Ref<T> Find(pf::SceneObject* root, const char* name) {
    return pf::Ref<T>(root ? ZuUIComponent::FindComponent<T>(root->transform(), name, true) : nullptr);
}

// A label shows its text, or hides when the text is empty.
void ShowText(pf::ui::Label* label, const std::string& text) {
    if (!label) return;
    ZuUIComponent::SetActive(label->gameObject(), !text.empty());
    ZuUIComponent::SetLabel(label, text);
}

} // namespace

void ZuUIL_RewardPopup::BuildTemplate(pf::SceneObject& root) {
    MakeChild(root, "Label_Title")->AddComponent<pf::ui::Label>();
    MakeChild(root, "Label_Desc")->AddComponent<pf::ui::Label>();
    MakeChild(root, "Sprite_Icon")->AddComponent<pf::ui::Sprite>();
    MakeChild(*MakeChild(root, "Button_OK"), "Label")->AddComponent<pf::ui::Label>();
    root.AddComponent<ZuUIL_RewardPopup>();
}

void ZuUIL_RewardPopup::_OnCreate() {
    pf::SceneObject* self = gameObject();
    _titleLabel = Find<pf::ui::Label>(self, "Label_Title");
    _descriptionLabel = Find<pf::ui::Label>(self, "Label_Desc");
    _iconSprite = Find<pf::ui::Sprite>(self, "Sprite_Icon");
    if (pf::SceneObject* ok = ZuUIComponent::FindChildObject(self->transform(), "Button_OK")) {
        pf::Ref<ZuUIL_RewardPopup> me(this);
        ZuUIButton::EventClick(ok, [me] {
            if (me) me->OnClickOk();
        });
        ZuUIComponent::SetLabel(ok->transform(), "Label", LocalizationDB::Dynamic("확인"));
    }
}

void ZuUIL_RewardPopup::_SetData(const std::any& data) {
    const auto* given = std::any_cast<ZuRewardInfo>(&data);
    if (!given) return;
    _info = *given;
    ShowText(_titleLabel.Get(), _info.title);
    ShowText(_descriptionLabel.Get(), _info.description);
    auto* resources = dw::RoleOf<dw::CoreResources>();
    pf::ui::Atlas* atlas = resources && !_info.atlas.empty() ? resources->LoadAtlas(_info.atlas) : nullptr;
    if (atlas)
        ZuUIComponent::SetSprite(_iconSprite.Get(), atlas, _info.spriteName, false);
    else
        ZuUIComponent::SetSprite(_iconSprite.Get(), _info.spriteName, false);
}

void ZuUIL_RewardPopup::OnClickOk() {
    // The action may open this popup again; it runs on a copy, after the close.
    const std::function<void()> action = std::move(_info.closeAction);
    _info.closeAction = nullptr;
    Close();
    if (action) action();
}
