#pragma once
// The presentation resource of a goods entry: whether it is drawn as a sprite
// of a UI atlas or as a texture, and how its texture is named and loaded.
// A registry maps each goods type, and within it each sub type or the
// wildcard "*", to a prototype; a lookup gives the prototype registered under
// the exact sub type, else for a wildcard a new copy completed from the
// game-data tables for that sub type, else NONE.
//
// Decided: lookups give read-only resources. The registry's prototypes are
// shared by every caller (two lookups of one key give the same object), so
// none may change them; a caller that wants a resource of its own takes
// Clone<T>() of the one it got.
//
// Every texture operation ends in the placeholder texture "rainbow" rather
// than in none, while the resource manager is there.
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "core/config/ModelEnums.h"
#include "data/records/Goods.h"
#include "data/records/ModelSmallEnums.h"

namespace pf {
class Texture;
} // namespace pf

namespace Duskwarden::Resource {

using Model::ArtResourceType;

class GoodsResource {
public:
    static constexpr const char* ATLAS_COMMON = "Common";
    static constexpr const char* ATLAS_POTENTIAL = "Atlas/PotentialIcons";
    static constexpr const char* ATLAS_LOBBY_UI_4th = "Atlas/LobbyUI_4th";

    GoodsResource() = default;
    virtual ~GoodsResource() = default;

    std::string subType;
    ArtResourceType artResourceType = ArtResourceType::Sprite;
    std::string atlas;
    std::string sprite;
    // The texture's name; when none, the sub type serves.
    std::optional<std::string> texture;
    bool AssetBundle = false; // carried; nothing reads it

    // A Texture resource loads its name (newType is not used); any other logs
    // "This goods is not texture type." and gives the placeholder.
    virtual pf::Texture* GetTexture(std::string_view newType = {}) const;
    // The atlas or sprite of a Sprite resource; a Texture resource logs "This
    // goods is not sprite type." and gives an empty text.
    virtual std::string GetAtlas() const;
    virtual std::string GetSprite() const;
    ArtResourceType GetArtResourceType() const { return artResourceType; }

    // A new T with the sub type, kind, atlas, sprite and texture copied (not
    // AssetBundle), and what T shares of this resource's own fields.
    template <class T>
    std::shared_ptr<T> Clone() const {
        auto copy = std::make_shared<T>();
        CopyInto(*copy);
        return copy;
    }

    // Fluent setters.
    GoodsResource& SubType(std::string value);
    GoodsResource& Texture(std::string name);                     // also the kind Texture
    GoodsResource& Sprite(std::string atlas, std::string sprite); // also the kind Sprite

    static std::shared_ptr<const GoodsResource> Get(Model::GoodsType type, const std::string& subType);
    // The plain resource given when nothing matches: a Sprite without atlas
    // or sprite.
    static const std::shared_ptr<const GoodsResource>& NONE();

protected:
    // The texture field, else the sub type.
    const std::string& Name() const { return texture ? *texture : subType; }
    // Copies the fields this class adds when the target is of this class.
    virtual void CopyInto(GoodsResource& target) const;
    static pf::Texture* Placeholder();
    static pf::Texture* LoadTexture2D(const std::string& name);
};

class ZuAnnounceGoodsResource : public GoodsResource {
public:
    ZuAnnounceGoodsResource() { artResourceType = ArtResourceType::Texture; }

    std::string thumTexturePath;            // carried and copied; nothing reads it
    std::optional<std::string> thumTexture; // the thumbnail's name; none: the sub type

    ZuAnnounceGoodsResource& ThumTexturePath(std::string path); // also the kind Texture
    ZuAnnounceGoodsResource& ThumTexture(std::string name);     // also the kind Texture
    // "GoodsTex_Thum_" and the thumbnail's name, as a 2D texture.
    pf::Texture* GetThumTexture() const;

protected:
    void CopyInto(GoodsResource& target) const override;
};

class ZuThumbnailGoodsResource : public GoodsResource {
public:
    bool webTexture = false; // set by the registry and copied; nothing reads them
    bool webThumnail = false;
    std::string addName; // the infix of the thumbnail's name

    // With a prefix (newType): prefix and name when the resource manager holds
    // that asset (".png"), else the texture field. Without one: "GoodsTex_"
    // and the texture field (not the sub type) when held, else the texture
    // field. As 2D textures; no texture field gives the placeholder.
    pf::Texture* GetTexture(std::string_view newType = {}) const override;
    // "GoodsTex_", the infix and the name, as a 2D texture.
    virtual pf::Texture* GetThumTexture() const;

    ZuThumbnailGoodsResource& ThumAddTexture(std::string infix); // also the kind Texture
    ZuThumbnailGoodsResource& WebResource(bool texture, bool thumbnail);

protected:
    void CopyInto(GoodsResource& target) const override;
};

class CharacterSkinGoodsResource : public GoodsResource {
public:
    CharacterSkinGoodsResource() { artResourceType = ArtResourceType::Texture; }

    // The skin texture (profile texture) of the name read as a decimal skin
    // code (0 when it is not a number), from the character table.
    pf::Texture* GetTexture(std::string_view newType = {}) const override;
    pf::Texture* GetProfileTexture() const;

private:
    int SkinCode() const;
};

} // namespace Duskwarden::Resource

struct GoodsExtension {
    // GoodsResource.Get of the entry's type and sub type.
    static std::shared_ptr<const Duskwarden::Resource::GoodsResource>
    ResourceMeta(const Duskwarden::Model::Goods& goods);
    // The same when it is a T, else none.
    template <class T>
    static std::shared_ptr<const T> ResourceMeta(const Duskwarden::Model::Goods& goods) {
        return std::dynamic_pointer_cast<const T>(ResourceMeta(goods));
    }
};
