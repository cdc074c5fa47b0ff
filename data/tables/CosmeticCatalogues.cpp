/*
 * Fills the twelve cosmetic catalogues from their XML files and answers lookups over the loaded
 * rows. LoadCatalogues hands each file to the shared XML loader, and each row then copies its
 * attributes out of its element through a RowReader, which logs missing required ones under the
 * row's name. The lookups scan a catalogue from the front and return a pointer into its vector, so
 * loading has to be finished before such a pointer is kept. Lookups by sub type share one search
 * that logs a miss, while two of the lookups by code stay silent.
 */
#include "data/tables/CosmeticCatalogues.h"

#include <functional>
#include <string>
#include <type_traits>

#include "core/config/ModelEnums.h"
#include "core/log/ZuLogger.h"
#include "core/text/LocalizationDB.h"
#include "core/text/ZuXmlNode.h"
#include "data/records/ZuEnum.h"
#include "data/tables/XmlCatalogue.h"

using namespace Duskwarden::Model;

namespace {

// Reads one attribute of a row; a missing one logs "[DataLoad] <row> -
// DataLoad Failed !!! -  <attribute>" and the field keeps its default.
class RowReader {
public:
    // Keeps a reference to the element and a view of the row name, so both must outlive the
    // reader. Here it is a local of the function that reads the row, and the names are string
    // literals or views of them.
    RowReader(const ZuXmlNode& node, std::string_view row) : node_(node), row_(row) {}

    // The field itself is passed on, so its type decides how the attribute is read. A missing
    // attribute does not stop the row: the remaining fields are still read and the row is still
    // added.
    template <class T>
    void Required(std::string_view name, T& value) const {
        if (!node_.GetAttr(name, value)) Missing(name);
    }
    // An enumeration given by value name (exact, else upper-cased); absent
    // or unrecognised keeps the default, without a log.
    template <class E>
    void Optional(std::string_view name, E& value) const {
        // Read into a local first, so a failed read cannot disturb the field. This matters where
        // the default is not 0: a background without AppearanceType keeps ANY_SHOW (1), whereas
        // E{} is NONE (0).
        E read{};
        if (node_.GetAttr(name, read)) value = read;
    }
    // A required text naming an enumeration value through the enum
    // conversion: empty text leaves 0; a text that names no value is logged
    // by the conversion and gives 0.
    template <class E>
    void RequiredName(std::string_view name, E& value) const {
        // Taken as plain text first to tell an absent attribute, which is logged as missing, from
        // an empty one, which is accepted silently.
        std::string text;
        if (!node_.GetAttr(name, text)) {
            Missing(name);
            return;
        }
        // Empty text never reaches the conversion, which would log it as an unknown name. The
        // field then keeps the default it was built with.
        if (!text.empty()) value = ZuEnum::Convert<E>(text);
    }

private:
    void Missing(std::string_view name) const {
        ZuLogger::LogError("[DataLoad] " + std::string(row_) + " - DataLoad Failed !!! -  " + std::string(name));
    }

