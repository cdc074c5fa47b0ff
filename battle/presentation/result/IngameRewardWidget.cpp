/*
 * Fills the lines of a reward panel from a match result, plays them one after another and can jump
 * to their end state. Lines are handed out by group number: a search returns the first line not
 * yet in use, and filling that line is what takes it, so a group's title is filled before its
 * plain lines. The order number passed with a line decides when it plays, while the sequence of
 * the fill calls decides its place within the group. Show and ShowBoster sort the shared list by
 * that number and then await the lines in turn.
 */
#include "battle/presentation/result/IngameRewardWidget.h"

#include <algorithm>
#include <exception>
#include <limits>

#include "battle/presentation/EndScreenSteps.h"
#include "battle/session/hud/HudWidgets.h"
#include "core/config/CharacterClassExtension.h"
#include "core/log/ZuLogger.h"
#include "core/text/LocalizationDB.h"
#include "data/records/BattleRecords.h"
#include "data/records/ZuEnum.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/TemplateBuilder.h"
#include "platform/engine/Transform.h"
#include "platform/engine/Wait.h"
#include "platform/lib/Format.h"
#include "platform/ui/Table.h"

using Duskwarden::Model::BattleResult;
using Duskwarden::Model::CharacterClassExtension;
using Duskwarden::Model::ZuE_CharacterClass;
using Duskwarden::Model::GoodsType;
using Duskwarden::Model::PlayMode;

// --- The panel ---

void IngameRewardWidget::FindParts() {
    if (entriesFound) return;
    // Raised before the search, so the tree is walked once even if it holds no lines. Lines added
    // to the tree later are not picked up.
    entriesFound = true;
    rewards.clear();
    for (IngameRewardEntry* entry : gameObject()->GetComponentsInChildren<IngameRewardEntry>(true))
        rewards.emplace_back(entry);
}

// The type narrows the search for Gage alone. The line is found but not marked here: until the
// caller fills it, a second call returns the same one.
IngameRewardEntry* IngameRewardWidget::GetGroupTitleEntry(RewardEntryType rewardType, std::int32_t groupNumber) {
    FindParts();
    for (const auto& ref : rewards) {
        IngameRewardEntry* entry = ref.Get();
        if (!entry || entry->IsDirty() || !entry->IsGroubTitle() || entry->GetGroupNumber() != groupNumber) continue;
        if (rewardType == RewardEntryType::Gage && !entry->IsGageBar()) continue;
        return entry;
    }
    ZuLogger::LogError("[IngameRewardWidget.GetGroupTitleEntry] entry is null");
    return nullptr;
}

// Title lines are not skipped, so while the group's title is unused this can return it for a plain
// value. That is why AddTitle comes before AddLine in each group.
IngameRewardEntry* IngameRewardWidget::GetEmptyRewardEntry(RewardEntryType rewardType, std::int32_t groupNumber) {
    FindParts();
    for (const auto& ref : rewards) {
        IngameRewardEntry* entry = ref.Get();
        if (!entry || entry->IsDirty() || entry->GetGroupNumber() != groupNumber) continue;
        if (rewardType == RewardEntryType::Gage && !entry->IsGageBar()) continue;
        return entry;
    }
    ZuLogger::LogError("[IngameRewardWidget.GetEmptyRewardEntry] entry is null");
    return nullptr;
}

std::vector<IngameRewardEntry*> IngameRewardWidget::GetActiveRewardEntry(std::int32_t groupNumber) {
    FindParts();
    std::vector<IngameRewardEntry*> active;
    for (const auto& ref : rewards) {
        IngameRewardEntry* entry = ref.Get();
        // Leaving the title out keeps it in place when RewardEntryReposition spreads the result.
        if (entry && entry->IsDirty() && !entry->IsGroubTitle() && entry->GetGroupNumber() == groupNumber)
            active.push_back(entry);
    }
    return active;
}

void IngameRewardWidget::Sort() {
    FindParts();
    // Stable, so lines with equal numbers keep their list order: in a match the gold booster and
    // avatar lines both have 2. The list itself is reordered, and later searches walk it in the
    // new order.
    std::stable_sort(rewards.begin(), rewards.end(),
                     [](const pf::Ref<IngameRewardEntry>& a, const pf::Ref<IngameRewardEntry>& b) {
                         // A line that is gone counts as 0, which is also the number a line has
                         // before its first fill, so both sort ahead of positive numbers.
                         const std::int32_t left = a ? a->GetAniOrder() : 0;
                         const std::int32_t right = b ? b->GetAniOrder() : 0;
                         return left < right;
                     });
}

