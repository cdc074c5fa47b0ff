// The main HUD's status area: portrait, level and experience, the two-layer
// health and stamina bars, attack and defence, weapon mastery and stance.
//
// Decided:
// - A maximum of 0 or less gives an empty bar (fraction 0), never 0 / 0:
//   the scenario session starts with an empty ability record, and a NaN
//   fraction would reach the bars and the integer label.
// - Numbers shown as integers are truncated towards zero and held inside
//   the int range (NaN shows 0), so no float-to-int conversion overflows.
// - An experience target is held to 0..1: the bar cannot pass 1, so a
//   larger target would keep its animation, and every later one queued
//   behind it, waiting for ever.
#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

#include "battle/presentation/effects/BloodEffect.h"
#include "battle/presentation/effects/EffectManager.h"
#include "battle/presentation/SkinRenderer.h"
#include "platform/engine/Collider2D.h"
#include "battle/session/hud/Ingame_Basic.h"
#include "battle/session/hud/MasteryUI.h"
#include "battle/session/skills/CastingUI.h"
#include "battle/session/state/Ingame.h"
#include "battle/session/state/IngameEventManager.h"
#include "core/app/GameSceneTypes.h"
#include "core/app/ZuGameManager.h"
#include "core/app/ZuObjectFinder.h"
#include "core/log/ZuLogger.h"
#include "core/ui/ZuUIInterfaces.h"
#include "core/text/LocalizationDB.h"
#include "data/model/FieldCharacter.h"
#include "data/model/ItemTypeExtension.h"
#include "data/tables/BattleDB.h"
#include "data/tables/CharacterDB.h"
#include "data/tables/GameDB.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/TemplateBuilder.h"
#include "platform/engine/Transform.h"
#include "platform/engine/Wait.h"
#include "platform/lib/Format.h"
#include "platform/ui/KitTweens.h"
#include "platform/ui/Label.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Widget.h"
#include "ui/TemplateParts.h"

using Duskwarden::Model::CharacterStance;
using Duskwarden::Model::ZuE_WEAPON_TYPE;

