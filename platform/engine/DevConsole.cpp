/*
 * Keeps one process-wide console state behind static functions: commands, pre-processors, history,
 * the line being typed and two overlay figures. Text typed in a frame reaches Poll through a hook
 * in the engine's input phase; a finished line goes to Submit, which passes it through the
 * pre-processors and then to a command handler. Output and errors end up in the same capped
 * history. The state outlives an engine, so commands stay registered when another engine is made,
 * while the hook has to be added again.
 */
#include "platform/engine/DevConsole.h"

#include <deque>
#include <exception>
#include <memory>

#include "platform/engine/Engine.h"
#include "platform/engine/Input.h"
#include "platform/engine/Log.h"
#include "platform/lib/Ascii.h"
#include "platform/lib/Exceptions.h"

namespace pf {

namespace {

struct Command {
    std::string name;
    DevConsole::Handler handler;
    std::string help;
};

struct ConsoleState {
    bool enabled = false;
    bool visible = false;
    KeyCode toggleKey = KeyCode::BackQuote;
    std::vector<Command> commands;
    std::vector<DevConsole::Preprocessor> preprocessors;
    std::vector<std::string> history;
    std::string input;
    std::size_t maxHistory = 500;
    std::weak_ptr<int> hookToken;
    int drawCalls = 0;
    std::int64_t allocated = 0;
};

ConsoleState& C() {
    static ConsoleState state;
    return state;
}

// Adds the Poll hook at most once per engine. The hook's lambda owns the token and the state only
// watches it, so the token expires when the engine drops its hooks and the next configuring call
// hooks the new engine. With no engine this does nothing.
void EnsureHook() {
    Engine* engine = Engine::Current();
    if (!engine || !C().hookToken.expired()) return;
    auto token = std::make_shared<int>(0);
    C().hookToken = token;
    engine->AddPhaseHook(FramePhase::Input, [token] { DevConsole::Poll(); });
}

// The pointer goes into the command vector, so registering or removing a command can invalidate
// it.
Command* Find(std::string_view name) {
    for (auto& c : C().commands)
        if (ascii::EqualsIgnoreCase(c.name, name)) return &c;
    return nullptr;
}

void AddLine(std::string line) {
    ConsoleState& s = C();
    s.history.push_back(std::move(line));
    // Drops the oldest lines: with a cap of 500, the 501st line pushes out the first.
    if (s.history.size() > s.maxHistory)
        s.history.erase(s.history.begin(),
                        s.history.begin() + static_cast<std::ptrdiff_t>(s.history.size() - s.maxHistory));
}

std::string_view Trim(std::string_view v) {
    while (!v.empty() && (v.front() == ' ' || v.front() == '\t')) v.remove_prefix(1);
    while (!v.empty() && (v.back() == ' ' || v.back() == '\t' || v.back() == '\r' || v.back() == '\n'))
        v.remove_suffix(1);
    return v;
}

void Report(const char* where, std::exception_ptr error) {
    std::string message = "error";
    // Rethrowing is the only way to reach the message of an exception_ptr; a type not derived from
    // std::exception keeps the text "error".
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& e) {
        message = e.what();
    } catch (...) {
    }
    AddLine(std::string(where) + " failed: " + message);
    LogException(error);
}

// A line cut at its cap may end inside a UTF-8 character; that part goes.
void DropCutCharacter(std::string& line) {
    // Steps back over continuation bytes (10xxxxxx) so that lead - 1 is the index of the last
    // character's first byte.
    std::size_t lead = line.size();
    while (lead > 0 && (static_cast<unsigned char>(line[lead - 1]) & 0xC0) == 0x80) --lead;
    if (lead == 0) {
        line.clear();
        return;
    }
    const auto first = static_cast<unsigned char>(line[lead - 1]);
    // The first byte tells how long the character should be. For a line ending in E2 82, E2 asks
    // for 3 bytes but only 2 are there, so both are cut.
    const std::size_t length = first < 0x80 ? 1 : first >= 0xF0 ? 4 : first >= 0xE0 ? 3 : first >= 0xC0 ? 2 : 1;
    if (line.size() - (lead - 1) < length) line.resize(lead - 1);
}

} // namespace

bool DevConsole::Enabled() { return C().enabled; }

void DevConsole::SetEnabled(bool enabled) {
    C().enabled = enabled;
    if (!enabled) C().visible = false;
    EnsureHook();
}

KeyCode DevConsole::ToggleKey() { return C().toggleKey; }

void DevConsole::SetToggleKey(KeyCode key) {
    C().toggleKey = key;
    EnsureHook();
}

bool DevConsole::Visible() { return C().visible; }

// Keeps the rule that a disabled console is never visible.
void DevConsole::SetVisible(bool visible) { C().visible = visible && C().enabled; }

void DevConsole::RegisterCommand(std::string name, Handler handler, std::string help) {
    if (name.empty() || name.find(' ') != std::string::npos)
        throw ArgumentException("DevConsole: a command name must be one word, got '" + name + "'");
    // A replaced command keeps its place in the order of CommandNames.
    if (Command* c = Find(name)) {
        *c = Command{std::move(name), std::move(handler), std::move(help)};
    } else {
        C().commands.push_back(Command{std::move(name), std::move(handler), std::move(help)});
    }
    EnsureHook();
}

