#pragma once
// An SVG (XML 1.0) document written element by element into text that is
// handed on in pieces as it becomes ready. Element and attribute names are
// string literals checked when the program is compiled; every attribute value
// and every text content goes through one escaping; elements are closed by the
// writer, innermost first. Whatever the calls, the text is well-formed XML once
// finish() has been called.
//
// Layout of the text: the XML declaration on the first line, then one element
// a line: "<g id=\"hours\">" alone on its line when it has children, its
// "</g>" on a line of its own; "<line x1=\"1\"/>" when empty;
// "<text x=\"1\">content</text>" for an element of text alone.

#include <concepts>
#include <cstddef>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

namespace velmorand {

// Appends a page coordinate, px: two decimals at most, trailing zeros and
// the point dropped ("64", "12.5", "0.45"), "-0" written "0".
void append_px(std::string& out, double px);

// Appends a whole number in plain decimal digits, "-" in front when negative
// (the chart's plot units).
void append_whole(std::string& out, long long value);

// Appends text as XML character data or an attribute value: & < > " ' as
// entities; control characters other than tab, line feed and return dropped
// (XML 1.0 has no others); each byte that does not begin a well-formed UTF-8
// character, and each byte of U+FFFE and U+FFFF (not characters of XML), as
// U+FFFD. Text that is well-formed UTF-8 without control characters reads
// back as itself.
void append_xml_escaped(std::string& out, std::string_view text);

// The name of an element or an attribute: a string literal of ASCII letters,
// digits, '-', '_', '.' and ':' that begins with a letter, '_' or ':'. A name
// that is not one stops the build.
class XmlName {
 public:
  template <std::size_t N>
  consteval XmlName(const char (&name)[N]) : text_(name, N - 1) {
    if (N < 2) not_an_xml_name();
    for (std::size_t i = 0; i + 1 < N; ++i) {
      const char c = name[i];
      const bool start = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_' || c == ':';
      const bool other = (c >= '0' && c <= '9') || c == '-' || c == '.';
      if (!(start || (i > 0 && other))) not_an_xml_name();
    }
  }
  constexpr std::string_view text() const { return text_; }

 private:
  // Not constexpr: reached while checking a name, it makes the check fail.
  static void not_an_xml_name();
  std::string_view text_;
};

// An attribute's value: a page coordinate in px (a double, append_px), a
// whole number (an integer type, append_whole), text (escaped), or none (the
// default: the attribute is left out). The text is not copied: the value is
// used within the call that writes it.
class SvgValue {
 public:
  SvgValue() = default;
  SvgValue(double px) : kind_(Kind::px), px_(px) {}
  template <std::integral T>
  requires(!std::same_as<T, bool> && !std::same_as<T, char>) SvgValue(T whole)
      : kind_(Kind::whole), whole_(static_cast<long long>(whole)) {}
  SvgValue(std::string_view text) : kind_(Kind::text), text_(text) {}
  SvgValue(const char* text) : kind_(Kind::text), text_(text) {}
  SvgValue(const std::string& text) : kind_(Kind::text), text_(text) {}

  bool none() const { return kind_ == Kind::none; }
  void append_to(std::string& out) const;

 private:
  enum class Kind { none, px, whole, text } kind_ = Kind::none;
  double px_ = 0;
  long long whole_ = 0;
  std::string_view text_;
};

// Values joined by one blank (none left out), for an attribute that holds a
// list of numbers ("0 0 1288 664" of a viewBox).
std::string svg_number_list(std::initializer_list<SvgValue> values);

struct SvgAttribute {
  XmlName name;
  SvgValue value;
};
using SvgAttributes = std::initializer_list<SvgAttribute>;

// The writer. The first element opened is the document's root; an element
// written when no element is open (before the root or after it has been
// closed) is left out, so that the text has one root. An attribute without a
// value (SvgValue{}) is left out; one named twice in one element keeps its
// first value.
class SvgWriter {
 public:
  // The text begins with the XML declaration (version 1.0, UTF-8).
  SvgWriter();

  // A start tag whose children follow; close() ends it.
  void open(XmlName element, SvgAttributes attributes);
  // Ends the element opened last that is still open; nothing when none is.
  void close();
  // An element without content: <name .../>.
  void empty(XmlName element, SvgAttributes attributes);
  // An element whose content is the text alone.
  void text(XmlName element, SvgAttributes attributes, std::string_view content);

  // The elements open, the root's depth 1.
  std::size_t depth() const { return open_.size(); }
  void reserve(std::size_t bytes) { out_.reserve(bytes); }
  // The text written since the last take() (or since the declaration).
  std::string take();
  // The end tags of the elements still open, then what take() returns.
  std::string finish();

 private:
  bool writable() const { return !open_.empty(); }
  void start_tag(XmlName element, SvgAttributes attributes);

  std::string out_;
  std::vector<std::string_view> open_;  // names of the open elements, the root first
  bool root_written_ = false;
};

}  // namespace velmorand
