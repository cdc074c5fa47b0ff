/*
 * Reads, writes, copies, moves, lists and deletes files through POSIX calls, and maps errno values
 * to exception types that tell a missing file, a missing folder and other I/O failures apart.
 * Whole-file reads go through ReadWhole under a byte cap, while line-by-line reads feed chunks to
 * FilesLineReader, which decodes and splits them as they arrive. Plain writes go through
 * WriteWhole and change the target in place. WriteAtomic instead fills a temporary file beside the
 * target, flushes it, renames it over the target and then syncs the folder, and that order must be
 * kept. The state shared between calls is the rename hook and the counter for temporary names,
 * both atomic.
 */
#include "platform/lib/Files.h"

#include "platform/lib/Ascii.h"
#include "platform/lib/Exceptions.h"
#include "platform/lib/Utf16.h"

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <functional>

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/types.h>
#include <unistd.h>

namespace pf {

namespace {

// Process-wide; WriteAtomic loads it once per write and skips the call while it is null.
std::atomic<Files::BeforeRenameHook> g_beforeRenameHook{nullptr};
// Together with the process id this gives each temporary file its own name, even when several
// threads write the same target. The first number used is 1.
std::atomic<std::uint64_t> g_tempCounter{0};

std::string Quoted(const std::string& path) { return "\"" + path + "\""; }

std::string OsText(int err) { return std::strerror(err); }

// Follows symbolic links, so a link to a folder counts as one. A failed stat for whatever reason,
// lack of permission included, gives false.
bool IsFolder(const std::string& path) {
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

// A bare name such as "a.txt" lies in the current folder, so the answer is "." and can be passed
// to stat or opendir, which an empty string could not. "/a.txt" gives "/".
std::string ParentOf(const std::string& path) {
    std::string parent = Files::DirectoryName(path);
    return parent.empty() ? std::string(".") : parent;
}

// The runtime tells "no such file" apart from "no such folder on the way",
// and callers catch the two separately.
[[noreturn]] void ThrowOpenError(const std::string& path, int err) {
    if (err == ENOENT || err == ENOTDIR) {
        // ENOTDIR already says that a part of the path is not a folder. ENOENT is ambiguous, so
        // the parent is looked up: for "a/b.txt", a missing "a" is a folder error, while an
        // existing "a" means only the file is absent.
        if (err == ENOTDIR || !IsFolder(ParentOf(path)))
            throw DirectoryNotFoundException("Could not find a part of the path " + Quoted(path) + ": " +
                                             OsText(err));
        throw FileNotFoundException("Could not find file " + Quoted(path) + ": " + OsText(err));
    }
    throw IOException("Could not open " + Quoted(path) + ": " + OsText(err));
}

[[noreturn]] void ThrowIo(const std::string& what, const std::string& path, int err) {
    throw IOException(what + " " + Quoted(path) + ": " + OsText(err));
}

// Owns one descriptor and closes it on every way out, exceptions included. Copying is deleted
// because two owners would close the same number twice.
class Fd {
public:
    explicit Fd(int fd) : fd_(fd) {}
    ~Fd() {
        // A failing close goes unnoticed here, so code that has written data calls Close() itself
        // first and checks the result.
        if (fd_ >= 0) ::close(fd_);
    }
    Fd(const Fd&) = delete;
    Fd& operator=(const Fd&) = delete;
    int get() const { return fd_; }
    // close() can report a late write error (NFS, quotas); it must reach the caller.
    int Close() {
        int rc = ::close(fd_);
        // Cleared even when close fails: Linux has released the number by then, and another thread
        // may already have been given it, so the destructor must not close it again. errno is left
        // as close set it for the caller to read.
        fd_ = -1;
        return rc;
    }

private:
    int fd_;
};

// Opened without waiting: a named pipe put where a file belongs would
// otherwise hold the open (and then each read) until a writer came, which
// may be never. Pipes and sockets are refused; a device reads as a file
// (under the read caps, an endless one stops at its cap).
int OpenForRead(const std::string& path) {
    int fd;
    do fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    while (fd < 0 && errno == EINTR);
    if (fd < 0) ThrowOpenError(path, errno);
    struct stat st {};
    // Opening a folder with O_RDONLY succeeds and only the later read would fail, so it is refused
    // here. If fstat itself fails, st stays zeroed and none of the type tests match.
    if (::fstat(fd, &st) == 0 && S_ISDIR(st.st_mode)) {
        ::close(fd);
        throw IOException("Could not read " + Quoted(path) + ": " + OsText(EISDIR));
    }
    if (S_ISFIFO(st.st_mode) || S_ISSOCK(st.st_mode)) {
        ::close(fd);
        throw IOException("Could not read " + Quoted(path) + ": it is a pipe or a socket, not a regular file");
    }
    // Once the type is known, O_NONBLOCK is taken off again, so that reading a device waits for
    // data instead of failing with EAGAIN.
    const int flags = ::fcntl(fd, F_GETFL);
    if (flags >= 0) ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK);
    return fd;
}

// The extra flag decides what becomes of an existing file: O_TRUNC empties it, O_APPEND adds to
// its end and O_EXCL refuses it. Mode 0666 applies only to a newly created file and is narrowed by
// the umask.
int OpenForWrite(const std::string& path, int extraFlags) {
    int fd;
    do fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC | extraFlags, 0666);
    while (fd < 0 && errno == EINTR);
    if (fd < 0) {
        // Saved first, because building the message strings may change errno.
        const int err = errno;
        if (err == EEXIST) throw IOException("The file '" + path + "' already exists.");
        if (err == ENOENT || err == ENOTDIR)
            throw DirectoryNotFoundException("Could not find a part of the path " + Quoted(path) + ": " +
                                             OsText(err));
        ThrowIo("Could not open for writing", path, err);
    }
    return fd;
}

// The whole file, or std::nullopt when it holds more than maxBytes. A
// regular file is judged by its size before anything is read; anything else
// (devices, /proc-like files that report 0) by reading at most maxBytes + 1,
// so an endless one stops there. The size is only a hint for the buffer:
// files can grow or shrink while read.
template <class Container>
std::optional<Container> ReadWhole(const std::string& path, std::uint64_t maxBytes) {
    Fd fd(OpenForRead(path));
    Container out;
    struct stat st {};
    if (::fstat(fd.get(), &st) == 0 && st.st_size > 0) {
        const auto size = static_cast<std::uint64_t>(st.st_size);
        // Only a regular file is refused by its reported size; for other kinds the number need not
        // tell how much can be read.
        if (S_ISREG(st.st_mode) && size > maxBytes) return std::nullopt;
        out.reserve(static_cast<std::size_t>(std::min(size, maxBytes)));
    }
    char chunk[65536];
    for (;;) {
        // Near the cap, one byte past it is asked for: getting it tells a longer file.
        const std::uint64_t left = maxBytes - out.size();
        // With maxBytes 10 and 10 bytes already held, left is 0 and one byte is asked for: getting
        // none means the file fits exactly, getting one means it is too long. left can't wrap
        // below zero, since a read larger than it returns before anything is appended.
        const std::size_t want = left < sizeof chunk ? static_cast<std::size_t>(left) + 1 : sizeof chunk;
        ssize_t n = ::read(fd.get(), chunk, want);
        if (n < 0) {
            if (errno == EINTR) continue;
            ThrowIo("Could not read", path, errno);
        }
        if (n == 0) break;
        if (static_cast<std::uint64_t>(n) > left) return std::nullopt;
        out.insert(out.end(), chunk, chunk + n);
    }
    return out;
}

// For callers without a limit of their own: a file over MaxReadAllBytes becomes an IOException
// here instead of std::nullopt.
template <class Container>
Container ReadCapped(const std::string& path) {
    const std::uint64_t cap = Files::MaxReadAllBytes;
    std::optional<Container> out = ReadWhole<Container>(path, cap);
    if (!out)
        throw IOException("Could not read " + Quoted(path) + ": the file is longer than the limit of " +
                          std::to_string(cap) + " bytes");
    return std::move(*out);
}

// A file's text as its bytes arrive: the mark of its first bytes picks the
// decoding (as BytesToText does for a whole file), and each line goes to the
// callback once its end is read.
class FilesLineReader {
public:
    // Keeps references to both arguments, so the path and the callback must outlive the reader.
    // Call Feed any number of times, then Finish once.
    FilesLineReader(const std::string& path, const std::function<void(const std::string&)>& onLine)
        : path_(path), onLine_(onLine) {}

