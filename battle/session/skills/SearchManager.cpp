/*
 * Runs a search from the request to the played result. Search and SearchFieldItem ask
 * IsSearchable, then PrepareSearch locks the input and starts the area picture's walk while the
 * facade sends the request. When the walk is over, End takes the queued reply and
 * SearchResultProcess plays it, which ends in Ready. Without a reply WaitReTryStatus walks again,
 * Interrupt cuts a walk short for a surprise, and CancelSearch drops the search. currentSequence
 * ties these together: a new search needs it at None.
 */
#include "battle/session/skills/SearchManager.h"

#include <utility>

#include "battle/facade/BattleTutorial.h"
#include "battle/facade/Ingame_Socket.h"
#include "battle/connection/records/BattleUserInfo.h"
#include "battle/panels/BattleManager.h"
#include "battle/panels/Ingame_Corpse.h"
#include "battle/panels/Ingame_ItemPopup.h"
#include "battle/panels/ZuUIB_SupplyDrone.h"
#include "battle/presentation/background/BackGroundMapEffect.h"
#include "battle/presentation/effects/EffectManager.h"
#include "battle/session/hud/Ingame_Basic.h"
#include "battle/session/panels/Ingame_Choices.h"
#include "battle/session/panels/Ingame_Monologue.h"
#include "battle/session/skills/CastingUI.h"
#include "battle/session/skills/StatusEffectContext.h"
#include "battle/session/state/Ingame.h"
#include "battle/session/state/NotificationsQueueMananger.h"
#include "core/app/ZuGameManager.h"
#include "core/log/ZuLogger.h"
#include "core/sound/ZuSoundManager.h"
#include "core/text/LocalizationDB.h"
#include "data/model/ActionResults.h"
#include "data/model/BattleTableNames.h"
#include "data/records/PlayModeExtension.h"
#include "data/tables/ItemData.h"
#include "data/tables/SkillDB.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Time.h"
#include "platform/engine/Wait.h"
#include "platform/lib/Format.h"

using Duskwarden::Model::BattleSearchResultType;
using Duskwarden::Model::PlayMode;
using Duskwarden::Model::SearchResult;
using IngameStatus = GameContext::IngameStatus;

namespace {

// FieldType.RIZERAD: the prison camp in which a match starts.
constexpr int SearchPrisonCampField = 23;
// The guided first tutorials (AT_First, AT_Second) keep their own monologues.
constexpr int TutorialFirst = 201;
constexpr int TutorialSecond = 202;
// Ingame_Monologue types.
constexpr int MonologueSearchTrap = 2;
constexpr int MonologueSearchExp = 3;

// With no live fight the mode reads as a normal attack, so the surprise check in
// ProcessSearchResult does not hold the notices back.
BattleMode FightMode() {
    const BattleManager* fight = BattleManager::Live();
    return fight ? fight->battleMode : BattleMode::NormalAttack;
}

BackGroundMapEffect* SearchBackground() { return BackGroundMapEffect::Instance(); }

// A missing area picture reads as 0, the same as an idle one, so it blocks neither a new search
// nor a retry.
int BackgroundSequence() {
    const BackGroundMapEffect* background = SearchBackground();
    return background ? static_cast<int>(background->currentSequence) : 0;
}

void SearchMonologueMoveMap(int fieldType, float lifeTime) {
    if (Ingame_Monologue* monologue = Ingame_Monologue::Instance())
        monologue->ShowMonologue_MoveMap(fieldType, lifeTime);
}

void SearchMonologue(int type) {
    if (Ingame_Monologue* monologue = Ingame_Monologue::Instance()) monologue->ShowMonoLogueByType(type);
}

void SearchFightEncounter(const SearchResult& result, const BattleUserInfo& opponent) {
    BattleManager::Instance()->Encounter(result.fightInfoList, result.myFightResult(), result.enemyFightResult(),
                                         result.items, opponent);
}

GameContext* SearchGame() {
    Ingame* session = Ingame::inst();
    return session ? session->game.get() : nullptr;
}

PlayerContext* Player() {
    Ingame* session = Ingame::inst();
    return session ? session->player.get() : nullptr;
}

// A missing session gives None, not Idle, which makes IsSearchable refuse.
IngameStatus GameStatus() {
    GameContext* game = SearchGame();
    return game ? game->gameStatus : IngameStatus::None;
}

void SetGameStatus(IngameStatus status) {
    if (GameContext* game = SearchGame()) game->gameStatus = status;
}

PlayMode Mode() {
    GameContext* game = SearchGame();
    return game ? static_cast<PlayMode>(game->mode) : PlayMode::NONE;
}

float ModeSearchTimeScale() { return Duskwarden::Model::PlayModeExtension::GetSearchTimeScale(Mode()); }

bool IsSlowSearchEffect(int id) {
    return id == SearchManager::SlowSearchEffectA || id == SearchManager::SlowSearchEffectB;
}

bool IsPlayEnd() { return ZuGameManager::Instance().p_modeStatus() == ZuE_GAME_MODE::PLAYEND; }

bool HudExists() { return Ingame_Basic::inst() != nullptr; }

void SearchActionLog(const std::string& text) {
    if (Ingame* session = Ingame::inst()) session->eventManager->MakeActionLog(AllLogType::LOG, text);
}

// The guided first tutorials, whose scripts speak for the search themselves.
bool IsGuidedTutorial() {
    if (Mode() != PlayMode::TUTORIAL) return false;
    const int tutorial = dw::BattleTutorialCode();
    return tutorial == TutorialFirst || tutorial == TutorialSecond;
}

// An empty reference is skipped, so the manager also works without its colliders.
void SetActive(const pf::Ref<pf::SceneObject>& object, bool active) {
    if (pf::SceneObject* live = object.Get()) live->SetActive(active);
}

} // namespace

