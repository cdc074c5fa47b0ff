/*
 * Shows match events such as attacks, injuries and alarms as banners that slide in, play a short
 * timed sequence and slide out. Events wait in a queue that one coroutine works through at
 * intervals, giving each to an idle banner slot and pushing out the oldest banner if some still
 * run. A slot copies the event's data, resets its widgets, slides in and then fills its own
 * delegate queue with steps; the event type decides what each step draws. MoveExit hides the slot
 * and marks it finished, which frees it for the next event.
 */
#include "battle/presentation/EventEffect.h"

#include <algorithm>
#include <cmath>

#include "battle/session/state/Ingame.h"
#include "battle/session/state/IngameEventManager.h"
#include "core/Hooks.h"
#include "data/records/PlayModeExtension.h"
#include "core/log/ZuLogger.h"
#include "core/sound/ZuSoundManager.h"
#include "core/text/LocalizationDB.h"
#include "data/tables/CharacterDB.h"
#include "data/tables/GameDB.h"
#include "data/tables/SkillDB.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/TemplateBuilder.h"
#include "platform/engine/Transform.h"
#include "platform/engine/Wait.h"
#include "platform/lib/Format.h"
#include "platform/tween/Ease.h"
#include "platform/tween/TransformTweens.h"
#include "platform/tween/Tween.h"
#include "platform/ui/Label.h"
#include "platform/ui/Panel.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/SpriteAnimation.h"
#include "platform/ui/TextureWidget.h"
#include "ui/popup/DelegateQueueControl.h"

namespace {

// The slide in from the right, the exit to the left, the row move.
constexpr float kBannerSlideSeconds = 0.2f;
// Local x positions of a slot's root. A banner starts at 1280 and stops at the x that
// ShowNextEvent picks, 300 in a team match and -200 otherwise, so it covers 980 or 1480 units in
// the 0.2 seconds of the slide.
constexpr float kBannerEnterX = 1280.f;
constexpr float kBannerExitX = -500.f;
constexpr float kBannerRowMoveSeconds = 0.2f;

// Null when the child is missing and also when the child lacks the component. The slot stores that
// null, which is why the drawing methods test each widget before use.
template <class T>
T* BannerChild(pf::SceneObject& root, std::string_view path) {
    pf::Transform* t = root.transform()->Find(path);
    return t ? t->gameObject()->GetComponent<T>() : nullptr;
}

pf::SceneObject* BannerObject(pf::Component* c) { return c ? c->gameObject() : nullptr; }

void BannerShow(pf::Component* c, bool on) {
    if (pf::SceneObject* o = BannerObject(c)) o->SetActive(on);
}

// Two targets are killed because the tweens hang on different objects: BannerFade registers its
// tween on the widget, while moves and scales run on the transform. Killing just one would leave
// the other kind running into the next event.
void BannerKillTweens(pf::Component* c) {
    if (c) pf::tween::Kill(c);
    if (pf::SceneObject* o = BannerObject(c)) pf::tween::Kill(o->transform());
}

// An alpha tween of a widget, killed with the widget.
pf::tween::TweenPtr BannerFade(pf::ui::Widget* w, float from, float to, float seconds) {
    if (!w) return nullptr;
    w->SetAlpha(from);
    // The tween's lambdas hold this reference instead of the raw pointer, so a widget that goes
    // away in mid-fade is skipped and not written to.
    pf::Ref<pf::ui::Widget> ref(w);
    auto tween = pf::tween::To(
        [ref] { return ref.Get() ? ref.Get()->Alpha() : 0.f; },
        [ref](float a) {
            if (pf::ui::Widget* live = ref.Get()) live->SetAlpha(a);
        },
        to, seconds);
    // The getter and setter are plain lambdas, so the tween has to be told its target;
    // BannerKillTweens finds fades by it.
    tween->SetTarget(w);
    return tween;
}

// The sound of each banner (ZuE_SOUND_FX_TYPE).
ZuE_SOUND_FX_TYPE BannerSound(EventEffectType type) {
    switch (type) {
    case EventEffectType::ATTACKED:
    case EventEffectType::ATTACKED_CRITICAL:
    case EventEffectType::ATTACKED_SKILL:
    case EventEffectType::ATTACKED_ITEMSKILL: return ZuE_SOUND_FX_TYPE::EFFECT_MET;
    case EventEffectType::INJURY: return ZuE_SOUND_FX_TYPE::EFFECT_WOUNDED;
    case EventEffectType::BROKEN_WEAPON: return ZuE_SOUND_FX_TYPE::EFFECT_BROKEN;
    case EventEffectType::ANYONE_DIE: return ZuE_SOUND_FX_TYPE::EFFECT_DEAD;
    case EventEffectType::NOISY:
    case EventEffectType::SCREAM: return ZuE_SOUND_FX_TYPE::EFFECT_LOUD;
    case EventEffectType::GUN_SHOT_SOUND: return ZuE_SOUND_FX_TYPE::EFFECT_GUN;
    case EventEffectType::BAN_MAP_SIREN: return ZuE_SOUND_FX_TYPE::EFFECT_SIREN;
    case EventEffectType::HALF_BROKEN_WEAPON: return ZuE_SOUND_FX_TYPE::EFFECT_HALFBROKEN;
    default: return ZuE_SOUND_FX_TYPE::NONE;
    }
}

// Types without a colour of their own, such as ATTACKED_SKILL, keep the colour the slot showed
// last.
EventEffectUI::BgBarColor BannerColor(EventEffectType type, EventEffectUI::BgBarColor previous) {
    using C = EventEffectUI::BgBarColor;
    switch (type) {
    case EventEffectType::ATTACKED:
    case EventEffectType::ATTACKED_CRITICAL:
    case EventEffectType::ATTACKED_ITEMSKILL:
    case EventEffectType::INJURY: return C::RED;
    case EventEffectType::BROKEN_WEAPON:
    case EventEffectType::NOISY:
    case EventEffectType::SCREAM:
    case EventEffectType::GUN_SHOT_SOUND: return C::BLUE;
    case EventEffectType::ANYONE_DIE:
    case EventEffectType::BAN_MAP_SIREN:
    case EventEffectType::HALF_BROKEN_WEAPON: return C::YELLOW;
    default: return previous;
    }
}

// A cast skill shows its own effect, so its banner stays silent.
bool BannerSilentSkill(int skillCode) {
    // Code 0 means no skill was involved. Like a code without a row, it leaves the banner's sound
    // on.
    if (skillCode == 0) return false;
    const SkillDB* skills = GameDB::skill();
    const SkillData* row = skills ? skills->Find(skillCode) : nullptr;
    return row && (row->skillLogNotiType == Duskwarden::Model::SkillLogNotiType::Cast_Effect ||
                   row->skillLogNotiType == Duskwarden::Model::SkillLogNotiType::No_Damage_Cast_Effect);
}

pf::Texture* BannerPicture(int skin) { return CharacterDB::GetEventStatTexture(skin); }

} // namespace

