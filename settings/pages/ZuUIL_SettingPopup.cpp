#include "settings/pages/ZuUIL_SettingPopup.h"

#include "core/text/LocalizationDB.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/TemplateBuilder.h"
#include "platform/engine/Transform.h"
#include "platform/ui/Label.h"
#include "platform/ui/Panel.h"
#include "platform/ui/Sprite.h"
#include "settings/pages/ZuUIL_Setting_Basic.h"
#include "settings/pages/ZuUIL_Setting_Game.h"
#include "settings/pages/ZuUIL_Setting_Steam.h"
#include "ui/TemplateParts.h"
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
    float x; // the tab's place in the row along the popup's top
};
constexpr SettingTab kSettingTabs[] = {{"Btn_Basic", "기본 설정", ZuE_SettingType::Basic, -360.f},
                                       {"Btn_Game", "게임 설정", ZuE_SettingType::Game, -140.f},
                                       {"Btn_Steam", "PC 설정", ZuE_SettingType::Steam, 80.f}};

// The popup's window on the 1280 x 720 screen: the title and the row of tabs
// at its top, the close button at its top right corner, the chosen page
// below the tabs.
constexpr float kSettingTabsY = 220.f;
constexpr float kSettingPageY = -50.f;
constexpr int kSettingTabDepth = 10;

} // namespace

void ZuUIL_SettingPopup::BuildTemplate(pf::SceneObject& root) {
    // A panel of its own, which takes the popups' next depth when shown, so
    // the popup draws and takes touches above the lobby's screens and bar.
    root.AddComponent<pf::ui::Panel>();
    // The window under the controls takes a touch between them, so nothing
    // beneath the popup answers it.
    dw::templates::Hit<pf::ui::Sprite>(root, "Window", 0, 0, 1080, 680, 0, pf::TemplateRoot::UI);
    dw::templates::Caption(root, "Label_SettingTitle", 0, 300, kSettingTabDepth);
    for (const SettingTab& tab : kSettingTabs) {
        auto* button = dw::templates::Hit<pf::ui::Sprite>(root, tab.button, tab.x, kSettingTabsY, 200, 80,
                                                          kSettingTabDepth, pf::TemplateRoot::UI);
        pf::SceneObject& object = *button->gameObject();
        dw::templates::Caption(object, "Label", 0, 0, kSettingTabDepth + 1);
        // The marker the tab group shows on the chosen tab, with its title.
        pf::SceneObject* selected = SettingPopupChild(object, "Selected");
        auto* marker = selected->AddComponent<pf::ui::Sprite>();
        marker->SetDimensions(200, 80);
        marker->SetDepth(kSettingTabDepth + 2);
        dw::templates::Caption(*selected, "Label_SelectTitle", 0, 0, kSettingTabDepth + 3);
    }
    ZuUIL_Setting_Basic::BuildPage(*dw::templates::Place(root, "Basic", 0, kSettingPageY, pf::TemplateRoot::UI));
    ZuUIL_Setting_Game::BuildPage(*dw::templates::Place(root, "Game", 0, kSettingPageY, pf::TemplateRoot::UI));
    ZuUIL_Setting_Steam::BuildPage(*dw::templates::Place(root, "Steam", 0, kSettingPageY, pf::TemplateRoot::UI));
    dw::templates::Hit<pf::ui::Sprite>(root, "Btn_Close", 480, 300, 60, 60, kSettingTabDepth, pf::TemplateRoot::UI);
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
