/*
 * Scripts the outcome of the player's next search and of the fight that may follow it. Start fills
 * the search's pending result by the job's "type" and, for a monster or an enemy, also pushes a
 * finished ActionResult onto the scripted game's stack. Update then polls until the item has been
 * taken or the fight has left the stack, and resets the result type. Progress between the two is
 * kept in the job's context, under "type", "curField" and "stackPoint", and not in the method
 * object.
 */
#include "tutorial/scenario/tutorial/SearchResultMethod.h"

#include <algorithm>
#include <cstdint>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "battle/session/skills/SearchManager.h"
#include "battle/session/state/GameContext.h"
#include "battle/session/state/Ingame.h"
#include "battle/session/state/PlayerContext.h"
#include "battle/session/state/ScenarioGameContext.h"
#include "core/config/ModelEnums.h"
#include "core/log/ZuLogger.h"
#include "core/text/LocalizationDB.h"
#include "data/model/ActionResults.h"
#include "data/model/FieldCharacter.h"
#include "data/model/FightRecords.h"
#include "data/records/VeteranGrade.h"
#include "data/tables/GameDB.h"
#include "data/tables/ItemDB.h"
#include "platform/lib/Ascii.h"
#include "platform/lib/DateTime.h"
#include "platform/lib/Exceptions.h"
#include "platform/lib/TextUtil.h"
#include "tutorial/scenario/JobContext.h"

using namespace Duskwarden::Model;