// --- EventEffectData ---

std::string EventEffectData::GetSkillName() const {
    // An empty name is a signal as well as a text: Step1 and Step2 choose the plain attack
    // sentence when skill_name is empty and the skill sentence otherwise.
    if (skillCode == 0) return {};
    const SkillDB* skills = GameDB::skill();
    return skills ? skills->GetName(skillCode) : std::string();
}

// Differs from GetSkillName in that the name comes wrapped in inline markup for the label.
// SetEventEffectTypeAndShowEffect picks this form for ATTACKED_ITEMSKILL alone.
std::string EventEffectData::GetItemSkillName() const {
    if (skillCode == 0) return {};
    const SkillDB* skills = GameDB::skill();
    const SkillData* row = skills ? skills->Find(skillCode) : nullptr;
    return pf::Format("[E0FFFF]{0}[-]", row ? row->GetName(false) : std::string());
}

// Damage of 12 gives "[b]12[/b]", while 0 or less gives an empty string. Step1 relies on that
// emptiness to decide whether the miss object is shown.
std::string EventEffectData::GetDamage() const { return damage >= 1 ? pf::Format("[b]{0}[/b]", damage) : std::string(); }

// --- EventEffectUI ---

std::string EventEffectUI::Prefix(PrefixType type) {
    // Each value is the front part of a sprite name, up to and including the last underscore, and
    // PlayAnim passes it to the animation. For example "Fx_Event_Attack_Spark_" covers
    // "Fx_Event_Attack_Spark_02", the single frame that Step1 shows as a still.
    switch (type) {
    case PrefixType::ATTACKTED_CHAR: return "Fx_Event_Attack_Char_";
    case PrefixType::ATTACKED_LIGHT: return "Fx_Event_Attack_Light_";
    case PrefixType::ATTACKED_SPARK: return "Fx_Event_Attack_Spark_";
    case PrefixType::BROKEN_LIGHT: return "Fx_Event_Destroy_Flare_";
    case PrefixType::BROKEN_SWORD: return "Fx_Event_Destroy_Sword_";
    case PrefixType::GUN_FIRE_BULLET: return "Fx_Event_Gunfire_Bullet_";
    case PrefixType::GUN_FIRE_FLASH: return "Fx_Event_Gunfire_Flash_";
    case PrefixType::GUN: return "Fx_Event_Gunfire_Gun_";
    case PrefixType::MURDER_BLOOD: return "Fx_Event_Murder_Blood_";
    case PrefixType::NOISY: return "Fx_Event_Pic_Noisy_";
    case PrefixType::SPEAKER_LIGHT: return "Fx_Event_Scream_Light_";
    case PrefixType::SPEAKER: return "Fx_Event_Scream_Speaker_";
    case PrefixType::SIREN: return "Fx_Event_Siren_";
    case PrefixType::SKULL: return "Fx_Event_Wound_Skull_";
    case PrefixType::WOUND_LINE: return "Fx_Event_Wound_Line_";
    default: return {};
    }
}

std::string EventEffectUI::ColorSet(BgBarColor color) {
    // The stem of a sprite family; SetBarColor appends the part. RED therefore yields
    // "Fx_Event_Attack_Box", "Fx_Event_Attack_Background" and "Fx_Event_Attack_Line", and all
    // three must exist for a new colour.
    switch (color) {
    case BgBarColor::RED: return "Fx_Event_Attack";
    case BgBarColor::BLUE: return "Fx_Event_Gunfire";
    case BgBarColor::YELLOW: return "Fx_Event_Murder";
    default: return {};
    }
}

// The paths repeat the names that BuildTemplate gives the children, so the two must change
// together. A sprite and its animation sit on the same object, hence the paired lookups with one
// path.
EventEffectUI::EventEffectUI(pf::SceneObject& rootObject) : root(&rootObject) {
    queueControl = BannerChild<DelegateQueueControl>(rootObject, "QueueEffectControl");
    labelBack = BannerChild<pf::ui::Sprite>(rootObject, "LabelBack");
    label = BannerChild<pf::ui::Label>(rootObject, "LabelBack/Label");
    spriteBack = BannerChild<pf::ui::Sprite>(rootObject, "SpriteBack");
    spriteMain = BannerChild<pf::ui::Sprite>(rootObject, "SpriteMain");
    animMain = BannerChild<pf::ui::SpriteAnimation>(rootObject, "SpriteMain");
    textureMain = BannerChild<pf::ui::TextureWidget>(rootObject, "TextureMain");
    spriteCover = BannerChild<pf::ui::Sprite>(rootObject, "SpriteCover");
    animCover = BannerChild<pf::ui::SpriteAnimation>(rootObject, "SpriteCover");
    spriteCircle = BannerChild<pf::ui::Sprite>(rootObject, "SpriteCircle");
    animCircle = BannerChild<pf::ui::SpriteAnimation>(rootObject, "SpriteCircle");
    spriteAdd = BannerChild<pf::ui::Sprite>(rootObject, "SpriteAdd");
    animAdd = BannerChild<pf::ui::SpriteAnimation>(rootObject, "SpriteAdd");
    spriteBar = BannerChild<pf::ui::Sprite>(rootObject, "SpriteBar");
    damage = BannerChild<pf::ui::Label>(rootObject, "Damage");
    if (pf::Transform* t = rootObject.transform()->Find("Miss")) miss = t->gameObject();
    if (pf::Transform* t = rootObject.transform()->Find("Guard")) guard = t->gameObject();
}

