/*
 * Reveals one ranked character: two pictures cycle through a given list until a tap, then the
 * chosen one fills in while its vote count rolls to the final number. Show loads the data and
 * activates the object; a tap sets the animator's Open flag, and the clips' events call back into
 * this class to start the fill, fade and count routines. A tap during the Open clip is ignored and
 * a later one hides the object, which stops the routines and runs the finished callback. The Skip
 * state jumps to the finished picture.
 */
#include "features/events/vote/Vote_Animation.h"

#include <algorithm>
#include <limits>
#include <random>

#include "core/log/ZuLogger.h"
#include "core/sound/ZuSoundManager.h"
#include "core/text/LocalizationDB.h"
#include "platform/engine/Animator.h"
#include "platform/engine/AnimatorController.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Texture.h"
#include "platform/engine/Time.h"
#include "platform/engine/Wait.h"
#include "platform/lib/Format.h"
#include "platform/ui/Label.h"
#include "platform/ui/Panel.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/TextureWidget.h"
#include "ui/TemplateParts.h"
#include "ui/ZuUIComponent.h"
#include "ui/base/ZuUIButton.h"
#include "ui/popup/EffectControl.h"

namespace {

// IsName is given the layer-qualified path, while the controller below adds the same states by
// their short names; a rename must change both.
constexpr const char* kVoteAnimStart = "Base Layer.Start";
constexpr const char* kVoteAnimOpen = "Base Layer.Open";

// Inclusive; the kit's own random where the bounds fit an int.
std::int64_t VoteAnimRandom(std::int64_t low, std::int64_t high) {
    if (low >= std::numeric_limits<int>::min() && high <= std::numeric_limits<int>::max())
        return EffectControl::Random(static_cast<int>(low), static_cast<int>(high));
    // Static so the engine is seeded once, not on each frame of the roll. The bounds are ordered
    // because the distribution requires low not to exceed high.
    static std::mt19937_64 engine{std::random_device{}()};
    return std::uniform_int_distribution<std::int64_t>(std::min(low, high), std::max(low, high))(engine);
}

pf::AnimatorController* VoteAnimController() {
    static pf::Ref<pf::AnimatorController> cached;
    if (cached) return cached.Get();
    auto* controller = pf::AnimatorController::Create(Vote_Animation::TEMPLATE_NAME);
    controller->AddParameter("Open", pf::AnimatorControllerParameterType::Bool);
    auto& layer = controller->Layer(0);
    auto* start = pf::AnimationClip::Create("Vote_Animation_Start", 1.f, true);
    start->AddEvent(pf::AnimationEvent::At(0.f, "ChangeFakeCharacter1"));
    start->AddEvent(pf::AnimationEvent::At(0.5f, "ChangeFakeCharacter2"));
    layer.AddState("Start", start).defaultState = true;
    auto* open = pf::AnimationClip::Create("Vote_Animation_Open", 4.f);
    open->AddEvent(pf::AnimationEvent::At(0.f, "SetSelectedCharacter"));
    open->AddEvent(pf::AnimationEvent::At(0.f, "charafill"));
    open->AddEvent(pf::AnimationEvent::At(0.1f, "soundplay").WithInt(static_cast<int>(ZuE_SOUND_FX_TYPE::RESULT)));
    open->AddEvent(pf::AnimationEvent::At(0.5f, "charawhite"));
    open->AddEvent(pf::AnimationEvent::At(0.5f, "whitebg"));
    // The fill began at 0 s and takes about one second, the fades run from 0.5 to about 1.5 s, and
    // the number starts rolling at 0.8 s, in the middle of them.
    open->AddEvent(pf::AnimationEvent::At(0.8f, "countvote"));
    layer.AddState("Open", open);
    auto* skip = pf::AnimationClip::Create("Vote_Animation_Skip", 0.1f);
    skip->AddEvent(pf::AnimationEvent::At(0.f, "skip"));
    layer.AddState("Skip", skip);
    // This is the only transition, so Skip can be entered only by a direct Play, as EventSkip
    // does.
    layer.State("Start")->AddTransition("Open").When(pf::AnimatorConditionMode::If, "Open");
    cached = pf::Ref<pf::AnimatorController>(controller);
    return cached.Get();
}

void VoteAnimPicture(pf::ui::TextureWidget* widget, pf::Texture* picture) {
    if (!widget) return;
    widget->SetMainTexture(nullptr);
    widget->SetMainTexture(picture);
}

} // namespace

