#pragma once
// EUC-KR (code page 51949) as the client used it: byte counts that limit names
// and messages, and the "what survives this encoding" check.
//
// Decided:
// - The character set is KS X 1001 through glibc's iconv: ASCII is 1 byte;
//   the 2350 Hangul syllables of the code, its hanja, jamo and symbols are 2.
//   Syllables outside the code (똠, 햏, ...) are not mappable: they are not the
//   extended Unified Hangul Code of code page 949.
// - A character the code cannot hold counts as the one byte of "?", the
//   runtime's replacement, and encodes as "?". A supplementary character (an
//   emoji, a surrogate pair in UTF-16) is one "?", not two.
// - Truncating to a byte budget drops whole characters from the end. Dropping
//   one UTF-16 unit at a time, as code over .NET strings does, ends at the
//   same text: a pair costs the same single "?" as its remaining high half, so
//   the half is always dropped as well.
// - Invalid UTF-8 input counts as U+FFFD, i.e. one "?" per bad sequence.
#include <cstddef>
#include <string>
#include <string_view>

namespace pf {

std::size_t EucKrByteCount(std::string_view utf8);
std::string EucKrEncode(std::string_view utf8);
// Bytes that are not valid EUC-KR become U+FFFD.
std::string EucKrDecode(std::string_view bytes);
// The text after a trip through EUC-KR: unmappable characters become "?".
std::string EucKrRoundTrip(std::string_view utf8);
// The longest leading part of the text whose EUC-KR byte count is at most maxBytes.
std::string EucKrTruncate(std::string_view utf8, std::size_t maxBytes);

} // namespace pf
