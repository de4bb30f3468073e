/*
 * Builds XML by appending to one string while a stack of names records the open elements. The
 * stack decides what may be written: open pushes, close pops, and empty and text do nothing while
 * it is empty. Start tags go through start_tag, where each value is written according to its kind.
 * take hands over the text so far and leaves the stack alone, so a document can leave in pieces;
 * finish first closes what is still open.
 */
#include "report/svg_writer.hpp"

#include <algorithm>
#include <charconv>
#include <cstdio>

#include "text/utf8.hpp"

namespace velmorand {

void append_px(std::string& out, double px) {
  char buf[320];  // %.2f of the largest double: 309 digits, the sign, the point and two decimals
  const int n = std::snprintf(buf, sizeof buf, "%.2f", px);
  std::string_view s(buf, n > 0 ? static_cast<std::size_t>(n) : 0);
  // Zeros are trimmed only behind a point, which also stops the loop: "100.00" becomes "100." and
  // then "100", keeping the zeros of the whole part.
  if (s.find('.') != std::string_view::npos) {
    while (s.back() == '0') s.remove_suffix(1);
    if (s.back() == '.') s.remove_suffix(1);
  }
  // A small negative such as -0.001 prints as "-0.00" and is trimmed to "-0" before it gets here.
  if (s == "-0") s = "0";
  out += s;
}

void append_whole(std::string& out, long long value) {
  char buf[24];
  const auto r = std::to_chars(buf, buf + sizeof buf, value);
  out.append(buf, r.ptr);
}

void append_xml_escaped(std::string& out, std::string_view text) {
  constexpr std::string_view replacement = "\xef\xbf\xbd";
  std::size_t i = 0;
  while (i < text.size()) {
    const unsigned char c = static_cast<unsigned char>(text[i]);
    if (c < 0x80) {
      switch (c) {
        case '&':
          out += "&amp;";
          break;
        case '<':
          out += "&lt;";
          break;
        case '>':
          out += "&gt;";
          break;
        case '"':
          out += "&quot;";
          break;
        case '\'':
          out += "&apos;";
          break;
        default:
          if (c >= 0x20 || c == '\t' || c == '\n' || c == '\r') out += static_cast<char>(c);
      }
      ++i;
      continue;
    }
    // A length of 0 is taken to mean that no well-formed character begins at this byte.
    const std::size_t length = utf8_length(text.substr(i));
    // U+FFFE and U+FFFF are not characters of XML either.
    bool ok = length > 0;
    // The length test comes before the reads of the next two bytes, so they lie inside the text.
    if (ok && length == 3 && c == 0xef && text[i + 1] == '\xbf' &&
        (text[i + 2] == '\xbe' || text[i + 2] == '\xbf'))
      ok = false;
    if (ok) {
      out.append(text.substr(i, length));
      i += length;
    } else {
      out += replacement;
      // Only one byte is skipped, so scanning resumes at the very next one; the three bytes of
      // U+FFFE give three replacement characters.
      ++i;
    }
  }
}

void XmlName::not_an_xml_name() {}

void SvgValue::append_to(std::string& out) const {
  switch (kind_) {
    case Kind::none:
      break;
    case Kind::px:
      append_px(out, px_);
      break;
    case Kind::whole:
      append_whole(out, whole_);
      break;
    case Kind::text:
      append_xml_escaped(out, text_);
      break;
  }
}

std::string svg_number_list(std::initializer_list<SvgValue> values) {
  std::string out;
  bool first = true;
  for (const SvgValue& v : values) {
    // The skip comes before the blank is added, so a value left out never leaves a doubled or
    // leading blank.
    if (v.none()) continue;
    if (!first) out += ' ';
    first = false;
    v.append_to(out);
  }
  return out;
}

SvgWriter::SvgWriter() {
  out_ = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";
}

// The tag is left without its end, because the caller decides between ">" and "/>".
void SvgWriter::start_tag(XmlName element, SvgAttributes attributes) {
  out_ += '<';
  out_ += element.text();
  for (auto a = attributes.begin(); a != attributes.end(); ++a) {
    // A name given twice keeps its first value (XML allows one).
    if (a->value.none() || std::any_of(attributes.begin(), a, [&](const SvgAttribute& b) {
          // Only earlier attributes that have a value count: x without a value followed by x = 5
          // still writes x="5".
          return !b.value.none() && b.name.text() == a->name.text();
        }))
      continue;
    out_ += ' ';
    out_ += a->name.text();
    out_ += "=\"";
    a->value.append_to(out_);
    out_ += '"';
  }
}

void SvgWriter::open(XmlName element, SvgAttributes attributes) {
  // A refused root is not pushed either, so its children are dropped and its matching close finds
  // an empty stack and does nothing.
  if (open_.empty() && root_written_) return;  // a second root
  root_written_ = true;
  start_tag(element, attributes);
  out_ += ">\n";
  // The stack keeps views, not copies, which works because the names are string literals.
  open_.push_back(element.text());
}

void SvgWriter::close() {
  if (open_.empty()) return;
  out_ += "</";
  out_ += open_.back();
  out_ += ">\n";
  open_.pop_back();
}

void SvgWriter::empty(XmlName element, SvgAttributes attributes) {
  if (!writable()) return;
  start_tag(element, attributes);
  out_ += "/>\n";
}

void SvgWriter::text(XmlName element, SvgAttributes attributes, std::string_view content) {
  if (!writable()) return;
  start_tag(element, attributes);
  out_ += '>';
  // The content and end tag follow on the same line, since a line break here would become part of
  // the element's text.
  append_xml_escaped(out_, content);
  out_ += "</";
  out_ += element.text();
  out_ += ">\n";
}

std::string SvgWriter::take() {
  std::string text;
  // The swap leaves out_ empty, so the next piece starts where this one ended.
  text.swap(out_);
  return text;
}

std::string SvgWriter::finish() {
  while (!open_.empty()) close();
  return take();
}

}  // namespace velmorand
