#pragma once
// Plain key-value preferences as game code uses the engine's
// PlayerPrefs: strings, 32-bit integers and floats under string keys.
//
// Storage: one JSON file, "<PersistentDataPath>/PlayerPrefs.json", read on
// first use and written whole and atomically (temporary file, then rename)
// by Save and by Application::Quit. Layout:
//     {"int": {"k": 1}, "float": {"k2": 0.5}, "string": {"k3": "x"}}
// with non-finite floats written as the strings "NaN", "Infinity" and
// "-Infinity".
//
// Decided:
// - A key holds one type; setting it with another type replaces it. Getting
//   it as another type gives the default (GetInt of a string key), as game
//   code expects.
// - A file that cannot be understood is moved aside as
//   "PlayerPrefs.json.corrupt" (or ".corrupt.2", ".corrupt.3"..., one past
//   the highest number there, so no copy is overwritten), a warning is
//   logged, and the preferences start empty. Only the newest three copies are
//   kept: enough to compare a fault that recurs over a few starts, while a
//   file that goes bad on every start cannot fill the disk. Not understood
//   means: not the JSON layout above, bytes after the JSON (a NUL and then
//   anything: the JSON parser takes a NUL as the end of its input), or longer
//   than MaxFileBytes, found after reading at most that much, so a file that
//   never ends (a link to /dev/zero) is refused quickly. A file that cannot be
//   read at all (a folder in its place, no permission) raises IOException:
//   nothing is moved.
// - Save with nothing ever loaded writes nothing. A failed Save raises
//   IOException and keeps the values in memory, still unsaved.
// - Keys and string values must be valid UTF-8 (ArgumentException).
// - Reset() forgets the in-memory values without saving (a "restart"); the
//   next use reads the file again, from the persistent folder of that moment.
#include <cstdint>
#include <string>
#include <string_view>

namespace pf {

class PlayerPrefs {
public:
    PlayerPrefs() = delete;

    // Longest preferences file read. Far above what string, int and float
    // preferences add up to, small enough to read quickly at every start.
    static inline std::uint64_t MaxFileBytes = std::uint64_t{16} << 20;
    // How many kept-aside corrupt copies remain beside the file.
    static constexpr int kKeptCorruptCopies = 3;

    static bool HasKey(std::string_view key);
    static std::string GetString(std::string_view key, std::string_view defaultValue = "");
    static int GetInt(std::string_view key, int defaultValue = 0);
    static float GetFloat(std::string_view key, float defaultValue = 0.0f);
    static void SetString(std::string_view key, std::string_view value);
    static void SetInt(std::string_view key, int value);
    static void SetFloat(std::string_view key, float value);
    static void DeleteKey(std::string_view key);
    static void DeleteAll();
    static void Save();

    // Saves only when values changed since the last load or save (on quit).
    static void SaveIfLoaded();
    static std::string FilePath();
    static void Reset();
};

} // namespace pf
