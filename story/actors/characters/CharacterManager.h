#pragma once
// The character actors: an orthographic actor manager of ICharacterActor
// whose states also carry the look direction, with what only characters
// have: display names (managed text "CharacterNames" outside the default
// locale, else the metadata's, a "{variable}" bound to a custom variable),
// avatar textures bound by id for the text printers, facing toward the
// scene's origin and an even arrangement across the screen.
//
// Decided:
// - Ids are arranged in the culture's order as far as ASCII goes: letters
//   compare without case first and a lower-case letter comes before its
//   upper-case one on a tie ("a" < "B" < "b"); other bytes compare as they
//   are. A full culture collation is not carried for ids, which are ASCII
//   names in every story.
// - Avatar bindings live in memory only: neither saved nor reset with the
//   story state.
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/engine/Task.h"
#include "platform/lib/Color.h"
#include "platform/lib/Event.h"
#include "platform/lib/Json.h"
#include "story/actors/characters/CharacterLookDirection.h"
#include "story/actors/model/ActorMetadata.h"
#include "story/actors/model/ActorState.h"
#include "story/actors/model/IActor.h"
#include "story/actors/model/OrthoActorManager.h"
#include "story/engine/resources/LocalizableResourceLoader.h"

namespace pf {
class Texture2D;
}

namespace Kestrova {

class CameraManager;
class TextManager;
class LocalizationManager;
class CustomVariableManager;

struct CharacterMetadata : OrthoActorMetadata {
    CharacterMetadata() {
        Implementation = "Kestrova.SpriteCharacter";
        LoaderConfiguration.PathPrefix = "Characters";
        Pivot = {0.5f, 0.0f};
    }
    // The direction the picture itself faces.
    CharacterLookDirection BakedLookDirection = CharacterLookDirection::Left;
    std::string DisplayName;
    bool UseCharacterColor = false;
    pf::Color NameColor{1, 1, 1, 1};
    pf::Color MessageColor{1, 1, 1, 1};
    bool HighlightWhenSpeaking = false;
    pf::Color SpeakingTint{1, 1, 1, 1};
    pf::Color NotSpeakingTint{0.5f, 0.5f, 0.5f, 1};
    // An audio path, held while the character exists.
    std::string MessageSound;
};
PF_JSON_FIELDS(CharacterMetadata, PF_JSON_BASE(OrthoActorMetadata), BakedLookDirection, DisplayName, UseCharacterColor,
               NameColor, MessageColor, HighlightWhenSpeaking, SpeakingTint, NotSpeakingTint, MessageSound);

struct CharactersConfiguration : OrthoActorManagerConfiguration {
    static constexpr const char* DefaultCharactersPathPrefix = "Characters";
    static constexpr const char* DefaultAvatarsPathPrefix = "CharacterAvatars";
    static constexpr const char* DisplayNamesCategory = "CharacterNames";

    CharactersConfiguration() {
        DefaultEasing = EasingType::SmoothStep;
        AvatarLoader.PathPrefix = DefaultAvatarsPathPrefix;
    }
    bool AutoArrangeOnAdd = true;
    CharacterMetadata DefaultMetadata;
    // Character id to its metadata.
    ActorMetadataMap<CharacterMetadata> Metadata;
    ResourceLoaderConfiguration AvatarLoader;
};
PF_JSON_FIELDS(CharactersConfiguration, PF_JSON_BASE(OrthoActorManagerConfiguration), AutoArrangeOnAdd, DefaultMetadata,
               Metadata, AvatarLoader);

// A character's avatar changed; no texture when it was removed.
struct CharacterAvatarChangedArgs {
    std::string CharacterId;
    pf::Texture2D* AvatarTexture = nullptr;
};

class CharacterState : public ActorState<ICharacterActor> {
public:
    static constexpr std::string_view FullTypeName = "Kestrova.CharacterState";
    static constexpr std::string_view ActorContractName = "Kestrova.ICharacterActor";

    CharacterLookDirection LookDirection = CharacterLookDirection::Center;

    using ActorState<ICharacterActor>::ApplyToActor;
    using ActorState<ICharacterActor>::OverwriteFromActor;
    void ApplyToActor(ICharacterActor& actor) override {
        ActorState<ICharacterActor>::ApplyToActor(actor);
        actor.SetLookDirection(LookDirection);
    }
    void OverwriteFromActor(ICharacterActor& actor) override {
        ActorState<ICharacterActor>::OverwriteFromActor(actor);
        LookDirection = actor.LookDirection();
    }
    void OverwriteFromJson(std::string_view json) override;
    std::string ToJson() const override;
    std::string ToString() const override { return "CharacterState"; }
};
PF_JSON_FIELDS(CharacterState, PF_JSON_BASE(ActorState<>), LookDirection);

inline void CharacterState::OverwriteFromJson(std::string_view json) {
    if (!IsBlankJson(json)) pf::FromJsonInto(json, *this);
}
inline std::string CharacterState::ToJson() const { return pf::ToJson(*this); }

class CharacterManager : public OrthoActorManager<ICharacterActor, CharacterState> {
public:
    CharacterManager(const CharactersConfiguration& config, CameraManager& camera, TextManager& texts,
                     LocalizationManager& localization, CustomVariableManager& variables);
    ~CharacterManager() override;

    pf::Event<const CharacterAvatarChangedArgs&> OnCharacterAvatarChanged;

    // The base's, then every avatar texture under the avatar prefix is loaded.
    pf::Task<void> InitializeServiceAsync() override;
    // The base's, then the avatar textures are unloaded.
    void DestroyService() override;
    // The base's, then the metadata's message sound is let go.
    void RemoveActor(const std::string& id) override;

    // The id's entry of the configuration, else the default metadata.
    const ActorMetadata* GetActorMetadata(const std::string& id) override {
        if (const CharacterMetadata* metadata = config.Metadata.GetMetaById(id)) return metadata;
        return &config.DefaultMetadata;
    }

    bool AutoArrangeOnAdd() const { return config.AutoArrangeOnAdd; }
    bool AvatarTextureExists(const std::string& path) const;
    // The bound path while the avatar loader has it loaded, else none.
    std::optional<std::string> GetAvatarTexturePathFor(const std::string& id) const;
    pf::Texture2D* GetAvatarTextureFor(const std::string& id) const;
    // Errors, and no change, for an id no character has or a path not loaded.
    void SetAvatarTexturePathFor(const std::string& id, const std::string& path);
    void RemoveAvatarTextureFor(const std::string& id);

    // None for a blank id, an empty name or a missing bound variable (warned).
    std::optional<std::string> GetDisplayName(const std::string& id) const;
    // Toward the scene origin: Center on it, Right left of it, Left right of it.
    CharacterLookDirection LookAtOriginDirection(float x) const;
    // The visible characters, by id, from both edges toward the middle,
    // each facing the origin.
    pf::Task<void> ArrangeCharactersAsync(float duration, EasingType easingType = EasingType::Linear);

    CharactersConfiguration config;

protected:
    // The base's, then the actor stands at the scene origin (z 0) and its
    // message sound is held.
    pf::Task<std::shared_ptr<IActor>> ConstructActorAsync(std::string id) override;

private:
    TextManager& texts_;
    LocalizationManager& localization_;
    CustomVariableManager& variables_;
    std::map<std::string, std::string> charIdToAvatarPathMap_;
    std::unique_ptr<LocalizableResourceLoader<pf::Texture2D>> avatarTextureLoader_;
    // The key the message sounds are held under.
    std::shared_ptr<const int> soundHolder_ = std::make_shared<const int>(0);
};

} // namespace Kestrova
