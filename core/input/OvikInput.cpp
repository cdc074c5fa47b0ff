/*
 * Maps action codes to keys and axes named in binding text and answers what is pressed.
 * LoadSettingFile applies the base file and then the player's stored text, which OvikApplyText
 * splits into lines, codes and units. The result sits in one table shared by the static methods;
 * reaching it through OvikTableInUse hooks Update into the current engine's input phase. Update
 * reads the units once a frame, and GetInput hands out bindings holding the values of the last
 * read.
 */
#include "core/input/OvikInput.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <map>
#include <optional>
#include <unordered_set>

#include "core/app/EngineReset.h"
#include "core/log/ZuLogger.h"
#include "platform/engine/Application.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Input.h"
#include "platform/engine/PlayerPrefs.h"
#include "platform/engine/Time.h"
#include "platform/lib/Files.h"
#include "platform/lib/TextUtil.h"
#include "platform/lib/Utf16.h"

namespace Duskwarden::Input {

namespace {

constexpr float kOvikPressThreshold = 0.1f;
constexpr float kOvikRecentSeconds = 3.0f;
constexpr std::string_view kOvikUtf8Bom = "\xEF\xBB\xBF";

struct OvikTable {
    // A map keeps its elements in place when others are added, which matters because GetInput
    // returns references into it.
    std::map<OvikActionCode, OvikInputManager::OvikInputInternal> keys;
    bool inited = false;
    // The engine whose input phase refreshes the table, and its hook.
    pf::Engine* refreshEngine = nullptr;
    pf::Engine::HookId refreshHook = 0;
};

OvikTable& OvikState() {
    static OvikTable state;
    // Registers the reset callback once, on first use of the table. The callback replaces the
    // table in full, so bindings, inited and the hook's engine start afresh, and references from
    // GetInput no longer hold.
    static const bool resets = [] {
        dw::OnEngineReset([] {
            OvikTable& s = OvikState();
            // A test's ResetForTests keeps the engine and its hooks: take
            // ours off so the next use adds exactly one again.
            if (s.refreshEngine && pf::Engine::Current() == s.refreshEngine)
                s.refreshEngine->RemovePhaseHook(s.refreshHook);
            s = OvikTable{};
        });
        return true;
    }();
    (void)resets;
    return state;
}

// The table, with its refresh hooked into the current engine's frames.
OvikTable& OvikTableInUse() {
    OvikTable& s = OvikState();
    pf::Engine* engine = pf::Engine::Current();
    // Compares engines so that repeated calls add no second hook; after a change of engine the
    // bindings stay and are hooked into the new one. With no current engine the table can be
    // filled, but no hook is added.
    if (engine && s.refreshEngine != engine) {
        s.refreshHook = engine->AddPhaseHook(pf::FramePhase::Input, [] { OvikInputManager::Update(); });
        s.refreshEngine = engine;
    }
    return s;
}

const std::unordered_set<std::string_view>& OvikKeyNames() {
    static const std::unordered_set<std::string_view> names = [] {
        std::unordered_set<std::string_view> out;
        for (const pf::KeyCodeEntry& e : pf::KeyCodeTable()) out.insert(e.name);
        return out;
    }();
    return names;
}

float OvikSignOf(OvikInputManager::AxiType type) { return static_cast<float>(static_cast<std::int32_t>(type)); }

// The axis value now; 0 for an axis the engine no longer defines.
float OvikAxisValue(const std::string& name) { return pf::Input::TryGetAxisRaw(name).value_or(0.0f); }

// Reads one token: +Name is trimmed, its sign taken off, and Name looked up first as a key, then
// as an axis the engine has now. A token matching neither gives nullptr and the callers skip it,
// so axes must be defined before the text is read.
std::shared_ptr<const OvikInputUnit> OvikUnitOf(std::string_view token) {
    const std::string trimmed = pf::Trim(token);
    if (trimmed.empty()) return nullptr;
    const int sign = OvikInputManager::GetAxiType(trimmed.front());
    const auto type = static_cast<OvikInputManager::AxiType>(sign);
    const std::string rest = sign == 0 ? trimmed : trimmed.substr(1);
    if (OvikKeyNames().contains(rest)) return std::make_shared<OvikKeyUnit>(pf::KeyCodeFromName(rest), type);
    if (!rest.empty() && pf::Input::HasAxis(rest)) return std::make_shared<OvikAxiUnit>(rest, type);
    return nullptr;
}

// An action code's exact name, or a decimal number within the code's range,
// taken as the code's value also when no code is declared with it.
std::optional<OvikActionCode> OvikCodeOf(std::string_view left) {
    const std::string name = pf::Trim(left);
    const auto& table = PfEnumTable(OvikActionCode{});
    if (table.IsDefined(std::string_view(name))) return table.FindName(name);
    std::string_view digits = name;
    // std::from_chars takes a minus but no plus, so the plus is removed by hand: +5 reads as 5, -5
    // as -5, and +-5 is refused.
    if (digits.starts_with('+')) {
        digits.remove_prefix(1);
        if (digits.starts_with('-')) return std::nullopt;
    }
    std::int32_t number = 0;
    const auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), number);
    if (digits.empty() || ec != std::errc{} || end != digits.data() + digits.size()) return std::nullopt;
    return static_cast<OvikActionCode>(number);
}

