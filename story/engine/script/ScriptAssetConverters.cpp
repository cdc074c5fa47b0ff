/*
 * Decodes raw script files into ScriptAsset objects in the shared base class, while each derived
 * class names the file forms it accepts.
 */
#include "story/engine/script/ScriptAssetConverters.h"

#include <string>

namespace Kestrova {

::ScriptAsset* ScriptTextConverter::ConvertTyped(RawBytes bytes) {
    std::string text(bytes.begin(), bytes.end());
    // A byte-order mark is not part of the script.
    if (text.starts_with("\xEF\xBB\xBF")) text.erase(0, 3);
    return ::ScriptAsset::Create("", text);
}

const std::vector<RawDataRepresentation>& KestoToScriptAssetConverter::Representations() const {
    // Built on the first call and kept from then on, so the returned reference stays valid.
    static const std::vector<RawDataRepresentation> forms{{".kesto", "text/plain"}};
    return forms;
}

const std::vector<RawDataRepresentation>& GDocToScriptAssetConverter::Representations() const {
    static const std::vector<RawDataRepresentation> forms{{std::nullopt, "application/vnd.google-apps.document"}};
    return forms;
}

} // namespace Kestrova
