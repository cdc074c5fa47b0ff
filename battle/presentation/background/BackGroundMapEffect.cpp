/*
 * Drives the battle background by writing material properties through the shader object, setting
 * the sprite and tweening the transform. SetUp has to come first, since many methods use shader
 * unchecked; Awake runs it and Start then picks the first area. currentSequence decides whether a
 * search may start, wasShownResult lets a walk hand over its result once, and the blur flag makes
 * area changes wait and time-of-day switches drop out. The walk, the night blend and the game-over
 * blur are routines that step once per fixed update, and StopEverything ends them together.
 */
#include "battle/presentation/background/BackGroundMapEffect.h"

#include <algorithm>
#include <string>

#include "battle/connection/client/ConnectionTutorial.h"
#include "battle/facade/Ingame_Socket.h"
#include "battle/presentation/effects/EffectManager.h"
#include "battle/session/hud/Ingame_Basic.h"
#include "battle/session/skills/SearchManager.h"
#include "battle/session/state/Ingame.h"
#include "core/Hooks.h"
#include "core/app/CoreResources.h"
#include "core/app/Roles.h"
#include "core/config/GlobalConfig.h"
#include "core/log/ZuLogger.h"
#include "core/sound/ZuSoundManager.h"
#include "data/tables/FieldTypeDB.h"
#include "data/tables/GameDB.h"
#include "platform/engine/Mathf.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Screen.h"
#include "platform/engine/Sprite.h"
#include "platform/engine/SpriteRenderer.h"
#include "platform/engine/Texture.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/engine/Wait.h"
#include "platform/lib/Format.h"
#include "platform/tween/TransformTweens.h"

namespace {

// The fight blur: a dark, soft picture.
constexpr float FightBlurWeight = 1.3f;
constexpr float FightBlurBlack = 0.33f;
constexpr float FightBlurDuration = 0.3f;
constexpr float UVCorrection = 0.2f;
constexpr float ShakeSeconds = 0.5f;
// The observer's picture.
constexpr const char* ObserverPicture = "O1";

// The stepping routines wait with WaitForFixedUpdate, so they add the fixed step and not the frame
// time.
float Step() { return pf::Time::FixedDeltaTime(); }
// The clamp matters on a routine's last pass, which overshoots: with a step of 0.02, a two-second
// blend ends at 2.02 / 2 = 1.01, and the clamp turns that into the target value.
float Lerp(float from, float to, float t) { return from + (to - from) * std::clamp(t, 0.0f, 1.0f); }

void ShowPlace(int area) {
    if (Ingame_Basic* hud = Ingame_Basic::inst()) hud->SetCurMapPlace(area);
}

} // namespace

BackGroundMapEffect::BackGroundMapEffect() = default;
BackGroundMapEffect::~BackGroundMapEffect() = default;

// Each component sets itself up, also one that takes the instance over from
// another (which gets no _OnCreate).
void BackGroundMapEffect::Awake() {
    SetUp();
    ComponentInstance::Awake();
}

void BackGroundMapEffect::OnDestroy() {
    // The callback holds a bare this, so it must not outlast the component. hub_ shares ownership
    // of the event manager, which therefore still exists here even if the session has let go of
    // it.
    if (hub_) hub_->OnDayAndNightUpdated.Unsubscribe(dayNightToken_);
    hub_.reset();
    ComponentInstance::OnDestroy();
}

void BackGroundMapEffect::SetUp() {
    // shader doubles as the mark that set-up is done, so a second call cannot subscribe twice.
    if (shader) return;
    pf::SpriteRenderer* picture = GetComponent<pf::SpriteRenderer>();
    if (!picture)
        if (pf::Transform* child = transform()->Find("BackGround")) picture = child->GetComponent<pf::SpriteRenderer>();
    BackGround = pf::Ref<pf::SpriteRenderer>(picture);
    if (!picture) ZuLogger::LogError("[BackGroundMapEffect] no picture: the area is not drawn");
    transBackGround = pf::Ref<pf::Transform>(picture ? picture->transform() : transform());
    // The shader object is made even without a picture. It then holds no material, and its
    // accessors log and do nothing, which is why the rest of the class can use shader without a
    // check.
    shader = std::make_unique<BackgroundShader>(picture ? picture->SharedMaterial() : nullptr);
    // The search shader goes on before the first property write, because each write is checked
    // against the shader in place at that moment.
    shader->SetShader(false);
    shader->SetFloat("_UVCorrection", UVCorrection);

    Ingame* session = Ingame::inst();
    if (session && session->eventManager) {
        hub_ = session->eventManager;
        dayNightToken_ = hub_->OnDayAndNightUpdated.Subscribe(this, [this](bool night) { OnDayAndNightTime(night); });
    }
    // false skips the two-second blend, so the picture opens directly at the current time of day.
    if (IsNight())
        OnNightTime(false);
    else
        OnDayTime(false);
    Init();
}

