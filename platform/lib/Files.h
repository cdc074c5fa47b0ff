#pragma once
// Whole-file reads and writes, folders and listings with .NET's File and
// Directory behaviour where callers rely on it (File.Delete of a missing file
// is quiet, File.Move refuses an existing target unless told to overwrite).
//
// Decided:
// - Paths are used exactly as given; nothing here expands "~", globs a path
//   or runs a shell. Only the last component of a listing is a pattern.
// - Delete of a missing file, or of a file whose folder is missing, is not an
//   error (the Mono runtime answers so on Linux).
// - Pattern listings match "*" and "?" against the file name, case-sensitively,
//   with no 8.3 extension quirk ("*.jpg" does not match "a.jpgx"). Results are
//   full paths (folder + "/" + name) sorted by ordinal name, so walks are the
//   same on every machine. Hidden files ("." names) are listed like any other;
//   only GetDirectories can leave hidden folders out.
// - WriteAtomic writes a temporary file ".<name>.<pid>-<n>.tmp" beside the
//   target, fsyncs it, renames it over the target and fsyncs the folder. A
//   crash leaves either the old or the new file whole; the temporary file it
//   may leave is removed by the next WriteAtomic to that target once the
//   process that made it is gone. One writer per target at a time.
// - Text is read with byte-order-mark detection (UTF-8, UTF-16 LE/BE,
//   UTF-32 LE/BE, all returned as UTF-8 without the mark) and written as
//   UTF-8 without a mark; callers that need the mark prepend kUtf8Bom.
// - Failures raise pf::FileNotFoundException, pf::DirectoryNotFoundException
//   or pf::IOException; the message names the path and the OS error text.
// - Files read whole are held to MaxReadAllBytes: a longer one is an
//   IOException, found from its size before anything is read when it is a
//   regular file, and after at most the cap plus one read when it is not (a
//   device such as /dev/zero never ends). TryReadAllBytes takes the cap as a
//   parameter and answers std::nullopt for a longer file.
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace pf {

class Files {
public:
    // A regular file (or anything that is not a folder) exists at the path.
    static bool Exists(const std::string& path);
    static bool DirectoryExists(const std::string& path);

    // Missing file or folder: no error. A folder at the path: pf::IOException.
    static void Delete(const std::string& path);
    // Existing target without overwrite: pf::IOException. Moves across file
    // systems copy then delete.
    static void Move(const std::string& from, const std::string& to, bool overwrite = false);
    static void Copy(const std::string& from, const std::string& to, bool overwrite = false);

    // Creates missing parents too; an existing folder is fine, a file in the
    // way is pf::IOException.
    static void CreateDirectory(const std::string& path);
    // Non-recursive delete of a non-empty folder is pf::IOException.
    static void DeleteDirectory(const std::string& path, bool recursive = false);

    // Path.Combine: a rooted second path wins; empty ones are skipped; one
    // "/" joins the two.
    static std::string Combine(std::string_view first, std::string_view second);
    template <class... Rest>
    static std::string Combine(std::string_view first, std::string_view second, Rest&&... rest) {
        return Combine(Combine(first, second), std::forward<Rest>(rest)...);
    }
    static std::string FileName(std::string_view path);      // text after the last "/"
    static std::string DirectoryName(std::string_view path); // text before the last "/", or ""

    static std::uint64_t Size(const std::string& path);

    // Most bytes the whole-file reads take. Far above any file the client
    // reads whole (bundles checked by CRC are the largest), low enough that an
    // endless or hostile file cannot take the process's memory.
    static inline std::uint64_t MaxReadAllBytes = std::uint64_t{1} << 30;

    static std::vector<std::uint8_t> ReadAllBytes(const std::string& path);
    // The whole file when it holds at most maxBytes bytes, else std::nullopt;
    // a file that cannot be read raises as ReadAllBytes does.
    static std::optional<std::vector<std::uint8_t>> TryReadAllBytes(const std::string& path, std::uint64_t maxBytes);
    static std::string ReadAllText(const std::string& path);
    // Lines split at LF, CR or CR LF; a last line without an end counts, an
    // empty file has no lines.
    static std::vector<std::string> ReadAllLines(const std::string& path);
    // The same lines, each handed to `onLine` as soon as its end is read, so
    // a read error part-way raises after the lines before it. The file is
    // not held whole and has no cap; one line is held to MaxReadAllBytes.
    static void ReadLines(const std::string& path, const std::function<void(const std::string&)>& onLine);

    static void WriteAllBytes(const std::string& path, std::span<const std::uint8_t> bytes);
    static void WriteAllBytes(const std::string& path, std::string_view bytes);
    static void WriteAllText(const std::string& path, std::string_view utf8);
    static void AppendAllText(const std::string& path, std::string_view utf8);

    // Crash-safe replacement of the whole file (see the note above).
    static void WriteAtomic(const std::string& path, std::span<const std::uint8_t> bytes);
    static void WriteAtomic(const std::string& path, std::string_view bytes);

    // Files (not folders) directly in `folder` whose name matches `pattern`.
    // skipMeta leaves out names ending in ".meta" (any case). A missing folder
    // is pf::DirectoryNotFoundException.
    static std::vector<std::string> GetFiles(const std::string& folder, std::string_view pattern = "*",
                                             bool skipMeta = false);
    static std::vector<std::string> GetDirectories(const std::string& folder, bool includeHidden = false);
    // Deletes the matching files; returns how many went. Missing folder: 0.
    static std::size_t DeleteFiles(const std::string& folder, std::string_view pattern);

    // "*" any run of characters (none included), "?" exactly one character
    // (a UTF-8 sequence counts as one), anything else itself.
    static bool MatchesPattern(std::string_view name, std::string_view pattern);

    // Test-only: called after the temporary file is written and synced and
    // before the rename, with the temporary path. Pass nullptr to clear.
    using BeforeRenameHook = void (*)(const std::string& tempPath);
    static void SetBeforeRenameHookForTests(BeforeRenameHook hook);
};

} // namespace pf
