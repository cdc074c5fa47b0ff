/*
 * Merges a script asset with the localised body of the bound info and starts the result.
 * StartStory fills the shared members, LoadKestoScript reads the info and sets the script, and
 * StartScript hands everything on, so these steps depend on their order. Each refusal in
 * LoadKestoScript calls ReturnPreviousTask before it returns false, so the end callback may
 * already have run when StartStory returns.
 */
#include "story/commands/mode/ZuStoryManager.h"

#include <exception>
#include <string_view>
#include <vector>

#include "core/app/CoreResources.h"
#include "core/app/GameSceneTypes.h"
#include "core/app/Roles.h"
#include "core/app/ZuGameManager.h"
#include "core/log/ZuLogger.h"
#include "core/story/ScriptAsset.h"
#include "core/ui/ZuUIInterfaces.h"
#include "core/ui/ZuUIManager.h"
#include "story/commands/mode/ZuKestrovaManager.h"
#include "story/engine/script/Script.h"

namespace {

// Lines end at "\r", "\n" or "\r\n". What follows the last break is a line
// too (empty after a final break), so joining the lines with "\n" gives the
// text back with its breaks made "\n".
std::vector<std::string> StoryMergeLines(std::string_view text) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    for (;;) {
        const std::size_t end = text.find_first_of("\r\n", start);
        if (end == std::string_view::npos) {
            lines.emplace_back(text.substr(start));
            return lines;
        }
        lines.emplace_back(text.substr(start, end - start));
        // Steps over two characters for "\r\n" and one for a lone break: in "a\r\nb" the break is
        // found at 1 and the next line starts at 3. The size test keeps a final "\r" from looking
        // past the end of the text.
        start = end + ((text[end] == '\r' && end + 1 < text.size() && text[end + 1] == '\n') ? 2 : 1);
    }
}

// Works in a single pass, so a break it writes is not looked at again. A backslash before any
// other character, or at the very end, is copied unchanged, and real line breaks pass through.
std::string UnescapeStoryBreaks(const std::string& body) {
    std::string out;
    out.reserve(body.size());
    for (std::size_t i = 0; i < body.size(); ++i) {
        if (body[i] == '\\' && i + 1 < body.size() && (body[i + 1] == 'r' || body[i + 1] == 'n')) {
            out.push_back(body[i + 1] == 'r' ? '\r' : '\n');
            ++i;
        } else {
            out.push_back(body[i]);
        }
    }
    return out;
}

// Only the very first character decides. An asset line such as "  @bg", with blanks in front,
// therefore counts as text and takes a line of the body.
bool IsKeptStoryLine(std::string_view line) {
    return !line.empty() && (line.front() == '@' || line.front() == ';' || line.front() == '#');
}

// What the parser would take for something other than text.
bool IsStoryNonTextLine(std::string_view line) {
    // The search skips single bytes, so the no-break space is listed as its two UTF-8 bytes, C2
    // and A0. A line of nothing but blanks counts as text.
    const std::size_t first = line.find_first_not_of(" \t\v\f\xC2\xA0");
    if (first == std::string_view::npos) return false;
    const char c = line[first];
    return c == '@' || c == ';' || c == '#' || c == '>';
}

bool IsBlankStoryLine(std::string_view line) { return line.find_first_not_of(" \t\r") == std::string_view::npos; }

// The folder goes first, so that a dot in a folder name cannot cut the stem: "a.b/E03S12.kesto"
// becomes "E03S12.kesto" and then "E03S12". A name without a dot is kept whole.
std::string StemOfStoryScript(const std::string& name) {
    std::string stem = name;
    if (const std::size_t slash = stem.find_last_of("/\\"); slash != std::string::npos) stem.erase(0, slash + 1);
    if (const std::size_t dot = stem.rfind('.'); dot != std::string::npos) stem.erase(dot);
    return stem;
}

} // namespace

void ZuStoryManagerBase::Init() {
    _script.reset();
    _endStoryCallback = nullptr;
    _variables.clear();
    _isEndDestroy = true;
}

void ZuStoryManagerBase::StartStory(std::shared_ptr<const IZuStoryInfo> storyInfo, std::function<void()> endCallback,
                                    bool isEndDestroy, ZuStoryVariables variables) {
    if (ZuGameManager::Instance().p_currentGameScene() == ZuE_GAMESCENE_TYPE::LobbyScene) {
        dw::ILobbyGlobalUI* lobby = ZuUIManager::Instance().p_lobbyGlobalUI<dw::ILobbyGlobalUI>();
        dw::IMatchingUI* matching = lobby ? lobby->p_matchingUI() : nullptr;
        // While the lobby is matchmaking the story is given up at once. The info and callback are
        // bound first because ReturnPreviousTask calls the stored callback, which must be the one
        // of this request.
        if (matching && matching->IsWaiting(true)) {
            _bindStoryInfo = std::move(storyInfo);
            _endStoryCallback = std::move(endCallback);
            ReturnPreviousTask();
            return;
        }
    }
    // Init must come before the assignments, since it clears the callback and variables and sets
    // the flag back to true.
    Init();
    _endStoryCallback = std::move(endCallback);
    _isEndDestroy = isEndDestroy;
    _variables = std::move(variables);
    _bindStoryInfo = std::move(storyInfo);
    if (LoadKestoScript()) StartScript();
}

