#include "features/spectator/core/Spectator.h"

#include <mutex>

#include "battle/session/IngameProgress.h"
#include "data/model/MatchSideRecords.h"
#include "features/spectator/core/SpectatorLogProcess.h"
#include "platform/engine/Engine.h"

Spectator::Spectator()
    : eventManager_(std::make_unique<SpectateEventManager>()),
      context_(std::make_unique<SpectatorContext>(*eventManager_)) {}

void Spectator::Init() {
    // A root must not outlive the engine it watched in: an engine reset
    // drops it as it drops the scene objects.
    static std::once_flag resetHook;
    std::call_once(resetHook, [] { pf::Engine::AddStaticResetHook([] { inst_.reset(); }); });
    if (!inst_) inst_.reset(new Spectator());
}

void Spectator::Update(const Duskwarden::Model::MyInfoData& record, bool fromTitle) {
    Init();
    inst_->fromTitle_ = fromTitle;
    inst_->playMode_ = static_cast<Duskwarden::Model::PlayMode>(record.mode);
    inst_->context_->Update(record);
}

void Spectator::Destroy() {
    // The hub is released last: a view removed on the way reads inst() as
    // none and leaves it alone.
    std::unique_ptr<Spectator> ending = std::move(inst_);
    IngameProgress::Destroy();
    SpectatorLogProcess::Destroy();
}
