#include "features/events/vote/ZuUIL_Vote_Result.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <limits>

#include "core/app/ZuObjectFinder.h"
#include "core/config/ModelEnums.h"
#include "core/log/ZuLogger.h"
#include "core/sound/ZuSoundManager.h"
#include "core/text/LocalizationDB.h"
#include "core/text/StringUtil.h"
#include "core/ui/ZuUIManager.h"
#include "data/player/ZuInvenManager.h"
#include "data/player/ZuPlayerInfo.h"
#include "data/tables/CharacterDB.h"
#include "data/tables/GameDB.h"
#include "platform/engine/AnimationCurve.h"
#include "platform/engine/Animator.h"
#include "platform/engine/AnimatorController.h"
#include "platform/engine/ParticleSystem.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Texture.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/engine/Wait.h"
#include "platform/lib/EnumTable.h"
#include "platform/lib/TextUtil.h"
#include "platform/ui/KitTweens.h"
#include "platform/ui/Label.h"
#include "platform/ui/Panel.h"
#include "platform/ui/TextureWidget.h"
#include "startup/TemplateParts.h"
#include "startup/ZuResourceManager.h"
#include "ui/ZuUIComponent.h"
#include "ui/base/ZuUIButton.h"

namespace {

using ResultType = VoteResultEffect::VoteResultType;

constexpr pf::Color32 kVoteResultGrey{61, 61, 61, 255};
constexpr int kVoteResultCards = 3;
constexpr int kVoteResultPhases = 3;
constexpr float kVoteResultGraphSpeed = 1.f;
constexpr int kVoteResultRingFx = 6;
constexpr float kVoteResultRingGap = 0.5f;

std::string VoteResultNumbered(const char* prefix, std::int32_t number) {
    char digits[16];
    std::snprintf(digits, sizeof digits, "%03d", static_cast<int>(number));
    return std::string(prefix) + digits;
}

void VoteResultForceFont(pf::ui::Label* label) {
    if (label && LocalizationDB::googleFont) label->SetTrueTypeFont(LocalizationDB::googleFont.Get());
}

std::int64_t VoteResultWhole(double value) {
    if (!(value > 0.0)) return 0;
    constexpr double kMax = static_cast<double>(std::numeric_limits<std::int64_t>::max());
    return value >= kMax ? std::numeric_limits<std::int64_t>::max() : static_cast<std::int64_t>(value);
}

pf::Texture2D* VoteResultPicture(const std::string& name) {
    return ZuResourceManager::Instance().LoadTexture2D(name, true);
}

ZuUIL_Vote_Result* VoteResultScreen() { return ZuUIManager::Instance().p_voteResult(); }

pf::AnimationCurve VoteResultShown(bool shown) { return pf::AnimationCurve::Constant(0.f, 1.f, shown ? 1.f : 0.f); }

// "Start" runs the count's events and leaves the cards filled; "End" hides
// the count and shows the close-up, its total, bars and close button.
pf::AnimatorController* VoteResultController() {
    static pf::Ref<pf::AnimatorController> cached;
    if (cached) return cached.Get();
    auto* controller = pf::AnimatorController::Create(ZuUIL_Vote_Result::TEMPLATE_NAME);
    auto& layer = controller->Layer(0);
    auto* idle = pf::AnimationClip::Create("Vote_Result_Idle", 1.f);
    idle->SetCurve("end", "GameObject", "m_IsActive", VoteResultShown(false));
    idle->SetCurve("Character", "GameObject", "m_IsActive", VoteResultShown(true));
    idle->SetCurve("Skip", "GameObject", "m_IsActive", VoteResultShown(true));
    layer.AddState("Idle", idle).defaultState = true;
    auto* start = pf::AnimationClip::Create("Vote_Result_Start", 1.f);
    start->SetCurve("end", "GameObject", "m_IsActive", VoteResultShown(false));
    start->SetCurve("Character", "GameObject", "m_IsActive", VoteResultShown(true));
    start->SetCurve("Skip", "GameObject", "m_IsActive", VoteResultShown(true));
    start->AddEvent(pf::AnimationEvent::At(0.f, "ring"));
    start->AddEvent(pf::AnimationEvent::At(0.2f, "soundfx").WithInt(static_cast<int>(ZuE_SOUND_FX_TYPE::RESULT)));
    start->AddEvent(pf::AnimationEvent::At(0.5f, "votestart"));
    layer.AddState("Start", start);
    auto* end = pf::AnimationClip::Create("Vote_Result_End", 1.f);
    end->SetCurve("end", "GameObject", "m_IsActive", VoteResultShown(true));
    end->SetCurve("Character", "GameObject", "m_IsActive", VoteResultShown(false));
    end->SetCurve("Skip", "GameObject", "m_IsActive", VoteResultShown(false));
    end->AddEvent(pf::AnimationEvent::At(0.f, "ringring"));
    end->AddEvent(pf::AnimationEvent::At(0.1f, "playfx"));
    end->AddEvent(pf::AnimationEvent::At(0.3f, "playvoice"));
    layer.AddState("End", end);
    cached = pf::Ref<pf::AnimatorController>(controller);
    return cached.Get();
}

} // namespace

