/*
 * Turns the local player's health and level events into status requests to the battle server. Init
 * subscribes to the hub, the two handlers filter the events, and Send passes on what is left
 * through the request facade.
 */
#include "battle/panels/TeamStatusSender.h"

#include "battle/facade/Ingame_Socket.h"
#include "battle/session/state/GameContext.h"
#include "battle/session/state/Ingame.h"
#include "battle/session/state/IngameEventManager.h"
#include "data/records/PlayModeExtension.h"

namespace {
// Read anew for each event, so the answer follows the session's current mode.
bool InTeamMatch() {
    const Ingame* session = Ingame::inst();
    return session && session->game &&
           Duskwarden::Model::PlayModeExtension::IsTeamMode(static_cast<Duskwarden::Model::PlayMode>(session->game->mode));
}
} // namespace

void TeamStatusSender::Init() {
    Ingame* session = Ingame::inst();
    if (!session || !session->eventManager) return;
    // A second Init leaves the old hub first; otherwise one event would be handled twice.
    if (hub_) OnDisable();
    hub_ = session->eventManager;
    hub_->OnUpdateCharacterHealth.Subscribe(
        this, [this](float delta, float current, float max) { UpdateTeamStatus(delta, current, max); });
    hub_->OnUpdateCharacterLevelAndExp.Subscribe(
        this, [this](int level, float expPercent, bool isLevelUp) { UpdateLevel(level, expPercent, isLevelUp); });
}

void TeamStatusSender::UpdateTeamStatus(float /*delta*/, float current, float /*max*/) {
    // The value is recorded only after all checks pass, so a change dropped outside a team match
    // does not count as reported. Health events of 80, 80 and 75 send two requests.
    if (!Ingame_Socket::Instance() || !InTeamMatch() || current == lastCurrentHealth_) return;
    lastCurrentHealth_ = current;
    Send();
}

void TeamStatusSender::UpdateLevel(int /*level*/, float /*expPercent*/, bool isLevelUp) {
    // A level-up is sent even when the health has not changed.
    if (isLevelUp && InTeamMatch()) Send();
}

void TeamStatusSender::Send() {
    if (Ingame_Socket* facade = Ingame_Socket::Instance()) facade->UpdateTeamStatus();
}

void TeamStatusSender::OnDisable() {
    if (!hub_) return;
    hub_->OnUpdateCharacterHealth.UnsubscribeAll(this);
    hub_->OnUpdateCharacterLevelAndExp.UnsubscribeAll(this);
    hub_.reset();
}
