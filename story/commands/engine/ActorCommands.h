#pragma once
// The commands that make, show, hide, move, rotate, scale, tint and re-dress
// story actors: "back" (backgrounds) and "char" (characters) over the generic
// ModifyActor, which any actor manager serves, and ModifyOrthoActor, which
// places actors of the orthographic scene by scene percent ("pos").
//
// Every started change of one command runs at the same time; the command
// completes when all have finished. Undo puts the actor back, at once, as it
// was before the last execution.
//
// Decided:
// - The manager is looked up at each use, not kept: a command belongs to a
//   script that may outlive the engine it first ran on.
// - An actor that cannot be built (its metadata names no actor class of the
//   kind) is logged and the command completes, so the script plays on.
// - A transition name that is no transition is logged and cross-fades.
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/log/ZuLogger.h"
#include "platform/engine/Object.h"
#include "platform/engine/Task.h"
#include "platform/lib/Color.h"
#include "story/actors/backgrounds/BackgroundManager.h"
#include "story/actors/characters/CharacterManager.h"
#include "story/actors/model/ActorExtensions.h"
#include "story/commands/engine/EngineCommandParameters.h"
#include "story/engine/Engine.h"
#include "story/engine/commands/Command.h"
#include "story/engine/common/StringUtils.h"

namespace pf {
class Texture2D;
}

namespace Kestrova {

template <class TActor, class TState, class TManager>
class ModifyActor : public Command, public IPreloadable {
public:
    static constexpr float DefaultDuration = 0.35f;
    // How warnings name the generic command.
    static constexpr const char* GenericTypeName = "ModifyActor`3";

    StringParameter Id;
    StringParameter Appearance;
    // Unset: the actor is shown.
    BooleanParameter IsVisible;
    DecimalListParameter Position;
    // Euler angles in degrees.
    DecimalListParameter Rotation;
    DecimalListParameter Scale;
    // HTML colour notation.
    StringParameter TintColor;
    StringParameter EasingTypeName;
    DecimalParameter Duration{DefaultDuration};

    pf::Task<void> ExecuteAsync() override { co_await ExecuteModificationAsync(); }

    pf::Task<void> UndoAsync() override {
        if (!undo_.Executed || !undo_.State) co_return;
        const std::string id = undo_.State->Id;
        TManager* manager = ActorManager();
        TActor* actor = manager ? manager->GetActor(id) : nullptr;
        if (!actor) {
            // The record stays: the actor may come back before the next undo.
            ZuLogger::LogWarning("Actor `" + id + "` not found while undoing `" + GenericTypeName + "` task.");
            co_return;
        }
        undo_.State->ApplyToActor(*actor);
        undo_ = {};
    }

    pf::Task<void> HoldResourcesAsync() override {
        TManager* manager = ActorManager(false);
        const std::optional<std::string> id = QuietlyRead([&] { return GetId(); });
        if (!manager || !id || StringUtils::IsNullEmptyOrWhiteSpace(*id)) co_return;
        const std::string appearance = QuietlyRead([&] { return GetAppearance(); }).value_or("");
        TActor* actor = nullptr;
        try {
            actor = co_await manager->GetOrAddActorAsync(*id);
        } catch (const std::exception&) {
            // Execution reports it.
            co_return;
        }
        if (actor) co_await actor->HoldResourcesAsync(this, appearance);
    }

    void ReleaseResources() override {
        TManager* manager = ActorManager(false);
        const std::optional<std::string> id = QuietlyRead([&] { return GetId(); });
        if (!manager || !id || StringUtils::IsNullEmptyOrWhiteSpace(*id) || !manager->ActorExists(*id)) return;
        const std::string appearance = QuietlyRead([&] { return GetAppearance(); }).value_or("");
        if (TActor* actor = manager->GetActor(*id)) actor->ReleaseResources(this, appearance);
    }