// Pending tween and queue callbacks hold a raw this beside a weak pointer to this flag. They run
// their body only if the flag can still be locked and is true, so a callback that fires after the
// slot's end does nothing.
EventEffectUI::~EventEffectUI() { *alive_ = false; }

DelegateQueueControl* EventEffectUI::GetEventEffectStep() const { return queueControl.Get(); }
pf::SceneObject* EventEffectUI::GetRoot() const { return root.Get(); }

void EventEffectUI::SetActive(bool on) {
    if (pf::SceneObject* r = root.Get()) r->SetActive(on);
}

void EventEffectUI::UpdateWidget() {
    if (pf::SceneObject* r = root.Get())
        if (auto* w = r->GetComponent<pf::ui::Widget>()) w->UpdateAnchors();
}

void EventEffectUI::SetEventBarPosX(float x) {
    if (pf::SceneObject* bar = BannerObject(spriteBar.Get())) {
        // The position is read, changed and written back so that y and z stay as they were.
        pf::Vector3 p = bar->transform()->LocalPosition();
        p.x = x;
        bar->transform()->SetLocalPosition(p);
    }
}

// A slot without a queue counts as finished, since nothing could ever report its end.
bool EventEffectUI::IsStepFinished() const {
    const DelegateQueueControl* q = queueControl.Get();
    return !q || q->IsEndExcute();
}

// Stricter than IsStepFinished: the root must be hidden too. A banner that is still on screen is
// therefore not handed a new event, even if its queue has ended.
bool EventEffectUI::IsIdle() const {
    const pf::SceneObject* r = root.Get();
    return IsStepFinished() && (!r || !r->ActiveSelf());
}

void EventEffectUI::SetBarColor(BgBarColor color) {
    // Stored before the name check because ResetSlot passes it back to BannerColor as the fallback
    // for the next event.
    barColor = color;
    const std::string set = ColorSet(color);
    if (set.empty()) return;
    if (pf::ui::Sprite* s = spriteBack.Get()) s->SetSpriteName(set + "_Box");
    if (pf::ui::Sprite* s = labelBack.Get()) s->SetSpriteName(set + "_Background");
    if (pf::ui::Sprite* s = spriteBar.Get()) {
        s->SetSpriteName(set + "_Line");
        s->MakePixelPerfect();
    }
}

void EventEffectUI::Place(pf::ui::Sprite* sprite, float x, float y) {
    if (pf::SceneObject* o = BannerObject(sprite)) o->transform()->SetLocalPosition({x, y, 0.f});
}

// Slots are reused, so whatever the last event left behind has to go before the new one draws. The
// type must already be set when this runs, as the colour at the end depends on it.
void EventEffectUI::ResetSlot() {
    for (pf::Component* c : std::initializer_list<pf::Component*>{spriteMain.Get(), textureMain.Get(), spriteAdd.Get(),
                                                                   spriteCover.Get(), spriteCircle.Get(),
                                                                   spriteBack.Get(), labelBack.Get()})
        BannerShow(c, false);
    // The animations are paused and disabled along with their sprites. PlayAnim and StaticSprite
    // switch back on just what a step needs.
    for (pf::ui::SpriteAnimation* a : {animMain.Get(), animAdd.Get(), animCover.Get()})
        if (a) {
            a->Pause();
            a->SetEnabled(false);
        }
    for (pf::ui::Sprite* s : {spriteMain.Get(), spriteAdd.Get(), spriteCover.Get()})
        if (s) s->SetEnabled(false);
    // Default places for the types that set none of their own. BROKEN_WEAPON, for example, draws
    // its flare at 51, 1 because Step1 doesn't move spriteAdd for it.
    Place(spriteMain.Get(), 50.f, 0.f);
    Place(spriteAdd.Get(), 51.f, 1.f);
    Place(spriteCover.Get(), 50.f, 0.f);
    if (pf::ui::Label* l = label.Get()) l->SetText({});
    if (pf::ui::Label* l = damage.Get()) l->SetText({});
    if (pf::SceneObject* o = miss.Get()) o->SetActive(false);
    if (pf::SceneObject* o = guard.Get()) o->SetActive(false);
    // This is what ends the endless flashing that Description can start on the label and its
    // background: those loops have no last round and would run on under the next event. The damage
    // label isn't in the list; Step1 clears its tweens.
    for (pf::Component* c : std::initializer_list<pf::Component*>{labelBack.Get(), spriteMain.Get(), spriteAdd.Get(),
                                                                   spriteCover.Get(), label.Get()})
        BannerKillTweens(c);
    if (pf::ui::Sprite* s = spriteMain.Get()) s->SetGray(false);
    SetBarColor(BannerColor(eventEffectType, barColor));
}