    void Feed(std::string_view bytes) {
        pending_.append(bytes);
        if (!sniffed_) {
            // The longest byte order marks have four bytes, and FF FE may be UTF-16 or the start
            // of the UTF-32 mark FF FE 00 00, so the choice waits until four bytes are in.
            if (pending_.size() < 4) return;
            Sniff();
        }
        Decode(false);
    }
    void Finish() {
        // A file shorter than four bytes never got past the wait in Feed, so its encoding is
        // chosen here.
        if (!sniffed_) Sniff();
        Decode(true);
        // Delivers a last line that has no line end. "a\n" yields one line, not a second empty
        // one, which agrees with ReadAllLines.
        if (!line_.empty()) Deliver();
    }

private:
    void Sniff() {
        const BomInfo bom = SniffBom(std::string_view(pending_));
        encoding_ = bom.encoding;
        // The mark is dropped before decoding so that it does not turn up at the start of the
        // first line.
        pending_.erase(0, bom.bomLength);
        sniffed_ = true;
    }
    void Decode(bool end) {
        if (encoding_ == TextEncoding::Utf8) {
            // utf8_ is handed each byte once and pending_ is then emptied. Flush waits for the end
            // of the file, because until then a cut-off sequence may still be completed by the
            // next read.
            std::string text = utf8_.Feed(pending_);
            pending_.clear();
            if (end) text += utf8_.Flush();
            Split(text);
            return;
        }
        const bool utf16 = encoding_ == TextEncoding::Utf16LE || encoding_ == TextEncoding::Utf16BE;
        const std::size_t unit = utf16 ? 2 : 4;
        // Only whole code units are decoded before the end: of 7 pending bytes, UTF-16 takes 6 and
        // UTF-32 takes 4, and the rest stays in pending_. At the end everything is taken, a
        // partial unit included.
        std::size_t take = end ? pending_.size() : pending_.size() - pending_.size() % unit;
        if (!end && utf16 && take >= 2) {
            // A high surrogate waits for its low half in the next read.
            const auto high = static_cast<unsigned char>(pending_[take - (encoding_ == TextEncoding::Utf16LE ? 1 : 2)]);
            // The byte examined is the upper half of the last whole unit, which comes last in
            // little endian and first in big endian. For D83D, stored as 3D D8 or D8 3D, it is D8
            // either way, so that unit is held back. At the end nothing is held, as no partner can
            // follow.
            if (high >= 0xD8 && high <= 0xDB) take -= 2;
        }
        const std::string text = DecodeText(std::string_view(pending_).substr(0, take), encoding_);
        pending_.erase(0, take);
        Split(text);
    }
    void Split(std::string_view text) {
        for (const char c : text) {
            // The flag lives across calls because "\r\n" may be split between two reads. "a\r"
            // delivers "a" at once, and the "\n" opening the next piece is then swallowed instead
            // of producing an empty line.
            if (afterCr_) {
                afterCr_ = false;
                if (c == '\n') continue;
            }
            if (c == '\n' || c == '\r') {
                Deliver();
                afterCr_ = c == '\r';
                continue;
            }
            // A line with no end in sight (a device such as /dev/zero) stops at the
            // whole-read cap rather than taking the process's memory.
            if (line_.size() >= Files::MaxReadAllBytes)
                throw IOException("Could not read " + Quoted(path_) + ": a line is longer than the limit of " +
                                  std::to_string(Files::MaxReadAllBytes) + " bytes");
            line_.push_back(c);
        }
    }
    void Deliver() {
        // The callback sees the reader's own buffer, which is cleared right afterwards, so it must
        // copy the line to keep it. With an empty callback the lines are still read and dropped.
        if (onLine_) onLine_(line_);
        line_.clear();
    }