    // What the steps read; subclasses change these, not the steps.
    virtual std::optional<std::string> GetId() const { return Read(Id); }
    virtual std::optional<std::string> GetAppearance() const { return Read(Appearance); }
    virtual std::optional<DecimalList> GetPosition() { return Read(Position); }
    virtual std::optional<DecimalList> GetScale() { return Read(Scale); }
    std::optional<DecimalList> GetRotation() const { return Read(Rotation); }
    std::optional<bool> GetIsVisible() const { return Read(IsVisible); }
    float GetDuration() const { return Read(Duration).value_or(DefaultDuration); }

    // None while the engine does not run the manager (logged when `report`).
    TManager* ActorManager(bool report = true) const {
        return report ? Engine::GetService<TManager>() : EngineCommandValues::FindService<TManager>();
    }

protected:
    void DescribeParameters(std::vector<CommandParameterSlot>& out) override {
        Command::DescribeParameters(out);
        out.push_back({"Id", std::nullopt, &Id, false});
        out.push_back({"Appearance", std::nullopt, &Appearance, false});
        out.push_back({"IsVisible", std::nullopt, &IsVisible, false});
        out.push_back({"Position", std::nullopt, &Position, false});
        out.push_back({"Rotation", std::nullopt, &Rotation, false});
        out.push_back({"Scale", std::nullopt, &Scale, false});
        out.push_back({"TintColor", "tint", &TintColor, false});
        out.push_back({"EasingTypeName", "easing", &EasingTypeName, false});
        out.push_back({"Duration", "time", &Duration, false});
    }

    template <class T>
    std::optional<T> Read(const CommandParameter<T>& parameter) const {
        return EngineCommandValues::Read(*this, parameter);
    }
    // For preloading, ahead of the variables a braced value may read.
    template <class F>
    static auto QuietlyRead(F&& read) -> decltype(read()) {
        try {
            return read();
        } catch (const std::exception&) {
            return std::nullopt;
        }
    }

    // False when it stopped before touching an actor (no manager, no id, no actor).
    pf::Task<bool> ExecuteModificationAsync() {
        TManager* manager = ActorManager();
        if (!manager) {
            ZuLogger::LogError("Can't resolve actors manager.");
            co_return false;
        }
        const std::optional<std::string> id = GetId();
        if (!id || id->empty()) {
            ZuLogger::LogError("Actor ID was not provided.");
            co_return false;
        }
        std::exception_ptr failure;
        try {
            co_await manager->GetOrAddActorAsync(*id);
        } catch (const std::exception&) {
            failure = std::current_exception();
        }
        // Looked up again: the engine may have gone while the actor was built.
        manager = ActorManager(false);
        if (failure || !manager || !manager->ActorExists(*id)) {
            ZuLogger::LogError("Script `" + ScriptName + "` at line #" + std::to_string(LineNumber()) +
                               ": failed to get `" + *id + "` actor; nothing modified.");
            co_return false;
        }
        TActor* actor = manager->GetActor(*id);
        undo_.Executed = true;
        undo_.State = manager->GetActorState(actor->Id());
        const EasingType easing = EngineCommandValues::EasingOr(manager->DefaultEasingType(), EasingTypeName);
        co_await ApplyModificationsAsync(*actor, easing);
        co_return true;
    }

    virtual pf::Task<void> ApplyModificationsAsync(TActor& actor, EasingType easing) {
        // Every later read in this and later executions sees it.
        if (!IsVisible.HasValue()) IsVisible.Assign(true);
        std::vector<pf::Task<void>> changes;
        changes.push_back(ApplyAppearanceModificationAsync(actor, easing));
        changes.push_back(ApplyVisibilityModificationAsync(actor, easing));
        changes.push_back(ApplyPositionModificationAsync(actor, easing));
        changes.push_back(ApplyRotationModificationAsync(actor, easing));
        changes.push_back(ApplyScaleModificationAsync(actor, easing));
        changes.push_back(ApplyTintColorModificationAsync(actor, easing));
        co_await pf::WhenAll(std::move(changes));
    }