void EventEffectUI::SetEventEffectTypeAndShowEffect(const EventEffectData& data, float x, float y) {
    // Everything the steps need is copied into the slot first, because they run long after the
    // caller's data object is gone.
    eventEffectType = data.GetEventType();
    eventCharImgNumb = data.GetCharNum();
    name_text = data.GetNickName();
    skill_name = eventEffectType == EventEffectType::ATTACKED_ITEMSKILL ? data.GetItemSkillName() : data.GetSkillName();
    damage_text = data.GetDamage();
    hitSuccess = data.GetHitSuccess();
    ResetSlot();

    pf::SceneObject* r = root.Get();
    if (!r) return;
    // The sound starts together with the slide and not with Step1, so it is heard while the banner
    // is still coming in.
    if (!BannerSilentSkill(data.SkillCode())) ZuSoundManager::Instance().PlayFx(BannerSound(eventEffectType));
    // The root jumps to the right edge at its final height, and only x is tweened. ShowNextEvent
    // can still tween y on the same transform later, when the rows close up.
    r->transform()->SetLocalPosition({kBannerEnterX, y, 0.f});
    BannerShow(spriteBar.Get(), true);
    std::weak_ptr<bool> alive = alive_;
    // The steps are queued when the slide has ended, so their delays don't include its 0.2
    // seconds.
    pf::tween::DOLocalMoveX(r->transform(), x, kBannerSlideSeconds, true)->OnComplete([this, alive] {
        if (auto a = alive.lock(); a && *a) ScheduleSteps();
    });
}

void EventEffectUI::ScheduleSteps() {
    BannerShow(labelBack.Get(), true);
    if (pf::ui::Label* l = damage.Get()) l->SetText({});
    DelegateQueueControl* q = queueControl.Get();
    if (!q) return;
    // Wraps a member function as a queue entry. The flag is checked when the entry fires, not when
    // it is added, because the slot may be gone by then.
    auto add = [q, this](float delay, void (EventEffectUI::*step)()) {
        std::weak_ptr<bool> alive = alive_;
        q->addEntry(
            delay,
            [this, alive, step] {
                if (auto a = alive.lock(); a && *a) (this->*step)();
            },
            q);
    };
    using T = EventEffectType;
    // Each type lists its steps in running order with MoveExit last; without that entry the banner
    // would stay until CheckQueueOnce pushes it out. The delays are not rising times from a common
    // start: SCREAM has 0.2 for Step2 and 0.15 for Step3, which read that way would swap the two.
    switch (eventEffectType) {
    case T::ATTACKED:
    case T::ATTACKED_ITEMSKILL:
    case T::ATTACKED_CRITICAL:
        add(0.f, &EventEffectUI::Step1);
        add(0.5f, &EventEffectUI::Step2);
        add(2.f, &EventEffectUI::MoveExit);
        break;
    case T::INJURY:
        add(0.f, &EventEffectUI::Step1);
        add(0.4f, &EventEffectUI::Step2);
        add(0.4f, &EventEffectUI::Step3);
        add(2.f, &EventEffectUI::MoveExit);
        break;
    case T::BROKEN_WEAPON:
        add(0.f, &EventEffectUI::Step1);
        add(0.3f, &EventEffectUI::Step2);
        add(2.5f, &EventEffectUI::MoveExit);
        break;
    case T::ANYONE_DIE:
        add(0.f, &EventEffectUI::Step1);
        add(0.6f, &EventEffectUI::Step2);
        add(2.5f, &EventEffectUI::MoveExit);
        break;
    case T::NOISY:
    case T::GUN_SHOT_SOUND:
    case T::BAN_MAP_SIREN:
        add(0.f, &EventEffectUI::Step1);
        add(2.5f, &EventEffectUI::MoveExit);
        break;
    case T::SCREAM:
        add(0.f, &EventEffectUI::Step1);
        add(0.2f, &EventEffectUI::Step2);
        add(0.15f, &EventEffectUI::Step3);
        add(0.5f, &EventEffectUI::MoveExit);
        break;
    case T::HALF_BROKEN_WEAPON:
        add(0.f, &EventEffectUI::Step1);
        add(0.3f, &EventEffectUI::Step2);
        // Step3 has no case for this type, so the entry draws nothing and merely takes up its
        // share of the timetable before the exit.
        add(2.f, &EventEffectUI::Step3);
        add(0.5f, &EventEffectUI::MoveExit);
        break;
    default: return; // ATTACKED_SKILL: nothing is scheduled
    }
    // Entries are collected first and started here in one go; a new type that returns early from
    // the switch would never run its steps.
    q->EnqueByTimeTable();
}

// Reached in two ways: as the last scheduled step, and early from CheckQueueOnce when a newer
// event needs room.
void EventEffectUI::MoveExit() {
    pf::SceneObject* r = root.Get();
    if (!r) return;
    std::weak_ptr<bool> alive = alive_;
    pf::tween::DOLocalMoveX(r->transform(), kBannerExitX, kBannerSlideSeconds, true)->OnComplete([this, alive] {
        auto a = alive.lock();
        if (!a || !*a) return;
        // The slot is freed only after the slide, as IsIdle needs both the hidden root and the
        // finished queue. Clearing the queue drops entries that an early exit left waiting, which
        // would otherwise draw into the slot's next event.
        SetActive(false);
        if (DelegateQueueControl* q = queueControl.Get()) {
            q->set_IsEndExcute(true);
            q->ClearQueue();
        }
    });
}

