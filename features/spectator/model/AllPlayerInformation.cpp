/*
 * Holds the spectated players and applies start records, full records and single battle actions to
 * them. The players map owns each player and finds it by userNum, while order keeps the sequence
 * in which they were added; a player must be entered in both. Actions change a player in steps:
 * deaths of listed players, the change for the action's kind, then the equipment, stance and skill
 * data it carries. The pointers handed out stay owned by this model.
 */
#include "features/spectator/model/AllPlayerInformation.h"

#include <string>

#include "core/log/ZuLogger.h"
#include "data/model/SpectatorRecords.h"
#include "features/spectator/core/Spectator.h"
#include "platform/lib/EnumTable.h"
#include "platform/lib/NumberParse.h"

using Duskwarden::Model::BattleActionSet;
using Duskwarden::Model::BattleActionType;

namespace {
// A number parameter of an action; a text that is no number reads 0.
template <class E>
E AllPlayersParamOf(const Duskwarden::Model::BattleActionParam& param) {
    // The parameter holds one of several types; if it holds another one than E, the result is the
    // value 0 of E.
    if (const E* value = std::get_if<E>(&param)) return *value;
    return static_cast<E>(0);
}

// Whether a parameter the action kind reads as a number is one. A text that
// is none would read as 0 and, for first aid, heal every wound: the player
// is left as it was instead, with a warning.
bool AllPlayersNumberText(const BattleActionSet& action, const std::string& text, const char* key) {
    // The parsed value is thrown away: this only tests the text, and the callers read the
    // parameter through AllPlayersParamOf afterwards.
    std::int32_t value = 0;
    if (pf::TryParseInt32(text, value)) return true;
    ZuLogger::LogWarning("[AllPlayerInformation.UpdatePlayer] " +
                         PfEnumTable(action.battleActionType).ToString(action.battleActionType) + ": \"" + key +
                         "\" is no number (\"" + text + "\"); the player stays as it was");
    return false;
}
} // namespace

std::vector<SpectatorPlayerInformation*> AllPlayerInformation::playerList() const {
    std::vector<SpectatorPlayerInformation*> list;
    list.reserve(order.size());
    // at() throws for a userNum that is in order but not in players, so the two must be changed
    // together.
    for (const std::int64_t userNum : order) list.push_back(players.at(userNum).get());
    return list;
}

void AllPlayerInformation::InitPlayers(const std::vector<Duskwarden::Model::PlayerInformation>* list) {
    // A null list is logged, while an empty one simply adds nobody.
    if (!list) {
        ZuLogger::LogWarning("[AllPlayerInformation.InitPlayers] players is null");
        return;
    }
    for (const Duskwarden::Model::PlayerInformation& record : *list) {
        // The first record of a userNum wins; a second one would otherwise put the number into
        // order twice and list the player twice.
        if (players.count(record.userNum)) {
            ZuLogger::LogWarning("[AllPlayerInformation.InitPlayers] <userNum " + std::to_string(record.userNum) +
                                 "> player is already exist");
            continue;
        }
        auto player = std::make_unique<SpectatorPlayerInformation>(record);
        player->weaponType = player->InitializeWeaponType();
        player->veteranGrade = player->GetVeteranGradeByWeaponType();
        for (const Duskwarden::Model::SkillStatus& status : player->skillStatusList) player->AddSkillContext(status);
        order.push_back(record.userNum);
        players.emplace(record.userNum, std::move(player));
    }
}

// Each miss is logged, so the two UpdatePlayer overloads, where an unknown number can be normal,
// search the map themselves.
SpectatorPlayerInformation* AllPlayerInformation::GetPlayer(std::int64_t userNum) const {
    const auto found = players.find(userNum);
    if (found != players.end()) return found->second.get();
    ZuLogger::LogWarning("[AllPlayerInformation.GetPlayer] <userNum " + std::to_string(userNum) + "> player is null");
    return nullptr;
}

std::vector<SpectatorPlayerInformation*> AllPlayerInformation::GetPlayers(std::int32_t fieldType) const {
    std::vector<SpectatorPlayerInformation*> list;
    for (SpectatorPlayerInformation* player : playerList())
        if (player->currentFieldType == fieldType) list.push_back(player);
    return list;
}

void AllPlayerInformation::UpdatePlayer(const Duskwarden::Model::PlayerInformation* record) {
    if (!record) return;
    const auto found = players.find(record->userNum);
    if (found != players.end()) {
        // Replaced in place, so the views' pointers stay good; the new
        // record starts without running skills or seen wounds.
        SpectatorPlayerInformation& player = *found->second;
        // Assigning through the base reference overwrites just the PlayerInformation part and
        // leaves the object at its address; the running skills and wounds have to be emptied
        // separately.
        static_cast<Duskwarden::Model::PlayerInformation&>(player) = *record;
        player.skillContexts.clear();
        player.wounds.clear();
        return;
    }
    // An unknown userNum is no error here: the player joins at the end of the order.
    order.push_back(record->userNum);
    players.emplace(record->userNum, std::make_unique<SpectatorPlayerInformation>(*record));
}

