/*
 * Plays a finished vote as a timed show: character cards count up day by day, then a close-up
 * presents the winner with a total and a bar for each phase. The screen turns the reply into
 * running curves and gives each bound card the winner's curve together with that card's own total.
 * Cards report their counts back to the screen, which caps and sums them every frame. The winner's
 * card, or the last day when no card holds the winner, moves the stage on to the close-up, whose
 * parts read the winner's figures from the screen as they are enabled.
 */
#include "features/events/vote/ZuUIL_Vote_Result.h"

#include <algorithm>
#include <cmath>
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
#include "startup/ZuResourceManager.h"
#include "ui/TemplateParts.h"
#include "ui/ZuUIComponent.h"
#include "ui/base/ZuUIButton.h"

namespace {

using ResultType = VoteResultEffect::VoteResultType;
using vote_show::Whole;

constexpr pf::Color32 kVoteResultGrey{61, 61, 61, 255};
constexpr int kVoteResultCards = 3;
// Graph objects are numbered from 1 but carry award_number 0 to 2, the same zero-based keys
// SetData uses for the winner's phase maps.
constexpr int kVoteResultPhases = 3;
constexpr float kVoteResultGraphSpeed = 1.f;

pf::Texture2D* VoteResultPicture(const std::string& name) {
    return ZuResourceManager::Instance().LoadTexture2D(name, true);
}

// Cards, day counter, total and bars all look the screen up here at the moment of use instead of
// holding a pointer; the result can be null, so each caller tests it.
ZuUIL_Vote_Result* VoteResultScreen() { return ZuUIManager::Instance().p_voteResult(); }

// "Start" runs the count's events and leaves the cards filled; "End" hides
// the count and shows the close-up, its total, bars and close button.
pf::AnimatorController* VoteResultController() {
    static pf::Ref<pf::AnimatorController> cached;
    // Built on the first call and shared by later ones, so a change made to this controller
    // reaches each template that uses it.
    if (!cached)
        cached = pf::Ref<pf::AnimatorController>(vote_show::BuildShowController(
            ZuUIL_Vote_Result::TEMPLATE_NAME, "Vote_Result_", {"Character", "Skip"}, true));
    return cached.Get();
}

} // namespace

// ---------------------------------------------------------------- a card

void ZuUIL_Vote_Result_CharacterItem::Init() {
    // The screen calls this from _OnCreate, before a card is given a texture or data; both rely on
    // the references found here.
    pf::SceneObject* go = gameObject();
    _texture = pf::Ref<pf::ui::TextureWidget>(go->GetComponent<pf::ui::TextureWidget>());
    ZuObjectFinder::FindComponentInChild(go, _label, false);
    vote_show::ForceFont(_label.Get());
    if (pf::Transform* fx = go->transform()->Find("VoteCharacter_FX")) _winEffect = pf::Ref<pf::SceneObject>(fx->gameObject());
    // The effect stays hidden until StopCount finds that this card holds the winner.
    ZuUIComponent::SetActive(_winEffect.Get(), false);
}

// Binds the card to a character as well as changing its picture: the class stored here is the key
// for Report, for the winner test and for the screen's choice of which cards receive data.
void ZuUIL_Vote_Result_CharacterItem::SetTexture(std::int32_t characterClass) {
    _bindCharacterClass = characterClass;
    if (pf::ui::TextureWidget* texture = _texture.Get()) {
        texture->SetMainTexture(VoteResultPicture(vote_show::Numbered("AwardCharacterCard_", characterClass)));
        texture->MakePixelPerfect();
    }
}

// Class 0 marks a card without a character. The screen unbinds all cards before dealing out the
// ranking, so with two ranked characters the third card stays at 0, gets no curve, and its
// VoteStart returns at once.
void ZuUIL_Vote_Result_CharacterItem::Unbind() {
    _bindCharacterClass = 0;
    _voteList.reset();
    _resultVoteCount = 0.0;
}