void EventEffectUI::Description(const std::string& text, bool labelFlash, bool backFlash) {
    pf::ui::Label* l = label.Get();
    if (l) {
        l->SetText(text);
        // Set back to full because a fade killed by ResetSlot leaves the alpha wherever it was,
        // possibly near 0.
        l->SetAlpha(1.f);
        if (pf::SceneObject* o = l->gameObject()) {
            // The text pops: it appears at 1.4 times its size and shrinks to 1 within 0.4 seconds.
            o->transform()->SetLocalScale({1.4f, 1.4f, 1.f});
            pf::tween::DOScale(o->transform(), 1.f, 0.4f);
        }
        // A loop count of -1 with Yoyo runs without end, from 1 to 0 in 0.2 seconds and back in
        // another 0.2. It stops when ResetSlot kills the label's tweens. BannerFade gives null for
        // a missing widget, hence the test.
        if (labelFlash)
            if (auto t = BannerFade(l, 1.f, 0.f, 0.2f)) t->SetLoops(-1, pf::tween::LoopType::Yoyo);
    }
    if (pf::ui::Sprite* b = labelBack.Get()) {
        b->SetAlpha(1.f);
        if (backFlash)
            if (auto t = BannerFade(b, 1.f, 0.f, 0.2f)) t->SetLoops(-1, pf::tween::LoopType::Yoyo);
    }
}

void EventEffectUI::PlayAnim(pf::ui::Sprite* sprite, pf::ui::SpriteAnimation* anim, PrefixType prefix, bool endActive,
                             bool loop, int fps, bool isMain) {
    if (!sprite) return;
    // Needed because ResetSlot disables the main, add and cover sprites; showing the object alone
    // would not bring the sprite back.
    sprite->SetEnabled(true);
    if (anim) {
        anim->SetEnabled(true);
        anim->SetNamePrefix(Prefix(prefix));
        anim->SetFramesPerSecond(fps);
        anim->SetLoop(loop);
        anim->endActive = endActive;
        // One animation component serves several prefixes in turn, so it is rewound after the
        // prefix changes and before it plays.
        anim->ResetToBeginning();
        anim->Play();
    }
    BannerShow(sprite, true);
    // The main sprite and the main texture occupy the same spot, and showing one hides the other;
    // MainTexture does the reverse. Pass isMain for spriteMain alone, or the picture disappears
    // under an accessory effect.
    if (!isMain) return;
    sprite->SetAlpha(1.f);
    BannerShow(textureMain.Get(), false);
    if (pf::SceneObject* o = sprite->gameObject()) {
        o->transform()->SetLocalScale({1.4f, 1.4f, 1.f});
        pf::tween::DOScale(o->transform(), 1.f, 0.4f);
    }
    // Starts at half alpha and reaches full in 0.2 seconds, while the shrink from 1.4 to 1 takes
    // 0.4.
    BannerFade(sprite, 0.5f, 1.f, 0.2f);
}

// The ring behind many of the steps. It rewinds on each call, so INJURY, which calls it in Step2
// and again in Step3, plays it twice.
void EventEffectUI::Circle() {
    pf::ui::Sprite* s = spriteCircle.Get();
    if (!s) return;
    s->SetAlpha(1.f);
    if (pf::ui::SpriteAnimation* a = animCircle.Get()) {
        a->SetEnabled(true);
        a->SetNamePrefix(CirclePrefix);
        a->SetLoop(false);
        a->endActive = false;
        a->ResetToBeginning();
        a->Play();
    }
    BannerShow(s, true);
}

void EventEffectUI::StaticSprite(pf::ui::Sprite* sprite, const std::string& name, bool grey, bool isMain) {
    if (!sprite) return;
    // The animation is chosen by isMain and not by the sprite, so the arguments must agree:
    // spriteMain with true, spriteAdd with false. It is disabled so that it can't replace the
    // fixed sprite name with a frame of its own.
    pf::ui::SpriteAnimation* anim = isMain ? animMain.Get() : animAdd.Get();
    if (anim) anim->SetEnabled(false);
    sprite->SetEnabled(true);
    sprite->SetSpriteName(name);
    sprite->MakePixelPerfect();
    BannerShow(sprite, true);
    if (!isMain) return;
    sprite->SetGray(grey);
    BannerShow(textureMain.Get(), false);
}

// Hides spriteMain in turn, which keeps the rule that one main picture is visible. The grey flag
// is written on each call, so a portrait greyed by an earlier death comes back in colour.
void EventEffectUI::MainTexture(pf::Texture* texture, bool grey) {
    pf::ui::TextureWidget* t = textureMain.Get();
    if (!t) return;
    t->SetMainTexture(texture);
    t->MakePixelPerfect();
    t->SetGray(grey);
    BannerShow(t, true);
    BannerShow(spriteMain.Get(), false);
}

// Step1 empties the label and kills its tweens before calling this, so two punches never work on
// the same scale. A critical hit uses 4 over 0.6 seconds, a normal one 2 over 0.4.
void EventEffectUI::DamagePunch(float amount, float seconds) {
    pf::ui::Label* d = damage.Get();
    if (!d) return;
    // No damage leaves the label empty rather than an empty bold pair.
    d->SetText(damage_text.empty() ? std::string() : pf::Format("[b]{0}[/b]", damage_text));
    if (pf::SceneObject* o = d->gameObject())
        pf::tween::DOPunchScale(o->transform(), {amount, amount, 1.f}, seconds, 1, 1.f)->SetEase(pf::tween::Ease::InExpo);
}

void EventEffectUI::Move(pf::ui::Sprite* sprite, float fromX, float fromY, float toX, float toY, float seconds) {
    pf::SceneObject* o = BannerObject(sprite);
    if (!o) return;
    // The start is set at once, so the sprite jumps there from wherever an earlier step left it.
    // In INJURY, Step2 uses this to bring the skull from the far left, about x -581, to 48.9
    // before it glides to 67.2.
    o->transform()->SetLocalPosition({fromX, fromY, 0.f});
    pf::tween::DOLocalMove(o->transform(), {toX, toY, 0.f}, seconds);
}