namespace {

// Two fragments serve both the build and the lookup of a bar. The back bar sits on this object
// itself; its fill, its front layer and its label are children below it.
constexpr const char* kHealthPath = "CharacterStatus/Container/HealthObject";
constexpr const char* kStaminaPath = "CharacterStatus/Container/StaminaObject";

// Truncation towards zero, held inside the int range; NaN gives 0.
int TruncateToInt(float value) {
    // NaN has to be caught first: it compares false with both limits below, so it would fall
    // through to the cast, which has no defined result for it.
    if (std::isnan(value)) return 0;
    // The limits are compared in double because float cannot hold the largest int exactly. So 3e9
    // gives 2147483647, and -2.7 gives -2.
    const double t = std::trunc(static_cast<double>(value));
    if (t >= static_cast<double>(std::numeric_limits<int>::max())) return std::numeric_limits<int>::max();
    if (t <= static_cast<double>(std::numeric_limits<int>::min())) return std::numeric_limits<int>::min();
    return static_cast<int>(t);
}

// current / max, or 0 when there is no positive maximum.
float Fraction(float current, float max) { return max > 0.f ? current / max : 0.f; }

// Tells whether two readings differ by 0.1 or more in either direction: 50 to 50.05 is no change,
// 50 to 49.5 is one. The test is written as a negated range, so a NaN difference also counts as a
// change.
bool ChangedByAtLeastATenth(float before, float now) {
    const float d = before - now;
    return !(d > -0.1f && d < 0.1f);
}

// Both numbers lose their fraction rather than being rounded, so 49.9 of 100 reads "49 / 100", and
// a health of 0.4 already reads 0.
std::string PointsText(float current, float max) {
    return pf::Format("{0} / {1}", TruncateToInt(current), TruncateToInt(max));
}

// Gives null when there is no session or the session has no player yet, so a caller has to test
// the result before using it.
PlayerContext* StatusPlayer() {
    Ingame* session = Ingame::inst();
    return session ? session->player.get() : nullptr;
}

// Keeps the setters below from taking a fresh "before" value from the player's ability once play
// has ended.
bool StatusGameEnded() { return ZuGameManager::Instance().p_modeStatus() == ZuE_GAME_MODE::PLAYEND; }

// The colour mark of a detection rate: good above 0, bad below; `reversed`
// swaps the two for a rate whose rise is bad.
std::string RateColor(float rate, bool reversed) {
    // With reversed set, a rise of 0.2 takes the bad colour and a fall of 0.2 the good one. A rate
    // of exactly 0 passes both tests and gets the neutral colour, whatever the flag says.
    if (rate > 0.f) return reversed ? "[DE6B5B]" : "[69E291]";
    if (rate < 0.f) return reversed ? "[69E291]" : "[DE6B5B]";
    return "[C3BEACFF]";
}

// A skin's battle pivot is measured from this point of the portrait's
// container, which lies far enough left that the portrait shows at the left.
constexpr float kPortraitPivotOriginX = 512.f;
// The renderer starts at x 512 inside this container, which is -1000 + 512 = -488 seen from
// ProfileObject. SetProfile later replaces the 512 with 512 minus the skin's own pivot.
constexpr float kPortraitContainerX = -1000.f;
constexpr float kPortraitContainerY = -200.f;
constexpr int kPortraitWidth = 160;
constexpr int kPortraitHeight = 240;
constexpr int kPortraitDepth = 2;

// Walks the path one name at a time, reusing a child that exists and creating one that does not,
// then adds the component to the last object. Paths with a common beginning therefore share their
// parents. A second call with the same path adds a further component to the same object instead of
// a second object.
template <class T>
T* AddAt(pf::SceneObject& root, std::string_view path) {
    pf::SceneObject* at = &root;
    std::size_t start = 0;
    while (start <= path.size()) {
        const std::size_t slash = path.find('/', start);
        // Without another slash the rest of the path is the last name. For "A/B" the first pass
        // takes "A" and moves start to 2; the second takes "B" and leaves the loop.
        const std::string_view name = path.substr(start, slash == std::string_view::npos ? std::string_view::npos
                                                                                         : slash - start);
        pf::Transform* next = at->transform()->Find(name);
        at = next ? next->gameObject() : pf::CreateChild(*at, std::string(name), pf::TemplateRoot::UI);
        if (slash == std::string_view::npos) break;
        start = slash + 1;
    }
    return at->AddComponent<T>();
}

// A bar whose own sprite is its fill.
pf::ui::ProgressBar* AddBar(pf::SceneObject& root, std::string_view path) {
    // The sprite has to exist before the bar, which is put on the same object and takes the sprite
    // as its foreground.
    auto* fill = AddAt<pf::ui::Sprite>(root, path);
    fill->SetType(pf::ui::SpriteType::Filled);
    auto* bar = fill->gameObject()->AddComponent<pf::ui::ProgressBar>();
    bar->foregroundWidget = pf::Ref<pf::ui::Widget>(fill);
    return bar;
}

} // namespace

