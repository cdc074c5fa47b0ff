#include "battle/presentation/result/IngameRewardWidget.h"

#include <algorithm>
#include <cmath>

#include "battle/session/hud/HudWidgets.h"
#include "core/log/ZuLogger.h"
#include "core/text/StringUtil.h"
#include "data/records/BattleRecords.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/TemplateBuilder.h"
#include "platform/engine/Time.h"
#include "platform/engine/Wait.h"
#include "platform/lib/Format.h"
#include "platform/lib/Random.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"

using Duskwarden::Model::BattleResult;

// --- A line ---

IngameRewardEntry* IngameRewardEntry::Build(pf::SceneObject& parent, const std::string& name, RewardEntryType type,
                                            std::int32_t group) {
    using pf::CreateChild;
    using pf::TemplateRoot;
    pf::SceneObject* line = CreateChild(parent, name, TemplateRoot::UI);
    for (const char* label : {"Title", "Value", "Bonus"})
        CreateChild(*line, label, TemplateRoot::UI)->AddComponent<pf::ui::Label>();
    CreateChild(*line, "Icon", TemplateRoot::UI)->AddComponent<pf::ui::Sprite>();
    if (type == RewardEntryType::Gage) CreateChild(*line, "Gage", TemplateRoot::UI)->AddComponent<pf::ui::Sprite>();
    auto* entry = line->AddComponent<IngameRewardEntry>();
    entry->type = type;
    entry->group = group;
    line->SetActive(false);
    return entry;
}

void IngameRewardEntry::FindParts() {
    if (partsFound) return;
    partsFound = true;
    pf::SceneObject* root = gameObject();
    using dw::hud::ComponentAt;
    title_ = pf::Ref<pf::ui::Label>(ComponentAt<pf::ui::Label>(root, "Title"));
    value_ = pf::Ref<pf::ui::Label>(ComponentAt<pf::ui::Label>(root, "Value"));
    bonus_ = pf::Ref<pf::ui::Label>(ComponentAt<pf::ui::Label>(root, "Bonus"));
    icon_ = pf::Ref<pf::ui::Sprite>(ComponentAt<pf::ui::Sprite>(root, "Icon"));
    gage_ = pf::Ref<pf::ui::Sprite>(ComponentAt<pf::ui::Sprite>(root, "Gage"));
}

bool IngameRewardEntry::HasGage() const {
    if (type != RewardEntryType::Gage) return false;
    return dw::hud::ComponentAt<pf::ui::Sprite>(gameObject(), "Gage") != nullptr;
}

const std::string& IngameRewardEntry::Title() const {
    static const std::string none;
    return title_ ? title_->Text() : none;
}

void IngameRewardEntry::InitCount(const std::string& title, std::int32_t value, const std::string& rewardSprite,
                                  std::int32_t boostPart, std::int32_t bonusPart, std::int32_t animationOrder) {
    InitText(title, std::string(), rewardSprite, boostPart, bonusPart, animationOrder);
    reward = value;
}

void IngameRewardEntry::InitText(const std::string& title, const std::string& desc, const std::string& rewardSprite,
                                 std::int32_t boostPart, std::int32_t bonusPart, std::int32_t animationOrder) {
    FindParts();
    used = true;
    text = desc;
    reward = 0;
    boost = boostPart;
    bonus = bonusPart;
    order = animationOrder;
    boosterIconType = BoosterKind(boostPart, bonusPart);
    if (title_) title_->SetText(title);
    if (icon_) {
        icon_->SetSpriteName(rewardSprite);
        icon_->gameObject()->SetActive(!rewardSprite.empty());
    }
    if (bonus_) bonus_->gameObject()->SetActive(false);
    SetValue(0);
    gameObject()->SetActive(true);
}

void IngameRewardEntry::InitGage(const std::string& title, const std::string& rewardSprite, std::int32_t from,
                                 std::int32_t gained, std::int32_t maximum, std::int32_t boostPart,
                                 std::int32_t bonusPart, std::int32_t animationOrder) {
    InitText(title, std::string(), rewardSprite, boostPart, bonusPart, animationOrder);
    before = from;
    reward = gained;
    max = maximum;
    SetValue(0);
}

