#include "features/events/vote/Award_Master.h"

#include <algorithm>
#include <cstdio>
#include <limits>
#include <numeric>

#include "core/app/ZuObjectFinder.h"
#include "core/config/ModelEnums.h"
#include "core/sound/ZuSoundManager.h"
#include "core/text/LocalizationDB.h"
#include "core/text/StringUtil.h"
#include "data/tables/CharacterDB.h"
#include "data/tables/GameDB.h"
#include "features/events/vote/ZuUIL_Vote_Result.h"
#include "platform/engine/AnimationCurve.h"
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
#include "startup/TemplateParts.h"
#include "ui/ZuUIComponent.h"
#include "ui/studio/OvikTweenButton.h"

namespace {

using AwardResultType = VoteResultEffect::VoteResultType;

constexpr pf::Color32 kAwardGrey{61, 61, 61, 255};
constexpr float kAwardCountSeconds = 3.2f;
constexpr float kAwardGraphSpeed = 1.f;
constexpr int kAwardRingFx = 6;
constexpr float kAwardRingGap = 0.5f;

std::string AwardNumbered(const char* prefix, std::int32_t number) {
    char digits[16];
    std::snprintf(digits, sizeof digits, "%03d", static_cast<int>(number));
    return std::string(prefix) + digits;
}

std::int64_t AwardWhole(double value) {
    if (!(value > 0.0)) return 0;
    constexpr double kMax = static_cast<double>(std::numeric_limits<std::int64_t>::max());
    return value >= kMax ? std::numeric_limits<std::int64_t>::max() : static_cast<std::int64_t>(value);
}

void AwardForceFont(pf::ui::Label* label) {
    if (label && LocalizationDB::googleFont) label->SetTrueTypeFont(LocalizationDB::googleFont.Get());
}

void AwardPicture(pf::ui::TextureWidget* widget, const std::string& name) {
    if (!widget) return;
    widget->SetMainTexture(pf::Resources::Load<pf::Texture>(name));
    widget->MakePixelPerfect();
}

Award_Master* AwardPanel() { return Award_Master::inst(); }

pf::AnimationCurve AwardShown(bool shown) { return pf::AnimationCurve::Constant(0.f, 1.f, shown ? 1.f : 0.f); }

pf::AnimatorController* AwardController() {
    static pf::Ref<pf::AnimatorController> cached;
    if (cached) return cached.Get();
    auto* controller = pf::AnimatorController::Create(Award_Master::TEMPLATE_NAME);
    auto& layer = controller->Layer(0);
    auto* idle = pf::AnimationClip::Create("Award_Idle", 1.f);
    idle->SetCurve("end", "GameObject", "m_IsActive", AwardShown(false));
    idle->SetCurve("Character", "GameObject", "m_IsActive", AwardShown(true));
    layer.AddState("Idle", idle).defaultState = true;
    auto* start = pf::AnimationClip::Create("Award_Start", 1.f);
    start->SetCurve("end", "GameObject", "m_IsActive", AwardShown(false));
    start->SetCurve("Character", "GameObject", "m_IsActive", AwardShown(true));
    start->AddEvent(pf::AnimationEvent::At(0.f, "ring"));
    start->AddEvent(pf::AnimationEvent::At(0.5f, "votestart"));
    layer.AddState("Start", start);
    auto* end = pf::AnimationClip::Create("Award_End", 1.f);
    end->SetCurve("end", "GameObject", "m_IsActive", AwardShown(true));
    end->SetCurve("Character", "GameObject", "m_IsActive", AwardShown(false));
    end->AddEvent(pf::AnimationEvent::At(0.f, "ringring"));
    end->AddEvent(pf::AnimationEvent::At(0.1f, "playfx"));
    end->AddEvent(pf::AnimationEvent::At(0.3f, "playvoice"));
    layer.AddState("End", end);
    cached = pf::Ref<pf::AnimatorController>(controller);
    return cached.Get();
}

} // namespace