// The units of one line's right part, in token order; empty when they are
// more than `most` (the tokens past the first extra one are not read).
std::optional<std::vector<std::shared_ptr<const OvikInputUnit>>> OvikUnitsOf(std::string_view param,
                                                                            std::size_t most) {
    std::vector<std::shared_ptr<const OvikInputUnit>> units;
    for (std::string_view rest = param;;) {
        const std::size_t comma = rest.find(',');
        if (auto unit = OvikUnitOf(rest.substr(0, comma))) {
            // Counts recognised units, not tokens. With a limit of 2 and three known names, the
            // third returns nullopt; an empty list is not a refusal but a valid binding to
            // nothing.
            if (units.size() == most) return std::nullopt;
            units.push_back(std::move(unit));
        }
        if (comma == std::string_view::npos) return units;
        rest.remove_prefix(comma + 1);
    }
}

// What applying one binding text did: how many lines it bound and, for a
// refused text, why.
struct OvikTextResult {
    std::size_t bound = 0;
    std::string refusal;
    bool valid() const { return refusal.empty(); }
};

// The text is read whole into a table of its own and taken only when every
// line is valid: a text refused at a line binds none of the lines before it.
OvikTextResult OvikApplyText(std::map<OvikActionCode, OvikInputManager::OvikInputInternal>& keys,
                             std::string_view text) {
    OvikTextResult result;
    std::map<OvikActionCode, OvikInputManager::OvikInputInternal> read;
    if (text.size() > OvikInputManager::kMaxTextBytes) {
        result.refusal = "the text is " + std::to_string(text.size()) + " bytes, over the limit of " +
                         std::to_string(OvikInputManager::kMaxTextBytes);
        return result;
    }
    if (text.starts_with(kOvikUtf8Bom)) text.remove_prefix(kOvikUtf8Bom.size());
    std::size_t number = 0;
    while (!text.empty()) {
        const std::size_t end = text.find_first_of("\r\n");
        std::string_view line = text.substr(0, end);
        std::size_t next = end == std::string_view::npos ? text.size() : end + 1;
        // Takes a carriage return with its line feed as one line end, so that line numbers in
        // refusals stay right. If the pair stands at 1 and 2, next moves from 2 to 3. Either
        // character alone also ends a line.
        if (end != std::string_view::npos && text[end] == '\r' && next < text.size() && text[next] == '\n') ++next;
        text.remove_prefix(next);
        ++number;
        const std::string where = "line " + std::to_string(number);
        if (line.size() > OvikInputManager::kMaxLineBytes) {
            result.refusal = where + " is " + std::to_string(line.size()) + " bytes, over the limit of " +
                             std::to_string(OvikInputManager::kMaxLineBytes);
            return result;
        }
        if (const auto comment = line.find("//"); comment != std::string_view::npos) line = line.substr(0, comment);
        const std::size_t equals = line.find('=');
        // A line without exactly one equals sign is skipped, not refused, which lets blank and
        // comment lines pass; it still counts for the line number.
        if (equals == std::string_view::npos || line.find('=', equals + 1) != std::string_view::npos) continue;
        const std::optional<OvikActionCode> code = OvikCodeOf(line.substr(0, equals));
        if (!code) {
            result.refusal = where + " names no action code: \"" + pf::Trim(line.substr(0, equals)) + "\"";
            return result;
        }
        auto units = OvikUnitsOf(line.substr(equals + 1), OvikInputManager::kMaxKeysPerBinding);
        if (!units) {
            result.refusal = where + " binds more than " + std::to_string(OvikInputManager::kMaxKeysPerBinding) +
                             " keys to one action";
            return result;
        }
        // A later line for the same code replaces the earlier one instead of adding to it, while
        // bound counts both.
        read.insert_or_assign(*code, OvikInputManager::OvikInputInternal(std::move(*units)));
        ++result.bound;
    }
    // Codes the text does not name keep their binding; this is how the player's text lies over the
    // base text.
    for (auto& [code, binding] : read) keys.insert_or_assign(code, std::move(binding));
    return result;
}

