/*
 * Swaps source lines for their localized versions. GenerateLocalizationTerms cuts the localization
 * script into blocks of lines keyed by label. LocalizeScript then looks up each source line's
 * content hash among those labels and, on a match, puts one text line built from the block's
 * commands at the same line index. ExtractActionsFromLine supplies those command texts, and a
 * source line with no match stays untouched.
 */
#include "story/engine/script/ScriptLocalization.h"

#include "core/log/ZuLogger.h"
#include "platform/lib/Format.h"

namespace Kestrova {

ScriptLocalization::Terms ScriptLocalization::GenerateLocalizationTerms(const Script& localizationScript) {
    Terms terms;
    std::optional<std::string> label;
    std::vector<Script::LinePtr> collected;
    const auto store = [&] {
        // A label with no lines makes no entry, so a later block under the same label can still
        // supply the lines.
        if (label && !collected.empty()) terms.try_emplace(*label, collected);
        collected.clear();
    };
    for (const auto& line : localizationScript.Lines()) {
        switch (line->Type()) {
        case ScriptLineType::Comment:
            break;
        case ScriptLineType::Label:
            store();
            label = static_cast<const LabelScriptLine&>(*line).LabelText();
            break;
        default:
            if (!label) {
                ZuLogger::LogWarning(
                    pf::Format("Possibly malformed localization script encountered: script `{0}` at line #{1}.",
                               localizationScript.Name(), line->LineNumber()));
                break;
            }
            collected.push_back(line);
            break;
        }
    }
    // The last block has no label after it to trigger the store.
    store();
    return terms;
}

std::vector<std::string> ScriptLocalization::ExtractActionsFromLine(const std::string& lineText) {
    switch (Script::ResolveLineType(lineText)) {
    case ScriptLineType::Command:
        return {lineText};
    case ScriptLineType::GenericText: {
        // A throwaway line that exists only to have the text split into commands, so its name and
        // index do not matter.
        const GenericTextScriptLine line("", 0, lineText, nullptr, false);
        std::vector<std::string> out;
        for (const auto& command : line.InlinedCommandLines()) out.push_back(command->Text());
        return out;
    }
    default:
        return {};
    }
}

void ScriptLocalization::LocalizeScript(Script& sourceScript, const Script& localizationScript) {
    const Terms terms = GenerateLocalizationTerms(localizationScript);
    if (terms.empty()) return;
    // Copy: replacing lines changes the list.
    const std::vector<Script::LinePtr> lines = sourceScript.Lines();
    for (const auto& line : lines) {
        const auto term = terms.find(line->ContentHash());
        if (term == terms.end()) continue;
        std::vector<std::shared_ptr<CommandScriptLine>> commands;
        for (const auto& localized : term->second) {
            for (const auto& text : ExtractActionsFromLine(localized->Text())) {
                // Commands are numbered through the whole block: two localized lines giving two
                // and one commands are numbered 0, 1 and 2.
                commands.push_back(std::make_shared<CommandScriptLine>(sourceScript.Name(), line->LineIndex(), text,
                                                                       nullptr, static_cast<int>(commands.size()),
                                                                       false));
            }
        }
        // A block that yields no command keeps the source text instead of blanking the line.
        if (commands.empty()) continue;
        sourceScript.ReplaceLine(std::make_shared<GenericTextScriptLine>(sourceScript.Name(), line->LineIndex(),
                                                                         std::move(commands), false));
    }
}

} // namespace Kestrova
