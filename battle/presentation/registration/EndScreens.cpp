#include "battle/presentation/registration/PresentationRegistrationParts.h"

#include "battle/connection/facade/IngameRequestFailedHooks.h"
#include "battle/connection/facade/IngameSocketHooks.h"
#include "battle/presentation/EndGameAnimation.h"
#include "battle/presentation/GameOverEffect.h"
#include "battle/presentation/GameWinEffect.h"
#include "platform/engine/TemplateBuilder.h"
#include "platform/engine/TypeRegistry.h"

void RegisterEndScreens() {
    RegisterIngamePanel<GameOverEffect>("GameOverEffect");
    pf::TypeRegistry::Register<EndGameAnimation>("EndGameAnimation");
    pf::RegisterTemplate("UI/GameOverEffect", &GameOverEffect::BuildTemplate, pf::TemplateRoot::UI);

    auto& socket = dw::IngameSocketHooks::Get();
    socket.endScreenOpen = [] {
        const GameOverEffect* defeat = GameOverEffect::inst();
        const GameWinEffect* victory = GameWinEffect::Instance();
        return (defeat && defeat->IsOpened()) || (victory && victory->IsShown());
    };
    socket.showDefeat = [](const Duskwarden::Model::DeadReasonResult& reason, const std::string&) {
        if (GameOverEffect* defeat = GameOverEffect::inst()) {
            defeat->SetupDeadResult(&reason);
            defeat->GameLose();
        }
    };
    socket.gameOverEffectSetupLoseTeam = [](const Duskwarden::Model::DeadReasonResult& reason,
                                            const Duskwarden::Model::WinTeamNoti& notice) {
        if (GameOverEffect* defeat = GameOverEffect::inst()) defeat->SetupLoseTeam(reason, notice);
    };
    socket.gameOverEffectGameLoseActive = [] {
        if (GameOverEffect* defeat = GameOverEffect::inst()) defeat->GameLose_Active();
    };
    dw::IngameRequestFailedHooks::Get().gameLose = [] {
        if (GameOverEffect* defeat = GameOverEffect::inst()) defeat->GameLose();
    };
}