void AllPlayerInformation::UpdatePlayer(const BattleActionSet& action) {
    const BattleActionType type = action.battleActionType;
    // A unit of a player unknown to the model is logged and skipped.
    const auto known = [this, &action](std::int64_t userNum) -> SpectatorPlayerInformation* {
        const auto found = players.find(userNum);
        if (found != players.end()) return found->second.get();
        // A userNum of 0 is passed over without a warning; only other unknown numbers are logged.
        if (userNum != 0)
            ZuLogger::LogWarning("[AllPlayerInformation.UpdatePlayer] " +
                                 PfEnumTable(action.battleActionType).ToString(action.battleActionType) +
                                 ": <userNum " + std::to_string(userNum) + "> is no known player");
        return nullptr;
    };
    // Decided: only a kill makes the listed players dead. A hit, or a kill of
    // a wild animal that lists a player, leaves the player as it was: read
    // as "dead := is a kill", those revived dead players on the views.
    if (type == BattleActionType::KILL_CHARACTER)
        for (const Duskwarden::Model::UnitInfo& unit : action.enemyInfoList)
            if (SpectatorPlayerInformation* player = known(unit.userNum)) player->isDead = true;

    SpectatorPlayerInformation* actor = action.myInfo ? known(action.myInfo->userNum) : nullptr;
    // The listed players were marked dead above, so a kill counts for them even when the acting
    // player is missing or unknown. Everything below needs the actor.
    if (!actor) return;

    switch (type) {
    case BattleActionType::SKILL_DEACTIVE: DeleteSkillContext(actor->userNum, action.skillId); break;
    case BattleActionType::KILL_CHARACTER:
        // With nobody listed, the actor is the one who died. Otherwise the actor gains one kill
        // for each listed unit with a userNum: a list of 5, 0 and 9 adds 2, whether or not the
        // model knows them.
        if (action.enemyInfoList.empty()) {
            actor->isDead = true;
        } else {
            for (const Duskwarden::Model::UnitInfo& unit : action.enemyInfoList)
                if (unit.userNum != 0) ++actor->characterKillCount;
        }
        break;
    case BattleActionType::FIRST_AID:
        // Both texts must be numbers before any wound is touched. The break leaves only the
        // switch, so the data sets further down are still applied.
        if (!AllPlayersNumberText(action, action.subParam1, "po") ||
            !AllPlayersNumberText(action, action.subParam2, "pt"))
            break;
        actor->RemoveWound(AllPlayersParamOf<Duskwarden::Model::WoundType>(action.Param1()),
                           AllPlayersParamOf<Duskwarden::Model::WoundType>(action.Param2()));
        break;
    case BattleActionType::FIGHT_ADDITIONAL_EFFECT:
        if (!AllPlayersNumberText(action, action.subParam1, "po")) break;
        actor->AddWound(AllPlayersParamOf<Duskwarden::Model::FightAddtionalEffect>(action.Param1()));
        break;
    case BattleActionType::SHIFT_FIELD:
        // An area of 0 changes nothing and raises no event. Otherwise the new area is stored
        // before UpdateFiled is called, so whoever reads it from there sees the current one.
        if (action.fieldType != 0) {
            actor->currentFieldType = action.fieldType;
            if (Spectator* root = Spectator::inst()) root->eventManager().UpdateFiled();
        }
        break;
    default: break;
    }

    // Applied whatever the action's kind, as long as it carries the set. The weapon type and grade
    // here replace those InitPlayers worked out.
    if (const auto& set = action.updateInfoSet) {
        actor->UpdateEquipments(&set->equipmentItems);
        if (actor->inventory) actor->inventory->FieldItems = set->inventoryItems;
        if (actor->characterAbility) actor->characterAbility->UpdateAbility(&*set);
        actor->CharacterOffence = set->offence;
        actor->CharacterDefence = set->defence;
        actor->weaponType = set->weaponType;
        actor->veteranGrade = set->veteranGrade;
    }
    if (type == BattleActionType::CHANGE_STANCE && AllPlayersNumberText(action, action.subParam1, "po"))
        actor->characterStance = AllPlayersParamOf<Duskwarden::Model::CharacterStance>(action.Param1());
    // Comes after the switch, so a status carried by the action has the last word on its skill.
    if (action.skillStatus) UpdateSkillStatus(actor->userNum, &*action.skillStatus);
}

void AllPlayerInformation::UpdateSkillStatus(std::int64_t userNum, const Duskwarden::Model::SkillStatus* status) {
    if (!status) return;
    SpectatorPlayerInformation* player = GetPlayer(userNum);
    if (!player) return;
    // An existing context is updated in place and a new one is added only when none is found, so a
    // repeated status does not pile up contexts for one skill.
    if (PlayerSkillContext* context = player->FindSkillContext(status->skillId)) {
        context->Update(*status);
        return;
    }
    player->AddSkillContext(*status);
}

void AllPlayerInformation::DeleteSkillContext(std::int64_t userNum, std::int32_t skillId) {
    SpectatorPlayerInformation* player = GetPlayer(userNum);
    if (!player) return;
    // Deactivated while it still exists; after RemoveSkillContext the pointer must not be used.
    // The removal is also called when no context was found.
    if (PlayerSkillContext* context = player->FindSkillContext(skillId)) context->Deactivate();
    player->RemoveSkillContext(skillId);
}
