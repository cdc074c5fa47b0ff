/*
 * Reads the content server's two lists into entries and checks a bundle file against the size and
 * hash the manifest gives. Both parsers split the text into lines and walk them by index, and the
 * first fault throws, so a caller gets a whole list or none. The lines are views into the caller's
 * text, which must outlive them; the entries own copies of their names. VerifyBundleFile instead
 * returns its reason as text, and an empty result means a match.
 */
#include "startup/ZuBundleList.h"

#include <fstream>
#include <limits>
#include <set>

#include "platform/lib/Digest.h"
#include "platform/lib/Exceptions.h"
#include "platform/lib/Files.h"
#include "platform/lib/Format.h"
#include "startup/ZuDataName.h"
#include "startup/ZuDownloadManager.h"

namespace dw {
namespace {

[[noreturn]] void Fail(std::string_view list, std::size_t lineIndex, std::string_view why) {
    throw pf::FormatException(pf::Format("{0} line {1}: {2}", list, lineIndex + 1, why));
}

// Plain decimal digits only, as the lists are written (no sign, no space,
// no culture), within 0 ... max.
std::int64_t ParseCount(std::string_view list, const std::vector<std::string_view>& lines, std::size_t index,
                        std::string_view what, std::int64_t max) {
    if (index >= lines.size()) Fail(list, index, pf::Format("the {0} is missing", what));
    const std::string_view text = lines[index];
    // Needed because the loop below would not run for an empty line and would give 0. Leading
    // zeros are accepted: "007" gives 7.
    if (text.empty()) Fail(list, index, pf::Format("the {0} is empty", what));
    std::int64_t value = 0;
    for (const char c : text) {
        if (c < '0' || c > '9') Fail(list, index, pf::Format("the {0} \"{1}\" is not a decimal number", what, text));
        const int digit = c - '0';
        // Tested before multiplying, so value neither overflows nor passes max. With max
        // 2147483647 and value 214748364, digit 7 gives the limit 214748364 and passes, while
        // digit 8 gives 214748363 and is refused.
        if (value > (max - digit) / 10) Fail(list, index, pf::Format("the {0} \"{1}\" is too large", what, text));
        value = value * 10 + digit;
    }
    return value;
}

std::string_view Line(std::string_view list, const std::vector<std::string_view>& lines, std::size_t index,
                      std::string_view what) {
    if (index >= lines.size()) Fail(list, index, pf::Format("the {0} is missing", what));
    return lines[index];
}

void CheckBundleName(std::string_view list, std::size_t index, std::string_view name) {
    // The slash is tested separately because IsSafeFileName accepts relative paths such as "a/b".
    if (name.find('/') != std::string_view::npos || !ZuDownloadManager::IsSafeFileName(name))
        Fail(list, index, pf::Format("\"{0}\" is not a plain bundle file name", name));
}

} // namespace

// Empty lines in the middle are kept, since the parsers count by index: "a\r\nb\n\nc" gives "a",
// "b", "" and "c".
std::vector<std::string_view> SplitContentLines(std::string_view text) {
    std::vector<std::string_view> lines;
    std::size_t start = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '\n' && text[i] != '\r') continue;
        lines.push_back(text.substr(start, i - start));
        // Steps over the LF of a CR LF pair; otherwise each such end would add an empty line and
        // shift every later index.
        if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
        start = i + 1;
    }
    // Text that ends with a line end adds nothing here: "a\n" is one line, and empty text is none.
    if (start < text.size()) lines.push_back(text.substr(start));
    return lines;
}

std::string WithBundleExtension(std::string_view name) {
    std::string out(name);
    if (out.find(ZuDataName::BUNDLE_TYPE) == std::string::npos) out += ZuDataName::BUNDLE_TYPE;
    return out;
}

std::vector<ZuManifestEntry> ParseBundleManifest(std::string_view text) {
    constexpr std::string_view kList = "Android.txt";
    const auto lines = SplitContentLines(text);
    // Each bundle takes three lines, so a count above the lines there are
    // is refused before anything is reserved for it.
    const std::int64_t count = ParseCount(kList, lines, 0, "bundle count", std::numeric_limits<std::int32_t>::max());
    // The subtraction cannot wrap, because ParseCount has already refused a text without a first
    // line. Seven lines hold (7 - 1) / 3 = 2 bundles, so a count of 3 is refused.
    if (static_cast<std::uint64_t>(count) > (lines.size() - 1) / 3)
        Fail(kList, lines.size(), pf::Format("{0} bundles announced, the lines end after {1}", count,
                                             (lines.size() - 1) / 3));
    std::vector<ZuManifestEntry> entries;
    entries.reserve(static_cast<std::size_t>(count));
    std::set<std::string> seen;
    for (std::int64_t k = 0; k < count; ++k) {
        // Bundle 0 starts at index 1, bundle 1 at index 4, just after the three lines of the one
        // before.
        const std::size_t at = 1 + 3 * static_cast<std::size_t>(k);
        ZuManifestEntry entry;
        entry.name = std::string(Line(kList, lines, at, "bundle name"));
        CheckBundleName(kList, at, entry.name);
        // Compared with the extension added, so "x" and "x.assetbundle" count as the same bundle,
        // though the entry keeps the name as listed.
        if (!seen.insert(WithBundleExtension(entry.name)).second)
            Fail(kList, at, pf::Format("the bundle \"{0}\" is listed twice", entry.name));
        const std::string_view hash = Line(kList, lines, at + 1, "content hash");
        const auto parsed = pf::Hash128::TryParse(hash);
        if (!parsed || !parsed->IsValid()) Fail(kList, at + 1, pf::Format("\"{0}\" is no content hash", hash));
        entry.hash = *parsed;
        entry.size = ParseCount(kList, lines, at + 2, "bundle size", std::numeric_limits<std::int64_t>::max());
        entries.push_back(std::move(entry));
    }
    return entries;
}

