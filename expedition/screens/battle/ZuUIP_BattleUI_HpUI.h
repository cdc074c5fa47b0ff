#pragma once
// The floating number of the battle panels: a hit's damage ("-37", with the
// critical and guard marks as the hit says) or a unit's restored HP ("15",
// no sign), a pooled screen effect (kind HpUI of the scene's effect pool).
// While it plays it drifts up in its own axes by MOVE_SPEED a second and
// eases the alpha of both gradient colours toward 0 (ALPAH_SPEED); after
// DESTRORY_TIME seconds of game time it goes back to the pool.
//
// - Values are truncated toward zero before they are shown (37.9 shows 37);
//   one that is no finite number within an int shows 0.
// - Made under a hidden parent, a number goes back to the pool at once.
// - Without the scene's effect pool, or when the pool's effect is of another
//   class, the Create_ forms show nothing and give none.
#include <cstdint>

#include "expedition/explore/scene/ZuUIP_EffectRecycle.h"
#include "platform/engine/Object.h"

class DamageUILabel;

namespace pf {
class SceneObject;
}

namespace Duskwarden::PvE {

struct ZuPvEDamageData;

class ZuUIP_BattleUI_HpUI : public ZuUIP_EffectRecycle {
public:
    static constexpr float MOVE_SPEED = 0.2f;
    static constexpr float ALPAH_SPEED = 0.5f;
    static constexpr float DESTRORY_TIME = 0.5f;
    static constexpr int FONT_SIZE = 30;

    // The pool's template (ZuPvEEffectManager::HP_UI_TEMPLATE): the number
    // "Label_HP" and the marks "CriticalHitUI" and "GuardUI".
    static void BuildTemplate(pf::SceneObject& root);

    static ZuUIP_BattleUI_HpUI* Create_DamageUI(pf::SceneObject* parent, const ZuPvEDamageData& damage);
    static ZuUIP_BattleUI_HpUI* Create_RecoveryHPUI(pf::SceneObject* parent, std::int32_t value);

    ZuUIP_BattleUI_HpUI() = default;
    ZuUIP_BattleUI_HpUI(const ZuUIP_BattleUI_HpUI& other) : ZuUIP_EffectRecycle(other) {}

    void Awake() override;
    void Update() override;
    // Stops the float, then hands the number back to the pool.
    void Return() override;

    void SetData_Damage(float value, int fontSize, bool isCritical, bool isGuard);
    void SetData_RecoveryHP(float value, int fontSize);

    DamageUILabel* p_lblHp() const { return _lblHp.Get(); }
    pf::SceneObject* p_goCriticalHit() const { return _goCriticalHit.Get(); }
    pf::SceneObject* p_goGuard() const { return _goGuard.Get(); }
    bool p_isPlaying() const { return _isPlaying; }

private:
    void Play(float value, int fontSize);

    pf::Ref<DamageUILabel> _lblHp;
    pf::Ref<pf::SceneObject> _goCriticalHit;
    pf::Ref<pf::SceneObject> _goGuard;
    bool _isPlaying = false;
};

} // namespace Duskwarden::PvE
