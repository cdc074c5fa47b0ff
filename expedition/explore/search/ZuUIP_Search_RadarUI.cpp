#include "expedition/explore/search/ZuUIP_Search_RadarUI.h"

#include <algorithm>
#include <string>
#include <utility>

#include "core/config/ZuUserConfig.h"
#include "core/log/ZuLogger.h"
#include "core/sound/ZuSoundManager.h"
#include "core/text/LocalizationDB.h"
#include "expedition/explore/scene/ZuUIP_ToastMsgUI.h"
#include "expedition/session/run/ZuPvEGameManager.h"
#include "expedition/session/scene/ZuPvEScene.h"
#include "expedition/session/units/ZuPvECharacter.h"
#include "platform/engine/Instantiate.h"
#include "platform/engine/Mathf.h"
#include "platform/engine/Object.h"
#include "platform/engine/Resources.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Template.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/engine/Wait.h"
#include "platform/lib/Format.h"
#include "platform/ui/Label.h"

namespace Duskwarden::PvE {

namespace {

using Duskwarden::Event::ZuEventMessage;

std::shared_ptr<ZuPvECharacter> RadarLeader(const RadarTeam& team) {
    if (!team) return nullptr;
    for (const auto& unit : team->GetCharacters())
        if (unit) return unit;
    return nullptr;
}

float RadarTrackLength() {
    ZuPvEGameManager* run = ZuPvEScene::p_sGameManager();
    return run ? static_cast<float>(run->p_MaxDistance()) : 0.0f;
}

std::string RadarMetres(std::int32_t metres) { return pf::Format("{0}M", metres); }

} // namespace

const RadarNoiseLook& RadarNoiseLookOf(std::int32_t noiseLevel) {
    return kRadarNoiseLooks[std::clamp(noiseLevel, 1, 4) - 1];
}

// --- party marker ---

void ZuUIP_Search_UserObjectUI::Initialize() {
    labelDistance = pf::Ref<pf::ui::Label>(FindComponent<pf::ui::Label>(transform(), "Label_Distance", true));
}

pf::Vector3 ZuUIP_Search_UserObjectUI::p_Position() const { return transform()->LocalPosition(); }

void ZuUIP_Search_UserObjectUI::SetDistanceText(std::string text) {
    distanceText = std::move(text);
    SetLabel(labelDistance.Get(), distanceText);
}

void ZuUIP_Search_UserObjectUI::SetObject(ZuE_RADAR_OBJECT type, const RadarTeam& user, pf::Vector3 point) {
    objType = type;
    SetUser(user, point, 0.0f);
}

void ZuUIP_Search_UserObjectUI::SetUser(const RadarTeam& user, pf::Vector3 point, float stripLength) {
    objType = ZuE_RADAR_OBJECT::USER;
    team = user;
    if (!team) {
        ZuLogger::LogError("ZuPvETeam(User) is null.");
        SetActive(false);
        return;
    }
    SetNosieEff();
    transform()->SetLocalPosition(point);
    ZuPvEGameManager* run = ZuPvEScene::p_sGameManager();
    const std::int32_t walked = run ? run->p_SearchCount : 0;
    SetDistanceText(walked >= 1 ? RadarMetres(walked) : std::string());
    const float track = RadarTrackLength();
    const float visibility = run ? static_cast<float>(run->p_Visibility()) : 0.0f;
    const float halfShare = track > 0.0f ? visibility * 0.5f / track : 0.0f;
    visionSize = std::floor(stripLength * halfShare);
    maskScale = 1480.0f * halfShare * 2.0f;
    SetActive(true);
}

void ZuUIP_Search_UserObjectUI::SetNosieEff() {
    ZuPvEGameManager* run = ZuPvEScene::p_sGameManager();
    ringHeight = RadarNoiseLookOf(run ? run->p_NoiseLv() : 1).heightScale;
}

void ZuUIP_Search_UserObjectUI::UpdatePosition(pf::Vector3 target) {
    if (moveRoutine) StopRoutine(moveRoutine);
    moveRoutine = StartRoutine(Move(target), "Move");
}

pf::Routine ZuUIP_Search_UserObjectUI::Move(pf::Vector3 target) {
    if (!team) {
        ZuLogger::LogError("ZuPvETeam is null.");
        co_return;
    }
    SetNosieEff();
    SetDistanceText({});
    ZuPvEGameManager* run = ZuPvEScene::p_sGameManager();
    const float duration = run ? run->p_searchingTime() : 1.2f;
    const pf::Vector3 start = transform()->LocalPosition();
    float elapsed = 0.0f;
    while (elapsed < duration) {
        elapsed += pf::Time::DeltaTime();
        transform()->SetLocalPosition(pf::Vector3::Lerp(start, target, duration > 0.0f ? elapsed / duration : 1.0f));
        co_await pf::NextFrame{};
    }
    transform()->SetLocalPosition(target);
    run = ZuPvEScene::p_sGameManager();
    if (run && run->p_SearchCount < run->p_MaxDistance()) SetDistanceText(RadarMetres(run->p_SearchCount));
    moveRoutine = {};
}

// --- enemy marker ---

pf::Vector3 ZuUIP_Search_EnemyObjectUI::p_Position() const { return transform()->LocalPosition(); }

void ZuUIP_Search_EnemyObjectUI::SetActive(bool isActive) {
    if (detectedOutRange) return; // the flash decides until it ends
    ZuUIComponent::SetActive(isActive);
}

void ZuUIP_Search_EnemyObjectUI::SetObject(ZuE_RADAR_OBJECT type, const RadarTeam& enemy, pf::Vector3 point) {
    objType = type;
    team = enemy;
    if (!team) {
        ZuLogger::LogError("ZuPvETeam(User) is null.");
        SetActive(false);
        return;
    }
    transform()->SetLocalPosition(point);
    const auto leader = RadarLeader(team);
    ringHeight = RadarNoiseLookOf(leader ? leader->p_UnitData().noiseLevel : 1).heightScale;
    SetActive(false);
}

void ZuUIP_Search_EnemyObjectUI::OnDetectedInRange() {
    unknownShown = false;
    flashAlpha = 1.0f;
    SetActive(true);
}

void ZuUIP_Search_EnemyObjectUI::OnDetectedOutRange() {
    unknownShown = true;
    SetActive(true);
    if (flashRoutine) StopRoutine(flashRoutine);
    flashRoutine = StartRoutine(Flash(), "Flash");
}

pf::Routine ZuUIP_Search_EnemyObjectUI::Flash() {
    detectedOutRange = true;
    float elapsed = 0.0f;
    flashAlpha = 0.0f;
    while (elapsed < FLASH_HALF_SECONDS) {
        co_await pf::WaitForEndOfFrame{};
        elapsed += pf::Time::DeltaTime();
        flashAlpha = std::min(1.0f, 2.0f * elapsed);
    }
    elapsed = 0.0f;
    while (elapsed < FLASH_HALF_SECONDS) {
        co_await pf::WaitForEndOfFrame{};
        elapsed += pf::Time::DeltaTime();
        flashAlpha = std::max(0.0f, 1.0f - 2.0f * elapsed);
    }
    detectedOutRange = false;
    flashRoutine = {};
    SetActive(false);
}

void ZuUIP_Search_EnemyObjectUI::UpdatePosition(pf::Vector3 target) {
    if (!team) {
        ZuLogger::LogError("ZuPvETeam is null.");
        return;
    }
    if (!team->p_AIConteoller) {
        ZuLogger::LogError("ZuPvETeam.ZuAIController is null.");
        return;
    }
    if (team->p_AIConteoller->CurrentState) transform()->SetLocalPosition(target);
}

// --- ally marker ---

pf::Vector3 ZuUIP_Search_AllyObjectUI::p_Position() const { return transform()->LocalPosition(); }

void ZuUIP_Search_AllyObjectUI::SetObject(ZuE_RADAR_OBJECT type, const RadarTeam& ally, pf::Vector3 point) {
    objType = type;
    team = ally;
    if (!team) {
        ZuLogger::LogError("ZuPvETeam(User) is null.");
        SetActive(false);
        return;
    }
    transform()->SetLocalPosition(point);
    const auto leader = RadarLeader(team);
    // Float share on purpose: the ring reaches its full height at level 34.
    const float level = leader ? static_cast<float>(leader->p_Level) : 0.0f;
    ringHeight = pf::Mathf::Lerp(0.3f, 1.5f, level / 100.0f * 3.0f);
    SetActive(false);
}

void ZuUIP_Search_AllyObjectUI::OnDetectedInRange() { SetActive(true); }

// --- noise event ---

void ZuUIP_Search_NoiseRader_EventUI::Show(EnvironmentAlert kind) {
    alert = kind;
    switch (kind) {
    case EnvironmentAlert::GUN_SHOT: ZuSoundManager::Instance().PlayFx(ZuE_SOUND_FX_TYPE::EFFECT_GUN); break;
    case EnvironmentAlert::NOISE: ZuSoundManager::Instance().PlayFx(ZuE_SOUND_FX_TYPE::EFFECT_LOUD); break;
    default:
        ZuLogger::LogError(pf::Format("[ZuUIP_Search_NoiseRader_EventUI - Show] Invalid[{0}]",
                                      static_cast<std::int32_t>(kind)));
        break;
    }
    SetActive(true);
}

// --- radar ---

ZuUIP_Search_RadarUI::~ZuUIP_Search_RadarUI() {
    if (registered) ZuPvEScene::RemoveReceiver(this);
}

float ZuUIP_Search_RadarUI::TrackLength() { return RadarTrackLength(); }

void ZuUIP_Search_RadarUI::Initialize() {
    goRadarPanel = FindChildObject(transform(), "Panel_Event");
    if (pf::SceneObject* start = FindChildObject(transform(), "StartPosition"))
        startPos = start->transform()->LocalPosition();
    if (pf::SceneObject* dest = FindChildObject(transform(), "DestPosition"))
        destPos = dest->transform()->LocalPosition();
    maxDistance = pf::Vector3::Distance(startPos, destPos);
    uiMyTeamObj = pf::Ref<ZuUIP_Search_UserObjectUI>(
        FindComponent<ZuUIP_Search_UserObjectUI>(transform(), "UIP_Search_Radar_User", true));
    if (ZuUIP_Search_UserObjectUI* user = uiMyTeamObj.Get()) {
        user->SetActive(true);
        user->Initialize();
    }
    uiEvent = pf::Ref<ZuUIP_Search_NoiseRader_EventUI>(
        FindComponent<ZuUIP_Search_NoiseRader_EventUI>(transform(), "UIP_Search_NoiseRader_Event", true));
    if (ZuUIP_Search_NoiseRader_EventUI* event = uiEvent.Get()) {
        event->SetActive(false);
        event->Initialize();
    }
    if (!registered) {
        ZuPvEScene::AddReceiver(this);
        registered = true;
    }
}

void ZuUIP_Search_RadarUI::Show() {
    const float track = TrackLength();
    maxDistanceText = RadarMetres(static_cast<std::int32_t>(track));
    for (const auto& marker : uiObjects)
        if (auto* enemy = dynamic_cast<ZuUIP_Search_EnemyObjectUI*>(marker.Get())) enemy->ClearDetectedOutRange();
    if (ZuUIP_Search_NoiseRader_EventUI* event = uiEvent.Get()) event->SetActive(false);
    SetActive(true);
    ZuPvEGameManager* run = ZuPvEScene::p_sGameManager();
    const float visibility = run ? static_cast<float>(run->p_Visibility()) : 0.0f;
    if (track > 0.0f) {
        oneMeter = maxDistance * (1.0f / track);
        VISION_HALF_RANGE = maxDistance * visibility * 0.5f / track;
        OBJ_COLLISION_RANGE = maxDistance / track * 0.15f;
    } else {
        oneMeter = VISION_HALF_RANGE = OBJ_COLLISION_RANGE = 0.0f;
    }
}

void ZuUIP_Search_RadarUI::Hide() {
    if (ZuPvEGameManager* run = ZuPvEScene::p_sGameManager())
        for (const auto& enemy : run->enemies)
            if (enemy) enemy->SetAISatate(static_cast<std::int32_t>(ZuE_AI_STATE::Wait));
    StopAllRoutines();
    SetActive(false);
}

float ZuUIP_Search_RadarUI::PlacedX(float position) const {
    const float track = TrackLength();
    return pf::Mathf::Lerp(startPos.x, destPos.x, track > 0.0f ? position / track : 0.0f);
}

float ZuUIP_Search_RadarUI::EnemyX(float position) const {
    const float high = std::max(startPos.x, destPos.x - oneMeter);
    return std::clamp(startPos.x + position * oneMeter, startPos.x, high);
}

void ZuUIP_Search_RadarUI::SetMyTeam(RadarTeam team) {
    p_myTeam = std::move(team);
    if (ZuUIP_Search_UserObjectUI* user = uiMyTeamObj.Get()) {
        const float position = p_myTeam ? p_myTeam->p_Position : 0.0f;
        user->SetUser(p_myTeam, {PlacedX(position), startPos.y, startPos.z}, maxDistance);
    }
}

template <class Marker>
void ZuUIP_Search_RadarUI::AddMarker(ZuE_RADAR_OBJECT kind, const char* templateName, const RadarTeam& team,
                                     float position) {
    if (!team) {
        ZuLogger::LogError("ZuPvETeam is null.");
        return;
    }
    pf::Transform* parent = goRadarPanel ? goRadarPanel->transform() : transform();
    pf::Template* source = pf::Resources::Load<pf::Template>(templateName);
    pf::SceneObject* made = source ? pf::Instantiate(source, parent) : nullptr;
    Marker* marker = made ? made->GetComponent<Marker>() : nullptr;
    if (!marker) {
        ZuLogger::LogError(pf::Format("[ZuUIP_Search_RadarUI] No marker template {0}.", templateName));
        if (made) pf::Destroy(made);
        return;
    }
    marker->Initialize();
    marker->SetObject(kind, team, {PlacedX(position), startPos.y, startPos.z});
    uiObjects.emplace_back(marker);
}

void ZuUIP_Search_RadarUI::AddEnemy(const RadarTeam& team, float position) {
    AddMarker<ZuUIP_Search_EnemyObjectUI>(ZuE_RADAR_OBJECT::ENEMY, ENEMY_TEMPLATE, team, position);
}

void ZuUIP_Search_RadarUI::AddAlly(const RadarTeam& team, float position) {
    AddMarker<ZuUIP_Search_AllyObjectUI>(ZuE_RADAR_OBJECT::EVENT_ALLY, ALLY_TEMPLATE, team, position);
}

template <class Marker>
void ZuUIP_Search_RadarUI::RemoveMarker(const RadarTeam& team) {
    for (auto it = uiObjects.begin(); it != uiObjects.end(); ++it) {
        auto* marker = dynamic_cast<Marker*>(it->Get());
        if (!marker || marker->p_team() != team) continue;
        marker->StopAllRoutines();
        pf::SceneObject* object = marker->gameObject();
        uiObjects.erase(it);
        pf::Destroy(object);
        return;
    }
}

void ZuUIP_Search_RadarUI::RemoveEnemy(const RadarTeam& team) { RemoveMarker<ZuUIP_Search_EnemyObjectUI>(team); }

void ZuUIP_Search_RadarUI::RemoveAlly(const RadarTeam& team) { RemoveMarker<ZuUIP_Search_AllyObjectUI>(team); }

void ZuUIP_Search_RadarUI::RemoveAllEnemy() {
    std::vector<pf::Ref<ZuUIComponent>> markers = std::move(uiObjects);
    uiObjects.clear();
    for (const auto& marker : markers)
        if (ZuUIComponent* component = marker.Get()) {
            component->StopAllRoutines();
            pf::Destroy(component->gameObject());
        }
}

void ZuUIP_Search_RadarUI::OnEvent(ZuEventMessage message) {
    using Id = ZuE_EVENT_MESSAGE_ID;
    const auto id = static_cast<Id>(message.eventId);
    if (id == Id::SEARCH_ALERT) {
        if (message.param.size() < 2) return;
        const EnvironmentAlert* kind = message.param[0].TryValue<EnvironmentAlert>();
        const RadarTeam team = message.param[1].TryObject<ZuPvETeam>();
        if (!kind || !team) return;
        for (const auto& marker : uiObjects) {
            auto* enemy = dynamic_cast<ZuUIP_Search_EnemyObjectUI*>(marker.Get());
            if (!enemy || enemy->p_team() != team) continue;
            enemy->OnDetectedOutRange();
            if (ZuUIP_Search_NoiseRader_EventUI* event = uiEvent.Get()) {
                event->transform()->SetLocalPosition({enemy->p_Position().x, ALERT_Y, 0.0f});
                event->Show(*kind);
            }
            ZuLogger::Debug(pf::Format("[ZuUIP_Search_RadarUI - OnEvent] EventId[{0}], EnvironmentAlert[{1}]",
                                       message.eventId, static_cast<std::int32_t>(*kind)));
            return;
        }
    } else if (id == Id::SEARCH_UPDATE_MOVE) {
        ZuPvEGameManager* run = ZuPvEScene::p_sGameManager();
        ZuUIP_Search_UserObjectUI* user = uiMyTeamObj.Get();
        const float track = TrackLength();
        if (!run || !user || track <= 0.0f) return;
        const float x = startPos.x + maxDistance * (static_cast<float>(run->p_SearchCount) / track);
        user->UpdatePosition({x, startPos.y, startPos.z});
    }
}

bool ZuUIP_Search_RadarUI::AllyContact(ZuUIP_Search_AllyObjectUI& ally) {
    ZuPvEGameManager* run = ZuPvEScene::p_sGameManager();
    const RadarTeam allyTeam = ally.p_team();
    if (!run || !allyTeam) return false;
    const std::int32_t partySize = run->myTeam ? run->myTeam->p_Count() : 0;
    if (partySize < FULL_PARTY) {
        const auto first = RadarLeader(allyTeam);
        if (first && ZuUserConfig::Instance().p_isPVELive2D())
            ZuPvEScene::RegistEvent(
                ZuE_EVENT_MESSAGE_ID::SKIN_CAMERA_UI_SET_DEFAULT_SKIN, ZuE_OBJECT_ID::SEARCH_ALLY_POPUP,
                ZuE_OBJECT_ID::SKIN_CAMERA_UI,
                {pf::Box(static_cast<std::int32_t>(first->p_Class)), pf::Box(first->p_SkinCode),
                 pf::Box(!first->p_UnitData().playable), pf::Box(first->IsBoss())});
        ZuPvEScene::RegistEvent(ZuE_EVENT_MESSAGE_ID::SEARCH_ALLY_POPUP_OPEN, ZuE_OBJECT_ID::SEARCH_CONTROLLER,
                                ZuE_OBJECT_ID::SCENE, {pf::Box(allyTeam)});
    } else {
        run->p_IsReady2Battle = true;
        pf::Ref<ZuUIP_Search_RadarUI> self(this);
        // The battle must start even when the toast is dropped or replaced:
        // its finish runs at most once, and the toast runs a replaced one.
        auto fired = std::make_shared<bool>(false);
        auto startBattle = [self, allyTeam, fired] {
            if (*fired) return;
            *fired = true;
            ZuPvEScene::RegistEvent(ZuE_EVENT_MESSAGE_ID::SEARCH_ENTER_BATTLE, ZuE_OBJECT_ID::SEARCH_ALLY_POPUP,
                                    ZuE_OBJECT_ID::SCENE, {pf::Box(allyTeam), pf::Box(false)});
            if (self) self->RemoveAlly(allyTeam);
        };
        if (ZuUIP_ToastMsgUI* toast = ZuUIP_ToastMsgUI::Instance())
            toast->Show(LocalizationDB::Dynamic(std::string("PVE_SIGN_IN_FULL_TM_01")), FULL_PARTY_TOAST_SECONDS,
                        startBattle);
        else
            startBattle();
    }
    ally.SetActive(false);
    return true;
}

void ZuUIP_Search_RadarUI::LateUpdate() {
    ZuPvEGameManager* run = ZuPvEScene::p_sGameManager();
    ZuUIP_Search_UserObjectUI* user = uiMyTeamObj.Get();
    if (!run || !user || maxDistance <= 0.0f) return;
    const std::string state = run->p_CurSearchStateKey();
    if (state.empty() || state == "SearchingEnd" || state == "ItemFound") return;
    if (state == "EnemySpotted") {
        ZuLogger::LogWarning("Already entered battle.");
        return;
    }
    user->SetNosieEff();
    const float track = TrackLength();
    if (p_myTeam)
        p_myTeam->SetPosition(pf::Vector3::Distance(startPos, user->p_Position()) / maxDistance * track);

    // A marker may be removed by what the pass posts; walk a copy.
    const std::vector<pf::Ref<ZuUIComponent>> markers = uiObjects;
    for (const auto& ref : markers) {
        ZuUIComponent* marker = ref.Get();
        if (auto* enemy = dynamic_cast<ZuUIP_Search_EnemyObjectUI*>(marker)) {
            const RadarTeam& team = enemy->p_team();
            if (!team) continue;
            if (!team->p_AIConteoller) team->SetAISatate(static_cast<std::int32_t>(ZuE_AI_STATE::WaitForMove));
            enemy->UpdatePosition({EnemyX(team->p_Position), startPos.y, startPos.z});
            const float d = pf::Vector3::Distance(user->p_Position(), enemy->p_Position());
            if (d < OBJ_COLLISION_RANGE) {
                // An enemy that reaches the party outside a step attacks first.
                const bool isEnemyAttack = state != "Searching";
                ZuPvEScene::RegistEvent(ZuE_EVENT_MESSAGE_ID::SEARCH_ENTER_BATTLE, ZuE_OBJECT_ID::SEARCH_CONTROLLER,
                                        ZuE_OBJECT_ID::SCENE, {pf::Box(team), pf::Box(isEnemyAttack)});
            } else if (d <= VISION_HALF_RANGE) {
                enemy->OnDetectedInRange();
            } else {
                enemy->SetActive(false);
            }
        } else if (auto* ally = dynamic_cast<ZuUIP_Search_AllyObjectUI*>(marker)) {
            const float d = pf::Vector3::Distance(user->p_Position(), ally->p_Position());
            if (d < OBJ_COLLISION_RANGE) {
                // An ally already met stays hidden in contact range until it
                // is removed; the markers after it are still tested.
                if (!ally->activeSelf()) continue;
                AllyContact(*ally);
            } else if (d <= VISION_HALF_RANGE) {
                ally->OnDetectedInRange();
            } else {
                ally->SetActive(false);
            }
        }
    }
}

} // namespace Duskwarden::PvE