std::string IngameRewardEntry::EndValue() const {
    switch (type) {
    case RewardEntryType::Text: return text;
    case RewardEntryType::Gage: return GageText(std::min(before + reward, max), max);
    case RewardEntryType::Count: break;
    }
    return StringUtil::GetNumberToDigit(reward);
}

int IngameRewardEntry::GetNumbLength(std::int64_t number) {
    // The magnitude as unsigned, so the lowest value has no overflow.
    std::uint64_t rest = number < 0 ? 0 - static_cast<std::uint64_t>(number) : static_cast<std::uint64_t>(number);
    int digits = 1;
    while (rest >= 10) {
        rest /= 10;
        ++digits;
    }
    return digits;
}

std::pair<std::int64_t, std::int64_t> IngameRewardEntry::RollRange(int digits) {
    // An int has at most 10 digits; 10^10 - 1 still fits the 64-bit range.
    digits = std::clamp(digits, 1, 10);
    std::int64_t low = 1;
    for (int i = 1; i < digits; ++i) low *= 10;
    return {digits == 1 ? 0 : low, low * 10 - 1};
}

BoosterIconType IngameRewardEntry::BoosterKind(std::int32_t boostPart, std::int32_t bonusPart) {
    if (boostPart <= 0 && bonusPart <= 0) return BoosterIconType::NONE;
    if (boostPart > 0) return bonusPart >= 1 ? BoosterIconType::BOOSTER_BONUS : BoosterIconType::BOOSTER;
    return BoosterIconType::BONUS;
}

std::string IngameRewardEntry::GageText(std::int32_t current, std::int32_t maximum) {
    const double share = maximum != 0 ? static_cast<double>(current) / static_cast<double>(maximum) : 0.0;
    return pf::Format("{0} ({1:F1}%)", current, share * 100.0);
}

void IngameRewardEntry::SetValue(double progress) {
    if (!value_) return;
    const auto counted = static_cast<std::int32_t>(std::lround(reward * progress));
    switch (type) {
    case RewardEntryType::Text: value_->SetText(text); break;
    case RewardEntryType::Count:
        value_->SetText(progress >= 1 ? StringUtil::GetNumberToDigit(reward) : std::to_string(counted));
        break;
    case RewardEntryType::Gage: {
        const std::int32_t now = std::min(before + counted, max);
        value_->SetText(GageText(now, max));
        if (gage_) gage_->SetFillAmount(max > 0 ? static_cast<float>(now) / static_cast<float>(max) : 0.f);
        break;
    }
    }
}

pf::Routine IngameRewardEntry::Play() {
    for (float t = 0; t < CountSeconds; t += pf::Time::DeltaTime()) {
        if (type == RewardEntryType::Count)
            ShowRoll();
        else
            SetValue(t / CountSeconds);
        co_await pf::NextFrame{};
    }
    SetValue(1);
}

void IngameRewardEntry::ShowRoll() {
    if (!value_) return;
    const auto [low, high] = RollRange(GetNumbLength(reward));
    std::uint64_t drawn = 0;
    pf::EngineRandom::With([&drawn](pf::Random& random) { drawn = random.NextUInt64(); });
    const auto span = static_cast<std::uint64_t>(high - low) + 1;
    value_->SetText(std::to_string(low + static_cast<std::int64_t>(drawn % span)));
}

void IngameRewardEntry::ShowBoster() {
    if (!bonus_ || boost + bonus <= 0) return;
    bonus_->SetText(pf::Format("+{0}", boost + bonus));
    bonus_->gameObject()->SetActive(true);
}

void IngameRewardEntry::Clear() {
    StopAllRoutines();
    used = false;
    reward = before = max = boost = bonus = order = 0;
    text.clear();
    gameObject()->SetActive(false);
}

void IngameRewardEntry::ShowEnd() {
    SetValue(1);
    ShowBoster();
}

// --- The widget ---

