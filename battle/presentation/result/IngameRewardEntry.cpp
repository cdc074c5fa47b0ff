/*
 * Runs one line of the result screen's rewards, from its objects to its animated value. Build
 * creates the line hidden, and one of the Init methods fills it as text, count or gage and
 * switches it on. Show then plays the plain reward and ShowBoost the part that a booster or bonus
 * adds, while Skip jumps to the final state and Clear makes the line ready for another Init.
 * `rewardEntryType` decides which of these steps apply, and the number roll and the gage tween are
 * the two animations that have to be stopped before values are set directly.
 */
#include "battle/presentation/result/IngameRewardEntry.h"

#include <algorithm>

#include "battle/session/hud/HudWidgets.h"
#include "core/log/ZuLogger.h"
#include "core/text/StringUtil.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/TemplateBuilder.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/engine/Wait.h"
#include "platform/lib/Format.h"
#include "platform/lib/Random.h"
#include "platform/tween/TransformTweens.h"
#include "platform/tween/Tween.h"
#include "platform/ui/Label.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Sprite.h"

using Duskwarden::Model::BoosterIconTypeExtension;

// The child names used here are the ones FindParts and IsGageBar look up, so they must change
// together. The gage is optional, and a line without it simply has no progress bar later. The
// scene object holds the returned component.
IngameRewardEntry* IngameRewardEntry::Build(pf::SceneObject& parent, const std::string& name,
                                            std::int32_t groupNumber, bool isGroupTitle, bool withGage) {
    using pf::CreateChild;
    using pf::TemplateRoot;
    pf::SceneObject* line = CreateChild(parent, name, TemplateRoot::UI);
    CreateChild(*line, "Title", TemplateRoot::UI)->AddComponent<pf::ui::Label>();
    CreateChild(*line, "Value", TemplateRoot::UI)->AddComponent<pf::ui::Label>();
    CreateChild(*line, "Icon", TemplateRoot::UI)->AddComponent<pf::ui::Sprite>();
    pf::SceneObject* mark = CreateChild(*line, "Bonus", TemplateRoot::UI);
    mark->AddComponent<pf::ui::Label>();
    mark->AddComponent<pf::ui::Sprite>();
    // Hidden until ShowMark, as the mark is part of the boost step.
    mark->SetActive(false);
    if (withGage) {
        pf::SceneObject* gage = CreateChild(*line, "Gage", TemplateRoot::UI);
        auto* bar = gage->AddComponent<pf::ui::ProgressBar>();
        bar->foregroundWidget = pf::Ref<pf::ui::Widget>(CreateChild(*gage, "Fill", TemplateRoot::UI)
                                                            ->AddComponent<pf::ui::Sprite>());
    }
    auto* entry = line->AddComponent<IngameRewardEntry>();
    entry->groupNumber = groupNumber;
    entry->isGroupTitle = isGroupTitle;
    line->SetActive(false);
    return entry;
}

void IngameRewardEntry::FindParts() {
    if (partsFound) return;
    // The search runs once per line; children added afterwards are not picked up.
    partsFound = true;
    pf::SceneObject* root = gameObject();
    using dw::hud::ComponentAt;
    title = pf::Ref<pf::ui::Label>(ComponentAt<pf::ui::Label>(root, "Title"));
    desc = pf::Ref<pf::ui::Label>(ComponentAt<pf::ui::Label>(root, "Value"));
    rewardIcon = pf::Ref<pf::ui::Sprite>(ComponentAt<pf::ui::Sprite>(root, "Icon"));
    upIcon = pf::Ref<pf::ui::Sprite>(ComponentAt<pf::ui::Sprite>(root, "Bonus"));
    upLabel = pf::Ref<pf::ui::Label>(ComponentAt<pf::ui::Label>(root, "Bonus"));
    progressBar = pf::Ref<pf::ui::ProgressBar>(ComponentAt<pf::ui::ProgressBar>(root, "Gage"));
    // Recorded once, before InitPosition shifts the line, so that Clear can restore it. An Init
    // method, which calls FindParts, therefore has to come before InitPosition.
    layoutPosition = transform()->LocalPosition();
}

