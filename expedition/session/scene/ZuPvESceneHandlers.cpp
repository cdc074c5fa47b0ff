// The scene's handlers of the events addressed to it: they take what a
// screen, the search machine, the radar or the battle reports, change the
// run, drive the screens and the search and input-context machines, write the
// continue save and post further events. They keep no state of their own.
//
// Decided:
// - A payload slot of another type than expected reads as missing. A field
//   type may come boxed as an integer or as the field enumeration.
// - Without a battle-start screen the battle starts at once,
//   so the search is not left waiting in "EnemySpotted".
// - The end of a track reaches the run through the scene's static when each
//   reply arrives, so a reply after the player left changes nothing.
#include <exception>
#include <string>
#include <utility>

#include "core/config/ZuTryParse.h"
#include "core/log/ZuLogger.h"
#include "core/sound/ZuSoundManager.h"
#include "core/text/LocalizationDB.h"
#include "data/model/Inventory.h"
#include "data/tables/EnemyGroupDB.h"
#include "data/tables/GameDB.h"
#include "data/tables/ItemData.h"
#include "expedition/explore/input/ZuPvECommandController.h"
#include "expedition/explore/map/ZuUIP_ExpeditionUI.h"
#include "expedition/explore/map/ZuUIP_Expedition_AreaDetailPopUpUI.h"
#include "expedition/explore/map/ZuUIP_Expedition_SelectSpotUI.h"
#include "expedition/explore/map/ZuUIP_Expedition_UnLockSpotUI.h"
#include "expedition/explore/map/ZuUIP_Expedition_UnLockSpotUI_OpenUI.h"
#include "expedition/explore/scene/ZuUIP_SceneUI.h"
#include "expedition/explore/scene/ZuUIP_ToastMsgUI.h"
#include "expedition/explore/scene/ZuUIP_TutorialGuideUI.h"
#include "expedition/explore/search/ZuUIP_SearchUI.h"
#include "expedition/explore/search/ZuUIP_Search_AlliancePopupUI.h"
#include "expedition/explore/search/ZuUIP_Search_BagUI.h"
#include "expedition/explore/search/ZuUIP_Search_BattleStartUI.h"
#include "expedition/explore/search/ZuUIP_Search_FieldUI.h"
#include "expedition/explore/search/ZuUIP_Search_ItemChangePopup.h"
#include "expedition/explore/search/ZuUIP_Search_RadarUI.h"
#include "expedition/explore/search/ZuUIP_Search_StancePopUpUI.h"
#include "expedition/screens/item/ZuUIP_ItemUsePopUpUI.h"
#include "expedition/screens/team/ZuUIP_TeamUI.h"
#include "expedition/session/run/ZuPvEGameManager.h"
#include "expedition/session/scene/ZuPvEScene.h"
#include "expedition/session/scene/ZuPvESceneProtocol.h"
#include "expedition/session/units/ZuPvECharacter.h"
#include "expedition/session/units/ZuPvETeam.h"
#include "platform/lib/Box.h"
#include "platform/lib/Format.h"
#include "platform/lib/Json.h"