void BackGroundMapEffect::Start() {
    Ingame* session = Ingame::inst();
    // Outside the tutorial the player's own area is shown, or the prison camp while there is no
    // session or player. In the tutorial the camp is set only if a socket instance exists;
    // otherwise this method sets no area.
    if (!dw::TutorialRunning()) {
        const int area = session && session->player ? session->player->currentFieldType : PrisonCampField;
        ChangeBackGround(area, false);
        ShowPlace(area);
    } else if (Ingame_Socket::instance()) {
        ChangeBackGround(PrisonCampField, false);
        ShowPlace(PrisonCampField);
    }
}

bool BackGroundMapEffect::IsNight() const {
    Ingame* session = Ingame::inst();
    // Counts as day as long as the session or its game is not there.
    return session && session->game && session->game->isNight;
}

bool BackGroundMapEffect::HasNight() const { return currentField && currentField->IsHavingNight(); }

// Puts the walk's shader values at rest and frees currentSequence for a new search. It stops no
// routine, so SkipSearch and CancelSearch do that first; a walk still running would overwrite
// these values at its next step.
void BackGroundMapEffect::Init() {
    currentSequence = SequenceBG::None;
    shader->SetFloat("_Duration1", Start_Duration);
    shader->SetFloat("_BlendTime", 0.0f);
    shader->SetFloat("_Duration2", 0.0f);
    shader->SetFloat("_MovingTime", 0.0f);
}

// --- The area ---

void BackGroundMapEffect::ChangeBackGround(int area, bool isObserver) {
    // The whole change is put off, not just the picture: the area row, the music and the player's
    // field type also wait until the routine calls this method again.
    if (shader->IsBlurShader()) {
        StartRoutine(WaitingChange(area, isObserver), "WaitingChange");
        return;
    }
    const FieldTypeDB* table = GameDB::fieldType();
    const FieldTypeData* row = table ? table->Find(area) : nullptr;
    // For an unknown area currentField and the picture stay as they were, while the music and the
    // player's field type below still take the new number.
    if (row) {
        currentField = row;
        SetBackground(row->Background(), row->NightBackground(), row->IsHavingNight());
    } else {
        ZuLogger::LogError(pf::Format("[BackGroundMapEffect.ChangeBackGround] unknown area {0}: the picture stays", area));
    }
    ZuSoundManager::Instance().PlayBgm(area);
    if (Ingame* session = Ingame::inst(); session && session->player) session->player->SetCurrentFieldType(area);
}

void BackGroundMapEffect::SetBackground(pf::Texture2D* day, pf::Texture2D* night, bool hasNight) {
    textureDayTime = pf::Ref<pf::Texture2D>(day);
    // Cleared first, so that an area without night does not keep the last area's night picture,
    // which GetBackgroundTexture2D could then return.
    textureNightTime = {};
    shader->SetTexture("_MainTex", day);
    ShowSprite(day);
    if (hasNight) {
        textureNightTime = pf::Ref<pf::Texture2D>(night);
        if (!night) {
            // The warning belongs to the area, not to the picture, so it is refreshed on this
            // early way out too.
            SetRestrictionAlert();
            return;
        }
    }
    // An area without night gets its day picture in both slots, so "_SubTex" does not go on
    // holding the former area's texture.
    pf::Texture2D* second = hasNight ? night : day;
    shader->SetTexture("_SubTex", second);
    OnChangeBackground(second);
    SetRestrictionAlert();
}