// The curve is the winner's, not this character's; only the total is the card's own. All cards
// therefore climb at the same pace and drop out as the shared count goes beyond their totals. With
// a winner's curve of 0, 100, 250 and a total of 180 here, day 1 counts from 0 to 100 and the stop
// falls within day 2.
void ZuUIL_Vote_Result_CharacterItem::SetData(std::shared_ptr<const ZuVoteCurve> dayCurve, double total) {
    _voteList = std::move(dayCurve);
    _resultVoteCount = total;
    _stopped = false;
}

void ZuUIL_Vote_Result_CharacterItem::StartVote() {
    // Ends a count still in progress, so that a repeated start cannot leave two routines writing
    // the same label.
    StopAllRoutines();
    _stopped = false;
    StartRoutine(VoteStart(1), "VoteStart");
}

ZuUIL_Vote_Result* ZuUIL_Vote_Result_CharacterItem::Screen() const { return VoteResultScreen(); }

// Sends each counted value two ways, to the card's label and to the screen's tally, so the
// headline total moves together with the cards.
void ZuUIL_Vote_Result_CharacterItem::Report(double value) {
    SetLabel(value);
    if (ZuUIL_Vote_Result* screen = Screen()) screen->SetVote(_bindCharacterClass, Whole(value));
}

// Counts one day, from curve entry day - 1 to entry day, then starts itself again for the next
// day. Entry 0 is the starting zero, so day must be at least 1 and below the curve's size;
// otherwise the routine ends without reporting anything.
pf::Routine ZuUIL_Vote_Result_CharacterItem::VoteStart(int day) {
    _days = day;
    // A local share of the curve keeps it alive across the wait below, even if Unbind or SetData
    // replaces _voteList meanwhile.
    const std::shared_ptr<const ZuVoteCurve> curve = _voteList;
    if (!curve || day < 1 || static_cast<std::size_t>(day) >= curve->size()) co_return;
    const double value = static_cast<double>((*curve)[static_cast<std::size_t>(day)]);
    bool passed = false;
    co_await vote_show::CountDay(
        static_cast<double>((*curve)[static_cast<std::size_t>(day - 1)]), value, _duration, _resultVoteCount,
        [this](double counted) { Report(counted); }, &passed);
    if (passed) {
        // StopCount stops all of this card's routines, this one included, so nothing may follow it
        // here except the return.
        StopCount();
        co_return;
    }
    // Both limits must hold. A curve of four entries (zero plus three days) runs days 1 to 3: at
    // day 2 the next index 3 is below 4, at day 3 the next index 4 is not. The LAST_DAY test ends
    // the chain for longer curves.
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

// Settles the card on its own total. A loser fades to grey with a stamp sound; the winner lights
// its effect and opens the result. When no card holds the winner, a card that stops on or after
// LAST_DAY opens the result instead.
void ZuUIL_Vote_Result_CharacterItem::StopCount() {
    // Has to come before the VoteResult routine is started further down, or that routine would be
    // stopped too.
    StopAllRoutines();
    _stopped = true;
    ZuUIL_Vote_Result* screen = Screen();
    const bool winner = screen && screen->IsWinner(_bindCharacterClass);
    if (!winner) {
        if (pf::ui::TextureWidget* texture = _texture.Get())
            pf::ui::TweenColor::Begin(texture->gameObject(), GREY_SECONDS, pf::Color::FromColor32(kVoteResultGrey));
        ZuSoundManager::Instance().PlayFx(ZuE_SOUND_FX_TYPE::WAITROOM_STAMP);
    }
    // Replaces whatever the running count last showed with the exact total: a count that had
    // reached 195 for a total of 180 ends at 180, on the label and in the screen's tally.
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
    ZuUIComponent::SetLabel(_label.Get(), std::to_string(Whole(count)));
}

void ZuUIL_Vote_Result_CharacterItem::SetLabel(const std::string& text) { ZuUIComponent::SetLabel(_label.Get(), text); }

void ZuUIL_Vote_Result_CharacterItem::SetColor(pf::Color color) {
    pf::ui::TextureWidget* texture = _texture.Get();
    if (!texture) return;
    // A grey fade from StopCount may still be running on this texture and would overwrite the new
    // colour on its next step, so it is switched off first.
    if (auto* tween = texture->gameObject()->GetComponent<pf::ui::TweenColor>()) tween->SetEnabled(false);
    texture->SetColor(color);
}

void ZuUIL_Vote_Result_CharacterItem::Update() {
    // Copied every frame, so a change to fill shows without a further call. It has a visible
    // effect because BuildTemplate sets the picture's type to Filled.
    if (pf::ui::TextureWidget* texture = _texture.Get()) texture->SetFillAmount(fill);
}

void ZuUIL_Vote_Result_CharacterItem::OnDisable() {
    // Returns the card to day 1, so that the next showing does not begin with the day on which the
    // last one ended.
    _days = 1;
    ZuUIComponent::SetActive(_winEffect.Get(), false);
}

// ---------------------------------------------------------------- day counter, total, bars

void ZuUIL_Vote_Result_Days::Awake() {
    _dayLabel = pf::Ref<pf::ui::Label>(gameObject()->GetComponent<pf::ui::Label>());
    vote_show::ForceFont(_dayLabel.Get());
}

void ZuUIL_Vote_Result_Days::Update() {
    const ZuUIL_Vote_Result* screen = VoteResultScreen();
    if (!screen) return;
    const int day = screen->GetCurrentDay();
    // A day outside 1 to LAST_DAY leaves the previous text standing. The screen's day is 0 right
    // after SetData, for example, and that value is not written to the label.
    if (day >= 1 && day <= ZuUIL_Vote_Result::LAST_DAY) ZuUIComponent::SetLabel(_dayLabel.Get(), std::to_string(day));
}

void ZuUIL_Vote_Result_Days::OnDisable() { ZuUIComponent::SetLabel(_dayLabel.Get(), "1"); }

void ZuUIL_Vote_Result_TotalCount::Awake() {
    totalCountLabel = pf::Ref<pf::ui::Label>(gameObject()->GetComponent<pf::ui::Label>());
    vote_show::ForceFont(totalCountLabel.Get());
}

// The total sits under the "end" object, which the template leaves inactive, so the count begins
// when the close-up appears and begins again each time it is shown.
void ZuUIL_Vote_Result_TotalCount::OnEnable() { StartRoutine(TotalValue(), "TotalValue"); }

void ZuUIL_Vote_Result_TotalCount::OnDisable() { ZuUIComponent::SetLabel(totalCountLabel.Get(), "0"); }

pf::Routine ZuUIL_Vote_Result_TotalCount::TotalValue() {
    const ZuUIL_Vote_Result* screen = VoteResultScreen();
    // The target is read once, as the routine starts; without a screen it counts to 0.
    co_await vote_show::CountUp(totalCountLabel, screen ? screen->GetWinnerTotalVoteCount() : 0.0, COUNT_SECONDS);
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
    vote_show::FindBarParts(gameObject(), graph_tr, voteCount_label, rank_label);
    vote_show::ForceFont(voteCount_label.Get());
    vote_show::ForceFont(rank_label.Get());
}

// Puts the bar back to its starting state before growing it: rank text filled in but hidden,
// length zero. Without this a second showing would start from the full bar of the first.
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
    // Kept as a percentage, then scaled back to a fraction for GrowBar: votes equal to half of
    // FULL_VOTES give 50 here and 0.5 in the call.
    _vote_per = _vote / FULL_VOTES * 100.0;
    co_await vote_show::GrowBar(graph_tr, voteCount_label, rank_label, _vote, _vote_per * 0.01, speed, &_vote_fin);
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
        // The three cards stand at x -360, 0 and 360.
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
        // Hidden from the start, as OnEnable also leaves it; the label is handed to GrowBar along
        // with the bar.
        graph->transform()->Find("rank")->gameObject()->SetActive(false);
        auto* bar = graph->AddComponent<ZuUIL_Vote_Result_WinnerGraph>();
        bar->award_number = i;
        bar->speed = kVoteResultGraphSpeed;
    }
    Button(*end, "close", 560, 300, depth + 24);
    // Keeps the close-up's total and bars from starting their routines until the stage shows it.
    end->SetActive(false);
    root.AddComponent<ZuUIL_Vote_Result>();
}

