/*
 * Turns a list of vote records into three daily curves and six phase results, then plays them as a
 * timed show. SetData opens the panel and fills the shared state; after a delay the stage's
 * animation calls back into votestart, and each card counts day by day in its own routine. Cards
 * write their running counts into the panel, whose LateUpdate caps and sums them and copies the
 * leader's day for the day counter. When the leader stops, control returns to the stage through
 * BeginResult. The bars and the total under "end" read the phase results when they are enabled, so
 * SetData must have filled them by then.
 */
#include "features/events/vote/Award_Master.h"

#include <algorithm>
#include <numeric>

#include "core/app/ZuObjectFinder.h"
#include "core/config/ModelEnums.h"
#include "core/sound/ZuSoundManager.h"
#include "core/text/LocalizationDB.h"
#include "core/text/StringUtil.h"
#include "data/tables/CharacterDB.h"
#include "data/tables/GameDB.h"
#include "features/events/vote/ZuUIL_Vote_Result.h"
#include "platform/engine/Animator.h"
#include "platform/engine/AnimatorController.h"
#include "platform/engine/Font.h"
#include "platform/engine/ParticleSystem.h"
#include "platform/engine/Resources.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Texture.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/engine/Wait.h"
#include "platform/lib/EnumTable.h"
#include "platform/lib/TextUtil.h"
#include "platform/ui/Label.h"
#include "platform/ui/Panel.h"
#include "platform/ui/TextureWidget.h"
#include "ui/TemplateParts.h"
#include "ui/ZuUIComponent.h"
#include "ui/studio/OvikTweenButton.h"

namespace {

using AwardResultType = VoteResultEffect::VoteResultType;
using vote_show::Whole;

constexpr pf::Color32 kAwardGrey{61, 61, 61, 255};
constexpr float kAwardCountSeconds = 3.2f;
constexpr float kAwardGraphSpeed = 1.f;

void AwardPicture(pf::ui::TextureWidget* widget, const std::string& name) {
    if (!widget) return;
    // The texture is set before the resize because the pixel-perfect size is worked out from it.
    widget->SetMainTexture(pf::Resources::Load<pf::Texture>(name));
    widget->MakePixelPerfect();
}

Award_Master* AwardPanel() { return Award_Master::inst(); }

// Builds the controller on first use and shares it afterwards; an empty Ref leads to a new build.
pf::AnimatorController* AwardController() {
    static pf::Ref<pf::AnimatorController> cached;
    if (!cached)
        cached = pf::Ref<pf::AnimatorController>(
            vote_show::BuildShowController(Award_Master::TEMPLATE_NAME, "Award_", {"Character"}, false));
    return cached.Get();
}

} // namespace

// ---------------------------------------------------------------- a card

void Award_Character::SetData(int index) {
    idx = index;
    Award_Master* panel = AwardPanel();
    if (!panel) return;
    const std::vector<std::int64_t>* own = panel->GetVoteResult(index);
    // Day 10 sits at index 10, so the curve needs at least 11 entries; a shorter or absent one
    // gives 0.
    myvote = own && own->size() > static_cast<std::size_t>(Award_Master::LAST_DAY)
                 ? static_cast<double>((*own)[Award_Master::LAST_DAY])
                 : 0.0;
    // The leader is recognised by object name, which is why the cards under "Character" need
    // distinct names.
    const bool first = panel->IsEqualFor1stAwardObjName(gameObject()->Name());
    vote = first && own ? *own : panel->kingvote;
    duration = panel->duration;
    stopped = false;
}

void Award_Character::startvote() {
    // Ends a count still running, so that two routines never write the same label.
    StopAllRoutines();
    stopped = false;
    StartRoutine(votestart(1), "votestart");
}

