/*
 * Shifts attention between characters by changing their focus state and tint, and stages a
 * monologue by tinting characters and backgrounds together. The commands are thin: they read their
 * parameters and hand them to FocusStep, FocusNoneStep or MonologueStep, which both command
 * families share and which look up the managers through EngineCommandValues. Pointers to actors
 * are not carried across a co_await; the steps note ids first and resolve them again through
 * StillManaged. The order of focus and tint matters, since a character out of focus drops a tint:
 * focus is given before brightening and taken away after dimming.
 */
#include "story/commands/game/ZuFocusCommands.h"

#include <algorithm>
#include <utility>

#include "core/log/ZuLogger.h"
#include "story/actors/backgrounds/BackgroundManager.h"
#include "story/actors/characters/CharacterManager.h"
#include "story/actors/characters/SpriteCharacter.h"

namespace Kestrova {

namespace {

// Null for a character of another kind, and for a null pointer; callers use that as the test for a
// picture character.
SpriteCharacter* AsSprite(ICharacterActor* actor) { return dynamic_cast<SpriteCharacter*>(actor); }

// Awaits one focus change per picture character together and skips other kinds. The list is taken
// by reference into a coroutine, so a caller passing a temporary must co_await the call in the
// same expression, which keeps the temporary alive until the end.
pf::Task<void> ChangeFocusOf(const std::vector<ICharacterActor*>& characters, bool focus, bool visibleOnly) {
    std::vector<pf::Task<void>> changes;
    for (ICharacterActor* character : characters) {
        SpriteCharacter* sprite = AsSprite(character);
        if (sprite && (!visibleOnly || sprite->IsVisible())) changes.push_back(sprite->ChangeFocusAsync(focus));
    }
    co_await pf::WhenAll(std::move(changes));
}

// Only adds the tasks to the caller's list and does not wait, so several groups of actors can be
// gathered and then awaited as one change. With visibleOnly false, hidden actors are tinted too.
template <class TActor>
void TintInto(std::vector<pf::Task<void>>& changes, const std::vector<TActor*>& actors, pf::Color color, float duration,
              bool visibleOnly) {
    for (TActor* actor : actors) {
        if (!visibleOnly || actor->IsVisible())
            changes.push_back(actor->ChangeTintColorAsync(color, duration, EasingType::Linear));
    }
}

// The first character with the id, ignoring case (ordinal), when it is a
// picture character.
ICharacterActor* FirstSpriteIgnoringCase(const std::vector<ICharacterActor*>& all, const std::string& id) {
    for (ICharacterActor* character : all) {
        // The first match decides: if it is not a picture character the answer is null, even when
        // a later actor has the same id.
        if (StringUtils::EqualsFastIgnoreCase(character->Id(), id)) return AsSprite(character) ? character : nullptr;
    }
    return nullptr;
}

} // namespace

// ---- focus ----

void ZuFocus::DescribeParameters(std::vector<CommandParameterSlot>& out) {
    ZuActorCommand::DescribeParameters(out);
    out.push_back({"actorId", "", &actorId, false});
}

namespace {

// The focus step of "focus" and "_focus"; "focus" tells ids apart by letter
// case, "_focus" does not.
pf::Task<void> FocusStep(std::optional<StringList> ids, bool ignoreCase, float duration, pf::Color dim) {
    auto* manager = EngineCommandValues::FindService<CharacterManager>();
    if (!manager) {
        ZuLogger::LogError("[ZovuzaCustomCommand.focus] missing <CharacterManager>");
        co_return;
    }
    // A copy of the list, because each target found below is erased from it; what remains is the
    // group to dim.
    std::vector<ICharacterActor*> others = manager->GetAllActors();

    // Without ids everyone visible is brought back into focus and then tinted white, so a bare
    // command undoes an earlier dimming.
    if (!ids || ids->empty()) {
        ZuLogger::Debug("[ZovuzaCustomCommand.focus] id is Null or Empty");
        const std::vector<std::string> allIds = ZuActorCommand::IdsOf(others);
        co_await ChangeFocusOf(others, true, true);
        std::vector<pf::Task<void>> tints;
        TintInto(tints, ZuActorCommand::StillManaged<CharacterManager>(allIds), ZuActorCommand::White(), duration,
                 true);
        co_await pf::WhenAll(std::move(tints));
        co_return;
    }
    std::vector<ICharacterActor*> targets;
    for (const std::string& id : *ids) {
        auto found = std::find_if(others.begin(), others.end(), [&](ICharacterActor* character) {
            return ignoreCase ? StringUtils::EqualsFastIgnoreCase(character->Id(), id) : character->Id() == id;
        });
        // A target must be a visible picture character. One that fails stays among the others: if
        // hidden, the visible-only steps below pass over it; if visible but of another kind, it is
        // dimmed.
        if (found == others.end() || !AsSprite(*found) || !(*found)->IsVisible()) continue;
        targets.push_back(*found);
        // Erasing keeps a repeated id from adding the same actor twice. With A, B, C on stage and
        // the ids A,B,A, the targets are A and B, the third id finds nothing, and only C is
        // dimmed.
        others.erase(found);
    }
    const std::vector<std::string> targetIds = ZuActorCommand::IdsOf(targets);
    const std::vector<std::string> otherIds = ZuActorCommand::IdsOf(others);
    // Must finish before the white tint, which a target still out of focus would drop. Visibility
    // was already checked above.
    co_await ChangeFocusOf(targets, true, false);

    std::vector<pf::Task<void>> tints;
    TintInto(tints, ZuActorCommand::StillManaged<CharacterManager>(targetIds), ZuActorCommand::White(), duration,
             false);
    // One already out of focus drops this and keeps its dim colour.
    TintInto(tints, ZuActorCommand::StillManaged<CharacterManager>(otherIds), dim, duration, true);
    co_await pf::WhenAll(std::move(tints));

    // Comes last so that the dim tint is applied while these characters are still in focus.
    co_await ChangeFocusOf(ZuActorCommand::StillManaged<CharacterManager>(otherIds), false, true);
}

// Dims the listed characters, hidden ones included, and then takes their focus; the rest are left
// alone. Ids without a picture character are skipped.
pf::Task<void> FocusNoneStep(std::optional<StringList> ids, float duration, pf::Color dim) {
    if (!ids || ids->empty()) {
        ZuLogger::LogError("[ZovuzaCustomCommand.focusNone] actorId is Null or Zero Length");
        co_return;
    }
    auto* manager = EngineCommandValues::FindService<CharacterManager>();
    if (!manager) {
        ZuLogger::LogError("[ZovuzaCustomCommand.focusNone] characterManager is Null");
        co_return;
    }
    const std::vector<ICharacterActor*> all = manager->GetAllActors();
    std::vector<ICharacterActor*> listed;
    for (const std::string& id : *ids) {
        if (ICharacterActor* character = FirstSpriteIgnoringCase(all, id)) listed.push_back(character);
    }
    const std::vector<std::string> listedIds = ZuActorCommand::IdsOf(listed);
    std::vector<pf::Task<void>> tints;
    TintInto(tints, listed, dim, duration, false);
    co_await pf::WhenAll(std::move(tints));
    co_await ChangeFocusOf(ZuActorCommand::StillManaged<CharacterManager>(listedIds), false, false);
}

// On tints the visible scene grey and hides the listed characters; off tints it white and shows
// them again. Everything is awaited together over the same duration.
pf::Task<void> MonologueStep(bool on, std::optional<StringList> hideIds, float duration) {
    auto* characters = EngineCommandValues::FindService<CharacterManager>();
    auto* backgrounds = EngineCommandValues::FindService<BackgroundManager>();
    if (!characters || !backgrounds) {
        ZuLogger::LogError(
            "[ZovuzaCustomCommand.ZovuzaMonologue] Missing <TextPrinterManager> or <CharacterManager> or "
            "<BackgroundManager>");
        co_return;
    }
    const std::vector<ICharacterActor*> all = characters->GetAllActors();
    std::vector<ICharacterActor*> hidden;
    if (hideIds) {
        for (const std::string& id : *hideIds) {
            if (ICharacterActor* character = FirstSpriteIgnoringCase(all, id)) hidden.push_back(character);
        }
    }
    const pf::Color color = on ? ZuActorCommand::Grey() : ZuActorCommand::White();
    std::vector<pf::Task<void>> changes;
    TintInto(changes, all, color, duration, true);
    TintInto(changes, backgrounds->GetAllActors(), color, duration, true);
    for (ICharacterActor* character : hidden)
        changes.push_back(character->ChangeVisibilityAsync(!on, duration, EasingType::Linear));
    // Listed characters may be invisible, above all when the monologue ends, and the visible-only
    // pass then leaves them out. Tinting them regardless lets them come back white instead of
    // grey.
    TintInto(changes, hidden, color, duration, false);
    co_await pf::WhenAll(std::move(changes));
}

} // namespace

pf::Task<void> ZuFocus::ExecuteAsync() {
    const int wait = GetMilSecondsDelay();
    co_await FocusStep(Read(actorId), false, Time(), GetTintColor());
    // FocusStep does not report a missing manager, so it is looked up again here; without one the
    // delay is skipped.
    if (!EngineCommandValues::FindService<CharacterManager>()) co_return;
    co_await WaitMilliseconds(wait);
}

// ---- focusNone ----

void ZuFocusNone::DescribeParameters(std::vector<CommandParameterSlot>& out) {
    ZuActorCommand::DescribeParameters(out);
    out.push_back({"actorIds", "", &actorIds, true});
}

// Not a coroutine itself: the parameters are read at the call and passed by value, so the returned
// task holds its own copies.
pf::Task<void> ZuFocusNone::ExecuteAsync() { return FocusNoneStep(Read(actorIds), Time(), GetTintColor()); }

// ---- monologue ----

void ZuMonologue::DescribeParameters(std::vector<CommandParameterSlot>& out) {
    ZuActorCommand::DescribeParameters(out);
    out.push_back({"isFocus", "", &isFocus, true});
    out.push_back({"hideCharacters", "hideCharacters", &hideCharacters, false});
}

pf::Task<void> ZuMonologue::ExecuteAsync() {
    if (Time() < 0) {
        ZuLogger::Debug("[ZovuzaCustomCommand.ZovuzaMonologue] delay is negative value");
        // Kept for every later read and run of this line.
        time.Assign(0.0f);
    }
    // With a manager missing, the step is called only for its error message; it returns before
    // using the arguments, and no delay follows.
    if (!EngineCommandValues::FindService<CharacterManager>() || !EngineCommandValues::FindService<BackgroundManager>()) {
        co_await MonologueStep(false, std::nullopt, 0);
        co_return;
    }
    const int wait = GetMilSecondsDelay();
    co_await MonologueStep(Read(isFocus).value_or(false), Read(hideCharacters), Time());
    co_await WaitMilliseconds(wait);
}

// ---- the season-pass family ----

void ZovuzaFocusCommand::DescribeParameters(std::vector<CommandParameterSlot>& out) {
    Command::DescribeParameters(out);
    out.push_back({"time", "time", &time, false});
    out.push_back({"tint", "tint", &tint, false});
}

// An unset or empty tint gives grey silently; text that does not parse as an HTML colour also
// gives grey, but is logged.
pf::Color ZovuzaFocusCommand::GetTintColor() const {
    const std::optional<std::string> text = Read(tint);
    if (!text || text->empty()) return ZuActorCommand::Grey();
    if (const std::optional<pf::Color32> parsed = pf::TryParseHtmlColor(*text)) return pf::Color::FromColor32(*parsed);
    ZuLogger::Debug("[ZovuzaCustomCommand.ZovuzaFadeEffect] Color Miss");
    return ZuActorCommand::Grey();
}

void ZovuzaFocus::DescribeParameters(std::vector<CommandParameterSlot>& out) {
    ZovuzaFocusCommand::DescribeParameters(out);
    out.push_back({"actorId", "", &actorId, false});
}

// Ids match whatever their letter case, and no delay follows the step.
pf::Task<void> ZovuzaFocus::ExecuteAsync() { return FocusStep(Read(actorId), true, Time(), GetTintColor()); }

void ZovuzaFocusNone::DescribeParameters(std::vector<CommandParameterSlot>& out) {
    ZovuzaFocusCommand::DescribeParameters(out);
    out.push_back({"actorId", "", &actorId, true});
}

pf::Task<void> ZovuzaFocusNone::ExecuteAsync() { return FocusNoneStep(Read(actorId), Time(), GetTintColor()); }

void ZovuzaMonologue::DescribeParameters(std::vector<CommandParameterSlot>& out) {
    Command::DescribeParameters(out);
    out.push_back({"isFocus", "", &isFocus, true});
    out.push_back({"time", "time", &time, false});
    out.push_back({"hideCharacters", "hideCharacters", &hideCharacters, false});
    out.push_back({"delay", "delay", &delay, false});
}

pf::Task<void> ZovuzaMonologue::ExecuteAsync() {
    float duration = Read(time).value_or(DefaultTime);
    // Only the local value is raised to 0, so a time of -1 runs at once and the parameter keeps
    // its -1, unlike in ZuMonologue.
    if (duration < 0) {
        ZuLogger::Debug("[ZovuzaCustomCommand.ZovuzaMonologue] delay is negative value");
        duration = 0;
    }
    if (!EngineCommandValues::FindService<CharacterManager>() || !EngineCommandValues::FindService<BackgroundManager>()) {
        co_await MonologueStep(false, std::nullopt, 0);
        co_return;
    }
    // An unset delay counts as 0. It is read before the step, ahead of the first suspension.
    const int wait = ZuActorCommand::GetMilSecondsDelay(Read(delay).value_or(0.0f));
    co_await MonologueStep(Read(isFocus).value_or(false), Read(hideCharacters), duration);
    co_await ZuActorCommand::WaitMilliseconds(wait);
}

} // namespace Kestrova
