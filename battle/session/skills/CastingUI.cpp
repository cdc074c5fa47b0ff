/*
 * Runs one timed action at a time on an overlay. ShowUI or ShowPotentialUI records the kind and
 * length, StartCasting picks the icon and raises isStart, and Update advances progressTick by the
 * frame time, from which the bar, the countdown and the gain per second follow. When the length is
 * reached, Update runs the stored callback and then OnEnd; an early stop goes through Close.
 * OnEventEndRest puts the client state back, with castingType at NONE; it and Close call each
 * other, and isOpen stops the loop.
 */
#include "battle/session/skills/CastingUI.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "battle/facade/Ingame_Socket.h"
#include "battle/presentation/effects/EffectManager.h"
#include "battle/session/state/Ingame.h"
#include "core/app/BackKeyControl.h"
#include "core/app/BackKeyStatus.h"
#include "core/log/ZuLogger.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/TemplateBuilder.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/lib/Format.h"
#include "platform/ui/KitTweens.h"
#include "platform/ui/Label.h"
#include "platform/ui/Panel.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/TextureWidget.h"

using Duskwarden::Model::CastingType;
using Duskwarden::Model::CastingTypeExtension;

namespace {

constexpr float kCastingFadeSeconds = 0.2f;

void CastingStopRestEffect() {
    if (EffectManager* effects = EffectManager::inst()) effects->StopRestEffect();
}

// Gives null when the path is not found, so the methods below test a part before they use it.
template <class T>
T* Part(pf::SceneObject* root, std::string_view path) {
    pf::Transform* at = root->transform()->Find(path);
    return at ? at->gameObject()->GetComponent<T>() : nullptr;
}

// Null entries are skipped, and a null `shown` hides the whole list.
void ShowOnly(pf::SceneObject* shown, std::initializer_list<pf::SceneObject*> all) {
    for (pf::SceneObject* object : all)
        if (object) object->SetActive(object == shown);
}

} // namespace

// The child names here must match the paths _OnCreate looks up, including
// "MaskPanel/Potential_Sprite". The panel starts at alpha 0 with its tween off, so it stays unseen
// until Open plays the fade.
void CastingUI::BuildTemplate(pf::SceneObject& root) {
    root.AddComponent<pf::ui::Panel>()->SetAlpha(0.f);
    auto* fade = root.AddComponent<pf::ui::TweenAlpha>();
    fade->from = 0.f;
    fade->to = 1.f;
    fade->duration = kCastingFadeSeconds;
    fade->SetEnabled(false);
    pf::CreateChild(root, "Label_Title", pf::TemplateRoot::UI)->AddComponent<pf::ui::Label>();
    pf::CreateChild(root, "Label_Time", pf::TemplateRoot::UI)->AddComponent<pf::ui::Label>();
    pf::CreateChild(root, "Sprite_Icon", pf::TemplateRoot::UI)->AddComponent<pf::ui::Sprite>();
    pf::CreateChild(root, "Texture_Icon", pf::TemplateRoot::UI)->AddComponent<pf::ui::TextureWidget>();
    auto* circle = pf::CreateChild(root, "ProgressCircle", pf::TemplateRoot::UI)->AddComponent<pf::ui::Sprite>();
    circle->SetType(pf::ui::SpriteType::Filled);
    circle->SetFillDirection(pf::ui::BasicSprite::FillDirection::Radial360);
    circle->SetFillAmount(0.f);
    pf::SceneObject* mask = pf::CreateChild(root, "MaskPanel", pf::TemplateRoot::UI);
    pf::CreateChild(*mask, "Potential_Sprite", pf::TemplateRoot::UI)->AddComponent<pf::ui::Sprite>();
    pf::CreateChild(root, "collider", pf::TemplateRoot::UI);
    root.AddComponent<CastingUI>();
}

void CastingUI::_OnCreate() {
    pf::SceneObject* root = gameObject();
    lbRestTitle = pf::Ref<pf::ui::Label>(Part<pf::ui::Label>(root, "Label_Title"));
    lbRestTime = pf::Ref<pf::ui::Label>(Part<pf::ui::Label>(root, "Label_Time"));
    spriteIcon = pf::Ref<pf::ui::Sprite>(Part<pf::ui::Sprite>(root, "Sprite_Icon"));
    textureIcon = pf::Ref<pf::ui::TextureWidget>(Part<pf::ui::TextureWidget>(root, "Texture_Icon"));
    progress = pf::Ref<pf::ui::Sprite>(Part<pf::ui::Sprite>(root, "ProgressCircle"));
    maskingSpriteIcon = pf::Ref<pf::ui::Sprite>(Part<pf::ui::Sprite>(root, "MaskPanel/Potential_Sprite"));
    tweener = pf::Ref<pf::ui::TweenAlpha>(root->GetComponent<pf::ui::TweenAlpha>());
    if (pf::Transform* collider = root->transform()->Find("collider")) {
        goCollider = pf::Ref<pf::SceneObject>(collider->gameObject());
        goCollider->SetActive(false);
    }
    castingType = CastingType::NONE;
    ResetProgress();
    // The target stays registered while the overlay is closed; IsBackKeyActive answers with
    // isOpen, so the key is claimed only while it is open.
    BackKeyControl::RegisterTarget(dw::BackKeyTarget::CastingView, this, this);
}