// --- SearchResultProcess ---

SearchResultProcess::SearchResultProcess() : searchResult(std::make_shared<SearchResult>()) {}

// Plays the result by its kind and then takes the same closing steps for each kind, a missing or
// unknown one included: reset the manager, pass the result to the facade, and release the held
// notices unless a surprise fight is on.
void SearchResultProcess::ProcessSearchResult() {
    // The local pointer keeps the result alive while it is played, because a cancel or another End
    // may replace the member in the meantime.
    const std::shared_ptr<SearchResult> result = searchResult;
    if (!result) {
        ZuLogger::LogError("[searchResult.SearchResultProcess] no result to play");
    } else {
        ZuLogger::Log(pf::Format("[searchResult.SearchResultProcess] {0}", result->searchResultType));
        switch (result->searchResultType) {
        case BattleSearchResultType::NONE:
            if (!IsGuidedTutorial()) SearchMonologueMoveMap(0, 0.3f);
            if (Ingame* session = Ingame::inst()) session->eventManager->AnimationUpdate("E_failed");
            break;
        case BattleSearchResultType::BURNOUT: break;
        case BattleSearchResultType::TRAP: {
            const int damage = static_cast<int>(result->damage);
            // The blur goes off only when the trap effect reports its end. The picture is looked
            // up again at that moment, since it may be gone by then.
            if (EffectManager* effects = EffectManager::inst())
                effects->OnStartTrapEffect(damage, [] {
                    if (BackGroundMapEffect* background = SearchBackground()) background->SetBlurEffect(false);
                });
            SearchMonologue(MonologueSearchTrap);
            // A result without trap data still logs the damage, with an empty trap name.
            const std::string name = result->trap ? dw::battle_names::ItemGradeColorName(result->trap->trap)
                                                  : std::string();
            SearchActionLog(LocalizationDB::StringFormat("트랩밟음", name, damage));
            break;
        }
        case BattleSearchResultType::ENCOUNTER_ENEMY: {
            Duskwarden::Model::EnemyInfomation enemy;
            GameContext* game = SearchGame();
            // The enemy comes from the first source that has it: the record in the reply, which
            // also updates the game's own data, then the record already known under the nickname.
            // Failing both, a record with just the nickname is used, so the fight view still
            // opens.
            if (result->enemyInformation) {
                if (game) game->EnemyFindUpdated(*result->enemyInformation);
                enemy = *result->enemyInformation;
            } else if (const auto* known = game ? game->GetEnemyInfomation(result->enemyNickname) : nullptr) {
                enemy = *known;
            } else {
                ZuLogger::LogError(
                    pf::Format("[searchResult.SearchResultProcess] unknown enemy {0}", result->enemyNickname));
                enemy.userNickname = result->enemyNickname;
            }
            SearchFightEncounter(*result, BattleUserInfo(std::move(enemy)));
            break;
        }
        case BattleSearchResultType::ENCOUNTER_MONSTER: {
            // The reply carries the monster as separate fields, so they are gathered into the
            // record that BattleUserInfo takes; a missing class becomes 0.
            Duskwarden::Model::MonsterInfomation monster;
            monster.monsterClass = result->monsterClass.value_or(0);
            monster.health = result->monsterHealth;
            monster.sigendHealth = result->monsterSignedHealth;
            monster.maxHealth = result->monsterMaxHealth;
            monster.dropItemInfo = Duskwarden::Model::DropItemInfo(result->monsterDropItems,
                                                                   result->monsterRandomDropCount);
            SearchFightEncounter(*result, BattleUserInfo(std::move(monster)));
            break;
        }
        case BattleSearchResultType::FIND_DEAD_ENEMY: {
            ZuSoundManager::Instance().PlayFx(ZuE_SOUND_FX_TYPE::SEARCH_BODY);
            // A killer class of 0 is a player's kill.
            const int killerMonster = result->killerMonsterClass.value_or(0);
            Ingame_Corpse* corpse = Ingame_Corpse::inst();
            // Leaving the switch, rather than the method, matters here: the closing steps below
            // must still reset the search when there is no corpse panel.
            if (!corpse) break;
            if (killerMonster == 0)
                corpse->SetupCorpseName(result->deadNickname, result->killerNickname);
            else
                corpse->SetupCorpseName(result->deadNickname, killerMonster);
            corpse->SetupCorpsePlayer(result->enemySkinType);
            // The pointer leads into the result, which the local shared pointer keeps alive at
            // least until this method returns.
            corpse->SetupCorpseItems(&result->items);
            corpse->openPopup();
            break;
        }
        case BattleSearchResultType::FIND_DEAD_MONSTER: {
            ZuSoundManager::Instance().PlayFx(ZuE_SOUND_FX_TYPE::SEARCH_BODY);
            const int monsterClass = result->monsterClass.value_or(0);
            Ingame_Corpse* corpse = Ingame_Corpse::inst();
            if (!corpse) break;
            // With class 0 the name and the monster are not set, but the panel still opens so that
            // the items are offered.
            if (monsterClass != 0) {
                corpse->SetupCorpseName(monsterClass, result->killerNickname);
                corpse->SetupCorpseMonster(monsterClass);
            }
            corpse->SetupCorpseItems(&result->items);
            corpse->openPopup();
            break;
        }
        case BattleSearchResultType::FIND_FIELD_ITEM:
            // This check also guards the front() call below, which needs at least one entry.
            if (result->itemList.empty()) {
                ZuLogger::LogError("[SearchResult] item is null ");
                break;
            }
            if (Ingame_ItemPopup* popup = Ingame_ItemPopup::inst())
                popup->OpenFoundItems(result->itemList.size() > 1 ? PopupType::FindMultipleItem : PopupType::FindItem,
                                      result->itemList);
            // The effect shows a single grade, so it plays for a single item: a list of 1 uses
            // that item's grade, or NONE when the item has no row, while a list of 2 opens the
            // multiple popup without the effect.
            if (result->itemList.size() == 1) {
                const ItemData* row = dw::battle_names::ItemRow(result->itemList.front().item);
                if (EffectManager* effects = EffectManager::inst())
                    effects->OnStartFindItem(row ? row->itemGrade : Duskwarden::Model::ItemGrade::NONE);
            }
            break;
        case BattleSearchResultType::EXP_ACQUISITION:
            SearchActionLog(LocalizationDB::Dynamic("[C9C9C9][FFFFFF]경험치[-]를 획득했습니다"));
            if (EffectManager* effects = EffectManager::inst()) effects->OnStartGetExpEffect();
            if (!IsGuidedTutorial()) SearchMonologue(MonologueSearchExp);
            break;
        case BattleSearchResultType::FIND_CLUE: {
            PlayerContext* player = Player();
            // Decides both the text and the clue type of the first answer: PASSCODE needs a player
            // whose inventory holds the code item, and a missing player or inventory counts as not
            // having it.
            const bool hasCode = player && player->inventory &&
                                 player->inventory->HaveItem(SearchManager::PassCodeItem);
            Ingame_Choices* choices = Ingame_Choices::inst();
            if (!choices) break;
            using Clue = Ingame_Choices::ClueType;
            if (hasCode)
                choices->SetupClueQuestion(0, LocalizationDB::Dynamic("시스템 해제 코드 사용"), Clue::PASSCODE);
            else
                choices->SetupClueQuestion(
                    0, LocalizationDB::Dynamic("여기서 시스템을 제어할 수 있을 것 같은데.. (시스템암호코드 필요)"),
                    Clue::NONE);
            choices->SetupClueQuestion(1, LocalizationDB::Dynamic("아무것도 하지 않는다"), Clue::NONE);
            // The answers left over are empty: hidden, doing nothing.
            for (int i = 2; i < Ingame_Choices::kAnswerCount; ++i) choices->SetupClueQuestion(i, {}, Clue::NONE);
            choices->openPopup();
            break;
        }
        default:
            // A kind this client does not know: played as nothing, so the
            // sequence still resets below.
            ZuLogger::LogError(pf::Format("[searchResult.SearchResultProcess] unknown result kind {0}",
                                          static_cast<int>(result->searchResultType)));
            break;
        }
    }

    // Comes before the facade call, so that whatever the facade does with the result finds the
    // search already reset and its input open.
    if (SearchManager* manager = SearchManager::Instance()) manager->Ready();
    if (Ingame_Socket* facade = Ingame_Socket::instance()) facade->ProcessActionResult(result);
    // Both conditions count: a fight that began with a normal attack still releases the notices,
    // even though the status is Battle.
    if (GameStatus() == IngameStatus::Battle && FightMode() == BattleMode::SurpriseAttack) {
        ZuLogger::Log("[Noti_Que] don't execute Noti :: searchResult is surpriseAttack ");
        return;
    }
    if (NotificationsQueueMananger* held = NotificationsQueueMananger::Live()) held->ExecuteNotification();
}

