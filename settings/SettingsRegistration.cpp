/*
 * Connects the settings module to the rest of the program at start-up. Small adapters fill roles
 * that other modules call, types and popup templates are registered under names, and roles that
 * this module uses but does not fill are declared as expected. Registering a template only passes
 * on its build function, so no popup is built here.
 */
#include "settings/SettingsRegistration.h"

#include <memory>

#include "battle/session/hud/BattleKeyControl.h"
#include "core/app/CoreSupportDesk.h"
#include "core/app/Roles.h"
#include "settings/HelpShiftObject.h"
#include "settings/AdvertReward.h"
#include "settings/Ingame_StateMachine.h"
#include "settings/debug/SettingsAdminLobby.h"
#include "settings/debug/FrameRateOverlay.h"
#include "settings/debug/LampTest.h"
#include "settings/debug/SettingsRoomInteractions.h"
#include "settings/debug/SoundTest.h"
#include "settings/debug/Test_Interaction.h"
#include "settings/debug/TestPotentialAnim.h"
#include "settings/debug/TestZone_Switch.h"
#include "settings/debug/ZuUIL_AdminPopup.h"
#include "settings/debug/testBattleManager.h"
#include "settings/pages/ZuUIL_SettingPopup.h"
#include "settings/pages/ZuUIL_Setting_Basic.h"
#include "settings/pages/ZuUIL_Setting_Game.h"
#include "settings/pages/ZuUIL_Setting_Steam.h"
#include "settings/pages/ZuUIL_Setting_SteamKeyItem.h"
#include "settings/popups/ZuUIL_ButtonPopup.h"
#include "settings/popups/ZuUIL_CodeInputPopup.h"
#include "settings/popups/ZuUIL_GameRatingPopup.h"
#include "settings/popups/ZuUIL_NickCheckPopup.h"
#include "settings/popups/ZuUIL_SocialButton.h"
#include "settings/popups/ZuUIL_TermAgreePopup.h"
#include "platform/engine/TemplateBuilder.h"
#include "platform/engine/TypeRegistry.h"

namespace {

// The battle's key control: the desktop build's state machine of the keys.
class SettingsBattleKeyControl : public dw::BattleKeyControl {
public:
    // The machine is looked up on each call because it goes with the battle scene, and a stored
    // pointer would outlive it. Calling this again for the same machine is harmless, as Init
    // returns once it is built.
    void InitKeyControl() override { Ingame_StateMachine::Instance()->Init(); }
};

// The support desk's FAQ views.
class SettingsSupportDesk : public dw::CoreSupportDesk {
public:
    // These three calls only forward to the desk facade, whose bodies are empty in this build, so
    // no FAQ view opens. The adapter keeps no state and fetches the singleton at call time.
    void ShowSingleFAQ(const std::string& publishId) override { HelpShiftObject::Instance().OnShowSingleFAQ(publishId); }
    void ShowFAQs() override { HelpShiftObject::Instance().onShowFAQsClick(); }
    void ShowFAQSection(const std::string& sectionId) override { HelpShiftObject::Instance().onShowFAQSection(sectionId); }
};

} // namespace

