/*
 * Fills and runs the popup that shows one mail's texts, its reward and up to two action buttons.
 * BuildTemplate lays out the objects and _OnCreate finds them again by name, so a name changed in
 * one must change in the other. _SetData stores the two actions and hides what the mail leaves
 * empty. A button click takes its action, clears both, runs it and then closes; _Close looks at
 * the first action again, so the clearing keeps it from running twice.
 */
#include "features/social/mail/ZuUIL_MailBoxRewardPopup.h"

#include <utility>

#include "core/app/CoreResources.h"
#include "core/app/Roles.h"
#include "core/text/LocalizationDB.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/TemplateBuilder.h"
#include "platform/engine/Transform.h"
#include "platform/lib/EnumTable.h"
#include "platform/ui/Grid.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Table.h"
#include "platform/ui/Panel.h"
#include "ui/TemplateParts.h"
#include "ui/ZuUIComponent.h"
#include "ui/base/ZuUIButton.h"

namespace {

// Texts, icon and buttons stand at 10, above the window at 0, and the count at 11 so that it draws
// over the icon.
constexpr int kMailPopupDepth = 10;

pf::SceneObject* MailPopupChild(pf::SceneObject& parent, const char* name) {
    return pf::CreateChild(parent, name, pf::TemplateRoot::UI);
}

template <class T>
pf::Ref<T> MailPopupFind(pf::SceneObject* root, const char* name) {
    // A null root or a missing child gives an empty reference, which the later code checks before
    // use.
    return pf::Ref<T>(root ? ZuUIComponent::FindComponent<T>(root->transform(), name, true) : nullptr);
}

// A label without text is hidden rather than left blank; a missing label is skipped.
void MailPopupShowText(pf::ui::Label* label, const std::string& text) {
    if (!label) return;
    ZuUIComponent::SetActive(label->gameObject(), !text.empty());
    ZuUIComponent::SetLabel(label, text);
}

void MailPopupShow(pf::SceneObject* object, bool shown) {
    if (object) object->SetActive(shown);
}

} // namespace

void ZuUIL_MailBoxRewardPopup::BuildTemplate(pf::SceneObject& root) {
    // A panel of its own, which takes the popups' next depth when shown, so
    // the popup draws and takes touches above the mailbox.
    root.AddComponent<pf::ui::Panel>();
    // The window under the message and buttons takes a touch between them,
    // so nothing beneath the popup answers it.
    dw::templates::Hit<pf::ui::Sprite>(root, "Window", 0, 0, 800, 560, 0, pf::TemplateRoot::UI);
    // The message and the reward in the middle, the buttons side by side below.
    pf::SceneObject* pivot = dw::templates::CentredColumn(root, "MessagePivot", 0, 60)->gameObject();
    MailPopupChild(*pivot, "Label_Title")->AddComponent<pf::ui::Label>()->SetDepth(kMailPopupDepth);
    MailPopupChild(*pivot, "Label_Desc")->AddComponent<pf::ui::Label>()->SetDepth(kMailPopupDepth);
    pf::SceneObject* reward = MailPopupChild(*pivot, "Reward");
    MailPopupChild(*reward, "Sprite_RewardIcon")->AddComponent<pf::ui::Sprite>()->SetDepth(kMailPopupDepth);
    MailPopupChild(*reward, "Label_RewardCount")->AddComponent<pf::ui::Label>()->SetDepth(kMailPopupDepth + 1);
    // The row starts 110 left of the centre and its second button lies 220 further on, so the two
    // stand at -110 and 110.
    pf::SceneObject* row = dw::templates::Place(root, "Button", -110, -200, pf::TemplateRoot::UI);
    row->AddComponent<pf::ui::Grid>()->cellWidth = 220.f;
    dw::templates::Button(*row, OK_BUTTON, 0, 0, kMailPopupDepth);
    dw::templates::Button(*row, CANCEL_BUTTON, 220, 0, kMailPopupDepth);
    root.AddComponent<ZuUIL_MailBoxRewardPopup>();
}