// Counts one day, from vote[day - 1] to vote[day], then starts itself again for the next day. Ten
// days at the default duration of 0.5 take about 5 seconds. An empty curve, a day outside it or a
// duration of 0 ends the count without a stop.
pf::Routine Award_Character::votestart(int day) {
    days = day;
    Award_Master* panel = AwardPanel();
    if (!panel || day < 1 || static_cast<std::size_t>(day) >= vote.size() || duration <= 0.f) co_return;
    const double target = static_cast<double>(vote[static_cast<std::size_t>(day)]);
    bool passed = false;
    // The limit is the card's own tenth-day value, while the start and target come from the curve
    // it counts. With an own value of 300 and a leader's day running from 280 to 320, the limit
    // falls inside that day. The panel is fetched again at each step, so a panel that is gone gets
    // no update.
    co_await vote_show::CountDay(
        static_cast<double>(vote[static_cast<std::size_t>(day - 1)]), target, duration, myvote,
        [this](double value) {
            if (Award_Master* shown = AwardPanel()) shown->UpdateAwardVoteLabel(idx, Whole(value));
        },
        &passed);
    // stopcount has just stopped the card's routines, this one included, so it must return here
    // and not go on to the next day.
    if (passed) {
        stopcount();
        co_return;
    }
    // Day 9 is the last to start a successor, which counts up to index 10.
    if (days <= Award_Master::LAST_DAY - 1 && static_cast<std::size_t>(days + 1) < vote.size()) {
        StartRoutine(votestart(days + 1), "votestart");
        co_return;
    }
    // The last day: a count that landed exactly on its own value stops too.
    if (target >= myvote) stopcount();
}

// Freezes the card on its own final value. The card in first place passes control on to the
// result; the others are greyed and stamped.
void Award_Character::stopcount() {
    // Must come before voteresult is started below, or it would stop that routine too.
    StopAllRoutines();
    stopped = true;
    Award_Master* panel = AwardPanel();
    const bool first = panel && panel->IsEqualFor1stAwardObjName(gameObject()->Name());
    if (!first) {
        if (pf::ui::TextureWidget* picture = tex.Get()) picture->SetColor32(kAwardGrey);
        ZuSoundManager::Instance().PlayFx(ZuE_SOUND_FX_TYPE::WAITROOM_STAMP);
    }
    if (panel) {
        // Writes the exact own value over the last counted one, which may lie past it. This label
        // call does not store the count, so SetVote does it separately for the panel's sum.
        panel->UpdateAwardVoteLabel_Simple(idx, std::to_string(Whole(myvote)));
        panel->SetVote(idx, Whole(myvote));
    }
    if (first) StartRoutine(voteresult(), "voteresult");
}

pf::Routine Award_Character::voteresult() {
    if (Award_Master* panel = AwardPanel()) panel->BeginResult();
    co_return;
}

// Applies fill on each update, so a change to the field shows without a further call. It relies on
// the picture being of the Filled type set in the template.
void Award_Character::Update() {
    if (pf::ui::TextureWidget* picture = tex.Get()) picture->SetFillAmount(fill);
}

// ---------------------------------------------------------------- day counter, total, bars, font

void Award_Days::Awake() { days = pf::Ref<pf::ui::Label>(gameObject()->GetComponent<pf::ui::Label>()); }

void Award_Days::Update() {
    const Award_Master* panel = AwardPanel();
    // The 0 that SetData writes falls outside this range, so the label keeps its text until
    // LateUpdate brings in the leader's day.
    if (panel && panel->days >= 1 && panel->days <= Award_Master::LAST_DAY)
        ZuUIComponent::SetLabel(days.Get(), std::to_string(panel->days));
}

// Puts both the panel's day and the label back to 1, so the next showing does not begin on the old
// last day.
void Award_Days::OnDisable() {
    if (Award_Master* panel = Award_Master::Instance()) panel->days = 1;
    ZuUIComponent::SetLabel(days.Get(), "1");
}