void IngameRewardWidget::FindParts() {
    if (entriesFound) return;
    entriesFound = true;
    rewards.clear();
    for (IngameRewardEntry* entry : gameObject()->GetComponentsInChildren<IngameRewardEntry>(true))
        rewards.emplace_back(entry);
}

void IngameRewardWidget::ResetEntries() {
    FindParts();
    skipped = false;
    for (const auto& ref : rewards) {
        IngameRewardEntry* entry = ref.Get();
        if (!entry) continue;
        entry->Clear();
    }
}

IngameRewardEntry* IngameRewardWidget::GetEmptyRewardEntry(RewardEntryType type, std::int32_t group) {
    FindParts();
    for (const auto& ref : rewards) {
        IngameRewardEntry* entry = ref.Get();
        if (!entry || entry->IsUsed() || entry->type != type || entry->group != group) continue;
        if (type == RewardEntryType::Gage && !entry->HasGage()) continue;
        return entry;
    }
    ZuLogger::LogError(pf::Format("[IngameRewardWidget.GetEmptyRewardEntry] no free line of type {0} in group {1}",
                                  static_cast<int>(type), group));
    return nullptr;
}

pf::Routine IngameRewardWidget::Show() {
    std::vector<IngameRewardEntry*> shown;
    for (const auto& ref : rewards)
        if (IngameRewardEntry* entry = ref.Get(); entry && entry->IsUsed()) shown.push_back(entry);
    std::stable_sort(shown.begin(), shown.end(), [](const IngameRewardEntry* a, const IngameRewardEntry* b) {
        return a->AnimationOrder() < b->AnimationOrder();
    });
    for (IngameRewardEntry* entry : shown) {
        if (skipped) break;
        co_await entry->Play();
    }
}

pf::Routine IngameRewardWidget::ShowBoster() {
    for (const auto& ref : rewards)
        if (IngameRewardEntry* entry = ref.Get(); entry && entry->IsUsed()) entry->ShowBoster();
    co_return;
}

void IngameRewardWidget::Skip() {
    skipped = true;
    for (const auto& ref : rewards)
        if (IngameRewardEntry* entry = ref.Get(); entry && entry->IsUsed()) entry->ShowEnd();
}

// --- The currency side ---

void IngameRewardRight::Init(bool isScenario, bool, const BattleResult* result) {
    ResetEntries();
    if (!result) return;
    struct Line {
        const char* sprite;
        std::int32_t value;
        std::int32_t boost;
    };
    const Line lines[] = {
        {"Common_Gold", isScenario ? result->gainedGold : result->GetNormalRewardGold(), result->boostBonusGold},
        {"Common_Vp", isScenario ? 0 : result->GetNormalRewardVornPoint(), result->boostBonusVornpoint},
        {"Common_Gem", isScenario ? result->scenarioGem : result->GetNormalRewardGem(), 0},
    };
    std::int32_t order = 0;
    for (const Line& line : lines) {
        if (IngameRewardEntry* entry = GetEmptyRewardEntry(RewardEntryType::Count, 0))
            entry->InitCount("", line.value, line.sprite, isScenario ? 0 : line.boost, 0, order++);
    }
}

// --- The player's experience ---

void IngameUserInfo::Init(bool, const BattleResult* result) {
    if (!expLabel) expLabel = pf::Ref<pf::ui::Label>(dw::hud::ComponentAt<pf::ui::Label>(gameObject(), "Label_Exp"));
    skipped = false;
    from = result ? result->beforeResearcherExp : 0;
    to = result ? result->researcherExp : 0;
    if (expLabel) expLabel->SetText(std::to_string(from));
}

pf::Routine IngameUserInfo::Show() {
    for (float t = 0; t < IngameRewardEntry::CountSeconds && !skipped; t += pf::Time::DeltaTime()) {
        const double counted = std::lround((to - from) * t / IngameRewardEntry::CountSeconds);
        if (expLabel) expLabel->SetText(std::to_string(from + static_cast<std::int32_t>(counted)));
        co_await pf::NextFrame{};
    }
    Skip();
}

void IngameUserInfo::Skip() {
    skipped = true;
    if (expLabel) expLabel->SetText(std::to_string(to));
}
