/*
 * Turns a goods type and sub type into the object that draws it, and loads that object's picture.
 * Get searches a registry built once: an exact sub type returns the shared prototype, while a
 * wildcard goes through Fill, which clones the prototype and completes the clone from
 * GoodsCatalog. Cloning runs through the virtual CopyInto chain, so a derived class has to copy
 * its own fields there. The texture getters check the resource's kind first, then name an asset
 * from the texture field or the sub type. Texture and Sprite also set that kind, so the later call
 * decides which getters answer.
 */
#include "data/model/GoodsResource.h"

#include <map>
#include <utility>

#include "core/Hooks.h"
#include "core/app/CoreResources.h"
#include "core/app/Roles.h"
#include "core/log/ZuLogger.h"
#include "data/model/GoodsCatalog.h"
#include "platform/engine/Texture.h"
#include "platform/lib/Format.h"
#include "platform/lib/NumberParse.h"

namespace Duskwarden::Resource {

namespace {

using Model::GoodsType;
using G = GoodsType;
using Prototypes = std::map<GoodsType, std::map<std::string, std::shared_ptr<const GoodsResource>>>;

constexpr const char* kWildcard = "*";

// Fills with zeros on the left up to five characters: "123" becomes "00123", and a text of five or
// more characters is returned unchanged. It counts characters and does not check that they are
// digits.
std::string PadLeft5(std::string text) {
    if (text.size() < 5) text.insert(0, 5 - text.size(), '0');
    return text;
}

// The object is created as a T, so although the pointer is to the base class, the virtual getters
// and a dynamic cast to T still work on it.
template <class T>
std::shared_ptr<const GoodsResource> Shared(T resource) {
    return std::make_shared<const T>(std::move(resource));
}

std::shared_ptr<const GoodsResource> SpriteOf(const char* atlas, const char* sprite) {
    GoodsResource resource;
    resource.Sprite(atlas, sprite);
    return Shared(std::move(resource));
}

std::shared_ptr<const GoodsResource> Thumbnail(bool webTexture, bool webThumbnail, const char* infix) {
    ZuThumbnailGoodsResource resource;
    resource.WebResource(webTexture, webThumbnail);
    // ThumAddTexture also sets the kind to Texture. With a null infix the prototype therefore
    // stays a Sprite, and its clone becomes a Texture only when Fill finds a row and calls
    // Texture. Without a row, such a clone logs an error and answers with the placeholder.
    if (infix) resource.ThumAddTexture(infix);
    return Shared(std::move(resource));
}

// Built once, on the first lookup; constant afterwards.
const Prototypes& Registry() {
    // The static is initialised by the lambda, so concurrent first callers wait for one finished
    // map. Later readers need no lock because nothing changes it.
    static const Prototypes registry = [] {
        Prototypes dic;
        const char* common = GoodsResource::ATLAS_COMMON;
        // ASSET and SUPPLY_BOX list exact sub types and have no wildcard, so a sub type not listed
        // here ends in NONE instead of reaching Fill.
        auto& asset = dic[G::ASSET];
        asset["GOLD"] = SpriteOf(common, "Common_Icon_Gold");
        asset["GEM"] = SpriteOf(common, "Common_Icon_Gem");
        asset["VORNPOINT"] = SpriteOf(common, "Common_Icon_VornPoint");
        asset["CREDIT"] = SpriteOf(common, "Common_Icon_Credit");
        asset["MILEAGE"] = SpriteOf(common, "Common_Icon_Mileage");
        asset["TOURNAMENT_POINT"] = SpriteOf(common, "Common_Icon_Tournament_Point");
        asset["TOURNAMENT_TICKET"] = SpriteOf(common, "Common_Icon_Tournament_Ticket");
        asset["VOTE_TICKET"] = SpriteOf(common, "Common_VoteToken");
        asset["VOTE_STAMP"] = SpriteOf(common, "Common_Icon_Vote_Stamp");
        auto& box = dic[G::SUPPLY_BOX];
        box["OFFENSIVE_BOX"] = SpriteOf(GoodsResource::ATLAS_LOBBY_UI_4th, "Lobby_Shop_Item_SBGM001");
        box["DEFENSIVE_BOX"] = SpriteOf(GoodsResource::ATLAS_LOBBY_UI_4th, "Lobby_Shop_Item_SBGM002");
        box["ICE_BOX"] = SpriteOf(GoodsResource::ATLAS_LOBBY_UI_4th, "Lobby_Shop_Item_SBGM003");

        // One prototype serves three goods types. That works because Fill changes only its clones,
        // never the prototype.
        const auto skin = Shared(CharacterSkinGoodsResource());
        for (G type : {G::CHARACTER, G::CHARACTER_SKIN, G::LIVE2D_SKIN}) dic[type][kWildcard] = skin;
        dic[G::POTENTIAL_SKILL][kWildcard] = Shared(GoodsResource());
        dic[G::FURNITURE][kWildcard] = Thumbnail(true, true, "Thum_");
        dic[G::BACKGROUND][kWildcard] = Thumbnail(false, true, "Thum_");
        dic[G::AVATAR][kWildcard] = Thumbnail(true, true, "Thum_");
        dic[G::MATCHING_CARD][kWildcard] = Thumbnail(false, true, "Thum_");
        for (G type : {G::LIVE2D_SKIN_TICKET, G::EXPERIENCE_SKIN, G::CHARACTER_VOICE, G::MONOLOGUE})
            dic[type][kWildcard] = Thumbnail(false, false, "CharProfile_");
        for (G type : {G::LANTERN, G::EMOTICON, G::TICKET, G::BGM})
            dic[type][kWildcard] = Thumbnail(true, true, nullptr);
        ZuAnnounceGoodsResource announce;
        announce.ThumTexturePath("/Thum_");
        dic[G::ANNOUNCE][kWildcard] = Shared(std::move(announce));
        return dic;
    }();
    return registry;
}

using Catalog = dw::GoodsCatalog;

// A copy of the wildcard prototype for the sub type, completed from the tables.
std::shared_ptr<const GoodsResource> Fill(GoodsType type, const GoodsResource& prototype, const std::string& subType) {
    // Each case has to clone to the class its prototype was registered with. A clone to the base
    // class would lose the infix and the overridden getters.
    switch (type) {
    case G::CHARACTER: {
        auto copy = prototype.Clone<CharacterSkinGoodsResource>();
        copy->SubType(subType);
        std::int32_t characterClass = 0;
        // Decided: a class that is not a number, or has no row, keeps the
        // copy without a texture (its skin code then reads as 0) instead of
        // failing the screen.
        if (pf::TryParseInt32(subType, characterClass)) {
            // The texture field holds the default skin code as text, which SkinCode later parses
            // back through Name. The sub type keeps the character class.
            if (const auto code = Catalog::DefaultSkinCode(characterClass)) copy->Texture(std::to_string(*code));
        }
        return copy;
    }
    case G::CHARACTER_SKIN:
    case G::LIVE2D_SKIN: {
        auto copy = prototype.Clone<CharacterSkinGoodsResource>();
        copy->SubType(subType);
        return copy;
    }
    case G::LIVE2D_SKIN_TICKET: {
        auto copy = prototype.Clone<ZuThumbnailGoodsResource>();
        // No texture field is set here, so Name falls back to the padded sub type: "123" gives the
        // thumbnail "GoodsTex_CharProfile_00123".
        copy->SubType(PadLeft5(subType));
        return copy;
    }
    case G::POTENTIAL_SKILL: {
        auto copy = prototype.Clone<GoodsResource>();
        copy->SubType(subType);
        // Decided: a potential skill the product table lacks keeps the plain
        // copy (a sprite resource without sprite).
        if (const auto potential = Catalog::FindPotentialSkill(subType))
            copy->Sprite(GoodsResource::ATLAS_POTENTIAL, pf::Format("Ingame_Abil_Icon_Char_{0}", potential->specialty));
        return copy;
    }
    case G::TICKET:
    case G::BACKGROUND:
    case G::LANTERN:
    case G::EMOTICON:
    case G::AVATAR:
    case G::BGM:
    case G::FURNITURE:
    case G::CHARACTER_VOICE:
    case G::MONOLOGUE: {
        auto copy = prototype.Clone<ZuThumbnailGoodsResource>();
        copy->SubType(subType);
        // The rows supply different kinds of names. Furniture code 123 becomes "123", a voice or
        // monologue skin code 123 becomes "00123", and the other types take the row's texture
        // text. Without a row the texture field stays empty, so names are built from the sub type.
        if (const auto row = Catalog::FindRow(type, subType)) {
            if (type == G::FURNITURE)
                copy->Texture(std::to_string(row->code));
            else if (type == G::CHARACTER_VOICE || type == G::MONOLOGUE)
                copy->Texture(PadLeft5(std::to_string(row->skinCode)));
            else
                copy->Texture(row->texture);
        }
        return copy;
    }
    case G::ANNOUNCE: {
        auto copy = prototype.Clone<ZuAnnounceGoodsResource>();
        copy->SubType(subType);
        if (const auto row = Catalog::FindRow(G::ANNOUNCE, subType)) {
            copy->Texture(row->texture);
            // The thumbnail has its own name field, which GetThumTexture reads in place of the
            // texture field, so both are set from the row.
            copy->thumTexture = row->texture;
        }
        return copy;
    }
    case G::EXPERIENCE_SKIN: {
        auto copy = prototype.Clone<ZuThumbnailGoodsResource>();
        copy->SubType(subType);
        // Unlike the Live2D ticket, the sub type stays as given and the padded form goes into the
        // texture field. GetTexture can therefore fall back to it when the prefixed asset is not
        // held.
        copy->Texture(PadLeft5(subType));
        return copy;
    }
    case G::MATCHING_CARD: {
        auto copy = prototype.Clone<ZuThumbnailGoodsResource>();
        copy->SubType(subType);
        // A card has no picture of its own: its row names a background, and that background's row
        // names the texture. Both lookups must succeed before anything is replaced; otherwise the
        // clone keeps the card's sub type and no texture field.
        if (const auto card = Catalog::FindRow(G::MATCHING_CARD, subType))
            if (const auto background = Catalog::FindRow(G::BACKGROUND, card->backgroundKey)) {
                copy->SubType(card->backgroundKey);
                copy->Texture(background->texture);
            }
        return copy;
    }
    // No type registered with a wildcard reaches this today. A new wildcard type with a derived
    // prototype needs its own case, since this clone is a plain GoodsResource.
    default: {
        auto copy = prototype.Clone<GoodsResource>();
        copy->SubType(subType);
        return copy;
    }
    }
}

} // namespace

pf::Texture* GoodsResource::Placeholder() {
    auto* resources = dw::RoleOf<dw::CoreResources>();
    return resources ? resources->LoadTexture("rainbow", true) : nullptr;
}

// Does not look at the resource's kind, so the getters check it before they call. The result is
// null only when the placeholder is null too.
pf::Texture* GoodsResource::LoadTexture2D(const std::string& name) {
    auto* resources = dw::RoleOf<dw::CoreResources>();
    pf::Texture* loaded = resources ? resources->LoadTexture2D(name, true) : nullptr;
    return loaded ? loaded : Placeholder();
}

pf::Texture* GoodsResource::GetTexture(std::string_view) const {
    if (artResourceType != ArtResourceType::Texture) {
        ZuLogger::LogError("This goods is not texture type.");
        return Placeholder();
    }
    auto* resources = dw::RoleOf<dw::CoreResources>();
    pf::Texture* loaded = resources ? resources->LoadTexture(Name(), true) : nullptr;
    return loaded ? loaded : Placeholder();
}

std::string GoodsResource::GetAtlas() const {
    if (artResourceType == ArtResourceType::Texture) {
        ZuLogger::LogError("This goods is not sprite type.");
        return std::string();
    }
    return atlas;
}

std::string GoodsResource::GetSprite() const {
    if (artResourceType == ArtResourceType::Texture) {
        ZuLogger::LogError("This goods is not sprite type.");
        return std::string();
    }
    return sprite;
}

// Leaves the kind alone. While no texture field is set, this also changes what Name returns.
GoodsResource& GoodsResource::SubType(std::string value) {
    subType = std::move(value);
    return *this;
}

// An empty name still counts as set: Name then returns the empty text and no longer falls back to
// the sub type. Atlas and sprite keep their values but are no longer given out.
GoodsResource& GoodsResource::Texture(std::string name) {
    artResourceType = ArtResourceType::Texture;
    texture = std::move(name);
    return *this;
}

GoodsResource& GoodsResource::Sprite(std::string atlasName, std::string spriteName) {
    artResourceType = ArtResourceType::Sprite;
    atlas = std::move(atlasName);
    sprite = std::move(spriteName);
    return *this;
}

// Overrides call this first and then add their own fields. A field added to this class has to be
// added here too, or clones start with its default.
void GoodsResource::CopyInto(GoodsResource& target) const {
    target.subType = subType;
    target.artResourceType = artResourceType;
    target.atlas = atlas;
    target.sprite = sprite;
    target.texture = texture;
}

std::shared_ptr<const GoodsResource> GoodsResource::Get(GoodsType type, const std::string& subType) {
    const Prototypes& dic = Registry();
    const auto byType = dic.find(type);
    if (byType == dic.end()) return NONE();
    // The exact entry is tried before the wildcard and returned without a copy. Wildcard answers
    // are built anew on each call, so two lookups of one skin give two objects and read the tables
    // twice.
    if (const auto exact = byType->second.find(subType); exact != byType->second.end()) return exact->second;
    if (const auto wildcard = byType->second.find(kWildcard); wildcard != byType->second.end())
        return Fill(type, *wildcard->second, subType);
    return NONE();
}

const std::shared_ptr<const GoodsResource>& GoodsResource::NONE() {
    static const std::shared_ptr<const GoodsResource> none = std::make_shared<const GoodsResource>();
    return none;
}

ZuAnnounceGoodsResource& ZuAnnounceGoodsResource::ThumTexturePath(std::string path) {
    thumTexturePath = std::move(path);
    artResourceType = ArtResourceType::Texture;
    return *this;
}

ZuAnnounceGoodsResource& ZuAnnounceGoodsResource::ThumTexture(std::string name) {
    thumTexture = std::move(name);
    artResourceType = ArtResourceType::Texture;
    return *this;
}

pf::Texture* ZuAnnounceGoodsResource::GetThumTexture() const {
    if (artResourceType != ArtResourceType::Texture) {
        ZuLogger::LogError("This goods is not texture type.");
        return Placeholder();
    }
    return LoadTexture2D("GoodsTex_Thum_" + (thumTexture ? *thumTexture : subType));
}

void ZuAnnounceGoodsResource::CopyInto(GoodsResource& target) const {
    GoodsResource::CopyInto(target);
    // The target may be a plain GoodsResource, as when a caller clones to the base class; the cast
    // then gives null and the extra field is skipped. thumTexture is not carried over, so a clone
    // uses its sub type until one is set.
    if (auto* announce = dynamic_cast<ZuAnnounceGoodsResource*>(&target)) announce->thumTexturePath = thumTexturePath;
}

pf::Texture* ZuThumbnailGoodsResource::GetTexture(std::string_view newType) const {
    if (artResourceType != ArtResourceType::Texture) {
        ZuLogger::LogError("[ZuThumbnailGoodsResource.GetTexture]This goods is not texture type.");
        return Placeholder();
    }
    std::string candidate;
    if (newType.empty()) {
        // Without a prefix the texture field alone names it: no sub type in its place.
        candidate = "GoodsTex_" + texture.value_or(std::string());
    } else {
        candidate = std::string(newType) + Name();
    }
    auto* resources = dw::RoleOf<dw::CoreResources>();
    // The extension belongs only to the existence check; the load takes the bare name. With
    // texture "Room" and no prefix, this asks for "GoodsTex_Room.png", loads "GoodsTex_Room" if
    // held, and otherwise goes on to "Room".
    if (!candidate.empty() && resources && resources->IsExistResource(candidate + ".png"))
        return LoadTexture2D(candidate);
    // The sub type is not tried as a last resort: a resource without a texture field stops at the
    // placeholder.
    if (!texture) return Placeholder();
    return LoadTexture2D(*texture);
}

pf::Texture* ZuThumbnailGoodsResource::GetThumTexture() const {
    if (artResourceType != ArtResourceType::Texture) {
        ZuLogger::LogError("[ZuThumbnailGoodsResource.GetThumTexture]This goods is not texture type.");
        return Placeholder();
    }
    // With infix "Thum_" and texture "123" this asks for "GoodsTex_Thum_123". With no infix the
    // name follows "GoodsTex_" directly. No existence check comes first; a failed load ends in the
    // placeholder.
    return LoadTexture2D("GoodsTex_" + addName + Name());
}

ZuThumbnailGoodsResource& ZuThumbnailGoodsResource::ThumAddTexture(std::string infix) {
    addName = std::move(infix);
    artResourceType = ArtResourceType::Texture;
    return *this;
}

ZuThumbnailGoodsResource& ZuThumbnailGoodsResource::WebResource(bool textureFromWeb, bool thumbnailFromWeb) {
    webTexture = textureFromWeb;
    webThumnail = thumbnailFromWeb;
    return *this;
}

void ZuThumbnailGoodsResource::CopyInto(GoodsResource& target) const {
    GoodsResource::CopyInto(target);
    if (auto* thumbnail = dynamic_cast<ZuThumbnailGoodsResource*>(&target)) {
        thumbnail->webTexture = webTexture;
        thumbnail->webThumnail = webThumnail;
        thumbnail->addName = addName;
    }
}

int CharacterSkinGoodsResource::SkinCode() const {
    std::int32_t code = 0;
    // A failed parse returns 0 whatever the parser left in code, and the lookup then runs with
    // skin code 0.
    return pf::TryParseInt32(Name(), code) ? code : 0;
}

pf::Texture* CharacterSkinGoodsResource::GetTexture(std::string_view) const {
    if (artResourceType != ArtResourceType::Texture) {
        ZuLogger::LogError("This goods is not texture type.");
        return Placeholder();
    }
    pf::Texture* loaded = dw::GoodsCatalog::SkinTexture(SkinCode());
    return loaded ? loaded : Placeholder();
}

// Not part of the base interface, so a caller needs the concrete type, for example through the
// templated ResourceMeta.
pf::Texture* CharacterSkinGoodsResource::GetProfileTexture() const {
    if (artResourceType != ArtResourceType::Texture) {
        ZuLogger::LogError("This goods is not texture type.");
        return Placeholder();
    }
    pf::Texture* loaded = dw::GoodsCatalog::SkinProfileTexture(SkinCode());
    return loaded ? loaded : Placeholder();
}

} // namespace Duskwarden::Resource

// The entry's amount plays no part: entries with equal type and sub type get the same kind of
// resource.
std::shared_ptr<const Duskwarden::Resource::GoodsResource>
GoodsExtension::ResourceMeta(const Duskwarden::Model::Goods& goods) {
    return Duskwarden::Resource::GoodsResource::Get(goods.goodsType(), goods.subType());
}