// --- SearchManager ---

// The player exists from construction: a component that takes the instance
// over from another one is not set up, yet may be asked to end a walk.
SearchManager::SearchManager() : searchResultProcess(std::make_unique<SearchResultProcess>()) {}
SearchManager::~SearchManager() = default;

void SearchManager::_OnCreate() {
    BindSession();
    currentSequence = SequenceSearch::None;
}

// The hub's handlers capture this component, so they must be gone before it is.
void SearchManager::_OnRemove() { Unsubscribe(); }

// Runs at creation and again before each search, so the manager follows a new session to its hub.
// While the hub is unchanged it returns at once and leaves the time scales as they are.
void SearchManager::BindSession() {
    Ingame* session = Ingame::inst();
    if (!session || session->eventManager == hub_) return;
    // Has to run while hub_ still names the old hub, because the stored tokens belong to that one.
    Unsubscribe();
    hub_ = session->eventManager;
    activatedToken_ = hub_->OnStatusEffectActivated.Subscribe(this,
                                                              [this](StatusEffectContext& c) { SlowSearchTime(c); });
    updatedToken_ = hub_->OnStatusEffectUpdated.Subscribe(this, [this](StatusEffectContext& c) { SlowSearchTime(c); });
    deactivatedToken_ = hub_->OnStatusEffectDeactivated.Subscribe(this, [this](int id) { ReturnSearchTime(id); });
    // The base scale is set before the effects are applied, as the reverse order would overwrite
    // the slowed value. The loop below picks up slow effects that began before this subscription
    // and so raise no activation here.
    searchTimeScale = ModeSearchTimeScale();
    if (PlayerContext* player = session->player.get())
        for (int id : {SlowSearchEffectA, SlowSearchEffectB})
            if (StatusEffectContext* effect = player->FindStatusEffect(id); effect && effect->duration > 0)
                SlowSearchTime(*effect);
}