std::string OvikSignPrefix(OvikInputManager::AxiType axiType) {
    switch (axiType) {
    case OvikInputManager::AxiType::INC: return "+";
    case OvikInputManager::AxiType::DEC: return "-";
    case OvikInputManager::AxiType::NORMAL: break;
    }
    return {};
}

} // namespace

// ---- units ----

std::string OvikKeyUnit::GetKeyCode() const { return pf::KeyCodeName(keyCode); }
std::string OvikKeyUnit::GetKeyToken() const { return OvikSignPrefix(axiType) + GetKeyCode(); }
std::string OvikAxiUnit::GetKeyToken() const { return OvikSignPrefix(axiType) + axiKey; }
// A key bound without a sign can be pressed but adds 0 to the axis value.
float OvikKeyUnit::GetAxi() const { return WinInput::GetKey(keyCode) ? OvikSignOf(axiType) : 0.0f; }
bool OvikKeyUnit::isPressed() const { return WinInput::GetKey(keyCode); }

float OvikAxiUnit::GetAxi() const { return Read().axi; }

bool OvikAxiUnit::isPressed() const { return Read().pressed; }

// One axis value serves both answers. At -0.6 an INC unit gives 0 and not pressed, while DEC and
// NORMAL units give -0.6 and pressed. At 0.05 a NORMAL unit gives 0.05 yet is not pressed, since
// the threshold applies to pressed alone.
OvikInputUnit::Reading OvikAxiUnit::Read() const {
    const float v = OvikAxisValue(axiKey);
    Reading reading;
    switch (axiType) {
    case OvikInputManager::AxiType::INC: reading.axi = std::clamp(v, 0.0f, 1.0f); break;
    case OvikInputManager::AxiType::DEC: reading.axi = std::clamp(v, -1.0f, 0.0f); break;
    case OvikInputManager::AxiType::NORMAL: reading.axi = v; break;
    }
    reading.pressed = axiType == OvikInputManager::AxiType::NORMAL ? std::abs(v) > kOvikPressThreshold
                                                                     : v * OvikSignOf(axiType) > kOvikPressThreshold;
    return reading;
}

bool WinInput::GetKey(pf::KeyCode keyCode) { return pf::Input::GetKey(keyCode); }
bool WinInput::GetKeyDown(pf::KeyCode keyCode) { return pf::Input::GetKeyDown(keyCode); }
bool WinInput::GetKeyFullCover(pf::KeyCode keyCode) { return pf::Input::GetKey(keyCode); }