// ---------------------------------------------------------------- lifecycle

void ZuUIL_Vote_Result::_OnCreate() {
    pf::SceneObject* go = gameObject();
    _animator = pf::Ref<pf::Animator>(go->GetComponent<pf::Animator>());
    _stage.Bind(_animator.Get());
    _awardCharacterList.clear();
    if (pf::Transform* cards = go->transform()->Find("Character"))
        ZuObjectFinder::FindComponentsInchild(cards->gameObject(), _awardCharacterList);
    for (ZuUIL_Vote_Result_CharacterItem* card : _awardCharacterList) card->Init();
    vote_show::ForceFont(ZuObjectFinder::FindComponent(go, "VoteToralCount", _totalVoteLabel, false));
    ZuObjectFinder::FindComponent(go, "win_text", _winTextLabel, false);
    if (pf::Transform* end = go->transform()->Find("end")) {
        pf::SceneObject* endObj = end->gameObject();
        // Needed only to force the font; the total's own component keeps the reference it counts
        // with.
        pf::Ref<pf::ui::Label> total;
        vote_show::ForceFont(ZuObjectFinder::FindComponent(endObj, "totalVote", total, false));
        ZuObjectFinder::FindComponent(endObj, "character", _winnerTexture, false);
        ZuObjectFinder::FindComponent(endObj, "name", _winnerNameLabel, false);
        ZuObjectFinder::FindComponent(endObj, "BG_Effect", _particleSystem, false);
    }
    // The click handler can outlive the screen, so it holds a Ref and tests it before use.
    pf::Ref<ZuUIL_Vote_Result> self(this);
    ZuUIButton::EventClick(go, "Skip", [self] {
        if (self) self->OnClickSkipButton();
    }, ZuE_SOUND_FX_TYPE::UI_BTN);
    _closeButton = pf::Ref<pf::SceneObject>(
        ZuUIButton::EventClick(go, "close", [] { ZuUIManager::Instance().OnBack(); }, ZuE_SOUND_FX_TYPE::UI_POPUP_CLOSE));
}