void Award_TotalVote::Awake() { total_text = pf::Ref<pf::ui::Label>(gameObject()->GetComponent<pf::ui::Label>()); }
// The count starts each time the object is enabled, which ties it to "end" being shown; OnDisable
// sets the label back to 0 for the next time.
void Award_TotalVote::OnEnable() { StartRoutine("totalvalue"); }
void Award_TotalVote::OnDisable() { ZuUIComponent::SetLabel(total_text.Get(), "0"); }

pf::Routine Award_TotalVote::totalvalue() {
    const Award_Master* panel = AwardPanel();
    co_await vote_show::CountUp(total_text, panel ? panel->champ_totalvote : 0.0, kAwardCountSeconds);
}

void Award_EndGraph::Awake() { vote_show::FindBarParts(gameObject(), graph_tr, voteCount_label, rank_label); }

// Sets the start state before the bar grows: rank text filled in but hidden, bar width 0. A bar
// without a panel, or with a number outside 0 to 5, uses rank 0 and no votes.
void Award_EndGraph::OnEnable() {
    const Award_Master* panel = AwardPanel();
    const bool known = award_number >= 0 && award_number < Award_Master::PHASES;
    const int rank = panel && known ? panel->champ_award[static_cast<std::size_t>(award_number)] : 0;
    ZuUIComponent::SetLabel(rank_label.Get(), ZuUIL_Vote_Result_WinnerGraph::RankText(rank));
    if (pf::ui::Label* label = rank_label.Get()) label->gameObject()->SetActive(false);
    if (pf::Transform* bar = graph_tr.Get()) bar->SetLocalScale({0.f, 1.f, 1.f});
    StartRoutine("graphanimation");
}

void Award_EndGraph::OnDisable() {
    vote = 0.0;
    ZuUIComponent::SetLabel(voteCount_label.Get(), "0");
}

pf::Routine Award_EndGraph::graphanimation() {
    const Award_Master* panel = AwardPanel();
    const bool known = award_number >= 0 && award_number < Award_Master::PHASES;
    vote = panel && known ? panel->champ_vote[static_cast<std::size_t>(award_number)] : 0.0;
    // Kept as a percentage and turned back into a fraction for the bar: half of FULL_VOTES gives
    // 50 here and 0.5 in the call below.
    vote_per = vote / ZuUIL_Vote_Result_WinnerGraph::FULL_VOTES * 100.0;
    co_await vote_show::GrowBar(graph_tr, voteCount_label, rank_label, vote, vote_per * 0.01, speed, &vote_fin);
}

// Sets the font on the first enable only. The flag is raised before the load, so a font that fails
// to load is not tried again; a label assigned beforehand is kept.
void Award_Font::OnEnable() {
    if (_fontSet) return;
    _fontSet = true;
    if (!label) label = pf::Ref<pf::ui::Label>(gameObject()->GetComponent<pf::ui::Label>());
    if (pf::ui::Label* l = label.Get())
        if (pf::Font* font = pf::Resources::Load<pf::Font>(FONT)) l->SetTrueTypeFont(font);
}

// ---------------------------------------------------------------- template

