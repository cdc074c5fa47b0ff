#include "story/commands/game/ZuFocusCommands.h"

#include <algorithm>
#include <utility>

#include "core/log/ZuLogger.h"
#include "story/actors/backgrounds/BackgroundManager.h"
#include "story/actors/characters/CharacterManager.h"
#include "story/actors/characters/SpriteCharacter.h"

namespace Kestrova {

namespace {

SpriteCharacter* AsSprite(ICharacterActor* actor) { return dynamic_cast<SpriteCharacter*>(actor); }

pf::Task<void> ChangeFocusOf(const std::vector<ICharacterActor*>& characters, bool focus, bool visibleOnly) {
    std::vector<pf::Task<void>> changes;
    for (ICharacterActor* character : characters) {
        SpriteCharacter* sprite = AsSprite(character);
        if (sprite && (!visibleOnly || sprite->IsVisible())) changes.push_back(sprite->ChangeFocusAsync(focus));
    }
    co_await pf::WhenAll(std::move(changes));
}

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

pf::Task<void> ZuFocus::ExecuteAsync() {
    auto* manager = EngineCommandValues::FindService<CharacterManager>();
    if (!manager) {
        ZuLogger::LogError("[ZovuzaCustomCommand.focus] missing <CharacterManager>");
        co_return;
    }
    const std::optional<StringList> ids = Read(actorId);
    const float duration = Time();
    const pf::Color dim = GetTintColor();
    const int wait = GetMilSecondsDelay();
    std::vector<ICharacterActor*> others = manager->GetAllActors();

    if (!ids || ids->empty()) {
        ZuLogger::Debug("[ZovuzaCustomCommand.focus] id is Null or Empty");
        const std::vector<std::string> allIds = IdsOf(others);
        co_await ChangeFocusOf(others, true, true);
        std::vector<pf::Task<void>> tints;
        TintInto(tints, StillManaged<CharacterManager>(allIds), White(), duration, true);
        co_await pf::WhenAll(std::move(tints));
    } else {
        std::vector<ICharacterActor*> targets;
        for (const std::string& id : *ids) {
            // Exact: "focus" tells characters apart by letter case.
            auto found = std::find_if(others.begin(), others.end(),
                                      [&](ICharacterActor* character) { return character->Id() == id; });
            if (found == others.end() || !AsSprite(*found) || !(*found)->IsVisible()) continue;
            targets.push_back(*found);
            others.erase(found);
        }
        const std::vector<std::string> targetIds = IdsOf(targets);
        const std::vector<std::string> otherIds = IdsOf(others);
        co_await ChangeFocusOf(targets, true, false);

        std::vector<pf::Task<void>> tints;
        TintInto(tints, StillManaged<CharacterManager>(targetIds), White(), duration, false);
        // One already out of focus drops this and keeps its dim colour.
        TintInto(tints, StillManaged<CharacterManager>(otherIds), dim, duration, true);
        co_await pf::WhenAll(std::move(tints));

        co_await ChangeFocusOf(StillManaged<CharacterManager>(otherIds), false, true);
    }
    co_await WaitMilliseconds(wait);
}

// ---- focusNone ----

void ZuFocusNone::DescribeParameters(std::vector<CommandParameterSlot>& out) {
    ZuActorCommand::DescribeParameters(out);
    out.push_back({"actorIds", "", &actorIds, true});
}

pf::Task<void> ZuFocusNone::ExecuteAsync() {
    const std::optional<StringList> ids = Read(actorIds);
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
    const std::vector<std::string> listedIds = IdsOf(listed);
    std::vector<pf::Task<void>> tints;
    TintInto(tints, listed, GetTintColor(), Time(), false);
    co_await pf::WhenAll(std::move(tints));
    co_await ChangeFocusOf(StillManaged<CharacterManager>(listedIds), false, false);
}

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
    if (const std::optional<StringList> ids = Read(hideCharacters)) {
        for (const std::string& id : *ids) {
            if (ICharacterActor* character = FirstSpriteIgnoringCase(all, id)) hidden.push_back(character);
        }
    }
    const bool on = Read(isFocus).value_or(false);
    const pf::Color color = on ? Grey() : White();
    const float duration = Time();
    const int wait = GetMilSecondsDelay();

    std::vector<pf::Task<void>> changes;
    TintInto(changes, all, color, duration, true);
    TintInto(changes, backgrounds->GetAllActors(), color, duration, true);
    for (ICharacterActor* character : hidden)
        changes.push_back(character->ChangeVisibilityAsync(!on, duration, EasingType::Linear));
    TintInto(changes, hidden, color, duration, false);
    co_await pf::WhenAll(std::move(changes));
    co_await WaitMilliseconds(wait);
}

} // namespace Kestrova
