#pragma once
// Regular expressions with .NET's Regex interface, run by PCRE2 on UTF-16 so
// that every index and length is in UTF-16 units, as .NET's Regex reports
// them. Input and output text is UTF-8.
//
// Decided:
// - \d, \w, \s and \b are ASCII-only unless RegexOptions::UnicodeClasses is
//   given: "\D" removal must not keep full-width or Arabic-Indic digits in a
//   room code. Case-insensitive matching still folds all of Unicode.
// - The syntax is PCRE2's, which covers what the client writes: lookbehind,
//   lazy quantifiers, named groups (?<n>...) and (?'n'...), \k<n>, \uXXXX,
//   \xHH. Groups are numbered left to right; the runtime numbered named groups
//   after the unnamed ones, so mixing both and reading named ones by number
//   differs. Character-class subtraction and balancing groups are not supported.
// - Every match runs under a backtracking limit: a catastrophic pattern fails
//   with pf::RegexMatchTimeoutException instead of hanging the frame loop.
// - After an empty match the next search starts one character later, so
//   Matches, Replace and Split always finish.
#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/lib/Exceptions.h"

namespace pf {

struct RegexImpl; // the compiled pattern, shared between copies

PF_DECLARE_EXCEPTION(RegexMatchTimeoutException, TimeoutException,
                     "System.Text.RegularExpressions.RegexMatchTimeoutException");

enum class RegexOptions : unsigned {
    None = 0,
    IgnoreCase = 1u << 0,
    Multiline = 1u << 1,  // ^ and $ at every line
    Singleline = 1u << 2, // . matches \n too
    UnicodeClasses = 1u << 3,
};
constexpr RegexOptions operator|(RegexOptions a, RegexOptions b) {
    return static_cast<RegexOptions>(static_cast<unsigned>(a) | static_cast<unsigned>(b));
}
constexpr bool HasOption(RegexOptions set, RegexOptions o) {
    return (static_cast<unsigned>(set) & static_cast<unsigned>(o)) != 0;
}

struct RegexGroup {
    bool success = false;
    std::size_t index = 0;  // UTF-16 units from the start of the input
    std::size_t length = 0; // UTF-16 units
    std::string value;      // UTF-8; empty when the group did not take part
    std::string name;       // the group's name, or its number as text
};

class RegexMatch {
public:
    bool success = false;
    std::size_t index = 0;
    std::size_t length = 0;
    std::string value;
    // groups[0] is the whole match; one entry per group of the pattern.
    std::vector<RegexGroup> groups;

    // A group by number or by name; an unknown one reads as a failed, empty
    // group (as the runtime's Groups indexer gives).
    const RegexGroup& Group(std::size_t number) const;
    const RegexGroup& Group(std::string_view name) const;
};

class Regex {
public:
    // Compiles once. A bad pattern → pf::RegexParseException naming the
    // pattern and the offset (in UTF-16 units) where it went wrong.
    explicit Regex(std::string_view pattern, RegexOptions options = RegexOptions::None);
    ~Regex();
    Regex(const Regex&);
    Regex& operator=(const Regex&);
    Regex(Regex&&) noexcept;
    Regex& operator=(Regex&&) noexcept;

    const std::string& Pattern() const;
    RegexOptions Options() const;
    std::size_t GroupCount() const; // groups without the whole match

    // startAt is in UTF-16 units; past the end → pf::ArgumentOutOfRangeException.
    bool IsMatch(std::string_view input, std::size_t startAt = 0) const;
    RegexMatch Match(std::string_view input, std::size_t startAt = 0) const;
    std::vector<RegexMatch> Matches(std::string_view input, std::size_t startAt = 0) const;

    // Substitutions: $0..$99 and ${number}, ${name}, $$, $&, $`, $', $+, $_.
    // A reference to a group that does not exist stays as written.
    std::string Replace(std::string_view input, std::string_view replacement) const;
    std::string Replace(std::string_view input, const std::function<std::string(const RegexMatch&)>& evaluator) const;
    // Texts between matches; captured groups are included between them, as the runtime does.
    std::vector<std::string> Split(std::string_view input) const;

    // Escapes \, *, +, ?, |, {, [, (, ), ^, $, ., #, white space (Regex.Escape).
    static std::string Escape(std::string_view text);

    // The backtracking budget of one search; tests lower it to show the failure.
    static constexpr unsigned kDefaultMatchLimit = 5'000'000;
    void SetMatchLimit(unsigned limit);

private:
    std::shared_ptr<const RegexImpl> impl_;
    unsigned matchLimit_ = kDefaultMatchLimit;
};

} // namespace pf
