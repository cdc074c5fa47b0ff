/*
 * Builds scenario records from bundled XML files and answers or sets whether the player has
 * cleared them. A file passes from Load through Parse to ReadXml, which screens the text for
 * declarations before the parser sees it. Cleared state is not held in the records: it lives in
 * the task summaries of ZuPlayerInfo, which are matched by the record's id read as a number and
 * fetched from the server when no match is found.
 */
#include "data/tables/ScenarioDB.h"

#include <cstdint>
#include <exception>
#include <optional>
#include <utility>
#include <vector>

#include "core/app/CoreResources.h"
#include "core/app/Roles.h"
#include "core/log/EventLogger.h"
#include "core/log/ZuLogger.h"
#include "core/text/LocalizationDB.h"
#include "data/player/ZuPlayerInfo.h"
#include "data/tables/ScenarioRequestFailures.h"
#include "net/api/RequestDelegate.h"
#include "net/api/ScenarioApi.h"
#include "platform/engine/Log.h"
#include "platform/engine/TextAsset.h"
#include "platform/lib/Exceptions.h"
#include "platform/lib/Format.h"
#include "platform/lib/NumberParse.h"

namespace {

// The doubled backslash puts a backslash and an "n" in the key as two characters, not a line
// break. The text is itself the lookup key, so any change to it looks up something else.
constexpr const char* kRequestFailedKey = "서버 요청이 실패했습니다.\\n네트워크 상태를 점검해주세요.";

std::string WithoutEscapedNewlines(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        // Only the exact pair is dropped; a backslash at the end of the text or before another
        // character stays.
        if (text[i] == '\\' && i + 1 < text.size() && text[i + 1] == 'n') {
            ++i;
            continue;
        }
        out.push_back(text[i]);
    }
    return out;
}

// Lines count from 1, and only real line breaks before the offset count. Removing the escaped
// pairs beforehand does not shift the numbers, since they are not line breaks.
std::size_t LineOf(std::string_view text, std::size_t offset) {
    std::size_t line = 1;
    for (std::size_t i = 0; i < offset && i < text.size(); ++i)
        if (text[i] == '\n') ++line;
    return line;
}

// Markup that opens with "<!" is a comment, a CDATA section or a
// declaration; only the first two may stand in scenario XML. Comments,
// CDATA and processing instructions are stepped over whole, so their text
// is never taken for markup.
void RefuseDeclarations(std::string_view text) {
    std::size_t i = 0;
    while ((i = text.find('<', i)) != std::string_view::npos) {
        const std::string_view rest = text.substr(i);
        std::string_view close;
        // The comment and CDATA openings also begin with "<!", so they have to be tested before
        // the general case that throws.
        if (rest.starts_with("<!--")) {
            close = "-->";
        } else if (rest.starts_with("<![CDATA[")) {
            close = "]]>";
        } else if (rest.starts_with("<?")) {
            close = "?>";
        } else if (rest.starts_with("<!")) {
            throw pf::XmlException("A document type or declaration is not allowed in scenario XML. Line " +
                                   std::to_string(LineOf(text, i)) + ".");
        } else {
            // An ordinary tag: step past its "<", or the next search would find the same one for
            // ever.
            ++i;
            continue;
        }
        // Searching from two characters in keeps the question mark of "<?" from being taken as the
        // start of its own "?>".
        const std::size_t end = text.find(close, i + 2);
        if (end == std::string_view::npos) return; // unterminated: the parser reports it
        i = end + close.size();
    }
}

pf::XmlNode Required(const pf::XmlDocument& doc, std::string_view name) {
    pf::XmlNode node = doc.Root().FirstElementByTagName(name);
    if (!node) throw pf::XmlException("The scenario file has no element '" + std::string(name) + "'.");
    return node;
}

std::string RequiredValue(const pf::XmlNode& node, std::string_view name) {
    // Only absence is an error; a parameter that is present but empty is returned as an empty
    // string.
    if (!node.HasAttribute(name))
        throw pf::XmlException("The element '" + node.Name() + "' of the scenario file has no parameter '" +
                               std::string(name) + "'.");
    return node.GetAttribute(name);
}

// The scenario's task number: `id` read as a decimal integer.
std::optional<std::int32_t> TaskNumber(const std::string& id) {
    std::int32_t number = 0;
    if (!pf::TryParseInt32(id, number)) return std::nullopt;
    return number;
}

// Step one of marking a scenario cleared: the first matching summary of
// the player's list.
bool MarkInList(const std::string& id) {
    // False covers three cases: an id that is not a number, no list yet, and no summary with that
    // number. SetClear answers each of them by fetching the list.
    const std::optional<std::int32_t> task = TaskNumber(id);
    auto& summaries = ZuPlayerInfo::Get().p_tasksSummaries;
    if (!task || !summaries) return false;
    for (Duskwarden::Model::TaskSummary& summary : *summaries) {
        if (summary.taskNum != *task) continue;
        summary.cleared = true;
        // Compared as text, unlike the task number above. The event goes out each time this id is
        // marked, whether or not the summary was already cleared.
        if (id == "10101") EventLogger::Instance().NewUserEvent(EventLogger::NewUserEventType::TutorialEnd);
        return true;
    }
    return false;
}

} // namespace

// --- ScenarioInfo ---