    const std::string& path_;
    const std::function<void(const std::string&)>& onLine_;
    std::string pending_;
    std::string line_;
    bool sniffed_ = false;
    bool afterCr_ = false;
    TextEncoding encoding_ = TextEncoding::Utf8;
    Utf8StreamDecoder utf8_;
};

// write may accept fewer bytes than asked, so the loop goes on from where it stopped: if 60 of 100
// are taken, the next call offers the remaining 40.
void WriteFully(int fd, const char* data, std::size_t size, const std::string& path) {
    while (size > 0) {
        ssize_t n = ::write(fd, data, size);
        if (n < 0) {
            if (errno == EINTR) continue;
            ThrowIo("Could not write", path, errno);
        }
        data += n;
        size -= static_cast<std::size_t>(n);
    }
}

// Works on the target directly, so a failure part way leaves the bytes written so far. Callers
// that need the old or the new content whole use WriteAtomic.
void WriteWhole(const std::string& path, std::string_view bytes, int extraFlags) {
    Fd fd(OpenForWrite(path, extraFlags));
    WriteFully(fd.get(), bytes.data(), bytes.size(), path);
    if (fd.Close() != 0) ThrowIo("Could not write", path, errno);
}

// Makes a view without copying, so the bytes must stay alive while it is used.
std::string_view AsChars(std::span<const std::uint8_t> bytes) {
    return {reinterpret_cast<const char*>(bytes.data()), bytes.size()};
}

bool EndsWithMetaIgnoringCase(std::string_view name) {
    constexpr std::string_view meta = ".meta";
    // Keeps the subtraction below from wrapping for names shorter than the suffix. A file named
    // just ".meta" does count.
    if (name.size() < meta.size()) return false;
    return ascii::EqualsIgnoreCase(name.substr(name.size() - meta.size()), meta);
}

// Length of the UTF-8 character starting at the given index: one byte plus up to three
// continuation bytes of the form 10xxxxxx. C3 A9 gives 2 and an ASCII letter gives 1. Malformed
// text still gives at least 1, so the matcher keeps moving.
std::size_t SequenceLength(std::string_view s, std::size_t at) {
    std::size_t len = 1;
    while (at + len < s.size() && len < 4 && (static_cast<unsigned char>(s[at + len]) & 0xC0) == 0x80) ++len;
    return len;
}

void CheckPattern(std::string_view pattern) {
    if (pattern.find('/') != std::string_view::npos)
        throw ArgumentException("Search pattern must name files in the folder itself, not \"" +
                                std::string(pattern) + "\"");
}

// File stands for whatever is not a folder, so devices and broken links are listed under it too.
enum class EntryKind { File, Folder };

// Entries of one folder of the wanted kind, by name, in ordinal order.
std::vector<std::string> ListNames(const std::string& folder, EntryKind kind) {
    DIR* dir = ::opendir(folder.c_str());
    if (!dir) {
        const int err = errno;
        if (err == ENOENT || err == ENOTDIR)
            throw DirectoryNotFoundException("Could not find a part of the path " + Quoted(folder) + ": " +
                                             OsText(err));
        ThrowIo("Could not list", folder, err);
    }
    std::vector<std::string> names;
    errno = 0;
    while (dirent* e = ::readdir(dir)) {
        std::string name = e->d_name;
        if (name == "." || name == "..") continue;
        bool isFolder;
        // d_type usually saves a stat per entry. Some file systems leave it unknown, and a link
        // has to be judged by its target, so those two are looked up: a link to a folder is a
        // folder, a broken one is a file.
        if (e->d_type == DT_DIR) isFolder = true;
        else if (e->d_type == DT_UNKNOWN || e->d_type == DT_LNK) isFolder = IsFolder(folder + "/" + name);
        else isFolder = false;
        if (isFolder == (kind == EntryKind::Folder)) names.push_back(std::move(name));
    }
    ::closedir(dir);
    // readdir promises no order. Sorting by bytes makes results repeatable, with "B" ahead of "a".
    std::sort(names.begin(), names.end());
    return names;
}

std::string JoinFolder(const std::string& folder, const std::string& name) {
    if (!folder.empty() && folder.back() == '/') return folder + name;
    return folder + "/" + name;
}

// A temporary file of an atomic write whose writer died before the rename.
// Only files of processes that are gone are removed, so a second process
// writing the same file at the same moment keeps its own.
bool IsStrayTemp(std::string_view entry, std::string_view prefix) {
    constexpr std::string_view suffix = ".tmp";
    // The length test demands at least one character between prefix and suffix, and so also keeps
    // the substr arithmetic below from wrapping.
    if (entry.size() <= prefix.size() + suffix.size() || entry.substr(0, prefix.size()) != prefix ||
        entry.substr(entry.size() - suffix.size()) != suffix)
        return false;
    std::string_view middle = entry.substr(prefix.size(), entry.size() - prefix.size() - suffix.size());
    auto dash = middle.find('-');
    // For ".save.123-4.tmp" with prefix ".save." the middle is "123-4" and dash is 3. Both sides
    // must be non-empty, and the process id may have at most nine digits, so it fits pid_t and
    // stol can't overflow.
    if (dash == std::string_view::npos || dash == 0 || dash + 1 == middle.size() || dash > 9) return false;
    auto digits = [](std::string_view s) {
        return std::all_of(s.begin(), s.end(), ascii::IsDigit);
    };
    if (!digits(middle.substr(0, dash)) || !digits(middle.substr(dash + 1))) return false;
    const pid_t pid = static_cast<pid_t>(std::stol(std::string(middle.substr(0, dash))));
    // A file with this process's own id may belong to another thread that is still writing it.
    if (pid == ::getpid()) return false;
    // Signal 0 delivers nothing and only tests whether the process exists. ESRCH alone proves it
    // is gone; EPERM means it runs under another user, so its file stays.
    return ::kill(pid, 0) != 0 && errno == ESRCH;
}

void RemoveStrayTemps(const std::string& folder, const std::string& name) {
    DIR* dir = ::opendir(folder.c_str());
    if (!dir) return; // the write itself reports why the folder is unusable
    const std::string prefix = "." + name + ".";
    std::vector<std::string> strays;
    while (dirent* e = ::readdir(dir))
        if (IsStrayTemp(e->d_name, prefix)) strays.emplace_back(e->d_name);
    ::closedir(dir);
    // Removal waits until the listing is closed, so the folder does not change while it is being
    // read. A failed unlink is ignored, since clean-up must not stop the write.
    for (const auto& s : strays) ::unlink(JoinFolder(folder, s).c_str());
}

// Syncing a file covers its contents, not the folder entry naming it; this flushes the entry so
// that the rename survives a crash.
void SyncFolder(const std::string& folder) {
    // Best effort: the rename has happened; some file systems refuse to sync
    // a folder, and that must not turn a finished write into a failure.
    int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

} // namespace

// True for whatever is not a folder, devices included. A broken link gives false, because stat
// looks at its target.
bool Files::Exists(const std::string& path) {
    struct stat st {};
    return !path.empty() && ::stat(path.c_str(), &st) == 0 && !S_ISDIR(st.st_mode);
}

bool Files::DirectoryExists(const std::string& path) { return !path.empty() && IsFolder(path); }

void Files::Delete(const std::string& path) {
    if (path.empty()) throw ArgumentException("The path is empty.");
    if (::unlink(path.c_str()) == 0) return;
    const int err = errno;
    // A file that is already gone counts as deleted, and so does one whose folder is missing.
    if (err == ENOENT || err == ENOTDIR) return;
    // Linux reports EISDIR for a folder, but POSIX names EPERM, so the path is looked at as well.
    if (err == EISDIR || IsFolder(path)) throw IOException("Cannot delete " + Quoted(path) + ": it is a folder");
    ThrowIo("Could not delete", path, err);
}

void Files::Move(const std::string& from, const std::string& to, bool overwrite) {
    struct stat st {};
    // Checking the source first gives it its own error, which lets a later ENOENT from the rename
    // be reported against the target's path.
    if (::stat(from.c_str(), &st) != 0) ThrowOpenError(from, errno);
    if (S_ISDIR(st.st_mode)) throw IOException("Cannot move " + Quoted(from) + " as a file: it is a folder");
    if (IsFolder(to)) throw IOException("Cannot move onto " + Quoted(to) + ": it is a folder");

    int rc;
    if (overwrite) {
        rc = ::rename(from.c_str(), to.c_str());
    } else {
        // The kernel checks for the target and renames in a single step, failing with EEXIST when
        // the target is there.
        rc = ::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE);
        if (rc != 0 && (errno == EINVAL || errno == ENOSYS)) {
            // File systems without no-replace renames: check, then rename.
            if (Exists(to)) throw IOException("The file '" + to + "' already exists.");
            rc = ::rename(from.c_str(), to.c_str());
        }
    }
    if (rc == 0) return;
    const int err = errno;
    if (err == EEXIST) throw IOException("The file '" + to + "' already exists.");
    // A rename can't cross file systems, so the contents are copied and the source is deleted
    // after the copy has closed without error. If Copy throws, the source is still in place.
    if (err == EXDEV) {
        Copy(from, to, overwrite);
        Delete(from);
        return;
    }
    if (err == ENOENT || err == ENOTDIR)
        throw DirectoryNotFoundException("Could not find a part of the path " + Quoted(to) + ": " + OsText(err));
    throw IOException("Could not move " + Quoted(from) + " to " + Quoted(to) + ": " + OsText(err));
}

