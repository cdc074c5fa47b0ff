#include "battle/session/state/TeamContexts.h"

#include <algorithm>

#include "battle/session/state/IngameEventManager.h"
#include "data/model/MatchSideRecords.h"

using namespace Duskwarden::Model;

void TeamGameContext::Update(const MyInfoData& myInfoData) {
    ApplyRecord(myInfoData, false, MapType::SEOUL);
    teamNumber = myInfoData.teamNumber;
    if (myInfoData.teamInventory) teamInventory = *myInfoData.teamInventory;
}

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
