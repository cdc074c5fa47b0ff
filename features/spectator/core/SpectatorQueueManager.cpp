#include "features/spectator/core/SpectatorQueueManager.h"

#include <string>

#include "battle/session/IngameProgress.h"
#include "battle/session/panels/IngamePanelManager.h"
#include "battle/session/panels/Ingame_Panel_Interface.h"
#include "core/log/ZuLogger.h"
#include "platform/lib/Format.h"
#include "features/spectator/core/Spectator.h"

using Duskwarden::Model::BattleActionSet;
using Duskwarden::Model::BattleActionType;
using Duskwarden::Model::BattleActionTypeExtension;

SpectatorQueueManager::SpectatorQueueManager() {
    IngameProgress::Instance()->AddObserver(life_, this, &SpectatorQueueManager::Progress);
}

SpectatorQueueManager::~SpectatorQueueManager() {
    if (IngameProgress* ticker = IngameProgress::Current()) ticker->UpdateObservers.Remove(this, &SpectatorQueueManager::Progress);
}

void SpectatorQueueManager::Enqueue(const std::vector<BattleActionSet>& actions, bool startFlag, double playTime) {
    startProgress_ = startFlag;
    playTime_ = playTime;
    queue_.insert(queue_.end(), actions.begin(), actions.end());
}

void SpectatorQueueManager::Progress(float tick) {
    if (ended_) return;
    if (waitEndGame_) {
        endTime_ -= tick;
        if (endTime_ <= 0) {
            EndSpectator();
            // The end is final: nothing that came in the wait is released after it.
            return;
        }
    }
    if (!startProgress_) return;
    playTime_ += static_cast<double>(tick) * 1000.0;
    totalPlayTime_ = playTime_;
    Spectator* root = Spectator::inst();
    if (root) {
        root->eventManager().UpdateTime(playTime_);
        root->eventManager().UpdateServerTime(totalPlayTime_);
    }
    if (queue_.empty()) return;
    // Due actions keep their arrival order, whatever their times.
    std::vector<BattleActionSet> kept;
    for (BattleActionSet& action : queue_) {
        if (static_cast<double>(action.time) <= totalPlayTime_)
            preCommitLog_.push_back(std::move(action));
        else
            kept.push_back(std::move(action));
    }
    queue_ = std::move(kept);
    // Moved out first: a handler may end the watch and with it this queue's owner.
    std::vector<BattleActionSet> released = std::move(preCommitLog_);
    preCommitLog_.clear();
    if (!released.empty()) LogReleased(released);
    for (const BattleActionSet& action : released) Handle(action);
}

void SpectatorQueueManager::LogReleased(const std::vector<BattleActionSet>& released) const {
    // One line a frame, not one an action: a burst after a long wait stays cheap.
    std::string times;
    for (const BattleActionSet& action : released) {
        if (!times.empty()) times += ", ";
        times += std::to_string(action.time);
    }
    ZuLogger::Log(pf::Format("[SpectatorQueueManager] released at {0} ms: {1}", static_cast<std::int64_t>(totalPlayTime_),
                             times));
}

void SpectatorQueueManager::Handle(const BattleActionSet& action) {
    if (action.battleActionType == BattleActionType::GAME_END) {
        startProgress_ = false;
        waitEndGame_ = true;
        endTime_ = END_WAIT_TIME;
        return;
    }
    Spectator* root = Spectator::inst();
    if (!root) return;
    if (BattleActionTypeExtension::ThroughContext(action.battleActionType))
        root->context().UpdateStatus(&action);
    else
        root->eventManager().ReceiveLog(action);
}

void SpectatorQueueManager::EndSpectator() {
    if (ended_) return;
    ended_ = true;
    waitEndGame_ = false;
    IngamePanelManager& panels = IngamePanelManager::Instance();
    Ingame_Panel_Interface* endPanel = nullptr;
    panels.findPanel([](Ingame_Panel_Interface* panel) { return panel && panel->Name() == END_PANEL_NAME; },
                     [&endPanel](Ingame_Panel_Interface* panel) { endPanel = panel; });
    if (endPanel)
        panels.openPanel(endPanel);
    else
        ZuLogger::LogWarning("[SpectatorQueueManager] the match has ended but there is no " +
                             std::string(END_PANEL_NAME) + " panel to open");
    if (IngameProgress* ticker = IngameProgress::Current()) ticker->UpdateObservers.Remove(this, &SpectatorQueueManager::Progress);
}