// hub_ also marks whether the handlers are subscribed, so a repeated call does nothing.
void SearchManager::Unsubscribe() {
    if (!hub_) return;
    hub_->OnStatusEffectActivated.Unsubscribe(activatedToken_);
    hub_->OnStatusEffectUpdated.Unsubscribe(updatedToken_);
    hub_->OnStatusEffectDeactivated.Unsubscribe(deactivatedToken_);
    hub_.reset();
}

void SearchManager::SlowSearchTime(StatusEffectContext& context) {
    if (!context.data || !IsSlowSearchEffect(context.data->id)) return;
    // Starts from the mode's scale and not from the current one, so repeated updates, or both
    // effects at once, slow the search just once.
    const float scale = ModeSearchTimeScale();
    searchTimeScale = scale * SlowSearchFactor;
    lanternTimeScale = scale * SlowLanternFactor;
    slowSearchDic[context.data->id] = true;
}

// The normal speed returns when the last recorded slow effect ends. With A and B both on, the end
// of A finds B still set and changes nothing; the end of B then restores both scales. An id that
// is not a slow effect leaves the scales alone.
void SearchManager::ReturnSearchTime(int statusEffectType) {
    if (auto found = slowSearchDic.find(statusEffectType); found != slowSearchDic.end()) {
        found->second = false;
        for (const auto& [id, on] : slowSearchDic)
            if (on) {
                ZuLogger::Log("[SearchManager.ReturnSearchTime] Search Time Scaling Skip");
                return;
            }
    }
    if (IsSlowSearchEffect(statusEffectType)) {
        searchTimeScale = ModeSearchTimeScale();
        lanternTimeScale = searchTimeScale;
    }
}