void Files::Copy(const std::string& from, const std::string& to, bool overwrite) {
    Fd in(OpenForRead(from));
    if (IsFolder(to)) throw IOException("Cannot copy onto " + Quoted(to) + ": it is a folder");
    // Opening the target with truncation would empty the source first.
    struct stat src {}, dst {};
    // Device and inode identify the file itself, so this also catches a hard link, a symbolic link
    // or another spelling of the same path.
    if (::fstat(in.get(), &src) == 0 && ::stat(to.c_str(), &dst) == 0 && src.st_dev == dst.st_dev &&
        src.st_ino == dst.st_ino)
        throw IOException("Cannot copy " + Quoted(from) + " onto itself (" + Quoted(to) + ")");
    // Without overwrite, O_EXCL makes an existing target fail at the open, before anything is
    // written. A new target gets default permissions, not those of the source.
    Fd out(OpenForWrite(to, overwrite ? O_TRUNC : O_EXCL));
    char chunk[65536];
    for (;;) {
        ssize_t n = ::read(in.get(), chunk, sizeof chunk);
        if (n < 0) {
            if (errno == EINTR) continue;
            ThrowIo("Could not read", from, errno);
        }
        if (n == 0) break;
        WriteFully(out.get(), chunk, static_cast<std::size_t>(n), to);
    }
    if (out.Close() != 0) ThrowIo("Could not write", to, errno);
}

