#pragma once
// The battle's event banners: short animated notices about what happens to
// the local player or near them (hits, an injury, a weapon breaking, a death,
// noise, a scream, a gunshot, the restricted-area siren). Callers only name
// the event; the panel queues it and shows one banner at a time in one of
// five slots, taking the next event every INTERVAL_EVENT_WAIT_TIME seconds.
// A newer event sends the banner on screen away at the next check.
//
// - IsPlayingEvent is counted on the wall clock (DateTime::Now), so a test
//   moves it with pf::ManualWallClock.
// - The queue check is a routine of the panel: it ends with the panel and
//   stops itself at the first check that finds the queue empty.
// - Each slot's timed steps run in its DelegateQueueControl; the tweens of a
//   slot are targeted at its objects and check that the slot still lives, so
//   nothing runs on a slot whose scene is gone.
#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "battle/session/panels/Ingame_Panel.h"
#include "platform/engine/Object.h"
#include "platform/engine/Routine.h"
#include "platform/lib/DateTime.h"
#include "platform/lib/EnumTable.h"

class DelegateQueueControl;
namespace pf {
class SceneObject;
class Texture;
namespace ui {
class Label;
class Sprite;
class SpriteAnimation;
class TextureWidget;
} // namespace ui
} // namespace pf

PF_ENUM(EventEffectType, int, (NONE, 0), (ATTACKED, 1), (ATTACKED_CRITICAL, 2), (ATTACKED_SKILL, 3),
        (ATTACKED_ITEMSKILL, 4), (INJURY, 5), (BROKEN_WEAPON, 6), (ANYONE_DIE, 7), (NOISY, 8), (SCREAM, 9),
        (GUN_SHOT_SOUND, 10), (BAN_MAP_SIREN, 11), (HALF_BROKEN_WEAPON, 12));

// One queued event.
class EventEffectData {
public:
    static constexpr int NONE = 0;

    EventEffectData() = default;
    EventEffectData(EventEffectType type, int skin, std::string nickname, int damage, int skillCode, bool hitSuccess)
        : eventEffectType(type), eventCharSkinType(skin), nickname(std::move(nickname)), damage(damage),
          skillCode(skillCode), hitSuccess(hitSuccess) {}

    EventEffectType GetEventType() const { return eventEffectType; }
    const std::string& GetNickName() const { return nickname; }
    int GetCharNum() const { return eventCharSkinType; }
    bool GetHitSuccess() const { return hitSuccess; }
    int SkillCode() const { return skillCode; }
    // The skill's name; empty for skill 0.
    std::string GetSkillName() const;
    // The item skill's name in its colour; empty for skill 0.
    std::string GetItemSkillName() const;
    // The damage in bold when at least 1, else empty.
    std::string GetDamage() const;

    EventEffectType eventEffectType = EventEffectType::NONE;
    int eventCharSkinType = 0;
    std::string nickname;
    int damage = 0;
    int skillCode = 0;
    bool hitSuccess = true;
};

// One banner slot, over its root object's children.
class EventEffectUI {
public:
    PF_ENUM_IN_CLASS(BgBarColor, int, (NONE, 0), (RED, 1), (BLUE, 2), (YELLOW, 3));
    PF_ENUM_IN_CLASS(PrefixType, int, (NONE, 0), (ATTACKTED_CHAR, 1), (ATTACKED_LIGHT, 3), (ATTACKED_SPARK, 4),
                     (BROKEN_LIGHT, 5), (BROKEN_SWORD, 6), (GUN_FIRE_BULLET, 7), (GUN_FIRE_FLASH, 8), (GUN, 9),
                     (MURDER_BLOOD, 10), (NOISY, 11), (SPEAKER_LIGHT, 12), (SPEAKER, 13), (SIREN, 14),
                     (SKULL, 15), (WOUND_LINE, 16));
    static std::string Prefix(PrefixType type);
    static constexpr const char* CirclePrefix = "Fx_Event_Circle_";
    // The sprite set a bar colour names; empty for NONE.
    static std::string ColorSet(BgBarColor color);