// Creates the object tree that FindStatusWidgets later searches by path. The names used here and
// there have to stay the same, or the lookup no longer finds the widget.
void Ingame_Basic::BuildStatusWidgets(pf::SceneObject& root) {
    AddAt<pf::ui::Widget>(root, "CharacterStatus");
    // The object is looked up without a null test, which relies on the line above having just
    // created it. The tween starts disabled, so the fade does not run by itself.
    root.transform()->Find("CharacterStatus")->gameObject()->AddComponent<pf::ui::TweenAlpha>()->SetEnabled(false);
    // The portrait stands at the screen's bottom left, clear of the field
    // picture's search area, of the inventory ring at the right and of the
    // screen's middle, where the tutorial's dialogue beside it would hide the
    // dimmer a player taps on to go on.
    pf::SceneObject* container = dw::templates::Place(*pf::CreateChild(root, "ProfileObject", pf::TemplateRoot::UI),
                                                      "Container", kPortraitContainerX, kPortraitContainerY, pf::TemplateRoot::UI);
    pf::SceneObject* renderer =
        dw::templates::Place(*container, "SkinRenderer", kPortraitPivotOriginX, 0.f, pf::TemplateRoot::UI);
    // The portrait's touch area: tutorials point at it and test touches on
    // it, a finger through the UI camera as well as a 2D query.
    renderer->AddComponent<pf::BoxCollider2D>();
    // The touch area is fixed at 160 by 240 and sits on the renderer object, so it moves along
    // when SetProfile shifts that object for a skin.
    dw::templates::HitOn<pf::ui::Widget>(*renderer, kPortraitWidth, kPortraitHeight, kPortraitDepth);
    SkinRenderer::BuildPicture(*renderer);
    // The question mark is more than a placeholder: SetLevel reads it back to tell that no level
    // has been shown yet. Changing the text here means changing that test too.
    AddAt<pf::ui::Label>(root, "CharacterStatus/Container/LevelObject/Label_Level")->SetText("?");
    AddBar(root, "CharacterStatus/Container/ExpObject")->Set(0.f, false);
    AddAt<pf::ui::Label>(root, "CharacterStatus/Container/StatBox/Label_AtkPoint");
    AddAt<pf::ui::Label>(root, "CharacterStatus/Container/StatBox/Label_DfnPoint");
    AddAt<pf::ui::Sprite>(root, "CharacterStatus/Container/MasteryBox/Bg_MasteryType/Spr_MasteryType");
    // MasteryBox is looked up without a null test and exists because the mastery sprite above was
    // added below it. This call has to stay after that one.
    MasteryUI::BuildTemplate(*pf::CreateChild(*root.transform()->Find("CharacterStatus/Container/MasteryBox")->gameObject(),
                                               "Obj_Rank", pf::TemplateRoot::UI),
                             true);
    AddBar(root, "CharacterStatus/Container/MasteryBox/Obj_MasteryExp")->Set(0.f, false);
    for (const char* kind : {"Health", "Stamina"}) {
        // The loop variable is a C string, so it is compared through std::string, by content and
        // not by address.
        const std::string object = std::string(kind == std::string("Health") ? kHealthPath : kStaminaPath);
        AddAt<pf::ui::Label>(root, object + "/Label_Point");
        auto* backFill = AddAt<pf::ui::Sprite>(root, object + "/" + kind);
        backFill->SetType(pf::ui::SpriteType::Filled);
        // The back bar goes on the parent, HealthObject or StaminaObject, and is driven through
        // the child sprite. The front bar below is built the other way: bar and fill share one
        // object.
        auto* back = backFill->transform()->parent()->gameObject()->AddComponent<pf::ui::ProgressBar>();
        back->foregroundWidget = pf::Ref<pf::ui::Widget>(backFill);
        pf::ui::ProgressBar* front = AddBar(root, object + "/" + kind + "Result");
        // The low-value blink: the fill's colour between its steady colour
        // and red, back and forth.
        auto* blink = front->gameObject()->AddComponent<pf::ui::TweenColor>();
        // The steady colour is read from the fill at build time, so a fill that gets another
        // colour has to get it before this line for the blink to start from it.
        blink->from = front->foregroundWidget->GetColor();
        blink->to = pf::Color::FromColor32({245, 60, 60, 255});
        blink->style = pf::ui::TweenStyle::PingPong;
        blink->duration = 0.5f;
        blink->SetEnabled(false);
    }
}