// ---------------------------------------------------------------- a card

void ZuUIL_Vote_Result_CharacterItem::Init() {
    pf::SceneObject* go = gameObject();
    _texture = pf::Ref<pf::ui::TextureWidget>(go->GetComponent<pf::ui::TextureWidget>());
    ZuObjectFinder::FindComponentInChild(go, _label, false);
    VoteResultForceFont(_label.Get());
    if (pf::Transform* fx = go->transform()->Find("VoteCharacter_FX")) _winEffect = pf::Ref<pf::SceneObject>(fx->gameObject());
    ZuUIComponent::SetActive(_winEffect.Get(), false);
}

void ZuUIL_Vote_Result_CharacterItem::SetTexture(std::int32_t characterClass) {
    _bindCharacterClass = characterClass;
    if (pf::ui::TextureWidget* texture = _texture.Get()) {
        texture->SetMainTexture(VoteResultPicture(VoteResultNumbered("AwardCharacterCard_", characterClass)));
        texture->MakePixelPerfect();
    }
}

void ZuUIL_Vote_Result_CharacterItem::Unbind() {
    _bindCharacterClass = 0;
    _voteList.reset();
    _resultVoteCount = 0.0;
}

void ZuUIL_Vote_Result_CharacterItem::SetData(std::shared_ptr<const ZuVoteCurve> dayCurve, double total) {
    _voteList = std::move(dayCurve);
    _resultVoteCount = total;
    _stopped = false;
}

void ZuUIL_Vote_Result_CharacterItem::StartVote() {
    StopAllRoutines();
    _stopped = false;
    StartRoutine(VoteStart(1), "VoteStart");
}

ZuUIL_Vote_Result* ZuUIL_Vote_Result_CharacterItem::Screen() const { return VoteResultScreen(); }

void ZuUIL_Vote_Result_CharacterItem::Report(double value) {
    SetLabel(value);
    if (ZuUIL_Vote_Result* screen = Screen()) screen->SetVote(_bindCharacterClass, VoteResultWhole(value));
}

pf::Routine ZuUIL_Vote_Result_CharacterItem::VoteStart(int day) {
    _days = day;
    const std::shared_ptr<const ZuVoteCurve> curve = _voteList;
    if (!curve || day < 1 || static_cast<std::size_t>(day) >= curve->size()) co_return;
    double value = static_cast<double>((*curve)[static_cast<std::size_t>(day - 1)]);
    const double target = static_cast<double>((*curve)[static_cast<std::size_t>(day)]);
    const double rate = (target - value) / _duration;
    while (value < target) {
        value += rate * pf::Time::DeltaTime();
        Report(value);
        if (value > _resultVoteCount) {
            StopCount();
            co_return;
        }
        if (value >= target) break;
        co_await pf::NextFrame{};
    }
    value = target;
    Report(value);
    const bool hasNext = _days <= ZuUIL_Vote_Result::LAST_DAY && static_cast<std::size_t>(_days + 1) < curve->size();
    if (hasNext) {
        StartRoutine(VoteStart(_days + 1), "VoteStart");
        co_return;
    }
    // The count's last day: a total the count landed on exactly counts as
    // passed, and without a winner's card the show ends from here.
    if (value >= _resultVoteCount) {
        StopCount();
        co_return;
    }
    if (ZuUIL_Vote_Result* screen = Screen(); screen && !screen->HasWinnerCard()) screen->BeginResult();
}