void Award_Master::BuildTemplate(pf::SceneObject& root) {
    using dw::templates::Caption;
    using dw::templates::Place;
    constexpr int depth = 30;
    // Panel and animator go on the root. The paths made below, such as "end/character" and
    // "blackbg/win_text", are looked up again in _OnCreate, so a renamed object leaves its field
    // empty.
    root.AddComponent<pf::ui::Panel>();
    root.AddComponent<pf::Animator>()->SetRuntimeAnimatorController(AwardController());
    pf::SceneObject* cards = Place(root, "Character", 0, 40);
    for (int i = 0; i < CARDS; ++i) {
        // Gives Character1 to Character3 at x -360, 0 and 360.
        pf::SceneObject* card = Place(*cards, ("Character" + std::to_string(i + 1)).c_str(), -360.f + 360.f * i, 0);
        auto* picture = card->AddComponent<pf::ui::TextureWidget>();
        picture->SetDepth(depth);
        picture->SetType(pf::ui::SpriteType::Filled);
        Caption(*card, "Label", 0, -200, depth + 2);
        card->AddComponent<Award_Character>();
    }
    Caption(root, "totalvote", 0, 300, depth + 2);
    Caption(root, "Days", -500, 300, depth + 2);
    root.transform()->Find("Days")->gameObject()->AddComponent<Award_Days>();
    Caption(*Place(root, "blackbg", 0, 0), "win_text", 0, 250, depth + 2);
    pf::SceneObject* end = Place(root, "end", 0, 0);
    Place(*end, "character", -300, 0)->AddComponent<pf::ui::TextureWidget>()->SetDepth(depth + 21);
    Caption(*end, "name", -300, -250, depth + 22);
    Caption(*end, "totalvote", 200, 250, depth + 22);
    end->transform()->Find("totalvote")->gameObject()->AddComponent<Award_TotalVote>();
    Place(*end, "BG_Effect", 0, 0)->AddComponent<pf::ParticleSystem>();
    for (int i = 0; i < PHASES; ++i) {
        // Graph1 to Graph6 go down in steps of 70, from y 200 to -150.
        pf::SceneObject* graph = Place(*end, ("Graph" + std::to_string(i + 1)).c_str(), 200, 200.f - 70.f * i);
        Place(*graph, "graph", 0, 0)->AddComponent<pf::ui::TextureWidget>()->SetDepth(depth + 22);
        Caption(*graph, "value", 300, 0, depth + 23);
        Caption(*graph, "rank", -100, 0, depth + 23);
        graph->transform()->Find("rank")->gameObject()->AddComponent<Award_Font>();
        graph->transform()->Find("rank")->gameObject()->SetActive(false);
        auto* bar = graph->AddComponent<Award_EndGraph>();
        // Zero-based, matching champ_vote and champ_award: Graph1 reads index 0, which holds the
        // phase of order 1.
        bar->award_number = i;
        bar->speed = kAwardGraphSpeed;
    }
    pf::SceneObject* close = Place(*end, "close_tex", 560, 300);
    close->AddComponent<pf::ui::TextureWidget>()->SetDepth(depth + 24);
    close->AddComponent<OvikTweenButton>();
    // Hidden until the result, since the bars and the total begin their animations on being
    // enabled.
    end->SetActive(false);
    root.AddComponent<Award_Master>()->particle =
        pf::Ref<pf::ParticleSystem>(end->transform()->Find("BG_Effect")->gameObject()->GetComponent<pf::ParticleSystem>());
}

// Finds the children by path and hands the animator to the stage. Most lookups are guarded, so an
// absent object just leaves its part out.
void Award_Master::_OnCreate() {
    pf::SceneObject* go = gameObject();
    anim = pf::Ref<pf::Animator>(go->GetComponent<pf::Animator>());
    _stage.Bind(anim.Get());
    award_characters.clear();
    if (pf::Transform* cards = go->transform()->Find("Character"))
        ZuObjectFinder::FindComponentsInchild(cards->gameObject(), award_characters);
    for (std::size_t i = 0; i < award_characters.size(); ++i) {
        Award_Character* card = award_characters[i];
        // A card's index is its place in this list, and the same index selects its curve, its
        // stored count and its label.
        card->idx = static_cast<int>(i);
        card->tex = pf::Ref<pf::ui::TextureWidget>(card->gameObject()->GetComponent<pf::ui::TextureWidget>());
        ZuObjectFinder::FindComponentInChild(card->gameObject(), card->label, false);
        vote_show::ForceFont(card->label.Get());
    }
    ZuObjectFinder::FindComponent(go, "totalvote", totalvote_label, false);
    vote_show::ForceFont(totalvote_label.Get());
    if (pf::Transform* win = go->transform()->Find("blackbg/win_text"))
        wintext_label = pf::Ref<pf::ui::Label>(win->gameObject()->GetComponent<pf::ui::Label>());
    if (pf::Transform* picture = go->transform()->Find("end/character"))
        subject_cha_texture = pf::Ref<pf::ui::TextureWidget>(picture->gameObject()->GetComponent<pf::ui::TextureWidget>());
    if (pf::Transform* name = go->transform()->Find("end/name")) {
        subject_name_label = pf::Ref<pf::ui::Label>(name->gameObject()->GetComponent<pf::ui::Label>());
        vote_show::ForceFont(subject_name_label.Get());
    }
    if (pf::Transform* total = go->transform()->Find("end/totalvote"))
        vote_show::ForceFont(total->gameObject()->GetComponent<pf::ui::Label>());
    if (pf::Transform* close = go->transform()->Find("end/close_tex")) {
        close_btn_obj = pf::Ref<pf::SceneObject>(close->gameObject());
        if (auto* button = close->gameObject()->GetComponent<OvikTweenButton>()) {
            // The callback tests a Ref to the panel before it closes it.
            pf::Ref<Award_Master> self(this);
            button->SetClickCallback(pf::ui::EventDelegate([self] {
                if (self) self->close();
            }));
        }
    }
}