void BackGroundMapEffect::SetRestrictionAlert() {
    EffectManager* effects = EffectManager::inst();
    if (!effects) return;
    const Ingame* session = Ingame::inst();
    const GameContext* game = session ? session->game.get() : nullptr;
    const int area = currentField ? currentField->code : 0;
    // Without a game both flags are false. Before any area row is set, the area asked about is 0.
    effects->SetRestrictionAlert(game && game->IsWarningField(area), game && game->IsReservedForeverRestriction(area));
}

void BackGroundMapEffect::ObserverStartChangeBG() {
    auto* resources = dw::RoleOf<dw::CoreResources>();
    pf::Texture2D* picture = resources ? resources->LoadTexture2D(ObserverPicture, false) : nullptr;
    if (!picture)
        ZuLogger::LogError(pf::Format("[BackGroundMapEffect.ObserverStartChangeBG] no picture {0}", ObserverPicture));
    SetBackground(picture, nullptr, false);
    ZuSoundManager::Instance().PlayBgm(PrisonCampField);
}

// Width and height are those of the day picture at any time of day, and 0 before one is set.
int BackGroundMapEffect::GetBackgroundWidth() const { return textureDayTime ? textureDayTime->Width() : 0; }
int BackGroundMapEffect::GetBackgroundHeight() const { return textureDayTime ? textureDayTime->Height() : 0; }

// row steps along x by the width and column along y by the height: (2, 1, 100, 50) gives a
// rectangle at x 200, y 50.
pf::Rect BackGroundMapEffect::GetRectPos(int row, int column, int width, int height) {
    return {static_cast<float>(row * width), static_cast<float>(column * height), static_cast<float>(width),
            static_cast<float>(height)};
}

void BackGroundMapEffect::JoomIn(float endScale, float duration) {
    pf::Transform* picture = transBackGround.Get();
    if (!picture) return;
    // Ends every tween on the transform, a running shake included, so two scalings never pull
    // against each other.
    pf::tween::DOKill(picture);
    pf::tween::DOScale(picture, endScale, duration);
}

void BackGroundMapEffect::SetBackGroundScale(float x, float y) {
    if (pf::Transform* picture = transBackGround.Get()) picture->SetLocalScale({x, y, 0.0f});
}

void BackGroundMapEffect::RemoveBG() {
    // Only the sprite goes. The textures and the area row stay, so the next ShowSprite brings a
    // picture back.
    if (pf::SpriteRenderer* renderer = BackGround.Get()) renderer->SetSprite(nullptr);
}

void BackGroundMapEffect::ShowSprite(pf::Texture2D* picture) {
    pf::SpriteRenderer* renderer = BackGround.Get();
    if (!renderer || !picture) return;
    pf::Sprite* sprite = pf::Sprite::CreateWhole(picture);
    renderer->SetSprite(sprite);
    const pf::Vector3 size = sprite->Bounds().Size();
    // A sprite without extent would cause a division by zero below. transBackGround needs no check
    // here, since SetUp took it from this same renderer.
    if (size.x <= 0 || size.y <= 0) return;
    // Each axis is scaled by itself to fill the screen, so the picture's proportions may change.
    // On a 1080 x 1920 screen, bounds of 10.8 x 19.2 give 1080 / 10.8 = 100 across and (1920 + 48)
    // / 19.2 = 102.5 up.
    transBackGround->SetLocalScale({static_cast<float>(pf::Screen::Width()) / size.x,
                                    (static_cast<float>(pf::Screen::Height()) + bgRevision) / size.y, 1.0f});
}

pf::Routine BackGroundMapEffect::WaitingChange(int mapType, bool isObserver) {
    ZuLogger::LogWarning(pf::Format("[Background] WaitingChange = {0}", mapType));
    while (shader->IsBlurShader()) co_await pf::WaitForFixedUpdate{};
    // Nothing suspends between the loop's last test and this call, so the change passes the blur
    // check and does not start waiting again.
    ChangeBackGround(mapType, isObserver);
}

pf::Texture2D* BackGroundMapEffect::GetBackgroundTexture2D() const {
    // During a blend the amount is below 1 and the day picture is returned. The same holds under a
    // shader without "_NightAmount", for which GetFloat gives 0.
    if (textureNightTime && shader->GetFloat("_NightAmount") >= 1.0f) return textureNightTime.Get();
    return textureDayTime.Get();
}

