/*
 * Extends the orthographic actor manager with what is particular to characters: avatar textures,
 * display names, message sounds and spreading the visible cast across the scene. The avatar loader
 * is made and filled when the service starts, so later avatar lookups are plain checks of what is
 * loaded. Avatars are kept as a map from character id to texture path, and changes to it are
 * announced through OnCharacterAvatarChanged. ArrangeCharactersAsync combines the scene width from
 * the camera with LookAtOriginDirection to place and turn the characters.
 */
#include "story/actors/characters/CharacterManager.h"

#include <algorithm>
#include <vector>

#include "core/log/ZuLogger.h"
#include "platform/engine/Mathf.h"
#include "platform/engine/Texture.h"
#include "platform/lib/Ascii.h"
#include "story/actors/audio/AudioManager.h"
#include "story/actors/camera/CameraManager.h"
#include "story/engine/Engine.h"
#include "story/engine/localization/LocalizationManager.h"
#include "story/engine/resources/ResourceProviderManager.h"
#include "story/engine/text/TextManager.h"
#include "story/engine/variables/CustomVariableManager.h"

namespace Kestrova {

namespace {

// An empty text counts as blank too, since the search finds nothing in it either.
bool IsBlankCharacterText(const std::string& text) {
    return text.find_first_not_of(" \t\r\n\v\f") == std::string::npos;
}

// The culture's order for ASCII ids: without case first, then lower before upper.
bool CharacterIdLess(const std::string& a, const std::string& b) {
    const std::size_t common = std::min(a.size(), b.size());
    for (std::size_t i = 0; i < common; ++i) {
        const char la = pf::ascii::ToLower(a[i]);
        const char lb = pf::ascii::ToLower(b[i]);
        // Compared as unsigned, so bytes above 127 sort after ASCII whether or not the platform's
        // char is signed.
        if (la != lb) return static_cast<unsigned char>(la) < static_cast<unsigned char>(lb);
    }
    // When one id is the start of the other, the shorter comes first: "Kai" before "Kaito".
    if (a.size() != b.size()) return a.size() < b.size();
    for (std::size_t i = 0; i < common; ++i) {
        // Reached only by ids that are equal but for case, so "kai" comes before "Kai". Identical
        // ids fall through to false, as a sort's comparison requires.
        if (a[i] != b[i]) return pf::ascii::IsLower(a[i]);
    }
    return false;
}

// Looked up at each use; null when no audio manager is among the services, in which case callers
// skip the message sound.
AudioManager* CharacterAudioManager() {
    const std::vector<AudioManager*> all = Engine::GetAllServices<AudioManager>();
    return all.empty() ? nullptr : all.front();
}

} // namespace

CharacterManager::CharacterManager(const CharactersConfiguration& config, CameraManager& camera, TextManager& texts,
                                   LocalizationManager& localization, CustomVariableManager& variables)
    : OrthoActorManager(config, camera), config(config), texts_(texts), localization_(localization),
      variables_(variables) {}

CharacterManager::~CharacterManager() = default;

pf::Task<void> CharacterManager::InitializeServiceAsync() {
    co_await OrthoActorManager::InitializeServiceAsync();
    ProviderList providers;
    // Without a provider manager the loader is made with an empty provider list, so it still
    // exists.
    const std::vector<ResourceProviderManager*> managers = Engine::GetAllServices<ResourceProviderManager>();
    if (!managers.empty()) providers = managers.front()->GetProviderList(config.AvatarLoader.ProviderTypes);
    avatarTextureLoader_ = std::make_unique<LocalizableResourceLoader<pf::Texture2D>>(
        std::move(providers), &localization_, config.AvatarLoader.PathPrefix);
    // Awaited, so the avatars are loaded by the time the start completes; AvatarTextureExists asks
    // only for what is loaded and starts no load itself.
    co_await avatarTextureLoader_->LoadAllAsync();
}

void CharacterManager::DestroyService() {
    OrthoActorManager::DestroyService();
    // The loader is null if the service was never started.
    if (avatarTextureLoader_) avatarTextureLoader_->UnloadAll();
}

// The id is taken by value because it is used again after the first suspension, when a caller's
// string might be gone.
pf::Task<std::shared_ptr<IActor>> CharacterManager::ConstructActorAsync(std::string id) {
    std::shared_ptr<IActor> actor = co_await OrthoActorManager::ConstructActorAsync(id);
    // A new character starts at the scene origin with z at 0, whatever position the base
    // construction gave it.
    const pf::Vector2 origin = GlobalSceneOrigin();
    actor->SetPosition({origin.x, origin.y, 0});
    const auto* metadata = GetActorMetadataOf<CharacterMetadata>(id);
    if (metadata && !metadata->MessageSound.empty()) {
        if (AudioManager* audio = CharacterAudioManager()) {
            // Awaited before the actor is handed out. RemoveActor releases it with the same holder
            // and under the same conditions, so the two must change together.
            co_await audio->HoldAudioResourcesAsync(soundHolder_, metadata->MessageSound);
        }
    }
    co_return actor;
}

void CharacterManager::RemoveActor(const std::string& id) {
    OrthoActorManager::RemoveActor(id);
    const auto* metadata = GetActorMetadataOf<CharacterMetadata>(id);
    if (metadata && !metadata->MessageSound.empty()) {
        if (AudioManager* audio = CharacterAudioManager())
            audio->ReleaseAudioResources(soundHolder_.get(), metadata->MessageSound);
    }
}

// Also false before the service has started, as there is no loader yet.
bool CharacterManager::AvatarTextureExists(const std::string& path) const {
    return avatarTextureLoader_ && avatarTextureLoader_->IsLoaded(path);
}

std::optional<std::string> CharacterManager::GetAvatarTexturePathFor(const std::string& id) const {
    auto it = charIdToAvatarPathMap_.find(id);
    // An assigned path whose texture is not loaded is reported the same way as no assignment.
    if (it == charIdToAvatarPathMap_.end() || !AvatarTextureExists(it->second)) return std::nullopt;
    return it->second;
}

pf::Texture2D* CharacterManager::GetAvatarTextureFor(const std::string& id) const {
    const std::optional<std::string> path = GetAvatarTexturePathFor(id);
    if (!path) return nullptr;
    // No null check on the loader is needed: a path is returned only after AvatarTextureExists has
    // found the loader and the texture.
    return avatarTextureLoader_->GetLoadedOrNull(*path).Object();
}

void CharacterManager::SetAvatarTexturePathFor(const std::string& id, const std::string& path) {
    const std::string failed = "Failed to assign `" + path + "` avatar texture to `" + id + "` character: ";
    if (!ActorExists(id)) {
        ZuLogger::LogError(failed + "character with the provided ID not found.");
        return;
    }
    if (!AvatarTextureExists(path)) {
        ZuLogger::LogError(failed + "avatar texture with the provided path not found.");
        return;
    }
    // Copied before the map is written. A first assignment leaves it empty, and an empty optional
    // differs from any path, so the event is raised then too; assigning the same path again raises
    // nothing.
    std::optional<std::string> previous;
    if (auto it = charIdToAvatarPathMap_.find(id); it != charIdToAvatarPathMap_.end()) previous = it->second;
    // Stored before the event, because GetAvatarTextureFor reads the map to find the texture the
    // event carries.
    charIdToAvatarPathMap_[id] = path;
    if (previous != path) OnCharacterAvatarChanged.Raise(CharacterAvatarChangedArgs{id, GetAvatarTextureFor(id)});
}

void CharacterManager::RemoveAvatarTextureFor(const std::string& id) {
    auto it = charIdToAvatarPathMap_.find(id);
    if (it == charIdToAvatarPathMap_.end()) return;
    // Erased before the event, so a handler that asks for the avatar finds none. An id without an
    // avatar raises no event.
    charIdToAvatarPathMap_.erase(it);
    OnCharacterAvatarChanged.Raise(CharacterAvatarChangedArgs{id, nullptr});
}

// Takes the name from the managed text under a non-default locale, then from the character's
// metadata, then from the default metadata. A name wholly in braces is replaced by the value of
// the variable it names. A blank id, an unknown variable or an empty result gives no name.
std::optional<std::string> CharacterManager::GetDisplayName(const std::string& id) const {
    if (IsBlankCharacterText(id)) return std::nullopt;
    std::optional<std::string> name;
    if (!localization_.UsingDefaulLocale()) {
        name = texts_.GetRecordValue(id, CharactersConfiguration::DisplayNamesCategory);
    }
    if (!name) {
        const CharacterMetadata* metadata = config.Metadata.GetMetaById(id);
        name = (metadata ? metadata : &config.DefaultMetadata)->DisplayName;
    }
    // Only braces at both ends count; a name such as "Dr. {title}" is kept as written.
    if (!name->empty() && name->front() == '{' && name->back() == '}') {
        const std::size_t open = name->find('{');
        const std::size_t close = name->rfind('}');
        // For "{hero}" the braces are at 0 and 5, so 4 characters are taken from position 1:
        // "hero".
        const std::string variable = close > open ? name->substr(open + 1, close - open - 1) : std::string();
        if (variables_.VariableExists(variable)) {
            name = variables_.GetVariableValue(variable);
        } else {
            ZuLogger::LogWarning("Failed to retrieve `" + variable + "` custom variable binded to `" + id +
                                 "` character display name.");
            return std::nullopt;
        }
    }
    // Checked again because the variable's value, like the configured name, can be empty.
    if (!name || name->empty()) return std::nullopt;
    return name;
}

// A character left of the origin faces right and one right of it faces left, so both look inward.
// The approximate comparison keeps rounding from turning a character that stands on the origin.
CharacterLookDirection CharacterManager::LookAtOriginDirection(float x) const {
    const float origin = GlobalSceneOrigin().x;
    if (pf::Mathf::Approximately(x, origin)) return CharacterLookDirection::Center;
    return x < origin ? CharacterLookDirection::Right : CharacterLookDirection::Left;
}

pf::Task<void> CharacterManager::ArrangeCharactersAsync(float duration, EasingType easingType) {
    std::vector<ICharacterActor*> characters;
    for (ICharacterActor* actor : GetAllActors()) {
        if (actor && actor->IsVisible()) characters.push_back(actor);
    }
    if (characters.empty()) co_return;
    // Sorting by id makes the places depend on who is visible, not on the order in which the
    // actors were created.
    std::stable_sort(characters.begin(), characters.end(), [](const ICharacterActor* a, const ICharacterActor* b) {
        return CharacterIdLess(a->Id(), b->Id());
    });
    const float width = OrthoCamera.ReferenceSize().x;
    const float step = width / static_cast<float>(characters.size());
    int evenCounter = 1;
    int oddCounter = 1;
    std::vector<pf::Task<void>> changes;
    // Places are dealt from the two edges inward, even indices from the left and odd ones from the
    // right. With a width of 19.2 and four characters the step is 4.8 and the places are -7.2,
    // 7.2, -4.8 and 4.8. A single character gets 19.2 * 0.5 - 9.6 = 0, the middle.
    for (std::size_t i = 0; i < characters.size(); ++i) {
        float x = 0;
        if (i % 2 == 0) {
            x = step * static_cast<float>(evenCounter++) * 0.5f - width / 2;
        } else {
            x = width / 2 - step * static_cast<float>(oddCounter++) * 0.5f;
        }
        ICharacterActor& character = *characters[i];
        // The direction is worked out from the place the character is going to, not from where it
        // stands now.
        changes.push_back(character.ChangeLookDirectionAsync(LookAtOriginDirection(x), duration, easingType));
        changes.push_back(ActorExtensions::ChangePositionXAsync(character, x, duration, easingType));
    }
    // Turns and moves are awaited as one group, so the arrangement ends when the last of them
    // does.
    co_await pf::WhenAll(std::move(changes));
}

} // namespace Kestrova