    explicit EventEffectUI(pf::SceneObject& root);
    ~EventEffectUI();
    EventEffectUI(const EventEffectUI&) = delete;
    EventEffectUI& operator=(const EventEffectUI&) = delete;

    void SetEventEffectTypeAndShowEffect(const EventEffectData& data, float x, float y);
    void MoveExit();
    void SetActive(bool on);
    DelegateQueueControl* GetEventEffectStep() const;
    pf::SceneObject* GetRoot() const;
    void UpdateWidget();
    void SetEventBarPosX(float x);
    // Step queue finished and root inactive.
    bool IsIdle() const;
    bool IsStepFinished() const;

    EventEffectType eventEffectType = EventEffectType::NONE;
    int eventCharImgNumb = 0;
    std::string name_text;
    std::string skill_name;
    std::string damage_text;
    bool hitSuccess = true;
    BgBarColor barColor = BgBarColor::NONE;

    // The objects, found by name under the root.
    pf::Ref<pf::SceneObject> root;
    pf::Ref<DelegateQueueControl> queueControl;
    pf::Ref<pf::ui::Sprite> labelBack;
    pf::Ref<pf::ui::Label> label;
    pf::Ref<pf::ui::Sprite> spriteBack, spriteMain, spriteCover, spriteCircle, spriteAdd, spriteBar;
    pf::Ref<pf::ui::SpriteAnimation> animMain, animCover, animCircle, animAdd;
    pf::Ref<pf::ui::TextureWidget> textureMain;
    pf::Ref<pf::ui::Label> damage;
    pf::Ref<pf::SceneObject> miss, guard;

private:
    void ResetSlot();
    void SetBarColor(BgBarColor color);
    void ScheduleSteps();
    void Step1();
    void Step2();
    void Step3();
    void Description(const std::string& text, bool labelFlash, bool backFlash);
    void PlayAnim(pf::ui::Sprite* sprite, pf::ui::SpriteAnimation* anim, PrefixType prefix, bool endActive,
                  bool loop, int fps, bool isMain);
    void Circle();
    void StaticSprite(pf::ui::Sprite* sprite, const std::string& name, bool grey, bool isMain);
    void MainTexture(pf::Texture* texture, bool grey);
    void DamagePunch(float amount, float seconds);
    void Move(pf::ui::Sprite* sprite, float fromX, float fromY, float toX, float toY, float seconds);
    void Place(pf::ui::Sprite* sprite, float x, float y);

    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

class EventEffect : public Ingame_Panel<EventEffect> {
public:
    static constexpr float PosY_Space = 110.f;
    static constexpr float INTERVAL_EVENT_WAIT_TIME = 0.3f;
    static constexpr int MaxEventCount = 1;
    static constexpr int SlotCount = 5;
    // How long after the last banner was taken IsPlayingEvent stays true.
    static constexpr double PlayingSeconds = 3.0;

    void AddNewEventEffect(EventEffectType type);
    void AddNewEventEffect(EventEffectType type, int skin, const std::string& nickname, int damage, int skill,
                           bool hitSuccess);
    bool IsPlayingEvent() const;
    bool IsCheckingQueue() const { return checking_; }

    std::deque<EventEffectData> queEventEffect;
    // Shared so a clone of the panel compiles; its creation makes its own slots.
    std::vector<std::shared_ptr<EventEffectUI>> arrEventEffectForm;
    std::vector<EventEffectUI*> curEffectList;
    pf::DateTime lastDequeTime = pf::DateTime::MinValue;

    // The panel with its five slots, for the scene and the tests.
    static void BuildTemplate(pf::SceneObject& root);

protected:
    void _OnCreate() override;

private:
    pf::Routine CheckQueue();
    void CheckQueueOnce();
    void ShowNextEvent();

    bool checking_ = false;
};
