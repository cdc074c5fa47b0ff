/*
 * Turns the spectator feed's JSON into typed records and answers questions about them. The three
 * codecs read the fields of one ObserverActionResult: each sets its output to a default first,
 * consumes the value whatever its kind and logs what it cannot use, so that the next field can
 * still be read. Decoded actions keep their parameters as text until Param1 or Param2 reads them
 * by action kind. Separately, a FieldStatusIcon registers with the running battle session in Init
 * and is driven through Progress until its time ends, it is reused or it is destroyed.
 */
#include "data/model/SpectatorRecords.h"

#include <algorithm>
#include <string>
#include <utility>

#include "core/log/ZuLogger.h"
#include "data/model/DataBattleSession.h"
#include "platform/engine/SceneObject.h"
#include "platform/lib/NumberParse.h"
#include "platform/ui/Sprite.h"

namespace Duskwarden::Model {

// --- the character ability's update from the spectator feed ---

void CharacterAbility::UpdateAbility(const UpdateInfoSet* info) {
    // Without an update the last known values stay as they are.
    if (!info) return;
    // Only the vitals and the level are copied; the set's offence, defence, items, weapon type and
    // grade are left to other readers.
    health = info->currenHp;
    maxHealth = info->maxHp;
    stamina = info->currenSt;
    maxStamina = info->maxSt;
    level = info->level;
}

// --- action kinds ---

bool BattleActionTypeExtension::IsRival(BattleActionType type) {
    switch (type) {
    case BattleActionType::KILL_CHARACTER:
    case BattleActionType::KILL_MONSTER:
    case BattleActionType::PLAYER_HIT:
    case BattleActionType::MONSTER_HIT: return true;
    default: return false;
    }
}

bool BattleActionTypeExtension::IsFieldType(BattleActionType type) {
    return type == BattleActionType::EFFECT_SKILL_DAMAGE || type == BattleActionType::TRAP_BOMB;
}

bool BattleActionTypeExtension::ThroughContext(BattleActionType type) {
    switch (type) {
    case BattleActionType::UNLOCK_MAP:
    case BattleActionType::KILL_CHARACTER:
    case BattleActionType::KILL_MONSTER:
    case BattleActionType::SEARCH:
    case BattleActionType::SHIFT_FIELD:
    case BattleActionType::CHANGE_STANCE:
    case BattleActionType::MONSTER_APPEAR:
    case BattleActionType::MONSTER_MOVE:
    case BattleActionType::ITEM_USE:
    case BattleActionType::ITEM_MAKE:
    case BattleActionType::ACTIVE_SKILL:
    case BattleActionType::FIRST_AID:
    case BattleActionType::RESTRICT_FIELD:
    case BattleActionType::UPDATE_STATUS:
    case BattleActionType::FIGHT_ADDITIONAL_EFFECT:
    case BattleActionType::SKILL_UPDATE:
    case BattleActionType::SKILL_DEACTIVE: return true;
    // Kinds not listed, PLAYER_HIT and FIELD_SOUND among them, are held back, so a new kind must
    // be added above to get through.
    default: return false;
    }
}

// --- area sounds and triggers ---

std::string FieldSoundTypeExtension::GetLocalizationKey(FieldSoundType type) {
    if (type == FieldSoundType::NONE) return {};
    // SCREAM is 2, so 2 + 9 gives "observer_log_011". The sum is made in 64 bits so that an
    // undefined type number near the 32-bit limit cannot overflow.
    return "observer_log_0" + std::to_string(static_cast<std::int64_t>(type) + 9);
}

ZuE_SOUND_FX_TYPE FieldSoundTypeExtension::GetSoundFXType(FieldSoundType type) {
    switch (type) {
    case FieldSoundType::NOISY:
    case FieldSoundType::SCREAM: return ZuE_SOUND_FX_TYPE::EFFECT_LOUD;
    case FieldSoundType::GUN: return ZuE_SOUND_FX_TYPE::EFFECT_GUN;
    default: return ZuE_SOUND_FX_TYPE::NONE;
    }
}

std::string TriggerExtension::GetID(Trigger trigger, SkinRenderType renderType) {
    const bool texture = renderType == SkinRenderType::TEXTURE;
    switch (trigger) {
    case Trigger::UNKNOWN: return "anyone";
    case Trigger::ENEMY_COUNTER: return texture ? "enemy" : "enemy_live2d";
    case Trigger::TARGET_COUNTER: return texture ? "me" : "me_live2d";
    default: return {};
    }
}

// --- area closings ---

bool RestrictInfoSet::IsForeverBan(std::int32_t fieldType) const {
    if (!banFieldList || !remainRestrictionCounts) return false;
    if (std::find(banFieldList->begin(), banFieldList->end(), fieldType) == banFieldList->end()) return false;
    // A closed area with no entry in the counts is not taken as closed for good: with area 5
    // banned, counts of {5: 0} answer true, while {5: 1} and an empty map answer false.
    const auto count = remainRestrictionCounts->find(fieldType);
    return count != remainRestrictionCounts->end() && count->second == 0;
}

// --- the reply's action list ---

namespace {

void ObserverFieldDropped(const pf::JsonReader& r, const std::string& why) {
    ZuLogger::LogWarning("[ObserverActionResult] " + r.Path() + " dropped: " + why);
}

// What cannot be in a match that counts from its start; empty when the action can be.
std::string ObserverActionImpossible(const BattleActionSet& action) {
    // Zero passes both tests; only values below it are refused.
    if (action.time < 0) return "a negative time " + std::to_string(action.time) + " ms cannot be";
    if (action.count < 0) return "a negative count " + std::to_string(action.count) + " cannot be";
    return {};
}

} // namespace

void ObserverActionListCodec::Read(pf::JsonReader& r, std::vector<BattleActionSet>& out) {
    out.clear();
    const pf::JsonType type = r.Type();
    if (type != pf::JsonType::Array) {
        if (type != pf::JsonType::Null) ObserverFieldDropped(r, "not a list");
        // The value is consumed even though it is not wanted, so the reader stands after it when
        // the next field is read.
        r.Skip();
        return;
    }
    std::size_t index = 0, beyond = 0;
    r.ReadArray([&](pf::JsonReader& element) {
        // Counts every element, dropped ones included, so the position in a log line is the one in
        // the reply and not the one in out.
        const std::size_t at = index++;
        // The limit is on kept actions, not on positions: if the first 10 entries are bad and the
        // rest good, reading goes on up to position 4105. Past the limit elements are skipped
        // without decoding, so bad and null ones there only add to beyond.
        if (out.size() >= MAX_ACTIONS) {
            element.Skip();
            ++beyond;
            return;
        }
        if (element.Type() == pf::JsonType::Null) {
            element.Skip();
            ZuLogger::LogWarning("[ObserverActionResult] battleActionList[" + std::to_string(at) +
                                 "] is null; dropped");
            return;
        }
        // The whole element is taken as text before it is decoded. If decoding then throws
        // halfway, the list's reader is already past the element and goes on with the next one.
        const std::string text = element.ReadRawText();
        try {
            BattleActionSet action = pf::FromJson<BattleActionSet>(text);
            if (const std::string why = ObserverActionImpossible(action); !why.empty()) {
                ZuLogger::LogWarning("[ObserverActionResult] battleActionList[" + std::to_string(at) +
                                     "] dropped: " + why);
                return;
            }
            out.push_back(std::move(action));
        } catch (const pf::JsonException& e) {
            ZuLogger::LogWarning("[ObserverActionResult] battleActionList[" + std::to_string(at) +
                                 "] dropped: " + e.what());
        }
    });
    if (beyond > 0)
        ZuLogger::LogWarning("[ObserverActionResult] battleActionList: " + std::to_string(beyond) +
                             " action(s) past the first " + std::to_string(MAX_ACTIONS) + " dropped");
}

void ObserverFlagCodec::Read(pf::JsonReader& r, bool& out) {
    // Set before any test, so a value from an earlier read cannot survive a null or a wrong kind.
    out = false;
    const pf::JsonType type = r.Type();
    if (type == pf::JsonType::Bool) {
        out = r.ReadBool();
        return;
    }
    if (type != pf::JsonType::Null) ObserverFieldDropped(r, "not true or false; read as false");
    r.Skip();
}

void ObserverStampCodec::Read(pf::JsonReader& r, pf::DateTime& out) {
    out = pf::DateTime::MinValue;
    const pf::JsonType type = r.Type();
    if (type == pf::JsonType::Null) {
        r.Skip();
        return;
    }
    if (type != pf::JsonType::Number || !r.NumberIsInteger()) {
        ObserverFieldDropped(r, "not whole milliseconds since 1970");
        r.Skip();
        return;
    }
    const std::string text = r.ReadRawText();
    // A negative value marks a stamp that cannot be used. A number too large for 64 bits throws
    // and becomes -1, a negative stamp arrives as itself, and the one test below catches both; 0,
    // the start of 1970, is accepted.
    std::int64_t ms = -1;
    try {
        ms = pf::FromJson<std::int64_t>(text);
    } catch (const pf::JsonException&) {
        ms = -1;
    }
    if (ms < 0) {
        ObserverFieldDropped(r, "a stamp " + text + " before 1970 or past 64 bits cannot be");
        // No Skip here, as ReadRawText has already consumed the value.
        return;
    }
    // A stamp can fit in 64 bits and still lie beyond the last date that can be held. The
    // conversion then throws before out is assigned, which leaves MinValue in place.
    try {
        out = pf::DateTime::FromUnixTimeMilliseconds(ms).ToLocalTime();
    } catch (const pf::Exception&) {
        ObserverFieldDropped(r, "a stamp " + text + " outside the range of dates");
    }
}

// --- typed parameters ---

namespace {

// .NET's int.TryParse: 0 for a text that is no 32-bit number.
std::int32_t IntOf(const std::string& text) {
    std::int32_t value = 0;
    if (!pf::TryParseInt32(text, value)) return 0;
    return value;
}

float FloatOf(const std::string& text) {
    float value = 0;
    if (!pf::TryParseSingle(text, value)) return 0;
    return value;
}

template <class E>
E EnumOf(const std::string& text) {
    return static_cast<E>(IntOf(text));
}

} // namespace

// Decided: the numbers are read with the TryParse forms, so no text makes a
// reading fail; an undefined number stays the enumeration's value as it is
// (the views print such values as numbers).
BattleActionParam BattleActionSet::Param1() const {
    // The kind decides which alternative the variant holds, so callers must test for it: "12"
    // comes back as the number 12 for SEARCH but as the text "12" for GAME_START.
    switch (battleActionType) {
    case BattleActionType::KILL_CHARACTER: return EnumOf<DeadReasonResult::Type>(subParam1);
    case BattleActionType::SEARCH:
    case BattleActionType::ITEM_USE:
    case BattleActionType::ITEM_MAKE:
    case BattleActionType::BEGIN_REST:
    case BattleActionType::RESTRICT_FIELD: return IntOf(subParam1);
    case BattleActionType::CHANGE_STANCE: return EnumOf<CharacterStance>(subParam1);
    case BattleActionType::PLAYER_HIT:
    case BattleActionType::MONSTER_HIT:
    case BattleActionType::FIGHT_ADDITIONAL_EFFECT: return EnumOf<FightAddtionalEffect>(subParam1);
    case BattleActionType::FIRST_AID: return EnumOf<WoundType>(subParam1);
    case BattleActionType::FIELD_SOUND: return EnumOf<FieldSoundType>(subParam1);
    case BattleActionType::FIELD_EFFECT: return FloatOf(subParam1);
    default: return subParam1;
    }
}

BattleActionParam BattleActionSet::Param2() const {
    // Fewer kinds have a typed second parameter than a first: ITEM_USE gives a number from Param1
    // and plain text here.
    switch (battleActionType) {
    case BattleActionType::SEARCH: return IntOf(subParam2);
    case BattleActionType::PLAYER_HIT: return EnumOf<AttackOrderType>(subParam2);
    case BattleActionType::FIRST_AID: return EnumOf<WoundType>(subParam2);
    default: return subParam2;
    }
}

// --- the area icon ---

FieldStatusIcon::FieldStatusIcon(pf::ui::Atlas* atlas, pf::ui::Sprite* sprite) : sprite(sprite) {
    // Inside the body the name sprite means the argument, not the member. The atlas is handed on
    // and not kept.
    if (sprite) sprite->SetAtlas(atlas);
}

FieldStatusIcon::~FieldStatusIcon() { StopCounting(); }

pf::ui::Sprite* FieldStatusIcon::GetSprite() const { return sprite.Get(); }

void FieldStatusIcon::StopCounting() {
    if (!observerId) return;
    const std::int64_t observer = *observerId;
    // Forgotten before the session is asked, so a repeated call returns at once, and the id does
    // not linger when no session is running any more.
    observerId.reset();
    if (auto* session = dw::RunningBattle::Session()) session->RemoveProgressObserver(observer);
}

void FieldStatusIcon::Init(std::int32_t id, const std::string& spriteName, float leftTime, int depth,
                           std::function<void()> callback) {
    // An icon taken over while in use would otherwise count twice a frame.
    StopCounting();
    this->id = id;
    // If the sprite is gone only the drawing is left out; the countdown and the callback still
    // work.
    if (pf::ui::Sprite* widget = sprite.Get()) {
        widget->SetDepth(depth);
        widget->SetSpriteName(spriteName);
        if (pf::SceneObject* object = widget->gameObject(); object && !object->ActiveSelf()) object->SetActive(true);
        // Comes after SetSpriteName because the size is taken from the sprite that is set at that
        // moment.
        widget->MakePixelPerfect();
    }
    isFree = false;
    this->callback = std::move(callback);
    this->leftTime = leftTime;
    if (auto* session = dw::RunningBattle::Session())
        observerId = session->AddProgressObserver([this](float elapsed) { Progress(elapsed); });
}

void FieldStatusIcon::Progress(float tick) {
    // An icon started without time is registered all the same, so a later UpdateTime with a
    // positive value starts its count without a new Init. The negated test also turns away a NaN.
    if (!(leftTime > 0)) return;
    // With 0.5 left and ticks of 0.25, the first call leaves 0.25 and returns, and the second
    // reaches 0 and goes on to free the icon.
    leftTime -= tick;
    // Decided: a time that reaches exactly 0 has run out too. Otherwise the
    // icon would stay shown and used for good, its observer registered, as
    // a time of 0 no longer counts.
    if (leftTime > 0) return;
    id = 0;
    // Set before the callback runs, so the callback already sees the icon as free and may take it
    // again.
    isFree = true;
    if (pf::ui::Sprite* widget = sprite.Get())
        if (pf::SceneObject* object = widget->gameObject()) object->SetActive(false);
    // Unregistered before the callback, which may use the icon again: the
    // new count must survive.
    StopCounting();
    if (callback) {
        // Moved to a local because the callback may call Init, which assigns the member while the
        // old function is still running. The member is cleared before the call, as clearing it
        // afterwards would wipe the callback that Init had just stored. Nothing reads the icon's
        // members after done returns.
        const std::function<void()> done = std::move(callback);
        callback = nullptr;
        done();
    }
}

} // namespace Duskwarden::Model