std::vector<ZuBundleAssetList> ParseBundleAssetList(std::string_view text) {
    constexpr std::string_view kList = "BundleList.txt";
    const auto lines = SplitContentLines(text);
    std::vector<ZuBundleAssetList> entries;
    std::size_t at = 0;
    while (at < lines.size()) {
        if (lines[at].empty()) {
            ++at;
            continue;
        }
        ZuBundleAssetList entry;
        entry.bundleName = std::string(lines[at]);
        CheckBundleName(kList, at, entry.bundleName);
        const std::int64_t count = ParseCount(kList, lines, at + 1, "asset count", std::numeric_limits<std::int32_t>::max());
        // ParseCount has shown that index at + 1 exists, so at + 2 is at most lines.size() and the
        // unsigned subtraction cannot wrap. It also keeps the loop's indexes within the lines.
        if (static_cast<std::uint64_t>(count) > lines.size() - (at + 2))
            Fail(kList, lines.size(), pf::Format("{0} asset paths announced for \"{1}\", {2} lines follow", count,
                                                 entry.bundleName, lines.size() - (at + 2)));
        for (std::size_t i = 0; i < static_cast<std::size_t>(count); ++i) {
            const std::string_view assetPath = lines[at + 2 + i];
            if (assetPath.find("Assets/") == std::string_view::npos) continue;
            // A slash is certain to be found, as the path contains "Assets/". "Assets/UI/Icon.png"
            // gives "Icon.png"; "Assets/UI/" gives an empty name and is skipped.
            const auto slash = assetPath.find_last_of("/\\");
            const std::string_view fileName = assetPath.substr(slash + 1);
            if (fileName.empty() || fileName.find("FBX") != std::string_view::npos) continue;
            entry.assetNames.emplace_back(fileName);
        }
        // Advances by the announced count, not by the names kept, so skipped paths are passed too.
        // A record at index 5 with 3 paths uses indexes 5 to 9 and the next starts at 10.
        at += 2 + static_cast<std::size_t>(count);
        if (!entry.assetNames.empty()) entries.push_back(std::move(entry));
    }
    return entries;
}

std::string VerifyBundleFile(const std::string& filePath, std::int64_t size, const pf::Hash128& hash) {
    std::ifstream in(filePath, std::ios::binary);
    if (!in) return "the bundle file " + filePath + " cannot be read";
    pf::DigestStream md5(pf::DigestKind::Md5);
    // The file is hashed in pieces, so memory use does not grow with the bundle's size.
    std::vector<char> buffer(64 * 1024);
    std::int64_t total = 0;
    while (in) {
        in.read(buffer.data(), static_cast<std::streamsize>(buffer.size()));
        // The last read usually falls short and puts the stream in a failed state, yet its bytes
        // still count; gcount tells how many there are.
        const std::streamsize got = in.gcount();
        if (got <= 0) break;
        total += got;
        // Past the listed size the hash cannot match: stop reading.
        if (total > size) break;
        md5.Update(std::string_view(buffer.data(), static_cast<std::size_t>(got)));
    }
    // Separates a real read error from the ordinary end of the file, which also ends the loop.
    if (in.bad()) return "the bundle file " + filePath + " cannot be read";
    // Reading stopped early in this case, so total is not the file's full size and the message
    // leaves it out.
    if (total > size) return pf::Format("the bundle is larger than the {0} bytes the manifest lists", size);
    if (total != size) return pf::Format("the bundle has {0} bytes, the manifest lists {1}", total, size);
    const std::string actual = pf::Digest::LowerHex(md5.Final());
    // The comparison is of text, so it relies on both sides writing the hash as lower-case hex.
    if (actual != hash.ToString())
        return pf::Format("the bundle's MD5 {0} is not the manifest's hash {1}", actual, hash.ToString());
    return "";
}

} // namespace dw