    const ZuXmlNode& node_;
    std::string_view row_;
};

// One catalogue of the bundles' files, <root>.xml, each row made by `make`.
template <class Row, class Make>
void LoadCatalogue(const char* root, const char* keyAttribute, const char* format, std::vector<Row>& rows,
                   Make make) {
    // The root name serves twice, as file name and as root element: "AnnounceTypeData" reads
    // AnnounceTypeData.xml. The callback holds rows and make by reference, so it may only run
    // during this call.
    dw::LoadXmlCatalogue(std::string(root) + ".xml", root, keyAttribute, format,
                         [&](const ZuXmlNode& node) { rows.push_back(make(node)); });
}

// For row types that are built from an element by their own constructor. The loader gets the
// vector itself instead of a callback.
template <class Row>
void LoadCatalogue(const char* root, const char* keyAttribute, const char* format, std::vector<Row>& rows) {
    dw::LoadXmlCatalogue(std::string(root) + ".xml", root, keyAttribute, format, rows);
}

// The first row whose field equals the key; none after logging
// "[ProductDB.<lookup> data is null] <what> = <key>".
template <class Row, class Key, class Field>
const Row* FindLogged(const std::vector<Row>& rows, const Key& key, Field field, const char* lookup,
                      const char* what) {
    // std::invoke accepts a lambda, a pointer to a getter or a pointer to a data member as the
    // field, so one search serves text and number keys. With duplicate keys the earliest row wins.
    for (const Row& row : rows)
        if (std::invoke(field, row) == key) return &row;
    // The choice is made at compile time because neither conversion compiles for both kinds of
    // key. FindBGM("Night") without such a row logs "[ProductDB.FindBGM data is null] subType =
    // Night".
    std::string text;
    if constexpr (std::is_arithmetic_v<Key>)
        text = std::to_string(key);
    else
        text = std::string(key);
    ZuLogger::LogError(std::string("[ProductDB.") + lookup + " data is null] " + what + " = " + text);
    return nullptr;
}

template <class Row>
const Row* FindByType(const std::vector<Row>& rows, std::string_view subType, const char* lookup) {
    // The return type is spelled out so that the lambda gives a reference. Left to deduction it
    // would copy the type string of each row it compares.
    return FindLogged(rows, subType, [](const Row& row) -> const std::string& { return row.p_type(); }, lookup,
                      "subType");
}

// The sound rows keep their type in a field.
template <class Row>
const Row* FindSoundRow(const std::vector<Row>& rows, std::string_view subType, const char* lookup) {
    return FindLogged(rows, subType, [](const Row& row) -> const std::string& { return row._type; }, lookup,
                      "subType");
}

// The sound system's rows, read from their elements.
AnnounceType ReadAnnounce(const ZuXmlNode& node, std::string_view rowName) {
    // The row name only goes into log lines. It lets monologue rows share this function and still
    // have a missing Texture reported under MonologueType.
    const RowReader read(node, rowName);
    AnnounceType row;
    read.Required("Type", row._type);
    read.Required("Texture", row._texture);
    return row;
}

// Reads the part shared with announcer rows first, then the fields a monologue adds, all from the
// same element.
MonologueType ReadMonologue(const ZuXmlNode& node) {
    MonologueType row;
    // Assigns only the base part of the row, its type and texture. The cast is needed because
    // ReadAnnounce returns an AnnounceType, which cannot be assigned to a whole MonologueType.
    static_cast<AnnounceType&>(row) = ReadAnnounce(node, "MonologueType");
    const RowReader read(node, "MonologueType");
    read.RequiredName("CharacterClass", row._characterClass);
    read.Required("CharacterSkinType", row._characterSkinType);
    return row;
}

} // namespace

// ===== rows =====

BackgroundType::BackgroundType(const ZuXmlNode& node) {
    const RowReader read(node, "BackgroundType");
    read.Required("BackgroundType", _type);
    read.Required("Texture", _texture);
    read.Required("HasFurniture", _hasFurniture);
    // Optional, so a background that leaves it out is offered in the choice lists without a log
    // line.
    read.Optional("AppearanceType", _appearanceType);
}

// The background part is built from the same element before the furniture's own attributes are
// read. A furniture element therefore needs BackgroundType, Texture and HasFurniture too, and a
// missing one is logged under BackgroundType rather than FurnitureType.
FurnitureType::FurnitureType(const ZuXmlNode& node) : _backgroundType(node) {
    const RowReader read(node, "FurnitureType");
    read.Required("Code", _code);
    read.Required("Type", _type);
    read.Required("PanelNum", _panelNum);
    read.Required("SortingOrder", _sortingOrder);
    read.Required("X", _x);
    read.Required("Y", _y);
    // Given by name, such as "BED", not by number. An empty text is a valid way to say NONE, but
    // leaving the attribute out is logged.
    read.RequiredName("InteractType", _interactType);
    read.Required("InteractPosX", _interactPosX);
    read.Required("InteractPosY", _interactPosY);
}

AvatarType::AvatarType(const ZuXmlNode& node) {
    const RowReader read(node, "AvatarType");
    read.Required("AvatarType", _type);
    read.Required("Code", _code);
    read.Required("Texture", _texture);
    read.Required("X", _x);
    read.Required("Y", _y);
    // Most naturally left out for an avatar without an effect: absence keeps NONE and logs
    // nothing.
    read.Optional("EffectType", _effectEffectType);
}

