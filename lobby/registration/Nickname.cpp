#include "core/Hooks.h"
#include "lobby/registration/LobbyRegistrationParts.h"
#include "lobby/shell/ZuNickCheckManager.h"
#include "lobby/shell/ZuUIL_BanPopup.h"
#include "lobby/shell/ZuUIL_TrainingRoom.h"
#include "platform/engine/TemplateBuilder.h"
#include "platform/engine/TypeRegistry.h"

void RegisterLobbyNickname() {
    pf::TypeRegistry::Register<ZuUIL_BanPopup>("ZuUIL_BanPopup");
    pf::RegisterTemplate("UIL_BanPopup", ZuUIL_BanPopup::BuildTemplate);
    pf::TypeRegistry::Register<ZuUIL_TrainingRoom>("ZuUIL_TrainingRoom");
    pf::RegisterTemplate("UIL_TrainingRoom", ZuUIL_TrainingRoom::BuildTemplate, pf::TemplateRoot::UI);

    // The tutorial's nickname screen and the friend search ask the one
    // checker the lobby's nickname change uses.
    dw::CoreHooks& core = dw::CoreHooks::Get();
    core.zuNickCheckManagerIsException = [](std::optional<std::string_view> hopeNick, bool checkSwearWord) {
        ZuNickCheckManager::Answer answer = ZuNickCheckManager::Instance().IsException(hopeNick, checkSwearWord);
        return dw::NickCheckAnswer{std::move(answer.messageKey), std::move(answer.titleKey),
                                   static_cast<int>(answer.type)};
    };
    core.zuNickCheckManagerCheckNicknameProgress = [](const std::string& inputText, ZuNickCheckManager::Callback callback,
                                                      ZuNickCheckManager::ErrorCallback errorCallback) {
        ZuNickCheckManager::Instance().CheckNicknameProgress(inputText, std::move(callback), std::move(errorCallback));
    };
}