    virtual pf::Task<void> ApplyAppearanceModificationAsync(TActor& actor, EasingType easing) {
        const std::optional<std::string> appearance = GetAppearance();
        if (!appearance || StringUtils::IsNullEmptyOrWhiteSpace(*appearance)) co_return;
        co_await actor.ChangeAppearanceAsync(*appearance, GetDuration(), easing);
    }

    virtual pf::Task<void> ApplyVisibilityModificationAsync(TActor& actor, EasingType easing) {
        const std::optional<bool> visible = GetIsVisible();
        if (!visible) co_return;
        co_await actor.ChangeVisibilityAsync(*visible, GetDuration(), easing);
    }

    virtual pf::Task<void> ApplyPositionModificationAsync(TActor& actor, EasingType easing) {
        const std::optional<DecimalList> position = GetPosition();
        if (!position) co_return;
        const pf::Vector3 current = actor.Position();
        const pf::Vector3 target{EngineCommandValues::At(position, 0).value_or(current.x),
                                 EngineCommandValues::At(position, 1).value_or(current.y),
                                 EngineCommandValues::At(position, 2).value_or(current.z)};
        co_await actor.ChangePositionAsync(target, GetDuration(), easing);
    }

    virtual pf::Task<void> ApplyRotationModificationAsync(TActor& actor, EasingType easing) {
        const std::optional<DecimalList> rotation = GetRotation();
        if (!rotation) co_return;
        const pf::Vector3 current = actor.Rotation().EulerAngles();
        const pf::Quaternion target = pf::Quaternion::Euler(EngineCommandValues::At(rotation, 0).value_or(current.x),
                                                            EngineCommandValues::At(rotation, 1).value_or(current.y),
                                                            EngineCommandValues::At(rotation, 2).value_or(current.z));
        co_await actor.ChangeRotationAsync(target, GetDuration(), easing);
    }

    virtual pf::Task<void> ApplyScaleModificationAsync(TActor& actor, EasingType easing) {
        const std::optional<DecimalList> scale = GetScale();
        if (!scale) co_return;
        const pf::Vector3 current = actor.Scale();
        const pf::Vector3 target{EngineCommandValues::At(scale, 0).value_or(current.x),
                                 EngineCommandValues::At(scale, 1).value_or(current.y),
                                 EngineCommandValues::At(scale, 2).value_or(current.z)};
        co_await actor.ChangeScaleAsync(target, GetDuration(), easing);
    }

    virtual pf::Task<void> ApplyTintColorModificationAsync(TActor& actor, EasingType easing) {
        const std::optional<std::string> tint = Read(TintColor);
        if (!tint) co_return;
        const std::optional<pf::Color32> color = pf::TryParseHtmlColor(StringUtils::TrimFull(*tint));
        if (!color) {
            ZuLogger::LogError("Failed to parse `" + *tint + "` color to apply tint modification for `" + actor.Id() +
                               "` actor. See the API docs for supported color formats.");
            co_return;
        }
        co_await actor.ChangeTintColorAsync(pf::Color::FromColor32(*color), GetDuration(), easing);
    }

private:
    struct UndoData {
        bool Executed = false;
        std::unique_ptr<TState> State;
    };
    UndoData undo_;
};

template <class TActor, class TState, class TManager>
class ModifyOrthoActor : public ModifyActor<TActor, TState, TManager> {
    using Base = ModifyActor<TActor, TState, TManager>;

public:
    // x and y in percent of the scene's reference frame, z a world z.
    DecimalListParameter ScenePosition;

