/*
 * Keeps an atlas's sprites in a flat list searched by name, and builds atlas templates into one
 * cache shared by the whole process. Edits to the list, material, texture or pixel size end in
 * MarkAsChanged, which only raises a counter. Load resolves the path to a template, drops dead
 * cache entries, and builds a copy under the shared holder only when no live entry matches.
 * ClearLoaded empties that cache, so the next Load starts over.
 */
#include "platform/ui/Atlas.h"

#include <algorithm>
#include <unordered_map>

#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/engine/Material.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Template.h"
#include "platform/engine/TemplateBuilder.h"
#include "platform/engine/Texture.h"

namespace pf::ui {

namespace {

// Folds A to Z only; other bytes, such as those of accented UTF-8 letters, must match exactly.
char LowerAscii(char c) { return (c >= 'A' && c <= 'Z') ? char(c - 'A' + 'a') : c; }

bool ContainsIgnoreCase(std::string_view text, std::string_view match) {
    if (match.empty()) return true;
    auto it = std::search(text.begin(), text.end(), match.begin(), match.end(),
                          [](char a, char b) { return LowerAscii(a) == LowerAscii(b); });
    return it != text.end();
}

struct LoadedAtlases {
    Ref<SceneObject> holder;
    // Keyed by the template's identity; the Ref tells when it was unloaded.
    std::vector<std::pair<Ref<Template>, Ref<Atlas>>> built;
};

LoadedAtlases& Loaded() {
    static LoadedAtlases loaded;
    return loaded;
}

} // namespace

// The change count and the warned names are left out, so a clone counts from 0 and warns afresh.
Atlas::Atlas(const Atlas& other)
    : ScriptBehaviour(other),
      material_(other.material_),
      texture_(other.texture_),
      pixelSize_(other.pixelSize_),
      sprites_(other.sprites_) {}

void Atlas::SetSpriteMaterial(Material* material) {
    material_ = material;
    MarkAsChanged();
}

Texture* Atlas::GetTexture() const {
    if (Material* m = material_.Get())
        if (Texture* t = m->MainTexture()) return t;
    return texture_.Get();
}

void Atlas::SetTexture(Texture* texture) {
    texture_ = texture;
    MarkAsChanged();
}

void Atlas::SetPixelSize(float size) {
    // A zero or broken pixel size would make every sprite vanish or NaN.
    if (!(size > 0.f) || size != size) return;
    if (pixelSize_ == size) return;
    pixelSize_ = size;
    MarkAsChanged();
}

void Atlas::SetSpriteList(std::vector<SpriteData> sprites) {
    sprites_ = std::move(sprites);
    // Names warned about under the old list may warn once more against the new one.
    warnedMissing_.clear();
    MarkAsChanged();
}

void Atlas::AddSprite(SpriteData sprite) {
    for (SpriteData& s : sprites_) {
        if (s.name == sprite.name) {
            // Replacing in place keeps the sprite's position in the list.
            s = std::move(sprite);
            MarkAsChanged();
            return;
        }
    }
    // Must run before the move below, which takes the name away. Forgetting the name lets it warn
    // again if a later list lacks it.
    warnedMissing_.erase(sprite.name);
    sprites_.push_back(std::move(sprite));
    MarkAsChanged();
}

// The pointer points into the sprite vector, so appending a sprite or setting a new list can leave
// it dangling; don't keep it across edits. An empty name that isn't found gives null without a
// warning.
const SpriteData* Atlas::GetSprite(std::string_view name) const {
    for (const SpriteData& s : sprites_)
        if (s.name == name) return &s;
    if (!name.empty() && warnedMissing_.emplace(name).second)
        LogWarning("Atlas \"" + Name() + "\" has no sprite \"" + std::string(name) + "\"");
    return nullptr;
}

bool Atlas::HasSprite(std::string_view name) const {
    return std::any_of(sprites_.begin(), sprites_.end(), [&](const SpriteData& s) { return s.name == name; });
}

std::vector<std::string> Atlas::GetListOfSprites() const { return GetListOfSprites({}); }

std::vector<std::string> Atlas::GetListOfSprites(std::string_view match) const {
    std::vector<std::string> names;
    for (const SpriteData& s : sprites_)
        if (ContainsIgnoreCase(s.name, match)) names.push_back(s.name);
    // Plain byte order: "Zoo" sorts before "apple".
    std::sort(names.begin(), names.end());
    return names;
}

void Atlas::MarkAsChanged() { ++changeCount_; }

std::unique_ptr<Component> Atlas::CloneComponent() const { return std::unique_ptr<Component>(new Atlas(*this)); }

Atlas* Atlas::Load(std::string_view path) {
    Template* source = Resources::Load<Template>(path);
    if (!source) return nullptr;
    LoadedAtlases& loaded = Loaded();
    auto& built = loaded.built;
    // An entry goes when either its template or its atlas is gone, so the lookup below can't
    // return null and a lost atlas is rebuilt.
    built.erase(std::remove_if(built.begin(), built.end(), [](const auto& e) { return !e.first || !e.second; }),
                built.end());
    for (const auto& [tmpl, atlas] : built)
        if (tmpl.Get() == source) return atlas.Get();

    if (!loaded.holder) {
        // Inactive, so the built atlases stay out of the visible tree and run no calls.
        SceneObject* holder = SceneObject::Create("Atlases");
        holder->SetActive(false);
        DontDestroyOnLoad(holder);
        loaded.holder = holder;
    }
    SceneObject* copy = BuildTemplate(source, loaded.holder.Get());
    Atlas* atlas = copy ? copy->GetComponentInChildren<Atlas>(true) : nullptr;
    if (!atlas) {
        // Also reached when the build gave no copy. Nothing is cached on this path, so the next
        // Load tries and logs again.
        LogError("Template \"" + std::string(path) + "\" holds no atlas");
        if (copy) Destroy(copy);
        return nullptr;
    }
    // GetSprite's warning prints this name.
    atlas->SetName(source->Name());
    built.emplace_back(Ref<Template>(source), Ref<Atlas>(atlas));
    return atlas;
}

void Atlas::ClearLoaded() {
    LoadedAtlases& loaded = Loaded();
    if (SceneObject* holder = loaded.holder.Get()) Destroy(holder);
    // Dropped at once, so a following Load makes a new holder rather than building under the
    // destroyed one.
    loaded.holder.Reset();
    loaded.built.clear();
}

} // namespace pf::ui