void ZuUIL_Vote_Result_CharacterItem::StopCount() {
    StopAllRoutines();
    _stopped = true;
    ZuUIL_Vote_Result* screen = Screen();
    const bool winner = screen && screen->IsWinner(_bindCharacterClass);
    if (!winner) {
        if (pf::ui::TextureWidget* texture = _texture.Get())
            pf::ui::TweenColor::Begin(texture->gameObject(), GREY_SECONDS, pf::Color::FromColor32(kVoteResultGrey));
        ZuSoundManager::Instance().PlayFx(ZuE_SOUND_FX_TYPE::WAITROOM_STAMP);
    }
    Report(_resultVoteCount);
    if (winner) {
        ZuUIComponent::SetActive(_winEffect.Get(), true);
        StartRoutine(VoteResult(), "VoteResult");
    } else if (screen && !screen->HasWinnerCard() && _days >= ZuUIL_Vote_Result::LAST_DAY) {
        screen->BeginResult();
    }
}

pf::Routine ZuUIL_Vote_Result_CharacterItem::VoteResult() {
    if (ZuUIL_Vote_Result* screen = Screen()) screen->BeginResult();
    co_return;
}

void ZuUIL_Vote_Result_CharacterItem::SetLabel(double count) {
    ZuUIComponent::SetLabel(_label.Get(), std::to_string(VoteResultWhole(count)));
}

void ZuUIL_Vote_Result_CharacterItem::SetLabel(const std::string& text) { ZuUIComponent::SetLabel(_label.Get(), text); }

void ZuUIL_Vote_Result_CharacterItem::SetColor(pf::Color color) {
    pf::ui::TextureWidget* texture = _texture.Get();
    if (!texture) return;
    if (auto* tween = texture->gameObject()->GetComponent<pf::ui::TweenColor>()) tween->SetEnabled(false);
    texture->SetColor(color);
}

void ZuUIL_Vote_Result_CharacterItem::Update() {
    if (pf::ui::TextureWidget* texture = _texture.Get()) texture->SetFillAmount(fill);
}

void ZuUIL_Vote_Result_CharacterItem::OnDisable() {
    _days = 1;
    ZuUIComponent::SetActive(_winEffect.Get(), false);
}

// ---------------------------------------------------------------- day counter, total, bars

void ZuUIL_Vote_Result_Days::Awake() {
    _dayLabel = pf::Ref<pf::ui::Label>(gameObject()->GetComponent<pf::ui::Label>());
    VoteResultForceFont(_dayLabel.Get());
}

void ZuUIL_Vote_Result_Days::Update() {
    const ZuUIL_Vote_Result* screen = VoteResultScreen();
    if (!screen) return;
    const int day = screen->GetCurrentDay();
    if (day >= 1 && day <= ZuUIL_Vote_Result::LAST_DAY) ZuUIComponent::SetLabel(_dayLabel.Get(), std::to_string(day));
}

void ZuUIL_Vote_Result_Days::OnDisable() { ZuUIComponent::SetLabel(_dayLabel.Get(), "1"); }

void ZuUIL_Vote_Result_TotalCount::Awake() {
    totalCountLabel = pf::Ref<pf::ui::Label>(gameObject()->GetComponent<pf::ui::Label>());
    VoteResultForceFont(totalCountLabel.Get());
}

void ZuUIL_Vote_Result_TotalCount::OnEnable() { StartRoutine(TotalValue(), "TotalValue"); }

void ZuUIL_Vote_Result_TotalCount::OnDisable() { ZuUIComponent::SetLabel(totalCountLabel.Get(), "0"); }

pf::Routine ZuUIL_Vote_Result_TotalCount::TotalValue() {
    const ZuUIL_Vote_Result* screen = VoteResultScreen();
    const double target = screen ? screen->GetWinnerTotalVoteCount() : 0.0;
    const double rate = target / COUNT_SECONDS;
    double value = 0.0;
    while (value < target) {
        value += rate * pf::Time::DeltaTime();
        ZuUIComponent::SetLabel(totalCountLabel.Get(), StringUtil::GetNumberToDigit(VoteResultWhole(std::min(value, target))));
        co_await pf::NextFrame{};
    }
    ZuUIComponent::SetLabel(totalCountLabel.Get(), StringUtil::GetNumberToDigit(VoteResultWhole(target)));
}