// ---------------------------------------------------------------- a card

void Award_Character::SetData(int index) {
    idx = index;
    Award_Master* panel = AwardPanel();
    if (!panel) return;
    const std::vector<std::int64_t>* own = panel->GetVoteResult(index);
    myvote = own && own->size() > static_cast<std::size_t>(Award_Master::LAST_DAY)
                 ? static_cast<double>((*own)[Award_Master::LAST_DAY])
                 : 0.0;
    const bool first = panel->IsEqualFor1stAwardObjName(gameObject()->Name());
    vote = first && own ? *own : panel->kingvote;
    duration = panel->duration;
    stopped = false;
}

void Award_Character::startvote() {
    StopAllRoutines();
    stopped = false;
    StartRoutine(votestart(1), "votestart");
}

pf::Routine Award_Character::votestart(int day) {
    days = day;
    Award_Master* panel = AwardPanel();
    if (!panel || day < 1 || static_cast<std::size_t>(day) >= vote.size() || duration <= 0.f) co_return;
    double value = static_cast<double>(vote[static_cast<std::size_t>(day - 1)]);
    const double target = static_cast<double>(vote[static_cast<std::size_t>(day)]);
    const double rate = (target - value) / duration;
    while (value < target) {
        value += rate * pf::Time::DeltaTime();
        panel->UpdateAwardVoteLabel(idx, AwardWhole(value));
        if (value > myvote) {
            stopcount();
            co_return;
        }
        if (value >= target) break;
        co_await pf::NextFrame{};
    }
    panel->UpdateAwardVoteLabel(idx, AwardWhole(target));
    if (days <= Award_Master::LAST_DAY - 1 && static_cast<std::size_t>(days + 1) < vote.size()) {
        StartRoutine(votestart(days + 1), "votestart");
        co_return;
    }
    // The last day: a count that landed exactly on its own value stops too.
    if (target >= myvote) stopcount();
}

void Award_Character::stopcount() {
    StopAllRoutines();
    stopped = true;
    Award_Master* panel = AwardPanel();
    const bool first = panel && panel->IsEqualFor1stAwardObjName(gameObject()->Name());
    if (!first) {
        if (pf::ui::TextureWidget* picture = tex.Get()) picture->SetColor32(kAwardGrey);
        ZuSoundManager::Instance().PlayFx(ZuE_SOUND_FX_TYPE::WAITROOM_STAMP);
    }
    if (panel) {
        panel->UpdateAwardVoteLabel_Simple(idx, std::to_string(AwardWhole(myvote)));
        panel->SetVote(idx, AwardWhole(myvote));
    }
    if (first) StartRoutine(voteresult(), "voteresult");
}

pf::Routine Award_Character::voteresult() {
    if (Award_Master* panel = AwardPanel()) panel->BeginResult();
    co_return;
}

void Award_Character::Update() {
    if (pf::ui::TextureWidget* picture = tex.Get()) picture->SetFillAmount(fill);
}

// ---------------------------------------------------------------- day counter, total, bars, font

void Award_Days::Awake() { days = pf::Ref<pf::ui::Label>(gameObject()->GetComponent<pf::ui::Label>()); }

void Award_Days::Update() {
    const Award_Master* panel = AwardPanel();
    if (panel && panel->days >= 1 && panel->days <= Award_Master::LAST_DAY)
        ZuUIComponent::SetLabel(days.Get(), std::to_string(panel->days));
}

void Award_Days::OnDisable() {
    if (Award_Master* panel = Award_Master::Instance()) panel->days = 1;
    ZuUIComponent::SetLabel(days.Get(), "1");
}

void Award_TotalVote::Awake() { total_text = pf::Ref<pf::ui::Label>(gameObject()->GetComponent<pf::ui::Label>()); }
void Award_TotalVote::OnEnable() { StartRoutine("totalvalue"); }
void Award_TotalVote::OnDisable() { ZuUIComponent::SetLabel(total_text.Get(), "0"); }

