// The scene's continue: after the start chain found a continue save of this
// run and day, the saved district is entered again on the server and the
// search is rebuilt from the save.
//
// Decided:
// - The save is outside input. Every setting is read and checked before the
//   run changes (ZuPvEGameManager's Load_ operations refuse what the run
//   cannot hold); only when every required setting is usable is anything
//   applied, so a continue either restores the whole search or none of it.
//   A value that does not decipher or parse counts as missing: the continue
//   ends with that setting's message and the save is deleted.
// - The bag and storage keep the run's capacities; a saved list with more
//   items than the run's capacity is refused as unusable.
#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/log/ZuLogger.h"
#include "core/sound/ZuSoundManager.h"
#include "core/ui/ZuUIManager.h"
#include "expedition/battle/ZuPvEBattleController.h"
#include "expedition/explore/input/ZuPvECommandController.h"
#include "expedition/explore/map/ZuUIP_ExpeditionUI.h"
#include "expedition/explore/scene/ZuUIP_SceneUI.h"
#include "expedition/explore/search/ZuUIP_SearchUI.h"
#include "expedition/explore/search/ZuUIP_Search_RadarUI.h"
#include "expedition/session/run/ZuPvEGameManager.h"
#include "expedition/session/scene/ZuPvEScene.h"
#include "expedition/session/scene/ZuPvESceneProtocol.h"
#include "expedition/session/units/ZuPvECharacter.h"
#include "platform/lib/Format.h"
#include "ui/ZuUIG_Door.h"

