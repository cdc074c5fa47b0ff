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
#include "platform/ui/Table.h"
#include "platform/ui/Panel.h"
#include "ui/TemplateParts.h"
#include "ui/ZuUIComponent.h"
#include "ui/base/ZuUIButton.h"

namespace {

constexpr int kRewardPopupDepth = 10;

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
    // A panel of its own, which takes the popups' next depth when shown, so
    // the popup draws and takes touches above the screen that gave the reward.
    root.AddComponent<pf::ui::Panel>();
    // The window under the message and buttons takes a touch between them,
    // so nothing beneath the popup answers it.
    dw::templates::Hit<pf::ui::Sprite>(root, "Window", 0, 0, 800, 560, 0, pf::TemplateRoot::UI);
    // The message and the reward's icon in the middle, OK below them, the
    // close button at the window's top right corner.
    pf::SceneObject* pivot = dw::templates::CentredColumn(root, TABLE, 0, 60)->gameObject();
    MakeChild(*pivot, "Label_Title")->AddComponent<pf::ui::Label>()->SetDepth(kRewardPopupDepth);
    MakeChild(*pivot, "Label_Desc")->AddComponent<pf::ui::Label>()->SetDepth(kRewardPopupDepth);
    MakeChild(*pivot, "Sprite_RewardIcon")->AddComponent<pf::ui::Sprite>()->SetDepth(kRewardPopupDepth);
    dw::templates::Button(root, OK_BUTTON, 0, -200, kRewardPopupDepth);
    dw::templates::Hit<pf::ui::Sprite>(root, CLOSE_BUTTON, 340, 240, 60, 60, kRewardPopupDepth,
                                       pf::TemplateRoot::UI);
    MakeChild(*root.transform()->Find(CLOSE_BUTTON)->gameObject(), "Label")->AddComponent<pf::ui::Label>();
    root.AddComponent<ZuUIL_RewardPopup>();
}

void ZuUIL_RewardPopup::_OnCreate() {
    pf::SceneObject* self = gameObject();
    _table = Find<pf::ui::Table>(self, TABLE);
    _titleLabel = Find<pf::ui::Label>(self, "Label_Title");
    _descriptionLabel = Find<pf::ui::Label>(self, "Label_Desc");
    _iconSprite = Find<pf::ui::Sprite>(self, "Sprite_RewardIcon");
    pf::Ref<ZuUIL_RewardPopup> me(this);
    if (pf::SceneObject* ok = ZuUIComponent::FindChildObject(self->transform(), OK_BUTTON)) {
        ZuUIButton::EventClick(ok, [me] {
            if (me) me->OnClickOk();
        });
        ZuUIComponent::SetLabel(ok->transform(), "Label", LocalizationDB::Dynamic("확인"));
    }
    if (pf::SceneObject* close = ZuUIComponent::FindChildObject(self->transform(), CLOSE_BUTTON))
        ZuUIButton::EventClick(close, [me] {
            if (me) me->Close();
        });
}

void ZuUIL_RewardPopup::_SetData(const std::any& data) {
    const auto* given = std::any_cast<ZuRewardInfo>(&data);
    if (!given) return;
    // A reward shown over another one replaces it; the earlier action is
    // dropped, since its reward is no longer what closing answers.
    _info = *given;
    ShowText(_titleLabel.Get(), _info.title);
    ShowText(_descriptionLabel.Get(), _info.description);
    auto* resources = dw::RoleOf<dw::CoreResources>();
    pf::ui::Atlas* atlas = resources && !_info.atlas.empty() ? resources->LoadAtlas(_info.atlas) : nullptr;
    if (atlas)
        ZuUIComponent::SetSprite(_iconSprite.Get(), atlas, _info.spriteName, true);
    else
        ZuUIComponent::SetSprite(_iconSprite.Get(), _info.spriteName, true);
    if (pf::ui::Table* table = _table.Get()) table->Reposition();
}

void ZuUIL_RewardPopup::OnClickOk() { Close(); }

void ZuUIL_RewardPopup::_Close() {
    // Taken first: the action may open this popup again with a new reward.
    const std::function<void()> action = std::move(_info.closeAction);
    _info.closeAction = nullptr;
    if (action) action();
}
