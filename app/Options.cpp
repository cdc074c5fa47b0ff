/*
 * Turns the command line into an Options value and refuses bad input by throwing
 * std::invalid_argument with a message that names the option. ParseOptions walks the arguments
 * once from left to right, checking each value as it is read, and checks the two addresses after
 * the walk. Scripts are read and parsed during that walk, so a bad script stops the run before it
 * begins. UsageText and Describe go the other way, giving the help text and a one-line summary of
 * the parsed options.
 */
#include "app/Options.h"

#include <cerrno>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string_view>

namespace app {
namespace {

// For every:N the number starts after the six characters of "every:" and must run to the end of
// the text. So every:30 passes, while every:0, every:5x and a bare every: are refused, the last
// because strtol yields 0 when it finds no digits.
bool ValidView(const std::string& v) {
    if (v == "none" || v == "end" || v == "scene" || v == "frame") return true;
    if (v.rfind("every:", 0) == 0) {
        char* end = nullptr;
        long n = std::strtol(v.c_str() + 6, &end, 10);
        return n > 0 && end && *end == '\0';
    }
    return false;
}

// Returns the whole file as one string. Binary mode keeps the bytes as they are, so line ends are
// not translated on any platform. An empty file gives an empty string.
std::string ReadScriptFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw std::invalid_argument("option --script cannot read \"" + path + "\"");
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

} // namespace

// Empty text gives the default condition. Otherwise the text is split at its first equals sign:
// frame=120 becomes Kind::Frame with frame 120, and a scene name may itself contain an equals
// sign.
StopCondition ParseUntil(const std::string& text) {
    StopCondition c;
    if (text.empty()) return c;
    // Builds the exception without throwing it, so each refusal below reads as a throw and shares
    // one message.
    auto bad = [&text]() {
        return std::invalid_argument("option --until takes frame=N or scene=NAME, not \"" + text + "\"");
    };
    const auto eq = text.find('=');
    if (eq == std::string::npos) throw bad();
    const std::string key = text.substr(0, eq), value = text.substr(eq + 1);
    if (key == "frame") {
        char* end = nullptr;
        // strtol sets errno on overflow but never clears it; without this reset an ERANGE left by
        // an earlier call would refuse a good number.
        errno = 0;
        long n = std::strtol(value.c_str(), &end, 10);
        // The empty test is needed on its own: for "frame=" strtol stops at once on the
        // terminator, so the end test alone would accept it as 0. Frame 0 is allowed, negative
        // frames are not.
        if (value.empty() || !end || *end != '\0' || n < 0 || errno == ERANGE) throw bad();
        c.kind = StopCondition::Kind::Frame;
        c.frame = n;
    } else if (key == "scene") {
        if (value.empty()) throw bad();
        c.kind = StopCondition::Kind::Scene;
        c.scene = value;
    } else {
        throw bad();
    }
    return c;
}

// Repeating an option that holds one value keeps the last one, --press collects every name, and a
// second script is refused. Asking for help does not end the walk, so a bad option after --help
// still throws.
Options ParseOptions(int argc, char** argv) {
    Options o;
    for (int i = 1; i < argc; ++i) {
        std::string arg = argv[i];
        std::string value;
        bool inlineValue = false;
        // Splits --name=value at the first equals sign, so --until=frame=120 gives the option
        // --until and the value frame=120. Arguments that do not start with two dashes are left
        // whole.
        if (auto eq = arg.find('='); arg.rfind("--", 0) == 0 && eq != std::string::npos) {
            value = arg.substr(eq + 1);
            arg = arg.substr(0, eq);
            inlineValue = true;
        }
        // Gives the option's value from either form. In the separate form it moves i on, so it
        // must be called just once per option, and it takes the next argument as it stands, even
        // one that begins with a dash. An inline value may be empty, as in --data=, which is why
        // several options below test for that.
        auto next = [&]() -> std::string {
            if (inlineValue) return value;
            if (i + 1 >= argc) throw std::invalid_argument("option " + arg + " needs a value");
            return argv[++i];
        };
        // Reads a decimal such as 1.5; the whole text must be consumed, so 1.5s is refused.
        auto number = [&](const std::string& text) {
            char* end = nullptr;
            double d = std::strtod(text.c_str(), &end);
            // !(d >= 0) also refuses NaN, which no elapsed time would ever reach.
            if (text.empty() || !end || *end != '\0' || !(d >= 0))
                throw std::invalid_argument("option " + arg + " needs a non-negative number, not \"" + text + "\"");
            return d;
        };
        // Whole numbers only, so 1.5 is refused where number would take it. A value too large for
        // long sets ERANGE and is refused instead of being cut to the largest long.
        auto count = [&](const std::string& text) {
            char* end = nullptr;
            errno = 0;
            long n = std::strtol(text.c_str(), &end, 10);
            if (text.empty() || !end || *end != '\0' || n < 0 || errno == ERANGE)
                throw std::invalid_argument("option " + arg + " needs a whole number of 0 or more, not \"" + text +
                                            "\"");
            return n;
        };
        // By now an inline value has been split off, so these comparisons see the bare option name
        // in both forms.
        if (arg == "-h" || arg == "--help") o.help = true;
        else if (arg == "--version") o.version = true;
        else if (arg == "--server") o.server = next();
        else if (arg == "--content") o.content = next();
        else if (arg == "--data") {
            o.dataDir = next();
            if (o.dataDir.empty()) throw std::invalid_argument("option --data needs a folder, not an empty path");
        }
        else if (arg == "--frames") o.frames = count(next());
        else if (arg == "--seconds") o.seconds = number(next());
        else if (arg == "--until") {
            // The raw text is kept beside the parsed condition because Describe prints it back as
            // it was given.
            o.until = next();
            o.stop = ParseUntil(o.until);
        } else if (arg == "--fast") o.fast = true;
        else if (arg == "--speed") {
            // number lets 0 and infinity through, so both bounds are needed here. Describe relies
            // on this: a speed of 0 can only mean that the option was not given.
            o.speed = number(next());
            if (!(o.speed > 0) || o.speed > 1000)
                throw std::invalid_argument("option --speed needs a number above 0 and at most 1000");
        }
        else if (arg == "--view") {
            // Storing before checking does no harm, since a throw abandons the whole Options
            // value.
            o.view = next();
            if (!ValidView(o.view))
                throw std::invalid_argument("option --view takes none, end, scene, frame or every:N, not \"" + o.view + "\"");
        } else if (arg == "--log-stderr" || arg == "-v") o.logToStderr = true;
        else if (arg == "--steps") o.steps = true;
        else if (arg == "--answer") {
            // An empty answer is refused too, because Describe takes an empty string to mean that
            // no answer was set.
            o.answer = next();
            if (o.answer != "ok" && o.answer != "cancel")
                throw std::invalid_argument("option --answer takes ok or cancel, not \"" + o.answer + "\"");
        } else if (arg == "--press") {
            // Names are kept in the order given, and repeated names stay in the list.
            o.press.push_back(next());
            if (o.press.back().empty()) throw std::invalid_argument("option --press needs a button's object name");
        } else if (arg == "--script" || arg == "--script-steps") {
            // scriptSource doubles as the mark that a script was already given. That works because
            // an empty source is refused below, so it is never left empty after a successful
            // parse; the two script options therefore exclude each other as well as themselves.
            if (!o.scriptSource.empty()) throw std::invalid_argument("only one --script or --script-steps per run");
            const std::string source = next();
            const bool file = arg == "--script";
            if (source.empty()) throw std::invalid_argument("option " + arg + " needs " + (file ? "a file" : "steps"));
            try {
                // Only the chosen branch runs, so a file is opened for --script alone. Inline
                // steps are separated by semicolons, since a single argument seldom holds line
                // breaks.
                o.script = file ? ParseScript(ReadScriptFile(source)) : ParseScript(source, ';');
            } catch (const std::invalid_argument& e) {
                // Puts the option's name in front of the reason, so the user sees which argument
                // the script error came from. Other exception types pass through unchanged.
                throw std::invalid_argument("option " + arg + ": " + e.what());
            }
            // An inline script is recorded just as the word inline, which keeps its full text out
            // of the summary line.
            o.scriptSource = file ? source : "inline";
        } else if (arg == "--no-server-check") o.serverCheck = false;
        else if (arg == "--battle-keys") o.battleKeys = true;
        else if (arg == "--development") o.development = true;
        // --- the app's input script ---
        else if (arg == "--seed") {
            // Seeds use the full unsigned 64-bit range, beyond what count can hold in a signed
            // long. One above the largest, 18446744073709551616, sets ERANGE and is refused.
            const std::string text = next();
            char* end = nullptr;
            errno = 0;
            const unsigned long long seed = std::strtoull(text.c_str(), &end, 10);
            // strtoull accepts a sign and wraps a negative number; a seed is digits only.
            if (text.empty() || text.find_first_not_of("0123456789") != std::string::npos || errno == ERANGE)
                throw std::invalid_argument("option --seed needs a whole number from 0 to 18446744073709551615, not \"" +
                                            text + "\"");
            o.seed = static_cast<std::uint64_t>(seed);
        }
        else throw std::invalid_argument("unknown option " + arg + " (see --help)");
    }
    if (o.server.rfind("http://", 0) != 0 && o.server.rfind("https://", 0) != 0)
        throw std::invalid_argument("option --server needs an http:// or https:// address, not \"" + o.server + "\"");
    while (o.server.size() > 1 && o.server.back() == '/') o.server.pop_back();
    // An empty content root is valid and means that none was given, so only a non-empty one must
    // be an address.
    if (!o.content.empty() && o.content.rfind("http://", 0) != 0 && o.content.rfind("https://", 0) != 0)
        throw std::invalid_argument("option --content needs an http:// or https:// address, not \"" + o.content + "\"");
    while (o.content.size() > 1 && o.content.back() == '/') o.content.pop_back();
    // Options are checked one by one, not against each other: --fast with --speed, or --frames
    // with --until, both pass, and the caller decides how they combine.
    return o;
}

// The program name is inserted as given and must not be null. The literals join into one string.
// Nothing ties this text to ParseOptions, so an option, default or limit changed there has to be
// changed here by hand.
std::string UsageText(const char* program) {
    return std::string("usage: ") + program + " [options]\n"
        "Runs the game client headless against a server and prints what it shows.\n\n"
        "  --server URL      server root (default http://127.0.0.1:8080)\n"
        "  --content URL     content server root, under which lie the version folders of the\n"
        "                    bundles, kept over the version check's (default: the version check's)\n"
        "  --data DIR        data folder: persistent data, cache (default ./data)\n"
        "  --frames N        stop after N frames\n"
        "  --seconds S       stop after S seconds of real time\n"
        "  --until COND      stop when COND holds: frame=N or scene=NAME (the active scene)\n"
        "  --fast            step 1/60 s a frame on a manual clock, without sleeping\n"
        "  --speed X         step 1/60 s a frame on a manual clock, paced at X times real time\n"
        "                    (sockets and servers keep real time: a match needs a pace they keep up with)\n"
        "  --view WHEN       print the headless view: none, end, scene, frame or every:N (default end)\n"
        "  --log-stderr, -v  write the client's log to stderr\n"
        "  --steps           print each start-up step as it begins and ends, with its frame, and\n"
        "                    each sound event as it starts and stops\n"
        "  --answer BUTTON   answer every message box the run shows: ok or cancel (the box and\n"
        "                    the answer are printed); without it boxes wait for a person\n"
        "  --press NAME      press the button object NAME each time it comes on screen (repeatable),\n"
        "                    e.g. BTN_QQ in the sign-in choice\n"
        "  --script FILE     run the steps of FILE in order, each once its condition holds:\n"
        "                      tap PATH [reading TEXT] [when COND]\n"
        "                                                tap the object PATH (holding TEXT) once it shows (and COND holds)\n"
        "                      move AREA [when COND]     move to area number AREA\n"
        "                      view [when COND]          print the headless view in that frame\n"
        "                      drag PATH DX DY [when COND]  press PATH, move the finger DX, DY\n"
        "                                                pixels over a few frames, release\n"
        "                      push PATH [when COND]     press the object PATH and release it a frame\n"
        "                                                later: one step of a button that acts on its\n"
        "                                                press (a count's plus or minus), which a tap\n"
        "                                                does not reach\n"
        "                      hold PATH SECONDS [when COND]  press the object PATH, keep it pressed\n"
        "                                                SECONDS of game time, release it (a gauge\n"
        "                                                that fills while held)\n"
        "                      key NAME [when COND]      press and release the key of that engine\n"
        "                                                name (Space, Alpha1, F)\n"
        "                      type PATH TEXT [when COND]  select the text field PATH (one word)\n"
        "                                                and type TEXT into it as a keyboard would\n"
        "                      console LINE [when COND]  type LINE and a line break into the open\n"
        "                                                developer console (--development; the\n"
        "                                                back-quote key, \"key BackQuote\", opens it)\n"
        "                      story EPISODE STEP [when COND]  start the season pass's story of\n"
        "                                                that episode and step as the pass's play\n"
        "                                                button does (its OK/Cancel box asks first)\n"
        "                    COND: shows PATH [reading TEXT] (a label or canvas text of it holds TEXT) |\n"
        "                    scene NAME | log TEXT (a game log line since the\n"
        "                    step began). PATH: an object's name or its last path names joined\n"
        "                    by \"/\" (CombatCommand/Button_01). One step a line, \"#\" comments\n"
        "  --script-steps S  the same steps given inline, separated by \";\"\n"
        "  --seed N          start the engine's random source from seed N (with --fast, a run repeats)\n"
        "  --no-server-check start the frames without the server check; the start-up's own\n"
        "                    requests then meet a missing server with their boxes\n"
        "  --battle-keys     the battle screen answers the key bindings (keys, pad, cursor, hints)\n"
        "  --development     run as a development build: the story engine's console, script\n"
        "                    navigator, debug window and story tools can be opened\n"
        "  --version         print the version and exit\n"
        "  -h, --help        print this text and exit\n\n"
        "Environment:\n"
        "  DW_PREFS_PASSPHRASE  passphrase of the stored settings' cipher (default: a placeholder, not\n"
        "                       the one earlier installations used); kept out of the command line,\n"
        "                       which others can read\n"
        "  DW_FILES_PASSPHRASE  password of the encrypted files (the table caches); default as above\n";
}

// Builds one line of space-separated entries. The server, data folder, view and log target are
// always printed; the rest appear only when set, so a short line means a plain run.
std::string Describe(const Options& o) {
    std::string s;
    s += "server=" + o.server;
    if (!o.content.empty()) s += " content=" + o.content;
    s += " data=" + o.dataDir;
    // The test asks whether a number was given, not whether it is above zero: --frames 0 still
    // prints frames=0.
    if (o.frames) s += " frames=" + std::to_string(*o.frames);
    // to_string writes six decimals, so 1.5 seconds prints as 1.500000; the speed below prints the
    // same way.
    if (o.seconds) s += " seconds=" + std::to_string(*o.seconds);
    if (!o.until.empty()) s += " until=" + o.until;
    s += " view=" + o.view;
    if (o.fast) s += " fast";
    if (o.speed > 0) s += " speed=" + std::to_string(o.speed);
    s += o.logToStderr ? " log=stderr" : " log=off";
    if (o.steps) s += " steps";
    if (!o.answer.empty()) s += " answer=" + o.answer;
    for (const auto& name : o.press) s += " press=" + name;
    // The step count comes from the parsed script, so it shows how many steps were understood, for
    // example script=inline (3 steps).
    if (!o.scriptSource.empty()) s += " script=" + o.scriptSource + " (" + std::to_string(o.script.size()) + " steps)";
    // This option is on by default, so it is the switched-off state that gets printed.
    if (!o.serverCheck) s += " no-server-check";
    if (o.battleKeys) s += " battle-keys";
    if (o.development) s += " development";
    if (o.seed) s += " seed=" + std::to_string(*o.seed);
    return s;
}

} // namespace app