void EventEffectUI::Step1() {
    // The thin bar belongs to the slide alone: it is shown when the banner starts to move and
    // gives way to the full background here.
    BannerShow(spriteBar.Get(), false);
    BannerShow(spriteBack.Get(), true);
    if (pf::ui::Label* d = damage.Get()) {
        d->SetText({});
        BannerKillTweens(d);
    }
    using T = EventEffectType;
    using P = PrefixType;
    switch (eventEffectType) {
    case T::ATTACKED:
    case T::ATTACKED_ITEMSKILL: {
        DamagePunch(2.f, 0.4f);
        // Two independent tests: guard follows hitSuccess, miss follows the empty damage text. A
        // failed hit with 0 damage turns on both objects, and a successful hit for 12 turns on
        // neither.
        if (!hitSuccess)
            if (pf::SceneObject* o = guard.Get()) o->SetActive(true);
        if (damage_text.empty())
            if (pf::SceneObject* o = miss.Get()) o->SetActive(true);
        Place(spriteAdd.Get(), 53.f, 17.f);
        StaticSprite(spriteAdd.Get(), "Fx_Event_Attack_Spark_02", false, false);
        Description(skill_name.empty() ? LocalizationDB::StringFormat("누구의공격", name_text)
                                       : LocalizationDB::StringFormat("스킬로공격", name_text, skill_name),
                    false, false);
        // The spark fades to 0.2 over 0.5 seconds, the same figure as the delay of Step2, which
        // then hides it and brings in the portrait.
        BannerFade(spriteAdd.Get(), 1.f, 0.2f, 0.5f);
        break;
    }
    case T::ATTACKED_CRITICAL:
        DamagePunch(4.f, 0.6f);
        PlayAnim(spriteAdd.Get(), animAdd.Get(), P::ATTACKED_SPARK, false, false, 8, false);
        // An empty text clears the label and restores its alpha; the sentence for a critical hit
        // follows in Step2.
        Description({}, false, false);
        break;
    case T::INJURY:
        Place(spriteMain.Get(), -574.f, -21.5f);
        PlayAnim(spriteAdd.Get(), animAdd.Get(), P::WOUND_LINE, true, false, 2, false);
        PlayAnim(spriteMain.Get(), animMain.Get(), P::SKULL, true, false, 4, true);
        Move(spriteMain.Get(), -574.f, -21.5f, -581.1f, -21.5f, 0.1f);
        Move(spriteAdd.Get(), -507.4f, 22.2f, -744.3f, 22.2f, 0.5f);
        break;
    case T::BROKEN_WEAPON:
        PlayAnim(spriteAdd.Get(), animAdd.Get(), P::BROKEN_LIGHT, false, false, 4, false);
        Description(LocalizationDB::Dynamic("무기가 파괴되었다."), false, false);
        break;
    case T::ANYONE_DIE:
        Place(spriteAdd.Get(), 50.f, 0.f);
        // The portrait appears in colour under the blood animation; Step2 shows the same picture
        // again in grey.
        MainTexture(BannerPicture(eventCharImgNumb), false);
        PlayAnim(spriteAdd.Get(), animAdd.Get(), P::MURDER_BLOOD, true, false, 8, false);
        Description(LocalizationDB::StringFormat("누군가살해되었다", name_text), false, false);
        break;
    case T::NOISY:
        Place(spriteMain.Get(), 64.f, 7.4f);
        PlayAnim(spriteMain.Get(), animMain.Get(), P::NOISY, false, false, 5, true);
        Description(LocalizationDB::Dynamic("소란스럽다"), false, false);
        break;
    case T::SCREAM:
        Place(spriteMain.Get(), 55.1f, -2.3f);
        StaticSprite(spriteMain.Get(), "Fx_Event_Scream_Speaker_01", false, true);
        Description(LocalizationDB::Dynamic("비명소리가 난다"), false, false);
        break;
    case T::GUN_SHOT_SOUND:
        // All three parts need their own place: the gun as the main sprite, the flash on the cover
        // sprite, the bullet on the add sprite. The bullet's start of -39.3, -3.1 is also where
        // its jump to 88.1, -12.6 begins.
        Place(spriteMain.Get(), 39.6f, 3.4f);
        Place(spriteCover.Get(), 80.6f, 38.3f);
        Place(spriteAdd.Get(), -39.3f, -3.1f);
        PlayAnim(spriteMain.Get(), animMain.Get(), P::GUN, true, false, 10, true);
        PlayAnim(spriteCover.Get(), animCover.Get(), P::GUN_FIRE_FLASH, false, false, 10, false);
        PlayAnim(spriteAdd.Get(), animAdd.Get(), P::GUN_FIRE_BULLET, false, false, 8, false);
        Circle();
        if (pf::SceneObject* o = BannerObject(spriteAdd.Get()))
            pf::tween::DOLocalJump(o->transform(), {88.1f, -12.6f, 0.f}, 4.f, 1, 0.5f, true);
        Description(LocalizationDB::Dynamic("총소리가 들렸다"), false, false);
        break;
    case T::BAN_MAP_SIREN:
        Place(spriteMain.Get(), 59.f, 6.f);
        // The siren loops and the background flashes without end. This type has no second step, so
        // both go on through the exit and are stopped when ResetSlot prepares the slot again.
        PlayAnim(spriteMain.Get(), animMain.Get(), P::SIREN, true, true, 8, true);
        Circle();
        Description(LocalizationDB::Dynamic("금지구역 경보!"), false, true);
        break;
    case T::HALF_BROKEN_WEAPON:
        PlayAnim(spriteAdd.Get(), animAdd.Get(), P::BROKEN_LIGHT, false, false, 4, false);
        Description(LocalizationDB::Dynamic("무기파괴 위험!"), false, false);
        break;
    default: break;
    }
}

