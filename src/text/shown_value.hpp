#pragma once
// A value typed by the user, made safe to show inside one line of a message.

#include <cstddef>
#include <string>
#include <string_view>

namespace velmorand {

// How many characters of a value a message shows before it cuts the rest.
constexpr std::size_t shown_value_characters = 64;

// `value` as one line of printable text: well-formed UTF-8 characters as they
// are, except the control characters (U+0000 to U+001F, U+007F and U+0080 to
// U+009F), which are escaped as "\n", "\r", "\t" or "\xNN" for each of their
// bytes; every byte that is not part of a well-formed UTF-8 character
// (a stray continuation byte, an overlong form, a surrogate, a code point
// above U+10FFFF, a cut sequence) as "\xNN" (two lowercase hexadecimal
// digits); a backslash as "\\", so that the escapes read back unambiguously.
// After `max_characters` characters (a character, escaped or not, counts as
// one, and so does a byte outside any) the rest is replaced by "...". The time is linear in what is
// shown, not in the length of `value`.
std::string shown_value(std::string_view value,
                        std::size_t max_characters = shown_value_characters);

}  // namespace velmorand