std::string ZuUIL_Vote_Result_WinnerGraph::RankText(int rank) {
    switch (rank) {
    case 1: return "1st";
    case 2: return "2nd";
    case 3: return "3rd";
    default: return std::to_string(rank) + "th";
    }
}

void ZuUIL_Vote_Result_WinnerGraph::Awake() {
    pf::SceneObject* go = gameObject();
    graph_tr = pf::Ref<pf::Transform>(go->transform()->Find("graph"));
    ZuObjectFinder::FindComponent(go, "value", voteCount_label, false);
    ZuObjectFinder::FindComponent(go, "rank", rank_label, false);
    VoteResultForceFont(voteCount_label.Get());
    VoteResultForceFont(rank_label.Get());
}

void ZuUIL_Vote_Result_WinnerGraph::OnEnable() {
    const ZuUIL_Vote_Result* screen = VoteResultScreen();
    ZuUIComponent::SetLabel(rank_label.Get(), RankText(screen ? screen->GetWinnerPhaseAward(award_number) : 0));
    if (pf::ui::Label* rank = rank_label.Get()) rank->gameObject()->SetActive(false);
    if (pf::Transform* bar = graph_tr.Get()) bar->SetLocalScale({0.f, 1.f, 1.f});
    StartRoutine(GraphAnimation(), "GraphAnimation");
}

void ZuUIL_Vote_Result_WinnerGraph::OnDisable() {
    _vote = 0.0;
    ZuUIComponent::SetLabel(voteCount_label.Get(), "0");
}

pf::Routine ZuUIL_Vote_Result_WinnerGraph::GraphAnimation() {
    const ZuUIL_Vote_Result* screen = VoteResultScreen();
    const std::int64_t votes = screen ? screen->GetWinnerPhaseVoteCount(award_number) : 0;
    _vote = static_cast<double>(votes);
    _vote_per = _vote / FULL_VOTES * 100.0;
    const double targetWidth = _vote_per * 0.01;
    if (speed > 0.f) {
        double width = 0.0;
        double count = 0.0;
        const double widthRate = targetWidth / speed;
        const double countRate = _vote / speed;
        while (width < targetWidth) {
            const float dt = pf::Time::DeltaTime();
            width += widthRate * dt;
            if (pf::Transform* bar = graph_tr.Get())
                bar->SetLocalScale({width > 1.0 ? 1.f : static_cast<float>(width), 1.f, 1.f});
            count += countRate * dt;
            _vote_fin = VoteResultWhole(std::min(count, _vote));
            ZuUIComponent::SetLabel(voteCount_label.Get(), StringUtil::GetNumberToDigit(_vote_fin));
            co_await pf::NextFrame{};
        }
    } else if (pf::Transform* bar = graph_tr.Get()) {
        bar->SetLocalScale({targetWidth > 1.0 ? 1.f : static_cast<float>(targetWidth), 1.f, 1.f});
    }
    _vote_fin = votes;
    // "#,###": digit groups, and nothing at all for none.
    ZuUIComponent::SetLabel(voteCount_label.Get(), votes == 0 ? std::string() : StringUtil::GetNumberToDigit(votes));
    if (pf::ui::Label* rank = rank_label.Get()) rank->gameObject()->SetActive(true);
}

// ---------------------------------------------------------------- template