// Asks the scene directly instead of `progressBar`, so the answer is right even before FindParts
// has run.
bool IngameRewardEntry::IsGageBar() const {
    return dw::hud::ComponentAt<pf::ui::ProgressBar>(gameObject(), "Gage") != nullptr;
}

bool IngameRewardEntry::Shown() const { return gameObject()->ActiveSelf(); }

const std::string& IngameRewardEntry::Title() const {
    // The method returns a reference, so the empty answer needs a string that outlives the call.
    static const std::string none;
    return title ? title->Text() : none;
}

// --- Filling ---

void IngameRewardEntry::InitText(const std::string& titleText, const std::string& descText,
                                 const std::string& rewardSpriteName, std::int32_t boost, std::int32_t bonus,
                                 std::int32_t order) {
    FindParts();
    gameObject()->SetActive(true);
    rewardEntryType = RewardEntryType::Text;
    if (title) title->SetText(titleText);
    if (desc) desc->SetText(descText);
    ZuLogger::Log("[IngameRewardEntry.InitText] desc = " + descText);
    // An empty sprite name leaves the icon as it was.
    if (rewardIcon && !rewardSpriteName.empty()) rewardIcon->SetSpriteName(rewardSpriteName);
    animationOrder = order;
    if (upIcon) upIcon->gameObject()->SetActive(false);
    SetBoost(boost, bonus);
    isDirty = true;
}

void IngameRewardEntry::InitCount(const std::string& titleText, std::int32_t value,
                                  const std::string& rewardSpriteName, std::int32_t boost, std::int32_t bonus,
                                  std::int32_t order) {
    FindParts();
    gameObject()->SetActive(true);
    rewardEntryType = RewardEntryType::Count;
    if (title) title->SetText(titleText);
    reward = value;
    // The number comes with the animation.
    if (desc) desc->SetText(std::string());
    if (rewardIcon && !rewardSpriteName.empty()) rewardIcon->SetSpriteName(rewardSpriteName);
    animationOrder = order;
    if (upIcon) upIcon->gameObject()->SetActive(false);
    SetBoost(boost, bonus);
    isDirty = true;
}

// Keeps two targets for the two animation steps. With 100 before, 50 gained and 20 of that from
// the boost, Show fills to 130 and ShowBoost to 150. The second string parameter is not used.
void IngameRewardEntry::InitGage(const std::string& titleText, const std::string&, std::int32_t preValue,
                                 std::int32_t ganedValue, std::int32_t maxValue, std::int32_t boost,
                                 std::int32_t bonus, std::int32_t order) {
    FindParts();
    gameObject()->SetActive(true);
    rewardEntryType = RewardEntryType::Gage;
    if (title) title->SetText(titleText);
    if (desc) desc->SetText(std::string());
    // The sums wrap at 32 bits, as the server's own arithmetic does.
    gainedGageValue = static_cast<std::int32_t>(static_cast<std::uint32_t>(preValue) +
                                                static_cast<std::uint32_t>(ganedValue) -
                                                static_cast<std::uint32_t>(boost));
    boostGageValue =
        static_cast<std::int32_t>(static_cast<std::uint32_t>(preValue) + static_cast<std::uint32_t>(ganedValue));
    maxGageValue = maxValue;
    animationOrder = order;
    if (upIcon) upIcon->gameObject()->SetActive(false);
    SetBoost(boost, bonus);
    isDirty = true;
    // The bar starts at the old value, without a tween, so that Show has something to animate
    // from.
    SetGage(preValue, maxValue, false);
}

// Values of zero or below count as absent. A boost of 20 with bonus 0 gives BOOSTER, 20 with 5
// gives BOOSTER_BONUS, and 0 with 5 gives BONUS.
BoosterIconType IngameRewardEntry::BoosterKind(std::int32_t boost, std::int32_t bonus) {
    if (boost <= 0 && bonus <= 0) return BoosterIconType::NONE;
    if (boost > 0) return bonus >= 1 ? BoosterIconType::BOOSTER_BONUS : BoosterIconType::BOOSTER;
    return BoosterIconType::BONUS;
}