// ---------------------------------------------------------------- the result

void Award_Master::SetData(const std::vector<VoteResultEffect>& list) {
    open();
    days = 0;
    character_votes.fill(0);
    vote_results.clear();
    kingvote.clear();
    _stage.Reset();

    const std::vector<const VoteResultEffect*> ranking = vote_show::RankedByLastDay(list, LAST_DAY);
    const auto days_ = vote_show::RecordsOf(list, AwardResultType::VOTE_ING);
    const std::size_t cards = std::min<std::size_t>(award_characters.size(), CARDS);
    for (std::size_t i = 0; i < ranking.size() && i < cards; ++i) {
        // The leading 0 makes the index equal to the day and gives day 1 a value to count from:
        // counts of 120 and 300 become {0, 120, 300}. Records are appended in the order RecordsOf
        // returns them, so that order has to be by day.
        std::vector<std::int64_t> curve{0};
        for (const VoteResultEffect* r : days_)
            if (r->characterClass == ranking[i]->characterClass) curve.push_back(r->voteCount);
        vote_results.push_back(std::move(curve));
        if (Award_Character* card = award_characters[i])
            AwardPicture(card->tex.Get(),
                         vote_show::Numbered("Award/texture/AwardCharacterCard_", ranking[i]->characterClass));
    }

    // Placement by the tenth day; the ranking's order settles ties.
    const bool placeable = vote_results.size() == static_cast<std::size_t>(CARDS) &&
                           std::all_of(vote_results.begin(), vote_results.end(),
                                       [](const auto& c) { return c.size() > static_cast<std::size_t>(LAST_DAY); });
    // With no first place, no card passes the leader test and LateUpdate leaves days alone.
    for (auto& place : award_objs) place = {};
    // Needs three curves that reach day 10, hence 11 entries each; this also makes the fixed
    // indices below valid.
    if (placeable) {
        std::array<int, CARDS> order{0, 1, 2};
        // Tenth-day values of 500, 800 and 800 give the order {1, 2, 0}: card 1 leads, card 2 is
        // second and card 0 third.
        std::stable_sort(order.begin(), order.end(), [&](int a, int b) {
            return vote_results[static_cast<std::size_t>(a)][LAST_DAY] > vote_results[static_cast<std::size_t>(b)][LAST_DAY];
        });
        // Places and kingvote are settled before the cards' SetData, which reads both to choose
        // the curve each card counts.
        for (int place = 0; place < CARDS; ++place) SetAwardObj(place, order[static_cast<std::size_t>(place)]);
        kingvote = vote_results[static_cast<std::size_t>(order[0])];
        for (std::size_t i = 0; i < cards; ++i) award_characters[i]->SetData(static_cast<int>(i));
    } else {
        // An empty curve makes votestart return at once, so no card counts numbers from an earlier
        // result.
        for (Award_Character* card : award_characters) card->vote.clear();
    }

    const auto phases = vote_show::RecordsOf(list, AwardResultType::VOTE_END);
    // Searches the list as received, so the winner does not depend on how RecordsOf orders the
    // phases.
    const auto firstPhase = std::find_if(list.begin(), list.end(), [](const VoteResultEffect& r) {
        return r.voteResultType == AwardResultType::VOTE_END;
    });
    subject_num = firstPhase == list.end() ? 0 : firstPhase->characterClass;
    champ_vote.fill(0.0);
    champ_award.fill(0);
    champ_totalvote = 0.0;
    for (const VoteResultEffect* r : phases) {
        // Phase order runs from 1 and the arrays from 0, so order 6 lands in index 5. A phase
        // without a record keeps 0.
        if (r->order >= 1 && r->order <= PHASES) {
            champ_award[static_cast<std::size_t>(r->order - 1)] = r->rank;
            champ_vote[static_cast<std::size_t>(r->order - 1)] = r->voteCount;
        }
        champ_totalvote += r->voteCount;
    }
    if (subject_num != 0) {
        AwardPicture(subject_cha_texture.Get(), vote_show::Numbered("Award/texture/AwardFinalCharacter_", subject_num));
        SetFinalCharacterInfo(subject_num);
    }
}