    // With "pos", the scene point in world space and the plain position ignored.
    std::optional<DecimalList> GetPosition() override {
        const std::optional<DecimalList> scene = this->Read(ScenePosition);
        if (!scene) return Base::GetPosition();
        TManager* manager = this->ActorManager(false);
        const std::optional<float> x = EngineCommandValues::At(scene, 0);
        const std::optional<float> y = EngineCommandValues::At(scene, 1);
        worldPosition_[0] = x && manager ? std::optional<float>(manager->SceneToWorldSpace({*x / 100, 0}).x)
                                         : std::nullopt;
        worldPosition_[1] = y && manager ? std::optional<float>(manager->SceneToWorldSpace({0, *y / 100}).y)
                                         : std::nullopt;
        worldPosition_[2] = EngineCommandValues::At(scene, 2);
        return worldPosition_;
    }

    // One value scales every axis.
    std::optional<DecimalList> GetScale() override {
        std::optional<DecimalList> scale = Base::GetScale();
        if (scale && scale->size() == 1 && (*scale)[0]) {
            uniformScale_.assign(3, (*scale)[0]);
            return uniformScale_;
        }
        return scale;
    }

protected:
    void DescribeParameters(std::vector<CommandParameterSlot>& out) override {
        Base::DescribeParameters(out);
        out.push_back({"ScenePosition", "pos", &ScenePosition, false});
    }

    pf::Task<void> ApplyPositionModificationAsync(TActor& actor, EasingType easing) override {
        const std::optional<DecimalList> position = GetPosition();
        // Depth is not tweened: it decides what is drawn in front at once.
        if (position) ActorExtensions::ChangePositionZ(actor, EngineCommandValues::At(position, 2).value_or(actor.Position().z));
        co_await Base::ApplyPositionModificationAsync(actor, easing);
    }

private:
    DecimalList worldPosition_ = DecimalList(3);
    DecimalList uniformScale_ = DecimalList(3);
};

// "@back Appearance.Transition params:0.2 dissolve:Path": the main
// background unless "Id" names another.
class ModifyBackground : public ModifyOrthoActor<IBackgroundActor, BackgroundState, BackgroundManager> {
    using Base = ModifyOrthoActor<IBackgroundActor, BackgroundState, BackgroundManager>;

public:
    static constexpr const char* Alias = "back";

    NamedTextParameter AppearanceAndTransition;
    DecimalListParameter TransitionParams;
    // A texture of the built-in resources.
    StringParameter CustomDissolveTexturePath;

    const char* ClassName() const override { return "ModifyBackground"; }

    std::optional<std::string> GetId() const override;
    std::optional<std::string> GetAppearance() const override;
    pf::Task<void> HoldResourcesAsync() override;
    void ReleaseResources() override;

    // The transition the nameless value names (Crossfade without one) and
    // its parameters, the given ones over the transition's defaults.
    TransitionType GetTransitionType() const;
    pf::Vector4 GetTransitionParams(TransitionType type) const;

protected:
    void DescribeParameters(std::vector<CommandParameterSlot>& out) override;
    pf::Task<void> ApplyAppearanceModificationAsync(IBackgroundActor& actor, EasingType easing) override;

private:
    pf::Texture2D* LoadDissolveTexture() const;

    pf::Ref<pf::Texture2D> preloadedCustomDissolveTexture_;
};

// "@char Id.Appearance pos:30,0 look:left avatar:Path": the character is
// made when needed and shown unless told otherwise.
class ModifyCharacter : public ModifyOrthoActor<ICharacterActor, CharacterState, CharacterManager> {
    using Base = ModifyOrthoActor<ICharacterActor, CharacterState, CharacterManager>;

public:
    static constexpr const char* Alias = "char";

    NamedTextParameter IdAndAppearance;
    // "left", "right" or "center", any case.
    StringParameter LookDirection;
    // "none" removes the avatar.
    StringParameter AvatarTexturePath;

    const char* ClassName() const override { return "ModifyCharacter"; }

