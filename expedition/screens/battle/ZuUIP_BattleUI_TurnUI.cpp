/*
 * Turns a turn-change event into a short banner. OnEvent hands the event's bool to SetData, which
 * shows the matching half at full alpha and starts Fade; Fade waits, lowers the panel's alpha
 * frame by frame and deactivates the object. Both share _routine: SetData stops and replaces it,
 * Fade empties it at its end. Initialize has to come first, since it finds the halves and joins
 * the bus.
 */
#include "expedition/screens/battle/ZuUIP_BattleUI_TurnUI.h"

#include "core/text/LocalizationDB.h"
#include "expedition/screens/battle/ZuUIP_BattleUI.h"
#include "expedition/session/scene/ZuPvEEventIds.h"
#include "expedition/session/scene/ZuPvEScene.h"
#include "platform/engine/Mathf.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/TemplateBuilder.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/engine/Wait.h"
#include "platform/ui/Label.h"
#include "platform/ui/Panel.h"

namespace Duskwarden::PvE {

void ZuUIP_BattleUI_TurnUI::BuildTemplate(pf::SceneObject& root) {
    root.AddComponent<pf::ui::Panel>();
    for (const char* half : {"Enemy", "User"}) {
        pf::SceneObject* side = pf::CreateChild(root, half, pf::TemplateRoot::UI);
        pf::CreateChild(*side, "Label_Turn", pf::TemplateRoot::UI)->AddComponent<pf::ui::Label>();
    }
    root.AddComponent<ZuUIP_BattleUI_TurnUI>();
}

void ZuUIP_BattleUI_TurnUI::Initialize() {
    _enemyTurnObj = pf::Ref<pf::SceneObject>(FindChildObject(transform(), "Enemy"));
    _userTurnObj = pf::Ref<pf::SceneObject>(FindChildObject(transform(), "User"));
    if (pf::SceneObject* enemy = _enemyTurnObj.Get())
        SetLabel(enemy->transform(), "Label_Turn", LocalizationDB::LoadText("PVE_BATTLE_ENEMY_TURN_LABEL_01"));
    if (pf::SceneObject* user = _userTurnObj.Get())
        SetLabel(user->transform(), "Label_Turn", LocalizationDB::LoadText("PVE_BATTLE_MY_TURN_LABEL_01"));
    // The flag keeps a second Initialize from adding the receiver twice. It stays false while the
    // scene has no event manager, so a later call can still join.
    if (!_registered && ZuPvEScene::p_sEventMgr()) {
        ZuPvEScene::AddReceiver(this);
        _registered = true;
    }
}

void ZuUIP_BattleUI_TurnUI::OnEvent(Duskwarden::Event::ZuEventMessage eventMessage) {
    if (eventMessage.eventId != static_cast<std::int32_t>(ZuE_EVENT_MESSAGE_ID::BATTLE_BATTLE_UI_CHANGE_TURN)) {
        Duskwarden::Event::LogNotDefinedEvent(eventMessage);
        return;
    }
    if (const bool* isUserTurn = eventMessage.param.empty() ? nullptr : eventMessage.param[0].TryValue<bool>())
        SetData(*isUserTurn);
}

void ZuUIP_BattleUI_TurnUI::SetData(bool isUserTurn) {
    // Fade leaves the object inactive, so it is switched on first; the hierarchy test below then
    // fails only because of a parent.
    gameObject()->SetActive(true);
    if (_routine) StopRoutine(_routine);
    _routine = {};
    if (pf::ui::Panel* panel = p_Panel()) panel->SetAlpha(1.f);
    SetActive(_userTurnObj.Get(), isUserTurn);
    SetActive(_enemyTurnObj.Get(), !isUserTurn);
    // Behind a hidden screen the banner is not seen and its fade could not
    // run: it would come up stale with the screen. It stays hidden instead.
    if (!gameObject()->ActiveInHierarchy()) {
        gameObject()->SetActive(false);
        return;
    }
    _routine = StartRoutine(Fade());
}

pf::Routine ZuUIP_BattleUI_TurnUI::Fade() {
    co_await pf::WaitForSeconds(SHOW_TIME);
    float elapsed = 0.f;
    while (elapsed < FADE_TIME) {
        co_await pf::NextFrame{};
        elapsed += pf::Time::DeltaTime();
        // At 0.125 s of the 0.5 s fade this is Lerp(1, 0, 0.25), an alpha of 0.75.
        if (pf::ui::Panel* panel = p_Panel()) panel->SetAlpha(pf::Mathf::Lerp(1.f, 0.f, elapsed / FADE_TIME));
    }
    // Emptied before the object goes inactive, so p_isFading is already false once the banner is
    // hidden.
    _routine = {};
    gameObject()->SetActive(false);
}

void ZuUIP_BattleUI_TurnUI::OnDestroy() {
    if (_registered && ZuPvEScene::p_sEventMgr()) ZuPvEScene::RemoveReceiver(this);
    _registered = false;
}

} // namespace Duskwarden::PvE
