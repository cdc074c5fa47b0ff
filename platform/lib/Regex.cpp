/*
 * Compiles patterns with PCRE2 and runs searches, replacements and splits over them. Input is
 * converted once per call into a UTF-16 Subject, offsets index that copy, and Slice converts
 * pieces back to UTF-8. The constructor fills a RegexImpl that is read-only from then on and
 * shared by copies of the Regex, while each call makes its own Matcher for the scratch memory
 * PCRE2 writes to. Matches, Replace and Split run on ForEachMatch, which alternates Find and
 * NextStart until the input is used up.
 */
#include "platform/lib/Regex.h"

// Must come before pcre2.h, which uses it to map the plain pcre2_ names to the 16-bit functions.
#define PCRE2_CODE_UNIT_WIDTH 16
#include <pcre2.h>

#include <map>

#include "platform/lib/Utf16.h"

namespace pf {

struct RegexImpl {
    std::string pattern;
    RegexOptions options = RegexOptions::None;
    pcre2_code* code = nullptr;
    std::size_t groupCount = 0;
    std::vector<std::string> names; // by group number; number as text when unnamed
    // Holds group names and also every group number as text, so ${name} and ${2} use one lookup.
    // std::less<> lets a string_view be looked up without building a string.
    std::map<std::string, std::size_t, std::less<>> numbers;

    // Freeing null does nothing, so this also works when compilation failed and code was never
    // set.
    ~RegexImpl() { pcre2_code_free(code); }
};

namespace {

std::string PcreMessage(int code) {
    PCRE2_UCHAR16 buf[256];
    const int n = pcre2_get_error_message(code, buf, sizeof buf / sizeof buf[0]);
    // A negative result means PCRE2 has no text for the code or it did not fit; otherwise n is the
    // length without the closing zero.
    if (n < 0) return "error " + std::to_string(code);
    return Utf16ToUtf8(std::u16string_view(reinterpret_cast<const char16_t*>(buf), static_cast<std::size_t>(n)));
}

// The result points into the caller's text and need not end in a zero, so it must be passed with
// its length and not outlive that text.
PCRE2_SPTR16 Units(std::u16string_view s) { return reinterpret_cast<PCRE2_SPTR16>(s.data()); }

// One search's view of the input.
struct Subject {
    std::u16string units;
    explicit Subject(std::string_view utf8) : units(Utf8ToUtf16(utf8)) {}
    // Both ends are UTF-16 offsets with from <= to; a from beyond the end makes substr throw.
    std::string Slice(std::size_t from, std::size_t to) const {
        return Utf16ToUtf8(std::u16string_view(units).substr(from, to - from));
    }
};

// Owns the match data and limits for searches with one pattern. It can be reused for search after
// search, as ForEachMatch does, but each Find overwrites the previous offsets, so it must not be
// shared between threads.
class Matcher {
public:
    Matcher(const RegexImpl& impl, unsigned limit) : impl_(impl) {
        data_ = pcre2_match_data_create_from_pattern(impl.code, nullptr);
        ctx_ = pcre2_match_context_create(nullptr);
        if (!data_ || !ctx_) {
            // A destructor does not run when its constructor throws, so whichever of the two was
            // created has to be released here.
            Free();
            throw InvalidOperationException("Out of memory for a regular expression match.");
        }
        pcre2_set_match_limit(ctx_, limit);
        pcre2_set_depth_limit(ctx_, limit);
        pcre2_set_heap_limit(ctx_, 64 * 1024); // KiB
    }
    ~Matcher() { Free(); }
    Matcher(const Matcher&) = delete;
    Matcher& operator=(const Matcher&) = delete;

