#include "expedition/explore/scene/ZuUIP_SkinCameraUI.h"

#include "expedition/session/scene/ZuPvEScene.h"

namespace Duskwarden::PvE {

void ZuUIP_SkinCameraUI::Initialize() {
    if (registered || !ZuPvEScene::p_sEventMgr()) return;
    ZuPvEScene::AddReceiver(this);
    registered = true;
}

void ZuUIP_SkinCameraUI::OnEvent(Duskwarden::Event::ZuEventMessage eventMessage) {
    received.push_back(eventMessage.eventId);
}

void ZuUIP_SkinCameraUI::OnDestroy() {
    // The bus holds receivers by address: one destroyed must leave it.
    if (registered && ZuPvEScene::p_sEventMgr()) ZuPvEScene::RemoveReceiver(this);
    registered = false;
}

} // namespace Duskwarden::PvE