void ZuUIL_Vote_Result::BuildTemplate(pf::SceneObject& root) {
    using dw::templates::Button;
    using dw::templates::Caption;
    using dw::templates::Place;
    constexpr int depth = 10;
    root.AddComponent<pf::ui::Panel>();
    root.AddComponent<pf::Animator>()->SetRuntimeAnimatorController(VoteResultController());
    pf::SceneObject* cards = Place(root, "Character", 0, 40);
    for (int i = 0; i < kVoteResultCards; ++i) {
        pf::SceneObject* card = Place(*cards, ("Card" + std::to_string(i + 1)).c_str(), -360.f + 360.f * i, 0);
        auto* picture = card->AddComponent<pf::ui::TextureWidget>();
        picture->SetDepth(depth);
        picture->SetType(pf::ui::SpriteType::Filled);
        Caption(*card, "Label", 0, -200, depth + 2);
        card->transform()->Find("Label")->gameObject()->GetComponent<pf::ui::Label>()->SetText("0");
        Place(*card, "VoteCharacter_FX", 0, 0)->AddComponent<pf::ParticleSystem>();
        card->AddComponent<ZuUIL_Vote_Result_CharacterItem>();
    }
    Caption(root, "VoteToralCount", 0, 300, depth + 2);
    root.transform()->Find("VoteToralCount")->gameObject()->GetComponent<pf::ui::Label>()->SetText("0");
    Caption(root, "win_text", 0, 250, depth + 2);
    Caption(root, "Days", -500, 300, depth + 2);
    root.transform()->Find("Days")->gameObject()->AddComponent<ZuUIL_Vote_Result_Days>();
    Button(root, "Skip", 540, -300, depth + 4);

    pf::SceneObject* end = Place(root, "end", 0, 0);
    end->AddComponent<pf::ui::Panel>()->SetDepth(depth + 20);
    Place(*end, "character", -300, 0)->AddComponent<pf::ui::TextureWidget>()->SetDepth(depth + 21);
    Caption(*end, "name", -300, -250, depth + 22);
    Caption(*end, "totalVote", 200, 250, depth + 22);
    end->transform()->Find("totalVote")->gameObject()->AddComponent<ZuUIL_Vote_Result_TotalCount>();
    Place(*end, "BG_Effect", 0, 0)->AddComponent<pf::ParticleSystem>();
    for (int i = 0; i < kVoteResultPhases; ++i) {
        pf::SceneObject* graph = Place(*end, ("Graph" + std::to_string(i + 1)).c_str(), 200, 120.f - 120.f * i);
        Place(*graph, "graph", 0, 0)->AddComponent<pf::ui::TextureWidget>()->SetDepth(depth + 22);
        Caption(*graph, "value", 300, 0, depth + 23);
        Caption(*graph, "rank", -100, 0, depth + 23);
        graph->transform()->Find("rank")->gameObject()->SetActive(false);
        auto* bar = graph->AddComponent<ZuUIL_Vote_Result_WinnerGraph>();
        bar->award_number = i;
        bar->speed = kVoteResultGraphSpeed;
    }
    Button(*end, "close", 560, 300, depth + 24);
    end->SetActive(false);
    root.AddComponent<ZuUIL_Vote_Result>();
}

// ---------------------------------------------------------------- lifecycle

void ZuUIL_Vote_Result::_OnCreate() {
    pf::SceneObject* go = gameObject();
    _animator = pf::Ref<pf::Animator>(go->GetComponent<pf::Animator>());
    _awardCharacterList.clear();
    if (pf::Transform* cards = go->transform()->Find("Character"))
        ZuObjectFinder::FindComponentsInchild(cards->gameObject(), _awardCharacterList);
    for (ZuUIL_Vote_Result_CharacterItem* card : _awardCharacterList) card->Init();
    VoteResultForceFont(ZuObjectFinder::FindComponent(go, "VoteToralCount", _totalVoteLabel, false));
    ZuObjectFinder::FindComponent(go, "win_text", _winTextLabel, false);
    if (pf::Transform* end = go->transform()->Find("end")) {
        pf::SceneObject* endObj = end->gameObject();
        pf::Ref<pf::ui::Label> total;
        VoteResultForceFont(ZuObjectFinder::FindComponent(endObj, "totalVote", total, false));
        ZuObjectFinder::FindComponent(endObj, "character", _winnerTexture, false);
        ZuObjectFinder::FindComponent(endObj, "name", _winnerNameLabel, false);
        ZuObjectFinder::FindComponent(endObj, "BG_Effect", _particleSystem, false);
    }
    pf::Ref<ZuUIL_Vote_Result> self(this);
    ZuUIButton::EventClick(go, "Skip", [self] {
        if (self) self->OnClickSkipButton();
    }, ZuE_SOUND_FX_TYPE::UI_BTN);
    _closeButton = pf::Ref<pf::SceneObject>(
        ZuUIButton::EventClick(go, "close", [] { ZuUIManager::Instance().OnBack(); }, ZuE_SOUND_FX_TYPE::UI_POPUP_CLOSE));
}

