#pragma once
// The character actors. Stand-in: the host builds and initialises it; the
// configuration carries the characters' metadata.
#include <map>
#include <string>

#include "platform/lib/Json.h"
#include "story/engine/Configuration.h"
#include "story/engine/IEngineService.h"

namespace Kestrova {

class CameraManager;
class TextManager;
class LocalizationManager;
class CustomVariableManager;

struct CharacterMetadata {
    std::string DisplayName;
};
PF_JSON_FIELDS(CharacterMetadata, DisplayName);

struct CharactersConfiguration : Configuration {
    // Character id to its metadata.
    std::map<std::string, CharacterMetadata> Metadata;
};
PF_JSON_FIELDS(CharactersConfiguration, Metadata);

class CharacterManager : public IEngineService {
public:
    CharacterManager(const CharactersConfiguration& config, CameraManager& camera, TextManager& texts,
                     LocalizationManager& localization, CustomVariableManager& variables)
        : config(config), camera_(camera), texts_(texts), localization_(localization), variables_(variables) {}
    pf::Task<void> InitializeServiceAsync() override { co_return; }
    void ResetService() override {}
    void DestroyService() override {}

    CharactersConfiguration config;

private:
    CameraManager& camera_;
    TextManager& texts_;
    LocalizationManager& localization_;
    CustomVariableManager& variables_;
};

} // namespace Kestrova
