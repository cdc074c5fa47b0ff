// The observer log's replies from arbitrary text, as the spectator's poll
// hands them over. A decode either gives the reply or raises a pf::Exception
// (malformed text, a wrong shape or kind); a reply that decodes answers every
// rule asked of its actions (the typed parameters, the kind sets, area
// closings, sounds, the ability update) without crashing, whatever numbers
// and texts it carries. Written back, it decodes again.
#include "data/model/CharacterAbility.h"
#include "data/model/SpectatorRecords.h"
#include "platform/lib/Exceptions.h"
#include "platform/lib/Json.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <variant>

using namespace Duskwarden::Model;

namespace {

void Ask(const BattleActionSet& action) {
    const BattleActionParam first = action.Param1();
    const BattleActionParam second = action.Param2();
    // A parameter read as text is the text itself.
    if (const auto* text = std::get_if<std::string>(&first); text && *text != action.subParam1) __builtin_trap();
    if (const auto* text = std::get_if<std::string>(&second); text && *text != action.subParam2) __builtin_trap();
    (void)BattleActionTypeExtension::IsRival(action.battleActionType);
    (void)BattleActionTypeExtension::IsFieldType(action.battleActionType);
    (void)BattleActionTypeExtension::ThroughContext(action.battleActionType);
    const auto sound = static_cast<FieldSoundType>(action.count);
    (void)FieldSoundTypeExtension::GetLocalizationKey(sound);
    (void)FieldSoundTypeExtension::GetSoundFXType(sound);
    (void)TriggerExtension::GetID(static_cast<Trigger>(action.teamNumber), static_cast<SkinRenderType>(action.skillId));
    if (action.restrictInfoSet) (void)action.restrictInfoSet->IsForeverBan(action.fieldType);
    CharacterAbility ability;
    ability.UpdateAbility(action.updateInfoSet ? &*action.updateInfoSet : nullptr);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view json(reinterpret_cast<const char*>(data), size);
    ObserverActionResult reply;
    try {
        reply = pf::FromJson<ObserverActionResult>(json);
    } catch (const pf::Exception&) {
        return 0; // refused: the poll logs the message and shows no actions
    }
    for (const BattleActionSet& action : reply.battleActionList) Ask(action);
    std::string again;
    try {
        again = pf::ToJson(reply);
    } catch (const pf::Exception&) {
        return 0; // a date outside what the epoch form can write
    }
    const auto back = pf::FromJson<ObserverActionResult>(again);
    if (back.battleActionList.size() != reply.battleActionList.size()) __builtin_trap();
    return 0;
}
