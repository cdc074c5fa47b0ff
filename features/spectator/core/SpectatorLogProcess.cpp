#include "features/spectator/core/SpectatorLogProcess.h"

#include <cmath>
#include <string>
#include <utility>

#include "battle/facade/Ingame_Socket.h"
#include "battle/presentation/DoorAnimationManager.h"
#include "core/log/ZuLogger.h"
#include "core/sound/ZuSoundManager.h"
#include "core/text/LocalizationDB.h"
#include "data/model/SpectatorRecords.h"
#include "features/spectator/core/Spectator.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Object.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Time.h"
#include "platform/lib/Format.h"

void SpectatorLogProcess::Destroy() {
    if (SpectatorLogProcess* process = Current()) pf::Destroy(process->gameObject());
}

void SpectatorLogProcess::StartProgress(std::function<void()> callback) {
    const Spectator* root = Spectator::inst();
    if (root && root->fromTitle()) {
        if (DoorAnimationManager* door = DoorAnimationManager::inst()) door->PlayEnd();
        readyGame_ = true;
        nowDateTime_ = pf::DateTime::UtcNow();
        remainTick_ = 0;
        if (callback) callback();
    } else {
        callback_ = std::move(callback);
        if (DoorAnimationManager* door = DoorAnimationManager::inst()) door->PlayIdle();
        ZuSoundManager::Instance().PlayFx(ZuE_SOUND_FX_TYPE::INTRO_BGM);
        remainTick_ = REQUEST_INTERVAL;
        startDelay_ = true;
    }
    isStart_ = true;
}

void SpectatorLogProcess::Update() {
    if (!isStart_) return;
    tick_ = pf::Time::DeltaTime();
    if (readyGame_) remainTick_ -= tick_;
    const Spectator* root = Spectator::inst();
    if (root && root->fromTitle()) {
        remainTick_ -= tick_;
        startLogProgress_ = true;
    } else if (startDelay_) {
        DoorAnimationManager* door = DoorAnimationManager::inst();
        if (!readyGame_) {
            if (door) door->ChangeLabel(LocalizationDB::Dynamic(WAITING_TEXT));
        } else {
            double left = playTime_ * -0.001;
            if (left > 0) left -= (pf::DateTime::UtcNow() - nowDateTime_).TotalSeconds();
            if (left < 0)
                ReachStart();
            else if (left > 0 && door)
                door->ChangeLabel(LocalizationDB::StringFormat(COUNT_DOWN_KEY, static_cast<int>(std::floor(left))));
        }
    }
    if (remainTick_ < 0 && Ingame_Socket::Instance()) RequestObserverLog();
}

void SpectatorLogProcess::ReachStart() {
    startDelay_ = false;
    startLogProgress_ = true;
    if (DoorAnimationManager* door = DoorAnimationManager::inst()) door->PlayEnd();
    // Forgotten before it runs: the callback may start polling anew.
    std::function<void()> callback = std::move(callback_);
    callback_ = nullptr;
    if (callback) callback();
}

void SpectatorLogProcess::RequestObserverLog() {
    // Whatever happens to this request, the next poll is an interval away.
    remainTick_ = REQUEST_INTERVAL;
    if (requestPending_) return;
    Ingame_Socket* socket = Ingame_Socket::Instance();
    if (!socket) return;
    requestPending_ = true;
    const pf::Ref<SpectatorLogProcess> self(this);
    socket->RequestObserverLog(
        [self](std::shared_ptr<Duskwarden::Model::ObserverActionResult> reply) {
            if (SpectatorLogProcess* process = self.Get(); process && reply) process->OnObserverLog(*reply);
        },
        [self] {
            if (SpectatorLogProcess* process = self.Get()) process->requestPending_ = false;
        });
}

void SpectatorLogProcess::OnObserverLog(const Duskwarden::Model::ObserverActionResult& reply) {
    ++replies_;
    if (reply.HasStamps()) {
        nowDateTime_ = pf::DateTime::UtcNow();
        // The stamps are read as device-local times: taken apart in UTC, a
        // summer-time change between them does not shift the play time by an hour.
        playTime_ = (reply.curDtm.ToUniversalTime() - reply.startDtm.ToUniversalTime()).TotalMilliseconds();
    } else {
        // The actions stand; the clock goes on from the last reply that told it.
        ZuLogger::LogWarning(
            pf::Format("[SpectatorLogProcess] a reply without its stamps: the play time stays {0} ms", playTime_));
    }
    ZuLogger::Log(pf::Format("[SpectatorLogProcess] play time {0} ms: {1} action(s){2}", playTime_,
                             reply.battleActionList.size(), reply.moreData ? ", more waiting" : ""));
    // Without stamps the queue's clock runs on from where it stands.
    queueManager_->Enqueue(reply.battleActionList, startLogProgress_,
                           reply.HasStamps() ? playTime_ : queueManager_->playTime());
    // A full queue would only drop what more brings: the next poll waits its interval.
    if (reply.moreData && !queueManager_->Full()) RequestObserverLog();
}

void SpectatorLogProcess::OnCreateSingleton() {
    if (pf::SceneObject* object = gameObject()) pf::DontDestroyOnLoad(object);
}