// --- Day and night ---

void BackGroundMapEffect::OnDayAndNightTime(bool isNight) {
    if (isNight)
        OnNightTime(true);
    else
        OnDayTime(true);
}

void BackGroundMapEffect::OnNightTime(bool isShowBlending) { SwitchTimeOfDay(1.0f, isShowBlending, "[OnNightTime]"); }

void BackGroundMapEffect::OnDayTime(bool isShowBlending) { SwitchTimeOfDay(0.0f, isShowBlending, "[OnDayTime]"); }

void BackGroundMapEffect::SwitchTimeOfDay(float nightAmount, bool isShowBlending, const std::string& caller) {
    // The blur has no night: the time of day is put right when it goes off.
    if (shader->IsBlurShader()) {
        ZuLogger::LogWarning(caller + " using blur shader");
        return;
    }
    if (!isShowBlending) {
        shader->SetFloat("_NightAmount", nightAmount);
        return;
    }
    // One blend at a time, since two would write different amounts to the same property. A request
    // made meanwhile is dropped, not queued.
    if (isBlendingNight) {
        ZuLogger::LogWarning(caller + " already is blending  = true");
        return;
    }
    StartRoutine(BlendNight(nightAmount, NightBlendSeconds), "BlendNight");
}

pf::Routine BackGroundMapEffect::BlendNight(float toAmount, float duration) {
    isBlendingNight = true;
    float elapsed = 0.0f;
    if (duration <= 0.0f) {
        shader->SetFloat("_NightAmount", toAmount);
    } else {
        // Starting from the amount now in the material avoids a jump when an earlier blend was cut
        // off halfway.
        const float from = shader->GetFloat("_NightAmount");
        while (elapsed <= duration) {
            elapsed += Step();
            co_await pf::WaitForFixedUpdate{};
            // Tested after the wait, because the blur may have come on during it. ToSearchShader
            // later sets the amount that this blend leaves unfinished.
            if (shader->IsBlurShader()) {
                ZuLogger::LogWarning("[BlendNight] break : isUsingBlurShader = true");
                break;
            }
            shader->SetFloat("_NightAmount", Lerp(from, toAmount, elapsed / duration));
        }
    }
    isBlendingNight = false;
    ZuLogger::Debug("[BG] BlendNight [End]");
}

// --- The search walk ---

void BackGroundMapEffect::Search(float searchTimeScale, float lanternTimeScale) {
    // Only None lets a search begin, so it cannot start over a running walk, a fight, a result
    // screen or the game-over blur.
    if (currentSequence != SequenceBG::None) {
        ZuLogger::LogError("[BackGroundMapEffect.Search] currentSequence is not None == " +
                           PfEnumTable(currentSequence).ToString(currentSequence));
        return;
    }
    // Init also sets the sequence to None, so Search has to be set after it. Clearing the two
    // flags lets the new walk hand over its result and start its picture blend again.
    Init();
    wasShownResult = false;
    isBlendingAlpha = false;
    currentSequence = SequenceBG::Search;
    StartRoutine(SearchStep(searchTimeScale, lanternTimeScale), "SearchStep");
}

float BackGroundMapEffect::SinceSearchStart() const { return pf::Time::TimeSinceStart() - searchStartTimeForDebug; }

// Every caller raises wasShownResult beforehand. If the search's end leads back into SkipSearch,
// the raised flag keeps the result from being handed over twice.
void BackGroundMapEffect::HandOver() {
    if (SearchManager* search = SearchManager::Instance()) search->End();
}

pf::Routine BackGroundMapEffect::SearchStep(float searchTimeScale, float lanternTimeScale) {
    ZuLogger::Debug("[START] search");
    searchStartTimeForDebug = pf::Time::TimeSinceStart();
    if (EffectManager* effects = EffectManager::inst()) effects->PlayLantern(lanternTimeScale);
    wasShownResult = false;
    co_await Walk1(searchTimeScale);
    if (!wasShownResult)
        co_await Walk2(searchTimeScale);
    else
        ZuLogger::Debug(
            pf::Format("[BackGroundMapEffect.SearchStep] Walk2 필요없음. wasShownResult  = {0}", wasShownResult));
    // Walk2 passes the result point whenever its loop runs. A negative time scale skips that loop,
    // and the search then still gets its result from here.
    if (!wasShownResult) {
        wasShownResult = true;
        HandOver();
    }
    ZuLogger::Debug("[Walk2] SearchStep  End = " + PfEnumTable(currentSequence).ToString(currentSequence));
    // The hand-over may have started a fight or ended the match: that state
    // stays, or a search could start during the fight.
    if (currentSequence == SequenceBG::Search) currentSequence = SequenceBG::None;
}

