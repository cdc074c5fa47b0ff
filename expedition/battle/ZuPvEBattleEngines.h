#pragma once
// What the battle controller asks of its two helpers: the card maker
// (ZuPvECardController, the hands of the sides) and the skill engine
// (ZuPvESkillController, which plays a card and runs the passive skills of a
// step). The controller makes one of each in Initialize with the
// ZuPvEBattleEngines it was made with and hands them its battle data. A maker
// that makes none leaves the controller without that helper: a call that
// needs it is logged, and what waits on it goes on at once with nothing made
// (no cards drawn, a card that does nothing, a passive run that ends), so a
// turn never stalls.
//
// The helpers report back through callbacks that the controller gives them,
// on the game thread.
#include <functional>
#include <memory>
#include <vector>

#include "data/tables/ExpeditionCardDB.h"
#include "expedition/session/units/ZuPvEBattleRecords.h"
#include "expedition/session/units/ZuPvETeam.h"

namespace Duskwarden::PvE {

class ZuPvEBattleData;
class ZuPvECharacter;
class ZuPvESimpleCardInfo;
class ZuPvESkillEffectBase;

class IZuPvECardController {
public:
    using CardList = std::vector<std::shared_ptr<ZuPvESimpleCardInfo>>;
    using CardsAction = std::function<void(const CardList& cards)>;

    virtual ~IZuPvECardController() = default;

    // The draw at the start of the current side's turn; onFinish gets the
    // cards drawn.
    virtual void TurnStartCardDraw(CardsAction onFinish) = 0;
    // count cards of that target kind for the unit in `slot` of team `id`;
    // onFinish gets the whole hand after the draw.
    virtual void CardDraw(ExpeditionSkillTargetType kind, ZuPvETeam::TeamID id, ZuPvETeam::CharacterID slot,
                          std::int32_t count, CardsAction onFinish) = 0;
    // The card of that id for the unit; onFinish gets the whole hand.
    virtual void CreateCardUI(ZuPvETeam::TeamID id, ZuPvETeam::CharacterID slot, std::int32_t cardId,
                              CardsAction onFinish) = 0;
    // Merges the given hand cards; onFinish runs when the merge is done.
    virtual void CardSynthesis(const CardList& cards, std::function<void()> onFinish) = 0;
    // The merge the screen has shown (or one not shown) is finished.
    virtual void CardSynthesisComplete() = 0;
    // The screens have made the drawn cards.
    virtual void CreateCardComplete(const CardList& cards) = 0;
};

class IZuPvESkillController {
public:
    virtual ~IZuPvESkillController() = default;

    // Plays a card use; finish runs when the card's steps are done.
    virtual void Execute(std::shared_ptr<ZuPvESimpleUseCardInfo> useCard, std::function<void()> finish) = 0;
    // The passive skills of a step, with the hits that caused it (none for
    // the turn steps); end, when given, runs when the run is done.
    virtual void ExecutePassive(ExpeditionSkillStep step, std::vector<ZuPvEDamageData> hits,
                                std::function<void()> end) = 0;
    // --- the damage preview ---
    // What the card would deal the target, for the battle screens; posts
    // nothing. 0 without a skill engine that previews.
    virtual float GetSkillDamage(const std::shared_ptr<ZuPvESimpleCardInfo>& /*card*/,
                                 const std::shared_ptr<ZuPvECharacter>& /*target*/) const {
        return 0;
    }
};

// The makers of the helpers that a battle controller is made with: these make
// the real card maker and skill engine; a suite that scripts either passes
// makers of its own.
class ZuPvEBattleEngines {
public:
    virtual ~ZuPvEBattleEngines() = default;

    virtual std::shared_ptr<IZuPvECardController> MakeCardController(std::shared_ptr<ZuPvEBattleData> battleData) const;
    virtual std::shared_ptr<IZuPvESkillController>
    MakeSkillController(std::shared_ptr<ZuPvEBattleData> battleData) const;
    // The effect class the giver's unit class makes for an effect id, not
    // initialised: the controller's own skill engine's (its skill sets);
    // none without one.
    virtual std::shared_ptr<ZuPvESkillEffectBase>
    MakeEffectSkill(const IZuPvESkillController* skills, const ZuPvECharacter& giver, ExpeditionSkillId id) const;
};

} // namespace Duskwarden::PvE
