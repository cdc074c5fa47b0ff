#pragma once
// One area of the spectator's minimap: the area picture, its warning and
// ban marks, its name plate and the safety glow. The minimap finds the parts
// under the area's object at creation (_OnCreate) and shows the area's
// restriction state; a closing area pulses red while asked to.
#include <cstdint>
#include <optional>

#include "battle/panels/AreaNamePlate.h"
#include "data/model/WorldRecords.h"
#include "platform/engine/Object.h"
#include "platform/engine/ScriptBehaviour.h"

class OvikTweenButton;
namespace pf {
class SceneObject;
class Transform;
} // namespace pf
namespace pf::ui {
class Label;
class Sprite;
class TweenAlpha;
} // namespace pf::ui

// The parts of the spectator's minimap count here each time one of them is
// drawn (by the minimap's refresh, or otherwise: a death's face over a mark,
// the end of a pulse or of a reveal, a part set up again): a refresh that
// finds the count as it left it, and a zone's share of the model as it was,
// leaves that zone be.
struct SpectatorMinimapDraws {
    inline static std::uint64_t drawnOver = 0;
};

class MapFieldObject : public pf::ScriptBehaviour {
public:
    enum class Phase { WHITE = 0, RED = 1 };

    // The parts of an area under `area`, as _OnCreate finds them: the area
    // sprite, "Spr_Warning" (with "Spr_WarningIcon" and "Sprite"),
    // "Spr_Ban", "Nameback/Label_MapName", "SafetyEffect" (with its alpha
    // tween), and the area's button.
    static void BuildParts(pf::SceneObject& area);

    // Finds the parts, shows Normal and fits the name plate to the name.
    void _OnCreate();
    // The state as the minimap shows it, on the area's button.
    void SetupMapStatus(Duskwarden::Model::FieldStatus state);
    // The state as shown at creation, on the area sprite itself.
    void SetupMapStatus(Duskwarden::Model::FieldStatus state, bool forever);
    // Starts the red pulse; stopping it leaves the area sprite white.
    void EnableColorTween(bool enabled);
    void Update() override;

    pf::Ref<pf::ui::Sprite> MapImg;
    pf::Ref<pf::SceneObject> Warning;
    pf::Ref<pf::Transform> WarningTransform;
    pf::Ref<pf::ui::Sprite> warningback;
    pf::Ref<pf::ui::Sprite> redEffect;
    pf::Ref<pf::ui::Label> mapName;
    pf::Ref<pf::ui::Sprite> nameback;
    pf::Ref<pf::ui::Sprite> SafetyEffect;
    pf::Ref<pf::ui::TweenAlpha> SafetyTweenAlpha;
    pf::Ref<pf::SceneObject> Ban;
    pf::Ref<OvikTweenButton> button;
    AreaNamePlate plate; // namePosition and panelAppend
    Phase phase = Phase::WHITE;
    float tick = 0;
    bool startTween = false;

private:
    void NameAt(bool shifted);
    void SetSafety(bool shown);

    // The state the button shows since SetupMapStatus last drew it; none
    // once the area sprite was set by other means (the creation form, the
    // end of the pulse). The minimap refreshes once per released action,
    // and the button's look redraws all its parts: the same state again
    // leaves them be.
    std::optional<Duskwarden::Model::FieldStatus> buttonShown_;
};