pf::Routine BackGroundMapEffect::Walk1(float timeScale) {
    const float duration = 0.7f * timeScale;
    // At a scale of 0.9 this step lasts 0.63 s and the blend starts after about 0.9 * 0.63 * 0.643
    // = 0.36 s. The blend then takes 0.63 s of its own and so reaches into the second step.
    const float blendStart = timeScale * duration * 0.643f;
    ZuLogger::Debug(pf::Format("[Walk1 : START] currentTime = 0 / duration = {0}", duration));
    float elapsed = 0.0f;
    while (elapsed <= duration) {
        elapsed += Step();
        const float t = elapsed / duration;
        shader->SetFloat("_Duration1", Lerp(0.3f, 0.8f, t));
        shader->SetFloat("_MovingTime", Lerp(0.0f, 0.5f, t));
        co_await pf::WaitForFixedUpdate{};
        // Without the flag, each remaining fixed step would start another blend.
        if (elapsed > blendStart && !isBlendingAlpha) {
            isBlendingAlpha = true;
            StartRoutine(BlendAlpha(timeScale), "BlendAlpha");
        }
    }
    ZuLogger::Debug(pf::Format("[Walk1 : END] Walk1 duration {0}", SinceSearchStart()));
}

pf::Routine BackGroundMapEffect::BlendAlpha(float timeScale) {
    const float duration = 0.7f * timeScale;
    float elapsed = 0.0f;
    while (elapsed <= duration) {
        elapsed += Step();
        const float t = elapsed / duration;
        // Squaring makes the blend start slowly: halfway through it stands at 0.25. t is not
        // clamped here and ends slightly above 1, so the write after the loop settles the value at
        // exactly 1.
        shader->SetFloat("_BlendTime", t * t);
        co_await pf::WaitForFixedUpdate{};
    }
    shader->SetFloat("_BlendTime", 1.0f);
}

pf::Routine BackGroundMapEffect::Walk2(float timeScale) {
    const float duration = 0.9f * timeScale;
    // The movement takes 0.7 of the step's 0.9, about 78 %, so "_MovingTime" has reached 1 by the
    // time the result shows at 80 %.
    const float moveTime = 0.7f * timeScale;
    float elapsed = 0.0f;
    while (elapsed <= duration) {
        elapsed += Step();
        const float t = elapsed / duration;
        shader->SetFloat("_Duration1", Lerp(0.8f, 1.2f, t));
        shader->SetFloat("_Duration2", Lerp(0.0f, 0.3f, t));
        shader->SetFloat("_MovingTime", Lerp(0.5f, 1.0f, elapsed / moveTime));
        if (t > ResultPoint && !wasShownResult) {
            wasShownResult = true;
            // Written before the hand-over, because a fight started there puts the blur shader on
            // and later writes would be checked against that one.
            shader->SetFloat("_Duration1", Start_Duration);
            HandOver();
            if (EffectManager* effects = EffectManager::inst()) effects->StopLantern();
            const float total = SinceSearchStart();
            minSearchDurationForDebug = std::min(minSearchDurationForDebug, total);
            ZuLogger::Debug(pf::Format("[Walk2 : END] totalDration {0} / minDuration = {1}", total,
                                       minSearchDurationForDebug));
            // The last fifth of the step is not played: "_Duration1" climbs to about 1.12 rather
            // than 1.2 before its reset, and "_Duration2" to about 0.24 rather than 0.3.
            co_return;
        }
        co_await pf::WaitForFixedUpdate{};
    }
}

void BackGroundMapEffect::StopEverything() {
    StopAllRoutines();
    // A night blend stopped here never reaches its own end.
    isBlendingNight = false;
    if (EffectManager* effects = EffectManager::inst()) effects->StopLantern();
}

