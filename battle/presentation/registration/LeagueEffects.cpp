#include "battle/presentation/registration/PresentationRegistrationParts.h"

#include <cstdint>

#include "battle/presentation/result/Ingame_Result.h"
#include "battle/presentation/result/RankDownEffect.h"
#include "battle/presentation/result/RankUpEffect.h"
#include "platform/engine/TemplateBuilder.h"
#include "platform/engine/TypeRegistry.h"

namespace {

// Without the overlay the screen gets its buttons at once: the player can
// always leave.
void ButtonsAtOnce() {
    if (Ingame_Result* result = Ingame_Result::inst()) result->SetEnableButtons();
}

} // namespace

void RegisterLeagueEffects() {
    pf::TypeRegistry::Register<RankUpEffect>("RankUpEffect");
    pf::TypeRegistry::Register<RankDownEffect>("RankDownEffect");
    pf::RegisterTemplate("UI/RankUpEffect", &RankUpEffect::BuildTemplate, pf::TemplateRoot::UI);
    pf::RegisterTemplate("UI/RankDownEffect", &RankDownEffect::BuildTemplate, pf::TemplateRoot::UI);

    auto& result = ResultScreenHooks::Get();
    result.rankUpEffectShowRankUpEffect = [] {
        if (RankUpEffect* effect = RankUpEffect::Instance())
            effect->ShowRankUpEffect();
        else
            ButtonsAtOnce();
    };
    result.rankDownEffectShowRankDownEffect = [] {
        if (RankDownEffect* effect = RankDownEffect::Instance())
            effect->ShowRankDownEffect();
        else
            ButtonsAtOnce();
    };
    result.rankUpEffectShowTireUpStart = [](std::int32_t point) {
        if (RankUpEffect* effect = RankUpEffect::Instance()) effect->ShowTireUpStart(point);
    };
    result.rankUpEffectShowTireUpFail = [](std::int32_t point) {
        if (RankUpEffect* effect = RankUpEffect::Instance()) effect->ShowTireUpFail(point);
    };
    // What the overlays hand back once their badge has landed.
    result.ingameResultSetLeague = [](Duskwarden::Model::League league, bool isAssigning) {
        if (Ingame_Result* screen = Ingame_Result::inst()) screen->SetLeague(league, isAssigning);
    };
    result.ingameResultSetIsRankDown = [](bool value) {
        if (Ingame_Result* screen = Ingame_Result::inst()) screen->LeagueProperties().isRankDown = value;
    };
}