pf::Routine Award_TotalVote::totalvalue() {
    const Award_Master* panel = AwardPanel();
    const double target = panel ? panel->champ_totalvote : 0.0;
    const double rate = target / kAwardCountSeconds;
    double value = 0.0;
    while (value < target) {
        value += rate * pf::Time::DeltaTime();
        ZuUIComponent::SetLabel(total_text.Get(), StringUtil::GetNumberToDigit(AwardWhole(std::min(value, target))));
        co_await pf::NextFrame{};
    }
    ZuUIComponent::SetLabel(total_text.Get(), StringUtil::GetNumberToDigit(AwardWhole(target)));
}

void Award_EndGraph::Awake() {
    pf::SceneObject* go = gameObject();
    graph_tr = pf::Ref<pf::Transform>(go->transform()->Find("graph"));
    ZuObjectFinder::FindComponent(go, "value", voteCount_label, false);
    ZuObjectFinder::FindComponent(go, "rank", rank_label, false);
}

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
    vote_per = vote / ZuUIL_Vote_Result_WinnerGraph::FULL_VOTES * 100.0;
    const double targetWidth = vote_per * 0.01;
    if (speed > 0.f) {
        double width = 0.0;
        double count = 0.0;
        while (width < targetWidth) {
            const float dt = pf::Time::DeltaTime();
            width += targetWidth / speed * dt;
            if (pf::Transform* bar = graph_tr.Get())
                bar->SetLocalScale({width > 1.0 ? 1.f : static_cast<float>(width), 1.f, 1.f});
            count += vote / speed * dt;
            vote_fin = AwardWhole(std::min(count, vote));
            ZuUIComponent::SetLabel(voteCount_label.Get(), StringUtil::GetNumberToDigit(vote_fin));
            co_await pf::NextFrame{};
        }
    } else if (pf::Transform* bar = graph_tr.Get()) {
        bar->SetLocalScale({targetWidth > 1.0 ? 1.f : static_cast<float>(targetWidth), 1.f, 1.f});
    }
    vote_fin = AwardWhole(vote);
    ZuUIComponent::SetLabel(voteCount_label.Get(), vote_fin == 0 ? std::string() : StringUtil::GetNumberToDigit(vote_fin));
    if (pf::ui::Label* label = rank_label.Get()) label->gameObject()->SetActive(true);
}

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
    root.AddComponent<pf::ui::Panel>();
    root.AddComponent<pf::Animator>()->SetRuntimeAnimatorController(AwardController());
    pf::SceneObject* cards = Place(root, "Character", 0, 40);
    for (int i = 0; i < CARDS; ++i) {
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
        pf::SceneObject* graph = Place(*end, ("Graph" + std::to_string(i + 1)).c_str(), 200, 200.f - 70.f * i);
        Place(*graph, "graph", 0, 0)->AddComponent<pf::ui::TextureWidget>()->SetDepth(depth + 22);
        Caption(*graph, "value", 300, 0, depth + 23);
        Caption(*graph, "rank", -100, 0, depth + 23);
        graph->transform()->Find("rank")->gameObject()->AddComponent<Award_Font>();
        graph->transform()->Find("rank")->gameObject()->SetActive(false);
        auto* bar = graph->AddComponent<Award_EndGraph>();
        bar->award_number = i;
        bar->speed = kAwardGraphSpeed;
    }
    pf::SceneObject* close = Place(*end, "close_tex", 560, 300);
    close->AddComponent<pf::ui::TextureWidget>()->SetDepth(depth + 24);
    close->AddComponent<OvikTweenButton>();
    end->SetActive(false);
    root.AddComponent<Award_Master>()->particle =
        pf::Ref<pf::ParticleSystem>(end->transform()->Find("BG_Effect")->gameObject()->GetComponent<pf::ParticleSystem>());
}

