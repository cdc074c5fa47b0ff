#include "settings/popups/ZuUIL_ButtonPopup.h"

#include "platform/engine/SceneObject.h"
#include "platform/engine/TemplateBuilder.h"
#include "platform/engine/Transform.h"
#include "platform/ui/Label.h"
#include "platform/ui/Table.h"
#include "platform/ui/Panel.h"
#include "platform/ui/Sprite.h"
#include "ui/TemplateParts.h"
#include "ui/ZuUIComponent.h"
#include "ui/base/ZuUIButton.h"

namespace {

constexpr int kButtonPopupDepth = 10;

pf::SceneObject* ButtonPopupChild(pf::SceneObject& parent, const std::string& name) {
    return pf::CreateChild(parent, name, pf::TemplateRoot::UI);
}

} // namespace

void ZuUIL_ButtonPopup::BuildTemplate(pf::SceneObject& root) {
    // A panel of its own, which takes the popups' next depth when shown, so
    // the list draws and takes touches above the settings popup it opens from.
    root.AddComponent<pf::ui::Panel>();
    // The window under the entries takes a touch between them, so nothing
    // beneath the popup answers it.
    dw::templates::Hit<pf::ui::Sprite>(root, "Window", 0, 0, 700, 450, 0, pf::TemplateRoot::UI);
    // The entries centred on the screen, however many columns they take.
    pf::SceneObject* table = ButtonPopupChild(root, "Table");
    auto* list = table->AddComponent<pf::ui::Table>();
    list->pivot = pf::ui::Pivot::Center;
    list->padding = pf::Vector2(10.f, 10.f);
    for (int i = 0; i < BUTTON_COUNT; ++i) {
        const std::string name = "Btn_" + std::to_string(i);
        dw::templates::Button(*table, name.c_str(), 0, 0, kButtonPopupDepth);
        table->transform()->Find(name)->gameObject()->AddComponent<ZuUIButton>();
    }
    dw::templates::Hit<pf::ui::Sprite>(root, "Btn_Close", 300, 200, 60, 60, kButtonPopupDepth, pf::TemplateRoot::UI);
    root.AddComponent<ZuUIL_ButtonPopup>();
}

void ZuUIL_ButtonPopup::_OnCreate() {
    pf::SceneObject* self = gameObject();
    tb = pf::Ref<pf::ui::Table>(ZuUIComponent::FindComponent<pf::ui::Table>(self->transform(), "Table", true));
    listButtons.clear();
    if (tb) {
        std::vector<ZuUIButton*> buttons;
        ZuUIComponent::FindComponentsInChild<ZuUIButton>(tb->transform(), buttons);
        for (ZuUIButton* button : buttons) listButtons.emplace_back(button);
    }
    SetCloseButton("Btn_Close");
}

void ZuUIL_ButtonPopup::_SetData(const std::any& data) {
    const auto* list = std::any_cast<std::vector<ZuButtonPopupInfo>>(&data);
    if (!list || list->empty()) {
        Close();
        return;
    }
    info = *list;
    for (std::size_t b = 0; b < listButtons.size(); ++b) {
        ZuUIButton* button = listButtons[b].Get();
        if (!button) continue;
        const bool used = b < info.size();
        ZuUIComponent::SetActive(button->gameObject(), used);
        if (!used) continue;
        button->EventClick(info[b].p_onClick);
        ZuUIComponent::SetLabel(button->transform(), "Label", info[b].p_text);
    }
    if (tb) {
        tb->columns = info.size() < 3 ? 1 : 2;
        tb->Reposition();
    }
}
