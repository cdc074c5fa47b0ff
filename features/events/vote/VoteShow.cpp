/*
 * Runs the timed parts of a vote result show: sounds, counting numbers, growing bars and the move
 * from Start to End. BuildShowController makes clips whose events call methods by name, and Stage
 * plays those clips and remembers whether End has been reached. The counts and bars are routines
 * that advance by the frame's delta time, so their length does not depend on the frame rate, and
 * unless cut short they finish by writing the exact target. Stage needs Bind before its clips can
 * play and Reset before each new showing.
 */
#include "features/events/vote/VoteShow.h"

#include <cstdio>
#include <limits>

#include "core/app/ZuObjectFinder.h"
#include "core/config/ModelEnums.h"
#include "core/sound/ZuSoundManager.h"
#include "core/text/LocalizationDB.h"
#include "core/text/StringUtil.h"
#include "platform/engine/AnimationCurve.h"
#include "platform/engine/Animator.h"
#include "platform/engine/AnimatorController.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/ScriptBehaviour.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/engine/Wait.h"
#include "platform/lib/EnumTable.h"
#include "platform/lib/TextUtil.h"
#include "platform/ui/Label.h"
#include "ui/ZuUIComponent.h"

namespace vote_show {
namespace {

constexpr int kRingFx = 6;
constexpr float kRingGap = 0.5f;

pf::AnimationCurve Shown(bool shown) { return pf::AnimationCurve::Constant(0.f, 1.f, shown ? 1.f : 0.f); }

// Writes both sides in every clip, so replaying Start after End hides the end part again instead
// of leaving it on.
void ShowParts(pf::AnimationClip* clip, std::initializer_list<const char*> countParts, bool counting) {
    clip->SetCurve("end", "GameObject", "m_IsActive", Shown(!counting));
    for (const char* part : countParts) clip->SetCurve(part, "GameObject", "m_IsActive", Shown(counting));
}

} // namespace

std::string Numbered(const char* prefix, std::int32_t number) {
    // Three digits is a minimum, not a limit: 7 gives 007 and 1234 stays 1234. Sixteen chars hold
    // the longest 32-bit number with its sign.
    char digits[16];
    std::snprintf(digits, sizeof digits, "%03d", static_cast<int>(number));
    return std::string(prefix) + digits;
}

std::int64_t Whole(double value) {
    // The negated test also catches NaN, for which value > 0 is false.
    if (!(value > 0.0)) return 0;
    constexpr double kMax = static_cast<double>(std::numeric_limits<std::int64_t>::max());
    // The largest 64-bit integer rounds up to 2^63 as a double, and casting that back would
    // overflow, so equality must take the capped branch too. Ordinary values are cut, not rounded:
    // 2.9 gives 2.
    return value >= kMax ? std::numeric_limits<std::int64_t>::max() : static_cast<std::int64_t>(value);
}

void ForceFont(pf::ui::Label* label) {
    if (label && LocalizationDB::googleFont) label->SetTrueTypeFont(LocalizationDB::googleFont.Get());
}

std::string FullName(std::int32_t characterClass) {
    return LocalizationDB::GetTextFromDB_Force(SupportLanguage::English,
                                               Numbered("Character/FullName/", characterClass));
}

std::string SeasonTitle(std::int32_t characterClass) {
    const auto enumerator = static_cast<Duskwarden::Model::ZuE_CharacterClass>(characterClass);
    return LocalizationDB::Dynamic("VOTE_SEASON_" + pf::ToUpperInvariant(PfEnumTable(enumerator).ToString(enumerator)));
}

// Returns pointers into list, so the caller must keep that vector alive and unresized. No record
// for lastDay gives an empty ranking; counts 50, 80, 50 come out as 80, the first 50, the second
// 50.
std::vector<const VoteResultEffect*> RankedByLastDay(const std::vector<VoteResultEffect>& list, int lastDay) {
    std::vector<const VoteResultEffect*> ranking;
    for (const VoteResultEffect& r : list)
        if (r.order == lastDay) ranking.push_back(&r);
    std::stable_sort(ranking.begin(), ranking.end(),
                     [](const auto* a, const auto* b) { return a->voteCount > b->voteCount; });
    return ranking;
}

pf::AnimatorController* BuildShowController(const char* name, const std::string& clipPrefix,
                                            std::initializer_list<const char*> countParts, bool resultSound) {
    auto* controller = pf::AnimatorController::Create(name);
    auto& layer = controller->Layer(0);
    // No transitions are added between the states, so Idle holds until Stage::Play asks for
    // another by name.
    auto* idle = pf::AnimationClip::Create(clipPrefix + "Idle", 1.f);
    ShowParts(idle, countParts, true);
    layer.AddState("Idle", idle).defaultState = true;
    auto* start = pf::AnimationClip::Create(clipPrefix + "Start", 1.f);
    ShowParts(start, countParts, true);
    start->AddEvent(pf::AnimationEvent::At(0.f, "ring"));
    if (resultSound)
        start->AddEvent(pf::AnimationEvent::At(0.2f, "soundfx").WithInt(static_cast<int>(ZuE_SOUND_FX_TYPE::RESULT)));
    start->AddEvent(pf::AnimationEvent::At(0.5f, "votestart"));
    layer.AddState("Start", start);
    auto* end = pf::AnimationClip::Create(clipPrefix + "End", 1.f);
    ShowParts(end, countParts, false);
    end->AddEvent(pf::AnimationEvent::At(0.f, "ringring"));
    end->AddEvent(pf::AnimationEvent::At(0.1f, "playfx"));
    end->AddEvent(pf::AnimationEvent::At(0.3f, "playvoice"));
    layer.AddState("End", end);
    return controller;
}

// ---------------------------------------------------------------- sounds

void PlayFx(int effect) { ZuSoundManager::Instance().PlayFx(static_cast<ZuE_SOUND_FX_TYPE>(effect)); }

void PlayWinVoice(int skinCode) {
    ZuSoundManager::Instance().PlayVoice(ZuE_VOICE_TYPE::CHARACTER, skinCode, ZuE_CHARACTER_SITUATION::WIN);
}

void StopShowSounds() {
    ZuSoundManager& sound = ZuSoundManager::Instance();
    sound.StopHeartBeatFx();
    sound.StopFx();
    sound.StopBgm();
}

pf::Routine HeartBeat(float seconds) {
    ZuSoundManager::Instance().PlayFx(ZuE_SOUND_FX_TYPE::EFFECT_HEARTBEAT);
    co_await pf::WaitForSeconds(seconds);
    ZuSoundManager::Instance().StopHeartBeatFx();
}

pf::Routine NumberRings() {
    for (int i = 0; i < kRingFx; ++i) {
        // The wait comes before every sound but the first, so six sounds span 2.5 s and no wait
        // trails the last.
        if (i > 0) co_await pf::WaitForSeconds(kRingGap);
        ZuSoundManager::Instance().PlayFx(ZuE_SOUND_FX_TYPE::RESULT_NUMBER);
    }
}

// ---------------------------------------------------------------- counts

pf::Routine CountDay(double from, double to, float seconds, double own, std::function<void(double)> report,
                     bool* passed) {
    *passed = false;
    double value = from;
    // From 100 to 400 in 2 s adds 150 a second, or 3 in a 0.02 s frame. When from is not below to,
    // the loop is skipped and only to is reported.
    const double rate = (to - value) / seconds;
    while (value < to) {
        value += rate * pf::Time::DeltaTime();
        report(value);
        if (value > own) {
            *passed = true;
            co_return;
        }
        // Leaves before the wait, so the exact to replaces an overshoot in the same frame.
        if (value >= to) break;
        co_await pf::NextFrame{};
    }
    report(to);
}

pf::Routine CountUp(pf::Ref<pf::ui::Label> label, double target, float seconds) {
    const double rate = target / seconds;
    double value = 0.0;
    while (value < target) {
        value += rate * pf::Time::DeltaTime();
        ZuUIComponent::SetLabel(label.Get(), StringUtil::GetNumberToDigit(Whole(std::min(value, target))));
        co_await pf::NextFrame{};
    }
    ZuUIComponent::SetLabel(label.Get(), StringUtil::GetNumberToDigit(Whole(target)));
}

void FindBarParts(pf::SceneObject* bar, pf::Ref<pf::Transform>& graph, pf::Ref<pf::ui::Label>& count,
                  pf::Ref<pf::ui::Label>& rank) {
    graph = pf::Ref<pf::Transform>(bar->transform()->Find("graph"));
    ZuObjectFinder::FindComponent(bar, "value", count, false);
    ZuObjectFinder::FindComponent(bar, "rank", rank, false);
}

pf::Routine GrowBar(pf::Ref<pf::Transform> graph, pf::Ref<pf::ui::Label> count, pf::Ref<pf::ui::Label> rank,
                    double votes, double width, float speed, std::int64_t* shown) {
    if (speed > 0.f) {
        double grown = 0.0;
        double counted = 0.0;
        // Bar and count share the duration, so they arrive together: width 0.8 and 500 votes over
        // 2 s grow by 0.4 and 250 a second. The loop follows the width alone, so a zero width goes
        // straight to the final count.
        const double widthRate = width / speed;
        const double countRate = votes / speed;
        while (grown < width) {
            const float dt = pf::Time::DeltaTime();
            grown += widthRate * dt;
            if (pf::Transform* bar = graph.Get())
                bar->SetLocalScale({grown > 1.0 ? 1.f : static_cast<float>(grown), 1.f, 1.f});
            counted += countRate * dt;
            *shown = Whole(std::min(counted, votes));
            ZuUIComponent::SetLabel(count.Get(), StringUtil::GetNumberToDigit(*shown));
            co_await pf::NextFrame{};
        }
    } else if (pf::Transform* bar = graph.Get()) {
        bar->SetLocalScale({width > 1.0 ? 1.f : static_cast<float>(width), 1.f, 1.f});
    }
    *shown = Whole(votes);
    // "#,###": digit groups, and nothing at all for none.
    ZuUIComponent::SetLabel(count.Get(), *shown == 0 ? std::string() : StringUtil::GetNumberToDigit(*shown));
    if (pf::ui::Label* label = rank.Get()) label->gameObject()->SetActive(true);
}

// ---------------------------------------------------------------- the course

void Stage::Bind(pf::Animator* animator) { _animator = pf::Ref<pf::Animator>(animator); }

void Stage::Reset() {
    _endPlayed = false;
    _resultStarted = false;
}

void Stage::Start() {
    if (!_endPlayed) Play("Start");
}

void Stage::Play(const std::string& name) {
    // Recorded even when no animator is bound, so End still counts as played for Start, Skip and
    // BeginResult.
    if (name == "End") _endPlayed = true;
    if (pf::Animator* animator = _animator.Get()) animator->Play(name, 0);
}

void Stage::Skip(pf::ScriptBehaviour& host) {
    // The name must match the one BeginResult gives StartRoutine, and host must be the same
    // object, or the wait keeps running.
    host.StopRoutine("WaitAndEnd");
    if (!_endPlayed) Play("End");
}

void Stage::BeginResult(pf::ScriptBehaviour& host) {
    // Repeated calls in one showing are ignored, so only one wait is started.
    if (_resultStarted || _endPlayed) return;
    _resultStarted = true;
    host.StartRoutine(WaitAndEnd(), "WaitAndEnd");
}

pf::Routine Stage::WaitAndEnd() {
    co_await pf::WaitForSeconds(_wait);
    // End may have been played during the wait; without this check it would start over and ring
    // again.
    if (_endPlayed) co_return;
    StopShowSounds();
    Play("End");
}

} // namespace vote_show