// Clears the stage and any routine of an earlier visit, including a start timer still waiting,
// then requests the result and starts a new timer. An empty reply sends the player to the lobby.
void ZuUIL_Vote_Result::_ChangeScene(ZuE_UI_PART) {
    _stage.Reset();
    StopAllRoutines();
    pf::Ref<ZuUIL_Vote_Result> self(this);
    VoteApi::RequestFinalResult([self](const std::optional<RequestDelegateError>&, const VoteApi::VoteResultEffectList& reply) {
        if (!self) return;
        if (reply.voteResultEffectList.empty()) {
            ZuLogger::SimpleTraceError("voteResultEffectList is Null or Count Zero");
            ZuUIManager::Instance().ChangeScene(ZuE_UI_SCENE::L_Lobby, ZuE_UI_PART::None);
            return;
        }
        // A copy is needed because the reply is const and SetData rewrites its vote counts in
        // place.
        std::vector<VoteResultEffect> list = reply.voteResultEffectList;
        self->SetData(list);
    });
    StartRoutine(DelayedStart(), "DelayedStart");
}

pf::Routine ZuUIL_Vote_Result::DelayedStart() {
    co_await pf::WaitForSeconds(START_DELAY);
    StartAnimation();
}

// Silences the show and hands the music back to the lobby, with the player's chosen track or
// "Lobby_Bgm" when there is no player or inventory manager. Dropping the winner's card makes
// LateUpdate fall back to day 1.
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

