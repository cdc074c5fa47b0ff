#include "story/commands/engine/ActorCommands.h"

#include "platform/engine/Resources.h"
#include "platform/engine/Texture.h"
#include "platform/lib/Exceptions.h"
#include "story/actors/pictures/TransitionUtils.h"

namespace Kestrova {

// ---- ModifyBackground ---------------------------------------------------------

void ModifyBackground::DescribeParameters(std::vector<CommandParameterSlot>& out) {
    Base::DescribeParameters(out);
    out.push_back({"AppearanceAndTransition", "", &AppearanceAndTransition, false});
    out.push_back({"TransitionParams", "params", &TransitionParams, false});
    out.push_back({"CustomDissolveTexturePath", "dissolve", &CustomDissolveTexturePath, false});
}

std::optional<std::string> ModifyBackground::GetId() const {
    if (Id.HasValue()) return Read(Id);
    return std::string(BackgroundManager::MainActorId);
}

std::optional<std::string> ModifyBackground::GetAppearance() const {
    const std::optional<NamedText> named = Read(AppearanceAndTransition);
    if (named && !named->Name.empty()) return named->Name;
    return Read(Appearance);
}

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

pf::Task<void> ModifyBackground::ApplyAppearanceModificationAsync(IBackgroundActor& actor, EasingType easing) {
    const std::optional<std::string> appearance = GetAppearance();
    if (!appearance || StringUtils::IsNullEmptyOrWhiteSpace(*appearance)) co_return;
    const TransitionType type = GetTransitionType();
    const pf::Vector4 params = GetTransitionParams(type);
    if (!preloadedCustomDissolveTexture_) preloadedCustomDissolveTexture_ = LoadDissolveTexture();
    co_await actor.TransitionAppearanceAsync(*appearance, GetDuration(), easing, type, params,
                                             preloadedCustomDissolveTexture_.Get());
}

pf::Task<void> ModifyBackground::HoldResourcesAsync() {
    co_await Base::HoldResourcesAsync();
    preloadedCustomDissolveTexture_ = QuietlyRead([&]() -> std::optional<pf::Texture2D*> {
                                          return LoadDissolveTexture();
                                      }).value_or(nullptr);
}

void ModifyBackground::ReleaseResources() {
    Base::ReleaseResources();
    preloadedCustomDissolveTexture_ = nullptr;
}

// ---- ModifyCharacter ----------------------------------------------------------

void ModifyCharacter::DescribeParameters(std::vector<CommandParameterSlot>& out) {
    Base::DescribeParameters(out);
    out.push_back({"IdAndAppearance", "", &IdAndAppearance, true});
    out.push_back({"LookDirection", "look", &LookDirection, false});
    out.push_back({"AvatarTexturePath", "avatar", &AvatarTexturePath, false});
}

std::optional<std::string> ModifyCharacter::GetId() const {
    const std::optional<NamedText> named = Read(IdAndAppearance);
    if (!named) return std::nullopt;
    return named->Name;
}

std::optional<std::string> ModifyCharacter::GetAppearance() const {
    const std::optional<NamedText> named = Read(IdAndAppearance);
    if (!named) return std::nullopt;
    return named->Value;
}

pf::Task<void> ModifyCharacter::ExecuteAsync() {
    if (!co_await ExecuteModificationAsync()) co_return;
    CharacterManager* manager = ActorManager(false);
    const std::optional<std::string> id = GetId();
    if (manager && id) ApplyAvatar(*manager, *id);
}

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
    if (autoArrange_) {
        if (CharacterManager* manager = ActorManager()) changes.push_back(manager->ArrangeCharactersAsync(GetDuration(), easing));
    }
    co_await pf::WhenAll(std::move(changes));
}

pf::Task<void> ModifyCharacter::ApplyAppearanceModificationAsync(ICharacterActor& actor, EasingType easing) {
    const std::optional<std::string> appearance = GetAppearance();
    if (appearance && !appearance->empty() && !actor.IsVisible() && GetIsVisible() == true) {
        // A hidden character fades in already dressed.
        actor.SetAppearance(*appearance);
        co_return;
    }
    co_await Base::ApplyAppearanceModificationAsync(actor, easing);
}

pf::Task<void> ModifyCharacter::ApplyVisibilityModificationAsync(ICharacterActor& actor, EasingType easing) {
    if (!ScenePosition.HasValue() && !actor.IsVisible() && GetIsVisible() == true) {
        const CharacterManager* manager = ActorManager(false);
        if (manager && manager->AutoArrangeOnAdd()) autoArrange_ = true;
    }
    co_await Base::ApplyVisibilityModificationAsync(actor, easing);
}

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

} // namespace Kestrova