void SearchManager::Search() {
    // Binding comes first, so the walk uses the time scales of the current session.
    BindSession();
    if (!IsSearchable()) return;
    ZuLogger::Log("[SearchManager] START : search");
    PrepareSearch();
    // Without an area picture, PrepareSearch has already run End by now. If that found no reply,
    // it has scheduled a retry, and the answer to this request is picked up by that later pass.
    if (Ingame_Socket* facade = Ingame_Socket::instance()) facade->StartSearch();
}

// Differs from Search in the request alone: the item goes along with it, while the walk, the retry
// and the playing of the result are shared.
void SearchManager::SearchFieldItem(const Duskwarden::Model::FieldItem& fieldItem) {
    BindSession();
    if (!IsSearchable()) return;
    PrepareSearch();
    if (Ingame_Socket* facade = Ingame_Socket::instance()) facade->StartItemSearch(fieldItem);
}

// Stops at the first reason to refuse. A refusal changes no state; it writes to the debug log, and
// in the prison camp also to the action log when the HUD exists.
bool SearchManager::IsSearchable() {
    ZuGameManager& manager = ZuGameManager::Instance();
    if (manager.p_modeStatus() == ZuE_GAME_MODE::PLAYEND) {
        ZuLogger::Debug(pf::Format("[IsSearchable] don't search : ZuGameManager.Instance.p_modeStatus = {0} ",
                                   manager.p_modeStatus()));
        return false;
    }
    // Holds off a second search during a walk, during the wait for a late reply and after an
    // interrupt; Ready is what lifts this.
    if (currentSequence != SequenceSearch::None) {
        ZuLogger::Debug(pf::Format("[IsSearchable] don't search : crrentSequnce = {0} ", currentSequence));
        return false;
    }
    if (GameStatus() != IngameStatus::Idle) {
        ZuLogger::Debug(pf::Format("[IsSearchable] don't search : game status = {0}", static_cast<int>(GameStatus())));
        return false;
    }
    // The area picture keeps a sequence of its own, so it is checked apart from currentSequence.
    if (const int background = BackgroundSequence(); background != 0) {
        ZuLogger::Debug(pf::Format("[IsSearchable] don't search : background sequnce = {0}", background));
        return false;
    }
    if (const Ingame_ItemPopup* popup = Ingame_ItemPopup::inst(); popup && popup->IsOpened()) {
        ZuLogger::Debug("[IsSearchable] don't search : itemPopup is opened ");
        return false;
    }
    if (const EffectManager* effects = EffectManager::inst(); effects && effects->IsPlayingTrap()) {
        ZuLogger::Debug("[IsSearchable] don't search : trap animation is playing ");
        return false;
    }
    if (CastingUI::LiveIsOpened()) {
        ZuLogger::Debug("[IsSearchable] don't search : catingUI is opened");
        return false;
    }
    PlayerContext* player = Player();
    const int area = player ? player->currentFieldType : 0;
    if (area == SearchPrisonCampField) {
        if (HudExists()) SearchActionLog(LocalizationDB::Dynamic("어서 이곳을 빠져나가자..."));
        ZuLogger::Debug(pf::Format("[IsSearchable] don't search : staring map = {0}", area));
        return false;
    }
    Ingame_Socket* facade = Ingame_Socket::instance();
    // Without a facade the ban and reconnect checks below are skipped and the search is allowed.
    if (!facade) return true;
    GameContext* game = SearchGame();
    if (game && game->IsSameFieldStatus(area, Duskwarden::Model::FieldStatus::Ban)) {
        ZuLogger::Debug(pf::Format("[IsSearchable] don't search : ban Map = {0}", area));
        return false;
    }
    if (facade->isReconnecting()) {
        ZuLogger::Debug("[IsSearchable] IngameSocket is trying to reconnect");
        return false;
    }
    return true;
}

