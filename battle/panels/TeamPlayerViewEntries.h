#pragma once
// A mate's entry on the team HUD, status part: nickname, level, top mastery,
// slayer tag, picture, health bar and current area. Entry `i` of a view
// shows the `i`-th mate; a mate is known by nickname.
//
// Decided:
// - Nicknames reach the label escaped, as peer text.
// - A mate with no maximum health counts as down (ratio 0) rather than
//   dividing by zero; health above the maximum fills the bar.
// - At 30 % of the maximum or less (and above 0) the entry is in its
//   low-health state: the picture and the health bar flicker red; at 0 the
//   picture turns grey and the flicker ends.
// - The flicker steps at the fixed physics rate; a status above 30 % ends
//   it at once, and hiding the entry ends it with the plain colours back.
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "data/model/ItemTypeExtension.h"
#include "platform/engine/Object.h"
#include "platform/engine/Routine.h"
#include "platform/engine/ScriptBehaviour.h"
#include "platform/lib/Color.h"

class ItemToolTip;
class PanelTeamAlert;
class TeamReviveView;
namespace Duskwarden::Model {
struct Equipments;
struct FieldItem;
struct TeamPlayerLog;
} // namespace Duskwarden::Model
namespace pf {
class SceneObject;
class Texture;
} // namespace pf
namespace pf::ui {
class Label;
class ProgressBar;
class Sprite;
class SpriteAnimation;
class TextureWidget;
} // namespace pf::ui

// One equipment slot of a mate's entry: the item's grade colour, or the off
// colour when the slot is empty; the weapon slot also shows the weapon
// type's icon (the bare hand when empty).
class TeamPlayerEquipIcon : public pf::ScriptBehaviour {
public:
    static constexpr pf::Color32 ColorOff{90, 90, 90, 255};

    // The icon of `slot` on `root`, with its sprite.
    static TeamPlayerEquipIcon* Build(pf::SceneObject& root, Duskwarden::Model::EquipableItemType slot);

    Duskwarden::Model::EquipableItemType iconItemType = Duskwarden::Model::EquipableItemType::WEAPON;
    pf::Ref<pf::ui::Sprite> itemIcon;

    void UpdateEqupStatus(const Duskwarden::Model::FieldItem* item, Duskwarden::Model::EquipableItemType itemType,
                          int weaponType);
    void Clear(Duskwarden::Model::EquipableItemType itemType);

    void Awake() override;
};

// The six equipment slots of a mate's entry, found by their own slot types.
class TeamPlayerEquipments : public pf::ScriptBehaviour {
public:
    // The slots under `root`, one child per equipable type.
    static TeamPlayerEquipments* Build(pf::SceneObject& root);

    std::vector<pf::Ref<TeamPlayerEquipIcon>> equipIcons;

    // Without a record the icons keep what they showed.
    void UpdateEquipments(int weaponType, const Duskwarden::Model::Equipments* equipments);

    // Takes the icons among the children when the scene wired none.
    void Awake() override;

private:
    std::map<Duskwarden::Model::EquipableItemType, pf::Ref<TeamPlayerEquipIcon>> equips_;
};

class TeamPlayerViewParent : public pf::ScriptBehaviour {
public:
    // "Lv.{0}", a level below 2 reading 1.
    void SetLevel(int level);
    // "{0} {1}": the weapon type's name and the grade's name.
    void UpdateMastery(int weaponType, int veteranGrade);
    void UpdateEquipments(int weaponType, const Duskwarden::Model::Equipments* equipments);
    void SetSlayer(bool isOn);
    // The kill count shows nowhere: only the slayer tag follows.
    void UpdateKillCount(int /*kill*/, bool isSlayer) { SetSlayer(isSlayer); }
    bool IsSamePlayer(const std::string& nickName) const { return nickName == userNickName_; }
    // Out of use and hidden.
    void Clear();

    bool IsDirty() const { return isDirty_; }
    const std::string& UserNickName() const { return userNickName_; }
    std::int32_t UserNumber() const { return userNumber_; }

    // Finds the parts; a view may fill an entry before the engine wakes it,
    // so every method that writes a part finds them first too.
    void Awake() override;

protected:
    virtual void FindParts();
    void EnsureParts();

    // The parts every entry has: "Profile", "NickName", "Level", "TopMastery",
    // "KillDeath", "TagSlayer" (hidden) and the slots "Equipments".
    static void BuildParts(pf::SceneObject& root);
    void Init(std::int32_t userNumber, const std::string& nickName, pf::Texture* profile, int level, int weaponType,
              int veteranGrade, bool isSlayer, const Duskwarden::Model::Equipments* equipments);

    pf::Ref<pf::ui::TextureWidget> profile_;
    pf::Ref<pf::ui::Label> nickName_, level_, topMastery_;
    pf::Ref<pf::SceneObject> tagSlayer_;
    pf::Ref<TeamPlayerEquipments> equipments_;
    std::string userNickName_;
    std::int32_t userNumber_ = 0;
    bool isDirty_ = false;
    bool partsFound_ = false;
};

class TeamPlayerStatusViewEntry : public TeamPlayerViewParent {
public:
    enum class Phase { waitAtWhite = 0, red = 1, waitAtRed = 2, original = 3 };