void Files::CreateDirectory(const std::string& path) {
    if (path.empty()) throw ArgumentException("The path is empty.");
    std::error_code ec;
    std::filesystem::create_directories(path, ec);
    // Judged by the outcome and not by ec: a folder that already existed, or that another process
    // made meanwhile, is a success.
    if (IsFolder(path)) return;
    throw IOException("Could not create the folder " + Quoted(path) + ": " +
                      (ec ? ec.message() : std::string("a file is in the way")));
}

void Files::DeleteDirectory(const std::string& path, bool recursive) {
    if (!IsFolder(path))
        throw DirectoryNotFoundException("Could not find a part of the path " + Quoted(path) + ": " +
                                         OsText(ENOENT));
    if (recursive) {
        std::error_code ec;
        std::filesystem::remove_all(path, ec);
        if (ec) throw IOException("Could not delete the folder " + Quoted(path) + ": " + ec.message());
        return;
    }
    // rmdir removes only an empty folder; one with entries in it ends as an IOException.
    if (::rmdir(path.c_str()) != 0) ThrowIo("Could not delete the folder", path, errno);
}

std::string Files::Combine(std::string_view first, std::string_view second) {
    if (second.empty()) return std::string(first);
    // An absolute second path replaces the first: "a" and "/b" give "/b", while "a" or "a/" with
    // "b" gives "a/b".
    if (first.empty() || second.front() == '/') return std::string(second);
    std::string out(first);
    if (out.back() != '/') out += '/';
    out += second;
    return out;
}