void ZuUIL_Vote_Result::_ChangeScene(ZuE_UI_PART) {
    _endPlayed = false;
    _resultStarted = false;
    StopAllRoutines();
    pf::Ref<ZuUIL_Vote_Result> self(this);
    VoteApi::RequestFinalResult([self](const std::optional<RequestDelegateError>&, const VoteApi::VoteResultEffectList& reply) {
        if (!self) return;
        if (reply.voteResultEffectList.empty()) {
            ZuLogger::SimpleTraceError("voteResultEffectList is Null or Count Zero");
            ZuUIManager::Instance().ChangeScene(ZuE_UI_SCENE::L_Lobby, ZuE_UI_PART::None);
            return;
        }
        std::vector<VoteResultEffect> list = reply.voteResultEffectList;
        self->SetData(list);
    });
    StartRoutine(DelayedStart(), "DelayedStart");
}

pf::Routine ZuUIL_Vote_Result::DelayedStart() {
    co_await pf::WaitForSeconds(START_DELAY);
    StartAnimation();
}

void ZuUIL_Vote_Result::_CloseScene() {
    StopAllRoutines();
    reset();
    ZuSoundManager& sound = ZuSoundManager::Instance();
    sound.StopFx();
    sound.StopVoice();
    ZuPlayerInfo* player = ZuPlayerInfo::Instance();
    sound.PlayBgm(player && player->p_invenManager ? player->p_invenManager->LobbyBGM() : std::string("Lobby_Bgm"));
    _voteWinner = 0;
    _cacheWinnerItem = {};
}

bool ZuUIL_Vote_Result::_OnBack() {
    if (const pf::SceneObject* close = _closeButton.Get(); close && close->ActiveInHierarchy()) return false;
    if (const pf::Animator* animator = _animator.Get(); animator && animator->GetCurrentAnimatorStateInfo(0).IsName("End"))
        return false;
    OnClickSkipButton();
    return true;
}

// ---------------------------------------------------------------- the result