namespace Duskwarden::PvE {

namespace {

using Duskwarden::Model::Inventory;

constexpr const char* kContinueReadyState = "Ready2Action";
constexpr std::int32_t kContinueAIWaitForMove = 3; // ZuE_AI_STATE WaitForMove
constexpr std::int32_t kFirstAllyGroup = 11;
constexpr std::int32_t kLastAllyGroup = 18;
constexpr std::int32_t kContinueLoseCase = 1;

// The door that covered the scene change, ended with the ready music.
void EndContinueDoor() {
    if (auto* door = ZuUIManager::Instance().GetGlobalUI<ZuUIG_Door>(ZuE_UI_SCENE::G_Door);
        door && door->IsActiveDoor()) {
        door->PlayEnd();
        ZuSoundManager::Instance().PlayBgm(ZuE_PvEBgmType::READY);
    }
}

bool FitsRun(const std::optional<Inventory>& loaded, const Inventory& held) {
    return loaded && loaded->FieldItems.size() <= static_cast<std::size_t>(std::max(held.capacity, 0));
}

// Everything the restore takes from the save, read before anything changes.
struct ContinueSave {
    ZuPvETeam userTeam;
    std::optional<Continue::TeamData> battleUser;
    std::optional<Inventory> bag;
    std::optional<Inventory> warehouse;
    std::vector<std::shared_ptr<ZuPvETeam>> enemies;
    ExpeditionAreaDB::DropItems dropItems;
    std::optional<Continue::KillCountData> killCount;
    std::optional<Continue::LogData> log;
    std::shared_ptr<ZuPvETeam> battleEnemy; // only when every user unit has fallen
};

// The save, or the message that ends the continue.
std::optional<std::string> ReadContinueSave(const ZuPvEGameManager& run, ContinueSave& save) {
    using KEY = ZuPvEGameManager::KEY;
    if (!run.myTeam || !ZuPvEGameManager::Load_UserTeam(save.userTeam)) return "Failed to load user team data.";
    save.battleUser = ZuPvEGameManager::Load_BattleUser();
    save.bag = ZuPvEGameManager::Load_Inventory(KEY::Inventory_Bag);
    if (!FitsRun(save.bag, run.p_Bag)) return "Failed to load inventory - bag data.";
    save.warehouse = ZuPvEGameManager::Load_Inventory(KEY::Inventory_Warehouse);
    if (!FitsRun(save.warehouse, run.p_Warehouse)) return "Failed to load inventory - warehouse data.";
    std::optional<std::vector<std::shared_ptr<ZuPvETeam>>> enemies = ZuPvEGameManager::Load_Enemies();
    if (!enemies) return "Failed to load enemies data.";
    save.enemies = std::move(*enemies);
    std::optional<ExpeditionAreaDB::DropItems> drops = ZuPvEGameManager::Load_DropItems();
    if (!drops) return "Failed to load drop items data.";
    save.dropItems = std::move(*drops);
    save.killCount = ZuPvEGameManager::Load_KillCount();
    save.log = ZuPvEGameManager::Load_Log();
    if (save.userTeam.GetAliveCharacters().empty()) {
        save.battleEnemy = ZuPvEGameManager::Load_BattleEnemy();
        if (!save.battleEnemy || save.battleEnemy->GetAliveCharacters().empty())
            return "Failed to load battle enemy data.";
    }
    return std::nullopt;
}

// The restore once the server has entered the saved district again.
void RestoreContinue(ZuPvEScene& scene) {
    ZuPvEGameManager* run = ZuPvEScene::p_sGameManager();
    if (!run) return;
    ContinueSave save;
    if (std::optional<std::string> failure = ReadContinueSave(*run, save)) {
        scene.OnError_Continue(*failure);
        return;
    }
    ZuUIP_SceneUI* ui = scene.p_SceneUI();
    ZuUIP_SearchUI* search = ui ? ui->p_uiSearch() : nullptr;
    ZuUIP_Search_RadarUI* radar = search ? search->p_uiRadar() : nullptr;

    // The manager's team object stays (the screens hold it); its units are
    // the saved ones.
    ZuPvETeam& team = *run->myTeam;
    team.ClearAll();
    team.SetPosition(save.userTeam.p_Position);
    for (const auto& unit : save.userTeam.GetCharacters()) team.AddCharacter(unit->p_characterID, unit);

    // The masteries gained in an interrupted battle win over the team's.
    if (save.battleUser && save.battleUser->characters)
        for (const auto& record : *save.battleUser->characters)
            if (const auto unit = team.GetCharacter(static_cast<ZuPvETeam::CharacterID>(record.teamIdx)))
                for (const auto& [kind, exp] : record.mastery) unit->SetMastery(kind, exp);

    run->p_Bag.FieldItems = std::move(save.bag->FieldItems);
    run->p_Warehouse.FieldItems = std::move(save.warehouse->FieldItems);

    run->enemies.clear();
    if (radar) {
        for (const auto& enemy : save.enemies) {
            if (!enemy) continue;
            run->AddEnemyTeam(enemy);
            const bool isAlly = enemy->groupCode >= kFirstAllyGroup && enemy->groupCode <= kLastAllyGroup;
            if (isAlly)
                radar->AddAlly(enemy, enemy->p_Position);
            else
                radar->AddEnemy(enemy, enemy->p_Position);
        }
    }

    if (save.killCount && save.killCount->killCount) run->p_killCountDic = std::move(*save.killCount->killCount);
    if (save.log) {
        if (save.log->atkDamageLog) run->atkDamageLog = std::move(*save.log->atkDamageLog);
        if (save.log->defDamageLog) run->defDamageLog = std::move(*save.log->defDamageLog);
        if (save.log->takenItems) run->takenItems = std::move(*save.log->takenItems);
    }

    run->OnContinueSearching(team.p_Position, std::move(save.dropItems));

    if (ui) {
        ZuUIComponent::SetActive(ui->p_uiExpedition(), false);
        ui->SetActive(true);
    }

    if (!save.battleEnemy) {
        for (const auto& unit : team.GetCharacters())
            if (!unit->p_isAlive()) team.RemoveCharacter(unit->p_characterID);
    } else {
        // The battle was lost before the application stopped: the run ends
        // as a defeat behind the loss message.
        if (auto* battle = dynamic_cast<ZuPvEBattleController*>(run->p_battleController.get()))
            battle->SetContinueBattleTeam(run->myTeam, save.battleEnemy);
        if (ZuPvESceneProtocol* protocol = ZuPvEScene::p_Protocol())
            protocol->OnSend_Reward(false, kContinueLoseCase, [](const LabyrinthRewardResult&) {
                ZuPvEScene::RegistEvent(ZuE_EVENT_MESSAGE_ID::SHOW_GAME_RESULT_UI_MESSAGE,
                                        ZuE_OBJECT_ID::BATTLE_STATE_END, ZuE_OBJECT_ID::GAME_RESULT_UI_MESSAGE_LOSE);
            });
    }

    if (ui) {
        // The district is the one the server's reply has just selected.
        if (run->p_AreaData) ui->OnEnterSearching(run->p_SelectedFieldType, &*run->p_AreaData, run->myTeam);
        ui->RefreshNotchAnchor();
    }
    for (const auto& enemy : run->enemies)
        if (enemy) enemy->SetAISatate(kContinueAIWaitForMove);
    EndContinueDoor();
    run->ChangeState_Search(kContinueReadyState);
    if (auto* commands = dynamic_cast<ZuPvECommandController*>(run->p_commandController.get()))
        commands->ChangeState(ZuE_PVE_COMMAND_STATE::Search);
}

} // namespace

void ZuPvEScene::OnRecv_CONTINUE(const ZuEventMessage& message) {
    const ZuPvEGameManager::SelectedDistrictData* save =
        message.param.empty() ? nullptr : message.param[0].TryValue<ZuPvEGameManager::SelectedDistrictData>();
    if (!save) {
        OnError_Continue("SelectedDistrictData is null.");
        return;
    }
    ZuPvEGameManager* run = p_sGameManager();
    const std::int32_t fieldType = save->fieldType;
    ExpeditionData* field = run ? run->FindExpeditionData(
                                      [fieldType](const ExpeditionData& data) { return data.fieldType == fieldType; })
                                : nullptr;
    if (!field) {
        OnError_Continue(pf::Format("ExpeditionData is null. fieldType[{0}]", fieldType));
        return;
    }
    const auto district = std::find_if(
        field->p_Districts.begin(), field->p_Districts.end(),
        [save](const ExpeditionAreaData& row) { return row.district == save->districtIdx; });
    if (district == field->p_Districts.end()) {
        OnError_Continue(
            pf::Format("ExpeditionAreaData is null. fieldType[{0}], district[{1}]", fieldType, save->districtIdx));
        return;
    }
    ZuPvESceneProtocol* protocol = p_Protocol();
    if (!protocol) return;
    // The reply may come after this scene is gone; the restore runs only on
    // the scene the protocol is bound to then.
    protocol->OnSend_SelectDistrict(fieldType, &*district, [](std::int32_t, const ExpeditionAreaData&) {
        if (ZuPvEScene* scene = ZuPvESceneProtocol::sScene) RestoreContinue(*scene);
    });
}

void ZuPvEScene::OnError_Continue(const std::string& msg) {
    ZuLogger::LogError("[ZuPvEScene.OnEvent - OnRecv_CONTINUE] Error: " + msg);
    if (ZuUIP_SceneUI* ui = p_SceneUI()) {
        ui->RefreshExpeditionUI();
        ui->SetActive(true);
        ui->ShowExpeditionUI();
        ui->RefreshNotchAnchor();
    }
    EndContinueDoor();
    ZuPvEGameManager::DeleteAll();
}

} // namespace Duskwarden::PvE