void Award_Master::_OnCreate() {
    pf::SceneObject* go = gameObject();
    anim = pf::Ref<pf::Animator>(go->GetComponent<pf::Animator>());
    award_characters.clear();
    if (pf::Transform* cards = go->transform()->Find("Character"))
        ZuObjectFinder::FindComponentsInchild(cards->gameObject(), award_characters);
    for (std::size_t i = 0; i < award_characters.size(); ++i) {
        Award_Character* card = award_characters[i];
        card->idx = static_cast<int>(i);
        card->tex = pf::Ref<pf::ui::TextureWidget>(card->gameObject()->GetComponent<pf::ui::TextureWidget>());
        ZuObjectFinder::FindComponentInChild(card->gameObject(), card->label, false);
        AwardForceFont(card->label.Get());
    }
    ZuObjectFinder::FindComponent(go, "totalvote", totalvote_label, false);
    AwardForceFont(totalvote_label.Get());
    if (pf::Transform* win = go->transform()->Find("blackbg/win_text"))
        wintext_label = pf::Ref<pf::ui::Label>(win->gameObject()->GetComponent<pf::ui::Label>());
    if (pf::Transform* picture = go->transform()->Find("end/character"))
        subject_cha_texture = pf::Ref<pf::ui::TextureWidget>(picture->gameObject()->GetComponent<pf::ui::TextureWidget>());
    if (pf::Transform* name = go->transform()->Find("end/name")) {
        subject_name_label = pf::Ref<pf::ui::Label>(name->gameObject()->GetComponent<pf::ui::Label>());
        AwardForceFont(subject_name_label.Get());
    }
    if (pf::Transform* total = go->transform()->Find("end/totalvote"))
        AwardForceFont(total->gameObject()->GetComponent<pf::ui::Label>());
    if (pf::Transform* close = go->transform()->Find("end/close_tex")) {
        close_btn_obj = pf::Ref<pf::SceneObject>(close->gameObject());
        if (auto* button = close->gameObject()->GetComponent<OvikTweenButton>()) {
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
    _endPlayed = false;
    _resultStarted = false;

    std::vector<const VoteResultEffect*> ranking;
    for (const VoteResultEffect& r : list)
        if (r.order == LAST_DAY) ranking.push_back(&r);
    std::stable_sort(ranking.begin(), ranking.end(), [](const auto* a, const auto* b) { return a->voteCount > b->voteCount; });
    std::vector<const VoteResultEffect*> days_;
    for (const VoteResultEffect& r : list)
        if (r.voteResultType == AwardResultType::VOTE_ING) days_.push_back(&r);
    std::stable_sort(days_.begin(), days_.end(), [](const auto* a, const auto* b) { return a->order < b->order; });
    const std::size_t cards = std::min<std::size_t>(award_characters.size(), CARDS);
    for (std::size_t i = 0; i < ranking.size() && i < cards; ++i) {
        std::vector<std::int64_t> curve{0};
        for (const VoteResultEffect* r : days_)
            if (r->characterClass == ranking[i]->characterClass) curve.push_back(r->voteCount);
        vote_results.push_back(std::move(curve));
        if (Award_Character* card = award_characters[i])
            AwardPicture(card->tex.Get(), AwardNumbered("Award/texture/AwardCharacterCard_", ranking[i]->characterClass));
    }

    // Placement by the tenth day; the ranking's order settles ties.
    const bool placeable = vote_results.size() == static_cast<std::size_t>(CARDS) &&
                           std::all_of(vote_results.begin(), vote_results.end(),
                                       [](const auto& c) { return c.size() > static_cast<std::size_t>(LAST_DAY); });
    for (auto& place : award_objs) place = {};
    if (placeable) {
        std::array<int, CARDS> order{0, 1, 2};
        std::stable_sort(order.begin(), order.end(), [&](int a, int b) {
            return vote_results[static_cast<std::size_t>(a)][LAST_DAY] > vote_results[static_cast<std::size_t>(b)][LAST_DAY];
        });
        for (int place = 0; place < CARDS; ++place) SetAwardObj(place, order[static_cast<std::size_t>(place)]);
        kingvote = vote_results[static_cast<std::size_t>(order[0])];
        for (std::size_t i = 0; i < cards; ++i) award_characters[i]->SetData(static_cast<int>(i));
    } else {
        for (Award_Character* card : award_characters) card->vote.clear();
    }

    std::vector<const VoteResultEffect*> phases;
    for (const VoteResultEffect& r : list)
        if (r.voteResultType == AwardResultType::VOTE_END) phases.push_back(&r);
    subject_num = phases.empty() ? 0 : phases.front()->characterClass;
    std::stable_sort(phases.begin(), phases.end(), [](const auto* a, const auto* b) { return a->order < b->order; });
    champ_vote.fill(0.0);
    champ_award.fill(0);
    champ_totalvote = 0.0;
    for (const VoteResultEffect* r : phases) {
        if (r->order >= 1 && r->order <= PHASES) {
            champ_award[static_cast<std::size_t>(r->order - 1)] = r->rank;
            champ_vote[static_cast<std::size_t>(r->order - 1)] = r->voteCount;
        }
        champ_totalvote += r->voteCount;
    }
    if (subject_num != 0) {
        AwardPicture(subject_cha_texture.Get(), AwardNumbered("Award/texture/AwardFinalCharacter_", subject_num));
        SetFinalCharacterInfo(subject_num);
    }
}

void Award_Master::SetFinalCharacterInfo(std::int32_t characterNumber) {
    ZuUIComponent::SetLabel(subject_name_label.Get(),
                            LocalizationDB::GetTextFromDB_Force(SupportLanguage::English,
                                                                AwardNumbered("Character/FullName/", characterNumber)));
    const auto enumerator = static_cast<Duskwarden::Model::ZuE_CharacterClass>(characterNumber);
    ZuUIComponent::SetLabel(wintext_label.Get(),
                            LocalizationDB::Dynamic("VOTE_SEASON_" +
                                                    pf::ToUpperInvariant(PfEnumTable(enumerator).ToString(enumerator))));
}

const std::vector<std::int64_t>* Award_Master::GetVoteResult(int index) const {
    if (index < 0 || static_cast<std::size_t>(index) >= vote_results.size()) return nullptr;
    return &vote_results[static_cast<std::size_t>(index)];
}

void Award_Master::SetVote(int index, std::int64_t count) {
    if (index >= 0 && index < CARDS) character_votes[static_cast<std::size_t>(index)] = count;
}

void Award_Master::UpdateAwardVoteLabel(int index, std::int64_t count) {
    SetVote(index, count);
    UpdateAwardVoteLabel_Simple(index, StringUtil::GetNumberToDigit(count));
}

void Award_Master::UpdateAwardVoteLabel_Simple(int index, const std::string& text) {
    if (index >= 0 && static_cast<std::size_t>(index) < award_characters.size())
        ZuUIComponent::SetLabel(award_characters[static_cast<std::size_t>(index)]->label.Get(), text);
}

void Award_Master::SetAwardObj(int place, int cardIndex) {
    if (place < 0 || place >= CARDS || cardIndex < 0 || static_cast<std::size_t>(cardIndex) >= award_characters.size())
        return;
    award_objs[static_cast<std::size_t>(place)] =
        pf::Ref<pf::SceneObject>(award_characters[static_cast<std::size_t>(cardIndex)]->gameObject());
}

bool Award_Master::IsEqualFor1stAwardObjName(const std::string& name) const {
    const pf::SceneObject* first = award_objs[0].Get();
    return first && first->Name() == name;
}

// ---------------------------------------------------------------- the show

void Award_Master::OnOpened() { StartRoutine(DelayedStart(), "DelayedStart"); }

pf::Routine Award_Master::DelayedStart() {
    co_await pf::WaitForSeconds(START_DELAY);
    StartAnimation();
}

void Award_Master::StartAnimation() {
    if (!_endPlayed) PlayAnimation("Start");
}

void Award_Master::PlayAnimation(const std::string& name) {
    if (name == "End") _endPlayed = true;
    if (pf::Animator* animator = anim.Get()) animator->Play(name, 0);
}

void Award_Master::StopShowSounds() {
    ZuSoundManager& sound = ZuSoundManager::Instance();
    sound.StopHeartBeatFx();
    sound.StopFx();
    sound.StopBgm();
}

void Award_Master::skip() {
    StopShowSounds();
    for (Award_Character* card : award_characters) card->StopAllRoutines();
    StopRoutine("WaitAndEnd");
    if (!_endPlayed) PlayAnimation("End");
}

void Award_Master::BeginResult() {
    if (_resultStarted || _endPlayed) return;
    _resultStarted = true;
    StartRoutine(WaitAndEnd(), "WaitAndEnd");
}

pf::Routine Award_Master::WaitAndEnd() {
    co_await pf::WaitForSeconds(RESULT_WAIT);
    if (_endPlayed) co_return;
    StopShowSounds();
    PlayAnimation("End");
}

void Award_Master::votestart() {
    for (Award_Character* card : award_characters) card->startvote();
}

void Award_Master::soundfx(int effect) { ZuSoundManager::Instance().PlayFx(static_cast<ZuE_SOUND_FX_TYPE>(effect)); }

void Award_Master::playfx() {
    if (pf::ParticleSystem* p = particle.Get()) p->Play();
}

void Award_Master::playvoice() {
    const CharacterDB* characters = GameDB::character();
    const int skin = subject_num != 0 && characters ? characters->GetDefaultSkinType(subject_num) : 0;
    ZuSoundManager::Instance().PlayVoice(ZuE_VOICE_TYPE::CHARACTER, skin, ZuE_CHARACTER_SITUATION::WIN);
}

void Award_Master::ring() { StartRoutine(Ring(), "ring"); }
void Award_Master::ringring() { StartRoutine(RingRing(), "ringring"); }

pf::Routine Award_Master::Ring() {
    ZuSoundManager::Instance().PlayFx(ZuE_SOUND_FX_TYPE::EFFECT_HEARTBEAT);
    co_await pf::WaitForSeconds(duration * 11);
    ZuSoundManager::Instance().StopHeartBeatFx();
}

pf::Routine Award_Master::RingRing() {
    for (int i = 0; i < kAwardRingFx; ++i) {
        if (i > 0) co_await pf::WaitForSeconds(kAwardRingGap);
        ZuSoundManager::Instance().PlayFx(ZuE_SOUND_FX_TYPE::RESULT_NUMBER);
    }
}

void Award_Master::LateUpdate() {
    if (vote_results.size() < static_cast<std::size_t>(CARDS)) return;
    std::int64_t sum = 0;
    for (std::size_t i = 0; i < static_cast<std::size_t>(CARDS); ++i) {
        const auto& curve = vote_results[i];
        if (curve.size() > static_cast<std::size_t>(LAST_DAY)) character_votes[i] = std::min(character_votes[i], curve[LAST_DAY]);
        sum += character_votes[i];
    }
    ZuUIComponent::SetLabel(totalvote_label.Get(), StringUtil::GetNumberToDigit(sum));
    for (const Award_Character* card : award_characters)
        if (IsEqualFor1stAwardObjName(card->gameObject()->Name())) days = card->GetDays();
}

void Award_Master::ReturnBack() {
    if (const pf::SceneObject* button = close_btn_obj.Get(); button && button->ActiveInHierarchy()) close();
}

void Award_Master::OnClosed() {
    reset();
    ZuSoundManager::Instance().PlayBgm(ZuE_LobbyBgmType::LOBBY);
    ZuSoundManager::Instance().StopFx();
}

void Award_Master::reset() {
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
        p->Stop();
        p->Clear();
    }
}