// The second picture of the sequence, mostly the portrait or main animation with the ring. Types
// that schedule one step, such as NOISY, don't come here.
void EventEffectUI::Step2() {
    using T = EventEffectType;
    using P = PrefixType;
    switch (eventEffectType) {
    case T::ATTACKED:
    case T::ATTACKED_ITEMSKILL:
        BannerShow(spriteAdd.Get(), false);
        MainTexture(BannerPicture(eventCharImgNumb), false);
        Circle();
        PlayAnim(spriteCover.Get(), animCover.Get(), P::ATTACKED_LIGHT, false, false, 10, false);
        break;
    case T::ATTACKED_CRITICAL:
        MainTexture(BannerPicture(eventCharImgNumb), false);
        Circle();
        // Without a skill the critical sentence flashes; with one, the same sentence as for a
        // normal skill attack is shown steadily.
        if (skill_name.empty())
            Description(LocalizationDB::StringFormat("치명타입혔다", name_text), true, false);
        else
            Description(LocalizationDB::StringFormat("스킬로공격", name_text, skill_name), false, false);
        PlayAnim(spriteCover.Get(), animCover.Get(), P::ATTACKED_LIGHT, false, false, 10, false);
        break;
    case T::INJURY:
        PlayAnim(spriteAdd.Get(), animAdd.Get(), P::WOUND_LINE, true, false, 2, false);
        Circle();
        Move(spriteMain.Get(), 48.9f, -3.5f, 67.2f, -3.5f, 0.1f);
        Move(spriteAdd.Get(), -144.3f, -27.5f, 122.6f, -27.5f, 0.5f);
        break;
    case T::BROKEN_WEAPON:
        // The one step that reaches beyond the banner: it also asks the running match to play an
        // animation, and is skipped when there is no match.
        if (Ingame* session = Ingame::inst()) session->eventManager->AnimationUpdate("E_surprise");
        PlayAnim(spriteMain.Get(), animMain.Get(), P::BROKEN_SWORD, false, false, 7, true);
        Circle();
        break;
    case T::ANYONE_DIE:
        MainTexture(BannerPicture(eventCharImgNumb), true);
        Circle();
        break;
    case T::SCREAM:
        // Puts the speaker aside while the sound waves play. Step3 returns it to 55.1, -2.3, the
        // place Step1 gave it, so it appears to jerk once.
        Place(spriteMain.Get(), -42.2f, 15.4f);
        Place(spriteAdd.Get(), 109.7f, 24.1f);
        PlayAnim(spriteAdd.Get(), animAdd.Get(), P::SPEAKER_LIGHT, false, false, 8, false);
        Circle();
        break;
    case T::HALF_BROKEN_WEAPON:
        PlayAnim(spriteMain.Get(), animMain.Get(), P::BROKEN_SWORD, false, false, 2, true);
        Circle();
        break;
    default: break;
    }
}

// Just INJURY and SCREAM draw something here. For an injury this is the first moment with a text,
// once the skull and the wound line have passed.
void EventEffectUI::Step3() {
    switch (eventEffectType) {
    case EventEffectType::INJURY:
        Description(LocalizationDB::Dynamic("부상 당했다"), false, false);
        Circle();
        BannerShow(spriteAdd.Get(), false);
        break;
    case EventEffectType::SCREAM: Place(spriteMain.Get(), 55.1f, -2.3f); break;
    default: break;
    }
}

// --- EventEffect ---

void EventEffect::BuildTemplate(pf::SceneObject& root) {
    using pf::TemplateRoot;
    // The child names are looked up again by _OnCreate and by the EventEffectUI constructor, where
    // a mismatch ends as a null widget or a skipped slot, not as a build error.
    root.AddComponent<pf::ui::Panel>();
    pf::SceneObject* anchor = pf::CreateChild(root, "Anchor", TemplateRoot::UI);
    for (int i = 0; i < SlotCount; ++i) {
        pf::SceneObject* slot = pf::CreateChild(*anchor, pf::Format("EventStat_{0}", i), TemplateRoot::UI);
        // A bare widget on the slot's root, there for UpdateWidget, which fetches it to refresh
        // the anchors.
        slot->AddComponent<pf::ui::Widget>();
        pf::CreateChild(*slot, "QueueEffectControl")->AddComponent<DelegateQueueControl>();
        pf::SceneObject* back = pf::CreateChild(*slot, "LabelBack", TemplateRoot::UI);
        back->AddComponent<pf::ui::Sprite>();
        pf::CreateChild(*back, "Label", TemplateRoot::UI)->AddComponent<pf::ui::Label>();
        for (const char* name : {"SpriteBack", "SpriteBar"})
            pf::CreateChild(*slot, name, TemplateRoot::UI)->AddComponent<pf::ui::Sprite>();
        for (const char* name : {"SpriteMain", "SpriteCover", "SpriteCircle", "SpriteAdd"}) {
            pf::SceneObject* s = pf::CreateChild(*slot, name, TemplateRoot::UI);
            s->AddComponent<pf::ui::Sprite>();
            s->AddComponent<pf::ui::SpriteAnimation>();
        }
        pf::CreateChild(*slot, "TextureMain", TemplateRoot::UI)->AddComponent<pf::ui::TextureWidget>();
        pf::CreateChild(*slot, "Damage", TemplateRoot::UI)->AddComponent<pf::ui::Label>();
        pf::CreateChild(*slot, "Miss", TemplateRoot::UI)->AddComponent<pf::ui::Sprite>();
        pf::CreateChild(*slot, "Guard", TemplateRoot::UI)->AddComponent<pf::ui::Sprite>();
        // Slots start hidden because IsIdle accepts only a hidden root; a visible one would not be
        // given an event.
        slot->SetActive(false);
    }
    root.AddComponent<EventEffect>();
}

