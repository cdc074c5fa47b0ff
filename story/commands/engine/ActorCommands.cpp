/*
 * Turns the parameters of the actor commands into changes on story actors and records what their
 * undos need. The background and character commands override what the shared modify steps read and
 * how they apply it; the base template's execution finds the actor, records its state and starts
 * the steps together. The arrange and hide commands work on the actor managers directly: they
 * record positions or visibility first, then start moves or fades and wait for them. Their undos
 * take the record out before applying it, so a second undo without a new execution does nothing.
 * Managers are looked up at use, because the engine can go away between or during waits.
 */
#include "story/commands/engine/ActorCommands.h"

#include "platform/engine/Resources.h"
#include "platform/engine/Texture.h"
#include "platform/lib/Exceptions.h"
#include "story/actors/pictures/TransitionUtils.h"

#include <algorithm>

namespace Kestrova {

// ---- ModifyBackground ---------------------------------------------------------

void ModifyBackground::DescribeParameters(std::vector<CommandParameterSlot>& out) {
    Base::DescribeParameters(out);
    out.push_back({"AppearanceAndTransition", "", &AppearanceAndTransition, false});
    out.push_back({"TransitionParams", "params", &TransitionParams, false});
    out.push_back({"CustomDissolveTexturePath", "dissolve", &CustomDissolveTexturePath, false});
}

// An explicit Id wins; otherwise the command targets the main background, so the id is never
// missing here.
std::optional<std::string> ModifyBackground::GetId() const {
    if (Id.HasValue()) return Read(Id);
    return std::string(BackgroundManager::MainActorId);
}

// The name half of the nameless value wins over the separate Appearance parameter, which is read
// only when that half is missing or empty.
std::optional<std::string> ModifyBackground::GetAppearance() const {
    const std::optional<NamedText> named = Read(AppearanceAndTransition);
    if (named && !named->Name.empty()) return named->Name;
    return Read(Appearance);
}

// A missing or blank transition name means Crossfade without a warning; a name that does not parse
// gives the same result with one. Only pf::ArgumentException is caught, so other errors reach the
// caller.
TransitionType ModifyBackground::GetTransitionType() const {
    const std::optional<NamedText> named = Read(AppearanceAndTransition);
    if (!named || !named->Value || StringUtils::IsNullEmptyOrWhiteSpace(*named->Value)) return TransitionType::Crossfade;
    try {
        return TransitionUtils::TypeFromString(StringUtils::TrimFull(*named->Value));
    } catch (const pf::ArgumentException&) {
        ZuLogger::LogWarning("Script `" + ScriptName + "` at line #" + std::to_string(LineNumber()) + ": `" +
                             *named->Value + "` is not a transition; cross-fading instead.");
        return TransitionType::Crossfade;
    }
}

// Starts from the defaults of the transition and overwrites just the components that were given.
// With params:0.2, x becomes 0.2 while y, z and w keep their defaults.
pf::Vector4 ModifyBackground::GetTransitionParams(TransitionType type) const {
    pf::Vector4 params = TransitionUtils::GetDefaultParams(type);
    const std::optional<DecimalList> given = Read(TransitionParams);
    if (const auto x = EngineCommandValues::At(given, 0)) params.x = *x;
    if (const auto y = EngineCommandValues::At(given, 1)) params.y = *y;
    if (const auto z = EngineCommandValues::At(given, 2)) params.z = *z;
    if (const auto w = EngineCommandValues::At(given, 3)) params.w = *w;
    return params;
}

pf::Texture2D* ModifyBackground::LoadDissolveTexture() const {
    const std::optional<std::string> path = Read(CustomDissolveTexturePath);
    if (!path || path->empty()) return nullptr;
    // Only the built-in resources: a script cannot reach files by this path.
    return pf::Resources::Load<pf::Texture2D>(*path);
}

// Replaces the base's plain appearance change with a transition. Without an appearance nothing
// runs, even if dissolve or params were given.
pf::Task<void> ModifyBackground::ApplyAppearanceModificationAsync(IBackgroundActor& actor, EasingType easing) {
    const std::optional<std::string> appearance = GetAppearance();
    if (!appearance || StringUtils::IsNullEmptyOrWhiteSpace(*appearance)) co_return;
    const TransitionType type = GetTransitionType();
    const pf::Vector4 params = GetTransitionParams(type);
    // Uses the texture held by preloading, or loads it now when there is none. Once loaded it is
    // kept until ReleaseResources, so a path that reads differently on a later execution does not
    // replace it.
    if (!preloadedCustomDissolveTexture_) preloadedCustomDissolveTexture_ = LoadDissolveTexture();
    co_await actor.TransitionAppearanceAsync(*appearance, GetDuration(), easing, type, params,
                                             preloadedCustomDissolveTexture_.Get());
}

pf::Task<void> ModifyBackground::HoldResourcesAsync() {
    co_await Base::HoldResourcesAsync();
    // The path may depend on variables that are not set yet, so a failed read counts as no texture
    // and execution tries again. The lambda returns an optional because QuietlyRead answers a
    // failure with nullopt, which must convert to the lambda's return type.
    preloadedCustomDissolveTexture_ = QuietlyRead([&]() -> std::optional<pf::Texture2D*> {
                                          return LoadDissolveTexture();
                                      }).value_or(nullptr);
}

void ModifyBackground::ReleaseResources() {
    Base::ReleaseResources();
    // Dropping the reference also makes the next hold or execution load from the path afresh.
    preloadedCustomDissolveTexture_ = nullptr;
}

// ---- ModifyCharacter ----------------------------------------------------------

void ModifyCharacter::DescribeParameters(std::vector<CommandParameterSlot>& out) {
    Base::DescribeParameters(out);
    out.push_back({"IdAndAppearance", "", &IdAndAppearance, true});
    out.push_back({"LookDirection", "look", &LookDirection, false});
    out.push_back({"AvatarTexturePath", "avatar", &AvatarTexturePath, false});
}

// The name may come back empty; the base's execution rejects an empty id with an error before it
// touches an actor.
std::optional<std::string> ModifyCharacter::GetId() const {
    const std::optional<NamedText> named = Read(IdAndAppearance);
    if (!named) return std::nullopt;
    return named->Name;
}

// An id without an appearance gives none, and the base step then leaves the actor's look as it is.
std::optional<std::string> ModifyCharacter::GetAppearance() const {
    const std::optional<NamedText> named = Read(IdAndAppearance);
    if (!named) return std::nullopt;
    return named->Value;
}

// The avatar is changed only after the modifications have finished, and not at all when they
// stopped before reaching an actor. The manager is looked up again, quietly, because the engine
// may have gone during the wait.
pf::Task<void> ModifyCharacter::ExecuteAsync() {
    if (!co_await ExecuteModificationAsync()) co_return;
    CharacterManager* manager = ActorManager(false);
    const std::optional<std::string> id = GetId();
    if (manager && id) ApplyAvatar(*manager, *id);
}

// Picks the avatar in order: the explicit parameter, then "id/appearance", then "id/Default". For
// Mira.Happy without an avatar parameter it tries "Mira/Happy", then "Mira/Default"; if neither
// texture exists, the current avatar stays. The two derived paths are checked for existence and
// set only when they differ from the current one, while an explicit path is passed on unchecked.
void ModifyCharacter::ApplyAvatar(CharacterManager& manager, const std::string& id) {
    if (const std::optional<std::string> avatar = Read(AvatarTexturePath)) {
        if (StringUtils::EqualsFastIgnoreCase(StringUtils::TrimFull(*avatar), "none")) {
            manager.RemoveAvatarTextureFor(id);
        } else {
            manager.SetAvatarTexturePathFor(id, *avatar);
        }
        return;
    }
    const std::string byAppearance = id + "/" + GetAppearance().value_or("");
    if (manager.AvatarTextureExists(byAppearance)) {
        if (manager.GetAvatarTexturePathFor(id) != byAppearance) manager.SetAvatarTexturePathFor(id, byAppearance);
        return;
    }
    const std::string byDefault = id + "/Default";
    if (manager.AvatarTextureExists(byDefault) && manager.GetAvatarTexturePathFor(id) != byDefault) {
        manager.SetAvatarTexturePathFor(id, byDefault);
    }
}

pf::Task<void> ModifyCharacter::ApplyModificationsAsync(ICharacterActor& actor, EasingType easing) {
    std::vector<pf::Task<void>> changes;
    // The base's steps decide autoArrange before their first wait.
    changes.push_back(Base::ApplyModificationsAsync(actor, easing));
    changes.push_back(ApplyLookDirectionModificationAsync(actor, easing));
    // Must be tested after the base call above, whose visibility step sets the flag; tested
    // earlier, the first showing of a character would not arrange the others.
    if (autoArrange_) {
        if (CharacterManager* manager = ActorManager()) changes.push_back(manager->ArrangeCharactersAsync(GetDuration(), easing));
    }
    co_await pf::WhenAll(std::move(changes));
}

pf::Task<void> ModifyCharacter::ApplyAppearanceModificationAsync(ICharacterActor& actor, EasingType easing) {
    const std::optional<std::string> appearance = GetAppearance();
    // Depends on the base starting the appearance step before the visibility step, while the actor
    // still reads as hidden. An unset visibility has been assigned true by then, so it counts as
    // showing.
    if (appearance && !appearance->empty() && !actor.IsVisible() && GetIsVisible() == true) {
        // A hidden character fades in already dressed.
        actor.SetAppearance(*appearance);
        co_return;
    }
    co_await Base::ApplyAppearanceModificationAsync(actor, easing);
}

pf::Task<void> ModifyCharacter::ApplyVisibilityModificationAsync(ICharacterActor& actor, EasingType easing) {
    // Only a hidden character being shown without "pos" asks for the automatic layout, since a
    // given scene position would be overridden by it. The test comes before the base call, which
    // may change the visibility it reads.
    if (!ScenePosition.HasValue() && !actor.IsVisible() && GetIsVisible() == true) {
        const CharacterManager* manager = ActorManager(false);
        if (manager && manager->AutoArrangeOnAdd()) autoArrange_ = true;
    }
    co_await Base::ApplyVisibilityModificationAsync(actor, easing);
}

// An unset or blank value keeps the current direction. An unknown word is logged and skipped, so
// the command's other changes still run.
pf::Task<void> ModifyCharacter::ApplyLookDirectionModificationAsync(ICharacterActor& actor, EasingType easing) {
    const std::optional<std::string> look = Read(LookDirection);
    if (!look || StringUtils::IsNullEmptyOrWhiteSpace(*look)) co_return;
    const std::string text = StringUtils::TrimFull(*look);
    CharacterLookDirection direction;
    if (StringUtils::EqualsFastIgnoreCase(text, "right")) {
        direction = CharacterLookDirection::Right;
    } else if (StringUtils::EqualsFastIgnoreCase(text, "left")) {
        direction = CharacterLookDirection::Left;
    } else if (StringUtils::EqualsFastIgnoreCase(text, "center")) {
        direction = CharacterLookDirection::Center;
    } else {
        ZuLogger::LogError("Unsupported value for LookDirection.");
        co_return;
    }
    co_await actor.ChangeLookDirectionAsync(direction, GetDuration(), easing);
}

// ---- Visibility and arrangement ----------------------------------------------

void ActorsCommand::DescribeParameters(std::vector<CommandParameterSlot>& out) {
    Command::DescribeParameters(out);
    out.push_back({"Duration", "time", &Duration, false});
}

float ActorsCommand::GetDuration() const {
    return EngineCommandValues::Read(*this, Duration).value_or(DefaultDuration);
}

std::string ActorsCommand::Where() const {
    return "Script `" + ScriptName + "` at line #" + std::to_string(LineNumber()) + ": ";
}

namespace {

// Ignores case, so the entry "mira.25" finds the character "Mira". Returns null when there is no
// match.
ICharacterActor* FindCharacter(CharacterManager& characters, const std::string& id) {
    for (ICharacterActor* actor : characters.GetAllActors()) {
        if (actor && StringUtils::EqualsFastIgnoreCase(actor->Id(), id)) return actor;
    }
    return nullptr;
}

// The managers' actors that are still there: an undo after a manager lost
// an actor sets the rest.
IActor* FindActor(IActorManager* manager, const std::string& id) {
    // The recorded pointer is only compared with the managers now running and is not dereferenced
    // itself, so a record that outlived its manager finds no actor instead of reading freed
    // memory.
    for (IActorManager* candidate : Engine::GetAllServices<IActorManager>()) {
        if (candidate == manager && candidate->ActorExists(id)) return candidate->GetActor(id);
    }
    return nullptr;
}

// No fade for no time: a zero-length fade on a panel whose last fade has
// ended would never report its end.
pf::Task<void> FadeOut(IActor& actor, float duration) {
    // Negative durations take this path too. The finished task lets callers await or collect the
    // result just like a real fade.
    if (duration <= 0) {
        actor.SetIsVisible(false);
        return pf::Task<void>::CompletedTask();
    }
    return actor.ChangeVisibilityAsync(false, duration, EasingType::Linear);
}

} // namespace

void ArrangeCharacters::DescribeParameters(std::vector<CommandParameterSlot>& out) {
    ActorsCommand::DescribeParameters(out);
    out.push_back({"CharacterPositions", "", &CharacterPositions, false});
}

pf::Task<void> ArrangeCharacters::ExecuteAsync() {
    CharacterManager* characters = Engine::GetService<CharacterManager>();
    if (!characters) co_return;
    const float duration = GetDuration();
    const StringList entries = EngineCommandValues::Read(*this, CharacterPositions).value_or(StringList{});

    // The record covers all characters, not just the named ones, because the automatic layout may
    // move others. It is taken before anything moves and replaces that of the previous execution.
    undo_.clear();
    for (ICharacterActor* actor : characters->GetAllActors()) {
        if (actor) undo_.push_back({actor->Id(), actor->Position(), actor->LookDirection()});
    }

    if (entries.empty()) {
        co_await characters->ArrangeCharactersAsync(duration, EasingType::SmoothStep);
        co_return;
    }

    // Every well-formed name takes part in the depth pass; only those found move.
    struct Placement {
        ICharacterActor* character;
        float percent;
    };
    std::vector<std::string> names;
    std::vector<Placement> placements;
    for (const std::string& entry : entries) {
        const std::optional<NamedText> named = NamedTextParameter::Parse(entry);
        // "Mira.25" gives the name Mira and 25 percent; a plain "Mira" has no value, so it is
        // warned about and skipped while the remaining entries go on.
        const std::optional<float> percent =
            named && named->Value ? DecimalParameter::Parse(*named->Value) : std::nullopt;
        if (!named || named->Name.empty() || !percent) {
            ZuLogger::LogWarning(Where() + "`" + entry + "` is not of the form id.percent; not arranged.");
            continue;
        }
        names.push_back(named->Name);
        ICharacterActor* character = FindCharacter(*characters, named->Name);
        if (!character) {
            ZuLogger::LogWarning(Where() + "no character `" + named->Name + "` to arrange.");
            continue;
        }
        placements.push_back({character, *percent});
    }

    // The first named ends in front: one pass over the names from the last.
    // The depths swap before the moves start, since setting a position at
    // once ends a running move at its goal: swapped after, the characters
    // would jump to their places instead of moving there.
    std::reverse(names.begin(), names.end());
    // The pass carries the largest z to the first name but does not fully sort the rest: three
    // characters named in order at z 1, 2, 3 end at 3, 1, 2. A name without a character breaks the
    // chain, as its two neighbours are not compared with each other. The bound is written as i + 1
    // because names may be empty here, and size() - 1 would wrap around.
    for (std::size_t i = 0; i + 1 < names.size(); ++i) {
        ICharacterActor* first = FindCharacter(*characters, names[i]);
        ICharacterActor* second = FindCharacter(*characters, names[i + 1]);
        if (!first || !second) continue;
        const float firstZ = first->Position().z;
        const float secondZ = second->Position().z;
        if (firstZ > secondZ) {
            ActorExtensions::ChangePositionZ(*first, secondZ);
            ActorExtensions::ChangePositionZ(*second, firstZ);
        }
    }

    std::vector<pf::Task<void>> changes;
    for (const Placement& placement : placements) {
        // Percent becomes a fraction of the scene, so 25 is passed as 0.25, and only the resulting
        // world x is used. The look direction is worked out from this target x, not from where the
        // character stands now.
        const float x = characters->SceneToWorldSpace({placement.percent / 100, 0}).x;
        changes.push_back(placement.character->ChangeLookDirectionAsync(characters->LookAtOriginDirection(x),
                                                                        duration, EasingType::SmoothStep));
        changes.push_back(
            ActorExtensions::ChangePositionXAsync(*placement.character, x, duration, EasingType::SmoothStep));
    }
    co_await pf::WhenAll(std::move(changes));
}

pf::Task<void> ArrangeCharacters::UndoAsync() {
    // The record is taken before the engine is checked, so an undo without a character manager
    // uses it up. The clear afterwards is needed because a moved-from vector has no guaranteed
    // content.
    std::vector<UndoEntry> entries = std::move(undo_);
    undo_.clear();
    if (entries.empty()) co_return;
    CharacterManager* characters = EngineCommandValues::FindService<CharacterManager>();
    if (!characters) co_return;
    for (const UndoEntry& entry : entries) {
        if (!characters->ActorExists(entry.Id)) {
            ZuLogger::LogWarning("Character `" + entry.Id + "` is gone; its arrangement is not undone.");
            continue;
        }
        ICharacterActor* character = characters->GetActor(entry.Id);
        character->SetPosition(entry.Position);
        character->SetLookDirection(entry.LookDirection);
    }
}

void HideActor::DescribeParameters(std::vector<CommandParameterSlot>& out) {
    ActorsCommand::DescribeParameters(out);
    out.push_back({"ActorId", "", &ActorId, true});
}

pf::Task<void> HideActor::ExecuteAsync() {
    const std::string id = EngineCommandValues::Read(*this, ActorId).value_or("");
    const float duration = GetDuration();
    IActorManager* manager = nullptr;
    // Ids may exist in several managers; the first in service order that holds the id is used, and
    // the others are left alone.
    for (IActorManager* candidate : Engine::GetAllServices<IActorManager>()) {
        if (candidate->ActorExists(id)) {
            manager = candidate;
            break;
        }
    }
    if (!manager) {
        ZuLogger::LogError("Can't find manager with `" + id + "` actor.");
        co_return;
    }
    IActor* actor = manager->GetActor(id);
    if (!actor) co_return;
    // Recorded before the fade starts, since a zero duration hides the actor at once and the old
    // visibility would be lost. The id comes from the actor itself, not from the script's text.
    undo_ = {true, actor->IsVisible(), manager, actor->Id()};
    co_await FadeOut(*actor, duration);
}

pf::Task<void> HideActor::UndoAsync() {
    if (!undo_.Executed) co_return;
    const UndoData undo = std::exchange(undo_, UndoData{});
    if (IActor* actor = FindActor(undo.Manager, undo.ActorId)) actor->SetIsVisible(undo.WasVisible);
}

namespace {

// Fades out the actors of the given managers together and fills the caller's undo record,
// replacing the old one. Actors already hidden are recorded as well, so that undoing does not show
// them.
pf::Task<void> HideEvery(const std::vector<IActorManager*>& managers, float duration,
                         std::vector<HiddenActorEntry>& undo) {
    undo.clear();
    std::vector<pf::Task<void>> changes;
    for (IActorManager* manager : managers) {
        for (IActor* actor : manager->AnyActors()) {
            if (!actor) continue;
            // Must come before FadeOut, which with no duration hides the actor immediately and
            // would make this entry read false.
            undo.push_back({actor->IsVisible(), manager, actor->Id()});
            changes.push_back(FadeOut(*actor, duration));
        }
    }
    co_await pf::WhenAll(std::move(changes));
}

// Empties the record, then sets the old visibility at once. Actors that no longer exist are
// skipped silently and the rest are still restored.
void RestoreEvery(std::vector<HiddenActorEntry>& undo) {
    const std::vector<HiddenActorEntry> entries = std::move(undo);
    undo.clear();
    for (const HiddenActorEntry& entry : entries) {
        if (IActor* actor = FindActor(entry.Manager, entry.ActorId)) actor->SetIsVisible(entry.WasVisible);
    }
}

} // namespace

pf::Task<void> HideAllActors::ExecuteAsync() {
    // HideEvery takes the manager list and the record by reference; awaiting it in the same
    // expression keeps the temporary list alive until the fades end.
    co_await HideEvery(Engine::GetAllServices<IActorManager>(), GetDuration(), undo_);
}

pf::Task<void> HideAllActors::UndoAsync() {
    RestoreEvery(undo_);
    co_return;
}

pf::Task<void> HideAllCharacters::ExecuteAsync() {
    std::vector<IActorManager*> managers;
    // Without a character manager the list stays empty, and HideEvery then just clears the old
    // undo record.
    if (CharacterManager* characters = Engine::GetService<CharacterManager>()) managers.push_back(characters);
    co_await HideEvery(managers, GetDuration(), undo_);
}

pf::Task<void> HideAllCharacters::UndoAsync() {
    RestoreEvery(undo_);
    co_return;
}

} // namespace Kestrova
