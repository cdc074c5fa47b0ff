// The district search a run keeps while the user team walks a district's
// track: the step count, the noise with its four levels, the stance and its
// costs, resting, the wild animals and subjects noise raises, and the drops
// still to be found.
//
// Decided:
// - The wild-animal countdown runs on real time since start (unscaled), read
//   when Update_Search begins, never on a thread of its own: the bus it posts
//   to has no lock.
// - The no-repeat draw of a find takes at most as many codes as carry weight
//   (ZuChoose ends there), so a district multiplier of 0 cannot hold a find.
// - A drawn code without an item row is left out of the find with an error
//   line: an item nobody can show or use must not reach the bag.
#include <algorithm>
#include <cmath>

#include "core/log/ZuLogger.h"
#include "data/model/ItemBaseStat.h"
#include "data/tables/GameDB.h"
#include "data/tables/ItemData.h"
#include "expedition/explore/input/ZuPvECommandController.h"
#include "expedition/session/run/ZuPvEGameManager.h"
#include "expedition/session/scene/ZuPvEEventIds.h"
#include "expedition/session/scene/ZuPvEScene.h"
#include "expedition/session/units/ZuChoose.h"
#include "platform/engine/Time.h"
#include "platform/lib/DateTime.h"
#include "platform/lib/Format.h"