void EventEffect::_OnCreate() {
    SetOption(Options::Static);
    // MinValue stands for "nothing shown yet", and IsPlayingEvent tests for it.
    lastDequeTime = pf::DateTime::MinValue;
    queEventEffect.clear();
    arrEventEffectForm.clear();
    for (int i = 0; i < SlotCount; ++i) {
        pf::Transform* t = transform()->Find(pf::Format("Anchor/EventStat_{0}", i));
        if (!t) {
            // A missing slot is logged and left out, so the list gets shorter but holds no null
            // entries, and its index may differ from the slot's number.
            ZuLogger::LogWarning(pf::Format("[EventEffect] no banner slot Anchor/EventStat_{0}", i));
            continue;
        }
        // This list owns the banners. curEffectList holds plain pointers into it, so a banner must
        // not be removed here while it is still listed there.
        arrEventEffectForm.push_back(std::make_shared<EventEffectUI>(*t->gameObject()));
    }
}

// For events that carry no details: no skin, name, damage or skill, and the hit counted as
// successful.
void EventEffect::AddNewEventEffect(EventEffectType type) { AddNewEventEffect(type, 0, {}, 0, 0, true); }

void EventEffect::AddNewEventEffect(EventEffectType type, int skin, const std::string& nickname, int damage, int skill,
                                    bool hitSuccess) {
    if (type == EventEffectType::NONE) return;
    queEventEffect.emplace_back(type, skin, nickname, damage, skill, hitSuccess);
    // The flag keeps one CheckQueue running at a time. While it runs, a new event needs only to be
    // queued, since the loop will reach it.
    if (checking_) return;
    checking_ = true;
    // If the routine can't start, the flag is taken back so that the next event tries again; the
    // event queued now stays in line until then.
    if (!StartRoutine(CheckQueue(), "CheckQueue")) checking_ = false;
}

// True while events wait, and also for PlayingSeconds after the last one was taken out, which
// covers the time its banner is on screen. It goes by the clock and does not ask the slots.
bool EventEffect::IsPlayingEvent() const {
    if (!queEventEffect.empty()) return true;
    if (lastDequeTime == pf::DateTime::MinValue) return false;
    return (pf::DateTime::Now() - lastDequeTime).TotalSeconds() < PlayingSeconds;
}

pf::Routine EventEffect::CheckQueue() {
    while (!queEventEffect.empty()) {
        CheckQueueOnce();
        // The wait also follows the last event. One that arrives during it is found by the loop's
        // next test, so it still keeps its distance from the banner before.
        co_await pf::WaitForSeconds(INTERVAL_EVENT_WAIT_TIME);
    }
    // Nothing is awaited between the empty queue and this line, so no event can slip in while the
    // flag still claims that the routine is running.
    checking_ = false;
}

// Expects a waiting event, which CheckQueue has tested, because ShowNextEvent takes the front of
// the queue.
void EventEffect::CheckQueueOnce() {
    // Finished banners go first, so that the one pushed out below is really still running.
    std::erase_if(curEffectList, [](EventEffectUI* slot) { return slot->IsStepFinished(); });
    if (!curEffectList.empty()) {
        EventEffectUI* oldest = curEffectList.front();
        oldest->MoveExit();
        // Taken off the list at once although it slides for another 0.2 seconds; otherwise the
        // rows below would be counted from a banner that is leaving.
        curEffectList.erase(curEffectList.begin());
    }
    ShowNextEvent();
}

void EventEffect::ShowNextEvent() {
    auto idle = std::find_if(arrEventEffectForm.begin(), arrEventEffectForm.end(),
                             [](const auto& slot) { return slot->IsIdle(); });
    // Leaves before the event is taken from the queue. With no idle slot nothing is lost, and
    // CheckQueue tries the same event again after its interval.
    if (idle == arrEventEffectForm.end()) return;
    EventEffectUI* slot = idle->get();
    // Moved out before pop_front, which destroys the queue's element.
    EventEffectData data = std::move(queEventEffect.front());
    queEventEffect.pop_front();

    const Ingame* session = Ingame::inst();
    // Without a match or its game data the layout is the one for a solo match: x -200 with the
    // first row at -40, in place of 300 and -140.
    const bool team = session && session->game &&
                      Duskwarden::Model::PlayModeExtension::IsTeamMode(
                          static_cast<Duskwarden::Model::PlayMode>(session->game->mode));
    const float x = team ? 300.f : -200.f;
    const float firstY = team ? -140.f : -40.f;
    // Counts over all slots, so a banner that CheckQueueOnce has just sent off still counts until
    // its slide ends. The slot chosen above is idle and therefore not included.
    const int running = static_cast<int>(std::count_if(arrEventEffectForm.begin(), arrEventEffectForm.end(),
                                                       [](const auto& s) { return !s->IsStepFinished(); }));
    // With one banner running in a solo match, the new one enters at -40 plus one PosY_Space. At
    // MaxEventCount it goes to the first row instead.
    const float y = running == MaxEventCount ? firstY : firstY + static_cast<float>(running) * PosY_Space;

    // Banners that stay close up to the row of their index: after the oldest has left, the next
    // one has index 0 and moves to firstY. The new slot is added after this loop, so it isn't
    // given a second y tween.
    for (std::size_t i = 0; i < curEffectList.size(); ++i) {
        EventEffectUI* shown = curEffectList[i];
        if (shown->IsStepFinished()) continue;
        if (pf::SceneObject* r = shown->GetRoot())
            pf::tween::DOLocalMoveY(r->transform(), firstY + static_cast<float>(i) * PosY_Space, kBannerRowMoveSeconds);
    }
    curEffectList.push_back(slot);
    // Made visible before the slide starts, since MoveExit left the root hidden; the slot's
    // position is set within the next call.
    slot->SetActive(true);
    slot->SetEventEffectTypeAndShowEffect(data, x, y);
    lastDequeTime = pf::DateTime::Now();
}