// Back has two meanings. While the count runs it acts as the skip button and returns true; once
// the close button is visible or the animator is in "End" it returns false and leaves the press to
// the caller, which is also the path the close button takes.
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
    const std::vector<VoteResultEffect*> days = vote_show::RecordsOf(list, ResultType::VOTE_ING);
    std::map<std::int32_t, std::int64_t> running;
    std::map<std::int32_t, ZuVoteCurve> curves;
    for (VoteResultEffect* r : days) {
        std::int64_t& sum = running[r->characterClass];
        sum += r->voteCount;
        // The record's field is 32 bits wide, so the sum is clamped to fit, while the curve keeps
        // the full 64-bit value. Daily votes of 100, 150 and 50 leave records of 100, 250 and 300
        // and a curve of 0, 100, 250, 300.
        r->voteCount = static_cast<std::int32_t>(std::clamp<std::int64_t>(sum, std::numeric_limits<std::int32_t>::min(),
                                                                          std::numeric_limits<std::int32_t>::max()));
        ZuVoteCurve& curve = curves[r->characterClass];
        // The leading zero makes the index equal the day number and gives day 1 a value to count
        // from.
        if (curve.empty()) curve.push_back(0);
        curve.push_back(sum);
    }

    // Ranking by the tenth day, ties in the reply's order.
    const std::vector<const VoteResultEffect*> ranking = vote_show::RankedByLastDay(list, LAST_DAY);
    for (ZuUIL_Vote_Result_CharacterItem* card : _awardCharacterList) card->Unbind();
    for (std::size_t i = 0; i < ranking.size(); ++i) {
        const std::int32_t c = ranking[i]->characterClass;
        const auto found = curves.find(c);
        // A ranked character without daily records gets a curve holding just 0, so the back()
        // calls below have an entry to read.
        auto curve = std::make_shared<const ZuVoteCurve>(found != curves.end() ? found->second : ZuVoteCurve{0});
        // The list is searched by hand because it keeps ranking order; a class that comes up again
        // replaces its curve and keeps its first place.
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
        // Stays empty when the winner is not among the cards.
        if (!_cacheWinnerItem && c == _voteWinner) _cacheWinnerItem = pf::Ref<ZuUIL_Vote_Result_CharacterItem>(card);
        card->SetData(winnerCurve, OwnTotal(c));
    }

    // The winner's phases.
    _winnerTotalVoteCount = 0.0;
    const std::vector<VoteResultEffect*> phases = vote_show::RecordsOf(list, ResultType::VOTE_END);
    for (const VoteResultEffect* r : phases) {
        // The reply counts phases from 1 and the bars from 0, so order 2 is stored under key 1 and
        // read by "Graph2".
        _winnerAwardDic[r->order - 1] = r->rank;
        _winnerVoteDic[r->order - 1] = r->voteCount;
        _winnerTotalVoteCount += r->voteCount;
    }
    SetWinCharacter(_voteWinner);
}

// A character not in the result has a total of 0, which makes LateUpdate cut any count reported
// for it to 0.
double ZuUIL_Vote_Result::OwnTotal(std::int32_t characterClass) const {
    for (const auto& [c, curve] : _voteResultDic)
        if (c == characterClass) return static_cast<double>(curve->back());
    return 0.0;
}

void ZuUIL_Vote_Result::SetWinCharacter(std::int32_t characterClass) {
    if (pf::ui::TextureWidget* picture = _winnerTexture.Get()) {
        picture->SetMainTexture(VoteResultPicture(vote_show::Numbered("AwardFinalCharacter_", characterClass)));
        picture->MakePixelPerfect();
    }
    if (pf::ui::Label* name = _winnerNameLabel.Get(); name && name->Text().empty())
        name->SetText(vote_show::FullName(characterClass));
    ZuUIComponent::SetLabel(_winTextLabel.Get(), vote_show::SeasonTitle(characterClass));
}