// Shared by new searches and by the retry. It checks nothing itself, so a new search has to pass
// IsSearchable first.
void SearchManager::PrepareSearch() {
    if (Ingame_Socket::instance()) SetGameStatus(IngameStatus::Searching);
    ZuSoundManager::Instance().PlayFx(ZuE_SOUND_FX_TYPE::SEARCH);
    ZuUIB_SupplyDrone::SetHideIfActive(true);
    // Must be set before the walk starts: the walk may end within this very call, and End returns
    // at once while the sequence is None.
    currentSequence = SequenceSearch::Searching;
    // The two colliders are switched as a pair; Ready switches them back.
    SetActive(touchCollider, false);
    SetActive(preventiveCollider, true);
    ZuLogger::Debug(pf::Format("[SearchManager] this.searchTimeScale = {0}", searchTimeScale));
    if (BackGroundMapEffect* background = SearchBackground())
        background->Search(searchTimeScale, lanternTimeScale);
    else
        End(); // no area picture: the walk is over at once
}

// Called when the walk is through, or directly when there is no area picture. It plays a result
// that is there, schedules another walk when the reply is late, or gives up after an interrupt
// without a result.
void SearchManager::End() {
    ZuLogger::Debug("[SearhMgr] End  : currentSequence =" + PfEnumTable(currentSequence).ToString(currentSequence));
    // The search was already finished or cancelled, so a walk that ends late must not play
    // anything.
    if (currentSequence == SequenceSearch::None) return;
    // Without a facade the process keeps the result it already holds, which is a default one from
    // its constructor at first.
    if (Ingame_Socket* facade = Ingame_Socket::instance())
        searchResultProcess->searchResult = facade->GetSearchResult();
    // Once the match is over the result is not played, and the sequence is left as it stands.
    if (IsPlayEnd()) {
        SetGameStatus(IngameStatus::Idle);
        return;
    }
    if (searchResultProcess->searchResult) {
        // Idle has to be set before the result is played. An encounter may turn the status to
        // Battle, and setting Idle afterwards would wipe that out.
        SetGameStatus(IngameStatus::Idle);
        searchResultProcess->ProcessSearchResult();
    } else if (currentSequence == SequenceSearch::Searching) {
        // A wait that is already running is left alone, so repeated ends lead to one retry.
        if (!retry_.IsRunning()) retry_ = StartRoutine(WaitReTryStatus(), "WaitReTryStatus");
    } else {
        // Cut short for a result that is no longer queued: nothing will
        // come to play, so the search ends here rather than hang.
        ZuLogger::LogError("[SearchManager.End] interrupted without a result: the search is given up");
        GiveUpReTry();
    }
    ShowSupplyDrone();
}

// Waits for the area picture to come to rest and then repeats the walk. If the reply is still
// missing at the end of that walk, End starts this routine again, so the walks go on until a
// reply, an interrupt or a cancel.
pf::Routine SearchManager::WaitReTryStatus() {
    // Never replayed inside the End() that found no reply.
    co_await pf::WaitForFixedUpdate{};
    float waited = 0;
    // The limit keeps a picture that never returns to 0 from holding the search; once
    // ReTryWaitLimit is reached, the routine goes on regardless.
    while (BackgroundSequence() != 0 && waited < ReTryWaitLimit) {
        waited += pf::Time::DeltaTime();
        co_await pf::WaitForFixedUpdate{};
    }
    // This wait is over: what follows may need a wait of its own (a walk
    // that ends at once, without an area picture, and still finds no reply).
    retry_ = {};
    // Interrupt can change the sequence during the wait, so it is read again here to choose
    // between another walk and the surprise.
    if (currentSequence == SequenceSearch::Searching) {
        ZuLogger::Debug("[SearhMgr.WaitReTryStatus] reSearch! this.currentSequence = " +
                        PfEnumTable(currentSequence).ToString(currentSequence));
        currentSequence = SequenceSearch::None;
        // Brings a picture that outlasted the wait back to its start before it is asked to walk
        // again.
        if (BackGroundMapEffect* background = SearchBackground()) background->Init();
        // Only the walk is repeated. No second request is sent, as the reply to the first is still
        // awaited.
        PrepareSearch();
    } else if (currentSequence == SequenceSearch::Interrupt) {
        // The surprise came between two walks: no walk is left to end and
        // play it, so it is played now.
        End();
    }
}

