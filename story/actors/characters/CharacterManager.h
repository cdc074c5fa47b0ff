#pragma once
// The character actors: an orthographic actor manager of ICharacterActor
// whose states also carry the look direction. For now it keeps, builds,
// removes and saves characters as every actor manager does, from the
// metadata of its configuration; display names, avatars and arranging come
// with the character service itself.
#include <string>
#include <string_view>

#include "platform/lib/Json.h"
#include "story/actors/characters/CharacterLookDirection.h"
#include "story/actors/model/ActorMetadata.h"
#include "story/actors/model/ActorState.h"
#include "story/actors/model/IActor.h"
#include "story/actors/model/OrthoActorManager.h"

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
    std::string DisplayName;
};
PF_JSON_FIELDS(CharacterMetadata, PF_JSON_BASE(OrthoActorMetadata), DisplayName);

struct CharactersConfiguration : OrthoActorManagerConfiguration {
    CharactersConfiguration() { DefaultEasing = EasingType::SmoothStep; }
    CharacterMetadata DefaultMetadata;
    // Character id to its metadata.
    ActorMetadataMap<CharacterMetadata> Metadata;
};
PF_JSON_FIELDS(CharactersConfiguration, PF_JSON_BASE(OrthoActorManagerConfiguration), DefaultMetadata, Metadata);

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
                     LocalizationManager& localization, CustomVariableManager& variables)
        : OrthoActorManager(config, camera), config(config), texts_(texts), localization_(localization),
          variables_(variables) {}

    // The id's entry of the configuration, else the default metadata.
    const ActorMetadata* GetActorMetadata(const std::string& id) override {
        if (const CharacterMetadata* metadata = config.Metadata.GetMetaById(id)) return metadata;
        return &config.DefaultMetadata;
    }

    CharactersConfiguration config;

private:
    TextManager& texts_;
    LocalizationManager& localization_;
    CustomVariableManager& variables_;
};

} // namespace Kestrova
