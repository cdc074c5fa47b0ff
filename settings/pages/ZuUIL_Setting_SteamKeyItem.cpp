/*
 * Builds one key row from named child objects and keeps its two labels and its frame up to date.
 * Awake finds by name what BuildTemplate created, so the names in the two must match. SetData then
 * fills the labels and stores the handler that an edit click calls. Whether the row is waiting for
 * a key is kept nowhere but in the frame's active state, which Selected writes and isSelected
 * reads.
 */
#include "settings/pages/ZuUIL_Setting_SteamKeyItem.h"

#include "core/text/LocalizationDB.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/TemplateBuilder.h"
#include "platform/engine/Transform.h"
#include "platform/lib/Color.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"
#include "ui/TemplateParts.h"
#include "ui/ZuUIComponent.h"
#include "ui/base/ZuUIButton.h"

namespace {

pf::SceneObject* KeyItemChild(pf::SceneObject& parent, const char* name) {
    return pf::CreateChild(parent, name, pf::TemplateRoot::UI);
}

} // namespace

void ZuUIL_Setting_SteamKeyItem::BuildTemplate(pf::SceneObject& root) {
    // One row of the key list: the action's title, its key, and the edit
    // button at the row's right end; the frame over the row while it waits.
    dw::templates::Caption(root, "Label_Title", -300, 0, 10);
    dw::templates::Caption(root, "Label_Key", 0, 0, 10);
    dw::templates::Hit<pf::ui::Sprite>(root, "Btn_Edit", 330, 0, 160, 50, 10, pf::TemplateRoot::UI);
    dw::templates::Caption(*KeyItemChild(root, "Sprite_Frame"), "Label_Contents", 0, 0, 12);
    root.AddComponent<ZuUIL_Setting_SteamKeyItem>();
}

void ZuUIL_Setting_SteamKeyItem::Awake() {
    pf::Transform* self = transform();
    lblKey = pf::Ref<pf::ui::Label>(ZuUIComponent::FindComponent<pf::ui::Label>(self, "Label_Key", true));
    lblTitle = pf::Ref<pf::ui::Label>(ZuUIComponent::FindComponent<pf::ui::Label>(self, "Label_Title", true));
    // The click handler tests this reference first, so a click does nothing once the reference is
    // empty.
    pf::Ref<ZuUIL_Setting_SteamKeyItem> me(this);
    ZuUIButton::EventClick(gameObject(), "Btn_Edit", [me] {
        if (me) me->OnClick_Btn_Edit();
    });
    goFrame = pf::Ref<pf::SceneObject>(ZuUIComponent::FindChildObject(self, "Sprite_Frame"));
    if (goFrame)
        ZuUIComponent::SetLabel(goFrame->transform(), "Label_Contents", LocalizationDB::Dynamic("단축키를 입력하세요."));
    Selected(false);
}

void ZuUIL_Setting_SteamKeyItem::SetData(const std::string& category, const std::string& title,
                                         const std::string& keyName, SelectHandler handler) {
    catagory = category;
    ZuUIComponent::SetLabel(lblTitle.Get(), title);
    SetKey(keyName);
    call = std::move(handler);
}

void ZuUIL_Setting_SteamKeyItem::SetKey(const std::string& keyName) {
    if (!lblKey) return;
    lblKey->SetText(RenameKeyCode(keyName));
    // The comparison is with the looked-up text, so callers pass the unassigned key already
    // localized.
    const bool unassigned = keyName == LocalizationDB::Dynamic(UNASSIGNED_KEY);
    // The fallback is the same red as redColor: eb, 3d, 3e are 235, 61, 62.
    const pf::Color32 red = pf::TryParseHtmlColor(redColor).value_or(pf::Color32{235, 61, 62, 255});
    lblKey->SetColor(unassigned ? pf::Color::FromColor32(red) : pf::Color{1.0f, 1.0f, 1.0f, 1.0f});
}

// Index 5 is the character right after a leading "Alpha"; the length test returns a bare "Alpha"
// unchanged.
std::string ZuUIL_Setting_SteamKeyItem::RenameKeyCode(const std::string& keyName) {
    // "Alpha1" shows "1": the digit keys of the main block.
    if (keyName.find("Alpha") != std::string::npos && keyName.size() > 5) return keyName.substr(5, 1);
    return keyName;
}

void ZuUIL_Setting_SteamKeyItem::OnClick_Btn_Edit() {
    if (isSelected()) {
        Selected(false);
        return;
    }
    // Before SetData there is no handler, and the click does nothing.
    if (call) call(*this);
}

void ZuUIL_Setting_SteamKeyItem::Selected(bool selected) { ZuUIComponent::SetActive(goFrame.Get(), selected); }

// A row without a frame counts as not selected.
bool ZuUIL_Setting_SteamKeyItem::isSelected() const { return goFrame && goFrame->ActiveSelf(); }
