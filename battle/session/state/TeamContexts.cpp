#include "battle/session/state/TeamContexts.h"

#include <algorithm>

#include "battle/session/state/IngameEventManager.h"
#include "core/log/ZuLogger.h"
#include "data/model/BattleNotifications.h"
#include "data/model/MatchSideRecords.h"
#include "data/model/SurvivorEnums.h"

using namespace Duskwarden::Model;

void TeamGameContext::Update(const MyInfoData& myInfoData) {
    ApplyRecord(myInfoData, false, MapType::SEOUL);
    teamNumber = myInfoData.teamNumber;
    if (myInfoData.teamInventory) teamInventory = *myInfoData.teamInventory;
    scoreRed = myInfoData.scoreRed;
    scoreBlue = myInfoData.scoreBlue;
}

void TeamGameContext::SetWinTeamNumber(int winTeamNumber) {
    if (winTeamNumber < 0) return;
    if (winTeamNumber == teamNumber) endResult = EndResult::WIN;
    else if (winTeamNumber <= static_cast<int>(TeamNumber::BLUE)) endResult = EndResult::LOSE;
    else endResult = EndResult::DRAW;
}

void TeamGameContext::UpdateTeamScore(int red, int blue) {
    scoreRed = red;
    scoreBlue = blue;
    eventManager.UpdateTeamScore(GetMyTeamScore(), GetOtherTeamScore());
}

int TeamGameContext::GetMyTeamScore() const {
    return teamNumber == static_cast<int>(TeamNumber::BLUE) ? scoreBlue : scoreRed;
}

int TeamGameContext::GetOtherTeamScore() const {
    return teamNumber == static_cast<int>(TeamNumber::BLUE) ? scoreRed : scoreBlue;
}

int TeamGameContext::GetOtherTeamNumber() const {
    return static_cast<int>(teamNumber == static_cast<int>(TeamNumber::BLUE) ? TeamNumber::RED : TeamNumber::BLUE);
}

int TeamGameContext::GetTeamNumber(const std::string& nickname) const {
    if (!nickname.empty() && nickname == LocalNickname()) return teamNumber;
    const auto& book = allEnemyInfos.enemyInfos();
    const auto found = book.find(nickname);
    return found == book.end() ? 0 : found->second.teamNumber;
}

void TeamGameContext::EnemySlayerUpdated(const std::string& nickname, bool isSlayer, const std::string& text) {
    const auto& book = allEnemyInfos.enemyInfos();
    const auto found = book.find(nickname);
    if (found == book.end()) {
        ZuLogger::LogWarning("[TeamGameContext.EnemySlayerUpdated] unknown player: " + nickname);
        return;
    }
    EnemyInfomation entry = found->second;
    entry.isSlayer = isSlayer;
    allEnemyInfos.SetEnemyInfomation(entry);
    eventManager.EnemyUpdated();
    eventManager.SendNotiMsg(text);
}

void TeamGameContext::EnemyEquipmentsUpdated(const std::string& nickname, const Equipments* equipments,
                                             int weaponType, int veteranGrade) {
    const auto& book = allEnemyInfos.enemyInfos();
    const auto found = book.find(nickname);
    if (found == book.end()) {
        ZuLogger::LogWarning("[TeamGameContext.EnemyEquipmentsUpdated] unknown player: " + nickname);
        return;
    }
    EnemyInfomation entry = found->second;
    if (equipments) entry.equipments = *equipments;
    entry.weaponType = weaponType;
    entry.veteranGrade = static_cast<VeteranGrade>(veteranGrade);
    allEnemyInfos.SetEnemyInfomation(entry);
    eventManager.EnemyUpdated();
    if (entry.teamNumber == teamNumber) eventManager.UpdateTamPlayerStatus();
}

void TeamGameContext::UpdateTeamPlayer(const std::vector<TeamPlayer>& mates) {
    teamPlayers = mates;
    eventManager.UpdateTamPlayerStatus();
}

void TeamGameContext::UpdateTeamPlayer(const EnemyInfomation& mate) {
    allEnemyInfos.SetEnemyInfoExceptLastEncount(mate);
    eventManager.UpdateTamPlayerStatus();
}

void TeamGameContext::UpdateTeamInventory(const std::vector<TeamInvenBox>& items) {
    teamInventory.items = items;
    eventManager.UpdateTeamInventory(teamInventory.items);
}

void TeamGameContext::EnemyUpdatedTeam(const std::vector<EnemyInfomation>& enemies) { EnemyUpdated(enemies); }

void TeamGameContext::UpdateMe(const FieldCharacter& fieldCharacter) {
    const EnemyInfomation* held = allEnemyInfos.GetEnemyInfomation(fieldCharacter.userNickname);
    if (held) {
        EnemyInfomation me = *held;
        me.equipments = fieldCharacter.equipments;
        me.weaponType = static_cast<std::int32_t>(fieldCharacter.myWeaponType);
        me.veteranGrade = fieldCharacter.GetVeteranGradeByWeaponType(fieldCharacter.myWeaponType);
        me.isSlayer = fieldCharacter.isSlayer;
        me.characterKillCount = fieldCharacter.characterKillCount;
        me.assistKillCount = fieldCharacter.assistKillCount;
        me.deadCount = fieldCharacter.deadCount;
        if (fieldCharacter.characterAbility) me.level = fieldCharacter.characterAbility->level;
        allEnemyInfos.SetEnemyInfomation(me);
    }
    eventManager.EnemyUpdated();
}

bool TeamGameContext::IsAddableTeamItem(std::int32_t itemCode, std::int64_t localUserNum) {
    auto& boxes = teamInventory.items;
    auto box = std::find_if(boxes.begin(), boxes.end(), [&](const TeamInvenBox& b) { return b.userNum == localUserNum; });
    if (box == boxes.end()) box = boxes.insert(boxes.end(), TeamInvenBox(localUserNum));
    return box->IsAddable(itemCode);
}

void TeamPlayerContext::Update(const std::shared_ptr<MyInfoData>& myInfoData) {
    PlayerContext::Update(myInfoData);
    if (game) game->UpdateMe(*fieldCharacter);
}
