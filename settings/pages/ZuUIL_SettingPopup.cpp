#include "settings/pages/ZuUIL_SettingPopup.h"

#include "core/text/LocalizationDB.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/TemplateBuilder.h"
#include "platform/engine/Transform.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"
#include "settings/pages/ZuUIL_Setting_Basic.h"
#include "settings/pages/ZuUIL_Setting_Game.h"
#include "settings/pages/ZuUIL_Setting_Steam.h"
#include "ui/ZuUIComponent.h"
#include "ui/widgets/ZuUITabButton.h"

namespace {

pf::SceneObject* SettingPopupChild(pf::SceneObject& parent, const char* name) {
    return pf::CreateChild(parent, name, pf::TemplateRoot::UI);
}

struct SettingTab {
    const char* button;
    const char* titleKey;
    ZuE_SettingType type;
};
constexpr SettingTab kSettingTabs[] = {{"Btn_Basic", "기본 설정", ZuE_SettingType::Basic},
                                       {"Btn_Game", "게임 설정", ZuE_SettingType::Game},
                                       {"Btn_Steam", "PC 설정", ZuE_SettingType::Steam}};

} // namespace

void ZuUIL_SettingPopup::BuildTemplate(pf::SceneObject& root) {
    SettingPopupChild(root, "Label_SettingTitle")->AddComponent<pf::ui::Label>();
    for (const SettingTab& tab : kSettingTabs) {
        pf::SceneObject* button = SettingPopupChild(root, tab.button);
        SettingPopupChild(*button, "Label")->AddComponent<pf::ui::Label>();
        // The marker the tab group shows on the chosen tab, with its title.
        pf::SceneObject* selected = SettingPopupChild(*button, "Selected");
        selected->AddComponent<pf::ui::Sprite>();
        SettingPopupChild(*selected, "Label_SelectTitle")->AddComponent<pf::ui::Label>();
    }
    ZuUIL_Setting_Basic::BuildPage(*SettingPopupChild(root, "Basic"));
    ZuUIL_Setting_Game::BuildPage(*SettingPopupChild(root, "Game"));
    ZuUIL_Setting_Steam::BuildPage(*SettingPopupChild(root, "Steam"));
    SettingPopupChild(root, "Btn_Close");
    root.AddComponent<ZuUIL_SettingPopup>();
}

void ZuUIL_SettingPopup::_OnCreate() {
    pf::SceneObject* self = gameObject();
    pf::Ref<ZuUIL_SettingPopup> me(this);
    for (const SettingTab& tab : kSettingTabs) {
        const ZuE_SettingType type = tab.type;
        pf::SceneObject* button = ZuUITabButton::EventClick(ZuE_TOOGLE_GROUP::L_Setting, self, tab.button, [me, type] {
            if (me) me->SetTabUI(type);
        });
        if (!button) continue;
        const std::string title = LocalizationDB::Dynamic(tab.titleKey);
        ZuUIComponent::SetLabel(button->transform(), "Label", title);
        ZuUIComponent::SetLabel(button->transform(), "Label_SelectTitle", title);
    }
    // The PC page is not offered.
    ZuUIComponent::SetActive(ZuUIComponent::FindChildObject(self->transform(), "Btn_Steam"), false);
    ZuUIComponent::SetLabel(self->transform(), "Label_SettingTitle", LocalizationDB::Dynamic("LOBBY_COLLAPSED_09"));
    SetCloseButton("Btn_Close");
    std::vector<ZuUIL_SettingBase*> pages;
    ZuUIComponent::FindComponentsInChild<ZuUIL_SettingBase>(self->transform(), pages);
    listTabUI.clear();
    for (ZuUIL_SettingBase* page : pages) listTabUI.emplace_back(page);
}

void ZuUIL_SettingPopup::_SetData(const std::any&) {
    ZuUITabButton::ActiveTabButtonUI(ZuE_TOOGLE_GROUP::L_Setting, kSettingTabs[0].button);
    SetTabUI(ZuE_SettingType::Basic);
}

void ZuUIL_SettingPopup::SetTabUI(ZuE_SettingType type) {
    for (const pf::Ref<ZuUIL_SettingBase>& page : listTabUI) {
        if (!page) continue;
        const bool match = page->GetSettingType() == type;
        if (!match && page->gameObject()->ActiveSelf()) page->Close();
        ZuUIComponent::SetActive(page->gameObject(), match);
        if (match) page->Show();
    }
}

void ZuUIL_SettingPopup::_Close() {
    for (const pf::Ref<ZuUIL_SettingBase>& page : listTabUI)
        if (page && page->gameObject()->ActiveSelf()) page->Close();
}

bool ZuUIL_SettingPopup::_OnBack() {
    for (const pf::Ref<ZuUIL_SettingBase>& page : listTabUI)
        if (page && page->OnBack()) return true;
    return false;
}
