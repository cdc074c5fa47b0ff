#pragma once
// The makers a suite hands a battle controller: a maker the suite sets makes
// what it returns (none included), one left unset makes the real helper.
// The helpers' makers are read when the controller initialises, so one set
// before then counts; the effect maker at every effect laid.
#include <functional>
#include <memory>
#include <utility>

#include "expedition/battle/ZuPvEBattleEngines.h"
#include "expedition/session/units/ZuPvESkillEffectBase.h"

namespace dwtest {

struct ScriptedBattleEngines : Duskwarden::PvE::ZuPvEBattleEngines {
    using Data = std::shared_ptr<Duskwarden::PvE::ZuPvEBattleData>;

    std::function<std::shared_ptr<Duskwarden::PvE::IZuPvECardController>(Data)> card;
    std::function<std::shared_ptr<Duskwarden::PvE::IZuPvESkillController>(Data)> skill;
    std::function<std::shared_ptr<Duskwarden::PvE::ZuPvESkillEffectBase>(const Duskwarden::PvE::ZuPvECharacter& giver,
                                                                         ExpeditionSkillId id)>
        effect;

    std::shared_ptr<Duskwarden::PvE::IZuPvECardController> MakeCardController(Data battleData) const override {
        return card ? card(std::move(battleData)) : ZuPvEBattleEngines::MakeCardController(std::move(battleData));
    }
    std::shared_ptr<Duskwarden::PvE::IZuPvESkillController> MakeSkillController(Data battleData) const override {
        return skill ? skill(std::move(battleData)) : ZuPvEBattleEngines::MakeSkillController(std::move(battleData));
    }
    std::shared_ptr<Duskwarden::PvE::ZuPvESkillEffectBase>
    MakeEffectSkill(const Duskwarden::PvE::IZuPvESkillController* skills, const Duskwarden::PvE::ZuPvECharacter& giver,
                    ExpeditionSkillId id) const override {
        return effect ? effect(giver, id) : ZuPvEBattleEngines::MakeEffectSkill(skills, giver, id);
    }

    // Makers of no helpers: nothing is drawn, a card does nothing and a
    // passive run ends at once, so a battle runs on its states alone.
    static std::shared_ptr<ScriptedBattleEngines> WithoutHelpers() {
        auto engines = std::make_shared<ScriptedBattleEngines>();
        engines->card = [](Data) { return nullptr; };
        engines->skill = [](Data) { return nullptr; };
        return engines;
    }
};

} // namespace dwtest
