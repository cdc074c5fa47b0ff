#pragma once
// The two figures on the detail view's stage and their action panels.
//
// A renderer is a picture (the battle's skin renderer: a texture or a rig)
// driven by a state machine whose boolean parameters say who acts ("anyone",
// "me", "me_live2d", "enemy", "enemy_live2d"; at most one is true), with an
// action panel in front: the damage mark, and the message box (the followed
// player's figure) or the name label (the other party's).
//
// - Play asks the picture for its spectator motion, which names the state
//   to play (a rig's "Attack" and "Damage" become "Live2D_Attack" and
//   "Live2D_Damage"; the followed player's rig plays no state for
//   "Damage"). The voiced form also plays the unit's voice or animal sound
//   for "Encounter", "Attack" and "Damage".
// - Reset rewinds the figure (the state "Reset" a frame later) and clears
//   its panel, only when a state was asked for since the last reset.
// - A damage mark with a weapon plays that weapon's impact effect and sound
//   0.01 s after the mark is revealed.
#include <array>
#include <cstdint>
#include <any>
#include <functional>
#include <string>

#include "core/config/ModelEnums.h"
#include "core/sound/SoundEnums.h"
#include "data/model/SpectatorRecords.h"
#include "features/spectator/views/PlayerMessageBox.h"
#include "platform/engine/Object.h"
#include "platform/engine/Routine.h"
#include "platform/engine/ScriptBehaviour.h"

namespace pf {
class Animator;
class ParticleSystem;
class SceneObject;
} // namespace pf
namespace pf::ui {
class Label;
class Widget;
} // namespace pf::ui
class DamageMark;
class IngameSkinRenderer;

class PlayerActionUI : public pf::ScriptBehaviour {
public:
    void SetDamage(int damage, bool guard, bool critical, std::function<void()> callback);
    virtual void Reset();
    void Awake() override { FindParts(); }

    pf::Ref<DamageMark> damageMark;

protected:
    virtual void FindParts();
    bool partsFound_ = false;
};

class TargetPlayerActionUI : public PlayerActionUI {
public:
    void Reset() override;
    void CloseMessageBox();
    void ShowUI(const std::string& message, const std::any& resource);
    // With a timing bar when `duration` is above 0, plainly otherwise.
    void ShowUI(MessageBoxBarColor color, const std::string& message, const std::any& sprite, float duration);

    pf::Ref<PlayerMessageBox> messageBox;

protected:
    void FindParts() override;
};

class EnemyPlayerActionUI : public PlayerActionUI {
public:
    void Reset() override;
    void ShowName(const std::string& name);

    pf::Ref<pf::ui::Widget> nameWidget;
    pf::Ref<pf::ui::Label> nameLabel;

protected:
    void FindParts() override;
};

class PlayerRenderer : public pf::ScriptBehaviour {
public:
    using Trigger = Duskwarden::Model::Trigger;
    using WeaponType = Duskwarden::Model::ZuE_WEAPON_TYPE;
    using EndCallback = std::function<void()>;

    static constexpr int FX_COUNT = 7;
    static constexpr float IMPACT_WAIT_SECONDS = 0.01f;
    static constexpr float STATE_SECONDS = 0.5f;

    enum class Side { Target, Enemy };
    // A figure: its state machine on `root`, the picture "Skin", the impact
    // effects "Fx_0".."Fx_6" and the action panel "ActionPanel" of the side
    // (with "DamageMark", and "MessageBox" or "Name/Label"); the renderer of
    // the side last.
    static void BuildTemplate(pf::SceneObject& root, Side side);

    virtual void SetTrigger(Trigger trigger);
    virtual void Play(bool isMonster, std::int64_t code, const std::string& anim, EndCallback callback);
    virtual void Play(const std::string& anim, EndCallback callback);
    void PlaySound(bool isMonster, std::int64_t code, const std::string& anim);
    void Reset();
    void SetSkin(int skinType, bool live2D, bool isDead);
    void SetMonsterSkin(int monsterClass);
    void UpdateHealthStatus(float hp, float maxHp);
    void GrayScale(bool isDead);
    void SetDamage(int damage, bool critical, bool guard, WeaponType weaponType, bool ignore);

    // The impact effect and its sound of a weapon type.
    static int FxIndex(WeaponType weaponType);
    static ZuE_SOUND_FX_TYPE FxSound(WeaponType weaponType);

    const std::string& aniName() const { return _aniName; }

    void Awake() override { FindParts(); }
    void Update() override;

    pf::Ref<pf::Animator> animator;
    pf::Ref<IngameSkinRenderer> skinRenderer;
    std::array<pf::Ref<pf::ParticleSystem>, FX_COUNT> fx;
    pf::Ref<PlayerActionUI> actionUI;
    bool isAttack = false;

protected:
    virtual void FindParts();
    // Only the parameter `id` true (none for an empty id).
    void SetOnly(const std::string& id);
    void StartState(bool isTarget, const std::string& anim, EndCallback callback);
    bool partsFound_ = false;

private:
    pf::Routine ResetRoutine();
    pf::Routine ImpactRoutine(WeaponType weaponType);
    std::string _aniName;
    EndCallback _endCallback;
};

class TargetPlayerRenderer : public PlayerRenderer {
public:
    void SetTrigger(Trigger trigger) override;
    // The casting kind's title and icon (atlas IngameUI_2nd).
    void ShowMessageBox(int type);
    void ShowMessageBox(const std::any& image, const std::string& text);
    void CloseMessageBox();

    TargetPlayerActionUI* targetActionUI() const;

protected:
    void FindParts() override;
};

class EnemyPlayerRenderer : public PlayerRenderer {
public:
    void SetTrigger(Trigger trigger) override;
    void Play(bool isMonster, std::int64_t code, const std::string& anim, EndCallback callback) override;
    void Play(const std::string& anim, EndCallback callback) override;
    void SetName(const std::string& name);

    EnemyPlayerActionUI* enemyActionUI() const;

protected:
    void FindParts() override;
};