    static constexpr float LowHealthRatio = 0.3f;
    // The wrap of an area shared with the local player.
    static constexpr const char* SameFieldFormat = "[00DD13FF]{0}[-]";
    // The flicker's timing in seconds; the fade back from red runs at
    // FastFadeFactor of its length while the area restriction is less than
    // FastFadeBelowSeconds away.
    static constexpr float DurationRed = 0.05f;
    static constexpr float DurationOriginal = 1.5f;
    static constexpr float DurationWaitAtRed = 0.5f;
    static constexpr float DurationWaitAtWhite = 0.5f;
    static constexpr float FastFadeFactor = 0.3f;
    static constexpr int FastFadeBelowSeconds = 30;
    static constexpr pf::Color TargetColor{1.f, 0.f, 0.f, 200.f / 255.f};
    static constexpr pf::Color SafeColor{13.f / 255.f, 174.f / 255.f, 0.f, 1.f};
    // The health bar's colours while it flickers: faint red to pure red.
    static constexpr pf::Color BarFaintRed{1.f, 0.f, 0.f, 100.f / 255.f};
    static constexpr pf::Color BarRed{1.f, 0.f, 0.f, 1.f};
    static constexpr int DeadFramesPerSecond = 8;
    static constexpr const char* DeadAnimationPrefix = "Fx_Team_Dead";

    // The entry on `root` (hidden): the shared parts, "FieldName", the
    // health bar "Hp" and the dead animation "AnimationDead" (disabled).
    static TeamPlayerStatusViewEntry* Build(pf::SceneObject& root);

    void SetProfile(std::int32_t userNumber, const std::string& nickName, pf::Texture* profile, int level,
                    int fieldType, int weaponType, int veteranGrade, float currentHP, float maxHP, bool isSlayer,
                    const Duskwarden::Model::Equipments* equipments);
    void UpdateStatus(float currentHP, float maxHP, int level, int fieldType, int weaponType, int veteranGrade,
                      const Duskwarden::Model::Equipments* equipments);
    // The area's name, green when it is `myFieldType`.
    void UpdateSameField(int myFieldType);

    // Nothing while a flicker runs; it starts once the entry is shown.
    void StartFlickering();
    // Ends the flicker: white picture, the bar in the safe colour.
    void StopFlickering();
    // Plays the dead animation once; it hides itself after its last frame.
    void ShowDeadAnimation();
    // A short horizontal shake of the picture.
    void DamagedEffect();

    int FieldType() const { return fieldType_; }
    float HealthRatio() const { return ratio_; }
    bool IsLowHealth() const { return lowHealth_; }
    bool IsFlickering() const { return isPlaying_; }
    Phase FlickerPhase() const { return phase_; }

    void OnEnable() override;
    void OnDisable() override;

protected:
    // The parts of a status entry on `root` beyond the shared ones.
    static void BuildStatusParts(pf::SceneObject& root);
    void FindParts() override;

private:
    pf::Routine Flickering();
    void SetFlickerColours(pf::Color profile, pf::Color bar);

    pf::Ref<pf::ui::Label> fieldName_;
    pf::Ref<pf::ui::ProgressBar> hp_;
    pf::Ref<pf::ui::SpriteAnimation> animationDead_;
    pf::RoutineHandle coFlickering_;
    pf::Color originColor_{1.f, 1.f, 1.f, 1.f};
    Phase phase_ = Phase::waitAtWhite;
    bool isPlaying_ = false;
    int fieldType_ = 0;
    float lastHP_ = 0.f;
    float currentHP_ = 0.f;
    float ratio_ = 0.f;
    bool lowHealth_ = false;
};

// A mate's full entry on the team players view: the status entry with the
// mate's revive countdown and alert lane; a tap moves the local player to
// the mate's area.
//
// Decided: a revive time of no seconds (none, negative or not finite)
// starts no countdown.
class TeamPlayerViewEntry : public TeamPlayerStatusViewEntry {
public:
    // The entry on `root` (hidden): the status parts, the revive countdown
    // "ReviveView", the label "ReviveDesc", the alert lane "Alert" with its
    // banners and the tap area "Touch".
    static TeamPlayerViewEntry* Build(pf::SceneObject& root);
    // The entry's size on the screen, and the depth of its tap area over the HUD's buttons.
    static constexpr int Width = 360;
    static constexpr int Height = 100;
    static constexpr int TouchDepth = 6;

    void SetItemTooltip(ItemToolTip* tooltip);
    // A log about this mate: a mate down plays the dead animation, then
    // every log goes to the mate's lane.
    void ShowLog(const Duskwarden::Model::TeamPlayerLog& log);
    // The mate's revive countdown, with no picture, no name and no end action.
    void ShowReviveTime(float seconds);
    // Moves to the mate's area while the player stands idle, unless the mate
    // waits in the camp or is in no area; the request facade sends the move,
    // and the server refuses an area closed to the player.
    void OnClickMoveMap();

    PanelTeamAlert* Alert() const;
    TeamReviveView* ReviveView() const;
    ItemToolTip* ItemTooltip() const;

protected:
    void FindParts() override;

private:
    pf::Ref<TeamReviveView> reviveView_;
    pf::Ref<pf::ui::Label> reviveDesc_;
    pf::Ref<PanelTeamAlert> alert_;
    pf::Ref<ItemToolTip> itemToolTip_;
};
