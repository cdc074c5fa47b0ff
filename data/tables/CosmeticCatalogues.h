#pragma once
// The cosmetic catalogues: twelve client tables of the content bundles whose
// rows are named by the sub types of cosmetic goods (room furniture and
// backgrounds, avatars, character voice sets, lobby music, emoticons,
// lanterns, announcer and monologue voice sets, researcher titles,
// prison-camp decorations, matching cards). The product table reads them
// when it is built and answers the lookups; rows are read-only afterwards.
//
// Each file "<Root>.xml" has the root element <Root>; each child is one row,
// named by the catalogue's prefix and the value of its key attribute
// (<Furniture_3 Code="3" .../>). A row is built from the element its key
// names, so an element whose name does not match its own key reads another
// element's attributes, and two elements of one name both yield the first.
// A missing required attribute logs "[DataLoad] <Row> - DataLoad Failed !!!
// -  <attribute>" and keeps the field's default.
//
// Decided: a number attribute that is not a number skips its row with one
// "[DataLoad] <Root> - entry skipped: ..." line and the rest of the file
// loads. Letting the reader's parse error end the product table's
// construction makes the game-data loader fail the table and load it again,
// with the same file, for ever.
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/lib/EnumTable.h"

class ZuXmlNode;

namespace Duskwarden::Model {

// How an avatar uses a piece of furniture.
PF_ENUM(InteractType, std::int32_t, (NONE, 0), (BED, 1), (STOOL, 2));
// Whether a background is offered in the background choice lists
// (ANY_SHOW) or left out of them (NONE_SELECT).
PF_ENUM(ZuE_BackgroundAppearanceType, std::int32_t, (NONE, 0), (ANY_SHOW, 1), (NONE_SELECT, 2));
// The effect kind of the small avatar character.
PF_ENUM(ZuE_AvatarEffectType, std::int32_t, (NONE, 0), (LONG_IN_ONE_DIRECTION, 1));

} // namespace Duskwarden::Model

// "BackgroundTypeData.xml", "BackgroundType_{0}" by "BackgroundType".
class BackgroundType {
public:
    using ZuE_BackgroundAppearanceType = Duskwarden::Model::ZuE_BackgroundAppearanceType;
    BackgroundType() = default;
    explicit BackgroundType(const ZuXmlNode& node);
    const std::string& p_type() const { return _type; }
    const std::string& p_texture() const { return _texture; }
    bool p_hasFurniture() const { return _hasFurniture; }
    // ANY_SHOW when the attribute is absent or names no value.
    ZuE_BackgroundAppearanceType p_appearanceType() const { return _appearanceType; }

private:
    std::string _type;
    std::string _texture;
    bool _hasFurniture = false;
    ZuE_BackgroundAppearanceType _appearanceType = ZuE_BackgroundAppearanceType::ANY_SHOW;
};

// "FurnitureData.xml", "Furniture_{0}" by "Code". The element also carries
// the attributes of a background row (logged under BackgroundType).
class FurnitureType {
public:
    using InteractType = Duskwarden::Model::InteractType;
    FurnitureType() = default;
    explicit FurnitureType(const ZuXmlNode& node);
    std::int32_t p_code() const { return _code; }
    const std::string& p_type() const { return _type; }
    const BackgroundType& p_backgroundType() const { return _backgroundType; }
    std::int32_t p_panelNum() const { return _panelNum; }
    std::int32_t p_sortingOrder() const { return _sortingOrder; }
    std::int32_t p_x() const { return _x; }
    std::int32_t p_y() const { return _y; }
    // NONE for an empty attribute; a text that names no value is logged by
    // the enum conversion and gives NONE.
    InteractType p_interactType() const { return _interactType; }
    float p_interactPosX() const { return _interactPosX; }
    float p_interactPosY() const { return _interactPosY; }

private:
    std::int32_t _code = 0;
    std::string _type;
    BackgroundType _backgroundType;
    std::int32_t _panelNum = 0;
    std::int32_t _sortingOrder = 0;
    std::int32_t _x = 0;
    std::int32_t _y = 0;
    InteractType _interactType = InteractType::NONE;
    float _interactPosX = 0;
    float _interactPosY = 0;
};