// Has to run before anything looks up these roles, types or templates.
void RegisterSettings() {
    // The role table takes ownership of both adapters through the unique_ptr.
    dw::SetRole<dw::CoreSupportDesk>(std::make_unique<SettingsSupportDesk>());
    dw::SetRole<dw::BattleKeyControl>(std::make_unique<SettingsBattleKeyControl>());
    // --- the settings popup and its pages ---
    // The PC tab stays hidden; its handler is reachable by name only.
    pf::TypeRegistry::Register<ZuUIL_SettingPopup>("ZuUIL_SettingPopup")
        .Method("OnClick_Btn_Steam", &ZuUIL_SettingPopup::OnClick_Btn_Steam);
    // The setting pages are registered as types only. They get no template of their own here,
    // unlike the popup registered with them.
    pf::TypeRegistry::Register<ZuUIL_Setting_Basic>("ZuUIL_Setting_Basic");
    pf::TypeRegistry::Register<ZuUIL_Setting_Game>("ZuUIL_Setting_Game");
    pf::TypeRegistry::Register<ZuUIL_Setting_Steam>("ZuUIL_Setting_Steam");
    pf::TypeRegistry::Register<ZuUIL_Setting_SteamKeyItem>("ZuUIL_Setting_SteamKeyItem");
    // The name comes from the class's own TEMPLATE_NAME, so code that opens the popup through that
    // constant cannot drift from the registration. The type and its template are separate entries,
    // and a popup registered in this function has both.
    pf::RegisterTemplate(ZuUIL_SettingPopup::TEMPLATE_NAME, &ZuUIL_SettingPopup::BuildTemplate, pf::TemplateRoot::UI);
    // --- the code popup ---
    pf::TypeRegistry::Register<ZuUIL_CodeInputPopup>("ZuUIL_CodeInputPopup");
    pf::RegisterTemplate(ZuUIL_CodeInputPopup::TEMPLATE_NAME, &ZuUIL_CodeInputPopup::BuildTemplate,
                         pf::TemplateRoot::UI);
    // --- the button list, terms and account deletion popups ---
    pf::TypeRegistry::Register<ZuUIL_ButtonPopup>("ZuUIL_ButtonPopup");
    // Follows the same pattern as the settings popup: the type first, then the build function
    // under the class's template name.
    pf::RegisterTemplate(ZuUIL_ButtonPopup::TEMPLATE_NAME, &ZuUIL_ButtonPopup::BuildTemplate, pf::TemplateRoot::UI);
    pf::TypeRegistry::Register<ZuUIL_TermAgreePopup>("ZuUIL_TermAgreePopup");
    pf::RegisterTemplate(ZuUIL_TermAgreePopup::TEMPLATE_NAME, &ZuUIL_TermAgreePopup::BuildTemplate,
                         pf::TemplateRoot::UI);
    pf::TypeRegistry::Register<ZuUIL_GameRatingPopup>("ZuUIL_GameRatingPopup");
    pf::RegisterTemplate(ZuUIL_GameRatingPopup::TEMPLATE_NAME, &ZuUIL_GameRatingPopup::BuildTemplate,
                         pf::TemplateRoot::UI);
    // Registered as a type without a template here, so it cannot be opened by a template name from
    // this function as the popups around it can.
    pf::TypeRegistry::Register<ZuUIL_SocialButton>("ZuUIL_SocialButton");
    pf::TypeRegistry::Register<ZuUIL_NickCheckPopup>("ZuUIL_NickCheckPopup");
    pf::RegisterTemplate(ZuUIL_NickCheckPopup::TEMPLATE_NAME, &ZuUIL_NickCheckPopup::BuildTemplate,
                         pf::TemplateRoot::UI);
    // --- the rewarded advert's revival ---
    dw::ExpectRole<dw::AdvertReward>("dw::AdvertReward");
    // --- the developer tools ---
    pf::TypeRegistry::Register<ZuUIL_AdminPopup>("ZuUIL_AdminPopup");
    pf::RegisterTemplate(ZuUIL_AdminPopup::TEMPLATE_NAME, &ZuUIL_AdminPopup::BuildTemplate, pf::TemplateRoot::UI);
    // Only declares that the role is needed; the object behind it is set elsewhere. The same holds
    // for the other expected roles: the advert code, for example, checks its reward role for null
    // and logs an error when it is not filled.
    dw::ExpectRole<dw::SettingsAdminLobby>("dw::SettingsAdminLobby");
    // Placed in test scenes and templates by name; no code creates them.
    pf::TypeRegistry::Register<FrameChecker>("FrameChecker");
    // For these types the string is the link to scenes and templates. A class can be renamed
    // freely only if its string stays as it is; otherwise the data that names it must change too.
    pf::TypeRegistry::Register<FPSDisplay>("FPSDisplay");
    pf::TypeRegistry::Register<LampTest>("LampTest");
    // Has no include under its own name; the type comes in through one of the debug headers above.
    pf::TypeRegistry::Register<LampEffect_Test>("LampEffect_Test");
    pf::TypeRegistry::Register<TestZone_Switch>("TestZone_Switch");
    pf::TypeRegistry::Register<TestZone_PreviewSwitch>("TestZone_PreviewSwitch");
    // The string keeps the lower-case first letter of the class name, as does testSDManager below.
    pf::TypeRegistry::Register<testBattleManager>("testBattleManager");
    pf::TypeRegistry::Register<SelectWeaponType>("SelectWeaponType");
    pf::TypeRegistry::Register<testSDManager>("testSDManager");
    pf::TypeRegistry::Register<TestPotentialAnim>("TestPotentialAnim");
    pf::TypeRegistry::Register<SoundTest>("SoundTest");
    pf::TypeRegistry::Register<Test_Interaction>("Test_Interaction");
    // A role this module uses but leaves to another module to fill.
    dw::ExpectRole<dw::SettingsRoomInteractions>("dw::SettingsRoomInteractions");
}
