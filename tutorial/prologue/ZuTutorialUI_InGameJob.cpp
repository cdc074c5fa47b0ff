/*
 * Stages a scripted fight on the battle's own search, effects and fight panels. Init prepares the
 * player's fight entry and one enemy; the AddSearch methods fill the result that the next search
 * shows. An attack takes two calls: SetPlayerAttackInfo builds the round in _result, then
 * ShowPlayerAttack plays it. Enemies are kept by nickname, so one must be added before a search or
 * an attack can name it.
 */
#include "tutorial/prologue/ZuTutorialUI_InGameJob.h"

#include <utility>

#include "battle/connection/records/BattleUserInfo.h"
#include "battle/panels/BattleManager.h"
#include "battle/presentation/EventEffect.h"
#include "battle/presentation/background/BackGroundMapEffect.h"
#include "battle/presentation/effects/EffectManager.h"
#include "battle/session/skills/SearchManager.h"
#include "battle/session/state/GameContext.h"
#include "battle/session/state/Ingame.h"
#include "battle/session/state/PlayerContext.h"
#include "core/log/ZuLogger.h"
#include "core/sound/ZuSoundManager.h"
#include "core/text/LocalizationDB.h"
#include "data/model/FieldCharacter.h"
#include "data/tables/GameDB.h"
#include "data/tables/ItemDB.h"
#include "platform/lib/DateTime.h"

using namespace Duskwarden::Model;

namespace {

// Gives null both when the item table is absent and when it has no such code; callers skip the
// item in either case.
const ItemData* FindItem(std::int32_t code) {
    const ItemDB* items = GameDB::item();
    const ItemData* row = nullptr;
    if (!items || !items->TryFind(code, row)) return nullptr;
    return row;
}

// The result the HUD's next search plays; none when no search manager (or
// no result process) is in the scene.
SearchResult* CurrentSearchResult() {
    SearchManager* search = SearchManager::inst();
    if (!search || !search->searchResultProcess) return nullptr;
    auto& result = search->searchResultProcess->searchResult;
    // Creates the result on first need. The search process owns it, so the returned pointer is
    // meant for immediate use, not for keeping.
    if (!result) result = std::make_shared<SearchResult>();
    return result.get();
}

} // namespace

// Without a live player the nickname is empty and the rest of the entry is the same. A second call
// rebuilds _myInfo but leaves the enemy as it is, because AddEnemy ignores a known nickname.
void ZuTutorialUI_InGameJob::Init() {
    const PlayerContext* player = Ingame::LivePlayer();
    _myInfo = FightUnitInfo(player ? player->GetMyNickname() : std::string(), 0, 11007, ZuE_WEAPON_TYPE::PUNCH,
                            HealthStatus::SERIOUS);
    AddEnemy(ENEMY_NAME, 201, 8, 110, 110, ZuE_WEAPON_TYPE::STAB, VeteranGrade::C, {14008, 21007, 22017, 23013, 24008},
             LocalizationDB::Dynamic("rurad_faced_001"));
}

void ZuTutorialUI_InGameJob::AddEnemy(const std::string& nickname, std::int32_t skinCode, std::int32_t level,
                                      float health, float maxHealth, ZuE_WEAPON_TYPE weaponType,
                                      VeteranGrade veteranGrade, const std::vector<std::int32_t>& itemCodes,
                                      const std::string& watchword) {
    // The first entry for a nickname wins; a later call with other values changes nothing.
    if (_dicEnemyInfo.contains(nickname)) return;
    auto enemy = std::make_shared<EnemyInfomation>();
    enemy->userNickname = nickname;
    enemy->activeCharacterSkinType = skinCode;
    enemy->level = level;
    enemy->health = health;
    enemy->maxHealth = maxHealth;
    enemy->weaponType = static_cast<std::int32_t>(weaponType);
    enemy->veteranGrade = veteranGrade;
    enemy->userWatchword = watchword;
    enemy->lastEncounteredFieldType = 23;
    enemy->lastEncounteredAt = pf::DateTime::Now();
    enemy->characterKillCount = 0;
    enemy->Dead = false;
    enemy->activeLive2D = false;
    Equipments equipments;
    // A code without a table row is left out, so the enemy may carry fewer items than the list
    // names.
    for (const std::int32_t code : itemCodes)
        if (const ItemData* row = FindItem(code)) equipments.AddEquipItem(row->itemType(), code);
    enemy->equipments = std::move(equipments);
    _dicEnemyInfo.emplace(nickname, std::move(enemy));
}

void ZuTutorialUI_InGameJob::AddSearchItem(std::int32_t itemCode) {
    // Codes of 0 or less leave the search result untouched, without a log entry.
    if (itemCode < 1) return;
    const ItemData* row = FindItem(itemCode);
    if (!row) return;
    SearchResult* result = CurrentSearchResult();
    if (!result) {
        ZuLogger::LogWarning("[ZuTutorialUI_InGameJob] no search manager for the found item");
        return;
    }
    FieldItem item;
    item.item = itemCode;
    item.quantity = row->initialBundleQty;
    // The HUD's search shows the found-item list (itemList); items is the
    // same find as the result record of an action carries it.
    result->itemList = {item};
    // The move has to come after the copy into itemList, or that list would receive a moved-from
    // item.
    result->items = {std::move(item)};
    result->searchResultType = BattleSearchResultType::FIND_FIELD_ITEM;
}

