#pragma once
// The result screen's player card: the researcher level with its icons and
// an experience bar that fills through every level the match gained, with
// a flash and the level-up sound at each, then to the final share.
//
// Decided:
// - Experience beyond the level table's last threshold (the table answers
//   level 0) shows the top level, maxLevel - 1, with a full bar.
// - A result whose level after is below the level before gains no level:
//   the bar goes to its share, the label to the level after.
#include <cstdint>
#include <memory>

#include "platform/engine/Object.h"
#include "platform/engine/Routine.h"
#include "platform/engine/ScriptBehaviour.h"
#include "platform/engine/Vector.h"

namespace Duskwarden::Model {
struct BattleResult;
} // namespace Duskwarden::Model
class ResearchLevelDB;
namespace pf {
class SceneObject;
} // namespace pf
namespace pf::tween {
class Tween;
} // namespace pf::tween
namespace pf::ui {
class Label;
class Slider;
class Sprite;
class Widget;
} // namespace pf::ui

class IngameUserInfo : public pf::ScriptBehaviour {
public:
    // The card's tree under `root`: "NickName", "Level", the icons
    // "Icon_Left" and "Icon_Right", the bar "Exp" (fill "Exp/Fill") with its
    // flash "Exp/Effect_Bar", and the level-up effect "Effect_LevelUp". The
    // card starts invisible (alpha 0) with an empty bar: it is filled while
    // the result screen is still hidden, before any creation hook would run.
    static void BuildTemplate(pf::SceneObject& root);

    void Init(bool isScenario, const Duskwarden::Model::BattleResult* result);
    pf::Routine Show();
    void Skip();
    void UpdateLevel(std::int32_t value);
    void PlayAnimation();
    pf::Routine ShowBarEffect();

    // The share of `exp` within `level` of the table: (exp - its minimum) /
    // (the next level's minimum - its minimum), 0 below one point in.
    static float ExpShare(const ResearchLevelDB& table, std::int32_t level, std::int32_t exp);

    pf::Ref<pf::SceneObject> effectLevelUp;
    pf::Ref<pf::SceneObject> effectLevelUpBar;
    pf::Ref<pf::ui::Label> nickName;
    pf::Ref<pf::ui::Label> level;
    pf::Ref<pf::ui::Sprite> rightLevelIcon;
    pf::Ref<pf::ui::Sprite> leftLevelIcon;
    pf::Ref<pf::ui::Slider> silderExp;
    pf::Ref<pf::ui::Widget> widget;

    static constexpr pf::Vector3 basicNickNamePos{-410.f, 224.f, 0.f};
    static constexpr pf::Vector3 tutorialNickNamePos{-437.5f, 224.f, 0.f};
    static constexpr float normalDuration = 1.0f;
    static constexpr float fastDuration = 0.5f;
    static constexpr float barEffectDuration = 0.3f;

    float CurrentExpValue() const { return currentExpValue; }
    std::int32_t BeforeLevel() const { return beforeLevel; }
    std::int32_t CurrentLevel() const { return currentLevel; }
    std::int32_t UpCount() const { return upCount; }

protected:
    void Awake() override;

private:
    void FindParts();
    void StopBarTween();
    bool Visible() const;

    bool partsFound = false;
    std::shared_ptr<pf::tween::Tween> barTween;
    float currentExpValue = 0;
    std::int32_t beforeLevel = 0;
    std::int32_t currentLevel = 0;
    std::int32_t upCount = 0;
    bool isUp = false;
};
