#pragma once
// The result screen's reward panels: a panel owns a fixed set of lines
// (IngameRewardEntry) laid out in groups, fills them from the match's result
// and plays them in their animation order; the booster marks come after.
// IngameRewardRight is the currency side: gold, Vorn points, gems, signature
// DNA and credits, one group each.
//
// Decided:
// - Skip stops the panel's own routines and shows every line's end state;
//   the result screen stops the presentation it runs, so nothing rolls
//   again after a skip.
// - A DNA goods that names no character class, or whose code does not
//   read, is skipped with a log line; the group's title sums the DNA goods
//   that were read, held at the 32-bit bounds.
#include <cstdint>
#include <string>
#include <vector>

#include "battle/presentation/result/IngameRewardEntry.h"
#include "battle/presentation/result/IngameUserInfo.h"
#include "platform/engine/Object.h"
#include "platform/engine/Routine.h"
#include "platform/engine/ScriptBehaviour.h"

namespace Duskwarden::Model {
struct BattleResult;
} // namespace Duskwarden::Model
namespace pf {
class SceneObject;
} // namespace pf
namespace pf::ui {
class Table;
} // namespace pf::ui

class IngameRewardWidget : public pf::ScriptBehaviour {
public:
    // The panel's lines, in the layout's order until Sort reorders them.
    std::vector<pf::Ref<IngameRewardEntry>> rewards;

    virtual void Init(bool isScenario, bool isWin, const Duskwarden::Model::BattleResult* result) = 0;
    // The first unused title line of the group (for Gage, one with a
    // gauge); none, logged, when there is none.
    IngameRewardEntry* GetGroupTitleEntry(RewardEntryType rewardType, std::int32_t groupNumber);
    // The first unused line of the group, title lines included (callers
    // take the title first); for Gage, one with a gauge.
    IngameRewardEntry* GetEmptyRewardEntry(RewardEntryType rewardType, std::int32_t groupNumber);
    // The group's used lines that are not its title, in list order.
    std::vector<IngameRewardEntry*> GetActiveRewardEntry(std::int32_t groupNumber);
    // By animation order, ascending.
    void Sort();
    // Every line in order, used or not: each line without a gauge costs
    // IngameRewardEntry::ShowSeconds.
    pf::Routine Show();
    // Every line's booster mark in order, one fixed step a line.
    pf::Routine ShowBoster();
    void Clear();
    void Skip();

protected:
    // The lines, found on first use (the result screen is filled while it
    // is still hidden).
    virtual void FindParts();

private:
    bool entriesFound = false;
};

class IngameRewardRight : public IngameRewardWidget {
public:
    // The step between the lines of a group.
    static constexpr float boosteInterval = -26.f;
    // Plain lines a group's layout holds, by group number.
    static constexpr int GroupLines[5] = {6, 5, 2, 4, 1};

    // The panel's tree under `root`: the table "Groups" with the group
    // objects "Gold", "VornPoint", "Gem", "Signature" and "Credit", each
    // with its title line "Title" and the plain lines "Line_01".. one step
    // below it.
    static void BuildTemplate(pf::SceneObject& root);

    void Init(bool isScenario, bool isWin, const Duskwarden::Model::BattleResult* result) override;
    // Moves the group's used plain lines down by their index times 26.
    void RewardEntryReposition(std::int32_t groupNumber);

    pf::Ref<pf::ui::Table> rewardScrollView;
    pf::Ref<pf::SceneObject> rewardGemGroup;
    pf::Ref<pf::SceneObject> rewardSignatureGroup;
    pf::Ref<pf::SceneObject> rewardCreditGroup;
    std::vector<IngameRewardEntry*> repositionLEntry;

protected:
    void FindParts() override;

private:
    void InitScenario(const Duskwarden::Model::BattleResult& result);
    void InitMatch(const Duskwarden::Model::BattleResult& result);
    void InitGems(const Duskwarden::Model::BattleResult& result);
    void InitSignature(const Duskwarden::Model::BattleResult& result);
    void InitCredit(const Duskwarden::Model::BattleResult& result);
    void AddTitle(std::int32_t group, const std::string& key, std::int32_t value, const char* icon,
                  std::int32_t boost, std::int32_t bonus, std::int32_t order);
    void AddLine(std::int32_t group, const std::string& title, std::int32_t value, std::int32_t order);
    bool partsFound = false;
};