void SearchManager::Interrupt(BattleSearchResultType resultType) {
    ZuLogger::Debug("[Search] Interrupt");
    // Set before the walk is cut, because the cut can call End at once. End must then see
    // Interrupt, or a missing result would start a retry instead of ending the search.
    currentSequence = SequenceSearch::Interrupt;
    // With neither a picture nor a call to End here, a wait is running, and WaitReTryStatus plays
    // the surprise when it finds Interrupt.
    if (BackGroundMapEffect* background = SearchBackground())
        background->Interrupt();
    else if (!retry_.IsRunning())
        End(); // no area picture: nothing else ends the walk
    // Comes after the walk is cut, since an End reached from there sets Idle and would overwrite
    // Battle.
    if (resultType == BattleSearchResultType::ENCOUNTER_ENEMY) {
        if (EffectManager* effects = EffectManager::inst()) effects->StopEffect();
        SetGameStatus(IngameStatus::Battle);
    }
    ShowSupplyDrone();
}

// Drops the walk, the pending retry, the held result and the queued reply, then reopens the input.
// Nothing is played.
void SearchManager::CancelSearch() {
    ShowSupplyDrone();
    if (BackGroundMapEffect* background = SearchBackground()) background->CancelSearch();
    StopAllRoutines();
    // The retry was stopped with the other routines, so the handle is cleared and Ready has
    // nothing left to stop.
    retry_ = {};
    SetGameStatus(IngameStatus::Idle);
    if (searchResultProcess) searchResultProcess->searchResult = nullptr;
    // A reply left in the facade would be fetched by the End of the next search as if it were its
    // own.
    if (Ingame_Socket* facade = Ingame_Socket::instance()) facade->RemoveSearchResult();
    Ready();
}

// Brings the search back to rest but leaves the game status alone, because after an encounter the
// status may have to stay Battle. Callers that want Idle set it themselves.
void SearchManager::Ready() {
    // WaitReTryStatus clears retry_ before it goes on, so a Ready reached from inside that routine
    // does not stop the routine it runs in.
    if (retry_.IsRunning()) StopRoutine(retry_);
    retry_ = {};
    currentSequence = SequenceSearch::None;
    SetActive(touchCollider, true);
    SetActive(preventiveCollider, false);
}

// Switches the colliders alone. currentSequence keeps its value, so a Search called from code is
// not refused on account of this; Ready undoes the block.
void SearchManager::BlockSearch() {
    SetActive(touchCollider, false);
    SetActive(preventiveCollider, true);
}

// Ends a search that has no result to play. Unlike CancelSearch, it touches neither the area
// picture nor the facade's queue.
void SearchManager::GiveUpReTry() {
    SetGameStatus(IngameStatus::Idle);
    Ready();
}

void SearchManager::OnClickPreventiveCollider() {
    // During a search a tap on the blocker is expected and ignored. With the sequence at None
    // something else keeps the blocker up, so the fight and picture states are logged to help find
    // out what.
    if (currentSequence != SequenceSearch::None) return;
    const BattleManager* fight = BattleManager::Live();
    ZuLogger::LogWarning(pf::Format("[OnClick = PreventiveCollider] Search = {0}/ Battle = {1} / BG = {2}",
                                    currentSequence, fight ? fight->currentSequence : BattleSequence::None,
                                    BackgroundSequence()));
}

// Undoes the hiding done by PrepareSearch. It can run twice for one search, as when Interrupt ends
// the walk at once and both End and Interrupt call it.
void SearchManager::ShowSupplyDrone() { ZuUIB_SupplyDrone::SetHideIfActive(false); }