// Fills the references from the tree under this panel. The methods below test most of these before
// use, so a scene lacking a label or sprite loses that display and keeps the rest.
void Ingame_Basic::FindStatusWidgets() {
    pf::Transform* root = gameObject()->transform();
    const auto find = [root]<class T>(pf::Ref<T>& slot, std::string_view path) {
        slot = pf::Ref<T>(ZuObjectFinder::FindComponent<T>(root, path));
    };
    // Both lookups use the same path on purpose: the object carries a widget and a fade tween, and
    // the type of the slot decides which one is fetched.
    find(InfoStatus, "CharacterStatus");
    find(InfoStatusTween, "CharacterStatus");
    myCharacter = pf::Ref<pf::SceneObject>(ZuObjectFinder::FindChild(root, "ProfileObject/Container/SkinRenderer"));
    find(lbLevel, "CharacterStatus/Container/LevelObject/Label_Level");
    find(ExpProgress, "CharacterStatus/Container/ExpObject");
    find(lbAttackValue, "CharacterStatus/Container/StatBox/Label_AtkPoint");
    find(lbDefenseValue, "CharacterStatus/Container/StatBox/Label_DfnPoint");
    find(sprMasteryType, "CharacterStatus/Container/MasteryBox/Bg_MasteryType/Spr_MasteryType");
    find(masteryUI, "CharacterStatus/Container/MasteryBox/Obj_Rank");
    find(masteryExpProgress, "CharacterStatus/Container/MasteryBox/Obj_MasteryExp");
    find(lbHealthValue, "CharacterStatus/Container/HealthObject/Label_Point");
    find(lbStaminaValue, "CharacterStatus/Container/StaminaObject/Label_Point");
    // These four are reused for both bars. Each lookup overwrites its slot, so nothing of the
    // health bar is left in them when the stamina bar is bound.
    pf::Ref<pf::ui::ProgressBar> back, front;
    pf::Ref<pf::ui::Sprite> fill;
    pf::Ref<pf::ui::TweenColor> blink;
    find(back, kHealthPath);
    find(fill, "CharacterStatus/Container/HealthObject/Health");
    find(front, "CharacterStatus/Container/HealthObject/HealthResult");
    find(blink, "CharacterStatus/Container/HealthObject/HealthResult");
    healthBar_.Bind(back.Get(), fill.Get(), front.Get(), blink.Get());
    find(back, kStaminaPath);
    find(fill, "CharacterStatus/Container/StaminaObject/Stamina");
    find(front, "CharacterStatus/Container/StaminaObject/StaminaResult");
    find(blink, "CharacterStatus/Container/StaminaObject/StaminaResult");
    staminaBar_.Bind(back.Get(), fill.Get(), front.Get(), blink.Get());
    // The field commands build the stance button; a scene without it keeps
    // the stance line in the action log only.
    if (pf::Transform* icon = root->Find("FieldCommand/Button_03/Spr_Icon"))
        statusStanceIcon = pf::Ref<pf::ui::Sprite>(icon->gameObject()->GetComponent<pf::ui::Sprite>());
}

// Connects the session's events to the setters of this panel. After InitFieldCharacter has filled
// the area once, these handlers carry the later changes, and both ways end in the same setters.
void Ingame_Basic::SubscribeStatusEvents(IngameEventManager& hub) {
    // The event hands over a reference, so the null branch of UpdateEquipments concerns direct
    // callers and not this path.
    Listen(hub.OnEquipmentsUpdated, [this](const Duskwarden::Model::Equipments& e) { UpdateEquipments(&e); });
    Listen(hub.OnUpdateCharacterHealth, [this](float d, float c, float m) { OnUpdateCharacterHealth(d, c, m); });
    Listen(hub.OnUpdateCharacterStamina, [this](float d, float c, float m) { OnUpdateCharacterStamina(d, c, m); });
    Listen(hub.OnUpdateCharacterLevelAndExp,
           [this](int level, float exp, bool levelUp) { OnUpdateCharacterLevelAndExp(level, exp, levelUp); });
    Listen(hub.OnUpdateCharacterStance, [this](CharacterStance stance) { UpdateCharacterStance(stance); });
    Listen(hub.OnUpdateBattleAbility, [this](float offence, float defence) { UpdateBattleAbility(offence, defence); });
    Listen(hub.OnUpdateEquipFamiliarity, [this](ZuE_WEAPON_TYPE t, float value) { SetFamiliarity(t, value); });
    Listen(hub.OnUpdateHealthStatus,
           [this](Duskwarden::Model::HealthStatus status) { SetStatus(static_cast<int>(status)); });
    Listen(hub.OnAnimationUpdate, [this](const std::string& clip) { PlayMotion(clip); });
    Listen(hub.OnAnimationSetTrigger, [this](const std::string& trigger) { PlayTrigger(trigger); });
}

// ---- filling the area ----

void Ingame_Basic::InitFieldCharacter(const Duskwarden::Model::FieldCharacter& fieldCharacter) {
    SetProfile(fieldCharacter.activeCharacterSkinType, fieldCharacter.activeLive2D);
    // A character without an ability record is shown with a default one, so the setters below
    // still run and replace old values.
    const Duskwarden::Model::CharacterAbility ability = fieldCharacter.characterAbility.value_or(
        Duskwarden::Model::CharacterAbility{});
    SetLevel(ability.level);
    SetExpPercent(ability.exp, false);
    SetHealth(ability.health, ability.maxHealth);
    SetStamina(ability.stamina, ability.maxStamina);
    SetTotalAtkValue(fieldCharacter.CharacterOffence);
    SetTotalDfnValue(fieldCharacter.CharacterDefence);
    InitCharacterSpecialty();
    // Mastery needs the live player, since the equipped weapon type is asked of it; the
    // familiarity value itself comes from the character passed in. Without a player the mastery
    // box stays as it was.
    if (PlayerContext* player = StatusPlayer()) {
        const ZuE_WEAPON_TYPE t = player->GetEquipFamiliarity();
        SetFamiliarity(t, fieldCharacter.GetFamiliarity(t));
    }
}