pf::Routine IngameRewardWidget::Show() {
    Sort();
    // A copy: the lines stay the same while they play.
    const std::vector<pf::Ref<IngameRewardEntry>> lines = rewards;
    for (const auto& ref : lines) {
        // Resolved at each turn, since a line can disappear while an earlier one is being awaited.
        IngameRewardEntry* entry = ref.Get();
        if (!entry) continue;
        ZuLogger::Log(pf::Format("[Show : get order id] {0}", entry->GetAniOrder()));
        co_await entry->Show();
    }
}

pf::Routine IngameRewardWidget::ShowBoster() {
    Sort();
    const std::vector<pf::Ref<IngameRewardEntry>> lines = rewards;
    for (const auto& ref : lines) {
        if (IngameRewardEntry* entry = ref.Get()) {
            ZuLogger::Log(pf::Format("[ShowBoster : get order id] {0}", entry->GetAniOrder()));
            co_await entry->ShowBoost(entry->GetBoosterIconType());
        }
        // Outside the check, so a step passes for a missing line too.
        co_await pf::WaitForFixedUpdate{};
    }
}

void IngameRewardWidget::Clear() {
    FindParts();
    for (const auto& ref : rewards)
        if (IngameRewardEntry* entry = ref.Get()) entry->Clear();
}

void IngameRewardWidget::Skip() {
    FindParts();
    // Stopped first, because a routine of this panel that went on running could start another line
    // after the end states were set.
    StopAllRoutines();
    for (const auto& ref : rewards)
        if (IngameRewardEntry* entry = ref.Get()) entry->Skip();
}

// --- The currency side ---

namespace {

// The index is the group number used by AddTitle, AddLine and GroupLines, and FindParts looks up
// three of these names as paths. A rename or reorder has to be made in all of those places.
const char* const kRightGroupNames[] = {"Gold", "VornPoint", "Gem", "Signature", "Credit"};

// The class's display name and the signature letter of a DNA goods
// ("Zividu-A_GROWTH": Zividu's name and "A"); false when the code does not
// read or names no class.
bool ReadDnaGoods(const Duskwarden::Model::Goods& goods, std::string& className, std::string& letter) {
    const std::string& subType = goods.subType();
    const std::size_t dash = subType.find('-');
    if (dash == std::string::npos) return false;
    const auto cls = ZuEnum::ConvertAllCase<ZuE_CharacterClass>(subType.substr(0, dash));
    // The enum value 0 counts as no class. A false return leaves className and letter unwritten,
    // so they are to be read only after true.
    if (static_cast<int>(cls) == 0) return false;
    const std::string rest = subType.substr(dash + 1);
    className = CharacterClassExtension::GetName(cls);
    // For "Zividu-A_GROWTH" the dash is at 6 and rest is "A_GROWTH", cut at its underscore to "A".
    // Without an underscore, find gives npos and substr keeps the whole rest.
    letter = rest.substr(0, rest.find('_'));
    return true;
}

} // namespace

void IngameRewardRight::BuildTemplate(pf::SceneObject& root) {
    using pf::CreateChild;
    using pf::TemplateRoot;
    pf::SceneObject* groups = CreateChild(root, "Groups", TemplateRoot::UI);
    groups->AddComponent<pf::ui::Table>();
    for (int group = 0; group < 5; ++group) {
        pf::SceneObject* holder = CreateChild(*groups, kRightGroupNames[group], TemplateRoot::UI);
        IngameRewardEntry::Build(*holder, "Title", group, true);
        // For gold, Vorn points, gems and credits the counts equal the most lines InitMatch can
        // add: 6, 5, 2 and 1. Another line there needs a higher count in GroupLines, or
        // GetEmptyRewardEntry finds none and the value is not shown.
        for (int i = 1; i <= GroupLines[group]; ++i) {
            IngameRewardEntry* line = IngameRewardEntry::Build(*holder, pf::Format("Line_{0:00}", i), group);
            // Every plain line starts one step below the title; the fill
            // spreads the used ones.
            line->transform()->SetLocalPosition({0.f, boosteInterval, 0.f});
        }
    }
    root.AddComponent<IngameRewardRight>();
}

void IngameRewardRight::FindParts() {
    if (partsFound) return;
    partsFound = true;
    // The qualified name matters: an unqualified call would come back to this override, return at
    // the raised flag and leave rewards empty.
    IngameRewardWidget::FindParts();
    pf::SceneObject* root = gameObject();
    using dw::hud::ComponentAt;
    using dw::hud::ObjectAt;
    rewardScrollView = pf::Ref<pf::ui::Table>(ComponentAt<pf::ui::Table>(root, "Groups"));
    rewardGemGroup = pf::Ref<pf::SceneObject>(ObjectAt(root, "Groups/Gem"));
    rewardSignatureGroup = pf::Ref<pf::SceneObject>(ObjectAt(root, "Groups/Signature"));
    rewardCreditGroup = pf::Ref<pf::SceneObject>(ObjectAt(root, "Groups/Credit"));
}