void ZuUIL_MailBoxRewardPopup::_OnCreate() {
    pf::SceneObject* self = gameObject();
    _table = MailPopupFind<pf::ui::Table>(self, "MessagePivot");
    _grid = MailPopupFind<pf::ui::Grid>(self, "Button");
    _title = MailPopupFind<pf::ui::Label>(self, "Label_Title");
    _desc = MailPopupFind<pf::ui::Label>(self, "Label_Desc");
    _count = MailPopupFind<pf::ui::Label>(self, "Label_RewardCount");
    _icon = MailPopupFind<pf::ui::Sprite>(self, "Sprite_RewardIcon");
    _rewardRow = pf::Ref<pf::SceneObject>(ZuUIComponent::FindChildObject(self->transform(), "Reward"));
    // The click handlers keep this checked reference instead of a bare this, so a click that finds
    // it empty does nothing.
    pf::Ref<ZuUIL_MailBoxRewardPopup> me(this);
    _ok = pf::Ref<pf::SceneObject>(ZuUIComponent::FindChildObject(self->transform(), OK_BUTTON));
    if (pf::SceneObject* ok = _ok.Get()) {
        ZuUIButton::EventClick(ok, [me] {
            if (me) me->OnClickOk();
        });
        ZuUIComponent::SetLabel(ok->transform(), "Label", LocalizationDB::Dynamic("확인"));
    }
    _cancel = pf::Ref<pf::SceneObject>(ZuUIComponent::FindChildObject(self->transform(), CANCEL_BUTTON));
    if (pf::SceneObject* cancel = _cancel.Get()) {
        ZuUIButton::EventClick(cancel, [me] {
            if (me) me->OnClickCancel();
        });
        // The second button reads "delete" in Korean, although its object is named for cancelling:
        // it runs the second action and does not merely leave the popup.
        ZuUIComponent::SetLabel(cancel->transform(), "Label", LocalizationDB::Dynamic("삭제"));
    }
}

void ZuUIL_MailBoxRewardPopup::_SetData(const std::any& data) {
    // The pointer form of any_cast gives null for another type instead of throwing; the popup then
    // keeps its earlier texts and actions.
    const auto* info = std::any_cast<ZuMailBoxRewardInfo>(&data);
    if (!info) return;
    _call_1 = info->p_call_1;
    _call_2 = info->p_call_2;
    _closeRunsFirst = info->p_closeRunsFirst;
    MailPopupShowText(_title.Get(), info->p_title);
    MailPopupShowText(_desc.Get(), info->p_desc);
    ZuUIComponent::SetLabel(_count.Get(), info->p_count);
    // The row holds both the icon and the count, so an empty count hides the two together.
    MailPopupShow(_rewardRow.Get(), !info->p_count.empty());
    // A button shows only when it has an action. With p_call_1 alone the popup has one button, the
    // case in which p_closeRunsFirst can take effect.
    MailPopupShow(_ok.Get(), static_cast<bool>(_call_1));
    MailPopupShow(_cancel.Get(), static_cast<bool>(_call_2));
    auto* resources = dw::RoleOf<dw::CoreResources>();
    pf::ui::Atlas* atlas =
        resources && info->p_atlasType ? resources->LoadAtlas(PfEnumTable(*info->p_atlasType).ToString(*info->p_atlasType))
                                       : nullptr;
    // Without an atlas type, the resources role or a loaded atlas, the sprite is set by its name
    // alone.
    if (atlas)
        ZuUIComponent::SetSprite(_icon.Get(), atlas, info->p_sprName, false);
    else
        ZuUIComponent::SetSprite(_icon.Get(), info->p_sprName, false);
    if (pf::ui::Sprite* icon = _icon.Get()) ZuUIComponent::SetActive(icon->gameObject(), !info->p_sprName.empty());
    // The layouts run last, once it is settled which labels and buttons are shown.
    if (pf::ui::Table* table = _table.Get()) table->Reposition();
    if (pf::ui::Grid* grid = _grid.Get()) grid->Reposition();
}

void ZuUIL_MailBoxRewardPopup::OnClickOk() {
    std::function<void()> action = std::move(_call_1);
    // A moved-from std::function may still hold something, so it is set to null explicitly. Both
    // actions are forgotten before the call, which leaves nothing for _Close to run.
    _call_1 = nullptr;
    _call_2 = nullptr;
    if (action) action();
    Close();
}

void ZuUIL_MailBoxRewardPopup::OnClickCancel() {
    std::function<void()> action = std::move(_call_2);
    _call_1 = nullptr;
    _call_2 = nullptr;
    if (action) action();
    Close();
}

void ZuUIL_MailBoxRewardPopup::_Close() {
    std::function<void()> action = std::move(_call_1);
    // Worked out before the second action is cleared, since its absence is part of the test. A
    // receive with one action and the flag set runs here on the back key; after a click on OK the
    // first action is already null and nothing runs.
    const bool runs = action && !_call_2 && _closeRunsFirst;
    _call_1 = nullptr;
    _call_2 = nullptr;
    if (runs) action();
}