bool DevConsole::UnregisterCommand(std::string_view name) {
    return std::erase_if(C().commands, [&](const Command& c) { return ascii::EqualsIgnoreCase(c.name, name); }) > 0;
}

bool DevConsole::HasCommand(std::string_view name) { return Find(name) != nullptr; }

std::vector<std::string> DevConsole::CommandNames() {
    std::vector<std::string> out;
    for (const auto& c : C().commands) out.push_back(c.name);
    return out;
}

void DevConsole::AddPreprocessor(Preprocessor preprocessor) {
    if (preprocessor) C().preprocessors.push_back(std::move(preprocessor));
}

void DevConsole::ClearPreprocessors() { C().preprocessors.clear(); }

void DevConsole::Submit(const std::string& input) {
    AddLine("> " + input);
    std::string line = input;
    // A pre-processor may add others or commands; walk a copy.
    auto preprocessors = C().preprocessors;
    for (const auto& p : preprocessors) {
        std::optional<std::string> next;
        try {
            next = p(line);
        } catch (...) {
            Report("pre-processor", std::current_exception());
            return;
        }
        if (!next) return;
        line = std::move(*next);
    }
    // For "  give  gold 5 ", rest is "give  gold 5", the name is "give" and the arguments are
    // "gold 5". A blank line stops here, though its echo is already in the history.
    std::string_view rest = Trim(line);
    if (rest.empty()) return;
    std::size_t space = rest.find_first_of(" \t");
    std::string name(rest.substr(0, space));
    std::string arguments(space == std::string_view::npos ? std::string_view{} : Trim(rest.substr(space)));
    Command* command = Find(name);
    if (!command || !command->handler) {
        AddLine("Unknown command: " + name);
        return;
    }
    // Registering a command from the handler may also reallocate the vector, so command must not
    // be used after the call.
    Handler handler = command->handler; // the handler may unregister itself
    try {
        handler(arguments);
    } catch (...) {
        Report(name.c_str(), std::current_exception());
    }
}

// Text without a break adds one line, even when empty, and a closing break adds an empty one:
// "a\n" gives "a" and "".
void DevConsole::Print(std::string_view text) {
    std::size_t start = 0;
    while (true) {
        std::size_t nl = text.find('\n', start);
        std::string_view segment = text.substr(start, nl == std::string_view::npos ? nl : nl - start);
        if (!segment.empty() && segment.back() == '\r') segment.remove_suffix(1);
        AddLine(std::string(segment));
        if (nl == std::string_view::npos) break;
        start = nl + 1;
    }
}

const std::vector<std::string>& DevConsole::History() { return C().history; }
void DevConsole::ClearHistory() { C().history.clear(); }
std::size_t DevConsole::MaxHistory() { return C().maxHistory; }

void DevConsole::SetMaxHistory(std::size_t lines) {
    if (lines == 0) throw ArgumentOutOfRangeException("DevConsole: the history keeps at least one line");
    C().maxHistory = lines;
    auto& h = C().history;
    if (h.size() > lines) h.erase(h.begin(), h.begin() + static_cast<std::ptrdiff_t>(h.size() - lines));
}

const std::string& DevConsole::InputLine() { return C().input; }

void DevConsole::Poll() {
    ConsoleState& s = C();
    if (s.enabled && Input::GetKeyDown(s.toggleKey)) {
        s.visible = !s.visible;
        return; // the key that opens the console types nothing into it
    }
    if (!s.visible) return;
    // Copied: a submitted command may type or toggle on its own.
    const std::string typed = Input::InputString();
    for (const char ch : typed) {
        if (ch == '\n' || ch == '\r') {
            // The input is emptied before Submit, so a handler that reads InputLine does not see
            // its own command. For "\r\n" the second character finds an empty line and submits
            // nothing.
            std::string line = std::move(s.input);
            s.input.clear();
            if (!line.empty()) Submit(line);
        } else if (ch == '\b') {
            // One UTF-8 character: its continuation bytes, then its lead byte.
            while (!s.input.empty() && (static_cast<unsigned char>(s.input.back()) & 0xC0) == 0x80) s.input.pop_back();
            if (!s.input.empty()) s.input.pop_back();
        } else if (static_cast<unsigned char>(ch) >= 0x20 && ch != 0x7F && s.input.size() < MaxInputLength) {
            s.input.push_back(ch);
        }
    }
    DropCutCharacter(s.input);
}

void DevConsole::Reset() {
    // The token is carried over because the engine still holds the hook; losing it would make
    // EnsureHook add a second one, and Poll would run twice a frame.
    std::weak_ptr<int> token = C().hookToken;
    C() = ConsoleState{};
    C().hookToken = token;
}

int RenderStats::DrawCalls() { return C().drawCalls; }
// Negative values are stored as 0. The figure lives in the console state, so DevConsole::Reset
// clears it too.
void RenderStats::SetDrawCalls(int count) { C().drawCalls = count < 0 ? 0 : count; }

std::int64_t Profiler::GetTotalAllocatedMemoryLong() { return C().allocated; }
void Profiler::SetTotalAllocatedMemory(std::int64_t bytes) { C().allocated = bytes < 0 ? 0 : bytes; }

} // namespace pf