void BackGroundMapEffect::SkipSearch() {
    ZuLogger::Debug(pf::Format("[BackGroundMapEffect.SkipSearch] currentSequence = {0}",
                               PfEnumTable(currentSequence).ToString(currentSequence)));
    // Outside a walk, or once its result is out, a skip changes nothing and stops no routine.
    if (currentSequence != SequenceBG::Search || wasShownResult) return;
    // The order counts. The flag goes up first, the walk is stopped before its values are reset,
    // and the hand-over comes last: Init after it would replace a Battle state set by a fight with
    // None.
    wasShownResult = true;
    StopEverything();
    Init();
    HandOver();
}

// A result still due is handed over before the blur goes on. The blur follows even when no walk
// was running, and leaves the sequence at Battle.
void BackGroundMapEffect::Interrupt() {
    SkipSearch();
    SetBlurEffect(true);
}

// Unlike SkipSearch, this hands over nothing and asks for no particular state: whatever the
// sequence was, it is None afterwards.
void BackGroundMapEffect::CancelSearch() {
    StopEverything();
    Init();
}

// --- Blur, tints and shakes ---

void BackGroundMapEffect::SetBlurEffect(bool on) {
    ZuLogger::Log(std::string("SET: Blur = ") + (on ? "True" : "False"));
    if (pf::Transform* picture = transBackGround.Get(); picture && picture->LocalPosition() != GlobalConfig::InitBGPos)
        picture->SetLocalPosition(GlobalConfig::InitBGPos);
    if (on) {
        ToBlurShader();
        // Battle keeps Search from starting until the blur is switched off again.
        currentSequence = SequenceBG::Battle;
        if (shader->IsBlurShader()) {
            shader->SetColor("_Color", pf::Color{0, 0, 0, 0});
            shader->SetFloat("_Duration", FightBlurDuration);
            shader->SetFloat("_Weight", FightBlurWeight);
            shader->SetFloat("_BlackAmount", FightBlurBlack);
        }
        return;
    }
    currentSequence = SequenceBG::None;
    if (shader->IsBlurShader()) {
        // Zeroed before the swap back, since SetFloat only reaches properties of the shader now in
        // place.
        shader->SetFloat("_Weight", 0.0f);
        shader->SetFloat("_BlackAmount", 0.0f);
    }
    ToSearchShader();
}

void BackGroundMapEffect::ToBlurShader() {
    shader->SetShader(true);
    // Without night, "_MainTex" already holds the only picture. With night, the blur shows a
    // single picture, so the one fitting the time of day has to be put there.
    if (!HasNight()) return;
    const bool night = IsNight();
    ZuLogger::Debug(night ? "[ChangeShader] Blur ON / _MainTex : Night" : "[ChangeShader] Blur ON / _MainTex : Day");
    pf::Texture2D* picture = night ? textureNightTime.Get() : textureDayTime.Get();
    shader->SetTexture("_MainTex", picture);
    ShowSprite(picture);
}

void BackGroundMapEffect::ToSearchShader() {
    shader->SetShader(false);
    const bool night = IsNight();
    ZuLogger::Debug(night ? "[ChangeShader] Blur OFF / _MainTex : Night" : "[ChangeShader] Blur OFF / _MainTex : Day");
    // Taken from the game's present state, which catches up on any change of day and night that
    // was dropped during the blur.
    shader->SetFloat("_NightAmount", night ? 1.0f : 0.0f);
    // The blur may have left the night picture in this slot, while the search shader expects the
    // day picture here and the night picture in "_SubTex".
    shader->SetTexture("_MainTex", textureDayTime.Get());
    ShowSprite(textureDayTime.Get());
}

void BackGroundMapEffect::Shake(pf::Vector3 strength, int vibrato, float duration) {
    pf::Transform* picture = transBackGround.Get();
    if (!picture) return;
    // Killed before the position is reset; a tween still running would move the picture away
    // again.
    pf::tween::DOKill(picture);
    picture->SetLocalPosition(GlobalConfig::InitBGPos);
    pf::tween::DOShakePosition(picture, duration, strength, vibrato, 0.0f, false, true);
}