// ---- bindings ----

OvikInput::OvikInput(const std::vector<std::string>& tokens) {
    for (const std::string& token : tokens)
        if (auto unit = OvikUnitOf(token)) inputUnits.push_back(std::move(unit));
}

std::vector<std::string> OvikInput::GetKeyCodes() const {
    std::vector<std::string> out;
    out.reserve(inputUnits.size());
    for (const auto& unit : inputUnits) out.push_back(unit->GetKeyCode());
    return out;
}

std::vector<std::string> OvikInput::GetKeyTokens() const {
    std::vector<std::string> out;
    out.reserve(inputUnits.size());
    for (const auto& unit : inputUnits) out.push_back(unit->GetKeyToken());
    return out;
}

// After a press at 10 s this holds until just before 13 s. Without everPressed, a binding never
// pressed would be judged by a time no press had set.
bool OvikInput::IsUsedRecently() const { return everPressed && pf::Time::TimeSinceStart() < time + kOvikRecentSeconds; }

void OvikInputManager::OvikInputInternal::BindKey(pf::KeyCode keyCode, AxiType axiType) {
    inputUnits.push_back(std::make_shared<OvikKeyUnit>(keyCode, axiType));
}

void OvikInputManager::OvikInputInternal::BindKey(std::string axisName, AxiType axiType) {
    inputUnits.push_back(std::make_shared<OvikAxiUnit>(std::move(axisName), axiType));
}

void OvikInputManager::OvikInputInternal::Update() {
    // Keeps the last frame's state before the new one is built, so a change between the two can be
    // told. A second call in the same frame would overwrite it and hide the change.
    preKeyState = keyState;
    keyState = false;
    float sum = 0.0f;
    for (const auto& unit : inputUnits) {
        // Every unit is asked, also after one answered.
        const OvikInputUnit::Reading reading = unit->Read();
        if (reading.pressed) keyState = true;
        sum += reading.axi;
    }
    // A held + key and a held - key cancel to 0; two held + keys sum to 2 and are cut to 1.
    axi = std::clamp(sum, -1.0f, 1.0f);
    if (keyState) {
        time = pf::Time::TimeSinceStart();
        everPressed = true;
    }
}

// ---- the table ----

const OvikInput& OvikInputManager::GetInput(OvikActionCode code) {
    // Stands in for codes without a binding, so callers need no null check; it is not in the table
    // and so is not updated.
    static const OvikInput NULL_INPUT;
    const OvikTable& s = OvikTableInUse();
    const auto it = s.keys.find(code);
    return it == s.keys.end() ? NULL_INPUT : it->second;
}

// The limit is the largest possible size, which the list cannot reach, so the optional holds a
// value and may be dereferenced.
OvikInputManager::OvikInputInternal OvikInputManager::ReadKeyParam(std::string_view param) {
    return OvikInputInternal(*OvikUnitsOf(param, std::numeric_limits<std::size_t>::max()));
}

bool OvikInputManager::ParseSettingFile(std::string_view text) {
    return OvikApplyText(OvikTableInUse().keys, text).valid();
}

