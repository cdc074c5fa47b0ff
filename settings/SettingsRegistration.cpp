#include "settings/SettingsRegistration.h"

#include <memory>

#include "battle/session/hud/BattleKeyControl.h"
#include "core/app/CoreSupportDesk.h"
#include "core/app/Roles.h"
#include "settings/HelpShiftObject.h"
#include "settings/AdvertReward.h"
#include "settings/Ingame_StateMachine.h"
#include "settings/pages/ZuUIL_SettingPopup.h"
#include "settings/pages/ZuUIL_Setting_Basic.h"
#include "settings/pages/ZuUIL_Setting_Game.h"
#include "settings/popups/ZuUIL_CodeInputPopup.h"
#include "platform/engine/TemplateBuilder.h"
#include "platform/engine/TypeRegistry.h"

namespace {

// The battle's key control: the desktop build's state machine of the keys.
class SettingsBattleKeyControl : public dw::BattleKeyControl {
public:
    void InitKeyControl() override { Ingame_StateMachine::Instance()->Init(); }
};

// The support desk's FAQ views.
class SettingsSupportDesk : public dw::CoreSupportDesk {
public:
    void ShowSingleFAQ(const std::string& publishId) override { HelpShiftObject::Instance().OnShowSingleFAQ(publishId); }
    void ShowFAQs() override { HelpShiftObject::Instance().onShowFAQsClick(); }
    void ShowFAQSection(const std::string& sectionId) override { HelpShiftObject::Instance().onShowFAQSection(sectionId); }
};

} // namespace

void RegisterSettings() {
    dw::SetRole<dw::CoreSupportDesk>(std::make_unique<SettingsSupportDesk>());
    dw::SetRole<dw::BattleKeyControl>(std::make_unique<SettingsBattleKeyControl>());
    // --- the settings popup and its pages ---
    pf::TypeRegistry::Register<ZuUIL_SettingPopup>("ZuUIL_SettingPopup");
    pf::TypeRegistry::Register<ZuUIL_Setting_Basic>("ZuUIL_Setting_Basic");
    pf::TypeRegistry::Register<ZuUIL_Setting_Game>("ZuUIL_Setting_Game");
    pf::RegisterTemplate(ZuUIL_SettingPopup::TEMPLATE_NAME, &ZuUIL_SettingPopup::BuildTemplate, pf::TemplateRoot::UI);
    // --- the code popup ---
    pf::TypeRegistry::Register<ZuUIL_CodeInputPopup>("ZuUIL_CodeInputPopup");
    pf::RegisterTemplate(ZuUIL_CodeInputPopup::TEMPLATE_NAME, &ZuUIL_CodeInputPopup::BuildTemplate,
                         pf::TemplateRoot::UI);
    // --- the rewarded advert's revival ---
    dw::ExpectRole<dw::AdvertReward>("dw::AdvertReward");
}