void IngameRewardEntry::SetBoost(std::int32_t boost, std::int32_t bonus) {
    boosterIconType = BoosterKind(boost, bonus);
    // Only the boost is kept as a number, for the mark's label; the bonus affects the icon kind
    // alone.
    boostPart = boost;
}

// --- Values ---

std::string IngameRewardEntry::GageText(std::int32_t current, std::int32_t max) {
    // Computed as double so that integer division does not cut the share: 150 of 200 gives "150
    // (75.0%)". A maximum of 0 reads as 0%.
    const double share = max != 0 ? static_cast<double>(current) / static_cast<double>(max) : 0.0;
    return pf::Format("{0} ({1:F1}%)", current, share * 100.0);
}

void IngameRewardEntry::StopGageTween() {
    if (gageTween) gageTween->Kill();
    gageTween.reset();
}

// Sets the bar at once or moves it there over GageSeconds. In the animated case the text keeps its
// old value until the tween completes.
void IngameRewardEntry::SetGage(std::int32_t current, std::int32_t max, bool isAniOn) {
    FindParts();
    pf::ui::ProgressBar* bar = progressBar.Get();
    // Lines without a gage end here, which lets ShowBoost call this for every kind of line.
    if (!bar) return;
    const float fill = max != 0 ? static_cast<float>(static_cast<double>(current) / static_cast<double>(max)) : 0.f;
    const std::string text = GageText(current, max);
    if (!isAniOn) {
        StopGageTween();
        bar->SetValue(fill);
        if (desc) desc->SetText(text);
        return;
    }
    // Two tweens on one bar would write over each other, so the earlier one goes first.
    StopGageTween();
    // The callbacks run later, when the widgets may be gone, so they hold references they can test
    // instead of raw pointers.
    pf::Ref<pf::ui::ProgressBar> barRef(bar);
    pf::Ref<pf::ui::Label> label = desc;
    gageTween = pf::tween::To(
        [barRef] { return barRef ? barRef->Value() : 0.f; },
        [barRef](float value) {
            if (barRef) barRef->SetValue(value);
        },
        fill, GageSeconds);
    gageTween->SetTarget(bar);
    gageTween->OnComplete([label, text] {
        if (label) label->SetText(text);
    });
}

void IngameRewardEntry::SetReward(std::int32_t value) {
    FindParts();
    if (desc) desc->SetText(StringUtil::GetNumberToDigit(value));
}

void IngameRewardEntry::InitPosition(int positionCount, float boosterInterval) {
    pf::Transform* t = transform();
    pf::Vector3 at = t->LocalPosition();
    // Adds to the current position, so repeated calls add up: a count of 2 with an interval of 30
    // raises the line by 60.
    at.y += static_cast<float>(positionCount) * boosterInterval;
    t->SetLocalPosition(at);
}

// The text the line ends on, whatever its animation shows at the moment: the full reward, or the
// gage with the boost included. A text line has no animation of its own and returns its label.
std::string IngameRewardEntry::EndValue() const {
    switch (rewardEntryType) {
    case RewardEntryType::Count: return StringUtil::GetNumberToDigit(reward);
    case RewardEntryType::Gage: return GageText(boostGageValue, maxGageValue);
    case RewardEntryType::Text:
    case RewardEntryType::None: break;
    }
    return desc ? desc->Text() : std::string();
}

// Counts digits without the sign: -1234 gives 4, and 0 gives 1.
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
    // Gives the numbers of that length: 3 digits run from 100 to 999. A single digit starts at 0
    // instead of 1, so that zero can appear too.
    return {digits == 1 ? 0 : low, low * 10 - 1};
}

// --- Animations ---

