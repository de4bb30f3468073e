#pragma once
// Well-formed UTF-8, as the messages and the chart's XML check it.

#include <cstddef>
#include <string_view>

namespace velmorand {

// The length of the well-formed UTF-8 character at the front of `text`
// (1 to 4), or 0 when `text` is empty or its first byte starts none. The
// ranges of the second byte exclude overlong forms, surrogates and code points
// above U+10FFFF (the Unicode standard's table of well-formed byte sequences).
std::size_t utf8_length(std::string_view text);

}  // namespace velmorand