namespace Scenario::ScenarioMethods::Tutorial {

namespace {

// Goes into each prepared fight as the player's weapon, whatever the player has equipped.
constexpr std::int32_t kPlayerWeapon = 11007;
// The same number as IngameLoad::kStartArea but a separate constant, so moving the scripted battle
// means changing both.
constexpr std::int32_t kEncounterArea = 23;

// The result the HUD's next search plays (made when the search has none);
// none without a search in the scene.
std::shared_ptr<Duskwarden::Model::SearchResult> PendingResult() {
    SearchManager* search = SearchManager::inst();
    if (!search || !search->searchResultProcess) return nullptr;
    // Has to be a reference: assigning through it stores the new result in the search itself,
    // while a copy would leave the search without one.
    auto& result = search->searchResultProcess->searchResult;
    if (!result) result = std::make_shared<Duskwarden::Model::SearchResult>();
    return result;
}

// The pending result as it is now, never made: the search may have dropped it.
Duskwarden::Model::SearchResult* CurrentResult() {
    // A borrowed pointer, valid while the search holds the result; Update fetches it again on each
    // poll and does not keep it.
    SearchManager* search = SearchManager::inst();
    return search && search->searchResultProcess ? search->searchResultProcess->searchResult.get() : nullptr;
}

// Null without a session or game, or when the game is not a scripted one. Start tests this before
// it prepares a fight, and the fight methods dereference the result on the strength of that test.
ScenarioGameContext* ScriptedGame() {
    Ingame* session = Ingame::inst();
    return session && session->game ? dynamic_cast<ScenarioGameContext*>(session->game.get()) : nullptr;
}

std::string UpperCase(std::string text) {
    for (char& c : text) c = pf::ascii::ToUpper(c);
    return text;
}

// Reads a context value as an enum name and throws if the table does not know it. With upper set,
// "serious" is looked up as SERIOUS; otherwise the spelling must match the table as written. A
// missing key is looked up as empty text.
template <class E>
E ParseName(const JobContext& context, const char* key, bool upper) {
    const std::string text = context.GetValue(key).value_or(std::string());
    const std::optional<E> parsed = PfEnumTable(E{}).TryParse(upper ? UpperCase(text) : text);
    if (!parsed) throw pf::ArgumentException(std::string("[SearchResult] '") + text + "' is no " + key);
    return *parsed;
}

FieldItem LootItem(std::int32_t code, std::int32_t quantity) {
    FieldItem item;
    item.item = code;
    item.quantity = quantity;
    return item;
}

// The player as the prepared fight shows them: health and its maximum now.
FieldCharacter FightMe(const PlayerContext* player) {
    FieldCharacter me;
    CharacterAbility ability;
    if (player) {
        ability.health = player->GetHealth();
        ability.maxHealth = player->GetMaxHealth();
    }
    // Set even without a player, because StartMonster subtracts damage through this member.
    me.characterAbility = ability;
    return me;
}

FightUnitInfo PlayerUnit(const PlayerContext* player) {
    return FightUnitInfo(player ? player->GetMyNickname() : std::string(), 0, kPlayerWeapon, ZuE_WEAPON_TYPE::PUNCH,
                         HealthStatus::SERIOUS);
}

void Push(JobContext& context, ScenarioGameContext& game, std::shared_ptr<ActionResult> fight) {
    game.actionResultStack.push(std::move(fight));
    // Stores the stack's size with the new fight on it: pushing onto two waiting fights records
    // "3", and Update sees the fight as taken once the size falls to 2.
    context.SetValue("stackPoint", std::to_string(game.actionResultStack.size()));
}

} // namespace

void SearchResult::Start(JobContext& context) {
    const std::string type = context.GetValue("type").value_or(std::string());
    if (type == "item") {
        StartItem(context);
    } else if (type == "monster" || type == "enemy") {
        // Returning here leaves nothing on the stack, and Update ends the step at its first poll
        // because it finds no scripted game either.
        if (!ScriptedGame()) {
            ZuLogger::LogWarning("[SearchResult] the battle is not a scripted one; no fight is prepared");
            return;
        }
        if (type == "monster")
            StartMonster(context);
        else
            StartEnemy(context);
    } else {
        ZuLogger::LogError("[SearchResult] 적합하지 않은 타입 " + type);
    }
}

void SearchResult::StartItem(JobContext& context) {
    FieldItem item = LootItem(context.GetValue<std::int32_t>("itemCode"), 0);
    std::shared_ptr<Duskwarden::Model::SearchResult> result = PendingResult();
    if (!result) throw pf::InvalidOperationException("[SearchResult] no search in the scene");
    // Code 0 scripts a search that finds nothing. Changing "type" to "null" matches no branch in
    // Update, so the step does not wait.
    if (item.item == 0) {
        result->searchResultType = BattleSearchResultType::NONE;
        result->itemList.clear();
        context.SetValue("type", "null");
        return;
    }
    item.quantity = context.IsContainsValue("quantity") ? context.GetValue<std::int32_t>("quantity") : 1;
    // Shared by the path without a field list and the path with a matching area. It captures by
    // reference, so the quantity has to be settled before it is called.
    const auto prepare = [&] {
        result->itemList = {item};
        result->searchResultType = BattleSearchResultType::FIND_FIELD_ITEM;
    };
    const std::optional<std::string> field = context.GetValue("field");
    if (!field) {
        prepare();
        return;
    }
    const PlayerContext* player = Ingame::LivePlayer();
    const std::string here = player ? std::to_string(player->currentFieldType) : std::string();
    // The areas are separated by '|' and compared as trimmed text: "23| 7" matches areas 23 and 7,
    // but "07" would not match area 7.
    for (const std::string& entry : pf::Split(*field, '|')) {
        const std::string area = pf::Trim(entry);
        if (player && area == here) {
            // Remembers the matching area so that Update can end the step when the player leaves
            // it.
            context.SetValue("curField", area);
            prepare();
            return;
        }
    }
    // No listed area is the player's, or there is no player: the pending result keeps its item
    // list and the step ends at the next poll.
    context.SetValue("type", "null");
}

void SearchResult::StartMonster(JobContext& context) {
    std::shared_ptr<Duskwarden::Model::SearchResult> result = PendingResult();
    if (!result) throw pf::InvalidOperationException("[SearchResult] no search in the scene");
    const PlayerContext* player = Ingame::LivePlayer();
    const std::int32_t monster = context.GetValue<std::int32_t>("monsterCode");

    result->searchResultType = BattleSearchResultType::ENCOUNTER_MONSTER;
    result->monsterClass = monster;
    result->monsterHealthStatus = ParseName<HealthStatus>(context, "health", true);
    result->fightInfoList.clear();
    // The meeting lists its drops with quantity 0; the amounts come with the kill further down,
    // which adds item 31011.
    result->monsterDropItems = {LootItem(32004, 0), LootItem(31104, 0)};
    result->monsterRandomDropCount = 1;
    const float health = context.GetValue<float>("monsterHealth");
    const float maxHealth = context.GetValue<float>("monsterMaxHealth");
    result->monsterHealth = health;
    result->monsterSignedHealth = health;
    result->monsterMaxHealth = maxHealth;

    const std::int32_t damage = context.GetValue<std::int32_t>("myDmg");
    const bool kill = context.IsContainsValue("kill");
    // A kill takes no damage in return, so "taken" is not read and the job need not give it.
    const std::int32_t taken = kill ? 0 : context.GetValue<std::int32_t>("taken");
    auto fight = std::make_shared<ActionResult>();
    fight->me = FightMe(player);
    fight->monsterClass = monster;
    // The plain health stops at zero while the signed one keeps the excess: 30 health and 45
    // damage give 0 and -15.
    fight->monsterHealth = std::max(0.f, health - static_cast<float>(damage));
    fight->monsterSignedHealth = health - static_cast<float>(damage);
    fight->monsterMaxHealth = maxHealth;
    // Used as the target of the player's blow and, if the animal survives, as the attacker in the
    // answering one.
    const FightUnitInfo animal(std::string(), monster, 0, ZuE_WEAPON_TYPE::NONE, HealthStatus::CRITICAL);
    if (kill) {
        fight->items = {LootItem(32004, 3), LootItem(31104, 2), LootItem(31011, 1)};
        fight->fightInfoList.emplace_back(PlayerUnit(player), animal, FightAttackType::Normal, FightResultType::DEAD,
                                          static_cast<float>(damage), 0.f, true);
    } else {
        // FightMe filled in the health before the fight, so the blow is taken off here: 80 with 15
        // taken is recorded as 65.
        fight->me->characterAbility->health -= static_cast<float>(taken);
        fight->fightInfoList.emplace_back(PlayerUnit(player), animal, FightAttackType::Normal,
                                          FightResultType::DAMAGED, static_cast<float>(damage), 0.f, true);
        // Appended after the player's own blow, so the list holds the exchange in the order it
        // happens.
        fight->fightInfoList.emplace_back(animal, PlayerUnit(player), FightAttackType::Normal,
                                          FightResultType::DAMAGED, static_cast<float>(taken), 0.f, true);
    }
    Push(context, *ScriptedGame(), std::move(fight));
}

void SearchResult::StartEnemy(JobContext& context) {
    std::shared_ptr<Duskwarden::Model::SearchResult> result = PendingResult();
    if (!result) throw pf::InvalidOperationException("[SearchResult] no search in the scene");
    const PlayerContext* player = Ingame::LivePlayer();
    // Translated once and used for the result, the survivor and the fight, so the three carry the
    // same name.
    const std::string nickname = LocalizationDB::Dynamic(context.GetValue("nickname").value_or(std::string()));
    result->enemyNickname = nickname;
    result->searchResultType = BattleSearchResultType::ENCOUNTER_ENEMY;

    EnemyInfomation survivor;
    survivor.userNickname = nickname;
    survivor.activeCharacterSkinType = context.GetValue<std::int32_t>("skinType");
    survivor.characterKillCount = 0;
    survivor.Dead = false;
    survivor.activeLive2D = context.GetValue<bool>("live2d");
    survivor.lastEncounteredAt = pf::DateTime::Now();
    survivor.level = context.GetValue<std::int32_t>("level");
    survivor.health = context.GetValue<float>("enemyHealth");
    survivor.maxHealth = context.GetValue<float>("enemyMaxHealth");
    survivor.lastEncounteredFieldType = kEncounterArea;
    survivor.userWatchword = LocalizationDB::Dynamic(context.GetValue("watchWord").value_or(std::string()));
    // Parsed once, for the survivor's record here and for the target unit of the fight below.
    const ZuE_WEAPON_TYPE weapon = ParseName<ZuE_WEAPON_TYPE>(context, "weaponType", true);
    survivor.weaponType = static_cast<std::int32_t>(weapon);
    survivor.veteranGrade = ParseName<VeteranGrade>(context, "masteryRank", false);
    // Must hold a value before the loop below adds items through it.
    survivor.equipments = Equipments{};

    const bool kill = context.IsContainsValue("kill");
    auto fight = std::make_shared<ActionResult>();
    fight->monsterClass = 0;
    fight->me = FightMe(player);
    fight->enemyNickname = nickname;
    fight->items.clear();
    const auto& slots = PfEnumTable(ItemType{});
    // Each equipment slot is read from the context under its enum name in lower case, so a slot
    // called HEAD would come from "head". Slots the job does not mention are skipped.
    for (const ItemType slot : slots.Values()) {
        std::string name(slots.NameOf(slot).value_or(""));
        for (char& c : name) c = pf::ascii::ToLower(c);
        if (!context.IsContainsValue(name)) continue;
        const std::int32_t code = context.GetValue<std::int32_t>(name);
        survivor.equipments->AddEquipItem(slot, code);
        // The survivor wears the item either way, but it becomes loot just when the job scripts a
        // kill.
        if (!kill) continue;
        FieldItem loot = LootItem(code, 1);
        const ItemDB* items = GameDB::item();
        const ItemData* row = nullptr;
        if (items && items->TryFind(code, row) && row) {
            // The first property decides the loot's figures. If it is ITEM_AP with value 12,
            // offence becomes 12 and defence is left alone; ITEM_DP does the reverse, and anything
            // else takes both base figures of the row. An item not in the table stays as code and
            // quantity 1.
            const ItemBaseAbility first = row->properties.empty() ? ItemBaseAbility::NONE
                                                                  : row->properties.front().baseAbility;
            if (first == ItemBaseAbility::ITEM_AP) {
                loot.offence = row->properties.front().value;
            } else if (first == ItemBaseAbility::ITEM_DP) {
                loot.defence = row->properties.front().value;
            } else {
                loot.offence = row->baseOffence;
                loot.defence = static_cast<float>(row->defence);
            }
        }
        fight->items.push_back(std::move(loot));
    }

    result->me = FieldCharacter{};
    // Copied after the loop, because the equipment was added to the local survivor; an earlier
    // copy would lack it.
    result->enemyInformation = survivor;
    result->fightInfoList.clear();

    const FightUnitInfo target(nickname, 0, 0, weapon, HealthStatus::CRITICAL);
    // A single blow by the player with no answer, even when the enemy survives; "kill" changes the
    // outcome and the loot, not the number of entries.
    fight->fightInfoList.emplace_back(PlayerUnit(player), target, FightAttackType::Normal,
                                      kill ? FightResultType::DEAD : FightResultType::DAMAGED,
                                      static_cast<float>(context.GetValue<std::int32_t>("myDmg")), 0.f, true);
    Push(context, *ScriptedGame(), std::move(fight));
}

bool SearchResult::Update(JobContext& context) {
    // The presence of "async" is enough, its value is not read. The job goes on at once and the
    // prepared result stays in place.
    if (context.IsContainsValue("async")) return true;
    const std::string type = context.GetValue("type").value_or(std::string());
    Duskwarden::Model::SearchResult* result = CurrentResult();
    if (type == "item") {
        if (!result) return true;
        const std::int32_t code = context.GetValue<std::int32_t>("itemCode");
        const PlayerContext* player = Ingame::LivePlayer();
        // Without a player there is nobody to wait for, so the item counts as held and the step
        // ends.
        const bool held = !player || (player->inventory && player->inventory->HaveItem(code));
        const std::optional<std::string> area = context.GetValue("curField");
        const bool stays = !area || (player && std::to_string(player->currentFieldType) == *area);
        // Waits while the item is not held, the player is still in the matched area and the list
        // has entries. Without "curField" the area does not matter. Picking the item up, walking
        // away or an emptied list ends the step.
        if (!held && stays && !result->itemList.empty()) return false;
        // Clears the offer so that a later search does not hand out the same item again.
        result->itemList.clear();
        result->searchResultType = BattleSearchResultType::NONE;
        return true;
    }
    if (type == "monster" || type == "enemy") {
        ScenarioGameContext* game = ScriptedGame();
        // A cancelled search dropped the meeting: no attack will take the fight.
        if (!game || !result || !context.IsContainsValue("stackPoint")) return true;
        const std::int32_t stackPoint = context.GetValue<std::int32_t>("stackPoint");
        // The size is cast to a signed type to compare it with the signed stack point. Because the
        // test is >=, a fight pushed later keeps an earlier step waiting: with points 1 and 2, the
        // second step ends at size 1 and the first at size 0.
        if (static_cast<std::int64_t>(game->actionResultStack.size()) >= stackPoint) return false;
        if (result) result->searchResultType = BattleSearchResultType::NONE;
        return true;
    }
    return true;
}

} // namespace Scenario::ScenarioMethods::Tutorial