void Vote_Animation::BuildTemplate(pf::SceneObject& root) {
    using dw::templates::Caption;
    using dw::templates::Place;
    constexpr int depth = 60;
    root.AddComponent<pf::ui::Panel>()->SetDepth(depth);
    root.AddComponent<pf::Animator>()->SetRuntimeAnimatorController(VoteAnimController());
    // These names are what Awake searches for; a name it cannot find leaves that reference empty
    // and its effect is passed over.
    for (const char* name : {"whiteback", "fakeCharacter1", "fakeCharacter2", "chara", "chara_white"})
        Place(root, name, 0, 0)->AddComponent<pf::ui::TextureWidget>()->SetDepth(depth + 1);
    // Only this widget is revealed by its fill amount, so only it needs the Filled type;
    // chara_white and whiteback fade by alpha.
    root.transform()->Find("chara")->gameObject()->GetComponent<pf::ui::TextureWidget>()->SetType(pf::ui::SpriteType::Filled);
    Caption(root, "votetext", 0, -250, depth + 3);
    Caption(root, "rank", 0, 250, depth + 3);
    Caption(root, "characterName", 0, 200, depth + 3);
    // The whole screen takes the touch, above the pictures.
    dw::templates::Hit<pf::ui::Sprite>(root, "Touch", 0, 0, 1280, 720, depth + 4);
    root.AddComponent<Vote_Animation>();
    root.SetActive(false);
}

void Vote_Animation::Awake() {
    pf::SceneObject* go = gameObject();
    anim = pf::Ref<pf::Animator>(go->GetComponent<pf::Animator>());
    const auto widget = [go](const char* name) {
        pf::Transform* found = go->transform()->Find(name);
        return pf::Ref<pf::ui::TextureWidget>(found ? found->gameObject()->GetComponent<pf::ui::TextureWidget>() : nullptr);
    };
    const auto label = [go](const char* name) {
        pf::Transform* found = go->transform()->Find(name);
        return pf::Ref<pf::ui::Label>(found ? found->gameObject()->GetComponent<pf::ui::Label>() : nullptr);
    };
    if (!fakeCharacter1) fakeCharacter1 = widget("fakeCharacter1");
    if (!fakeCharacter2) fakeCharacter2 = widget("fakeCharacter2");
    if (!chara) chara = widget("chara");
    if (!chara_white) chara_white = widget("chara_white");
    if (!whiteback) whiteback = widget("whiteback");
    if (!votetext) votetext = label("votetext");
    if (!rank) rank = label("rank");
    if (!characterName) characterName = label("characterName");
    pf::Ref<Vote_Animation> self(this);
    ZuUIButton::EventClick(go, "Touch", [self] {
        if (self) self->OnClickClose();
    }, ZuE_SOUND_FX_TYPE::NONE);
}

void Vote_Animation::OnEnable() {
    if (pf::ui::TextureWidget* c = chara.Get()) c->SetFillAmount(0.f);
    if (pf::ui::TextureWidget* w = chara_white.Get()) w->SetAlpha(0.f);
    if (pf::ui::TextureWidget* b = whiteback.Get()) b->SetAlpha(1.f);
    // Left true from an earlier showing, the flag would send Start straight to Open without
    // waiting for a tap.
    if (pf::Animator* a = anim.Get()) a->SetBool("Open", false);
}

void Vote_Animation::OnDisable() {
    StopAllRoutines();
    if (onFinished) {
        // Cleared first: a callback that shows the reveal again sets its own.
        std::function<void()> finished = std::move(onFinished);
        // A moved-from std::function has no guaranteed content, so it is emptied explicitly.
        onFinished = nullptr;
        finished();
    }
    for (auto* widget : {chara.Get(), chara_white.Get(), fakeCharacter1.Get(), fakeCharacter2.Get()})
        if (widget) widget->SetMainTexture(nullptr);
}

