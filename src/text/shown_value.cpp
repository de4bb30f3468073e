/*
 * Turns a value into one printable line by consuming it from the front. At each turn utf8_length
 * decides whether a whole character or one malformed byte comes off, so a bad byte costs only
 * itself and decoding resumes at the next.
 */
#include "text/shown_value.hpp"

#include "text/utf8.hpp"

namespace velmorand {

namespace {

constexpr char hex_digits[] = "0123456789abcdef";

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
    // Tested only while input remains, so a value of exactly max_characters gets no "...".
    if (shown == max_characters) {
      out += "...";
      break;
    }
    const std::size_t length = utf8_length(value);
    const unsigned char b0 = static_cast<unsigned char>(value[0]);
    // value[1] is read only when length is 2, which guarantees a second byte.
    const bool control =
        b0 < 0x20 || b0 == 0x7f ||
        (length == 2 && b0 == 0xc2 && static_cast<unsigned char>(value[1]) <= 0x9f);
    if (length == 0) {
      append_escaped_byte(out, b0);
      value.remove_prefix(1);
    } else if (control) {
      // U+0085 becomes "\xc2\x85" yet counts once.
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