CharacterVoiceType::CharacterVoiceType(const ZuXmlNode& node) {
    const RowReader read(node, "CharacterVoiceType");
    read.Required("Type", _type);
    read.Required("SoundName", _soundName);
    // The attribute is called Code, but it holds the code of the skin, which
    // FindCharacterVoiceBySkinCode searches by. The voice set itself is identified by its type.
    read.Required("Code", _skinCode);
}

BgmType::BgmType(const ZuXmlNode& node) {
    const RowReader read(node, "BgmType");
    read.Required("Type", _type);
    read.Required("FileName", _fileName);
}

EmoticonType::EmoticonType(const ZuXmlNode& node) {
    const RowReader read(node, "EmoticonType");
    read.Required("Type", _type);
    read.Required("Texture", _texture);
}

LanternType::LanternType(const ZuXmlNode& node) {
    const RowReader read(node, "LanternType");
    read.Required("Type", _type);
    read.Required("Texture", _texture);
}

ResearcherTitleType::ResearcherTitleType(const ZuXmlNode& node) {
    const RowReader read(node, "ResearcherTitleType");
    read.Required("Code", _code);
    read.Required("Type", _type);
    read.Required("Texture", _texture);
}

// Reads the current language on each call, so a name obtained before a language change has to be
// fetched again. A texture "Title_03" gives "Title_03_EN" for a language without its own case, and
// an empty texture gives the bare suffix.
std::string ResearcherTitleType::GetTitleLabelSpriteName() const {
    switch (LocalizationDB::language) {
    case SupportLanguage::Korean: return _texture + "_KR";
    case SupportLanguage::Japanese: return _texture + "_JP";
    case SupportLanguage::ChineseSimplified: return _texture + "_CN";
    default: return _texture + "_EN";
    }
}

RizeradDecoType::RizeradDecoType(const ZuXmlNode& node) {
    const RowReader read(node, "RizeradDecoType");
    read.Required("Code", _code);
    read.Required("Type", _type);
    read.Required("Texture", _texture);
}

MatchingCardType::MatchingCardType(const ZuXmlNode& node) {
    const RowReader read(node, "MatchingCardType");
    read.Required("Code", _code);
    read.Required("Type", _type);
    // Kept as text and not resolved here. The background row is found by passing this value to
    // FindBackground, which logs if there is none.
    read.Required("BackgroundType", _backgroundType);
}

// ===== the catalogues =====

void CosmeticCatalogues::LoadCatalogues() {
    // The arguments are the file and root name, the key attribute and the pattern of the element
    // names. They must agree with the file, because a row is fetched by the name made from its
    // key.
    LoadCatalogue("FurnitureData", "Code", "Furniture_{0}", furnitures);
    LoadCatalogue("BackgroundTypeData", "BackgroundType", "BackgroundType_{0}", backgrounds);
    LoadCatalogue("AvatarTypeData", "AvatarType", "AvatarType_{0}", avatars);
    LoadCatalogue("CharacterVoiceTypeData", "Type", "CharacterVoiceType_{0}", characterVoices);
    LoadCatalogue("BgmTypeData", "Type", "BgmType_{0}", bgms);
    LoadCatalogue("EmoticonTypeData", "Type", "EmoticonType_{0}", emoticons);
    LoadCatalogue("LanternTypeData", "Type", "LanternType_{0}", lanterns);
    // Wrapped in a lambda because ReadAnnounce also needs the row name. ReadMonologue below takes
    // only the element and is passed as it is.
    LoadCatalogue("AnnounceTypeData", "Type", "AnnounceType_{0}", announces,
                  [](const ZuXmlNode& node) { return ReadAnnounce(node, "AnnounceType"); });
    LoadCatalogue("MonologueTypeData", "Type", "MonologueType_{0}", monologues, ReadMonologue);
    LoadCatalogue("ResearcherTitleTypeData", "Code", "ResearcherTitleType_{0}", researcherTitles);
    LoadCatalogue("RizeradDecoTypeData", "Code", "RizeradDecoType_{0}", rizeradDecos);
    // Keyed by the background's sub type although the rows have a Code. A card for background
    // "Beach" must be the element MatchingCard_Beach, so two cards for one background would share
    // a name and both read the first.
    LoadCatalogue("MatchingCardTypeData", "BackgroundType", "MatchingCard_{0}", matchingCards);
}