    pf::Task<void> ExecuteAsync() override;
    // From the nameless value only.
    std::optional<std::string> GetId() const override;
    std::optional<std::string> GetAppearance() const override;

protected:
    void DescribeParameters(std::vector<CommandParameterSlot>& out) override;
    pf::Task<void> ApplyModificationsAsync(ICharacterActor& actor, EasingType easing) override;
    pf::Task<void> ApplyAppearanceModificationAsync(ICharacterActor& actor, EasingType easing) override;
    pf::Task<void> ApplyVisibilityModificationAsync(ICharacterActor& actor, EasingType easing) override;
    pf::Task<void> ApplyLookDirectionModificationAsync(ICharacterActor& actor, EasingType easing);

private:
    void ApplyAvatar(CharacterManager& manager, const std::string& id);

    // Once a showing execution found the characters to arrange, later ones arrange too.
    bool autoArrange_ = false;
};

// What the visibility and arrangement commands share: the "time" of their
// changes. Their undos set the recorded values at once.
class ActorsCommand : public Command {
public:
    static constexpr float DefaultDuration = 0.35f;
    DecimalParameter Duration{DefaultDuration};

protected:
    void DescribeParameters(std::vector<CommandParameterSlot>& out) override;
    float GetDuration() const;
    std::string Where() const;
};

// "@arrange Mira.25,Kael.75": characters moved to x percent of the scene,
// facing its middle; without positions the character manager lays out the
// visible ones.
class ArrangeCharacters : public ActorsCommand {
public:
    static constexpr const char* Alias = "arrange";

    // "id.percent" entries.
    StringListParameter CharacterPositions;

    const char* ClassName() const override { return "ArrangeCharacters"; }
    pf::Task<void> ExecuteAsync() override;
    pf::Task<void> UndoAsync() override;

    struct UndoEntry {
        std::string Id;
        pf::Vector3 Position;
        CharacterLookDirection LookDirection = CharacterLookDirection::Center;
    };
    const std::vector<UndoEntry>& Undo() const { return undo_; }

protected:
    void DescribeParameters(std::vector<CommandParameterSlot>& out) override;

private:
    std::vector<UndoEntry> undo_;
};

// "@hide Id": the first actor manager holding the id fades the actor out.
class HideActor : public ActorsCommand {
public:
    static constexpr const char* Alias = "hide";

    StringParameter ActorId;

    const char* ClassName() const override { return "HideActor"; }
    pf::Task<void> ExecuteAsync() override;
    pf::Task<void> UndoAsync() override;

    struct UndoData {
        bool Executed = false;
        bool WasVisible = false;
        IActorManager* Manager = nullptr;
        std::string ActorId;
    };
    const UndoData& Undo() const { return undo_; }

protected:
    void DescribeParameters(std::vector<CommandParameterSlot>& out) override;

private:
    UndoData undo_;
};

// One actor's visibility before a hide-all, for the undo.
struct HiddenActorEntry {
    bool WasVisible = false;
    IActorManager* Manager = nullptr;
    std::string ActorId;
};

// "@hideAll": every actor of every actor manager fades out together.
class HideAllActors : public ActorsCommand {
public:
    static constexpr const char* Alias = "hideAll";

    const char* ClassName() const override { return "HideAllActors"; }
    pf::Task<void> ExecuteAsync() override;
    pf::Task<void> UndoAsync() override;
    const std::vector<HiddenActorEntry>& Undo() const { return undo_; }

private:
    std::vector<HiddenActorEntry> undo_;
};

// "@hideChars": every character fades out together.
class HideAllCharacters : public ActorsCommand {
public:
    static constexpr const char* Alias = "hideChars";

    const char* ClassName() const override { return "HideAllCharacters"; }
    pf::Task<void> ExecuteAsync() override;
    pf::Task<void> UndoAsync() override;
    const std::vector<HiddenActorEntry>& Undo() const { return undo_; }

private:
    std::vector<HiddenActorEntry> undo_;
};

} // namespace Kestrova
