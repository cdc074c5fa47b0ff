#pragma once
// One of the two overlaid five-axis polygons of a play-style chart (the
// league's average or the player), grown over one second. Each child texture
// is one triangle between neighbouring axes: its width runs along its own
// axis and its height along the next, in the axis order Level, Mastery,
// AliveTime, Damage, KillMob.
#include <vector>

#include "data/records/ModelRecords.h"
#include "platform/engine/Routine.h"
#include "platform/engine/ScriptBehaviour.h"

namespace pf {
class SceneObject;
class Texture;
} // namespace pf
namespace pf::ui {
class TextureWidget;
} // namespace pf::ui

class RadarChart : public pf::ScriptBehaviour {
public:
    using UserRadarInfo = Duskwarden::Model::UserRadarInfo;
    using ChartCategory = UserRadarInfo::ChartCategory;

    enum class ChartType : int { None = 0, LeagueAverage = 1, My = 2 };
    enum class RadarSize : int { RankHistroy = 200, SeasonReview = 173 };

    // How far past the league's maximum an axis may grow.
    static constexpr float MAX_RATIO = 1.375f;
    static constexpr float DURATION = 1.0f;
    // A chart made on its own (the season review's two): the chart and its
    // five triangle textures.
    static constexpr const char* TEMPLATE_NAME = "UIL_RadarChart";
    static void BuildTemplate(pf::SceneObject& root);

    void Awake() override;

    void SetData(ChartType chartType, RadarSize radarSize, const UserRadarInfo& info);
    // The share of the axis a value reaches: 0 without a range row or for a
    // value of 0 or less, at most MAX_RATIO.
    static float TargetRatio(ChartCategory type, Duskwarden::Model::League myLeague, std::int32_t myValue);

    ChartType chartType = ChartType::None;
    RadarSize radarSize = RadarSize::RankHistroy;
    std::vector<pf::Ref<pf::ui::TextureWidget>> textures;
    // The triangle pictures of the two polygons, the chart's own.
    static constexpr const char* LEAGUE_TEXTURE = "RadarChart_League";
    static constexpr const char* MY_TEXTURE = "RadarChart_My";
    pf::Texture* league_texture = nullptr;
    pf::Texture* my_texture = nullptr;

private:
    pf::Routine RenderChart(ChartCategory type, float target);
};