bool CastingUI::IsBackKeyActive(dw::BackKeyTarget /*kind*/) const { return isOpen; }
void CastingUI::OnBackKey(dw::BackKeyTarget /*kind*/) { Close(); }

void CastingUI::ShowUI(CastingType type, float duration, std::function<void()> onTimeUp, pf::Texture* texture) {
    CastingStopRestEffect();
    castingType = type;
    OnStartRestByType(type, duration, std::move(onTimeUp), texture);
    Open();
}

void CastingUI::OnStartRestByType(CastingType type, float duration, std::function<void()> onTimeUp,
                                  pf::Texture* texture) {
    // The reset must come before the new values are stored: it clears callback and needTime and
    // sets progressTick to 0 and checkSec to 1. Done later, it would wipe the action being
    // started.
    if (RestStatusFlag) ResetProgress();
    remainRestTime = needTime = duration;
    RestStatusFlag = true;
    ZuLogger::Debug(pf::Format("[CastingUI] remainTime = {0} / needTime = {1} / stTick = {2} / hpTic = {3} ",
                               remainRestTime, needTime, restStaminaTic, restHealthTic));
    callback = std::move(onTimeUp);
    StartCasting(type, texture, {});
}

void CastingUI::ShowPotentialUI(float duration, const std::string& sprite) {
    CastingStopRestEffect();
    remainRestTime = needTime = duration;
    castingType = CastingType::DURATION_POTENTIAL;
    RestStatusFlag = true;
    ZuLogger::Debug(pf::Format("[PotentialUI] duration: {0}", duration));
    Open();
    StartCasting(CastingType::DURATION_POTENTIAL, nullptr, sprite);
}

void CastingUI::StartCasting(CastingType type, pf::Texture* texture, const std::string& potentialSprite) {
    pf::SceneObject* masked = maskingSpriteIcon ? maskingSpriteIcon->gameObject() : nullptr;
    pf::SceneObject* sprite = spriteIcon ? spriteIcon->gameObject() : nullptr;
    pf::SceneObject* picture = textureIcon ? textureIcon->gameObject() : nullptr;
    // Exactly one of the three icon parts is shown. The potential kind is tested first, so its
    // place in the enum does not matter; the other kinds are split by enum order, those below
    // USE_ITEM taking a named sprite and the rest the caller's texture. Reordering the enum would
    // change this choice.
    if (type == CastingType::DURATION_POTENTIAL) {
        ShowOnly(masked, {masked, sprite, picture});
        if (maskingSpriteIcon) maskingSpriteIcon->SetSpriteName(potentialSprite);
    } else if (static_cast<int>(type) < static_cast<int>(CastingType::USE_ITEM)) {
        ShowOnly(sprite, {masked, sprite, picture});
        if (spriteIcon) spriteIcon->SetSpriteName(CastingTypeExtension::GetIconSprite(type));
    } else {
        ShowOnly(picture, {masked, sprite, picture});
        if (textureIcon) textureIcon->SetMainTexture(texture);
    }
    if (lbRestTitle) lbRestTitle->SetText(CastingTypeExtension::GetTitle(type));
    RefreshRemainTime();
    // From here on Update counts; the kind and needTime must already be set by the caller.
    isStart = true;
}

void CastingUI::Open() {
    dw::BackKeyStatusInScence() = BackKeyStatus::CLOSE;
    isOpen = true;
    if (tweener) {
        tweener->SetEnabled(true);
        tweener->PlayForward();
    }
}

void CastingUI::Update() {
    if (isStart) {
        // checkSec is the next whole second to pay out. It starts at 1, so a frame at 1.02 s pays
        // the first gain and raises it to 2, and the next gain waits until progressTick is above
        // 2. The test stands before the end test, so a 5 s rest that reaches 5.01 s still gets its
        // fifth gain on the closing frame.
        if (progressTick > static_cast<float>(checkSec)) {
            PlayEffect();
            RestCall(castingType);
            ++checkSec;
        }
        if (progressTick >= needTime) {
            isStart = false;
            // Taken out first: the callback may start the next action.
            if (std::function<void()> onTimeUp = std::exchange(callback, nullptr)) onTimeUp();
            OnEnd();
        }
        progressTick += pf::Time::DeltaTime();
        remainRestTime = needTime - progressTick;
        // needTime may be 0 here, because OnEnd above can lead to ResetProgress in the same frame.
        // The clamp holds the last frame's overshoot at a full bar; 3 s of 10 s fills 0.3.
        if (progress) progress->SetFillAmount(needTime > 0.f ? std::clamp(progressTick / needTime, 0.f, 1.f) : 0.f);
        RefreshRemainTime();
    } else if (castingType == CastingType::NONE) {
        // Reached when no countdown runs and the kind has been cleared. A stopped countdown whose
        // kind is still set keeps the overlay open.
        Close();
    }
}