void ZuUIL_Vote_Result::SetData(std::vector<VoteResultEffect>& list) {
    _day = 0;
    _characterVoteCountingDic.clear();
    _voteResultDic.clear();
    _winnerVoteDic.clear();
    _winnerAwardDic.clear();

    // Running totals, in place: a day's record then holds the total to that day.
    std::vector<VoteResultEffect*> days;
    for (VoteResultEffect& r : list)
        if (r.voteResultType == ResultType::VOTE_ING) days.push_back(&r);
    std::stable_sort(days.begin(), days.end(), [](const auto* a, const auto* b) { return a->order < b->order; });
    std::map<std::int32_t, std::int64_t> running;
    std::map<std::int32_t, ZuVoteCurve> curves;
    for (VoteResultEffect* r : days) {
        std::int64_t& sum = running[r->characterClass];
        sum += r->voteCount;
        r->voteCount = static_cast<std::int32_t>(std::clamp<std::int64_t>(sum, std::numeric_limits<std::int32_t>::min(),
                                                                          std::numeric_limits<std::int32_t>::max()));
        ZuVoteCurve& curve = curves[r->characterClass];
        if (curve.empty()) curve.push_back(0);
        curve.push_back(sum);
    }

    // Ranking by the tenth day, ties in the reply's order.
    std::vector<const VoteResultEffect*> ranking;
    for (const VoteResultEffect& r : list)
        if (r.order == LAST_DAY) ranking.push_back(&r);
    std::stable_sort(ranking.begin(), ranking.end(), [](const auto* a, const auto* b) { return a->voteCount > b->voteCount; });
    for (ZuUIL_Vote_Result_CharacterItem* card : _awardCharacterList) card->Unbind();
    for (std::size_t i = 0; i < ranking.size(); ++i) {
        const std::int32_t c = ranking[i]->characterClass;
        const auto found = curves.find(c);
        auto curve = std::make_shared<const ZuVoteCurve>(found != curves.end() ? found->second : ZuVoteCurve{0});
        const auto entry = std::find_if(_voteResultDic.begin(), _voteResultDic.end(), [c](const auto& e) { return e.first == c; });
        if (entry != _voteResultDic.end())
            entry->second = curve;
        else
            _voteResultDic.emplace_back(c, curve);
        if (i < _awardCharacterList.size()) _awardCharacterList[i]->SetTexture(c);
    }

    // The winner: the highest tenth-day total, a tie to the later one.
    _voteWinner = 0;
    const std::pair<std::int32_t, std::shared_ptr<const ZuVoteCurve>>* best = nullptr;
    for (const auto& entry : _voteResultDic)
        if (!best || !(best->second->back() > entry.second->back())) best = &entry;
    std::shared_ptr<const ZuVoteCurve> winnerCurve;
    if (best) {
        _voteWinner = best->first;
        winnerCurve = best->second;
    }
    const CharacterDB* characters = GameDB::character();
    _voteWinnerSkinCode = _voteWinner != 0 && characters ? characters->GetDefaultSkinType(_voteWinner) : 0;
    _cacheWinnerItem = {};
    for (ZuUIL_Vote_Result_CharacterItem* card : _awardCharacterList) {
        const std::int32_t c = card->p_bindCharacterClass();
        if (c == 0) continue;
        if (!_cacheWinnerItem && c == _voteWinner) _cacheWinnerItem = pf::Ref<ZuUIL_Vote_Result_CharacterItem>(card);
        card->SetData(winnerCurve, OwnTotal(c));
    }

    // The winner's phases.
    std::vector<const VoteResultEffect*> phases;
    for (const VoteResultEffect& r : list)
        if (r.voteResultType == ResultType::VOTE_END) phases.push_back(&r);
    std::stable_sort(phases.begin(), phases.end(), [](const auto* a, const auto* b) { return a->order < b->order; });
    _winnerTotalVoteCount = 0.0;
    for (const VoteResultEffect* r : phases) {
        _winnerAwardDic[r->order - 1] = r->rank;
        _winnerVoteDic[r->order - 1] = r->voteCount;
        _winnerTotalVoteCount += r->voteCount;
    }
    SetWinCharacter(_voteWinner);
}

double ZuUIL_Vote_Result::OwnTotal(std::int32_t characterClass) const {
    for (const auto& [c, curve] : _voteResultDic)
        if (c == characterClass) return static_cast<double>(curve->back());
    return 0.0;
}

void ZuUIL_Vote_Result::SetWinCharacter(std::int32_t characterClass) {
    if (pf::ui::TextureWidget* picture = _winnerTexture.Get()) {
        picture->SetMainTexture(VoteResultPicture(VoteResultNumbered("AwardFinalCharacter_", characterClass)));
        picture->MakePixelPerfect();
    }
    if (pf::ui::Label* name = _winnerNameLabel.Get(); name && name->Text().empty())
        name->SetText(LocalizationDB::GetTextFromDB_Force(SupportLanguage::English,
                                                          VoteResultNumbered("Character/FullName/", characterClass)));
    const auto enumerator = static_cast<Duskwarden::Model::ZuE_CharacterClass>(characterClass);
    ZuUIComponent::SetLabel(_winTextLabel.Get(),
                            LocalizationDB::Dynamic("VOTE_SEASON_" +
                                                    pf::ToUpperInvariant(PfEnumTable(enumerator).ToString(enumerator))));
}

std::int64_t ZuUIL_Vote_Result::GetWinnerPhaseVoteCount(int phaseIndex) const {
    const auto found = _winnerVoteDic.find(phaseIndex);
    return found == _winnerVoteDic.end() ? 0 : found->second;
}

int ZuUIL_Vote_Result::GetWinnerPhaseAward(int phaseIndex) const {
    const auto found = _winnerAwardDic.find(phaseIndex);
    return found == _winnerAwardDic.end() ? 0 : found->second;
}

std::shared_ptr<const ZuVoteCurve> ZuUIL_Vote_Result::GetWinnerVote() const {
    for (const auto& [c, curve] : _voteResultDic)
        if (c == _voteWinner) return curve;
    return nullptr;
}

// ---------------------------------------------------------------- the show

