/*
 * Registers what the end of a match shows: the defeat and victory screens, the end animation, the
 * result screen, the tournament win panel and the reward lines. The screens are entered as ingame
 * panels, each with a UI template built by its own class. The parts inside them are entered as
 * plain component types.
 */
#include "battle/presentation/registration/PresentationRegistrationParts.h"

#include "battle/presentation/BattleStories.h"
#include "battle/presentation/EndGameAnimation.h"
#include "battle/presentation/GameOverEffect.h"
#include "battle/presentation/GameWinEffect.h"
#include "battle/presentation/result/IngameRewardWidget.h"
#include "battle/presentation/result/IngmeRewardLeft.h"
#include "battle/presentation/result/Ingame_Result.h"
#include "battle/presentation/result/ZuUIB_Tournament_Win_Panel.h"
#include "core/app/Roles.h"
#include "data/records/BattleRecords.h"
#include "platform/engine/TemplateBuilder.h"
#include "platform/engine/TypeRegistry.h"

void RegisterEndScreens() {
    // The battle scene places both screens hidden under its camera.
    RegisterIngamePanel<GameOverEffect>("GameOverEffect");
    // The EndGame types are parts without a template path of their own here.
    pf::TypeRegistry::Register<EndGameAnimation>("EndGameAnimation");
    pf::TypeRegistry::Register<EndGameKeySound>("EndGameKeySound");
    pf::TypeRegistry::Register<EndGameNext>("EndGameNext");
    pf::TypeRegistry::Register<EndGameTvTube>("EndGameTvTube");
    pf::TypeRegistry::Register<EndGameTvScreen>("EndGameTvScreen");
    pf::RegisterTemplate("UI/GameOverEffect", &GameOverEffect::BuildTemplate, pf::TemplateRoot::UI);
    RegisterIngamePanel<GameWinEffect>("GameWinEffect");
    // A guided tutorial's victory plays its story first.
    dw::ExpectRole<dw::BattleStories>("dw::BattleStories");
    RegisterIngamePanel<Ingame_Result>("Ingame_Result");
    pf::RegisterTemplate("UI/Ingame_Result", &Ingame_Result::BuildTemplate, pf::TemplateRoot::UI);
    pf::RegisterTemplate("UI/GameWinEffect", &GameWinEffect::BuildTemplate, pf::TemplateRoot::UI);
    // The tournament panel follows the same pattern as the screens above: panel name first, then
    // the template under the same name behind "UI/".
    RegisterIngamePanel<ZuUIB_Tournament_Win_Panel>("ZuUIB_Tournament_Win_Panel");
    pf::RegisterTemplate("UI/ZuUIB_Tournament_Win_Panel", &ZuUIB_Tournament_Win_Panel::BuildTemplate,
                         pf::TemplateRoot::UI);
    pf::TypeRegistry::Register<IngmeRewardLeft>("IngmeRewardLeft");
    pf::TypeRegistry::Register<IngameRewardRight>("IngameRewardRight");
    // IngameRewardEntry has no template here because its Build method creates the line's objects
    // in code.
    pf::TypeRegistry::Register<IngameRewardEntry>("IngameRewardEntry");
    pf::TypeRegistry::Register<IngameUserInfo>("IngameUserInfo");
}