// Null means only that the nickname is unknown. Without a search manager the enemy is still
// returned, though no result was filled.
std::shared_ptr<EnemyInfomation> ZuTutorialUI_InGameJob::AddSearchEnemy(const std::string& nickname) {
    auto enemy = FindEnemy(nickname);
    if (!enemy) return nullptr;
    SearchResult* result = CurrentSearchResult();
    if (!result) {
        ZuLogger::LogWarning("[ZuTutorialUI_InGameJob] no search manager for the met enemy");
        return enemy;
    }
    result->enemyNickname = enemy->userNickname;
    result->searchResultType = BattleSearchResultType::ENCOUNTER_ENEMY;
    result->me = FieldCharacter{};
    // A copy: later changes to the stored enemy do not reach the result already filled.
    result->enemyInformation = *enemy;
    // Meeting the enemy is not yet a fight, so entries left from an earlier result are dropped.
    result->fightInfoList.clear();
    return enemy;
}

// Shows a hit without taking any health here: damage is only passed to the banner. Banner, voice,
// hit effect and background each run if their own object exists, so one missing does not hold back
// the others.
void ZuTutorialUI_InGameJob::EnemyAttack(std::int32_t enemySkin, const std::string& enemyName, int damage) {
    if (EventEffect* banners = EventEffect::inst())
        banners->AddNewEventEffect(EventEffectType::ATTACKED, enemySkin, enemyName, damage, 0, true);
    if (const PlayerContext* player = Ingame::LivePlayer())
        ZuSoundManager::Instance().PlayVoice(ZuE_VOICE_TYPE::CHARACTER, player->SkinType(),
                                             ZuE_CHARACTER_SITUATION::HIT, player->voiceName(), false);
    if (EffectManager* effects = EffectManager::inst()) effects->OnStartHitEffect(true);
    if (BackGroundMapEffect* background = BackGroundMapEffect::inst()) background->MoveLeftRight(false);
}

void ZuTutorialUI_InGameJob::SetPlayerAttackInfo(const std::string& enemyNickname, int damage, bool kill) {
    const auto enemy = FindEnemy(enemyNickname);
    // An unknown nickname leaves _result as it was, so a round prepared earlier would still be the
    // one shown.
    if (!enemy) return;
    _result.monsterClass = 0;
    FieldCharacter me;
    CharacterAbility ability;
    if (const PlayerContext* player = Ingame::LivePlayer()) {
        ability.health = player->GetHealth();
        ability.maxHealth = player->GetMaxHealth();
    }
    me.characterAbility = ability;
    _result.me = std::move(me);
    _result.enemyNickname = enemy->userNickname;
    // Both lists are emptied so that _result holds one round only, without the previous round's
    // items.
    _result.fightInfoList.clear();
    _result.items.clear();
    FightResultType outcome = FightResultType::DAMAGED;
    // The caller decides the kill; damage is not compared with the enemy's health. On a kill the
    // enemy's equipment becomes the items of the result, otherwise that list stays empty.
    if (kill) {
        if (enemy->equipments)
            for (const FieldItem* item : std::as_const(*enemy->equipments).GetAllItems())
                if (item) _result.items.push_back(*item);
        outcome = FightResultType::DEAD;
    }
    FightUnitInfo defender(enemy->userNickname, 0, 0, static_cast<ZuE_WEAPON_TYPE>(enemy->weaponType),
                           HealthStatus::SERIOUS);
    _result.fightInfoList.emplace_back(_myInfo, std::move(defender), FightAttackType::Normal, outcome,
                                       static_cast<float>(damage), 0.f, true);
}

void ZuTutorialUI_InGameJob::ShowPlayerAttack() {
    BattleManager* battle = BattleManager::Live();
    // No round was prepared, so the battle is ended at once rather than left waiting for a fight.
    if (_result.fightInfoList.empty()) {
        if (battle) battle->ForceEndBattle();
        return;
    }
    const Ingame* session = Ingame::inst();
    // The target is taken from the running game's own record, not from _dicEnemyInfo; the battle
    // must have met this enemy before the attack can be shown.
    const EnemyInfomation* known = session && session->game ? session->game->GetEnemyInfomation(_result.enemyNickname)
                                                            : nullptr;
    if (!known || !battle) {
        ZuLogger::LogError("[ZuTutorialUI_InGameJob] no fight against " + _result.enemyNickname +
                           (known ? ": no fight player" : ": the battle has not met this enemy"));
        if (battle) battle->ForceEndBattle();
        return;
    }
    // Works on a copy, so the game's record keeps its health.
    EnemyInfomation target = *known;
    const FightInfo* mine = _result.myFightResult();
    // May go below zero, while health keeps the value before the blow: from 110, a total damage of
    // 30 gives 80 and one of 150 gives -40.
    target.signedHealth = target.health - (mine ? mine->totalDamage : 0.f);
    battle->enemyInfo = BattleUserInfo(std::move(target));
    battle->StartBattle(_result.fightInfoList, mine, _result.enemyFightResult(), _result.items, ZuE_WEAPON_TYPE::PUNCH);
}

// Returns the stored record itself, shared with the map, so changes made through it are seen by
// later lookups.
std::shared_ptr<EnemyInfomation> ZuTutorialUI_InGameJob::FindEnemy(const std::string& nickname) const {
    const auto found = _dicEnemyInfo.find(nickname);
    return found == _dicEnemyInfo.end() ? nullptr : found->second;
}
