/*
 * Reads the key state afresh on each call, and at battle start creates the scene UI before
 * choosing its screen.
 */
#include "core/app/ZuSceneObject.h"

#include "core/ui/ZuUIManager.h"
#include "platform/engine/Input.h"
#include "platform/engine/KeyCode.h"

bool ZuSceneObject::OnKey_Escape() { return pf::Input::GetKeyDown(pf::KeyCode::Escape); }

void ZuBattleSceneObject::Start() {
    ZuUIManager& ui = ZuUIManager::Instance();
    ui.CreateSceneUI();
    ui.ChangeScene(ZuE_UI_SCENE::B_Battle, ZuE_UI_PART::None);
}
