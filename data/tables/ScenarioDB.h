#pragma once
// The scenario catalogue: made on the client (no server key) from the four
// scenario files of the content bundles, once per game-data load. Each file
// names one scenario (`scene` id and name, `summary` goal and description)
// and carries its commands in `contents`, kept as XML text for the
// scenario interpreter.
//
// File format, as read:
// - Every two-character backslash + "n" is removed from the text before it
//   is parsed; real line breaks stay.
// - The first `scene`, `summary` and `contents` element in document order
//   counts, wherever it stands. A missing element or one of the parameters
//   `scene`/`id`, `scene`/`name`, `summary`/`goal`, `summary`/`desc` fails
//   the file.
//
// Decided:
// - Scenario XML never carries a document type: a DOCTYPE (or any other
//   "<!" declaration but a comment or CDATA) is refused as malformed, so a
//   file can neither declare entities nor point outside itself. Entities
//   other than XML's five predefined ones are never expanded.
// - A file that fails (missing, not UTF-8, malformed, incomplete) fails the
//   whole catalogue with an exception; the game-data loader shows its data
//   failure box, whose answer loads again.
// - Records are shared: the scenario loader and the interpreter keep the
//   ones they play alive when a later game-data load replaces the catalogue.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/lib/Xml.h"

namespace pf {
class TextAsset;
}

// One scenario of the catalogue; never changed after it is made.
struct ScenarioInfo {
    // sceneName, goal and desc go through the text lookup (a missing key
    // reads as the key itself); id and data are kept as given.
    ScenarioInfo(std::string id, std::string_view sceneName, std::string_view goal, std::string_view desc,
                 std::string data);

    const std::string id;        // the five-digit scenario (and server task) number
    const std::string sceneName; // shown as the scene title
    const std::string goal;      // shown on the result screen
    const std::string desc;
    const std::string data; // the `contents` element's XML, start and end tag included

    // The `cleared` flag of the first of the player's task summaries whose
    // taskNum is `id` read as a decimal number. Without one, logs each task
    // number of the list ("리스트 : {0}") and answers false.
    bool IsClearedScenario() const;
    // Marks the matching task summary cleared (and, for "10101", sends the
    // new-user event TutorialEnd). Without one, asks the server for the task
    // list once ("/scenario/clearedScenario"), keeps it as the player's and
    // marks from it; a failed reply shows the request failure popup and
    // marks nothing. Never raises.
    void SetClear() const;
};

class ScenarioDB {
public:
    // The scenario files, each read as its name followed by ".xml".
    static constexpr std::string_view kFiles[] = {"Intro", "Intro_Skip", "Tutorial_1", "Education"};

    // Loads every file in order. A missing file ends the catalogue with
    // pf::FileNotFoundException after the line "[ScenarioDB.Load] <name>
    // File is not Exist!!"; a file that does not parse is logged and left
    // out, and the files after it load.
    ScenarioDB();

    // The text asset filename + ".xml" from the bundles, parsed.
    static std::shared_ptr<ScenarioInfo> Load(const std::string& filename);
    // pf::XmlException for malformed text or a missing element or
    // parameter.
    static std::shared_ptr<ScenarioInfo> Parse(std::string_view text);
    static std::shared_ptr<ScenarioInfo> Parse(const pf::TextAsset& asset);

    // The number as five digits with leading zeros ("{0:00000}": 101 is
    // "00101"), looked up as text.
    std::shared_ptr<ScenarioInfo> GetScenario(int id) const;
    // The first record whose id is exactly `id`; none otherwise.
    std::shared_ptr<ScenarioInfo> GetScenario(std::string_view id) const;

    // In load order.
    const std::vector<std::shared_ptr<ScenarioInfo>>& p_scenarioList() const { return _scenarioList; }

    // Scenario XML as every reader of it parses it (files, lines, the debug
    // link): the platform's DOM, with a document type refused (see above).
    static pf::XmlDocument ReadXml(std::string_view text);

private:
    std::vector<std::shared_ptr<ScenarioInfo>> _scenarioList;
};