void CastingUI::PlayEffect() {
    EffectManager* effects = EffectManager::inst();
    if (!effects) return;
    if (castingType == CastingType::HP_CURE)
        effects->OnStartSetRestHp(true);
    else if (castingType == CastingType::ST_CURE)
        effects->OnStartSetRestSt(true);
}

// Only the two cure kinds gain anything, by the amounts last given to SetRestTic; without a
// session or a player the tick is dropped.
void CastingUI::RestCall(CastingType type) {
    Ingame* session = Ingame::inst();
    PlayerContext* player = session ? session->player.get() : nullptr;
    if (!player) return;
    if (type == CastingType::HP_CURE)
        player->AddHealth(restHealthTic, 0.f);
    else if (type == CastingType::ST_CURE)
        player->AddStamina(restStaminaTic, 0.f);
}

// NaN is replaced first because std::clamp would pass it on and its conversion to int is
// undefined. Negative values, such as the -1 of a reset, read "00:00". Minutes are not split into
// hours: 125.2 s becomes 126 and reads "02:06", while 3600 s reads "60:00".
std::string CastingUI::FormatRemainTime(float remainSeconds) {
    // Whole seconds left, rounded up, then split: 59.5 s reads "01:00".
    const float clamped = std::isnan(remainSeconds) ? 0.f : std::clamp(remainSeconds, 0.f, 359999.f);
    const int total = static_cast<int>(std::ceil(clamped));
    return pf::Format("{0:00}:{1:00}", total / 60, total % 60);
}

void CastingUI::RefreshRemainTime() {
    if (lbRestTime) lbRestTime->SetText(FormatRemainTime(remainRestTime));
}

// Rest kinds are wound up here directly, since their time has run out; for the other kinds the
// facade is told, and this method itself resets nothing in that case. Close sorts the kinds the
// other way round.
void CastingUI::OnEnd() {
    if (IsCancelType()) {
        OnEventEndRest();
        return;
    }
    // Without a facade (scripted play) the action ends on the client alone.
    if (Ingame_Socket* facade = Ingame_Socket::instance())
        facade->EndRest();
    else
        OnEventEndRest();
}

void CastingUI::Close() {
    if (!isOpen) return;
    // Cleared before the calls below, because OnEventEndRest calls Close again and that inner call
    // must return at once.
    isOpen = false;
    if (Ingame_Socket* facade = Ingame_Socket::instance(); facade && IsCancelType())
        facade->EndRest();
    else
        OnEventEndRest();
    dw::BackKeyStatusInScence() = BackKeyStatus::NONE;
    if (tweener) {
        tweener->SetEnabled(true);
        tweener->PlayReverse();
    }
}

void CastingUI::OnEventEndRest() {
    // This must be read before the reset below, which sets remainRestTime to -1 and the kind to
    // NONE. A 10 s duration closed after 4 s has 6 s left and sends the cancel; one that ran out
    // has 0 or less left and sends none.
    if (castingType == CastingType::DURATION_POTENTIAL && remainRestTime > 0.f)
        if (Ingame_Socket* facade = Ingame_Socket::instance()) facade->PotentialCancel();
    CastingStopRestEffect();
    ResetProgress();
    RestStatusFlag = false;
    castingType = CastingType::NONE;
    // Only FieldCasting goes back to Idle, so a status that something else has set meanwhile is
    // kept.
    if (Ingame* session = Ingame::inst(); session && session->game &&
                                          session->game->gameStatus == GameContext::IngameStatus::FieldCasting)
        session->game->gameStatus = GameContext::IngameStatus::Idle;
    Close();
}

// Leaves castingType, RestStatusFlag and the two gain amounts alone. The stored callback is
// dropped without being run.
void CastingUI::ResetProgress() {
    progressTick = 0;
    checkSec = 1;
    isStart = false;
    callback = nullptr;
    remainRestTime = -1;
    needTime = 0;
}

// Judged by the kind and not by isStart, so the answer stays true after the countdown has stopped
// until the kind is set to NONE.
bool CastingUI::GetRestStatus(bool bandageIgnore) const {
    return castingType != CastingType::NONE && !(castingType == CastingType::BANDAGE && bandageIgnore);
}

bool CastingUI::LiveRestStatus(bool bandageIgnore) {
    const CastingUI* casting = Instance();
    return casting && casting->GetRestStatus(bandageIgnore);
}

CastingUI::CastingType CastingUI::LiveCastingType() {
    const CastingUI* casting = Instance();
    return casting ? casting->getCastingType() : CastingType::NONE;
}

bool CastingUI::LiveIsOpened() {
    const CastingUI* casting = Instance();
    return casting && casting->IsOpened();
}

void CastingUI::EndLiveRest() {
    if (CastingUI* casting = Instance()) casting->OnEventEndRest();
}

// This follows the fade and not isOpen: halfway through the opening fade the overlay already
// counts as open for IsOpened but still as closed here. Without a tween it is always closed.
bool CastingUI::IsClosed() const { return !tweener || tweener->Value() < 1.f; }

void CastingUI::SetRestTic(float healthTic, float staminaTic) {
    restHealthTic = healthTic;
    restStaminaTic = staminaTic;
}