void Award_Master::SetFinalCharacterInfo(std::int32_t characterNumber) {
    ZuUIComponent::SetLabel(subject_name_label.Get(), vote_show::FullName(characterNumber));
    ZuUIComponent::SetLabel(wintext_label.Get(), vote_show::SeasonTitle(characterNumber));
}

// Returns null for an index with no curve. The pointer refers into vote_results and holds only
// until the next SetData clears it, so cards copy the curve.
const std::vector<std::int64_t>* Award_Master::GetVoteResult(int index) const {
    if (index < 0 || static_cast<std::size_t>(index) >= vote_results.size()) return nullptr;
    return &vote_results[static_cast<std::size_t>(index)];
}

void Award_Master::SetVote(int index, std::int64_t count) {
    if (index >= 0 && index < CARDS) character_votes[static_cast<std::size_t>(index)] = count;
}

// Used for each step of a running count: stores the number for the sum and shows it formatted.
void Award_Master::UpdateAwardVoteLabel(int index, std::int64_t count) {
    SetVote(index, count);
    UpdateAwardVoteLabel_Simple(index, StringUtil::GetNumberToDigit(count));
}

void Award_Master::UpdateAwardVoteLabel_Simple(int index, const std::string& text) {
    if (index >= 0 && static_cast<std::size_t>(index) < award_characters.size())
        ZuUIComponent::SetLabel(award_characters[static_cast<std::size_t>(index)]->label.Get(), text);
}

// Ignores a place or card outside its range and leaves that place as it was.
void Award_Master::SetAwardObj(int place, int cardIndex) {
    if (place < 0 || place >= CARDS || cardIndex < 0 || static_cast<std::size_t>(cardIndex) >= award_characters.size())
        return;
    award_objs[static_cast<std::size_t>(place)] =
        pf::Ref<pf::SceneObject>(award_characters[static_cast<std::size_t>(cardIndex)]->gameObject());
}

// False while no first place is set, so without a leader every card is treated as an ordinary one.
bool Award_Master::IsEqualFor1stAwardObjName(const std::string& name) const {
    const pf::SceneObject* first = award_objs[0].Get();
    return first && first->Name() == name;
}

// ---------------------------------------------------------------- the show

void Award_Master::OnOpened() { StartRoutine(DelayedStart(), "DelayedStart"); }

// The one-second wait also lets the SetData call that opened the panel finish before the animation
// asks for any counts.
pf::Routine Award_Master::DelayedStart() {
    co_await pf::WaitForSeconds(START_DELAY);
    StartAnimation();
}

