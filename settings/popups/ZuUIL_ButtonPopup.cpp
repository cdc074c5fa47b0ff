#include "settings/popups/ZuUIL_ButtonPopup.h"

#include "platform/engine/SceneObject.h"
#include "platform/engine/TemplateBuilder.h"
#include "platform/engine/Transform.h"
#include "platform/ui/Label.h"
#include "platform/ui/Table.h"
#include "ui/ZuUIComponent.h"
#include "ui/base/ZuUIButton.h"

namespace {

pf::SceneObject* ButtonPopupChild(pf::SceneObject& parent, const std::string& name) {
    return pf::CreateChild(parent, name, pf::TemplateRoot::UI);
}

} // namespace

void ZuUIL_ButtonPopup::BuildTemplate(pf::SceneObject& root) {
    pf::SceneObject* table = ButtonPopupChild(root, "Table");
    table->AddComponent<pf::ui::Table>();
    for (int i = 0; i < BUTTON_COUNT; ++i) {
        pf::SceneObject* button = ButtonPopupChild(*table, "Btn_" + std::to_string(i));
        button->AddComponent<ZuUIButton>();
        ButtonPopupChild(*button, "Label")->AddComponent<pf::ui::Label>();
    }
    ButtonPopupChild(root, "Btn_Close");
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