namespace Duskwarden::PvE {

using Duskwarden::Model::FieldItem;
using Duskwarden::Model::ItemBaseAbility;
using Duskwarden::Model::TopItemType;

namespace {

float SearchClampNoise(float noise) { return std::clamp(noise, 0.f, ZuPvEGameManager::kMaxNoise); }

double SearchRealNow() { return pf::Time::RealtimeSinceStartupAsDouble(); }

// A found item as the item row makes it; the inventory gives it its key.
std::optional<FieldItem> SearchFoundItem(std::int32_t itemCode) {
    FieldItem item;
    item.item = itemCode;
    const ItemData* row = item.GetItemData();
    if (!row) return std::nullopt;
    item.quantity = row->initialBundleQty;
    for (const ItemBaseStat& stat : row->properties) {
        if (stat.baseAbility == ItemBaseAbility::ITEM_AP) item.offence = stat.value;
        if (stat.baseAbility == ItemBaseAbility::ITEM_DP) item.defence = stat.value;
    }
    const bool loaded = row->IsPVEProjectileWeapon() || row->loadableType == Duskwarden::Model::LoadableType::ARROW;
    item.loadingQuantity = loaded ? row->loadingCapacity : 0;
    return item;
}

} // namespace

std::int32_t ZuPvEGameManager::NoiseLevelOf(float noise) {
    // The noise never leaves 0..100 here; a value set from outside below 0
    // (or NaN) still names a level the per-level tables have.
    if (!(noise >= 0.f)) return 1;
    if (noise >= 90.f) return 4;
    return static_cast<std::int32_t>(noise) / 30 + 1;
}

std::int32_t ZuPvEGameManager::p_NoiseLv() const { return NoiseLevelOf(p_Noise); }

float ZuPvEGameManager::p_searchingTime() const { return p_Stance == Stance::Fast ? 0.8f : 1.2f; }

float ZuPvEGameManager::p_UseStamina() const { return p_Stance == Stance::Fast ? 5.f : 3.f; }

ZuE_PROBABILITY_CATEGORY ZuPvEGameManager::ProbabilityCategoryOf(TopItemType topType) {
    switch (topType) {
    case TopItemType::PROTECTOR: return ZuE_PROBABILITY_CATEGORY::PROTECTOR;
    case TopItemType::HEALTH_FOOD:
    case TopItemType::STAMINA_FOOD: return ZuE_PROBABILITY_CATEGORY::FOOD;
    case TopItemType::WEAPON: return ZuE_PROBABILITY_CATEGORY::WEAPON;
    case TopItemType::TRAP:
    case TopItemType::MISC: return ZuE_PROBABILITY_CATEGORY::MATERIAL;
    }
    return ZuE_PROBABILITY_CATEGORY::NONE;
}

void ZuPvEGameManager::OnEnterSearching() {
    p_SearchCount = 0;
    p_Noise = 0;
    p_Stance = Stance::Normal;
    noiseTimer.reset();
    wildAnimalCount = 0;
    subjectCount = 0;
    p_IsResting = true;

    p_DropItems.reset();
    addProb.reset();
    const ExpeditionAreaDB* areas = GameDB::expeditionArea();
    if (areas && p_AreaData)
        p_DropItems = areas->GetDropItems(p_SelectedFieldType, p_AreaData->code, p_AreaData->district, addProb);
}

void ZuPvEGameManager::AddSearchCount() {
    p_SearchCount = std::min(p_SearchCount + 1, p_MaxDistance());

    const std::int32_t before = p_NoiseLv();
    const bool fast = p_Stance == Stance::Fast;
    float stepNoise = fast ? NOISE_VALUE_FAST : NOISE_VALUE_NORMAL;
    if (!p_IsResting) stepNoise += (fast ? ADD_NOISE_VALUE_FAST_LV : ADD_NOISE_VALUE_NORMAL_LV)[before - 1];
    p_Noise = SearchClampNoise(p_Noise + stepNoise);
    ZuLogger::Debug(pf::Format("SearchCount[{0}] : NoiseValue[{1}]", p_SearchCount, p_Noise));

    const std::int32_t after = p_NoiseLv();
    const bool timerRunning = noiseTimer && noiseTimer->running;
    if (after >= ADD_WILD_ANIMAL_LV && !timerRunning && wildAnimalCount < MAX_WILD_ANIMAL) StartTimer();

    if (after > before && after == ADD_SUBJECT_LV) {
        ZuPvEScene::RegistEvent(ZuE_EVENT_MESSAGE_ID::SEARCH_CREATE_SUBJECT, ZuE_OBJECT_ID::SEARCH_CONTROLLER,
                                ZuE_OBJECT_ID::SCENE);
        ++subjectCount;
        ZuLogger::Debug(pf::Format("Noise Lv4 event raised. subjectCount[{0}]", subjectCount));
    }
}

void ZuPvEGameManager::Resting() { p_Noise = SearchClampNoise(p_Noise + RESTING_NOISE_VALUE_LV[p_NoiseLv() - 1]); }

void ZuPvEGameManager::SetStance(Stance stance) {
    if (stance == p_Stance)
        ZuLogger::LogWarning(pf::Format("Already [{0}] stance.", PfEnumTable(stance).ToString(stance)));
    p_Stance = stance;
}

void ZuPvEGameManager::StartTimer() {
    if (p_NoiseLv() < ADD_WILD_ANIMAL_LV || wildAnimalCount >= MAX_WILD_ANIMAL) return;
    if (noiseTimer && noiseTimer->running) return;
    noiseTimer = NoiseTimer{true, SearchRealNow() + ADD_WILD_ANIMAL_TIME};
}

void ZuPvEGameManager::StopTimer() {
    if (noiseTimer) noiseTimer->running = false;
}

void ZuPvEGameManager::CheckNoiseTimer() {
    if (!noiseTimer || !noiseTimer->running || SearchRealNow() < noiseTimer->dueAt) return;
    noiseTimer->running = false;
    if (p_NoiseLv() < ADD_WILD_ANIMAL_LV || wildAnimalCount >= MAX_WILD_ANIMAL) return;
    ZuPvEScene::RegistEvent(ZuE_EVENT_MESSAGE_ID::SEARCH_CREATE_WILD_ANIMAL, ZuE_OBJECT_ID::GAME_MANAGER,
                            ZuE_OBJECT_ID::SCENE);
    ++wildAnimalCount;
    ZuLogger::Debug(
        pf::Format("Noise Lv3 event raised at {0}. wildAnimalCount[{1}]", pf::DateTime::Now(), wildAnimalCount));
    StartTimer();
}

void ZuPvEGameManager::OnExitSearching() {
    if (p_searchController) p_searchController->Stop();
    p_Stance = Stance::Normal;
    p_AreaData.reset();
    p_SelectedFieldType = 0;
    p_SearchCount = 0;
    noiseTimer.reset();
    if (myTeam) myTeam->SetPosition(0);
    enemies.clear();
    if (auto* commands = dynamic_cast<ZuPvECommandController*>(p_commandController.get()))
        commands->ChangeState(ZuE_PVE_COMMAND_STATE::Expedition);
}

void ZuPvEGameManager::OnContinueSearching(float position, ExpeditionAreaDB::DropItems dropItems) {
    // std::nearbyint rounds halves to even under the default rounding mode,
    // as .NET's Convert.ToInt32 does.
    p_SearchCount = static_cast<std::int32_t>(std::nearbyint(position));
    p_DropItems = std::move(dropItems);
}

bool ZuPvEGameManager::IsRemainItemInArea() const { return p_DropItems && p_DropItems->Count() > 0; }

std::optional<std::vector<FieldItem>> ZuPvEGameManager::GetDropFieldItems(std::int32_t count) const {
    if (!IsRemainItemInArea()) return std::nullopt;

    std::vector<std::int32_t> codes;
    if (p_DropItems->Count() < count) {
        for (const auto& [code, remaining] : *p_DropItems) codes.push_back(code);
    } else {
        std::int32_t total = 0;
        for (const auto& [code, remaining] : *p_DropItems) total += remaining;
        const std::int32_t draws = std::min(total, count);
        std::vector<ZuChoose::ZuChoosObject> entries;
        for (const auto& [code, remaining] : *p_DropItems) {
            float weight = static_cast<float>(remaining) / static_cast<float>(total);
            FieldItem probe;
            probe.item = code;
            if (addProb) {
                if (const ItemData* row = probe.GetItemData()) {
                    if (const float* rate = addProb->Find(ProbabilityCategoryOf(row->GetTopCategory())))
                        weight *= *rate;
                }
            }
            entries.emplace_back(weight, code);
        }
        if (const auto drawn = ZuChoose::ChooseMultiple(entries, draws, false)) {
            for (const ZuChoose::ZuChoosObject* entry : *drawn) {
                const std::int32_t code = std::any_cast<std::int32_t>(entry->data);
                if (p_DropItems->ContainsKey(code)) codes.push_back(code);
            }
        }
    }

    std::vector<FieldItem> items;
    for (std::int32_t code : codes) {
        if (std::optional<FieldItem> item = SearchFoundItem(code))
            items.push_back(std::move(*item));
        else
            ZuLogger::LogError(pf::Format("[ZuPvEGameManager.GetDropFieldItems] no item row for {0}; left out", code));
    }
    return items;
}

void ZuPvEGameManager::DropFieldItem(std::int32_t itemCode) {
    if (!p_DropItems) return;
    std::int32_t* remaining = p_DropItems->Find(itemCode);
    if (!remaining) return;
    if (*remaining > 1)
        --*remaining;
    else
        p_DropItems->Remove(itemCode);
}

} // namespace Duskwarden::PvE
