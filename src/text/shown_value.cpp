#include "text/shown_value.hpp"

namespace velmorand {

namespace {

constexpr char hex_digits[] = "0123456789abcdef";

// The length of the well-formed UTF-8 character at the front of `text`
// (1 to 4), or 0 when its first byte starts none. The ranges of the second
// byte exclude overlong forms, surrogates and code points above U+10FFFF
// (the Unicode standard's table of well-formed byte sequences).
std::size_t utf8_length(std::string_view text) {
  const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
  const unsigned char b0 = byte(0);
  if (b0 < 0x80) return 1;
  std::size_t length = 0;
  unsigned char low = 0x80, high = 0xbf;  // the range of the second byte
  if (b0 >= 0xc2 && b0 <= 0xdf) {
    length = 2;
  } else if (b0 >= 0xe0 && b0 <= 0xef) {
    length = 3;
    if (b0 == 0xe0) low = 0xa0;
    if (b0 == 0xed) high = 0x9f;
  } else if (b0 >= 0xf0 && b0 <= 0xf4) {
    length = 4;
    if (b0 == 0xf0) low = 0x90;
    if (b0 == 0xf4) high = 0x8f;
  } else {
    return 0;
  }
  if (text.size() < length) return 0;
  if (byte(1) < low || byte(1) > high) return 0;
  for (std::size_t i = 2; i < length; ++i)
    if (byte(i) < 0x80 || byte(i) > 0xbf) return 0;
  return length;
}

void append_escaped_byte(std::string& out, unsigned char b) {
  switch (b) {
    case '\n':
      out += "\\n";
      return;
    case '\r':
      out += "\\r";
      return;
    case '\t':
      out += "\\t";
      return;
    default:
      out += "\\x";
      out += hex_digits[b >> 4];
      out += hex_digits[b & 0xf];
  }
}

}  // namespace

std::string shown_value(std::string_view value, std::size_t max_characters) {
  std::string out;
  std::size_t shown = 0;
  while (!value.empty()) {
    if (shown == max_characters) {
      out += "...";
      break;
    }
    const std::size_t length = utf8_length(value);
    const unsigned char b0 = static_cast<unsigned char>(value[0]);
    const bool control =
        b0 < 0x20 || b0 == 0x7f ||
        (length == 2 && b0 == 0xc2 && static_cast<unsigned char>(value[1]) <= 0x9f);
    if (length == 0) {
      append_escaped_byte(out, b0);
      value.remove_prefix(1);
    } else if (control) {
      for (std::size_t i = 0; i < length; ++i)
        append_escaped_byte(out, static_cast<unsigned char>(value[i]));
      value.remove_prefix(length);
    } else if (b0 == '\\') {
      out += "\\\\";
      value.remove_prefix(1);
    } else {
      out.append(value.substr(0, length));
      value.remove_prefix(length);
    }
    ++shown;
  }
  return out;
}

}  // namespace velmorand
