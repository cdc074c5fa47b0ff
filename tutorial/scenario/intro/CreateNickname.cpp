/*
 * Holds the scenario back until the player has a nickname. The constructor prepares one dialog
 * shared through static references, Start opens it or marks the step as skipped, and Update polls
 * the dialog's finish flag. Release destroys the dialog, so the next job builds a new one.
 */
#include "tutorial/scenario/intro/CreateNickname.h"

#include "core/app/EngineReset.h"
#include "core/log/EventLogger.h"
#include "core/log/ZuLogger.h"
#include "data/player/ZuPlayerInfo.h"
#include "platform/engine/Resources.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Template.h"
#include "platform/engine/TemplateBuilder.h"
#include "platform/engine/Transform.h"
#include "tutorial/scenario/JobContext.h"
#include "tutorial/scenario/ScenarioManager.h"
#include "tutorial/scenario/intro/CreateNicknameUI.h"

namespace Scenario::ScenarioMethods {

CreateNickname::CreateNickname() {
    // Registers the reset once, on first construction. The references are static and would
    // otherwise outlast an engine reset.
    static const bool resets = (dw::OnEngineReset([] {
                                    dialogObject = nullptr;
                                    createNicknameUI = nullptr;
                                }),
                                true);
    (void)resets;
    if (dialogObject) return;
    ScenarioManager* manager = ScenarioManager::Instance();
    const auto* source = pf::Resources::Load<pf::Template>("CreateNicknameUI");
    // Nothing is thrown here: the dialog reference stays empty, and Start skips the step if a
    // nickname is needed.
    if (!manager || !source) {
        if (manager) ZuLogger::LogError("[ScenarioMethod.CreateNickname] no template CreateNicknameUI");
        return;
    }
    pf::SceneObject* object = pf::BuildTemplate(source, manager->gameObject());
    object->SetName("CreateNicknameUI");
    object->transform()->SetLocalScale({1.f, 1.f, 1.f});
    dialogObject = pf::Ref<pf::SceneObject>(object);
    createNicknameUI = pf::Ref<CreateNicknameUI>(object->GetComponent<CreateNicknameUI>());
    // Makes the dialog report its results to the event logs.
    if (CreateNicknameUI* ui = createNicknameUI.Get()) ui->SetTutorialFlag();
}

void CreateNickname::Start(JobContext&) {
    const ZuPlayerInfo* player = ZuPlayerInfo::Instance();
    if (!player || !player->p_user()) {
        ZuLogger::LogError("[ScenarioMethod.CreateNickname] no signed-in player to name");
        isSkip = true;
        return;
    }
    if (!player->p_user()->nickname.empty()) {
        isSkip = true;
        return;
    }
    CreateNicknameUI* ui = createNicknameUI.Get();
    if (!ui) {
        ZuLogger::LogError("[ScenarioMethod.CreateNickname] the nickname dialog is missing");
        isSkip = true;
        return;
    }
    EventLogger::Instance().LogNickNameEnter();
    ui->OnClickShowNickNamePopUp();
}

bool CreateNickname::Update(JobContext&) {
    if (isSkip) return true;
    CreateNicknameUI* ui = createNicknameUI.Get();
    // A dialog destroyed during the wait ends the step, as its flag could no longer be raised.
    if (!ui) return true;
    if (!ui->nicknameFinish) return false;
    // Lowered because the dialog is shared: a flag left up would let the next wait on it pass at
    // once.
    ui->nicknameFinish = false;
    return true;
}

void CreateNickname::Release() {
    if (pf::SceneObject* object = dialogObject.Get()) pf::Destroy(object);
    dialogObject = nullptr;
    createNicknameUI = nullptr;
}

} // namespace Scenario::ScenarioMethods