ScenarioInfo::ScenarioInfo(std::string id, std::string_view sceneName, std::string_view goal, std::string_view desc,
                           std::string data)
    : id(std::move(id)), sceneName(LocalizationDB::Dynamic(sceneName)), goal(LocalizationDB::Dynamic(goal)),
      desc(LocalizationDB::Dynamic(desc)), data(std::move(data)) {}

bool ScenarioInfo::IsClearedScenario() const {
    const std::optional<std::int32_t> task = TaskNumber(id);
    const auto& summaries = ZuPlayerInfo::Get().p_tasksSummaries;
    if (!summaries) return false;
    // The first match decides, so a later summary with the same number has no say. An id that is
    // not a number skips the search and falls through to the log.
    if (task)
        for (const Duskwarden::Model::TaskSummary& summary : *summaries)
            if (summary.taskNum == *task) return summary.cleared;
    for (const Duskwarden::Model::TaskSummary& summary : *summaries)
        ZuLogger::LogError(pf::Format("리스트 : {0}", summary.taskNum));
    return false;
}

// Marks locally when it can; otherwise the reply handler replaces the list and tries once more.
// The handler does not send another request, so an id unknown to the server ends in a warning, not
// a loop.
void ScenarioInfo::SetClear() const {
    if (MarkInList(id)) return;
    // The record may go with the catalogue before the reply: only its id
    // travels with the request.
    RequestDelegate::request<ScenarioApi::TaskResult>(
        ScenarioApi::GetTaskList(),
        [id = id](std::optional<RequestDelegateError> error, std::optional<ScenarioApi::TaskResult> result) {
            // A reply with neither error nor result counts as failed too, and its title then uses
            // the default ErrorType.
            if (error || !result) {
                const ErrorType type = error ? error->errorType : ErrorType{};
                const std::string title = "[ERROR]" + PfEnumTable(type).ToString(type);
                if (auto* popups = dw::RoleOf<dw::ScenarioRequestFailures>())
                    popups->ShowRequestFailure(title, LocalizationDB::Dynamic(kRequestFailedKey));
                else
                    ZuLogger::LogError("[ScenarioInfo.SetClear] " + title + " " + LocalizationDB::Dynamic(kRequestFailedKey));
                return;
            }
            // The new list has to be stored first, because MarkInList searches the player's list
            // and not the reply.
            ZuPlayerInfo::Get().p_tasksSummaries = std::move(result->tasks);
            if (!MarkInList(id)) ZuLogger::LogWarning("[ScenarioInfo.SetClear] no task " + id + " in the task list");
        });
}

// --- ScenarioDB ---

ScenarioDB::ScenarioDB() {
    for (std::string_view name : kFiles) {
        // A file that is missing or does not parse stays so however often
        // the loader retries the catalogue (the bundle is the one just
        // checked): it is left out and the others load.
        try {
            _scenarioList.push_back(Load(std::string(name)));
        } catch (const pf::Exception&) {
            ZuLogger::LogError("[ScenarioDB] " + std::string(name) + " is left out of the catalogue");
        }
    }
}

// An absent resources role and an absent asset end in the same missing-file error.
std::shared_ptr<ScenarioInfo> ScenarioDB::Load(const std::string& filename) {
    auto* resources = dw::RoleOf<dw::CoreResources>();
    std::optional<std::vector<std::uint8_t>> bytes =
        resources ? resources->LoadTextAsset(filename + ".xml") : std::nullopt;
    if (!bytes) {
        const std::string line = "[ScenarioDB.Load] " + filename + " File is not Exist!!";
        ZuLogger::LogError(line);
        throw pf::FileNotFoundException(line);
    }
    try {
        return Parse(pf::TextAsset(filename, std::move(*bytes)));
    } catch (const std::exception& error) {
        // The file name is added here because Parse sees only text. The bare rethrow keeps the
        // exception's own type, which the constructor's catch depends on.
        ZuLogger::LogError("[ScenarioDB.Load] " + filename + ": " + pf::ExceptionText(error));
        throw;
    }
}

std::shared_ptr<ScenarioInfo> ScenarioDB::Parse(const pf::TextAsset& asset) { return Parse(asset.Text()); }

std::shared_ptr<ScenarioInfo> ScenarioDB::Parse(std::string_view text) {
    // The pairs are removed ahead of parsing, so they vanish from attribute values and from the
    // kept contents alike. ReadXml does not do this itself; direct callers get their text parsed
    // as it stands.
    const pf::XmlDocument doc = ReadXml(WithoutEscapedNewlines(text));
    const pf::XmlNode scene = Required(doc, "scene");
    const pf::XmlNode summary = Required(doc, "summary");
    const pf::XmlNode contents = Required(doc, "contents");
    return std::make_shared<ScenarioInfo>(RequiredValue(scene, "id"), RequiredValue(scene, "name"),
                                          RequiredValue(summary, "goal"), RequiredValue(summary, "desc"),
                                          contents.OuterXml());
}

std::shared_ptr<ScenarioInfo> ScenarioDB::GetScenario(int id) const { return GetScenario(pf::Format("{0:00000}", id)); }

// Ids compare as text, so "101" does not find the record "00101"; the integer overload pads the
// number first.
std::shared_ptr<ScenarioInfo> ScenarioDB::GetScenario(std::string_view id) const {
    for (const auto& info : _scenarioList)
        if (info->id == id) return info;
    return nullptr;
}

pf::XmlDocument ScenarioDB::ReadXml(std::string_view text) {
    RefuseDeclarations(text);
    return pf::XmlDocument::FromText(text);
}
