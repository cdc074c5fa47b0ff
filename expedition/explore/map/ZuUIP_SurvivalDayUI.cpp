/*
 * Shows either the days survived or a countdown, chosen afresh on each SetDayCount call by whether
 * the run's laboratory field is open. Both branches set icon, text and alert, so the counter can
 * switch either way. Initialize must run first to find those parts.
 */
#include "expedition/explore/map/ZuUIP_SurvivalDayUI.h"

#include "core/log/ZuLogger.h"
#include "core/text/LocalizationDB.h"
#include "data/tables/ExpeditionAreaDB.h"
#include "data/tables/GameDB.h"
#include "expedition/session/run/ZuPvEGameManager.h"
#include "expedition/session/scene/ZuPvEScene.h"
#include "expedition/session/tables/ExpeditionData.h"
#include "platform/engine/SceneObject.h"
#include "platform/lib/Format.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"

namespace Duskwarden::PvE {

namespace {
constexpr std::int32_t kDayCounterLaboratory = 211;
}

void ZuUIP_SurvivalDayUI::Initialize() {
    sprite_Icon = pf::Ref<pf::ui::Sprite>(FindComponent<pf::ui::Sprite>(transform(), "Sprite_Day", true));
    label_SurvivalDay = pf::Ref<pf::ui::Label>(FindComponent<pf::ui::Label>(transform(), "Label_SurvivalDay", true));
    goAlert = pf::Ref<pf::SceneObject>(FindChildObject(transform(), "Alert"));
    SetActive(goAlert.Get(), false);
}

void ZuUIP_SurvivalDayUI::SetDayCount(std::int32_t day) {
    p_day = day;
    ZuPvEGameManager* run = ZuPvEScene::p_sGameManager();
    const ExpeditionData* laboratory = run ? run->GetField(kDayCounterLaboratory) : nullptr;
    // A laboratory record can only come from a run, so run is not null inside this branch.
    if (laboratory && laboratory->p_IsOpen) {
        SetSprite(sprite_Icon.Get(), "PvE_HardEnemy", true);
        const std::int32_t difficulty = static_cast<std::int32_t>(run->difficulty);
        const ExpeditionAreaDB* areas = GameDB::expeditionArea();
        // A missing area table counts as 0 for both values, which makes the result zero or less
        // from day 0 on.
        const std::int32_t openDay = areas ? areas->GetOpenLabDay(difficulty) : 0;
        const std::int32_t graceDays = areas ? areas->GetLabDefeatDay(difficulty) : 0;
        // With opening day 20 and 5 grace days, day 22 leaves 3.
        const std::int32_t left = openDay + graceDays - day;
        ZuLogger::DebugGreen(
            pf::Format("[폭주 D-Day 로그] 연구소 개방[{0}], 유예 생존 일[{1}], 현재 생존 일[{2}], 남은 생존일[{3}]",
                       openDay, graceDays, day, left));
        // On day 25 of that example 0 days are left, and from then on a fixed text without a
        // number is shown.
        if (left < 1)
            SetLabel(label_SurvivalDay.Get(), LocalizationDB::Dynamic("PVE_EXPEDITION_D_DAYS_LABEL_02"));
        else
            SetLabel(label_SurvivalDay.Get(), LocalizationDB::StringFormat("PVE_EXPEDITION_D_DAYS_LABEL_01", left));
        SetActive(goAlert.Get(), true);
        return;
    }
    SetSprite(sprite_Icon.Get(), "PvE_Day", true);
    SetLabel(label_SurvivalDay.Get(), LocalizationDB::StringFormat("PVE_RESULT_SURVIVAL_DAYS_LABEL_01", day));
    SetActive(goAlert.Get(), false);
}

} // namespace Duskwarden::PvE
