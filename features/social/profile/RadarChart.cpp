/*
 * Animates one radar polygon: each of five axis values becomes a share of the player's league
 * range, and that share, scaled by the chart size, becomes a texture length. Awake has to collect
 * the textures before the first SetData, because SetData styles them only when the chart type
 * changes. SetData then starts one RenderChart routine per axis, and these routines share the
 * texture list and radarSize.
 */
#include "features/social/profile/RadarChart.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "core/app/CoreResources.h"
#include "core/app/Roles.h"
#include "data/tables/GameDB.h"
#include "data/tables/RadarChartDB.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/TemplateBuilder.h"
#include "platform/engine/Time.h"
#include "platform/engine/Wait.h"
#include "platform/ui/TextureWidget.h"

namespace {

// The name is the key that TargetRatio looks a range row up by, so the array has to stay in the
// order of the category numbers. A number outside 0 to 4 gives an empty name.
const char* RadarAxisName(RadarChart::ChartCategory type) {
    static const char* const names[] = {"Level", "Mastery", "AliveTime", "Damage", "KillMob"};
    const int index = static_cast<int>(type);
    return index >= 0 && index < 5 ? names[index] : "";
}

} // namespace

void RadarChart::BuildTemplate(pf::SceneObject& root) {
    for (int i = 0; i < 5; ++i)
        pf::CreateChild(root, ("Texture_" + std::to_string(i)).c_str(), pf::TemplateRoot::UI)
            ->AddComponent<pf::ui::TextureWidget>();
    root.AddComponent<RadarChart>();
}

void RadarChart::Awake() {
    if (auto* resources = dw::RoleOf<dw::CoreResources>()) {
        if (!league_texture) league_texture = resources->LoadTexture(LEAGUE_TEXTURE, false);
        if (!my_texture) my_texture = resources->LoadTexture(MY_TEXTURE, false);
    }
    textures.clear();
    // A texture's place in this list decides which axis drives it, since RenderChart indexes the
    // list by category number.
    for (pf::ui::TextureWidget* texture : gameObject()->GetComponentsInChildren<pf::ui::TextureWidget>(true)) {
        texture->SetWidth(0);
        texture->SetHeight(0);
        textures.emplace_back(texture);
    }
}

void RadarChart::SetData(ChartType type, RadarSize size, const UserRadarInfo& info) {
    if (type != chartType) {
        chartType = type;
        const bool league = type == ChartType::LeagueAverage;
        for (auto& ref : textures) {
            pf::ui::TextureWidget* texture = ref.Get();
            if (!texture) continue;
            texture->SetMainTexture(league ? league_texture : my_texture);
            texture->SetColor(league ? pf::Color{1.f, 1.f, 1.f, 0.8f} : pf::Color{1.f, 1.f, 1.f, 1.f});
            texture->SetDepth(league ? 4 : 5);
        }
    }
    // Stored before the routines start, since each of them reads it again on every frame.
    radarSize = size;
    for (ChartCategory category : {ChartCategory::Level, ChartCategory::Mastery, ChartCategory::AliveTime,
                                   ChartCategory::Damage, ChartCategory::KillMob})
        StartRoutine(RenderChart(category, TargetRatio(category, info.league, info.GetValue(category))));
}

float RadarChart::TargetRatio(ChartCategory type, Duskwarden::Model::League myLeague, std::int32_t myValue) {
    // Leaving here also keeps 0 / 0 out of the division below; that is a NaN, which clamp would
    // pass through. With a range of 40, a value of 50 gives 1.25, and 80 gives 2, cut to 1.375.
    if (myValue <= 0) return 0.f;
    const RadarChartDB* ranges = GameDB::radarChart();
    const UserRadarData* row = ranges ? ranges->GetData(myLeague, RadarAxisName(type)) : nullptr;
    if (!row) return 0.f;
    // A range of 0 gives an infinite share, which the cap holds.
    return std::clamp(static_cast<float>(myValue) / static_cast<float>(row->GetMax()), 0.f, MAX_RATIO);
}

pf::Routine RadarChart::RenderChart(ChartCategory type, float target) {
    const int index = static_cast<int>(type);
    const float start = pf::Time::TimeSinceStart();
    // The extra tenth of a second leaves room for a frame after DURATION, where t is held at 1 and
    // the full length is written.
    while (pf::Time::TimeSinceStart() - start <= DURATION * 1.1f) {
        const int n = static_cast<int>(textures.size());
        if (n > 0 && index < n) {
            const float t = std::clamp((pf::Time::TimeSinceStart() - start) / DURATION, 0.f, 1.f);
            // For a target of 0.5 at size 200, half way through gives 0.5 * 0.5 * 200 = 50, and
            // the end gives 100.
            const int length = static_cast<int>(target * t * static_cast<float>(radarSize));
            if (auto* own = textures[index].Get()) own->SetWidth(length);
            // Adding n keeps the left side of % from going negative: for index 0 of 5 textures
            // this is 4, the last one, which closes the polygon.
            if (auto* previous = textures[(index + n - 1) % n].Get()) previous->SetHeight(length);
        }
        co_await pf::NextFrame{};
    }
}