// A path ending in a slash gives an empty name, which WriteAtomic relies on to refuse "dir/".
std::string Files::FileName(std::string_view path) {
    auto slash = path.rfind('/');
    return std::string(slash == std::string_view::npos ? path : path.substr(slash + 1));
}

std::string Files::DirectoryName(std::string_view path) {
    auto slash = path.rfind('/');
    if (slash == std::string_view::npos) return {};
    // The root keeps its slash: "/a" gives "/", whereas cutting before the slash would leave
    // nothing and look like a bare name.
    if (slash == 0) return "/";
    return std::string(path.substr(0, slash));
}

std::uint64_t Files::Size(const std::string& path) {
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0) ThrowOpenError(path, errno);
    if (S_ISDIR(st.st_mode)) throw FileNotFoundException("Could not find file " + Quoted(path) + ": it is a folder");
    return static_cast<std::uint64_t>(st.st_size);
}

std::vector<std::uint8_t> Files::ReadAllBytes(const std::string& path) {
    return ReadCapped<std::vector<std::uint8_t>>(path);
}

// std::nullopt means only that the file is longer than maxBytes; a missing or unreadable file
// still throws.
std::optional<std::vector<std::uint8_t>> Files::TryReadAllBytes(const std::string& path, std::uint64_t maxBytes) {
    return ReadWhole<std::vector<std::uint8_t>>(path, maxBytes);
}