// Takes a key and looks its text up, while AddLine takes finished text because the DNA lines are
// composed. With no free title in the group the value is dropped, and the search has already
// logged it.
void IngameRewardRight::AddTitle(std::int32_t group, const std::string& key, std::int32_t value, const char* icon,
                                 std::int32_t boost, std::int32_t bonus, std::int32_t order) {
    if (IngameRewardEntry* entry = GetGroupTitleEntry(RewardEntryType::Count, group))
        entry->InitCount(LocalizationDB::Dynamic(key), value, icon, boost, bonus, order);
}

void IngameRewardRight::AddLine(std::int32_t group, const std::string& title, std::int32_t value,
                                std::int32_t order) {
    if (IngameRewardEntry* entry = GetEmptyRewardEntry(RewardEntryType::Count, group))
        entry->InitCount(title, value, "", 0, 0, order);
}

void IngameRewardRight::RewardEntryReposition(std::int32_t groupNumber) {
    repositionLEntry = GetActiveRewardEntry(groupNumber);
    // The first used line stays at its layout place: three used lines get the offsets 0, -26 and
    // -52. Unused lines are not counted, so an optional line that was left out leaves no gap.
    for (std::size_t i = 0; i < repositionLEntry.size(); ++i)
        repositionLEntry[i]->InitPosition(static_cast<int>(i), boosteInterval);
}

// The win flag is not used. A scenario without a result fills nothing but still lays the table
// out, while a match without one logs and returns before that.
void IngameRewardRight::Init(bool isScenario, bool, const BattleResult* result) {
    FindParts();
    if (rewards.empty()) {
        ZuLogger::LogError("this.rewards is null");
        return;
    }
    if (isScenario) {
        // A scenario's end always comes with the totals it earned.
        if (result) InitScenario(*result);
    } else if (!result) {
        ZuLogger::LogError("[IngameResultRight.Init] battleResult is null");
        return;
    } else {
        InitMatch(*result);
    }
    // Comes last, once the groups have been switched on or off and their lines moved.
    if (rewardScrollView) rewardScrollView->Reposition();
}

void IngameRewardRight::InitScenario(const BattleResult& r) {
    const auto dyn = [](const char* key) { return LocalizationDB::Dynamic(key); };
    AddTitle(0, "금화수당", r.gainedGold, "Common_Icon_Gold", r.boostBonusGold, r.bonusEventGold, 0);
    AddLine(0, dyn("기본"), r.GetNormalRewardGold(), 1);
    AddTitle(1, "보른포인트", r.vornpoint, "Common_Icon_VornPoint", r.boostBonusVornpoint, r.bonusEventVornpoint, 9);
    AddLine(1, dyn("기본"), r.GetNormalRewardVornPoint(), 6);
    AddTitle(2, "보석", r.scenarioGem, "Common_Icon_Gem", 0, 0, 12);
    AddLine(2, dyn("기본"), r.scenarioGem, 2);
    if (rewardGemGroup) rewardGemGroup->SetActive(true);
    if (rewardSignatureGroup) rewardSignatureGroup->SetActive(false);
    if (rewardCreditGroup) rewardCreditGroup->SetActive(false);
}

// Gold uses the numbers 1 to 5 and Vorn points 6 to 10, with the parts starting before the total
// in the title. The numbers do not follow the call order: the higher-match bonus is placed second
// but plays at 4, after the league bonus at 3.
void IngameRewardRight::InitMatch(const BattleResult& r) {
    const auto dyn = [](const char* key) { return LocalizationDB::Dynamic(key); };
    AddTitle(0, "금화 수당", r.gainedGold, "Common_Icon_Gold", r.boostBonusGold, r.bonusEventGold, 5);
    AddLine(0, dyn("기본"), r.GetNormalRewardGold(), 1);
    // Added only when earned, as is the event line, while the other gold lines also appear with 0.
    if (r.normalBattleBonusGold > 0) AddLine(0, dyn("상위대전 보너스"), r.normalBattleBonusGold, 4);
    AddLine(0, dyn("부스터"), r.boostBonusGold, 2);
    AddLine(0, dyn("Game_Result_Avatar_Booster"), r.avatarBonusGold, 2);
    AddLine(0, dyn("리그 보너스"), r.leagueBonusGold, 3);
    if (r.bonusEventGold > 0) AddLine(0, dyn("이벤트 보상"), r.bonusEventGold, 5);
    // Has to follow the last gold line, since it spreads only the lines already in use.
    RewardEntryReposition(0);

    AddTitle(1, "보른포인트", r.vornpoint, "Common_Icon_VornPoint", r.boostBonusVornpoint, r.bonusEventVornpoint,
             10);
    AddLine(1, dyn("기본"), r.GetNormalRewardVornPoint(), 6);
    AddLine(1, dyn("실험일지 보상"), r.diaryBonusVornpoint, 8);
    AddLine(1, dyn("부스터"), r.boostBonusVornpoint, 7);
    AddLine(1, dyn("Game_Result_Avatar_Booster"), r.avatarBonusVornpoint, 7);
    if (r.bonusEventVornpoint > 0) AddLine(1, dyn("이벤트 보상"), r.bonusEventVornpoint, 9);
    RewardEntryReposition(1);

    InitGems(r);
    InitSignature(r);
    InitCredit(r);
}

