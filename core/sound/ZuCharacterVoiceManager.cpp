/*
 * Loads the voice table into one vector of lines per class and answers lookups by scanning that
 * vector. GameDBLoad fills the map; the voice lookups then go through GetVoiceList and FindLine,
 * and the trust level getters build on GetVoiceData. Returned pointers point into the map's own
 * vectors, so callers must not free them. Before a load has filled the map, lookups return null
 * and trust levels read as 0.
 */
#include "core/sound/ZuCharacterVoiceManager.h"

#include <exception>
#include <string>

#include "core/log/ZuLogger.h"
#include "core/text/ZuXml.h"

namespace {

const char* const kConvertFailed = "[ZuUIL_CharacterDetail_Part_Data_Voice.GameDBLoad] Failed to convert type : ";
const char* const kMissing = "[DataLoad] CharacterVoiceTypeDetailData - DataLoad Failed !!! -  ";

// The data model's ZuEnum.Convert: the member parsed from the text (a name,
// or a number as .NET's Enum.Parse reads one); on failure the line and the
// zero member.
template <class E>
E Convert(const std::string& text) {
    // E{} picks the enum table by its type, so one template serves the class, situation and
    // signature enums.
    const auto& table = PfEnumTable(E{});
    if (auto value = table.TryParse(text)) return *value;
    ZuLogger::LogError("[ Fail the Enum Convert ] \"" + text + "\" is can't convert to the \"" +
                       std::string(table.TypeName()) + "\"");
    return E{};
}

// A text attribute; a missing one logs and reads as empty.
std::string TextAttr(const ZuXmlNode& node, const char* name) {
    std::string value;
    if (!node.GetAttr(name, value)) ZuLogger::LogError(std::string(kMissing) + name);
    return value;
}

// An int attribute; a missing one logs and leaves `value`. A value that is
// not a number is logged by the table reader and read as missing here.
void IntAttr(const ZuXmlNode& node, const char* name, int& value) {
    // The value is read into a local first, so a failed read leaves the caller's default in place.
    // The exception is swallowed so that one bad number doesn't end the whole load; control falls
    // through to the log line below.
    try {
        std::int32_t read = 0;
        if (node.GetAttr(name, read)) {
            value = read;
            return;
        }
    } catch (const std::exception&) {
    }
    ZuLogger::LogError(std::string(kMissing) + name);
}

} // namespace

void ZuCharacterVoiceManager::GameDBLoad() {
    // The map itself is the loaded mark. A file that yields no lines leaves it empty, so the next
    // call reads the file again.
    if (!_dicVoiceTypeData.empty()) return;
    ZuXml xml;
    if (!xml.Load("CharacterVoiceTypeDetailData.xml", true)) return;
    for (const ZuXmlNode& classNode : xml.GetAllChildData("CharacterVoiceTypeDetailData", true)) {
        if (!classNode.HasElement()) continue;
        const std::string className = classNode.p_xmlElement().Name();
        const CharacterClass classType = Convert<CharacterClass>(className);
        // A name that can't be converted is logged twice, once in Convert with the enum's name and
        // once here with the loader's prefix. Only this class element is skipped; the loop goes on
        // with the next.
        if (classType == CharacterClass::None) {
            ZuLogger::LogError(kConvertFailed + className);
            continue;
        }
        // The order of this array sets the order of the lines in the vector, and lookups return
        // the first match, so reordering it changes what callers see. A group absent from the XML
        // is passed over without a log.
        for (const char* group : {"SituationType", "PlayInteraction", "SignatureType"}) {
            std::optional<ZuXmlNode> groupNode = classNode.GetChild(group);
            if (!groupNode) continue;
            auto lines = groupNode->GetChilds();
            if (!lines) continue;
            for (const ZuXmlNode& line : *lines) {
                if (!line.HasElement()) continue;
                // Each line starts from the defaults and fills just the key field of its own
                // group; the other two keep NONE or 0.
                VoiceTypeData data;
                const std::string kind(group);
                if (kind == "SituationType") {
                    const std::string text = TextAttr(line, "SituationType");
                    data._characterVoiceType = Convert<ZuE_CHARACTER_SITUATION>(text);
                    // A line whose type reads as NONE is logged but still added below, so it shows
                    // up in GetVoiceList although no search for a real situation finds it.
                    if (data._characterVoiceType == ZuE_CHARACTER_SITUATION::NONE)
                        ZuLogger::LogError(kConvertFailed + text);
                } else if (kind == "SignatureType") {
                    const std::string text = TextAttr(line, "SignatureType");
                    data._signatureVoiceType = Convert<ZuE_SIGNATURE_VOICE_TYPE>(text);
                    if (data._signatureVoiceType == ZuE_SIGNATURE_VOICE_TYPE::NONE)
                        ZuLogger::LogError(kConvertFailed + text);
                } else {
                    IntAttr(line, "Index", data._playInteractionVoiceIndex);
                }
                IntAttr(line, "TrustLevel", data._trustLevel);
                // The entry is created by its first line, so a class element without lines gets
                // none and GetVoiceList returns null for it. A second element of the same class
                // appends to the same vector. With the header's sample, the interaction line is
                // stored with index 1 and trust level 2, and GetVoiceTrustLevel(class, 1) returns
                // 2.
                _dicVoiceTypeData[classType].push_back(data);
            }
        }
    }
}