void Vote_Animation::Show(const Rank& selected, const std::vector<Rank>& cycling, std::function<void()> finished) {
    // Activated before the rest so that Awake has found the labels written below and OnEnable has
    // reset the pictures.
    gameObject()->SetActive(true);
    fakeCharacters = cycling;
    // Shuffles from the back: with three entries, the last swaps with any of the three, then the
    // second with either of the first two. Lists of none or one are left as they are.
    for (std::size_t i = fakeCharacters.size(); i > 1; --i)
        std::swap(fakeCharacters[i - 1], fakeCharacters[static_cast<std::size_t>(EffectControl::Random(static_cast<int>(i)))]);
    selectedCharacter = selected;
    maxvote = selected.voteCount;
    onFinished = std::move(finished);
    ZuUIComponent::SetLabel(characterName.Get(), selected.CharacterName());
    ZuUIComponent::SetLabel(rank.Get(), LocalizationDB::StringFormat(RANK_KEY, selected.rank));
    isOpened = false;
    nextRandomIndex = 0;
    beginRandomIndex = fakeCharacters.empty() ? 0 : EffectControl::Random(static_cast<int>(fakeCharacters.size()));
    isRandomStarted = false;
    ZuLogger::DebugHighlight("[Vote_Animation] beginRandomIndex = " + std::to_string(beginRandomIndex));
}

pf::Texture* Vote_Animation::GetRandomFakeTexture() {
    if (fakeCharacters.empty()) return nullptr;
    // The first call uses the random start, later ones walk on in order and wrap: four entries
    // starting at 2 give 2, 3, 0, 1, 2. Both fake pictures draw from this one sequence.
    const int index = isRandomStarted ? nextRandomIndex : beginRandomIndex;
    isRandomStarted = true;
    ZuLogger::DebugHighlight("[Vote_Animation] index = " + std::to_string(index));
    nextRandomIndex = index + 1 >= static_cast<int>(fakeCharacters.size()) ? 0 : index + 1;
    return fakeCharacters[static_cast<std::size_t>(index)].GetFullTexture();
}

void Vote_Animation::ChangeFakeCharacter1() { VoteAnimPicture(fakeCharacter1.Get(), GetRandomFakeTexture()); }
void Vote_Animation::ChangeFakeCharacter2() { VoteAnimPicture(fakeCharacter2.Get(), GetRandomFakeTexture()); }

void Vote_Animation::SetSelectedCharacter() {
    pf::Texture* picture = selectedCharacter.GetFullTexture();
    VoteAnimPicture(chara.Get(), picture);
    VoteAnimPicture(chara_white.Get(), picture);
}

void Vote_Animation::charafill() { StartRoutine(CharaFill(), "charafill"); }
void Vote_Animation::charawhite() { StartRoutine(CharaWhite(), "charawhite"); }
void Vote_Animation::whitebg() { StartRoutine(WhiteBg(), "whitebg"); }
void Vote_Animation::countvote() { StartRoutine(CountVote(), "countvote"); }

pf::Routine Vote_Animation::CharaFill() {
    // Adds the frame time, so a full fill takes about one second. The widget is fetched again
    // after each wait, and the routine ends if it has gone.
    while (pf::ui::TextureWidget* c = chara.Get()) {
        if (c->FillAmount() >= 1.f) break;
        c->SetFillAmount(std::min(1.f, c->FillAmount() + pf::Time::DeltaTime()));
        co_await pf::NextFrame{};
    }
}

pf::Routine Vote_Animation::CharaWhite() {
    while (pf::ui::TextureWidget* w = chara_white.Get()) {
        if (w->Alpha() >= 1.f) break;
        w->SetAlpha(std::min(1.f, w->Alpha() + pf::Time::DeltaTime()));
        co_await pf::NextFrame{};
    }
}

pf::Routine Vote_Animation::WhiteBg() {
    while (pf::ui::TextureWidget* b = whiteback.Get()) {
        if (b->Alpha() <= 0.f) break;
        b->SetAlpha(std::max(0.f, b->Alpha() - pf::Time::DeltaTime()));
        co_await pf::NextFrame{};
    }
}

