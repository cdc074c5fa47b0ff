#pragma once
// One line of a result reward panel: a title, a value or text, an icon, an
// optional gauge and an optional booster mark. A panel fills its lines
// (InitCount, InitText, InitGage) and plays them in its animation order: a
// count line rolls random numbers of its value's length and lands on the
// value; a gauge fills to its value before the booster and then, with the
// booster marks, to its value with it.
//
// Decided:
// - The roll draws from 10^(n-1) to 10^n - 1 for a value of n digits (0 to 9
//   for one digit), so the numbers shown while rolling are as long as the
//   value they end on.
// - The booster mark also carries the booster's part as "+N" beside its
//   icon, as the result screen has always shown it.
// - Clear() puts the line back where the layout placed it, so a panel filled
//   again spreads its lines from their layout positions, not from where the
//   previous fill left them.
#include <cstdint>
#include <memory>
#include <string>
#include <utility>

#include "data/records/ShopEnums.h"
#include "platform/engine/Object.h"
#include "platform/engine/Routine.h"
#include "platform/engine/ScriptBehaviour.h"
#include "platform/engine/Vector.h"
#include "platform/lib/EnumTable.h"

namespace pf {
class SceneObject;
} // namespace pf
namespace pf::tween {
class Tween;
} // namespace pf::tween
namespace pf::ui {
class Label;
class ProgressBar;
class Sprite;
} // namespace pf::ui

using Duskwarden::Model::BoosterIconType;

PF_ENUM(RewardEntryType, std::int32_t, (None, 0), (Count, 1), (Text, 2), (Gage, 3));

class IngameRewardEntry : public pf::ScriptBehaviour {
public:
    // A line `name` under `parent`: "Title" and "Value" labels, the icon
    // "Icon", the booster mark "Bonus" (a label and a sprite) and, for a
    // gauge line, the progress bar "Gage" with its fill "Gage/Fill". The line
    // starts hidden.
    static IngameRewardEntry* Build(pf::SceneObject& parent, const std::string& name, std::int32_t groupNumber,
                                    bool isGroupTitle = false, bool withGage = false);

    // The layout's part of the line.
    std::int32_t groupNumber = 0;
    bool isGroupTitle = false;

    void InitCount(const std::string& title, std::int32_t reward, const std::string& rewardSpriteName,
                   std::int32_t boost, std::int32_t bonus, std::int32_t animationOrder);
    void InitText(const std::string& title, const std::string& desc, const std::string& rewardSpriteName,
                  std::int32_t boost, std::int32_t bonus, std::int32_t animationOrder);
    // From `preValue` by `ganedValue` of `maxValue`; `boost` is the
    // booster's part of the gain. The icon name is not used.
    void InitGage(const std::string& title, const std::string& rewardSpriteName, std::int32_t preValue,
                  std::int32_t ganedValue, std::int32_t maxValue, std::int32_t boost, std::int32_t bonus,
                  std::int32_t animationOrder);
    void SetBoost(std::int32_t boost, std::int32_t bonus);
    // The bar at current / max (0 of 0) with "{0} ({1:F1}%)"; animated, the
    // bar moves there in GageSeconds and the text follows at its end.
    void SetGage(std::int32_t current, std::int32_t max, bool isAniOn);
    // The number with thousands separators.
    void SetReward(std::int32_t reward);
    // Down by positionCount x boosterInterval (the interval is negative).
    void InitPosition(int positionCount, float boosterInterval);

    pf::Routine Show();
    pf::Routine ShowBoost(BoosterIconType boosterIconType);
    // Random numbers of the reward's length at every fixed step until
    // `duration` has passed, then the reward.
    pf::Routine RewardNumberEffect(pf::Ref<pf::ui::Label> label, std::int32_t reward, float duration);
    // The line's end state at once: the number, the gauge with the booster,
    // the booster mark at rest.
    void Skip();
    // No longer in use, hidden, back at its layout position.
    void Clear();

    BoosterIconType GetBoosterIconType() const { return boosterIconType; }
    std::int32_t GetGroupNumber() const { return groupNumber; }
    bool IsGageBar() const;
    std::int32_t GetAniOrder() const { return animationOrder; }
    bool IsGroubTitle() const { return isGroupTitle; }
    bool IsDirty() const { return isDirty; }
    RewardEntryType GetRewardEntryType() const { return rewardEntryType; }
    std::int32_t GetReward() const { return reward; }
    const std::string& Title() const;
    // The value the line shows once its animation is over.
    std::string EndValue() const;
    pf::ui::ProgressBar* Gage() const { return progressBar.Get(); }

    // The decimal digits of a number, 1 for 0 to 9 (a negative counts its size).
    static int GetNumbLength(std::int64_t number);
    // The numbers a roll of that many digits draws from, both included.
    static std::pair<std::int64_t, std::int64_t> RollRange(int digits);
    // NONE without either; BOOSTER_BONUS with both, else the one given.
    static BoosterIconType BoosterKind(std::int32_t boost, std::int32_t bonus);
    // "{0} ({1:F1}%)": the value and its share of the maximum (0 of 0).
    static std::string GageText(std::int32_t current, std::int32_t max);

    static constexpr float GageSeconds = 0.3f;
    static constexpr float ShowSeconds = 0.1f;
    static constexpr float BoostSeconds = 0.3f;
    static constexpr float RollSeconds = 0.2f;

private:
    // The parts, found on first use: the lines are filled while the result
    // screen is still hidden.
    void FindParts();
    void StopGageTween();
    void ShowMark(bool punch);
    bool Shown() const;

    bool partsFound = false;
    pf::Ref<pf::ui::Label> title;
    pf::Ref<pf::ui::Label> desc;
    pf::Ref<pf::ui::Sprite> rewardIcon;
    pf::Ref<pf::ui::Sprite> upIcon;
    pf::Ref<pf::ui::Label> upLabel;
    pf::Ref<pf::ui::ProgressBar> progressBar;
    pf::Vector3 layoutPosition{};
    std::shared_ptr<pf::tween::Tween> gageTween;

    std::int32_t animationOrder = 0;
    std::int32_t reward = 0;
    std::int32_t gainedGageValue = 0;
    std::int32_t boostGageValue = 0;
    std::int32_t maxGageValue = 0;
    std::int32_t boostPart = 0;
    bool isDirty = false;
    RewardEntryType rewardEntryType = RewardEntryType::None;
    BoosterIconType boosterIconType = BoosterIconType::NONE;
};