    // Searches from `start`; false when there is no match.
    bool Find(const Subject& s, std::size_t start, RegexMatch& out) {
        // The whole input is passed along with the start offset, not a cut-off tail, so
        // lookbehind, \b and ^ still see the text before start.
        const int rc = pcre2_match(impl_.code, Units(s.units), s.units.size(), start, 0, data_, ctx_);
        if (rc == PCRE2_ERROR_NOMATCH) return false;
        if (rc == PCRE2_ERROR_MATCHLIMIT || rc == PCRE2_ERROR_DEPTHLIMIT || rc == PCRE2_ERROR_HEAPLIMIT)
            throw RegexMatchTimeoutException("The regular expression '" + impl_.pattern +
                                             "' gave up after its backtracking limit (" + PcreMessage(rc) + ").");
        if (rc < 0)
            throw InvalidOperationException("Matching the regular expression '" + impl_.pattern +
                                            "' failed: " + PcreMessage(rc));
        const PCRE2_SIZE* ov = pcre2_get_ovector_pointer(data_);
        const std::size_t pairs = pcre2_get_ovector_count(data_);
        out = RegexMatch{};
        out.groups.resize(impl_.groupCount + 1);
        for (std::size_t g = 0; g <= impl_.groupCount; ++g) {
            RegexGroup& grp = out.groups[g];
            grp.name = impl_.names[g];
            // rc is one more than the highest group that matched. For (a)|(b) on "a" rc is 2, so
            // group 2 is skipped by the rc test; on "b" rc is 3 and group 1 is skipped because its
            // offset is unset. Skipped groups keep their name with success false.
            if (g >= pairs || static_cast<int>(g) >= rc || ov[2 * g] == PCRE2_UNSET) continue;
            grp.success = true;
            grp.index = ov[2 * g];
            // \K can put the start after the end; treat as empty.
            grp.length = ov[2 * g + 1] > ov[2 * g] ? ov[2 * g + 1] - ov[2 * g] : 0;
            grp.value = s.Slice(grp.index, grp.index + grp.length);
        }
        out.success = true;
        out.index = out.groups[0].index;
        out.length = out.groups[0].length;
        out.value = out.groups[0].value;
        return true;
    }

private:
    void Free() {
        pcre2_match_data_free(data_);
        pcre2_match_context_free(ctx_);
        data_ = nullptr;
        ctx_ = nullptr;
    }
    // Only borrowed: the RegexImpl must outlive the Matcher.
    const RegexImpl& impl_;
    pcre2_match_data* data_ = nullptr;
    pcre2_match_context* ctx_ = nullptr;
};

// Where to search after a match: one character on after an empty one.
std::size_t NextStart(const Subject& s, const RegexMatch& m) {
    std::size_t next = m.index + m.length;
    if (m.length == 0) {
        // One past the end fails the start <= size test in ForEachMatch. For x* on "ab" the empty
        // matches at 0, 1 and 2 lead to starts 1, 2 and 3, and 3 ends the loop.
        if (next >= s.units.size()) return s.units.size() + 1; // done
        // Steps over a surrogate pair as a whole, because PCRE2 in UTF mode reports an error for a
        // start offset in the middle of a character.
        next += (IsHighSurrogate(s.units[next]) && next + 1 < s.units.size() && IsLowSurrogate(s.units[next + 1])) ? 2 : 1;
    }
    return next;
}

template <typename Each>
void ForEachMatch(const RegexImpl& impl, unsigned limit, const Subject& s, std::size_t start, Each each) {
    Matcher matcher(impl, limit);
    RegexMatch m;
    // A start equal to the size is still searched, since a pattern such as $ or x* can match at
    // the very end. m is reused, so a callback that wants to keep it must copy it.
    while (start <= s.units.size() && matcher.Find(s, start, m)) {
        each(m);
        start = NextStart(s, m);
    }
}

void CheckStart(const Subject& s, std::size_t startAt) {
    if (startAt > s.units.size())
        throw ArgumentOutOfRangeException("startat " + std::to_string(startAt) +
                                          " is out of range for an input of length " + std::to_string(s.units.size()) +
                                          ".");
}

const RegexGroup& EmptyGroup() {
    // Static, so the reference that RegexMatch::Group returns for an unknown group stays valid.
    static const RegexGroup g;
    return g;
}

// Expands a replacement pattern for one match.
void Substitute(const RegexImpl& impl, const Subject& s, const RegexMatch& m, std::string_view rep,
                std::string& out) {
    // Gives null for a number the pattern does not have, which the digit branch uses to leave the
    // reference as written.
    auto group = [&](std::size_t n) -> const RegexGroup* { return n < m.groups.size() ? &m.groups[n] : nullptr; };
    std::size_t i = 0;
    while (i < rep.size()) {
        const char c = rep[i];
        // A $ that is the last character has nothing to introduce and is copied like ordinary
        // text.
        if (c != '$' || i + 1 >= rep.size()) {
            out.push_back(c);
            ++i;
            continue;
        }
        const char d = rep[i + 1];
        if (d == '$') {
            out.push_back('$');
            i += 2;
        } else if (d == '&') {
            out += m.value;
            i += 2;
        } else if (d == '`') {
            out += s.Slice(0, m.index);
            i += 2;
        } else if (d == '\'') {
            out += s.Slice(m.index + m.length, s.units.size());
            i += 2;
        } else if (d == '_') {
            out += s.Slice(0, s.units.size());
            i += 2;
        } else if (d == '+') {
            // Takes the highest-numbered group, whose value is empty if it took no part. Without
            // capture groups it falls back to the whole match.
            const RegexGroup* g = m.groups.size() > 1 ? &m.groups.back() : &m.groups[0];
            out += g->value;
            i += 2;
        } else if (d >= '0' && d <= '9') {
            // All the digits form the number; one that names no group stays literal.
            std::size_t j = i + 1, n = 0;
            bool overflow = false;
            while (j < rep.size() && rep[j] >= '0' && rep[j] <= '9') {
                // Tested before n grows further, so a long run of digits is flagged well before n
                // could wrap round to a valid group number. After that n is no longer used.
                if (n > 1000000) overflow = true;
                n = n * 10 + static_cast<std::size_t>(rep[j] - '0');
                ++j;
            }
            // With a single group, "$12" stays "$12"; it is not read as group 1 followed by a 2.
            if (overflow || !group(n)) {
                out.append(rep.substr(i, j - i));
                i = j;
                continue;
            }
            out += m.groups[n].value;
            i = j;
        } else if (d == '{') {
            const std::size_t close = rep.find('}', i + 2);
            if (close == std::string_view::npos) {
                // Only the $ is written and skipped here, and likewise for an unknown name below.
                // The text from { on is then read in the normal way, so a valid reference further
                // along is still expanded.
                out.push_back('$');
                ++i;
                continue;
            }
            const std::string_view name = rep.substr(i + 2, close - i - 2);
            const auto it = impl.numbers.find(name);
            if (it == impl.numbers.end()) {
                out.push_back('$');
                ++i;
                continue;
            }
            out += m.groups[it->second].value;
            i = close + 1;
        } else {
            out.push_back('$');
            ++i;
        }
    }
}

} // namespace

// ---- RegexMatch ----------------------------------------------------------------

const RegexGroup& RegexMatch::Group(std::size_t number) const {
    return number < groups.size() ? groups[number] : EmptyGroup();
}

const RegexGroup& RegexMatch::Group(std::string_view name) const {
    // Goes in order of group number, so if several groups share a name the lowest-numbered one is
    // returned, even when another of them matched.
    for (const RegexGroup& g : groups)
        if (g.name == name) return g;
    return EmptyGroup();
}

// ---- Regex -----------------------------------------------------------------------

Regex::Regex(std::string_view pattern, RegexOptions options) {
    auto impl = std::make_shared<RegexImpl>();
    impl->pattern = std::string(pattern);
    impl->options = options;
    uint32_t flags = PCRE2_UTF | PCRE2_DUPNAMES | PCRE2_ALT_BSUX | PCRE2_NEVER_BACKSLASH_C;
    if (HasOption(options, RegexOptions::IgnoreCase)) flags |= PCRE2_CASELESS;
    if (HasOption(options, RegexOptions::Multiline)) flags |= PCRE2_MULTILINE;
    if (HasOption(options, RegexOptions::Singleline)) flags |= PCRE2_DOTALL;
    if (HasOption(options, RegexOptions::UnicodeClasses)) flags |= PCRE2_UCP;

    pcre2_compile_context* cctx = pcre2_compile_context_create(nullptr);
    if (!cctx) throw InvalidOperationException("Out of memory compiling a regular expression.");
    // Only \n ends a line for ^, $ and ., as in the runtime.
    pcre2_set_newline(cctx, PCRE2_NEWLINE_LF);
    const std::u16string units = Utf8ToUtf16(pattern);
    int err = 0;
    PCRE2_SIZE offset = 0;
    impl->code = pcre2_compile(Units(units), units.size(), flags, &err, &offset, cctx);
    // Released before the result is checked, so the throw below leaks nothing; impl itself is
    // freed by its shared_ptr.
    pcre2_compile_context_free(cctx);
    if (!impl->code)
        throw RegexParseException("Invalid pattern '" + impl->pattern + "' at offset " + std::to_string(offset) + ": " +
                                  PcreMessage(err) + ".");

    uint32_t count = 0;
    pcre2_pattern_info(impl->code, PCRE2_INFO_CAPTURECOUNT, &count);
    impl->groupCount = count;
    impl->names.resize(count + 1);
    // Every group starts with its number as its name, and the table loop then overwrites the named
    // ones. For (a)(?<y>b) names becomes "0", "1", "y", and numbers maps y to 2 as well as "0",
    // "1" and "2" to themselves.
    for (std::size_t g = 0; g <= count; ++g) impl->names[g] = std::to_string(g);
    uint32_t nameCount = 0, entrySize = 0;
    PCRE2_SPTR16 table = nullptr;
    pcre2_pattern_info(impl->code, PCRE2_INFO_NAMECOUNT, &nameCount);
    pcre2_pattern_info(impl->code, PCRE2_INFO_NAMEENTRYSIZE, &entrySize);
    pcre2_pattern_info(impl->code, PCRE2_INFO_NAMETABLE, &table);
    for (uint32_t k = 0; k < nameCount; ++k) {
        // Entries have a fixed size in 16-bit units: the group number in the first unit, then the
        // name ending in a zero, which is what the string_view below relies on.
        const PCRE2_SPTR16 entry = table + static_cast<std::size_t>(k) * entrySize;
        const std::size_t number = entry[0];
        std::u16string_view name(reinterpret_cast<const char16_t*>(entry + 1));
        const std::string n = Utf16ToUtf8(name);
        if (number < impl->names.size()) impl->names[number] = n;
        impl->numbers.emplace(n, number); // first of duplicate names wins
    }
    for (std::size_t g = 0; g <= count; ++g) impl->numbers.emplace(std::to_string(g), g);
    impl_ = std::move(impl);
}

Regex::~Regex() = default;
Regex::Regex(const Regex&) = default;
Regex& Regex::operator=(const Regex&) = default;
// A moved-from Regex has no RegexImpl left, so it may only be assigned to or destroyed.
Regex::Regex(Regex&&) noexcept = default;
Regex& Regex::operator=(Regex&&) noexcept = default;

const std::string& Regex::Pattern() const { return impl_->pattern; }
RegexOptions Regex::Options() const { return impl_->options; }
std::size_t Regex::GroupCount() const { return impl_->groupCount; }
// The limit belongs to this object and not to the shared RegexImpl, so changing it leaves existing
// copies alone. Zero is raised to 1.
void Regex::SetMatchLimit(unsigned limit) { matchLimit_ = limit == 0 ? 1 : limit; }

bool Regex::IsMatch(std::string_view input, std::size_t startAt) const { return Match(input, startAt).success; }

RegexMatch Regex::Match(std::string_view input, std::size_t startAt) const {
    const Subject s(input);
    CheckStart(s, startAt);
    Matcher matcher(*impl_, matchLimit_);
    RegexMatch m;
    if (!matcher.Find(s, startAt, m)) {
        // A failed match still gets one named entry per group, so callers can go through groups
        // without checking success first.
        m = RegexMatch{};
        m.groups.resize(impl_->groupCount + 1);
        for (std::size_t g = 0; g <= impl_->groupCount; ++g) m.groups[g].name = impl_->names[g];
    }
    return m;
}

std::vector<RegexMatch> Regex::Matches(std::string_view input, std::size_t startAt) const {
    const Subject s(input);
    CheckStart(s, startAt);
    std::vector<RegexMatch> all;
    ForEachMatch(*impl_, matchLimit_, s, startAt, [&](const RegexMatch& m) { all.push_back(m); });
    return all;
}

std::string Regex::Replace(std::string_view input, std::string_view replacement) const {
    const Subject s(input);
    std::string out;
    std::size_t last = 0;
    ForEachMatch(*impl_, matchLimit_, s, 0, [&](const RegexMatch& m) {
        // last is the end of the previous match, so this copies the untouched text between the
        // two. Replacing \d with "<$0>" in "a1b2" appends "a", "<1>", "b", "<2>" and finally an
        // empty tail.
        out += s.Slice(last, m.index);
        Substitute(*impl_, s, m, replacement, out);
        last = m.index + m.length;
    });
    out += s.Slice(last, s.units.size());
    return out;
}

std::string Regex::Replace(std::string_view input,
                           const std::function<std::string(const RegexMatch&)>& evaluator) const {
    const Subject s(input);
    std::string out;
    std::size_t last = 0;
    ForEachMatch(*impl_, matchLimit_, s, 0, [&](const RegexMatch& m) {
        out += s.Slice(last, m.index);
        // The evaluator's text goes in as it is; a $ in it is not expanded.
        out += evaluator(m);
        last = m.index + m.length;
    });
    out += s.Slice(last, s.units.size());
    return out;
}

std::vector<std::string> Regex::Split(std::string_view input) const {
    const Subject s(input);
    std::vector<std::string> parts;
    std::size_t last = 0;
    ForEachMatch(*impl_, matchLimit_, s, 0, [&](const RegexMatch& m) {
        parts.push_back(s.Slice(last, m.index));
        // Groups that took no part add nothing, so the number of parts can vary from match to
        // match. Splitting "a,b" on (,) gives "a", ",", "b"; with no match at all the result is
        // the whole input as one part.
        for (std::size_t g = 1; g < m.groups.size(); ++g)
            if (m.groups[g].success) parts.push_back(m.groups[g].value);
        last = m.index + m.length;
    });
    parts.push_back(s.Slice(last, s.units.size()));
    return parts;
}

std::string Regex::Escape(std::string_view text) {
    std::string out;
    out.reserve(text.size() + 8);
    // Goes byte by byte, which cannot damage UTF-8: the bytes of a multi-byte character are 0x80
    // or above and match none of the cases.
    for (const char c : text) {
        switch (c) {
        case '\\': case '*': case '+': case '?': case '|': case '{': case '[': case '(': case ')':
        case '^': case '$': case '.': case '#': case ' ':
            out.push_back('\\');
            out.push_back(c);
            break;
        case '\t': out += "\\t"; break;
        case '\n': out += "\\n"; break;
        case '\r': out += "\\r"; break;
        case '\f': out += "\\f"; break;
        default: out.push_back(c);
        }
    }
    return out;
}

} // namespace pf
