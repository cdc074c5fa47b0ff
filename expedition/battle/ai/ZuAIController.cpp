#include "expedition/battle/ai/ZuAIController.h"

#include "core/log/ZuLogger.h"
#include "expedition/session/scene/ZuPvEScene.h"
#include "expedition/session/units/ZuPvETeam.h"
#include "platform/lib/Box.h"

namespace Duskwarden::PvE {

namespace {

class ZuPvEAIStateWait : public ZuPvEAIState {
public:
    ZuE_AI_STATE p_state() const override { return ZuE_AI_STATE::Wait; }
};

// Nothing to play yet: the turn ends.
class ZuPvEAIStateUseCardOrItem : public ZuPvEAIState {
public:
    ZuE_AI_STATE p_state() const override { return ZuE_AI_STATE::UseCardOrItem; }

protected:
    void _Start() override {
        if (!aiTeam_) return;
        ZuPvEScene::RegistEvent(ZuE_EVENT_MESSAGE_ID::BATTLE_CONTROLLER_TURN_END, ZuE_OBJECT_ID::BATTLE_BATTLE_UI,
                                ZuE_OBJECT_ID::BATTLE_CONTROLLER, {pf::Box(aiTeam_->p_TeamID)});
    }
};

class ZuPvEAIStateWaitForMove : public ZuPvEAIState {
public:
    ZuE_AI_STATE p_state() const override { return ZuE_AI_STATE::WaitForMove; }
};

class ZuPvEAIStateMove : public ZuPvEAIState {
public:
    ZuE_AI_STATE p_state() const override { return ZuE_AI_STATE::Move; }
};

} // namespace

void ZuPvEAIState::Exit() {
    enemyTeam_.reset();
    param_.clear();
    aiTeam_ = nullptr;
    _Exit();
}

void ZuPvEAIState::SetStateInfo(ZuPvETeam* aiTeam, const Params& param) {
    aiTeam_ = aiTeam;
    enemyTeam_.reset();
    param_.clear();
    if (!param.empty()) {
        if (const auto* team = std::any_cast<std::shared_ptr<ZuPvETeam>>(&param[0])) enemyTeam_ = *team;
        if (param.size() > 1)
            if (const auto* array = std::any_cast<std::vector<pf::Box>>(&param[1]))
                param_.assign(array->begin(), array->end());
    }
    _Start();
}

void ZuAIController::Initialize() {
    dw::ExpeditionHooks::RunMachine::Initialize();
    Add(std::make_shared<ZuPvEAIStateWait>());
    Add(std::make_shared<ZuPvEAIStateUseCardOrItem>());
    Add(std::make_shared<ZuPvEAIStateWaitForMove>());
    Add(std::make_shared<ZuPvEAIStateMove>());
}

void ZuAIController::ChangeState(ZuE_AI_STATE state, const ZuPvEAIState::Params& param) {
    const std::string key = PfEnumTable(ZuE_AI_STATE{}).ToString(state);
    dw::ExpeditionHooks::RunMachine::ChangeState(key, false);
    ZuLogger::Debug("[BATTLE LOG] Change AI state. type : " + key);
    if (auto current = std::dynamic_pointer_cast<ZuPvEAIState>(CurrentState)) current->SetStateInfo(team_, param);
    curAIState_ = state;
}

void RegisterAIControllerHooks() {
    auto& hooks = dw::ExpeditionHooks::Get();
    hooks.teamAIControllerCreate = [](ZuPvETeam& team) -> std::shared_ptr<dw::ExpeditionHooks::RunMachine> {
        auto controller = std::make_shared<ZuAIController>(team);
        controller->Initialize();
        return controller;
    };
    hooks.teamAISetState = [](dw::ExpeditionHooks::RunMachine& machine, std::int32_t state,
                              const std::vector<std::any>& param) {
        auto* controller = dynamic_cast<ZuAIController*>(&machine);
        if (!controller) return;
        const auto next = static_cast<ZuE_AI_STATE>(state);
        if (controller->GetCurrentAIType() != next) controller->ChangeState(next, param);
    };
}

} // namespace Duskwarden::PvE