pf::Routine IngameRewardEntry::RewardNumberEffect(pf::Ref<pf::ui::Label> label, std::int32_t value, float duration) {
    const auto [low, high] = RollRange(GetNumbLength(value));
    // Both ends are included, hence the 1: for 1234 the range is 1000 to 9999, so the span is 9000
    // and the remainder plus 1000 stays inside it.
    const auto span = static_cast<std::uint64_t>(high - low) + 1;
    float elapsed = 0;
    while (elapsed < duration) {
        elapsed += pf::Time::FixedDeltaTime();
        std::uint64_t drawn = 0;
        pf::EngineRandom::With([&drawn](pf::Random& random) { drawn = random.NextUInt64(); });
        if (label) label->SetText(std::to_string(low + static_cast<std::int64_t>(drawn % span)));
        co_await pf::WaitForFixedUpdate{};
    }
    // The roll ends on the real value; a duration of zero comes straight here.
    SetReward(value);
}

pf::Routine IngameRewardEntry::Show() {
    if (rewardEntryType == RewardEntryType::Gage) {
        // A gage line returns at once while its tween runs on, so a caller gets no wait from it.
        SetGage(gainedGageValue, maxGageValue, true);
        co_return;
    }
    // A count with a booster does not roll here; its number stays blank until ShowBoost rolls it.
    if (boosterIconType == BoosterIconType::NONE && Shown() && rewardEntryType == RewardEntryType::Count)
        StartRoutine(RewardNumberEffect(desc, reward, RollSeconds), "RewardNumberEffect");
    co_await pf::WaitForSeconds(ShowSeconds);
}

void IngameRewardEntry::ShowMark(bool punch) {
    pf::ui::Sprite* mark = upIcon.Get();
    if (!mark) return;
    mark->SetSpriteName(BoosterIconTypeExtension::GetIconName(boosterIconType));
    // A bonus without a boost shows the icon with no number.
    if (upLabel) upLabel->SetText(boostPart > 0 ? pf::Format("+{0}", boostPart) : std::string());
    mark->gameObject()->SetActive(true);
    pf::Transform* t = mark->transform();
    // A punch still running would go on changing the scale, so it is stopped before the scale is
    // reset.
    pf::tween::DOKill(t);
    t->SetLocalScale({1, 1, 1});
    if (punch) pf::tween::DOPunchScale(t, {1.2f, 1.2f, 1.2f}, BoostSeconds, 5, 1);
}

pf::Routine IngameRewardEntry::ShowBoost(BoosterIconType kind) {
    if (kind == BoosterIconType::NONE) co_return;
    // The roll runs beside this routine and is not awaited, so the number, the mark and the gage
    // move together.
    if (Shown() && rewardEntryType == RewardEntryType::Count)
        StartRoutine(RewardNumberEffect(desc, reward, RollSeconds), "RewardNumberEffect");
    ShowMark(true);
    SetGage(boostGageValue, maxGageValue, true);
    co_await pf::WaitForSeconds(BoostSeconds);
}

void IngameRewardEntry::Skip() {
    FindParts();
    // A roll left running would write random numbers over the final value set below.
    StopAllRoutines();
    switch (rewardEntryType) {
    case RewardEntryType::Count: SetReward(reward); break;
    // The unanimated call also ends a running gage tween.
    case RewardEntryType::Gage: SetGage(boostGageValue, maxGageValue, false); break;
    case RewardEntryType::Text:
    case RewardEntryType::None: break;
    }
    // The mark appears at its plain scale, without the punch.
    if (boosterIconType != BoosterIconType::NONE) ShowMark(false);
}

// Ends the animations before resetting the values, so none of them can write to the line
// afterwards. The title and value texts stay until the next Init replaces them.
void IngameRewardEntry::Clear() {
    FindParts();
    StopAllRoutines();
    StopGageTween();
    isDirty = false;
    rewardEntryType = RewardEntryType::None;
    boosterIconType = BoosterIconType::NONE;
    reward = gainedGageValue = boostGageValue = maxGageValue = boostPart = animationOrder = 0;
    if (upIcon) {
        pf::tween::DOKill(upIcon->transform());
        upIcon->transform()->SetLocalScale({1, 1, 1});
        upIcon->gameObject()->SetActive(false);
    }
    // Takes back the shifts made by InitPosition, so the next use starts from the layout's place.
    transform()->SetLocalPosition(layoutPosition);
    gameObject()->SetActive(false);
}
