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
//   low-health state; at 0 the picture turns grey and the low-health state
//   ends.
#include <cstdint>
#include <string>

#include "platform/engine/Object.h"
#include "platform/engine/ScriptBehaviour.h"

namespace pf {
class SceneObject;
class Texture;
} // namespace pf
namespace pf::ui {
class Label;
class ProgressBar;
class TextureWidget;
} // namespace pf::ui

class TeamPlayerViewParent : public pf::ScriptBehaviour {
public:
    // "Lv.{0}", a level below 2 reading 1.
    void SetLevel(int level);
    // "{0} {1}": the weapon type's name and the grade's name.
    void UpdateMastery(int weaponType, int veteranGrade);
    void SetSlayer(bool isOn);
    bool IsSamePlayer(const std::string& nickName) const { return nickName == userNickName_; }
    // Out of use and hidden.
    void Clear();

    bool IsDirty() const { return isDirty_; }
    const std::string& UserNickName() const { return userNickName_; }
    std::int32_t UserNumber() const { return userNumber_; }

    void Awake() override;

protected:
    // The parts every entry has: "Profile", "NickName", "Level", "TopMastery",
    // "KillDeath" and "TagSlayer" (hidden).
    static void BuildParts(pf::SceneObject& root);
    void Init(std::int32_t userNumber, const std::string& nickName, pf::Texture* profile, int level, int weaponType,
              int veteranGrade, bool isSlayer);

    pf::Ref<pf::ui::TextureWidget> profile_;
    pf::Ref<pf::ui::Label> nickName_, level_, topMastery_;
    pf::Ref<pf::SceneObject> tagSlayer_;
    std::string userNickName_;
    std::int32_t userNumber_ = 0;
    bool isDirty_ = false;
};

class TeamPlayerStatusViewEntry : public TeamPlayerViewParent {
public:
    static constexpr float LowHealthRatio = 0.3f;
    // The wrap of an area shared with the local player.
    static constexpr const char* SameFieldFormat = "[00DD13FF]{0}[-]";

    // The entry on `root` (hidden): the shared parts, "FieldName" and the
    // health bar "Hp".
    static TeamPlayerStatusViewEntry* Build(pf::SceneObject& root);

    void SetProfile(std::int32_t userNumber, const std::string& nickName, pf::Texture* profile, int level,
                    int fieldType, int weaponType, int veteranGrade, float currentHP, float maxHP, bool isSlayer);
    void UpdateStatus(float currentHP, float maxHP, int level, int fieldType, int weaponType, int veteranGrade);
    // The area's name, green when it is `myFieldType`.
    void UpdateSameField(int myFieldType);

    int FieldType() const { return fieldType_; }
    float HealthRatio() const { return ratio_; }
    bool IsLowHealth() const { return lowHealth_; }

    void Awake() override;

private:
    pf::Ref<pf::ui::Label> fieldName_;
    pf::Ref<pf::ui::ProgressBar> hp_;
    int fieldType_ = 0;
    float lastHP_ = 0.f;
    float currentHP_ = 0.f;
    float ratio_ = 0.f;
    bool lowHealth_ = false;
};