// ---- portrait ----

void Ingame_Basic::SetProfile(int skinCode, bool isRig) {
    pf::SceneObject* renderer = myCharacter.Get();
    if (!renderer) return;
    // The renderer is found through its interface and not its concrete class, so another component
    // that implements ISkinRenderer works here as well. The first match is used and the search
    // stops.
    for (pf::Component* component : renderer->GetComponents<pf::Component>()) {
        if (auto* skinRenderer = dynamic_cast<dw::ISkinRenderer*>(component)) {
            skinRenderer->SetSkin(skinCode, isRig, false, true);
            break;
        }
    }
    const CharacterDB* characters = GameDB::character();
    const CharacterSkinData* skin = characters ? characters->FindSkinData(skinCode) : nullptr;
    // A skin without a table row has already been handed to the renderer above; what is skipped is
    // the placement, so the portrait keeps its former position and facing.
    if (!skin) return;
    renderer->transform()->SetLocalPosition(
        pf::Vector3(kPortraitPivotOriginX - static_cast<float>(skin->p_ingamePivotX()), static_cast<float>(skin->p_ingamePivotY()), 0.f));
    // A negative scale in the table means a mirrored skin. It is shown by half a turn about the
    // vertical axis, and the size of the scale is not used here.
    renderer->transform()->SetLocalEulerAngles(pf::Vector3(0.f, skin->p_ingameScaleX() < 0 ? 180.f : 0.f, 0.f));
}

// Turns the status number into a share for the renderer: 0 gives 1, 1 gives 1, 2 gives 0.5 and 4
// gives 0.25. Zero is handled apart because it would be a division by zero.
void Ingame_Basic::SetStatus(int healthStatus) {
    if (SkinRenderer* renderer = myCharacter ? myCharacter->GetComponent<SkinRenderer>() : nullptr)
        renderer->UpdateHealthStatus(healthStatus == 0 ? 1.f : 1.f / static_cast<float>(healthStatus));
}

void Ingame_Basic::PlayMotion(const std::string& clipName) {
    if (SkinRenderer* renderer = myCharacter ? myCharacter->GetComponent<SkinRenderer>() : nullptr)
        renderer->PlayMotion(clipName, 0.03f);
}

void Ingame_Basic::PlayTrigger(const std::string& triggerName) {
    if (SkinRenderer* renderer = myCharacter ? myCharacter->GetComponent<SkinRenderer>() : nullptr)
        renderer->SetTri(triggerName);
}

// ---- health and stamina ----

void Ingame_Basic::OnUpdateCharacterHealth(float /*delta*/, float current, float max) { SetHealth(current, max); }
// As with health, the change sent along is ignored; SetStamina works out its own from the last
// value shown.
void Ingame_Basic::OnUpdateCharacterStamina(float /*delta*/, float current, float max) { SetStamina(current, max); }

// Takes over a new health reading: decides on the highlight, corrects the numbers, writes the
// label and then moves the bar. The highlight comes first because it needs the previous value,
// which is overwritten right after.
void Ingame_Basic::SetHealth(float current, float max) {
    PlayerContext* player = StatusPlayer();
    // A stored value of 0 or less stands for "nothing shown yet", so the player's own health is
    // taken as the starting point. With 100 in the record and 100 arriving, the difference is 0
    // and the first fill does not light up as a gain of 100.
    if (beforeHealthPoint <= 0.f && !StatusGameEnded() && player) beforeHealthPoint = player->ability->health;
    isChangeHp = ChangedByAtLeastATenth(beforeHealthPoint, current);
    healthBar_.ShowHighlight(isChangeHp);
    beforeHealthPoint = current;
    CurrentHealthPoint = current;
    // Health above the maximum is cut to it: 120 of 100 is kept as 100. With a negative maximum
    // the result is 0, and the maximum then becomes 1, so the label reads "0 / 1" and the bar is
    // empty.
    if (current > max) CurrentHealthPoint = max < 0.f ? 0.f : max;
    if (max < 0.f) max = 1.f;
    totalMaxHealthPoint = max;
    if (lbHealthValue) lbHealthValue->SetText(PointsText(CurrentHealthPoint, max));
    hpPercent = Fraction(CurrentHealthPoint, totalMaxHealthPoint);
    MoveHealthBar(hpPercent);
}

