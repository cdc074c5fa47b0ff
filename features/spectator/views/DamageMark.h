#pragma once
// The damage number and its mark (miss, critical or guard) in front of a
// player's figure. A mark is revealed 0.1 s after it is set, when its
// callback runs too; each call reveals on its own, none stops another.
// A mark whose object is inactive shows nothing and never calls back.
#include <functional>

#include "platform/engine/Object.h"
#include "platform/engine/Routine.h"
#include "platform/engine/ScriptBehaviour.h"

namespace pf {
class SceneObject;
} // namespace pf
namespace pf::ui {
class Sprite;
class TweenAlpha;
} // namespace pf::ui
class DamageUILabel;

class DamageMark : public pf::ScriptBehaviour {
public:
    struct Size {
        int width;
        int height;
    };
    static constexpr Size critical_demisions{240, 152};
    static constexpr Size guard_demisions{172, 60};
    static constexpr Size miss_demisions{140, 66};
    static constexpr float REVEAL_WAIT_SECONDS = 0.1f;
    static constexpr float FADE_SECONDS = 0.2f;
    static constexpr const char* MISS_SPRITE = "Ingame_Battle_Text_Miss";
    static constexpr const char* CRITICAL_SPRITE = "Ingame_Battle_Text_Crit";
    static constexpr const char* GUARD_SPRITE = "Ingame_Battle_Text_guard";

    // "Damage" (the number) and "AddMark" (the mark sprite), both hidden;
    // the group's alpha tween on the mark's own object.
    static void BuildTemplate(pf::SceneObject& root);

    void SetDamage(int damage, bool guard, bool critical, std::function<void()> callback);
    void Clear();

    void Awake() override { FindParts(); }

    pf::Ref<DamageUILabel> damageUILabel;
    pf::Ref<pf::ui::Sprite> addMark;
    pf::Ref<pf::ui::TweenAlpha> tween;
    bool isActiveDamage = false;
    bool isActiveAddMark = false;
    bool addMarkEffect = false;

private:
    void FindParts();
    pf::Routine Reveal(std::function<void()> callback);
    bool partsFound_ = false;
};
