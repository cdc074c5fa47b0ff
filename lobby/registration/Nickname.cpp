/*
 * Registers the ban popup and the training room, each as a type with a template of the same
 * prefix; only the training room's template names the UI root.
 */
#include "lobby/registration/LobbyRegistrationParts.h"
#include "lobby/shell/ZuUIL_BanPopup.h"
#include "lobby/shell/ZuUIL_TrainingRoom.h"
#include "platform/engine/TemplateBuilder.h"
#include "platform/engine/TypeRegistry.h"

void RegisterLobbyNickname() {
    pf::TypeRegistry::Register<ZuUIL_BanPopup>("ZuUIL_BanPopup");
    pf::RegisterTemplate("UIL_BanPopup", ZuUIL_BanPopup::BuildTemplate);
    pf::TypeRegistry::Register<ZuUIL_TrainingRoom>("ZuUIL_TrainingRoom");
    pf::RegisterTemplate("UIL_TrainingRoom", ZuUIL_TrainingRoom::BuildTemplate, pf::TemplateRoot::UI);
}