// Moves both layers to the given share and brings the warnings in line with it. The blink is
// judged from the player's live health and not from x; without a player or a positive maximum it
// stays as it was.
void Ingame_Basic::MoveHealthBar(float x) {
    healthBar_.Move(*this, x);
    if (PlayerContext* player = StatusPlayer(); player && player->GetMaxHealth() > 0.f)
        healthBar_.SetBlink(!(player->GetHealth() / player->GetMaxHealth() > 0.2f));
    BloodEffect* blood = BloodEffect::inst();
    if (!blood) return;
    // Level 5 is the worst and 1 the mildest. The limits belong to the milder side: a share of
    // 0.19 gives 5, 0.5 gives 3, and 0.8 or more gives 1.
    const int level = x < 0.2f ? 5 : x < 0.4f ? 4 : x < 0.6f ? 3 : x < 0.8f ? 2 : 1;
    blood->SetStatus(static_cast<BloodEffect::HealthStatus>(level));
}

// Applies the stored health again against the player's present maximum, for when the maximum moved
// and health did not. Health 80 with a maximum going from 100 to 160 drops the share from 0.8 to
// 0.5 without a highlight, as 80 against 80 is no change.
void Ingame_Basic::UpdateInfo() {
    PlayerContext* player = StatusPlayer();
    SetHealth(CurrentHealthPoint, player ? player->GetMaxHealth() : totalMaxHealthPoint);
}

float Ingame_Basic::GetHealthEffectProgress() const { return healthBar_.BackFillAmount(); }

void Ingame_Basic::SetStamina(float current, float max) {
    PlayerContext* player = StatusPlayer();
    CurrentStaminaPoint = current;
    MaxStaminaPoint = max;
    // The label and the comparison with the last value use stamina cut to the maximum, so stamina
    // above it does not look like a gain.
    const float shown = std::min(current, max);
    if (beforeStaminaPoint <= 0.f && !StatusGameEnded() && player) beforeStaminaPoint = player->ability->stamina;
    isChangeST = ChangedByAtLeastATenth(beforeStaminaPoint, shown);
    const float drop = beforeStaminaPoint - shown;
    // A gain lights up at any size, a loss from 8 points on. From 50 to 45 stays quiet, 50 to 42
    // lights up, and so does 45 to 46. Small steady costs therefore do not keep the bar flashing.
    staminaBar_.ShowHighlight(drop >= 8.f || drop < 0.f);
    beforeStaminaPoint = shown;
    if (lbStaminaValue) lbStaminaValue->SetText(PointsText(shown, max));
    fStaminaPercent = Fraction(CurrentStaminaPoint, MaxStaminaPoint);
    MoveStaminaBar(fStaminaPercent);
}

// The stamina warning counts points, not a share: it blinks at 20 or less, provided the maximum is
// at least 40. A character with a maximum of 30 would otherwise blink through most of its range.
void Ingame_Basic::MoveStaminaBar(float x) {
    staminaBar_.Move(*this, x);
    if (PlayerContext* player = StatusPlayer())
        staminaBar_.SetBlink(player->GetMaxStamina() >= 40.f && player->GetStamina() <= 20.f);
}

// ---- level and experience ----

void Ingame_Basic::OnUpdateCharacterLevelAndExp(int level, float expPercent, bool isLevelUp) {
    // The level has to be stored before the animation is queued, because a level-up animation
    // later writes the stored level to the label.
    SetLevel(level);
    SetExpPercent(expPercent, isLevelUp);
}

void Ingame_Basic::SetLevel(int level) {
    // The level shown never goes down; a lower one arriving late is ignored.
    characterLevel = std::max(characterLevel, level);
    // The label is written at once for level 1 or while it still holds the question mark.
    // Otherwise it waits: going from 5 to 6, the label stays at 5 until ExpAnimation has filled
    // the bar and calls ShowCurrentLevel.
    if (characterLevel == 1 || (lbLevel && lbLevel->Text() == "?")) ShowCurrentLevel();
}

