#pragma once
// The detail view's row of player portraits: one portrait per spectated
// player with a health shade, the followed player's marker, a wider frame for
// the players in the followed player's area, and short attack and damage
// animations from the live actions. Touching a portrait follows its player.
//
// Decided:
// - A portrait listens to the live actions only while shown; it leaves the
//   hub on hiding and removal only while the root still exists.
// - A dead player's portrait is greyed and never un-greyed, even when a
//   later fill shows a living player in it.
// - The shade is the kit's filled sprite: the widget kit's texture has no fill.
#include <cstdint>
#include <vector>

#include "platform/engine/Object.h"
#include "platform/engine/ScriptBehaviour.h"

namespace Duskwarden::Model {
struct BattleActionSet;
struct PlayerInformation;
} // namespace Duskwarden::Model
namespace pf {
class Animator;
class SceneObject;
} // namespace pf
namespace pf::ui {
class Label;
class Sprite;
class TextureWidget;
} // namespace pf::ui
class DamageUILabel;
class OvikTweenButton;
class SpectatorPlayerInformation;

class PlayerIcon : public pf::ScriptBehaviour {
public:
    static constexpr int NormalWidth = 90;
    static constexpr int SharedAreaWidth = 100;
    static constexpr const char* MaskShader = "Unlit/Transparent Masked";
    static constexpr const char* MaskTexture = "rounder10_bg_white_90";

    // One portrait's parts: the portrait widget on `root`, "Frame" with
    // "ActiveFrame", "HpStatus", "Skin", "Nickname", "Target"; "Damage" (the
    // number, with its animator "Text_Damage" / "Text_Critical"); the button
    // "Button"; the portrait's animator ("Attack" / "Damage"); this component.
    static void BuildTemplate(pf::SceneObject& root);

    void Init(const Duskwarden::Model::PlayerInformation* player);
    void SetStatus(const Duskwarden::Model::PlayerInformation& player);
    void TargetFieldMatch();
    void ReceiveMessage(const Duskwarden::Model::BattleActionSet& action);
    void Attack(int damage, bool critical);
    void Damaged(int damage);
    void OnClick();

    bool IsTarget() const;
    const SpectatorPlayerInformation* userInfo() const;

    pf::Ref<pf::ui::TextureWidget> widget;
    pf::Ref<pf::SceneObject> activeFrame;
    pf::Ref<pf::ui::Sprite> hpStatus;
    pf::Ref<pf::ui::TextureWidget> skinTexture;
    pf::Ref<pf::ui::Label> nameLabel;
    pf::Ref<DamageUILabel> damageUILabel;
    pf::Ref<pf::SceneObject> target;
    std::int64_t userNum = 0;
    pf::Ref<OvikTweenButton> button;
    pf::Ref<pf::Animator> animator;
    pf::Ref<pf::Animator> damageAnimator;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void FindParts();
    void PlayNumber(int damage, const char* portraitState, const char* numberState);

    bool partsFound = false;
    bool listening = false;
};

class AllPlayerUI : public pf::ScriptBehaviour {
public:
    // `count` portraits "PlayerIcon_01".. under `root`, then this component.
    static void BuildTemplate(pf::SceneObject& root, int count);

    // Fills the row from the model's players in their order; portraits past
    // them are hidden.
    void Init();

    std::vector<pf::Ref<PlayerIcon>> playerIcons;

protected:
    void Awake() override;
};
