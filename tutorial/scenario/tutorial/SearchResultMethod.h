#pragma once
// searchResult: decides what the player's next search finds in the scripted
// battle (no server answers it) and, for the two fights, the whole outcome
// of the attack after it. The find goes into the pending result the HUD's
// search plays (SearchManager); a fight is pushed on the scripted game
// context's stack, which the attack button takes from (last pushed first).
// Blocks until the player used what it prepared, unless `async` is given.
//
// - type="item": itemCode (0: the search finds nothing), quantity (1),
//   field ("7|12": only while the player stands in one of the areas). Waits
//   until the item is in the bag, the player left the matched area or the
//   find was played.
// - type="monster": monsterCode, health (a HealthStatus name),
//   monsterHealth, monsterMaxHealth, myDmg, taken (the counter-blow without
//   kill), kill.
// - type="enemy": nickname and watchWord (text keys), skinType, live2d,
//   level, enemyHealth, enemyMaxHealth, weaponType, masteryRank, myDmg,
//   kill, and per equipment slot (an ItemType name in lower case) the item
//   code the survivor wears there; a killed survivor leaves those items.
// The job keeps its progress in its own parameters: curField (the matched
// area), type="null" (nothing prepared), stackPoint (the stack's size after
// the push).
//
// Decided: a fight that was not pushed (a bad parameter, a battle that is
// not scripted) ends the job at its first update instead of waiting on a
// stack it never added to; so does a fight whose meeting a cancelled search
// dropped, which no attack will take.
#include <string>

#include "tutorial/scenario/ScenarioMethod.h"

namespace Scenario::ScenarioMethods::Tutorial {

class SearchResult : public ScenarioMethod {
public:
    std::string GetID() const override { return "searchResult"; }
    bool IsBlockMethod() const override { return true; }
    void Start(JobContext& context) override;
    bool Update(JobContext& context) override;

private:
    static void StartItem(JobContext& context);
    static void StartMonster(JobContext& context);
    static void StartEnemy(JobContext& context);
};

} // namespace Scenario::ScenarioMethods::Tutorial