void Ingame_Basic::ShowCurrentLevel() {
    if (lbLevel) lbLevel->SetText(std::to_string(characterLevel));
}

void Ingame_Basic::SetExpPercent(float exp, bool isLevelUp) {
    ZuLogger::Debug(pf::Format("[Ingame_Basic.SetExpPercent]  exp = {0}", exp));
    // Nothing is queued for a hidden panel, so the request is dropped here and not replayed when
    // the panel is shown again.
    if (!gameObject()->ActiveInHierarchy()) {
        ZuLogger::LogWarning("[Ingame_Basic.SetExpPercent] this panel is deactive");
        return;
    }
    ZuLogger::Debug(pf::Format("[Ingame_Basic.SetExpPercent] exp = {0} / isLevelUp ={1}", exp, isLevelUp));
    // NaN is replaced before the clamp, since std::clamp would hand it through unchanged.
    expAnimations.emplace_back(std::isnan(exp) ? 0.f : std::clamp(exp, 0.f, 1.f), isLevelUp);
    // A running routine picks up the new entry by itself. Starting a second one would have two
    // animations moving the same bar.
    if (!isPlayingExp) StartRoutine(PlayExpAnimation(), "PlayExpAnimation");
}

// Works through the queue one animation at a time, in order of arrival. There is no wait between
// finding the queue empty and clearing the flag, so an entry cannot slip in between and be left
// lying.
pf::Routine Ingame_Basic::PlayExpAnimation() {
    ZuLogger::Debug("[Ingame_Basic.PlayExpAnimation]");
    isPlayingExp = true;
    while (!expAnimations.empty()) {
        // The entry is copied out before it is removed. A reference into the queue would be dead
        // after pop_front, while the values are still needed during the animation.
        const auto [exp, isLevelUp] = expAnimations.front();
        expAnimations.pop_front();
        co_await ExpAnimation(exp, isLevelUp);
    }
    isPlayingExp = false;
}

// Runs the bar up to the target. For a level-up it first fills the bar completely, empties it,
// shows the new level with its effects, and then climbs to the target. From 0.9 to a new level at
// 0.2 it goes 0.9, 1, 0, 0.2.
pf::Routine Ingame_Basic::ExpAnimation(float exp, bool isLevelUp) {
    co_yield nullptr;
    pf::ui::ProgressBar* bar = ExpProgress.Get();
    if (!bar) co_return;
    bar->ForceUpdate();
    if (isLevelUp) {
        while (bar->Value() < 1.f) {
            bar->Set(bar->Value() + gagePerTic, true);
            // One step per fixed update ties the speed to the fixed time step and not to the frame
            // rate.
            co_await pf::WaitForFixedUpdate{};
        }
        bar->Set(0.f, true);
        ShowCurrentLevel();
        if (EffectManager* effects = EffectManager::inst()) effects->OnStartLevelUp();
        if (Ingame* session = Ingame::inst()) session->eventManager->AnimationUpdate("E_success");
        co_await pf::WaitForSeconds(1.f);
        // After the one-second pause for the success motion, a character that is resting according
        // to the casting UI is sent back to its rest motion.
        if (CastingUI* casting = CastingUI::Instance(); casting && casting->GetRestStatus(false))
            if (Ingame* session = Ingame::inst()) session->eventManager->AnimationSetTrigger("rest");
        co_await pf::WaitForFixedUpdate{};
    }
    while (bar->Value() < exp) {
        bar->Set(bar->Value() + gagePerTic, true);
        co_await pf::WaitForFixedUpdate{};
    }
    // The last step may pass the target, so the bar is set to it exactly. This also covers a
    // target below the present value: from 0.5 to 0.3 the loop does not run and the bar drops at
    // once.
    bar->Set(exp, true);
}

// ---- attack, defence, mastery ----

void Ingame_Basic::SetTotalAtkValue(float value) {
    // The stored total is the truncated number, so the field and the label agree: 57.9 is kept and
    // shown as 57.
    CharTotalAttack = TruncateToInt(value);
    if (lbAttackValue) lbAttackValue->SetText(std::to_string(CharTotalAttack));
}

