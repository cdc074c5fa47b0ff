#pragma once
// The main battle HUD: the screen that stays over the area picture for the
// whole match. One per battle scene, reached through
// Ingame_Panel<Ingame_Basic>::inst(); its options are exactly Static.
//
// The class is written in four files, one per concern, each with its own
// block below: the panel as a whole (Ingame_Basic.cpp), the status bars
// (Ingame_BasicStatus.cpp), the inventory slots (Ingame_BasicInventory.cpp)
// and the command panels (Ingame_BasicCommands.cpp).
#include "battle/session/panels/Ingame_Panel.h"

namespace pf {
class SceneObject;
} // namespace pf

// Status bars
#include <cstdint>
#include <deque>
#include <string>
#include <utility>

#include "battle/session/hud/HudGaugeBar.h"

class MasteryUI;
namespace pf::ui {
class Label;
class ProgressBar;
class Sprite;
class TweenAlpha;
class Widget;
} // namespace pf::ui
namespace Duskwarden::Model {
enum class ZuE_WEAPON_TYPE : std::int32_t;
enum class CharacterStance : std::int32_t;
struct Equipments;
struct FieldCharacter;
} // namespace Duskwarden::Model

class Ingame_Basic : public Ingame_Panel<Ingame_Basic> {
public:
    // The HUD's object tree ("UI/Ingame_Basic"), one builder per concern.
    static void BuildTemplate(pf::SceneObject& root);
    static void BuildStatusWidgets(pf::SceneObject& root);
    static void BuildInventoryWidgets(pf::SceneObject& root);
    static void BuildCommandWidgets(pf::SceneObject& root);

    // --- The panel as a whole ---

    // --- Status bars ---
    // Finds the status area's widgets under the HUD root (at creation).
    void FindStatusWidgets();
    // Fills the whole area from the character record.
    void InitFieldCharacter(const Duskwarden::Model::FieldCharacter& fieldCharacter);
    void SetHealth(float current, float max);
    void SetStamina(float current, float max);
    // SetHealth with the shown health and the player's maximum.
    void UpdateInfo();
    // The fill of the health back bar's sprite; waited on until the health
    // animation has finished.
    float GetHealthEffectProgress() const;
    void SetLevel(int level);
    void SetExpPercent(float exp, bool isLevelUp);
    void ShowCurrentLevel();
    void SetTotalAtkValue(float value);
    void SetTotalDfnValue(float value);
    void UpdateBattleAbility(float offence, float defence);
    void SetFamiliarity(Duskwarden::Model::ZuE_WEAPON_TYPE weaponType, float familiarity);
    // None: the warning "[Ingame.OnEquipmentsUpdated] equipments data null".
    void UpdateEquipments(const Duskwarden::Model::Equipments* equipments);
    void SetStance(Duskwarden::Model::CharacterStance changedStance);
    void UpdateCharacterStance(Duskwarden::Model::CharacterStance stance) { SetStance(stance); }
    static std::string GetStancePercentText(float rate);
    void SetProfile(int skinCode, bool isRig);
    void SetStatus(int healthStatus);
    void PlayMotion(const std::string& clipName);
    void PlayTrigger(const std::string& triggerName);
    // The hub's health, stamina and level events.
    void OnUpdateCharacterHealth(float delta, float current, float max);
    void OnUpdateCharacterStamina(float delta, float current, float max);
    void OnUpdateCharacterLevelAndExp(int level, float expPercent, bool isLevelUp);

    float p_CurrentHealthPoint() const { return CurrentHealthPoint; }
    float p_totalMaxHealthPoint() const { return totalMaxHealthPoint; }
    float p_hpPercent() const { return hpPercent; }
    bool p_isChangeHp() const { return isChangeHp; }
    float p_CurrentStaminaPoint() const { return CurrentStaminaPoint; }
    float p_MaxStaminaPoint() const { return MaxStaminaPoint; }
    float p_fStaminaPercent() const { return fStaminaPercent; }
    bool p_isChangeST() const { return isChangeST; }
    const HudGaugeBar& healthBar() const { return healthBar_; }
    const HudGaugeBar& staminaBar() const { return staminaBar_; }
    int p_characterLevel() const { return characterLevel; }
    bool p_isPlayingExp() const { return isPlayingExp; }
    int p_CharTotalAttack() const { return CharTotalAttack; }
    int p_CharTotalDefense() const { return CharTotalDefense; }
    static constexpr float gagePerTic = 0.025f;

    // --- Inventory slots ---

    // --- Command panels ---

private:
    // --- The panel as a whole ---

    // --- Status bars ---
    pf::Routine PlayExpAnimation();
    pf::Routine ExpAnimation(float exp, bool isLevelUp);
    void MoveHealthBar(float x);
    void MoveStaminaBar(float x);

    pf::Ref<pf::ui::Widget> InfoStatus;
    pf::Ref<pf::ui::TweenAlpha> InfoStatusTween;
    pf::Ref<pf::SceneObject> myCharacter; // the character picture's object
    pf::Ref<pf::ui::Label> lbLevel;
    pf::Ref<pf::ui::ProgressBar> ExpProgress;
    pf::Ref<pf::ui::Label> lbAttackValue;
    pf::Ref<pf::ui::Label> lbDefenseValue;
    pf::Ref<pf::ui::Sprite> sprMasteryType;
    pf::Ref<MasteryUI> masteryUI;
    pf::Ref<pf::ui::ProgressBar> masteryExpProgress;
    pf::Ref<pf::ui::Label> lbHealthValue;
    pf::Ref<pf::ui::Label> lbStaminaValue;
    // The stance button's icon of the field commands, which a stance change
    // redraws.
    pf::Ref<pf::ui::Sprite> statusStanceIcon;

    float CurrentHealthPoint = 0;
    float totalMaxHealthPoint = 0;
    float beforeHealthPoint = 0;
    float hpPercent = 0;
    bool isChangeHp = false;
    float CurrentStaminaPoint = 0;
    float MaxStaminaPoint = 0;
    float beforeStaminaPoint = 0;
    float fStaminaPercent = 0;
    bool isChangeST = false;
    HudGaugeBar healthBar_{{{165, 46, 42, 255}, {243, 249, 154, 255}, {156, 239, 136, 255}, 0.f}};
    HudGaugeBar staminaBar_{{{165, 46, 42, 255}, {182, 234, 255, 255}, {181, 218, 238, 255}, 0.2f}};
    int characterLevel = 1;
    std::deque<std::pair<float, bool>> expAnimations;
    bool isPlayingExp = false;
    int CharTotalAttack = 0;
    int CharTotalDefense = 0;

    // --- Inventory slots ---

    // --- Command panels ---
};
