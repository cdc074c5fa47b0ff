#pragma once
// Merges a localization script into its source script. A localization
// script holds, under a label carrying the content hash of a source line,
// the lines that replace that line in the selected language.
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "story/engine/script/Script.h"

namespace Kestrova {

class ScriptLocalization {
public:
    ScriptLocalization() = delete;

    // Label (exact, case-sensitive) to its lines; the first block of a label wins.
    using Terms = std::unordered_map<std::string, std::vector<Script::LinePtr>>;

    // Replaces, in place, every source line whose hash labels a block by a
    // text line of the block's commands. The typed lists keep their content.
    static void LocalizeScript(Script& sourceScript, const Script& localizationScript);
    static Terms GenerateLocalizationTerms(const Script& localizationScript);
    // The command texts a line stands for: a command line itself, a text
    // line its prints, inline commands and wait; nothing for other kinds.
    static std::vector<std::string> ExtractActionsFromLine(const std::string& lineText);
};

} // namespace Kestrova