void OvikInputManager::LoadSettingFile(std::string_view key) {
    constexpr std::string_view kWhere = "[OvikInputManager.LoadSettingFileFromPlayerPrefs] ";
    const std::string basePath = BaseSettingPath();
    // Checked against the limit before it is read whole: a file far over it
    // costs nothing.
    const std::optional<std::vector<std::uint8_t>> baseBytes = pf::Files::TryReadAllBytes(basePath, kMaxTextBytes);
    const std::string baseText = baseBytes ? pf::BytesToText(*baseBytes) : std::string();
    OvikTable& s = OvikTableInUse();
    OvikTextResult base;
    if (baseBytes)
        base = OvikApplyText(s.keys, baseText);
    else
        base.refusal = "the file is over the limit of " + std::to_string(kMaxTextBytes) + " bytes";
    if (!base.valid()) {
        ZuLogger::LogError(std::string(kWhere) + "the base key file \"" + basePath + "\" is refused: " + base.refusal);
        s.inited = false;
    } else if (base.bound == 0) {
        ZuLogger::LogError(std::string(kWhere) + "the base key file \"" + basePath + "\" binds nothing");
    }
    // A refused base text is never stored: it stands in for no player's copy
    // and replaces none.
    const std::string playerText = pf::PlayerPrefs::GetString(key, base.valid() ? baseText : std::string());
    if (playerText.empty()) return;
    // Without a stored copy this is the base text applied again, with the same result. A refused
    // text has changed no binding, so those taken from the base file stay in force.
    if (const OvikTextResult player = OvikApplyText(s.keys, playerText); !player.valid()) {
        if (base.valid()) {
            ZuLogger::SimpleTraceError("failed: the key setting \"" + std::string(key) + "\" is refused (" +
                                       player.refusal + ") and replaced by the base text");
            // Overwrites the refused copy, so the next load does not meet it again.
            pf::PlayerPrefs::SetString(key, baseText);
        } else {
            ZuLogger::SimpleTraceError("failed: the key setting \"" + std::string(key) + "\" is refused (" +
                                       player.refusal + ") and removed, the base text being refused too");
            pf::PlayerPrefs::DeleteKey(key);
        }
    }
    s.inited = true;
}

void OvikInputManager::ClearKeySetting() {
    OvikTable& s = OvikTableInUse();
    s.keys.clear();
    // Declared codes get an empty binding and stay in the table, unlike after Clear, which leaves
    // none; codes bound by an undeclared number are gone.
    for (OvikActionCode code : PfEnumTable(OvikActionCode{}).Values()) s.keys[code] = OvikInputInternal{};
}

int OvikInputManager::GetAxiType(char sign) {
    if (sign == '+') return 1;
    if (sign == '-') return -1;
    return 0;
}

// Renumbers a joystick button by the digit after the name: JoystickButton0 becomes
// JoystickButton16 and JoystickButton4 becomes JoystickButton13. The digit test keeps the index
// within the ten entries of kLayout; names without such a digit come back unchanged.
std::string OvikInputManager::ConvertJoystickIndex(std::string_view keyName) {
    static constexpr std::string_view kButton = "JoystickButton";
    static constexpr int kLayout[10] = {16, 17, 18, 19, 13, 14, 10, 9, 11, 12};
    const auto at = keyName.find(kButton);
    if (at == std::string_view::npos) return std::string(keyName);
    const std::size_t digit = at + kButton.size();
    if (digit >= keyName.size() || keyName[digit] < '0' || keyName[digit] > '9') return std::string(keyName);
    return std::string(kButton) + std::to_string(kLayout[keyName[digit] - '0']);
}

std::string OvikInputManager::BaseSettingPath() {
    return pf::Application::StreamingAssetsPath() + "/BaseKeySetting.dat";
}

const std::vector<std::string>& OvikInputManager::cachedCode() {
    static const std::vector<std::string> names = [] {
        std::vector<std::string> out;
        for (const pf::KeyCodeEntry& e : pf::KeyCodeTable()) out.emplace_back(e.name);
        return out;
    }();
    return names;
}

bool OvikInputManager::inited() { return OvikState().inited; }

// Starts a fresh binding, without the old one's pressed state or time. If no token is recognised,
// the code is bound to nothing.
void OvikInputManager::SetInput(OvikActionCode code, const std::vector<std::string>& tokens) {
    OvikInputInternal binding;
    binding.inputUnits = OvikInput(tokens).inputUnits;
    OvikTableInUse().keys[code] = std::move(binding);
}

void OvikInputManager::Clear() { OvikState().keys.clear(); }

// Runs from the hook in the input phase. It uses OvikState rather than OvikTableInUse, so no hook
// is added while hooks are being run.
void OvikInputManager::Update() {
    for (auto& [code, binding] : OvikState().keys) binding.Update();
}

} // namespace Duskwarden::Input