std::string Files::ReadAllText(const std::string& path) { return BytesToText(ReadCapped<std::string>(path)); }

std::vector<std::string> Files::ReadAllLines(const std::string& path) {
    const std::string text = ReadAllText(path);
    std::vector<std::string> lines;
    std::size_t start = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '\n' && text[i] != '\r') continue;
        lines.emplace_back(text, start, i - start);
        // Takes "\r\n" as one line end, so "a\r\nb" gives "a" and "b" with no empty line between
        // them.
        if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
        start = i + 1;
    }
    if (start < text.size()) lines.emplace_back(text, start);
    return lines;
}

// Holds one chunk and the current line instead of the whole file. The callback runs while the file
// is open, and may have received lines before a later read fails.
void Files::ReadLines(const std::string& path, const std::function<void(const std::string&)>& onLine) {
    Fd fd(OpenForRead(path));
    FilesLineReader reader(path, onLine);
    char chunk[65536];
    for (;;) {
        const ssize_t n = ::read(fd.get(), chunk, sizeof chunk);
        if (n < 0) {
            if (errno == EINTR) continue;
            ThrowIo("Could not read", path, errno);
        }
        if (n == 0) break;
        reader.Feed(std::string_view(chunk, static_cast<std::size_t>(n)));
    }
    reader.Finish();
}

void Files::WriteAllBytes(const std::string& path, std::span<const std::uint8_t> bytes) {
    WriteWhole(path, AsChars(bytes), O_TRUNC);
}

void Files::WriteAllBytes(const std::string& path, std::string_view bytes) { WriteWhole(path, bytes, O_TRUNC); }

void Files::WriteAllText(const std::string& path, std::string_view utf8) { WriteWhole(path, utf8, O_TRUNC); }

// With O_APPEND each write lands at the file's end as it is at that moment. A missing file is
// created.
void Files::AppendAllText(const std::string& path, std::string_view utf8) { WriteWhole(path, utf8, O_APPEND); }

void Files::WriteAtomic(const std::string& path, std::span<const std::uint8_t> bytes) {
    WriteAtomic(path, AsChars(bytes));
}