void BackGroundMapEffect::MoveLeftRight(bool strong) {
    if (strong)
        Shake({100, 100, 600}, 50, ShakeSeconds);
    else
        Shake({25, 25, 300}, 12, ShakeSeconds);
}

void BackGroundMapEffect::MoveUpDown(bool strong) {
    if (strong)
        Shake({0, 100, 600}, 50, ShakeSeconds);
    else
        Shake({0, 25, 300}, 12, ShakeSeconds);
}

void BackGroundMapEffect::ShakeBG(int vibrato, float duration, pf::Vector3 strength) {
    Shake(strength, vibrato, duration);
}

void BackGroundMapEffect::RotateEffect(float angle) {
    // Stopping by name lets a new rotation replace the one under way without touching the other
    // routines.
    StopRoutine("ShowRotateBG");
    StartRoutine(ShowRotateBG(angle), "ShowRotateBG");
}

pf::Routine BackGroundMapEffect::ShowRotateBG(float angle) {
    pf::Transform* picture = transBackGround.Get();
    if (!picture) co_return;
    pf::tween::DOLocalRotate(picture, {0, 0, -angle}, 0.1f);
    co_await pf::WaitForSeconds(0.1f);
    pf::tween::DOLocalRotate(picture, {0, 0, angle}, 0.1f);
    co_await pf::WaitForSeconds(0.05f);
    pf::tween::DOLocalRotate(picture, {0, 0, -0.5f * angle}, 0.05f);
    co_await pf::WaitForSeconds(0.05f);
    pf::tween::DOLocalRotate(picture, {0, 0, 0}, 0.05f);
}

void BackGroundMapEffect::GameOver() {
    // The blur shader has to be on before "_Color" is written and before GameOverStep starts to
    // move "_Weight".
    ToBlurShader();
    if (pf::SpriteRenderer* picture = BackGround.Get())
        picture->SetColor(pf::Color::FromColor32(pf::Color32{255, 145, 113, 64}));
    shader->SetColor("_Color", pf::Color{75.0f / 255.0f, 28.0f / 255.0f, 7.0f / 255.0f, 0.0f});
    currentSequence = SequenceBG::GameOver;
    StartRoutine(GameOverStep(), "GameOverStep");
}

void BackGroundMapEffect::SetColorDark() { ResultTint(pf::Color{0, 0, 0, 0}, 0.0f, 0.7f); }

void BackGroundMapEffect::SetColorRed() { ResultTint(pf::Color{0.4f, 0.1f, 0.1f, 0.0f}, 1.0f, 0.85f); }

// Shared by both result screens: the dark one has weight 0 and black amount 0.7, the red one
// weight 1 and black amount 0.85. The Result state keeps a search from starting behind them.
void BackGroundMapEffect::ResultTint(pf::Color tint, float weight, float blackAmount) {
    ToBlurShader();
    currentSequence = SequenceBG::Result;
    shader->SetColor("_Color", tint);
    shader->SetFloat("_Weight", weight);
    shader->SetFloat("_BlackAmount", blackAmount);
}

// Closing leaves the result screen's darkening.
void BackGroundMapEffect::OnBlurForClickedSnsButton(bool on) {
    // The 0.7 restored on closing is the black amount SetColorDark uses. Opening swaps that
    // darkening for a weight of 0.7; "_Color" is left alone.
    shader->SetFloat("_Weight", on ? 0.7f : 0.0f);
    shader->SetFloat("_BlackAmount", on ? 0.0f : 0.7f);
}

// The weight goes from 0 to 2, back to 1 and up to 4 in about 5.5 s. Each part begins at the value
// where the one before ended, so the blur never jumps.
pf::Routine BackGroundMapEffect::GameOverStep() {
    co_await MotionBlur(0.0f, 2.0f, 2.0f);
    co_await MotionBlur(2.0f, 1.0f, 1.5f);
    co_await MotionBlur(1.0f, 4.0f, 2.0f);
}

pf::Routine BackGroundMapEffect::MotionBlur(float fromWegiht, float toWegiht, float duration) {
    float elapsed = 0.0f;
    while (elapsed <= duration) {
        elapsed += Step();
        shader->SetFloat("_Weight", Lerp(fromWegiht, toWegiht, elapsed / duration));
        co_await pf::WaitForFixedUpdate{};
    }
    co_yield nullptr;
}