// "AvatarTypeData.xml", "AvatarType_{0}" by "AvatarType".
class AvatarType {
public:
    using ZuE_AvatarEffectType = Duskwarden::Model::ZuE_AvatarEffectType;
    AvatarType() = default;
    explicit AvatarType(const ZuXmlNode& node);
    const std::string& p_type() const { return _type; }
    std::int32_t p_code() const { return _code; }
    const std::string& p_texture() const { return _texture; }
    float p_x() const { return _x; }
    float p_y() const { return _y; }
    // NONE when the attribute is absent or names no value.
    ZuE_AvatarEffectType p_effectEffectType() const { return _effectEffectType; }

private:
    std::string _type;
    std::int32_t _code = 0;
    std::string _texture;
    float _x = 0;
    float _y = 0;
    ZuE_AvatarEffectType _effectEffectType = ZuE_AvatarEffectType::NONE;
};

// "CharacterVoiceTypeData.xml", "CharacterVoiceType_{0}" by "Type".
class CharacterVoiceType {
public:
    CharacterVoiceType() = default;
    explicit CharacterVoiceType(const ZuXmlNode& node);
    const std::string& p_type() const { return _type; }
    const std::string& p_soundName() const { return _soundName; }
    // The character skin the voice set belongs to (attribute "Code").
    std::int32_t p_skinCode() const { return _skinCode; }

private:
    std::string _type;
    std::string _soundName;
    std::int32_t _skinCode = 0;
};

// "BgmTypeData.xml", "BgmType_{0}" by "Type".
class BgmType {
public:
    BgmType() = default;
    explicit BgmType(const ZuXmlNode& node);
    const std::string& p_type() const { return _type; }
    const std::string& p_fileName() const { return _fileName; }

private:
    std::string _type;
    std::string _fileName;
};

// A row of a type and a texture: emoticons, lanterns.
class EmoticonType {
public:
    EmoticonType() = default;
    explicit EmoticonType(const ZuXmlNode& node);
    const std::string& p_type() const { return _type; }
    const std::string& p_texture() const { return _texture; }

private:
    std::string _type;
    std::string _texture;
};

class LanternType {
public:
    LanternType() = default;
    explicit LanternType(const ZuXmlNode& node);
    const std::string& p_type() const { return _type; }
    const std::string& p_texture() const { return _texture; }

private:
    std::string _type;
    std::string _texture;
};

// "AnnounceTypeData.xml", "AnnounceType_{0}" by "Type".
class AnnounceType {
public:
    AnnounceType() = default;
    explicit AnnounceType(const ZuXmlNode& node);
    AnnounceType(std::string type, std::string texture) : _type(std::move(type)), _texture(std::move(texture)) {}
    const std::string& p_type() const { return _type; }
    const std::string& p_texture() const { return _texture; }

protected:
    AnnounceType(const ZuXmlNode& node, std::string_view rowName);

    std::string _type;
    std::string _texture;
};

// "MonologueTypeData.xml", "MonologueType_{0}" by "Type".
class MonologueType : public AnnounceType {
public:
    MonologueType() = default;
    explicit MonologueType(const ZuXmlNode& node);
    // A ZuE_CharacterClass number: 0 for an empty attribute; a text that
    // names no class is logged by the enum conversion and gives 0.
    std::int32_t p_characterClass() const { return _characterClass; }
    std::int32_t p_characterSkinType() const { return _characterSkinType; }

private:
    std::int32_t _characterClass = 0;
    std::int32_t _characterSkinType = 0;
};

// "ResearcherTitleTypeData.xml", "ResearcherTitleType_{0}" by "Code".
class ResearcherTitleType {
public:
    ResearcherTitleType() = default;
    explicit ResearcherTitleType(const ZuXmlNode& node);
    std::int32_t p_code() const { return _code; }
    const std::string& p_type() const { return _type; }
    const std::string& p_texture() const { return _texture; }
    // The texture followed by the text language's suffix: Korean "_KR",
    // Japanese "_JP", ChineseSimplified "_CN", any other "_EN".
    std::string GetTitleLabelSpriteName() const;

private:
    std::int32_t _code = 0;
    std::string _type;
    std::string _texture;
};

// "RizeradDecoTypeData.xml", "RizeradDecoType_{0}" by "Code".
class RizeradDecoType {
public:
    RizeradDecoType() = default;
    explicit RizeradDecoType(const ZuXmlNode& node);
    std::int32_t p_code() const { return _code; }
    const std::string& p_type() const { return _type; }
    const std::string& p_texture() const { return _texture; }

private:
    std::int32_t _code = 0;
    std::string _type;
    std::string _texture;
};