void ZuUIL_Vote_Result::StartAnimation() {
    if (_endPlayed) return;
    PlayAnimation("Start");
}

void ZuUIL_Vote_Result::PlayAnimation(const std::string& name) {
    if (name == "End") _endPlayed = true;
    if (pf::Animator* animator = _animator.Get()) animator->Play(name, 0);
}

void ZuUIL_Vote_Result::StopShowSounds() {
    ZuSoundManager& sound = ZuSoundManager::Instance();
    sound.StopHeartBeatFx();
    sound.StopFx();
    sound.StopBgm();
}

void ZuUIL_Vote_Result::OnClickSkipButton() {
    StopShowSounds();
    for (ZuUIL_Vote_Result_CharacterItem* card : _awardCharacterList) card->StopAllRoutines();
    StopRoutine("WaitAndEnd");
    if (_endPlayed) return;
    PlayAnimation("End");
}

void ZuUIL_Vote_Result::BeginResult() {
    if (_resultStarted || _endPlayed) return;
    _resultStarted = true;
    StartRoutine(WaitAndEnd(), "WaitAndEnd");
}

pf::Routine ZuUIL_Vote_Result::WaitAndEnd() {
    co_await pf::WaitForSeconds(RESULT_WAIT);
    if (_endPlayed) co_return;
    StopShowSounds();
    PlayAnimation("End");
}

void ZuUIL_Vote_Result::reset() {
    for (ZuUIL_Vote_Result_CharacterItem* card : _awardCharacterList) {
        card->StopAllRoutines();
        card->SetColor(pf::Color{1.f, 1.f, 1.f, 1.f});
        card->SetLabel("0");
    }
    _characterVoteCountingDic.clear();
    ZuUIComponent::SetLabel(_totalVoteLabel.Get(), "0");
    _day = 1;
    if (pf::ParticleSystem* particle = _particleSystem.Get()) {
        particle->Stop();
        particle->Clear();
    }
}

void ZuUIL_Vote_Result::votestart() {
    for (ZuUIL_Vote_Result_CharacterItem* card : _awardCharacterList) card->StartVote();
}

void ZuUIL_Vote_Result::soundfx(int effect) { ZuSoundManager::Instance().PlayFx(static_cast<ZuE_SOUND_FX_TYPE>(effect)); }

void ZuUIL_Vote_Result::playfx() {
    if (pf::ParticleSystem* particle = _particleSystem.Get()) particle->Play();
}

void ZuUIL_Vote_Result::playvoice() {
    ZuSoundManager::Instance().PlayVoice(ZuE_VOICE_TYPE::CHARACTER, _voteWinnerSkinCode, ZuE_CHARACTER_SITUATION::WIN);
}

void ZuUIL_Vote_Result::ring() { StartRoutine(Ring(), "ring"); }
void ZuUIL_Vote_Result::ringring() { StartRoutine(RingRing(), "ringring"); }

pf::Routine ZuUIL_Vote_Result::Ring() {
    ZuSoundManager::Instance().PlayFx(ZuE_SOUND_FX_TYPE::EFFECT_HEARTBEAT);
    co_await pf::WaitForSeconds(DAY_DURATION * 11);
    ZuSoundManager::Instance().StopHeartBeatFx();
}

pf::Routine ZuUIL_Vote_Result::RingRing() {
    for (int i = 0; i < kVoteResultRingFx; ++i) {
        if (i > 0) co_await pf::WaitForSeconds(kVoteResultRingGap);
        ZuSoundManager::Instance().PlayFx(ZuE_SOUND_FX_TYPE::RESULT_NUMBER);
    }
}

void ZuUIL_Vote_Result::LateUpdate() {
    for (auto& [c, count] : _characterVoteCountingDic) {
        const double own = OwnTotal(c);
        if (static_cast<double>(count) > own) count = VoteResultWhole(own);
    }
    const ZuUIL_Vote_Result_CharacterItem* winner = _cacheWinnerItem.Get();
    _day = winner ? winner->GetCurrentDay() : 1;
    std::int64_t sum = 0;
    for (const auto& [c, count] : _characterVoteCountingDic) sum += count;
    ZuUIComponent::SetLabel(_totalVoteLabel.Get(), StringUtil::GetNumberToDigit(sum));
}
