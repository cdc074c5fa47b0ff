/*
 * Implements the states of the search walk and the helpers they share. A state measures its time
 * from its own entry, reads the run afresh through Run() and asks for the next state by posting to
 * the scene, never by switching the machine itself. Searching carries most of the rules: Enter
 * counts the step, Execute picks the outcome and Exit charges the party. The p_IsReady2Battle flag
 * links states, as Searching holds back a result while it is set and EnemySpotted clears it.
 */
#include "expedition/explore/search/ZuSearchController.h"

#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "core/sound/ZuSoundManager.h"
#include "data/model/Inventory.h"
#include "expedition/session/run/ZuPvEGameManager.h"
#include "expedition/session/scene/ZuPvEEventIds.h"
#include "expedition/session/scene/ZuPvEScene.h"
#include "expedition/session/units/ZuPvEBattleRecords.h"
#include "expedition/session/units/ZuPvECharacter.h"
#include "platform/engine/Time.h"
#include "platform/lib/Box.h"
#include "platform/lib/Random.h"

namespace Duskwarden::PvE::Search {

namespace {

using Id = ZuE_EVENT_MESSAGE_ID;
using Obj = ZuE_OBJECT_ID;
using Slot = ZuPvETeam::CharacterID;

void SearchPost(Id eventId, Obj receiver, std::vector<pf::Box> param = {}) {
    ZuPvEScene::RegistEvent(eventId, Obj::SEARCH_CONTROLLER, receiver, std::move(param));
}

// The key is always the first parameter and the extras follow it, so a receiver can read the state
// before it looks at the rest.
void SearchAnnounce(const std::string& key, std::vector<pf::Box> extra = {}) {
    std::vector<pf::Box> param{pf::Box(key)};
    for (pf::Box& box : extra) param.push_back(std::move(box));
    SearchPost(Id::UPDATE_SCENE_UI, Obj::SCENE_UI, std::move(param));
}

// A uniform draw in [0, 1) from the engine's shared generator.
double SearchDrawHalfOpen() {
    double r = 0;
    pf::EngineRandom::With([&r](pf::Random& rng) { r = rng.NextDouble(); });
    return r;
}

// How many items one find offers in that stance.
std::int32_t SearchFindCount(Stance stance, double r) {
    // Both limits are exclusive: in Fast a draw of 0.29 gives 2 items and 0.3 gives 3, so three
    // items come up 70% of the time. Any other stance splits evenly between 1 and 2.
    if (stance == Stance::Fast) return r < 0.3 ? 2 : 3;
    return r < 0.5 ? 1 : 2;
}

// The damage a unit takes when it cannot pay `cost` with `stamina`: twice
// the shortfall, never its last HP, nothing at 1 HP or less.
float SearchExhaustionDamage(float hp, float stamina, float cost) {
    if (hp <= 1) return 0;
    // With a cost of 5 and 2 stamina the shortfall is 3 and the damage 6. A unit with 30 HP drops
    // to 24; one with 4 HP would die, so the damage becomes 3 and leaves it at 1.
    float damage = 2 * (cost - stamina);
    if (hp - damage <= 0) damage = hp - 1;
    return damage;
}

} // namespace

void ZuSearchController::Initialize() {
    ZuStateMachine::Initialize();
    Add(std::make_shared<Ready2Action>());
    Add(std::make_shared<Searching>());
    Add(std::make_shared<EnemySpotted>());
    Add(std::make_shared<ItemFound>());
    Add(std::make_shared<NothingHappens>());
    Add(std::make_shared<SearchingEnd>());
    Add(std::make_shared<WaitForAction>());
}

std::shared_ptr<ZuSearchController> ZuSearchController::Create() {
    auto machine = std::make_shared<ZuSearchController>();
    machine->Initialize();
    return machine;
}

// ---- base ----

void ASearchState::Enter() { SearchAnnounce(StateKey()); }

ZuPvEGameManager* ASearchState::Run() { return ZuPvEScene::p_sGameManager(); }

double ASearchState::Now() { return pf::Time::RealtimeSinceStartupAsDouble(); }

// ---- Ready2Action ----

void Ready2Action::Enter() {
    startTime = Now();
    // Set one second ahead, so the first tick needs the rest threshold plus a full interval:
    // entered at 10, restTime is 11 and the first Resting call comes just after 11.5.
    restTime = startTime + kRestAfterSeconds;
    ASearchState::Enter();
}

void Ready2Action::Execute() {
    const double now = Now();
    if (now - startTime < kRestAfterSeconds) return;
    ZuPvEGameManager* run = Run();
    if (!run) return;
    run->p_IsResting = true;
    if (now - restTime > kRestTickSeconds) {
        // Restarts from the current time instead of adding the interval, so a long frame yields
        // one tick and missed ticks are not made up.
        restTime = now;
        run->Resting();
    }
}

void Ready2Action::Exit() {
    if (Now() - startTime >= kRestAfterSeconds) return;
    if (ZuPvEGameManager* run = Run()) run->p_IsResting = false;
}

// ---- Searching ----

void Searching::Enter() {
    startTime = Now();
    isEnd = false;
    // Counted at entry, so the distance check in Execute already includes the step being walked.
    if (ZuPvEGameManager* run = Run()) run->AddSearchCount();
    SearchPost(Id::SEARCH_SEARCHING_START, Obj::SCENE);
    SearchPost(Id::SEARCH_UPDATE_MOVE, Obj::SEARCH_RADAR_UI);
    ASearchState::Enter();
}

void Searching::Execute() {
    if (isEnd) return;
    ZuPvEGameManager* run = Run();
    if (!run) return;
    if (Now() - startTime < run->p_searchingTime()) return;
    // With a p_MaxDistance of 10, a count of 9 still yields a find or nothing, while 10 goes on to
    // the end of the district.
    if (run->p_SearchCount < run->p_MaxDistance()) {
        // A battle about to start takes the step's place; its result waits.
        if (run->p_IsReady2Battle) return;
        const std::string next = run->IsRemainItemInArea() ? ItemFound::KEY : NothingHappens::KEY;
        SearchPost(Id::SEARCH_SEARCHING_END, Obj::SCENE, {pf::Box(next)});
        return;
    }
    // Stops Execute from posting the end again on later frames; the result post above sets no such
    // mark and repeats.
    isEnd = true;
    SearchPost(Id::SEARCH_EXIT_SEARCHING, Obj::SCENE);
}

void Searching::Exit() {
    ZuPvEGameManager* run = Run();
    if (!run || !run->myTeam) return;
    const float cost = run->p_UseStamina();
    SearchStaminaTable before;
    bool exhausted = false;
    for (const std::shared_ptr<ZuPvECharacter>& unit : run->myTeam->GetAliveCharacters()) {
        const float stamina = unit->p_CurStamina();
        before[unit->p_characterID] = stamina;
        // Stamina exactly equal to the cost still pays for the step: the unit ends at 0 and takes
        // no damage.
        if (stamina - cost >= 0) {
            unit->UseStamina(cost);
            continue;
        }
        // Read before DamagedHP, because the report below needs the HP on both sides of the hit.
        const float hpBefore = unit->p_CurHP();
        ZuPvEDamageData damage;
        damage.target = unit;
        damage.type = ZuE_DAMAGE_TYPE::SEARCH_EXHAUSTION;
        damage.damage = SearchExhaustionDamage(hpBefore, stamina, cost);
        unit->DamagedHP(damage);
        SearchPost(Id::BATTLE_UI_DAMAGE, Obj::BATTLE_TEAM_INFO_UI,
                   {pf::Box(damage), pf::Box(hpBefore), pf::Box(unit->p_CurHP())});
        // What stamina was left is used up as well, although the damage covered just the
        // shortfall.
        unit->SetStamina(0);
        exhausted = true;
    }

    std::vector<pf::Box> param;
    // An empty slot still adds a box, which keeps the units at positions 0 to 2 and the stamina
    // table at position 3.
    for (Slot slot : {Slot::FIRST, Slot::SECOND, Slot::THIRD}) {
        const std::shared_ptr<ZuPvECharacter> unit = run->myTeam->GetCharacter(slot);
        param.push_back(unit ? pf::Box(unit) : pf::Box());
    }
    param.emplace_back(std::move(before));
    SearchPost(Id::SEARCH_UPDATE_MOVE, Obj::BATTLE_TEAM_INFO_UI, std::move(param));
    // Played after the loop, so several exhausted units cause one sound.
    if (exhausted) ZuSoundManager::Instance().PlayFx(ZuE_SOUND_FX_TYPE::SEARCH_EXHAUSTED);
}

// ---- EnemySpotted ----

void EnemySpotted::Enter() {
    ASearchState::Enter();
    // Left set, the flag would make Searching hold back its result on the next step as well.
    if (ZuPvEGameManager* run = Run()) run->p_IsReady2Battle = false;
}

// ---- ItemFound ----

void ItemFound::Enter() {
    ZuPvEGameManager* run = Run();
    if (!run) return;
    const std::int32_t count = SearchFindCount(run->p_Stance, SearchDrawHalfOpen());
    std::optional<std::vector<Duskwarden::Model::FieldItem>> found = run->GetDropFieldItems(count);
    // No value means no drops, and the scene is asked to move on to NothingHappens. Nothing has
    // been announced by then, because this Enter leaves out the base call and announces once the
    // items are known.
    if (!found) {
        SearchPost(Id::SEARCH_SEARCHING_END, Obj::SCENE, {pf::Box(std::string(NothingHappens::KEY))});
        return;
    }
    SearchAnnounce(KEY, {pf::Box(std::make_shared<std::vector<Duskwarden::Model::FieldItem>>(std::move(*found)))});
}

// ---- NothingHappens ----

void NothingHappens::Enter() {
    // The announcement is posted before the request to change state, so it is queued ahead of it.
    ASearchState::Enter();
    SearchPost(Id::SEARCH_CHANGE_STATE_READY2ACTION, Obj::SCENE);
}

} // namespace Duskwarden::PvE::Search