// "MatchingCardTypeData.xml", "MatchingCard_{0}" by "BackgroundType".
class MatchingCardType {
public:
    MatchingCardType() = default;
    explicit MatchingCardType(const ZuXmlNode& node);
    std::int32_t p_code() const { return _code; }
    const std::string& p_type() const { return _type; }
    // The sub type of the background row the card shows.
    const std::string& p_backgroundType() const { return _backgroundType; }

private:
    std::int32_t _code = 0;
    std::string _type;
    std::string _backgroundType;
};

// The twelve catalogues and their lookups; the product table holds them.
// Lookups by sub type compare p_type exactly, take the first match in file
// order, and on a miss log "[ProductDB.<Lookup> data is null] subType = "
// and the sub type, and answer none.
class CosmeticCatalogues {
public:
    // Reads the twelve files in the order furniture, background, avatar,
    // character voice, music, emoticon, lantern, announcer, monologue,
    // researcher title, prison-camp decoration, matching card; a file that
    // does not load leaves its catalogue empty.
    void LoadCatalogues();

    const FurnitureType* FindFurniture(std::string_view subType) const;
    const BackgroundType* FindBackground(std::string_view subType) const;
    const AvatarType* FindAvatar(std::string_view subType) const;
    const CharacterVoiceType* FindCharacterVoice(std::string_view subType) const;
    bool TryFindCharacterVoice(std::string_view subType, const CharacterVoiceType*& voice) const;
    // By the skin code; the miss logs "[ProductDB.FindCharacterVoiceBySkinCode
    // data is null] skinCode = " and the number.
    const CharacterVoiceType* FindCharacterVoiceBySkinCode(std::int32_t skinCode) const;
    const BgmType* FindBGM(std::string_view subType) const;
    const EmoticonType* FindEmoticon(std::string_view subType) const;
    const LanternType* FindLantern(std::string_view subType) const;
    const AnnounceType* FindAnnounce(std::string_view subType) const;
    const MonologueType* FindMonologue(std::string_view subType) const;
    // By the skin type; the miss logs "[ProductDB.FindMonologueBySkinType
    // data is null] skinCode = " and the number.
    const MonologueType* FindMonologueBySkinType(std::int32_t skinCode) const;
    const ResearcherTitleType* FindResearcherTitle(std::string_view subType) const;
    // By code: 0 answers none without searching; a miss is not logged.
    const ResearcherTitleType* FindResearcherTitle(std::int32_t id) const;
    const RizeradDecoType* FindRizeradDeco(std::string_view subType) const;
    // By code: a negative code answers none without searching; a miss is not
    // logged.
    const MatchingCardType* FindMatchingCard(std::int32_t code) const;
    const MatchingCardType* FindMatchingCard(std::string_view subType) const;

    const std::vector<FurnitureType>& furnitureList() const { return furnitures; }
    const std::vector<BackgroundType>& backgroundList() const { return backgrounds; }
    const std::vector<AvatarType>& avatarList() const { return avatars; }
    const std::vector<CharacterVoiceType>& characterVoiceList() const { return characterVoices; }
    const std::vector<BgmType>& bgmList() const { return bgms; }
    const std::vector<EmoticonType>& emoticonList() const { return emoticons; }
    const std::vector<LanternType>& lanternList() const { return lanterns; }
    const std::vector<AnnounceType>& announceList() const { return announces; }
    const std::vector<MonologueType>& monologueList() const { return monologues; }
    const std::vector<ResearcherTitleType>& researcherTitleList() const { return researcherTitles; }
    const std::vector<RizeradDecoType>& rizeradDecoList() const { return rizeradDecos; }
    const std::vector<MatchingCardType>& matchingCardList() const { return matchingCards; }

private:
    std::vector<FurnitureType> furnitures;
    std::vector<BackgroundType> backgrounds;
    std::vector<AvatarType> avatars;
    std::vector<CharacterVoiceType> characterVoices;
    std::vector<BgmType> bgms;
    std::vector<EmoticonType> emoticons;
    std::vector<LanternType> lanterns;
    std::vector<AnnounceType> announces;
    std::vector<MonologueType> monologues;
    std::vector<ResearcherTitleType> researcherTitles;
    std::vector<RizeradDecoType> rizeradDecos;
    std::vector<MatchingCardType> matchingCards;
};
