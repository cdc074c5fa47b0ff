#pragma once
// The reward widgets of the result screen: each holds reward lines from its
// template (a headline group 0 and a detail group 1), fills them from the
// match's result and shows them in their animation order, counting each
// value up; the booster marks come after. Skip shows the end values at once.
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "platform/engine/Object.h"
#include "platform/engine/Routine.h"
#include "platform/engine/ScriptBehaviour.h"
#include "data/records/ShopEnums.h"
#include "platform/lib/EnumTable.h"

namespace Duskwarden::Model {
struct BattleResult;
} // namespace Duskwarden::Model
namespace pf {
class SceneObject;
} // namespace pf
namespace pf::ui {
class Label;
class Sprite;
class Table;
} // namespace pf::ui

using Duskwarden::Model::BoosterIconType;

PF_ENUM(RewardEntryType, std::int32_t, (Count, 1), (Text, 2), (Gage, 3));

// One reward line: "Title", "Value", the booster mark "Bonus", the icon
// "Icon" and, for a gauge line, the fill sprite "Gage".
class IngameRewardEntry : public pf::ScriptBehaviour {
public:
    // The line's kind and group come with the template.
    RewardEntryType type = RewardEntryType::Count;
    std::int32_t group = 0;

    // A line of the given kind and group under `parent`.
    static IngameRewardEntry* Build(pf::SceneObject& parent, const std::string& name, RewardEntryType type,
                                    std::int32_t group);

    bool IsUsed() const { return used; }
    bool HasGage() const;
    void InitCount(const std::string& title, std::int32_t reward, const std::string& rewardSprite, std::int32_t boost,
                   std::int32_t bonus, std::int32_t animationOrder);
    void InitText(const std::string& title, const std::string& desc, const std::string& rewardSprite,
                  std::int32_t boost, std::int32_t bonus, std::int32_t animationOrder);
    // The gauge from `before` by `gained` of `max`; `boost` and `bonus` are
    // the booster's and the event's parts of the gain.
    void InitGage(const std::string& title, const std::string& rewardSprite, std::int32_t before, std::int32_t gained,
                  std::int32_t max, std::int32_t boost, std::int32_t bonus, std::int32_t animationOrder);
    std::int32_t AnimationOrder() const { return order; }
    const std::string& Title() const;
    // The value as the line shows it at its end.
    std::string EndValue() const;

    // A count line rolls random numbers of its value's length for
    // CountSeconds, then shows its value; a gauge fills to its end.
    pf::Routine Play();
    BoosterIconType GetBoosterIconType() const { return boosterIconType; }

    // The decimal digits of a number, 1 for 0 to 9 (a negative counts its size).
    static int GetNumbLength(std::int64_t number);
    // The numbers a roll of that many digits draws from, both included:
    // 0..9 for one digit, 10^(n-1)..10^n - 1 above.
    static std::pair<std::int64_t, std::int64_t> RollRange(int digits);
    // NONE without either; BOOSTER_BONUS with both, else the one given.
    static BoosterIconType BoosterKind(std::int32_t boost, std::int32_t bonus);
    // "{0} ({1:F1}%)": the value and its share of the maximum (0 of 0).
    static std::string GageText(std::int32_t current, std::int32_t max);
    void ShowBoster();
    void ShowEnd();
    // Unused and hidden again.
    void Clear();

    static constexpr float CountSeconds = 0.3f;

private:
    // The parts, found on first use: the lines are filled while the result
    // screen is still hidden.
    void FindParts();
    void SetValue(double progress);
    void ShowRoll();
    bool partsFound = false;
    pf::Ref<pf::ui::Label> title_;
    pf::Ref<pf::ui::Label> value_;
    pf::Ref<pf::ui::Label> bonus_;
    pf::Ref<pf::ui::Sprite> icon_;
    pf::Ref<pf::ui::Sprite> gage_;
    bool used = false;
    std::int32_t reward = 0;
    std::string text;
    std::int32_t before = 0;
    std::int32_t max = 0;
    std::int32_t boost = 0;
    std::int32_t bonus = 0;
    std::int32_t order = 0;
    BoosterIconType boosterIconType = BoosterIconType::NONE;
};

class IngameRewardWidget : public pf::ScriptBehaviour {
public:
    // The lines under the widget, in tree order.
    std::vector<pf::Ref<IngameRewardEntry>> rewards;

    virtual void Init(bool isScenario, bool isWin, const Duskwarden::Model::BattleResult* result) = 0;
    // The first unused line of that kind and group (a gauge line only when it
    // has a gauge); none, logged, when every one is used.
    IngameRewardEntry* GetEmptyRewardEntry(RewardEntryType type, std::int32_t group);
    // The used lines, by animation order.
    pf::Routine Show();
    pf::Routine ShowBoster();
    void Skip();

protected:
    // The lines and the widget's own parts, found on first use (the result
    // screen is filled while it is still hidden).
    virtual void FindParts();
    // Frees every line for a new fill.
    void ResetEntries();

private:
    bool skipped = false;
    bool entriesFound = false;
};

// The currency side: gold, points and gems with their booster parts.
class IngameRewardRight : public IngameRewardWidget {
public:
    void Init(bool isScenario, bool isWin, const Duskwarden::Model::BattleResult* result) override;
};

// The player's researcher experience, counted from before to after.
class IngameUserInfo : public pf::ScriptBehaviour {
public:
    void Init(bool isScenario, const Duskwarden::Model::BattleResult* result);
    pf::Routine Show();
    void Skip();
    pf::Ref<pf::ui::Label> expLabel; // child "Label_Exp"

private:
    std::int32_t from = 0;
    std::int32_t to = 0;
    bool skipped = false;
};