void Award_Master::StartAnimation() { _stage.Start(); }

void Award_Master::PlayAnimation(const std::string& name) { _stage.Play(name); }

// Each card owns its counting routine, so they are stopped card by card before the stage skips
// ahead; otherwise a late stop could still reach BeginResult.
void Award_Master::skip() {
    vote_show::StopShowSounds();
    for (Award_Character* card : award_characters) card->StopAllRoutines();
    _stage.Skip(*this);
}

void Award_Master::BeginResult() { _stage.BeginResult(*this); }

// Called from the animation; all the cards start together and so go through the days in step.
void Award_Master::votestart() {
    for (Award_Character* card : award_characters) card->startvote();
}

void Award_Master::soundfx(int effect) { vote_show::PlayFx(effect); }

void Award_Master::playfx() {
    if (pf::ParticleSystem* p = particle.Get()) p->Play();
}

void Award_Master::playvoice() {
    const CharacterDB* characters = GameDB::character();
    // Without a winner or a character table the voice is asked for with skin 0.
    const int skin = subject_num != 0 && characters ? characters->GetDefaultSkinType(subject_num) : 0;
    vote_show::PlayWinVoice(skin);
}

// At the default 0.5 this is 5.5, one day's duration longer than the ten-day count.
void Award_Master::ring() { StartRoutine(vote_show::HeartBeat(duration * 11), "ring"); }
void Award_Master::ringring() { StartRoutine(vote_show::NumberRings(), "ringring"); }

// Keeps the total and the shown day in line with the cards. It does nothing until there are three
// curves.
void Award_Master::LateUpdate() {
    if (vote_results.size() < static_cast<std::size_t>(CARDS)) return;
    std::int64_t sum = 0;
    for (std::size_t i = 0; i < static_cast<std::size_t>(CARDS); ++i) {
        const auto& curve = vote_results[i];
        // A trailing card counts the leader's curve and can step past its own result: at 340 with
        // a tenth day of 300 it adds 300. The cap keeps the total from running over.
        if (curve.size() > static_cast<std::size_t>(LAST_DAY)) character_votes[i] = std::min(character_votes[i], curve[LAST_DAY]);
        sum += character_votes[i];
    }
    ZuUIComponent::SetLabel(totalvote_label.Get(), StringUtil::GetNumberToDigit(sum));
    for (const Award_Character* card : award_characters)
        if (IsEqualFor1stAwardObjName(card->gameObject()->Name())) days = card->GetDays();
}

void Award_Master::ReturnBack() {
    // The button lies under "end", so the back key has no effect until the result part is shown.
    if (const pf::SceneObject* button = close_btn_obj.Get(); button && button->ActiveInHierarchy()) close();
}

// Clears the show before the lobby music starts again, then stops the sound effects.
void Award_Master::OnClosed() {
    reset();
    ZuSoundManager::Instance().PlayBgm(ZuE_LobbyBgmType::LOBBY);
    ZuSoundManager::Instance().StopFx();
}

// Returns the panel to its resting look so it can be opened again: counts and labels at 0, greyed
// cards white, day 1.
void Award_Master::reset() {
    // Covers the panel's own routines, such as the delayed start and the rings; the cards'
    // routines are stopped in the loop below.
    StopAllRoutines();
    character_votes.fill(0);
    for (Award_Character* card : award_characters) {
        card->StopAllRoutines();
        if (pf::ui::TextureWidget* picture = card->tex.Get()) picture->SetColor(pf::Color{1.f, 1.f, 1.f, 1.f});
        ZuUIComponent::SetLabel(card->label.Get(), "0");
    }
    ZuUIComponent::SetLabel(totalvote_label.Get(), "0");
    days = 1;
    if (pf::ParticleSystem* p = particle.Get()) {
        // Stop ends the emission, and Clear removes the particles still on screen.
        p->Stop();
        p->Clear();
    }
}