void IngameRewardRight::InitGems(const BattleResult& r) {
    const bool tournament = endscreen::CurrentMode() == PlayMode::TOURNURMENT;
    // A tournament shows the group even with 0 gems. Otherwise it takes expert research support or
    // a positive gem reward, and when hidden its lines stay unfilled.
    const bool shown = tournament || r.enableExpertResearchSupport || r.GetNormalRewardGem() > 0;
    if (rewardGemGroup) rewardGemGroup->SetActive(shown);
    if (!shown) return;
    AddTitle(2, "보석", tournament ? r.GetTournamentRewardGem() : r.GetNormalRewardGem(), "Common_Icon_Gem", 0, 0, 11);
    if (tournament)
        AddLine(2, LocalizationDB::Dynamic("TOURNAMENT_GAME_RESULT_GEM"), r.tournamentKillBonusGem, 11);
    else
        AddLine(2, LocalizationDB::Dynamic("심화연구지원 보상"), r.expertResearchSupport, 10);
    AddLine(2, LocalizationDB::Dynamic("GAME_REWARD_DNA_BOOSTER_DESC_01"), r.gainedGem, 10);
    RewardEntryReposition(2);
}

void IngameRewardRight::InitSignature(const BattleResult& r) {
    // Decided by the raw list, before any goods is read, so the title can appear with a total of
    // 0.
    const bool shown = !r.resultDNA.empty();
    if (rewardSignatureGroup) rewardSignatureGroup->SetActive(shown);
    if (!shown) return;
    struct DnaLine {
        std::string text;
        std::int32_t amount;
    };
    std::vector<DnaLine> lines;
    // 64 bits wide so that the sum cannot wrap before it is clamped: two amounts of 2,000,000,000
    // make 4,000,000,000, shown as 2,147,483,647.
    std::int64_t sum = 0;
    for (const auto& goods : r.resultDNA) {
        std::string className, letter;
        bool read = false;
        // Caught for each goods separately, so one bad code costs its own line and the rest are
        // still read.
        try {
            read = goods.goodsType() == GoodsType::DNA && ReadDnaGoods(goods, className, letter);
        } catch (const std::exception& error) {
            ZuLogger::LogWarning(std::string("[IngameRewardRight.Init] ") + error.what());
        }
        if (!read) {
            ZuLogger::LogWarning("[IngameRewardRight.Init] not a signature DNA: \"" + goods.goodsCode + "\"");
            continue;
        }
        sum += goods.amount;
        lines.push_back({pf::Format("{0} {1}-DNA", className, letter), goods.amount});
    }
    // Held at the 32-bit bounds: a wrapped sum would show a wrong number.
    const auto total = static_cast<std::int32_t>(std::clamp<std::int64_t>(
        sum, std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max()));
    // The title needs the whole sum and must be taken before any plain line, which is why the
    // goods are collected in lines first. enhanceDna is a flag, passed as a bonus of 1.
    AddTitle(3, "SIGNATURE_DNA_NAME", total, "Common_Icon_Dna", 0, r.enhanceDna ? 1 : 0, 5);
    for (const DnaLine& line : lines) AddLine(3, line.text, line.amount, 11);
    RewardEntryReposition(3);
}

void IngameRewardRight::InitCredit(const BattleResult& r) {
    const bool shown = r.gainedCredit > 0;
    if (rewardCreditGroup) rewardCreditGroup->SetActive(shown);
    if (!shown) return;
    AddTitle(4, "크레딧", r.gainedCredit, "Common_Icon_Credit", 0, 0, 6);
    AddLine(4, LocalizationDB::Dynamic("GAME_REWARD_DNA_BOOSTER_DESC_01"), r.gainedCredit, 12);
    RewardEntryReposition(4);
}