const std::vector<ZuCharacterVoiceManager::VoiceTypeData>*
ZuCharacterVoiceManager::GetVoiceList(CharacterClass classType) const {
    auto it = _dicVoiceTypeData.find(classType);
    return it == _dicVoiceTypeData.end() ? nullptr : &it->second;
}

namespace {

// Accepts the null that GetVoiceList gives for an unknown class, so the three GetVoiceData forms
// need no check of their own. With duplicate keys the earliest line wins.
template <class Match>
const ZuCharacterVoiceManager::VoiceTypeData* FindLine(const std::vector<ZuCharacterVoiceManager::VoiceTypeData>* list,
                                                       Match match) {
    if (!list) return nullptr;
    for (const auto& line : *list)
        if (match(line)) return &line;
    return nullptr;
}

} // namespace

// Interaction and signature lines hold NONE in this field, so a search for a real situation passes
// over them.
const ZuCharacterVoiceManager::VoiceTypeData*
ZuCharacterVoiceManager::GetVoiceData(CharacterClass classType, ZuE_CHARACTER_SITUATION type) const {
    return FindLine(GetVoiceList(classType), [type](const VoiceTypeData& d) { return d._characterVoiceType == type; });
}

const ZuCharacterVoiceManager::VoiceTypeData*
ZuCharacterVoiceManager::GetVoiceData(CharacterClass classType, ZuE_SIGNATURE_VOICE_TYPE type) const {
    return FindLine(GetVoiceList(classType), [type](const VoiceTypeData& d) { return d._signatureVoiceType == type; });
}

// Lines of the other two groups keep index 0, so an index other than 0 can match interaction lines
// alone.
const ZuCharacterVoiceManager::VoiceTypeData* ZuCharacterVoiceManager::GetVoiceData(CharacterClass classType,
                                                                                    int interactionIndex) const {
    return FindLine(GetVoiceList(classType), [interactionIndex](const VoiceTypeData& d) {
        return d._playInteractionVoiceIndex == interactionIndex;
    });
}

int ZuCharacterVoiceManager::GetVoiceTrustLevel(CharacterClass classType, ZuE_CHARACTER_SITUATION type) const {
    const VoiceTypeData* data = GetVoiceData(classType, type);
    return data ? data->_trustLevel : 0;
}

int ZuCharacterVoiceManager::GetVoiceTrustLevel(CharacterClass classType, ZuE_SIGNATURE_VOICE_TYPE type) const {
    const VoiceTypeData* data = GetVoiceData(classType, type);
    return data ? data->_trustLevel : 0;
}

int ZuCharacterVoiceManager::GetVoiceTrustLevel(CharacterClass classType, int interactionIndex) const {
    const VoiceTypeData* data = GetVoiceData(classType, interactionIndex);
    return data ? data->_trustLevel : 0;
}

// The result tells a line with trust level 0 from no line at all, which GetVoiceTrustLevel can't
// do. `level` is written in both cases.
bool ZuCharacterVoiceManager::TryGetVoiceTrustLevel(CharacterClass classType, ZuE_SIGNATURE_VOICE_TYPE type,
                                                    int& level) const {
    const VoiceTypeData* data = GetVoiceData(classType, type);
    level = data ? data->_trustLevel : 0;
    return data != nullptr;
}
