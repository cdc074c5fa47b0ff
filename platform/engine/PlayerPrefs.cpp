/*
 * Holds preferences in one process-wide map that is filled from a JSON file on first use and
 * written back whole. Getters, setters and deletes go through Loaded, which decodes the file or
 * sets a bad one aside and starts empty; changes mark the state dirty. Save encodes the map to the
 * path it was loaded from, and Reset drops everything so that the next use loads again. The state
 * has no lock, so callers must not use it from several threads at once.
 */
#include "platform/engine/PlayerPrefs.h"

#include "platform/engine/Application.h"
#include "platform/engine/Log.h"
#include "platform/lib/Exceptions.h"
#include "platform/lib/Files.h"
#include "platform/lib/Json.h"
#include "platform/lib/Utf16.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <map>
#include <optional>
#include <utility>
#include <vector>
#include <variant>

namespace pf {

namespace {

constexpr std::string_view kFileName = "PlayerPrefs.json";

using PrefValue = std::variant<int, float, std::string>;

struct PrefsState {
    bool loaded = false;
    // Read only by SaveIfLoaded; Save itself writes whether or not this is set.
    bool dirty = false;
    std::string path; // the file the values came from
    // One map for all types is what limits a key to one type. std::less<> allows lookup by
    // string_view without building a string.
    std::map<std::string, PrefValue, std::less<>> values;
};

// Gives the state without loading it. Save, SaveIfLoaded, FilePath and Reset use this directly so
// that they never cause a file read.
PrefsState& State() {
    static PrefsState state;
    return state;
}

std::string CurrentFilePath() { return Files::Combine(Application::PersistentDataPath(), kFileName); }

// JSON has no number for NaN or the infinities, hence the strings. They must match exactly: "nan"
// or a quoted "1.5" throws.
float ParseFloatEntry(const JsonValue& value, const std::string& key) {
    if (value.IsNumber()) return static_cast<float>(value.AsDouble());
    if (value.IsString()) {
        const std::string& text = value.AsString();
        if (text == "NaN") return std::numeric_limits<float>::quiet_NaN();
        if (text == "Infinity") return std::numeric_limits<float>::infinity();
        if (text == "-Infinity") return -std::numeric_limits<float>::infinity();
    }
    throw InvalidDataException("preference \"" + key + "\" is not a float");
}

// Reads the whole file or throws InvalidDataException / JsonException saying
// what is wrong with it.
std::map<std::string, PrefValue, std::less<>> Decode(std::string_view text) {
    // JSON text never holds a raw NUL (not even inside a string), and the
    // parser would take one as the end of its input and pass what follows.
    if (auto nul = text.find('\0'); nul != std::string_view::npos)
        throw InvalidDataException("preference file has a NUL byte at offset " + std::to_string(nul));
    JsonValue root = JsonValue::Parse(text);
    if (!root.IsObject()) throw InvalidDataException("preference file is not a JSON object");
    std::map<std::string, PrefValue, std::less<>> values;
    // A missing section is fine, but an unknown one rejects the whole file: its entries have no
    // place in the map, so the next Save would drop them.
    for (const std::string& section : root.Keys()) {
        if (section != "int" && section != "float" && section != "string")
            throw InvalidDataException("preference file has an unknown section \"" + section + "\"");
        JsonValue entries = root.Get(section);
        if (!entries.IsObject()) throw InvalidDataException("preference section \"" + section + "\" is not an object");
        for (const std::string& key : entries.Keys()) {
            JsonValue value = entries.Get(key);
            PrefValue parsed;
            if (section == "int") {
                if (!value.IsInteger()) throw InvalidDataException("preference \"" + key + "\" is not an integer");
                // Compared in 64 bits before narrowing, so 2147483648 is refused instead of
                // turning into another int.
                const int64_t n = value.AsInt64();
                if (n < std::numeric_limits<int>::min() || n > std::numeric_limits<int>::max())
                    throw InvalidDataException("preference \"" + key + "\" is outside the 32-bit range");
                parsed = static_cast<int>(n);
            } else if (section == "float") {
                parsed = ParseFloatEntry(value, key);
            } else {
                if (!value.IsString()) throw InvalidDataException("preference \"" + key + "\" is not a string");
                parsed = value.AsString();
            }
            // The sections share one map, so a key found under both "int" and "float" fails here
            // as well.
            if (!values.emplace(key, std::move(parsed)).second)
                throw InvalidDataException("preference \"" + key + "\" appears twice");
        }
    }
    return values;
}

// Sorts the entries into sections by the type they hold. All three sections are written even when
// empty, which Decode accepts.
std::string Encode(const std::map<std::string, PrefValue, std::less<>>& values) {
    JsonValue ints = JsonValue::Object(), floats = JsonValue::Object(), strings = JsonValue::Object();
    for (const auto& [key, value] : values) {
        if (const int* i = std::get_if<int>(&value)) {
            ints.Set(key, JsonValue(*i));
        } else if (const float* f = std::get_if<float>(&value)) {
            if (std::isnan(*f)) floats.Set(key, JsonValue("NaN"));
            else if (std::isinf(*f)) floats.Set(key, JsonValue(*f > 0 ? "Infinity" : "-Infinity"));
            else floats.Set(key, JsonValue(*f));
        } else {
            strings.Set(key, JsonValue(std::get<std::string>(value)));
        }
    }
    JsonValue root = JsonValue::Object();
    root.Set("int", std::move(ints));
    root.Set("float", std::move(floats));
    root.Set("string", std::move(strings));
    return root.Dump(JsonFormat::Indented);
}

// The number of a kept-aside copy's name ("<file>.corrupt" is 1,
// "<file>.corrupt.N" is N), or 0 for any other name.
std::uint64_t CorruptCopyNumber(std::string_view name, std::string_view file) {
    const std::string base = std::string(file) + ".corrupt";
    if (name.substr(0, base.size()) != base) return 0;
    std::string_view rest = name.substr(base.size());
    if (rest.empty()) return 1;
    // Needs a dot and 1 to 18 digits without a leading zero; 18 digits cannot overflow 64 bits.
    // ".2" passes and gives 2, while ".02" and "-old" give 0.
    if (rest.size() < 2 || rest.size() > 19 || rest[0] != '.' || rest[1] == '0') return 0;
    std::uint64_t n = 0;
    for (char c : rest.substr(1)) {
        if (c < '0' || c > '9') return 0;
        n = n * 10 + static_cast<std::uint64_t>(c - '0');
    }
    return n;
}

// Moves the file to a name one past the newest kept-aside copy, then removes
// the copies that are no longer among the newest kKeptCorruptCopies. Returns
// the new copy's path.
std::string KeepAside(const std::string& path) {
    const std::string file = Files::FileName(path);
    std::string folder = Files::DirectoryName(path);
    // A bare file name has no directory part, and the listing below needs a folder.
    if (folder.empty()) folder = ".";
    std::vector<std::pair<std::uint64_t, std::string>> copies;
    // Names that only begin alike get number 0 and are left out, so they are neither counted nor
    // deleted.
    for (std::string& other : Files::GetFiles(folder, file + ".corrupt*"))
        if (const std::uint64_t n = CorruptCopyNumber(Files::FileName(other), file))
            copies.emplace_back(n, std::move(other));
    std::uint64_t newest = 0;
    for (const auto& copy : copies) newest = std::max(newest, copy.first);
    const std::uint64_t number = newest + 1;
    const std::string aside = number == 1 ? path + ".corrupt" : path + ".corrupt." + std::to_string(number);
    // Moved before anything is deleted, so a move that throws leaves the older copies in place.
    Files::Move(path, aside);
    for (const auto& [n, other] : copies) {
        // With copies 2, 3 and 4 the new one is 5: the distances are 3, 2 and 1, so only copy 2 is
        // deleted and 3, 4 and 5 remain.
        if (number - n < static_cast<std::uint64_t>(PlayerPrefs::kKeptCorruptCopies)) continue;
        try {
            Files::Delete(other);
        } catch (const IOException& error) {
            LogWarning("Old preferences copy " + other + " could not be removed (" + error.Message() + ")");
        }
    }
    return aside;
}

// The state is filled in only at the end, so an exception on the way leaves loaded false and the
// next call tries again. A missing file counts as a successful load of no values.
PrefsState& Loaded() {
    PrefsState& s = State();
    if (s.loaded) return s;
    const std::string path = CurrentFilePath();
    std::map<std::string, PrefValue, std::less<>> values;
    // Checked first, so that a folder in the file's place is neither read nor moved aside.
    if (Files::DirectoryExists(path))
        throw IOException("preferences file " + path + " is a folder, not a file");
    if (Files::Exists(path)) {
        // Unreadable: IOException reaches the caller.
        std::optional<std::vector<std::uint8_t>> bytes = Files::TryReadAllBytes(path, PlayerPrefs::MaxFileBytes);
        // The read stays outside this try: a file that could not be read must not be treated as
        // corrupt and moved.
        try {
            if (!bytes)
                throw InvalidDataException("preference file is longer than the limit of " +
                                           std::to_string(PlayerPrefs::MaxFileBytes) + " bytes");
            values = Decode(std::string_view(reinterpret_cast<const char*>(bytes->data()), bytes->size()));
        } catch (const Exception& error) {
            // If this throws, loaded stays false, and Save then writes nothing over the file that
            // could not be moved.
            const std::string aside = KeepAside(path);
            LogWarning("Preferences file " + path + " could not be read (" + error.Message() + "); kept as " + aside +
                       " and starting empty");
            values.clear();
        }
    }
    s.values = std::move(values);
    s.path = path;
    s.loaded = true;
    s.dirty = false;
    return s;
}

void RequireText(std::string_view text, const char* what) {
    if (!IsValidUtf8(text)) throw ArgumentException(std::string("preference ") + what + " is not valid UTF-8");
}

// Null both for a missing key and for one of another type, since get_if checks the held type. The
// pointer leads into the map and goes stale once the key is erased or set to another type; the
// getters copy from it at once.
template <class T>
const T* Find(std::string_view key) {
    const auto& values = Loaded().values;
    auto found = values.find(key);
    if (found == values.end()) return nullptr;
    return std::get_if<T>(&found->second);
}

// The key is checked before loading, so a bad key neither reads the file nor changes the state.
// Assigning to an existing entry also replaces its type.
void Store(std::string_view key, PrefValue value) {
    RequireText(key, "key");
    PrefsState& s = Loaded();
    auto found = s.values.find(key);
    if (found != s.values.end()) found->second = std::move(value);
    else s.values.emplace(std::string(key), std::move(value));
    s.dirty = true;
}

} // namespace

// Ignores the type: for a string key this is true while GetInt still gives its default.
bool PlayerPrefs::HasKey(std::string_view key) { return Loaded().values.count(key) != 0; }

std::string PlayerPrefs::GetString(std::string_view key, std::string_view defaultValue) {
    const std::string* value = Find<std::string>(key);
    return value ? *value : std::string(defaultValue);
}
int PlayerPrefs::GetInt(std::string_view key, int defaultValue) {
    const int* value = Find<int>(key);
    return value ? *value : defaultValue;
}
float PlayerPrefs::GetFloat(std::string_view key, float defaultValue) {
    const float* value = Find<float>(key);
    return value ? *value : defaultValue;
}

void PlayerPrefs::SetString(std::string_view key, std::string_view value) {
    RequireText(value, "value");
    Store(key, std::string(value));
}
void PlayerPrefs::SetInt(std::string_view key, int value) { Store(key, value); }
void PlayerPrefs::SetFloat(std::string_view key, float value) { Store(key, value); }

void PlayerPrefs::DeleteKey(std::string_view key) {
    PrefsState& s = Loaded();
    auto found = s.values.find(key);
    // Deleting an absent key leaves dirty alone, so it does not cause a write on quit.
    if (found == s.values.end()) return;
    s.values.erase(found);
    s.dirty = true;
}

void PlayerPrefs::DeleteAll() {
    PrefsState& s = Loaded();
    s.values.clear();
    s.dirty = true;
}

void PlayerPrefs::Save() {
    PrefsState& s = State();
    if (!s.loaded) return; // nothing read or changed: the file is already what it should be
    // Uses the path remembered at load, so values go back to their own file even if the persistent
    // folder has changed since.
    const std::string folder = Files::DirectoryName(s.path);
    if (!folder.empty()) Files::CreateDirectory(folder);
    Files::WriteAtomic(s.path, Encode(s.values));
    // Reached only when the write did not throw, so SaveIfLoaded tries again after a failure.
    s.dirty = false;
}

void PlayerPrefs::SaveIfLoaded() {
    if (State().loaded && State().dirty) Save();
}

// Before loading, the answer follows the current persistent folder; afterwards it stays fixed
// until Reset.
std::string PlayerPrefs::FilePath() {
    const PrefsState& s = State();
    return s.loaded ? s.path : CurrentFilePath();
}

void PlayerPrefs::Reset() { State() = PrefsState{}; }

} // namespace pf