namespace Duskwarden::PvE {

namespace {

using Duskwarden::Event::ZuEventMessage;
using Duskwarden::Model::FieldItem;
using HandlerTeamPtr = std::shared_ptr<ZuPvETeam>;

// These keys are handed to ChangeState_Search as plain text and EnemySpotted is also compared with
// the run's current key, so a spelling changed here must change in the search machine too. The
// continue keeps its own copy of Ready2Action.
constexpr const char* kHandlerReady2Action = "Ready2Action";
constexpr const char* kHandlerNothingHappens = "NothingHappens";
constexpr const char* kHandlerEnemySpotted = "EnemySpotted";
constexpr const char* kHandlerWaitForAction = "WaitForAction";
constexpr const char* kHandlerSearchingEnd = "SearchingEnd";

// ZuE_AI_STATE WaitForMove, GameStatus Search.
constexpr std::int32_t kHandlerAIWaitForMove = 3;
// Stored with the selected district by Save_SelectDistrict when a search is entered.
constexpr std::int32_t kHandlerGameStatusSearch = 3;
constexpr float kHandlerToastSeconds = 1.5f;
// Area events of an ally district that place allies.
constexpr std::int32_t kHandlerAllyEventFirst = 10;
// Both ends belong to the range: events 10 and 30 place allies, 9 and 31 are skipped.
constexpr std::int32_t kHandlerAllyEventLast = 30;

// Null for an index past the end, so a handler may ask for an optional slot without checking the
// count first. The pointer leads into the message and must not outlive it.
const pf::Box* HandlerSlot(const ZuEventMessage& message, std::size_t index) {
    return index < message.param.size() ? &message.param[index] : nullptr;
}

// Empty when the slot is absent, holds no value or refuses the cast. Zero is a real result and
// differs from missing, so each caller decides with value_or or an early return what a missing
// number means.
std::optional<std::int32_t> HandlerInt(const ZuEventMessage& message, std::size_t index) {
    const pf::Box* slot = HandlerSlot(message, index);
    if (!slot || !slot->IsValue()) return std::nullopt;
    try {
        return slot->Unbox<std::int32_t>();
    } catch (const pf::InvalidCastException&) {
        return std::nullopt;
    }
}

// A record slot boxed by value or shared by reference.
template <class T>
const T* HandlerRecord(const ZuEventMessage& message, std::size_t index) {
    // The record still belongs to the message: a boxed value is returned in place, a shared object
    // without its ownership. Use it inside the handler and copy what a later callback needs, as
    // the district exit does with its two codes.
    const pf::Box* slot = HandlerSlot(message, index);
    if (!slot) return nullptr;
    if (const T* value = slot->TryValue<T>()) return value;
    if (std::shared_ptr<T> object = slot->TryObject<T>()) return object.get(); // the message's box keeps it alive
    return nullptr;
}

// Returns a share of the team rather than a bare pointer, so a callback such as the one in
// BeginBattle can keep the enemy alive after the message is gone. Null when the slot is missing or
// holds something else.
HandlerTeamPtr HandlerTeam(const ZuEventMessage& message, std::size_t index) {
    const pf::Box* slot = HandlerSlot(message, index);
    return slot ? slot->TryObject<ZuPvETeam>() : nullptr;
}

const std::string* HandlerText(const ZuEventMessage& message, std::size_t index) {
    const pf::Box* slot = HandlerSlot(message, index);
    return slot ? slot->TryValue<std::string>() : nullptr;
}

// The radar is reached through the search screen, so null means that either of them is absent;
// callers then change the run without a display.
ZuUIP_Search_RadarUI* HandlerRadar(const ZuUIP_SceneUI& ui) {
    ZuUIP_SearchUI* search = ui.p_uiSearch();
    return search ? search->p_uiRadar() : nullptr;
}

ZuUIP_Search_FieldUI* HandlerField(const ZuUIP_SceneUI& ui) {
    ZuUIP_SearchUI* search = ui.p_uiSearch();
    return search ? search->p_uiField() : nullptr;
}

ZuUIP_Search_ItemChangePopup* HandlerItemChangePopup(const ZuUIP_SceneUI& ui) {
    // This popup has no accessor here and is looked up by its type name under the scene UI on each
    // call. The text must match the class name, or the lookup finds nothing and the popup is
    // treated as absent.
    return dynamic_cast<ZuUIP_Search_ItemChangePopup*>(
        ZuUIP_SceneUI::FindByTypeName(ui.transform(), "ZuUIP_Search_ItemChangePopup"));
}

// The search screen's own item popup.
ZuUIP_ItemUsePopUpUI* HandlerSearchItemUse(const ZuUIP_SceneUI& ui) {
    ZuUIP_SearchUI* search = ui.p_uiSearch();
    return search ? dynamic_cast<ZuUIP_ItemUsePopUpUI*>(search->p_uiItemUsePopup()) : nullptr;
}

// The search and battle team panel shows the player's team in its battle form.
void HandlerBattleTeamPanel(const ZuUIP_SceneUI& ui, const HandlerTeamPtr& team) {
    if (auto* panel = dynamic_cast<ZuUIP_TeamUI*>(ui.p_uiBattleTeamInfo()))
        panel->SetTeamInfo(team, ZuUIP_TeamUI::ZuE_UI_TYPE::Battle);
}

ZuUIP_Expedition_UnLockSpotUI* HandlerUnlockSpot(const ZuUIP_SceneUI& ui) {
    ZuUIP_ExpeditionUI* map = ui.p_uiExpedition();
    return map ? map->p_uiUnLockSpot() : nullptr;
}

// Takes a localization key, not the text to show.
void HandlerToast(std::string_view key) {
    ZuUIP_ToastMsgUI::Instance()->Show(LocalizationDB::Dynamic(std::string(key)), kHandlerToastSeconds, nullptr);
}

void HandlerEnemiesWaitForMove(ZuPvEGameManager& run) {
    // The loop walks a copy of the list, so a team that joins or leaves the run while the states
    // are set cannot invalidate the iteration, and the copied pointers keep the teams alive until
    // it ends.
    const std::vector<HandlerTeamPtr> teams = run.enemies;
    for (const HandlerTeamPtr& team : teams)
        if (team) team->SetAISatate(kHandlerAIWaitForMove);
}

// Does nothing when the run has no command controller or one of another type.
void HandlerCommandTo(ZuPvEGameManager& run, ZuE_PVE_COMMAND_STATE state) {
    if (auto* commands = dynamic_cast<ZuPvECommandController*>(run.p_commandController.get()))
        commands->ChangeState(state);
}

void HandlerSaveUserTeam(const ZuPvEGameManager& run) {
    if (run.myTeam) ZuPvEGameManager::Save_UserTeam(*run.myTeam);
}

void HandlerSaveEnemies(const ZuPvEGameManager& run) { ZuPvEGameManager::Save_Enemies(&run.enemies); }

// A run without drop items passes null, so the save call is made in both cases.
void HandlerSaveDropItems(const ZuPvEGameManager& run) {
    ZuPvEGameManager::Save_DropItems(run.p_DropItems ? &*run.p_DropItems : nullptr);
}

// The place of the k-th of `count` allies on a track of `maxDistance`: the
// far half, the first closest to the end, in truncating integer steps.
float HandlerAllyPosition(std::int32_t maxDistance, std::int32_t k, std::int32_t count) {
    // With maxDistance 100 and three allies the spread is 100 / 2 - 1 = 49, which gives 100 - 16 =
    // 84, 100 - 32 = 68 and 100 - 49 = 51. The product is taken before the division, so the last
    // ally uses the whole spread. The count must not be zero.
    return static_cast<float>(maxDistance - ((maxDistance / 2 - 1) * k) / count);
}

// A difficulty other than EASY or HARD gets the normal boss group.
std::int32_t HandlerBossGroupFor(ZuE_EXPEDITION_DIFFICULTY difficulty) {
    if (difficulty == ZuE_EXPEDITION_DIFFICULTY::EASY) return static_cast<std::int32_t>(ZuE_ENEMY_GROUP::BOSS_EASY_01);
    if (difficulty == ZuE_EXPEDITION_DIFFICULTY::HARD) return static_cast<std::int32_t>(ZuE_ENEMY_GROUP::BOSS_HARD_01);
    return static_cast<std::int32_t>(ZuE_ENEMY_GROUP::BOSS_NORMAL_01);
}

} // namespace

// ---- map and preparation ----

void ZuPvEScene::OnRecv_EXPEDITION_SELECT_FIELD(const ZuEventMessage& message) {
    // The checks run from the hardest refusal to the mildest: an unknown field is logged, a closed
    // or completed one answers with a toast, and what is left is offered with its districts. A
    // payload without a field type is dropped silently.
    ZuPvEGameManager* run = p_sGameManager();
    const std::optional<std::int32_t> fieldType = HandlerInt(message, 0);
    if (!run || !fieldType) return;
    const ExpeditionData* field = run->GetField(*fieldType);
    if (!field) {
        ZuLogger::LogError(pf::Format("Could not find ExploreData. [ fieldType : {0} ]", *fieldType));
        return;
    }
    if (!field->p_IsOpen) {
        HandlerToast("PVE_EXPEDITION_AREA_RESTRICT_TM");
        return;
    }
    if (field->p_ExpeditionComplete()) {
        HandlerToast("PVE_EXPEDITION_AREA_ENABLE_TM");
        return;
    }
    const std::int32_t wanted = *fieldType;
    const ExpeditionData* found = run->FindExpeditionData(
        [wanted](const ExpeditionData& data) { return data.fieldType == wanted; });
    if (!found) return;
    const auto& districts = found->p_Districts;
    // A field with one district passes null for the second choice, so the screen has to cope with
    // a single offer.
    if (!districts.empty()) {
        // Only the first two districts are offered.
        if (p_SceneUI())
            p_SceneUI()->ShowExplorableSpot(wanted, districts[0], districts.size() > 1 ? &districts[1] : nullptr);
        return;
    }
    ZuLogger::LogError(pf::Format("선택 가능한 District가 없습니다.\nFieldType[{0}], IsOpen[{1}], Count[{2}]", wanted,
                                  found->p_IsOpen, found->p_ExpeditionCount));
    // An open, uncompleted field without districts leaves nothing to choose, so the run is ended
    // instead of leaving the player on the map.
    run->EndPvE();
}

void ZuPvEScene::OnRecv_EXPEDITION_UNLOCKSPOT(const ZuEventMessage& message) {
    // The two slots are treated differently: a missing district ends the handler with a log, while
    // a missing field type is shown as 0.
    const std::optional<std::int32_t> fieldType = HandlerInt(message, 0);
    const ExpeditionAreaData* district = HandlerRecord<ExpeditionAreaData>(message, 1);
    if (!district) {
        ZuLogger::LogError("[OnRecv_EXPEDITION_UNLOCKSPOT] ExpeditionAreaData is null.");
        return;
    }
    if (ZuUIP_Expedition_UnLockSpotUI* unlock = p_SceneUI() ? HandlerUnlockSpot(*p_SceneUI()) : nullptr)
        unlock->Show(fieldType.value_or(0), district);
}

void ZuPvEScene::OnRecv_EXPEDITION_UNLOCKSPOT_SELECT_FIELD(const ZuEventMessage& message) {
    const std::optional<std::int32_t> fieldType = HandlerInt(message, 0);
    if (ZuUIP_Expedition_UnLockSpotUI* unlock = p_SceneUI() ? HandlerUnlockSpot(*p_SceneUI()) : nullptr;
        unlock && fieldType)
        unlock->SelectField_ShowPopup(*fieldType);
}

void ZuPvEScene::OnRecv_EXPEDITION_UNLOCKSPOT_OPEN_FIELD(const ZuEventMessage& message) {
    ZuPvEGameManager* run = p_sGameManager();
    if (!run) return;
    // The field the team stands on is looked up just to confirm that it exists; the one to open
    // comes in the second slot. A missing number reads as 0 and is then judged by the lookup like
    // any other field type.
    const std::int32_t standing = HandlerInt(message, 0).value_or(0);
    const std::int32_t opened = HandlerInt(message, 1).value_or(0);
    const auto missing = [](std::int32_t fieldType) {
        ZuLogger::LogError(pf::Format(
            "[ZuPvEScene.OnEvent - OnRecv_EXPEDITION_UNLOCKSPOT_OPEN_FIELD] ExpeditionData[{0}] is null.", fieldType));
    };
    ExpeditionData* field = run->GetField(opened);
    if (!field) {
        missing(opened);
        return;
    }
    // The field is opened before the standing one is checked, so if that lookup fails the opening
    // stays while the banner, the map and the selection are left untouched.
    field->SetFieldOpen(true);
    if (!run->GetField(standing)) {
        missing(standing);
        return;
    }
    if (ZuUIP_SceneUI* ui = p_SceneUI()) {
        if (ZuUIP_ExpeditionUI* map = ui->p_uiExpedition())
            if (ZuUIP_Expedition_UnLockSpotUI_OpenUI* banner = map->p_uiUnLockSpotAni()) banner->Show(opened);
        ui->FieldOpen(opened);
        if (ZuUIP_Expedition_UnLockSpotUI* unlock = HandlerUnlockSpot(*ui)) unlock->Close();
    }
    // Drops the selected field and district once the opening has been shown.
    run->SetSelectedFieldData(0, std::nullopt);
}

void ZuPvEScene::OnRecv_EXPEDITION_ITEM_DETAIL_POPUP(const ZuEventMessage& message) {
    const std::optional<std::int32_t> fieldType = HandlerInt(message, 0);
    // The district may be null here; unlike the unlock and preparation handlers, this one leaves
    // that case to the popup.
    if (ZuUIP_Expedition_AreaDetailPopUpUI* popup = p_SceneUI() ? p_SceneUI()->p_ItemDetail() : nullptr)
        popup->Show(fieldType.value_or(0), HandlerRecord<ExpeditionAreaData>(message, 1));
}

void ZuPvEScene::OnRecv_BATTLE_PREPARATION(const ZuEventMessage& message) {
    const std::optional<std::int32_t> fieldType = HandlerInt(message, 0);
    const ExpeditionAreaData* district = HandlerRecord<ExpeditionAreaData>(message, 1);
    if (!district) {
        ZuLogger::LogError("[OnRecv_BATTLE_PREPARATION] ExpeditionAreaData is null.");
        return;
    }
    ZuPvEGameManager* run = p_sGameManager();
    ZuUIP_SceneUI* ui = p_SceneUI();
    if (!ui) return;
    // The spot selection is switched off separately from the map that holds it, and both go before
    // the preparation screen is shown. Without a run the preparation time is 0.
    if (ZuUIP_ExpeditionUI* map = ui->p_uiExpedition()) ZuUIComponent::SetActive(map->p_uiSelectSpot(), false);
    ZuUIComponent::SetActive(ui->p_uiExpedition(), false);
    ui->ShowBattlePreparation(fieldType.value_or(0), *district, run ? run->GetPrepareTime() : 0.f);
}

void ZuPvEScene::OnRecv_EXPEDITION(const ZuEventMessage&) {
    // Leaving for the map clears the radar's enemies first, then tells the scene UI with the
    // event's own name in slot 0, and lets the run leave its search last.
    if (ZuUIP_Search_RadarUI* radar = p_SceneUI() ? HandlerRadar(*p_SceneUI()) : nullptr) radar->RemoveAllEnemy();
    RegistEvent(ZuE_EVENT_MESSAGE_ID::EXPEDITION, ZuE_OBJECT_ID::SCENE, ZuE_OBJECT_ID::SCENE_UI,
                {pf::Box(std::string("EXPEDITION"))});
    if (ZuPvEGameManager* run = p_sGameManager()) run->OnExitSearching();
}

void ZuPvEScene::OnRecv_SHOW_TUTORIAL_GUIDE_UI(const ZuEventMessage& message) {
    const std::string* key = HandlerText(message, 0);
    if (ZuUIP_TutorialGuideUI* guide = p_SceneUI() ? p_SceneUI()->p_tutorialGuideUI() : nullptr; guide && key)
        guide->ShowTutorial(*key);
}

// ---- search control ----

void ZuPvEScene::OnRecv_SEARCH_ENTER_SEARCHING(const ZuEventMessage&) {
    ZuPvEGameManager* run = p_sGameManager();
    if (!run) return;
    // Entering a district builds its teams, writes a complete continue save and then starts the
    // search. A standard exception in between jumps to the catch, which logs the district as JSON;
    // the steps done so far are not rolled back, and the search state after them is not entered.
    try {
        run->OnEnterSearching();
        if (!run->p_AreaData) throw pf::NullReferenceException("the run has no selected district");
        // A reference into the run's own selection, used until the screens are told below. Nothing
        // in between may select another district or clear the selection.
        const ExpeditionAreaData& district = *run->p_AreaData;
        ZuUIP_SceneUI* ui = p_SceneUI();

        // Newly made teams never take these classes; the builds add theirs.
        ZuPvETeam::Exclusion exclusion;
        // Living units count, so the class of a fallen teammate may turn up among the new teams
        // unless it is also banned. Without a team the list holds just the banned classes.
        if (run->myTeam)
            for (const auto& unit : run->myTeam->GetAliveCharacters())
                exclusion.push_back(static_cast<std::int32_t>(unit->p_Class));
        exclusion.insert(exclusion.end(), run->p_banUnitClasses.begin(), run->p_banUnitClasses.end());

        // Allies and enemies share the run's one enemy list; asAlly decides how the radar marks
        // them. The position must be set before this call, because the radar reads it here. A null
        // team from a failed build is ignored.
        const auto addEnemy = [&](HandlerTeamPtr team, bool asAlly) {
            if (!team) return;
            if (ZuUIP_Search_RadarUI* radar = ui ? HandlerRadar(*ui) : nullptr) {
                if (asAlly)
                    radar->AddAlly(team, team->p_Position);
                else
                    radar->AddEnemy(team, team->p_Position);
            }
            // Must stay after the radar calls: the move leaves the local pointer empty.
            run->AddEnemyTeam(std::move(team));
        };

        switch (district.districtType) {
        case ZuE_AREA_FIELD_TYPE::SPECIAL:
        case ZuE_AREA_FIELD_TYPE::NORMAL:
            // The laboratory does not use the district's usual enemies. One boss team is built
            // from the main unit of the difficulty's boss group.
            if (district.code == ZuPvEGameManager::kLaboratoryField) {
                const std::int32_t group = HandlerBossGroupFor(run->difficulty);
                const EnemyGroupDB* groups = GameDB::enemyGroup();
                const ExpeditionUnitData* boss = groups ? groups->GetMainUnit(group, exclusion, run->difficulty)
                                                        : nullptr;
                if (boss) {
                    HandlerTeamPtr team = ZuPvETeam::BuildBossTeam(group, boss->unitClass, boss->unitGrade);
                    // The boss waits halfway along the track; the conversion to float comes first,
                    // so a distance of 75 gives 37.5 and not 37.
                    if (team) team->SetPosition(static_cast<float>(district.maxDistance) * 0.5f);
                    addEnemy(std::move(team), false);
                }
            } else if (auto teams = ZuPvETeam::CreateEnemies(&district, exclusion, run->difficulty)) {
                for (HandlerTeamPtr& team : *teams) addEnemy(std::move(team), false);
            }
            break;
        // A path has no teams to place, but the save and the start of the search below still run.
        case ZuE_AREA_FIELD_TYPE::PATH: break;
        case ZuE_AREA_FIELD_TYPE::ALLY: {
            // Ally teams are built at the grade of the first living unit of the player's team, or
            // at 0 when there is none.
            std::int32_t grade = 0;
            if (run->myTeam) {
                const auto alive = run->myTeam->GetAliveCharacters();
                if (!alive.empty()) grade = static_cast<std::int32_t>(alive.front()->p_Grade);
            }
            for (const ExpeditionAreaEventData& event : district.eventList) {
                if (event.id < kHandlerAllyEventFirst || event.id > kHandlerAllyEventLast) continue;
                // The event's first sub-parameter names the ally group as text, and repeatCount
                // says how many teams of it to place.
                const ZuE_ENEMY_GROUP groupName = ZuTryParse::AsEnum<ZuE_ENEMY_GROUP>(event.subParam1);
                const auto group = static_cast<std::int32_t>(groupName);
                const std::int32_t count = event.repeatCount;
                if (count < 1) continue;
                for (std::int32_t k = 1; k <= count; ++k) {
                    HandlerTeamPtr team = ZuPvETeam::BuildAllyTeam(group, grade, exclusion, run->difficulty);
                    // When the named group yields no team, the general ALLY_ALL group is tried
                    // with the same grade and exclusions. If that fails too, this place stays
                    // empty and the loop goes on with the next.
                    if (!team)
                        team = ZuPvETeam::BuildAllyTeam(static_cast<std::int32_t>(ZuE_ENEMY_GROUP::ALLY_ALL), grade,
                                                        exclusion, run->difficulty);
                    if (!team) {
                        ZuLogger::LogError(pf::Format("Failed to Build Ally. ZuE_ENEMY_GROUP[{0}]",
                                                      PfEnumTable(groupName).ToString(groupName)));
                        continue;
                    }
                    // The place depends on k and not on how many builds succeeded: if the second
                    // of three fails on a track of 100, the others still stand at 84 and 51.
                    team->SetPosition(HandlerAllyPosition(district.maxDistance, k, count));
                    addEnemy(std::move(team), true);
                }
            }
            break;
        }
        default:
            // An unknown district type is logged and the search still starts, without any placed
            // teams.
            ZuLogger::LogError(pf::Format("Invalid data. code[{0}], districtIdx[{1}], districtType[{2}]", district.code,
                                          district.district,
                                          PfEnumTable(district.districtType).ToString(district.districtType)));
            break;
        }

        // The continue finds the district again by this field type and index. It also gives up
        // when the team, bag, warehouse, enemies or drop items cannot be loaded, so all of them
        // are written here, after the teams are placed and before the search can change them.
        ZuPvEGameManager::Save_SelectDistrict(run->roomKey, run->p_SurvivalDay, run->p_SelectedFieldType,
                                              district.district, kHandlerGameStatusSearch);
        HandlerSaveUserTeam(*run);
        ZuPvEGameManager::Save_Inventory(ZuPvEGameManager::KEY::Inventory_Bag, run->p_Bag);
        ZuPvEGameManager::Save_Inventory(ZuPvEGameManager::KEY::Inventory_Warehouse, run->p_Warehouse);
        HandlerSaveEnemies(*run);
        HandlerSaveDropItems(*run);

        // Same order as at the end of a continue: the screens learn the district and team first,
        // then the enemies wait, and last the search and command machines start on what is already
        // in place.
        if (ui) ui->OnEnterSearching(run->p_SelectedFieldType, &district, run->myTeam);
        HandlerEnemiesWaitForMove(*run);
        run->ChangeState_Search(kHandlerReady2Action);
        HandlerCommandTo(*run, ZuE_PVE_COMMAND_STATE::Search);
    } catch (const std::exception& error) {
        ZuLogger::LogError("[ExpeditionAreaData]\n" + (run->p_AreaData ? pf::ToJson(*run->p_AreaData) : "null"));
        ZuLogger::LogException(error);
    }
}

void ZuPvEScene::OnRecv_SEARCH_CHANGE_STATE_READY2ACTION(const ZuEventMessage&) {
    ZuPvEGameManager* run = p_sGameManager();
    if (!run) return;
    // The state is entered before saving, so whatever that entry changes in the run is part of the
    // save. The district and the warehouse are not written again here; the save keeps them from
    // the entry into the search.
    run->ChangeState_Search(kHandlerReady2Action);
    HandlerSaveUserTeam(*run);
    ZuPvEGameManager::Save_Inventory(ZuPvEGameManager::KEY::Inventory_Bag, run->p_Bag);
    HandlerSaveEnemies(*run);
    HandlerSaveDropItems(*run);
}

void ZuPvEScene::OnRecv_SEARCH_CHANGE_STATE_SEARCHING(const ZuEventMessage&) {
    if (ZuUIP_Search_ItemChangePopup* popup = p_SceneUI() ? HandlerItemChangePopup(*p_SceneUI()) : nullptr;
        popup && popup->isActive())
        popup->SetActive(false);
    if (ZuPvEGameManager* run = p_sGameManager()) run->ChangeState_Search("Searching");
}

void ZuPvEScene::OnRecv_SEARCH_SEARCHING_START(const ZuEventMessage&) {
    if (ZuUIP_Search_FieldUI* field = p_SceneUI() ? HandlerField(*p_SceneUI()) : nullptr) field->PlaySearchEff();
}

void ZuPvEScene::OnRecv_SEARCH_SEARCHING_END(const ZuEventMessage& message) {
    // The search effect stops in any case. The message then names the next state, and without a
    // name the search machine stays where it is.
    if (ZuUIP_Search_FieldUI* field = p_SceneUI() ? HandlerField(*p_SceneUI()) : nullptr) field->StopSearchEff();
    const std::string* next = HandlerText(message, 0);
    if (!next || next->empty()) return;
    if (ZuPvEGameManager* run = p_sGameManager()) run->ChangeState_Search(*next);
}

void ZuPvEScene::OnRecv_SEARCH_CHANGE_STANCE(const ZuEventMessage& message) {
    ZuPvEGameManager* run = p_sGameManager();
    const std::optional<std::int32_t> stance = HandlerInt(message, 0);
    if (!run) return;
    // The cast accepts any integer, so the value is checked against the defined stances before it
    // reaches the run.
    if (!stance || !PfEnumTable(Stance{}).IsDefined(static_cast<Stance>(*stance))) {
        ZuLogger::LogWarning("[ZuPvEScene] SEARCH_CHANGE_STANCE without a stance.");
        return;
    }
    run->SetStance(static_cast<Stance>(*stance));
    // Sends the stance the run holds after the change, not the one requested, so the screens
    // follow the run if the two differ.
    RegistEvent(ZuE_EVENT_MESSAGE_ID::SEARCH_CHANGE_STANCE, ZuE_OBJECT_ID::SCENE, ZuE_OBJECT_ID::SCENE_UI,
                {pf::Box(std::string("SEARCH_CHANGE_STANCE")), pf::Box(run->p_Stance)});
}

void ZuPvEScene::OnRecv_SEARCH_WAIT_FOR_MOVE_ENEMIES(const ZuEventMessage&) {
    if (ZuPvEGameManager* run = p_sGameManager()) HandlerEnemiesWaitForMove(*run);
}

void ZuPvEScene::OnRecv_SEARCH_EXIT_SEARCHING(const ZuEventMessage&) {
    ZuPvEGameManager* run = p_sGameManager();
    ZuPvESceneProtocol* protocol = p_Protocol();
    if (!run || !protocol) return;
    // The laboratory's search ends through its boss battle.
    if (run->p_SelectedFieldType == ZuPvEGameManager::kLaboratoryField) return;
    // Both codes are copied now, because the run may have another selection or be gone when the
    // replies arrive. Without a district they are 0.
    const std::int32_t areaCode = run->p_AreaData ? run->p_AreaData->code : 0;
    const std::int32_t district = run->p_AreaData ? run->p_AreaData->district : 0;
    // Three requests follow one another, each sent from the reply to the one before: clear the
    // district, open the areas, then update. If the protocol or the run is gone at a check, the
    // rest of the chain is not sent.
    protocol->OnSend_ClearDistrict([areaCode, district] {
        // The continue save is deleted when the clear is answered, not when it is sent. If the
        // application stops before that, the district can still be continued.
        ZuPvEGameManager::DeleteAll();
        // The protocol is fetched again in each reply instead of being captured, since a captured
        // pointer could belong to a scene that has ended.
        ZuPvESceneProtocol* afterClear = p_Protocol();
        if (!afterClear) return;
        afterClear->OnSend_OpenAllArea([areaCode, district] {
            ZuPvEGameManager* current = p_sGameManager();
            ZuPvESceneProtocol* afterAreas = p_Protocol();
            if (!current || !afterAreas) return;
            current->lastArea = areaCode;
            current->lastDist = district;
            afterAreas->OnSend_Update([] {
                if (ZuPvEGameManager* uploaded = p_sGameManager()) {
                    // The search ends and the log is emptied in the reply to the update, so the
                    // log is still complete while that request is under way.
                    uploaded->ChangeState_Search(kHandlerSearchingEnd);
                    uploaded->ClearLog();
                }
            });
        });
    });
}

// ---- items and the bag ----

void ZuPvEScene::OnRecv_SEARCH_ITEM_SELECT(const ZuEventMessage& message) {
    ZuPvEGameManager* run = p_sGameManager();
    if (!run) return;
    const FieldItem* item = HandlerRecord<FieldItem>(message, 0);
    if (!item) {
        ZuLogger::LogError("SEARCH_ITEM_SELECT error. FieldItem is null.");
        // Without an item the search still needs a next state, so it moves on as if nothing had
        // been found.
        run->ChangeState_Search(kHandlerNothingHappens);
        return;
    }
    // The bag, the field's drops and the item log change together or not at all. With a full bag
    // the player gets a toast, and the sound and the return to Ready2Action below follow all the
    // same.
    if (run->p_Bag.IsAddableItem(*item)) {
        run->p_Bag.AddItem(*item, true, true);
        run->DropFieldItem(item->item);
        run->AddFieldItemLog(item);
    } else {
        HandlerToast("PVE_ITEM_BAG_FULL_TM");
    }
    const ItemData* row = item->GetItemData();
    // An item without a table row gets the ordinary sound; EPIC and the grades above it get the
    // high one.
    const bool high = row && row->itemGrade >= Duskwarden::Model::ItemGrade::EPIC;
    ZuSoundManager::Instance().PlayFx(high ? ZuE_SOUND_FX_TYPE::SEARCH_ITEM_HIGH : ZuE_SOUND_FX_TYPE::SEARCH_ITEM_LOW);
    run->ChangeState_Search(kHandlerReady2Action);
    HandlerEnemiesWaitForMove(*run);
}

void ZuPvEScene::OnRecv_SEARCH_CHANGE_ITEM_POPUP_OPEN(const ZuEventMessage& message) {
    const FieldItem* item = HandlerRecord<FieldItem>(message, 0);
    if (!item) return;
    ZuUIP_Search_ItemChangePopup::Completion onSelect;
    // The completion is read when the message has exactly two slots. In other cases, or with
    // another type in the second slot, the popup opens with an empty completion.
    if (message.param.size() == 2)
        if (const auto* action = message.param[1].TryValue<ZuUIP_Search_ItemChangePopup::Completion>())
            onSelect = *action;
    if (ZuUIP_Search_ItemChangePopup* popup = p_SceneUI() ? HandlerItemChangePopup(*p_SceneUI()) : nullptr)
        popup->Open(item, std::move(onSelect));
}

void ZuPvEScene::OnRecv_SEARCH_BAG_ITEM_POPUP_OPEN(const ZuEventMessage& message) {
    const FieldItem* item = HandlerRecord<FieldItem>(message, 0);
    if (ZuUIP_ItemUsePopUpUI* itemUse = p_SceneUI() ? HandlerSearchItemUse(*p_SceneUI()) : nullptr; itemUse && item)
        itemUse->SearchUseOpen(*item);
}

void ZuPvEScene::OnRecv_SEARCH_BAG_REMOVE_ITEM(const ZuEventMessage& message) {
    ZuPvEGameManager* run = p_sGameManager();
    const FieldItem* item = HandlerRecord<FieldItem>(message, 0);
    if (!run || !item) return;
    // The bag removes the very stack the screen shows, not an equal one; a
    // screen's copy names that stack by its instance key.
    if (!run->p_Bag.RemoveItem(item))
        for (const FieldItem* own : run->p_Bag.GetAllItems())
            if (own && own->item == item->item && own->fieldItemCode == item->fieldItemCode) {
                // Both the item code and the instance key must match, so another stack of the same
                // item is left alone. The loop ends right after the removal, which changes the bag
                // being searched.
                run->p_Bag.RemoveItem(own);
                break;
            }
    if (ZuUIP_SearchUI* search = p_SceneUI() ? p_SceneUI()->p_uiSearch() : nullptr)
        if (ZuUIP_Search_BagUI* bag = search->p_uiBag()) bag->Update_Bag();
}

void ZuPvEScene::OnRecv_UPDATE_TEAMINFO_UI(const ZuEventMessage&) {
    ZuPvEGameManager* run = p_sGameManager();
    if (!run) return;
    // Besides refreshing the panel, this event writes the team to the continue save, so a change
    // to the units that is announced this way survives a restart.
    if (p_SceneUI()) HandlerBattleTeamPanel(*p_SceneUI(), run->myTeam);
    HandlerSaveUserTeam(*run);
}

// ---- allies, battles and spawns ----

void ZuPvEScene::OnRecv_SEARCH_ALLY_POPUP_OPEN(const ZuEventMessage& message) {
    RegistEvent(ZuE_EVENT_MESSAGE_ID::ALL_CLOSE_POPUP, ZuE_OBJECT_ID::SCENE, ZuE_OBJECT_ID::SCENE_UI);
    const HandlerTeamPtr ally = HandlerTeam(message, 0);
    ZuUIP_SearchUI* search = p_SceneUI() ? p_SceneUI()->p_uiSearch() : nullptr;
    if (ZuUIP_Search_AlliancePopupUI* popup = search ? search->p_uiAllyPopup() : nullptr; popup && ally)
        popup->ShowPopup(ally);
    // The search waits in this state until the popup's close handler returns it to Ready2Action or
    // a battle moves it to EnemySpotted.
    if (ZuPvEGameManager* run = p_sGameManager()) run->ChangeState_Search(kHandlerWaitForAction);
}

void ZuPvEScene::OnRecv_SEARCH_ALLY_POPUP_CLOSE(const ZuEventMessage& message) {
    ZuPvEGameManager* run = p_sGameManager();
    if (!run) return;
    const HandlerTeamPtr ally = HandlerTeam(message, 0);
    if (!ally) {
        run->ChangeState_Search(kHandlerReady2Action);
        return;
    }
    // The player refused the ally and the battle against it is starting.
    if (run->p_CurSearchStateKey() == kHandlerEnemySpotted) return;
    // The ally has been dealt with and leaves both the run's list and the radar. In EnemySpotted
    // the handler has already returned, because the same team is then the opponent and must stay
    // in the list until the battle ends.
    run->ChangeState_Search(kHandlerReady2Action);
    run->RemoveEnemyTeam(ally);
    if (ZuUIP_Search_RadarUI* radar = p_SceneUI() ? HandlerRadar(*p_SceneUI()) : nullptr) radar->RemoveAlly(ally);
    // Saved after the removal, so a continue does not bring the ally back.
    HandlerSaveUserTeam(*run);
    HandlerSaveEnemies(*run);
}

void ZuPvEScene::OnRecv_SEARCH_ENTER_BATTLE(const ZuEventMessage& message) {
    const HandlerTeamPtr enemy = HandlerTeam(message, 0);
    const pf::Box* attackSlot = HandlerSlot(message, 1);
    // A missing or differently typed second slot means that the enemy does not attack first.
    const bool* attack = attackSlot ? attackSlot->TryValue<bool>() : nullptr;
    BeginBattle(enemy, attack && *attack);
    ZuPvEGameManager* run = p_sGameManager();
    if (!run) return;
    // These records serve an interrupted battle. On a continue the user record's masteries replace
    // the saved team's, and the enemy record is needed when no unit of the saved team is alive.
    // OnRecv_SEARCH_END_BATTLE deletes both.
    if (enemy) ZuPvEGameManager::Save_BattleEnemy(*enemy);
    if (run->myTeam) ZuPvEGameManager::Save_BattleUser(*run->myTeam);
    ZuPvEGameManager::Save_KillCount(run->p_killCountDic);
}

void ZuPvEScene::BeginBattle(const std::shared_ptr<ZuPvETeam>& enemy, bool isEnemyAttack) {
    RegistEvent(ZuE_EVENT_MESSAGE_ID::ALL_CLOSE_POPUP, ZuE_OBJECT_ID::SCENE, ZuE_OBJECT_ID::SCENE_UI);
    ZuPvEGameManager* run = p_sGameManager();
    if (!run) return;
    ZuUIP_SceneUI* ui = p_SceneUI();
    if (ui) {
        HandlerBattleTeamPanel(*ui, run->myTeam);
        ZuUIP_SearchUI* search = ui->p_uiSearch();
        // The search buttons and the radar are switched off for the battle;
        // OnRecv_SEARCH_END_BATTLE turns them on again.
        if (search) search->SetActive_BtnDic(false);
        ZuUIP_Search_FieldUI* field = HandlerField(*ui);
        if (ZuUIP_Search_StancePopUpUI* stance = field ? field->p_uiStancePopup() : nullptr) stance->SetActive(false);
        if (ZuUIP_Search_RadarUI* radar = HandlerRadar(*ui)) radar->Hide();
        ZuUIComponent::SetActive(search ? search->p_uiBag() : nullptr, false);
        // A battle start clears the item popup's close action first, so
        // closing it then gives up nothing and leaves the state alone.
        if (ZuUIP_ItemUsePopUpUI* itemUse = HandlerSearchItemUse(*ui)) {
            itemUse->closeCall = nullptr;
            itemUse->Close();
        }
    }
    // Entered before the banner is shown: the ally popup's close handler looks for this state to
    // tell a refused ally from a settled one.
    run->ChangeState_Search(kHandlerEnemySpotted);
    run->StopTimer();

    // One boss unit anywhere in the enemy team is enough for the boss form of the banner.
    bool isBoss = false;
    if (enemy)
        for (const auto& unit : enemy->GetCharacters())
            if (unit && unit->IsBoss()) isBoss = true;
    // May run long after this method has returned, when the banner finishes. It therefore holds
    // its own share of the enemy team and looks up the scene and the run afresh instead of
    // capturing them.
    auto finish = [enemy, isEnemyAttack] {
        ZuPvEScene* scene = ZuPvESceneProtocol::sScene;
        if (scene && scene->p_SceneUI()) {
            BattleScreenShowing()();
            ZuUIComponent::SetActive(scene->p_SceneUI()->p_uiBattle(), true);
        }
        // Outside the check for the screens, so the battle starts as long as there is a run, even
        // if no battle screen can be shown.
        if (ZuPvEGameManager* current = p_sGameManager()) current->BattleStart(enemy, isEnemyAttack);
    };
    ZuUIP_SearchUI* search = ui ? ui->p_uiSearch() : nullptr;
    if (ZuUIP_Search_BattleStartUI* banner = search ? search->p_uiBattleStartUI() : nullptr)
        banner->Show(std::move(finish), isBoss);
    else
        finish();
}

void ZuPvEScene::OnRecv_SEARCH_END_BATTLE(const ZuEventMessage& message) {
    ZuPvEGameManager* run = p_sGameManager();
    if (!run) return;
    ZuUIP_SceneUI* ui = p_SceneUI();
    if (ZuUIP_SearchUI* search = ui ? ui->p_uiSearch() : nullptr) search->SetActive(true);

    const HandlerTeamPtr userTeam = HandlerTeam(message, 0);
    const HandlerTeamPtr enemy = HandlerTeam(message, 1);
    if (userTeam) {
        for (const auto& unit : userTeam->GetCharacters()) {
            if (!unit) continue;
            // Survivors go back to the search without their battle effects; the fallen leave the
            // run's team, which is found through the run and not through the message.
            if (unit->p_isAlive())
                unit->ClearEffect();
            else if (run->myTeam)
                run->myTeam->RemoveCharacter(unit->p_characterID);
        }
    }
    run->RemoveEnemyTeam(enemy);
    run->ChangeState_Search(kHandlerReady2Action);
    HandlerCommandTo(*run, ZuE_PVE_COMMAND_STATE::Search);
    // The battle stopped the timer. It starts again from noise level 3 upward; at level 2 it stays
    // stopped.
    if (run->p_NoiseLv() >= 3) run->StartTimer();

    if (ui) {
        if (ZuUIComponent* battle = ui->p_uiBattle()) battle->SetActive(false);
        ZuUIP_SearchUI* search = ui->p_uiSearch();
        if (search) search->SetActive_BtnDic(true);
        if (ZuUIP_Search_BagUI* bag = search ? search->p_uiBag() : nullptr) bag->Update_Bag();
        if (ZuUIP_Search_RadarUI* radar = HandlerRadar(*ui)) {
            // The opponent may have been a refused ally, which the radar keeps as an ally, so it
            // is removed under both kinds.
            if (enemy) {
                radar->RemoveEnemy(enemy);
                radar->RemoveAlly(enemy);
            }
            radar->Show();
        }
    }
    HandlerEnemiesWaitForMove(*run);

    HandlerSaveUserTeam(*run);
    HandlerSaveEnemies(*run);
    // The battle records must go once the team is saved: a later continue would otherwise put the
    // old battle's masteries over the newer ones.
    ZuPvEGameManager::Delete(ZuPvEGameManager::KEY::BattleEnemy);
    ZuPvEGameManager::Delete(ZuPvEGameManager::KEY::BattleUser);
}

namespace {

void HandlerPlaceSpawn(ZuPvEScene& scene, HandlerTeamPtr team) {
    ZuPvEGameManager* run = ZuPvEScene::p_sGameManager();
    if (!run || !team) return;
    // The position and a second pointer are taken before the team is moved into the run, because
    // the radar still needs both afterwards. The spawn is not saved here; it reaches the continue
    // save with the next handler that writes the enemies.
    const float position = team->p_Position;
    const HandlerTeamPtr shown = team;
    run->AddEnemyTeam(std::move(team));
    if (ZuUIP_Search_RadarUI* radar = scene.p_SceneUI() ? HandlerRadar(*scene.p_SceneUI()) : nullptr)
        radar->AddEnemy(shown, position);
}

} // namespace

void ZuPvEScene::OnRecv_SEARCH_CREATE_WILD_ANIMAL(const ZuEventMessage&) {
    if (ZuPvEGameManager* run = p_sGameManager())
        HandlerPlaceSpawn(*this, ZuPvETeam::CreateWildAnimal(run->difficulty));
}

void ZuPvEScene::OnRecv_SEARCH_CREATE_SUBJECT(const ZuEventMessage&) {
    if (ZuPvEGameManager* run = p_sGameManager()) HandlerPlaceSpawn(*this, ZuPvETeam::CreateSubject(run->difficulty));
}

} // namespace Duskwarden::PvE
