/*
 * Registers for push messages when the player's data allows it, and otherwise ends straight away.
 * _OnCreate must have run first, since it supplies the handler that _Execute passes to the waiting
 * routine.
 */
#include "startup/ZuUIS_Step_Push.h"

#include "core/log/ZuLogger.h"
#include "data/player/ZuPlayerInfo.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Transform.h"
#include "platform/engine/Wait.h"
#include "startup/ZuPushHandler.h"

void ZuUIS_Step_Push::_OnCreate() {
    pf::SceneObject* child = nullptr;
    if (pf::Transform* found = transform()->Find("IPushHandler")) child = found->gameObject();
    if (!child) {
        child = pf::SceneObject::Create("IPushHandler");
        child->transform()->SetParent(transform(), false);
    }
    _iPushHandler = child->AddComponent<ZuPushHandler_Android>();
}

void ZuUIS_Step_Push::_Execute() {
    SetStateUI("Doing setting push info");
    const auto& user = ZuPlayerInfo::Get().p_user();
    // Having no user data counts as push being off.
    if (!user || !user->receivePushMsg) {
        End();
        return;
    }
    if (!_iPushHandler) {
        ZuLogger::LogError("[GameInitializeEntry_Push.Start] pushHandler is null");
        End();
        return;
    }
    StartRoutine(WaitRegisterPush(_iPushHandler));
}

// IsDone is tested before the first wait, so a handler that finishes inside RegisterForPush costs
// no frame.
pf::Routine ZuUIS_Step_Push::WaitRegisterPush(IPushHandler* handler) {
    handler->RegisterForPush();
    while (!handler->IsDone()) co_await pf::WaitForEndOfFrame{};
    End();
}