void Ingame_Basic::SetTotalDfnValue(float value) {
    CharTotalDefense = TruncateToInt(value);
    if (lbDefenseValue) lbDefenseValue->SetText(std::to_string(CharTotalDefense));
}

void Ingame_Basic::UpdateBattleAbility(float offence, float defence) {
    SetTotalAtkValue(offence);
    SetTotalDfnValue(defence);
}

// The equipment list acts as a signal that something changed. The weapon type and its familiarity
// are read from the player, not from the argument.
void Ingame_Basic::UpdateEquipments(const Duskwarden::Model::Equipments* equipments) {
    if (!equipments) {
        ZuLogger::LogWarning("[Ingame.OnEquipmentsUpdated] equipments data null");
        return;
    }
    if (PlayerContext* player = StatusPlayer()) {
        const ZuE_WEAPON_TYPE t = player->GetEquipFamiliarity();
        SetFamiliarity(t, player->fieldCharacter->GetFamiliarity(t));
    }
}

void Ingame_Basic::SetFamiliarity(ZuE_WEAPON_TYPE weaponType, float familiarity) {
    PlayerContext* player = StatusPlayer();
    const BattleDB* battle = GameDB::battle();
    // The grade comes from the player and the rank row from the battle tables, so without either
    // of them the whole mastery box is left unchanged.
    if (!player || !battle) return;
    const VeteranGrade grade = player->fieldCharacter->GetVeteranGradeByWeaponType(weaponType);
    const CharacterMasteryRankData& row = battle->GetMasteryRankDataByWeaponType(weaponType, grade);
    if (masteryUI) masteryUI->UpdateRank(row, player->GetEquipFamiliarity(), 0);
    if (sprMasteryType) sprMasteryType->SetSpriteName(Duskwarden::Model::WeaponTypeExtension::GetIconName(weaponType));
    // The bar shows progress within the current rank: the familiarity is measured against that
    // rank's row, which is why the grade has to be looked up first.
    if (masteryExpProgress) masteryExpProgress->Set(MasteryRankExtension::GetLevelUpPercent(row, familiarity), true);
}

// ---- stance ----

std::string Ingame_Basic::GetStancePercentText(float rate) {
    // Rates are fractions, so 0.25 is shown as 25 percent with a plus sign in front. Negative
    // numbers bring their own sign, and 0 gets none.
    return rate > 0.f ? pf::Format("+{0}%", rate * 100.f) : pf::Format("{0}%", rate * 100.f);
}

void Ingame_Basic::SetStance(CharacterStance changedStance) {
    ZuLogger::Debug(pf::Format("SetStance {0}", changedStance));
    const BattleDB* battle = GameDB::battle();
    // Without the battle tables the default row is used, so the message can still be put together.
    Duskwarden::Model::CharacterStanceData row;
    if (battle) row = battle->GetStanceData(static_cast<std::int32_t>(changedStance));
    const std::string partA = pf::Format("{0}{1} [b]{2}[/b][-]", RateColor(row.findEnemyRate, false),
                                         LocalizationDB::Dynamic("적 발견"), GetStancePercentText(row.findEnemyRate));
    // Being found more often is bad for the player, so this rate takes the reversed colours,
    // unlike the chance to find an enemy above.
    const std::string partB = pf::Format("{0}{1} [b]{2}[/b][-]", RateColor(row.befindEnemyRate, true),
                                         LocalizationDB::Dynamic("발견될 확률"),
                                         GetStancePercentText(row.befindEnemyRate));
    std::string head;
    // The two stances named here set an icon and a heading. For another value the icon stays as it
    // was and the heading is empty, while the rates are still logged.
    if (changedStance == CharacterStance::BATTLE) {
        if (statusStanceIcon) statusStanceIcon->SetSpriteName("Ingame_Main_Icon_Stance_Attack");
        head = LocalizationDB::Dynamic("공격태세로 변경!");
    } else if (changedStance == CharacterStance::AVOID) {
        if (statusStanceIcon) statusStanceIcon->SetSpriteName("Ingame_Main_Icon_Stance_Evasion");
        head = LocalizationDB::Dynamic("회피태세로 변경!");
    }
    if (Ingame* session = Ingame::inst())
        session->eventManager->MakeActionLog(AllLogType::LOG, pf::Format("{0} ({1} / {2})", head, partA, partB));
}