bool ZuStoryManagerBase::LoadKestoScript() {
    // Without an info the name stays empty, no asset is looked for, and the load ends in the
    // failure branch below. An asset of another type fails the cast and counts as missing too.
    const std::string name = _bindStoryInfo ? _bindStoryInfo->GetScriptName() : std::string();
    ScriptAsset* asset = nullptr;
    if (auto* resources = dw::RoleOf<dw::CoreResources>(); resources && !name.empty())
        asset = dynamic_cast<ScriptAsset*>(resources->LoadAsset(StemOfStoryScript(name) + ".kesto"));
    if (!asset) {
        ZuLogger::LogError("KestoScript is Null || Script = " + name);
        ReturnPreviousTask();
        return false;
    }
    const std::string body = GetBodyText();
    if (body.empty()) {
        ZuLogger::LogError("Locailzation Text is Null");
        ReturnPreviousTask();
        return false;
    }
    // Neither text is taken apart when it is too large to parse.
    try {
        Kestrova::Script::CheckTextSize(name, asset->Script());
        Kestrova::Script::CheckTextSize(name, body);
    } catch (const Kestrova::ScriptParseException& error) {
        ZuLogger::LogError(std::string("[ZovuzaStoryManager.ReformScriptLocalization] ") + error.what());
        ReturnPreviousTask();
        return false;
    }
    std::optional<std::string> merged = ReformScriptLocalization(asset->Script(), UnescapeStoryBreaks(body));
    if (!merged) {
        ReturnPreviousTask();
        return false;
    }
    std::shared_ptr<const Kestrova::Script> script;
    try {
        // The size is checked again because the merged text is new: it holds the kept asset lines
        // as well as the body's, so it can be larger than the body that passed above.
        Kestrova::Script::CheckTextSize(name, *merged);
        script = std::make_shared<const Kestrova::Script>(StemOfStoryScript(name), *merged, nullptr, false);
    } catch (const std::exception& error) {
        ZuLogger::LogError("[ZovuzaStoryManager.ReformScriptLocalization] the script `" + name +
                           "` does not parse: " + error.what());
    }
    // Nothing to play (comments, labels and defines only) would never end.
    if (!script || (script->CommandLines().empty() && script->GenericTextLines().empty())) {
        ZuLogger::LogError("Locailzation Text is Null || Script = " + name);
        ReturnPreviousTask();
        return false;
    }
    _script = std::move(script);
    ZuLogger::Log("KestoScript Load Success");
    return true;
}

std::optional<std::string> ZuStoryManagerBase::ReformScriptLocalization(const std::string& assetText,
                                                                        const std::string& body) {
    // Worked example: the asset lines "@bg", "A", ";c", "B" with the body lines "x", "y" give
    // "@bg", "x", ";c", "y". An empty asset line also uses up a body line while there are any
    // left, so the body needs a matching line for it. Body lines left over at the end are ignored.
    const std::vector<std::string> master = StoryMergeLines(assetText);
    const std::vector<std::string> localised = StoryMergeLines(body);
    std::string out;
    std::size_t next = 0;
    for (std::size_t i = 0; i < master.size(); ++i) {
        if (i > 0) out.push_back('\n');
        if (IsKeptStoryLine(master[i])) {
            out += master[i];
            continue;
        }
        if (next >= localised.size()) {
            // Once the body has run out, blank asset lines stay as empty lines, so an asset that
            // merely ends in line breaks still merges.
            if (IsBlankStoryLine(master[i])) continue;
            ZuLogger::LogError("[ZovuzaStoryManager.ReformScriptLocalization] formScript and reformScript is Not "
                               "Matched Line. Start Engine Destroy and Return Lobby Scene");
            return std::nullopt;
        }
        const std::string& line = localised[next++];
        // The index has already moved on, so the number logged below counts body lines from 1.
        if (IsStoryNonTextLine(line)) {
            ZuLogger::LogError("[ZovuzaStoryManager.ReformScriptLocalization] the localised line " +
                               std::to_string(next) + " is not text: the story is refused.");
            return std::nullopt;
        }
        out += line;
    }
    return out;
}

void ZuStoryManagerBase::ReturnPreviousTask() {
    ZuLogger::LogError("Tutorial Story start Failed. Skip Story and Next Tutorial Step.");
    // The engine is destroyed before the callback runs, so whatever the callback starts next is
    // not torn down by this call.
    ZuKestrovaManager::Instance().DestroyKestrovaEngine();
    if (_endStoryCallback) _endStoryCallback();
}

void ZuStoryManagerBase::FinishStory() {
    if (_endStoryCallback) _endStoryCallback();
}

std::string ZuStoryManagerBase::GetScriptName() const {
    return _bindStoryInfo ? _bindStoryInfo->GetScriptName() : std::string();
}

std::string ZuStoryManagerBase::GetBodyText() const {
    return _bindStoryInfo ? _bindStoryInfo->GetBodyText() : std::string();
}

void ZuStoryManagerBase::StartScript() {
    // The info is used without a null test: StartStory gets here only after LoadKestoScript
    // succeeded, which needs an info with a script name. An override or another caller has to keep
    // that condition.
    ZuKestrovaManager::Instance().StartStory(_script, _bindStoryInfo->GetStoryType(), this, _endStoryCallback,
                                             _isEndDestroy, _variables);
}
