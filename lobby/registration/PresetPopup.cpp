/*
 * Makes the preset popup, its item type and three templates known to the engine under fixed names.
 * The popup's own template name is spelled out here, while the sub-tab and item names come from
 * the popup's constants, so those two follow any change made there.
 */
#include "lobby/registration/LobbyRegistrationParts.h"
#include "lobby/research/ZuUIL_Experiment_Preset_Popup.h"
#include "platform/engine/TemplateBuilder.h"
#include "platform/engine/TypeRegistry.h"

void RegisterLobbyPresetPopup() {
    pf::TypeRegistry::Register<ZuUIL_Experiment_Preset_Popup>("ZuUIL_Experiment_Preset_Popup");
    pf::TypeRegistry::Register<ZuUIL_Experiment_Preset_Popup_Item>("ZuUIL_Experiment_Preset_Popup_Item");
    pf::RegisterTemplate("UIL_Experiment_Preset_Popup", ZuUIL_Experiment_Preset_Popup::BuildTemplate);
    pf::RegisterTemplate(ZuUIL_Experiment_Preset_Popup::kSubTabTemplate,
                         ZuUIL_Experiment_Preset_Popup::BuildSubTabTemplate);
    pf::RegisterTemplate(ZuUIL_Experiment_Preset_Popup::kItemTemplate, ZuUIL_Experiment_Preset_Popup_Item::BuildTemplate);
}