const FurnitureType* CosmeticCatalogues::FindFurniture(std::string_view subType) const {
    return FindByType(furnitures, subType, "FindFurniture");
}
const BackgroundType* CosmeticCatalogues::FindBackground(std::string_view subType) const {
    return FindByType(backgrounds, subType, "FindBackground");
}
const AvatarType* CosmeticCatalogues::FindAvatar(std::string_view subType) const {
    return FindByType(avatars, subType, "FindAvatar");
}
const CharacterVoiceType* CosmeticCatalogues::FindCharacterVoice(std::string_view subType) const {
    return FindByType(characterVoices, subType, "FindCharacterVoice");
}
// Writes voice in either case, so after false it is null and an earlier value is lost. A miss is
// still logged, as the search is the ordinary one.
bool CosmeticCatalogues::TryFindCharacterVoice(std::string_view subType, const CharacterVoiceType*& voice) const {
    voice = FindCharacterVoice(subType);
    return voice != nullptr;
}
// Searches for any number, 0 and negatives included, and logs each miss. If several voice sets
// name the same skin, the first in the list is returned.
const CharacterVoiceType* CosmeticCatalogues::FindCharacterVoiceBySkinCode(std::int32_t skinCode) const {
    return FindLogged(characterVoices, skinCode, &CharacterVoiceType::p_skinCode, "FindCharacterVoiceBySkinCode",
                      "skinCode");
}
const BgmType* CosmeticCatalogues::FindBGM(std::string_view subType) const {
    return FindByType(bgms, subType, "FindBGM");
}
const EmoticonType* CosmeticCatalogues::FindEmoticon(std::string_view subType) const {
    return FindByType(emoticons, subType, "FindEmoticon");
}
const LanternType* CosmeticCatalogues::FindLantern(std::string_view subType) const {
    return FindByType(lanterns, subType, "FindLantern");
}
const AnnounceType* CosmeticCatalogues::FindAnnounce(std::string_view subType) const {
    return FindSoundRow(announces, subType, "FindAnnounce");
}
const MonologueType* CosmeticCatalogues::FindMonologue(std::string_view subType) const {
    return FindSoundRow(monologues, subType, "FindMonologue");
}
// Compares the row's CharacterSkinType, although the log line calls the key skinCode.
const MonologueType* CosmeticCatalogues::FindMonologueBySkinType(std::int32_t skinCode) const {
    return FindLogged(monologues, skinCode, &MonologueType::_characterSkinType, "FindMonologueBySkinType",
                      "skinCode");
}
const ResearcherTitleType* CosmeticCatalogues::FindResearcherTitle(std::string_view subType) const {
    return FindByType(researcherTitles, subType, "FindResearcherTitle");
}
const ResearcherTitleType* CosmeticCatalogues::FindResearcherTitle(std::int32_t id) const {
    // 0 is also the default of a row's code, so the early return keeps a row still holding that
    // default from being taken for a title.
    if (id == 0) return nullptr;
    for (const ResearcherTitleType& row : researcherTitles)
        if (row.p_code() == id) return &row;
    return nullptr;
}
const RizeradDecoType* CosmeticCatalogues::FindRizeradDeco(std::string_view subType) const {
    return FindByType(rizeradDecos, subType, "FindRizeradDeco");
}
const MatchingCardType* CosmeticCatalogues::FindMatchingCard(std::int32_t code) const {
    // Only negative codes are turned away. Unlike with the titles above, 0 is searched for like
    // any other code.
    if (code < 0) return nullptr;
    for (const MatchingCardType& row : matchingCards)
        if (row.p_code() == code) return &row;
    return nullptr;
}
const MatchingCardType* CosmeticCatalogues::FindMatchingCard(std::string_view subType) const {
    return FindByType(matchingCards, subType, "FindMatchingCard");
}