std::int64_t ZuUIL_Vote_Result::GetWinnerPhaseVoteCount(int phaseIndex) const {
    const auto found = _winnerVoteDic.find(phaseIndex);
    return found == _winnerVoteDic.end() ? 0 : found->second;
}

// A phase without a record gives 0, as does its vote count.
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

void ZuUIL_Vote_Result::StartAnimation() { _stage.Start(); }

void ZuUIL_Vote_Result::PlayAnimation(const std::string& name) { _stage.Play(name); }

// Sounds and card counts are stopped before the stage skips, so no card can report another value
// or open the result by itself afterwards.
void ZuUIL_Vote_Result::OnClickSkipButton() {
    vote_show::StopShowSounds();
    for (ZuUIL_Vote_Result_CharacterItem* card : _awardCharacterList) card->StopAllRoutines();
    _stage.Skip(*this);
}

void ZuUIL_Vote_Result::BeginResult() { _stage.BeginResult(*this); }

void ZuUIL_Vote_Result::reset() {
    for (ZuUIL_Vote_Result_CharacterItem* card : _awardCharacterList) {
        // Routines stop before the colour and label are restored; a count still running would
        // write over the "0".
        card->StopAllRoutines();
        card->SetColor(pf::Color{1.f, 1.f, 1.f, 1.f});
        card->SetLabel("0");
    }
    _characterVoteCountingDic.clear();
    ZuUIComponent::SetLabel(_totalVoteLabel.Get(), "0");
    _day = 1;
    if (pf::ParticleSystem* particle = _particleSystem.Get()) {
        particle->Stop();
        // Stop only ends the emission, so Clear is needed to remove particles already on screen.
        particle->Clear();
    }
}

// Starts all cards together, which keeps them in step on the shared curve. SetData must have run
// first, since a card without a curve does not count.
void ZuUIL_Vote_Result::votestart() {
    for (ZuUIL_Vote_Result_CharacterItem* card : _awardCharacterList) card->StartVote();
}

void ZuUIL_Vote_Result::soundfx(int effect) { vote_show::PlayFx(effect); }

void ZuUIL_Vote_Result::playfx() {
    if (pf::ParticleSystem* particle = _particleSystem.Get()) particle->Play();
}

void ZuUIL_Vote_Result::playvoice() { vote_show::PlayWinVoice(_voteWinnerSkinCode); }

// The length follows DAY_DURATION, so changing the length of a day changes the heartbeat with it.
void ZuUIL_Vote_Result::ring() { StartRoutine(vote_show::HeartBeat(DAY_DURATION * 11), "ring"); }
void ZuUIL_Vote_Result::ringring() { StartRoutine(vote_show::NumberRings(), "ringring"); }

// Caps each reported count at the character's own total before summing, since a running count can
// pass that total before its card settles. A tally of 195 against a total of 180 adds only 180 to
// the headline figure.
void ZuUIL_Vote_Result::LateUpdate() {
    for (auto& [c, count] : _characterVoteCountingDic) {
        const double own = OwnTotal(c);
        if (static_cast<double>(count) > own) count = Whole(own);
    }
    const ZuUIL_Vote_Result_CharacterItem* winner = _cacheWinnerItem.Get();
    // The winner's card sets the day because its count follows its own curve to the end, while
    // other cards may stop days earlier. Without such a card the day stays at 1.
    _day = winner ? winner->GetCurrentDay() : 1;
    std::int64_t sum = 0;
    for (const auto& [c, count] : _characterVoteCountingDic) sum += count;
    ZuUIComponent::SetLabel(_totalVoteLabel.Get(), StringUtil::GetNumberToDigit(sum));
}