int Vote_Animation::GetNumbLength(std::int64_t number) {
    int digits = 1;
    // Counts on the unsigned magnitude because the lowest 64-bit value has no positive
    // counterpart. 0 has one digit and 4567 has four.
    for (std::uint64_t n = number < 0 ? 0 - static_cast<std::uint64_t>(number) : static_cast<std::uint64_t>(number); n >= 10;
         n /= 10)
        ++digits;
    return digits;
}

// The top is the largest number with as many digits as count, the bottom ten for each digit after
// the first: 4567 rolls in 30 to 9999 and 5 in 0 to 9.
std::pair<std::int64_t, std::int64_t> Vote_Animation::RollRange(std::int64_t count) {
    const int digits = GetNumbLength(count);
    // 10^19 - 1 does not fit: a 19-digit count rolls up to the largest count.
    if (digits > std::numeric_limits<std::int64_t>::digits10)
        return {static_cast<std::int64_t>(digits - 1) * 10, std::numeric_limits<std::int64_t>::max()};
    std::int64_t power = 1;
    for (int i = 0; i < digits; ++i) power *= 10;
    return {static_cast<std::int64_t>(digits - 1) * 10, power - 1};
}

std::string Vote_Animation::FinalVoteText() const { return LocalizationDB::StringFormat(VOTE_KEY, maxvote); }

pf::Routine Vote_Animation::CountVote() {
    const auto [low, high] = RollRange(maxvote);
    float elapsed = 0.f;
    while (elapsed < ROLL_SECONDS) {
        co_await pf::WaitForEndOfFrame{};
        elapsed += pf::Time::DeltaTime();
        ZuUIComponent::SetLabel(votetext.Get(), pf::Format(VOTE_KEY, VoteAnimRandom(low, high)));
    }
    // Overwrites the last random number in the same frame, as no wait follows the loop's final
    // pass.
    ZuUIComponent::SetLabel(votetext.Get(), FinalVoteText());
}

void Vote_Animation::soundplay(int effect) { ZuSoundManager::Instance().PlayFx(static_cast<ZuE_SOUND_FX_TYPE>(effect)); }

void Vote_Animation::skip() {
    // Stopped first, or a running count would write random numbers over the final text.
    StopAllRoutines();
    ZuUIComponent::SetLabel(votetext.Get(), FinalVoteText());
    SetSelectedCharacter();
    if (pf::ui::TextureWidget* c = chara.Get()) {
        c->SetFillAmount(1.f);
        c->gameObject()->SetActive(true);
    }
    if (pf::ui::TextureWidget* w = chara_white.Get()) {
        w->SetAlpha(1.f);
        w->gameObject()->SetActive(true);
    }
    // Full fill, full alpha and a clear backdrop are where the three stopped routines would have
    // ended.
    if (pf::ui::TextureWidget* b = whiteback.Get()) b->SetAlpha(0.f);
}

bool Vote_Animation::IsPlaying() const {
    const pf::Animator* a = anim.Get();
    if (!a) return false;
    const pf::AnimatorStateInfo state = a->GetCurrentAnimatorStateInfo(0);
    // Open counts as playing only for its first pass of 4 s; after that a tap may close the
    // reveal.
    return state.IsName(kVoteAnimOpen) && state.normalizedTime < 1.f;
}

bool Vote_Animation::IsReady() const {
    const pf::Animator* a = anim.Get();
    return a && a->GetCurrentAnimatorStateInfo(0).IsName(kVoteAnimStart);
}

void Vote_Animation::OnClickClose() {
    if (IsPlaying()) {
        ZuLogger::DebugHighlight("[Vote_Animation] amimation is playing.");
        return;
    }
    // isOpened keeps the start to one attempt a showing, since the animator may still report Start
    // just after the flag is set.
    if (IsReady() && !isOpened) {
        EventStart();
        return;
    }
    gameObject()->SetActive(false);
}

void Vote_Animation::EventStart() {
    isOpened = true;
    if (IsReady())
        if (pf::Animator* a = anim.Get()) a->SetBool("Open", true);
}

void Vote_Animation::EventSkip() {
    // Skipping applies only during Open. Playing Skip takes the animator out of that state, so the
    // next tap closes the reveal.
    if (!IsPlaying()) return;
    if (pf::Animator* a = anim.Get()) a->Play("Skip", 0);
}