void Files::WriteAtomic(const std::string& path, std::string_view bytes) {
    const std::string name = FileName(path);
    if (name.empty() || name == "." || name == "..")
        throw ArgumentException("An atomic write needs a file name, not " + Quoted(path));
    if (IsFolder(path)) throw IOException("Cannot write " + Quoted(path) + ": it is a folder");
    const std::string folder = ParentOf(path);
    if (!IsFolder(folder))
        throw DirectoryNotFoundException("Could not find a part of the path " + Quoted(path) + ": " +
                                         OsText(ENOENT));
    RemoveStrayTemps(folder, name);

    // The temporary file sits in the target's own folder because a rename replaces atomically only
    // within one file system. For "save.dat" the name is like ".save.dat.123-1.tmp", the form
    // IsStrayTemp recognises, so the two must change together.
    const std::string temp = JoinFolder(folder, "." + name + "." + std::to_string(::getpid()) + "-" +
                                                    std::to_string(g_tempCounter.fetch_add(1) + 1) + ".tmp");
    {
        Fd fd(OpenForWrite(temp, O_EXCL));
        try {
            WriteFully(fd.get(), bytes.data(), bytes.size(), temp);
            // The data must reach the disk before the rename; otherwise a crash could leave the
            // final name on an empty or partial file.
            if (::fsync(fd.get()) != 0) ThrowIo("Could not flush", temp, errno);
            if (fd.Close() != 0) ThrowIo("Could not write", temp, errno);
        } catch (...) {
            ::unlink(temp.c_str());
            throw;
        }
    }
    // Here the temporary file is complete and closed and the target still untouched. A hook that
    // throws leaves both as they are.
    if (auto hook = g_beforeRenameHook.load()) hook(temp);
    // Readers opening the path get either the old file or the new one, never a mixture.
    if (::rename(temp.c_str(), path.c_str()) != 0) {
        const int err = errno;
        ::unlink(temp.c_str());
        throw IOException("Could not replace " + Quoted(path) + ": " + OsText(err));
    }
    SyncFolder(folder);
}

std::vector<std::string> Files::GetFiles(const std::string& folder, std::string_view pattern, bool skipMeta) {
    CheckPattern(pattern);
    std::vector<std::string> out;
    for (auto& name : ListNames(folder, EntryKind::File)) {
        if (skipMeta && EndsWithMetaIgnoringCase(name)) continue;
        if (MatchesPattern(name, pattern)) out.push_back(JoinFolder(folder, name));
    }
    return out;
}

std::vector<std::string> Files::GetDirectories(const std::string& folder, bool includeHidden) {
    std::vector<std::string> out;
    for (auto& name : ListNames(folder, EntryKind::Folder)) {
        // Names from ListNames are never empty, so front() is valid.
        if (!includeHidden && name.front() == '.') continue;
        out.push_back(JoinFolder(folder, name));
    }
    return out;
}

std::size_t Files::DeleteFiles(const std::string& folder, std::string_view pattern) {
    CheckPattern(pattern);
    if (!IsFolder(folder)) return 0;
    std::size_t deleted = 0;
    for (const auto& path : GetFiles(folder, pattern)) {
        // A file that someone else removed after the listing is passed over and not counted.
        // Another failure stops the loop, with the earlier files already deleted.
        if (::unlink(path.c_str()) == 0) ++deleted;
        else if (errno != ENOENT) ThrowIo("Could not delete", path, errno);
    }
    return deleted;
}

bool Files::MatchesPattern(std::string_view name, std::string_view pattern) {
    // Greedy match with one back-track point: the last "*" seen takes one
    // more character each time the rest fails, which is linear per star.
    std::size_t n = 0, p = 0;
    std::size_t starP = std::string_view::npos, starN = 0;
    while (n < name.size()) {
        if (p < pattern.size() && pattern[p] == '*') {
            starP = p++;
            starN = n;
        } else if (p < pattern.size() && pattern[p] == '?') {
            // "?" takes a whole UTF-8 character, not one byte, so it matches "é" as it does "e".
            n += SequenceLength(name, n);
            ++p;
        } else if (p < pattern.size() && pattern[p] == name[n]) {
            ++n;
            ++p;
        } else if (starP != std::string_view::npos) {
            // For "aab" against "*ab", the star first takes nothing, "a" matches, and "b" fails on
            // the second "a". The star then takes one character and matching resumes at index 1,
            // where "ab" fits.
            starN += SequenceLength(name, starN);
            n = starN;
            p = starP + 1;
        } else {
            return false;
        }
    }
    while (p < pattern.size() && pattern[p] == '*') ++p;
    // Stars left over match nothing at all, so "a*" accepts "a"; another leftover character means
    // the name was too short. An empty pattern matches only an empty name.
    return p == pattern.size();
}

// Applies to later atomic writes on all threads; passing null turns it off.
void Files::SetBeforeRenameHookForTests(BeforeRenameHook hook) { g_beforeRenameHook.store(hook); }

} // namespace pf
