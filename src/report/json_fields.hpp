#pragma once
// The pieces of the JSON writers, for any RapidJSON writer W (Writer or
// PrettyWriter of a StringBuffer): numbers at full precision, names and
// their values.

#include <rapidjson/writer.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstddef>
#include <string_view>

namespace velmorand::json_fields {

// A number: std::to_chars's shortest digits that read back as the same double
// (the closest of them when several are as short), with ".0" after a whole
// number so that it reads as a real ("65.0"); null when it is not finite.
template <class W>
void number(W& w, double value) {
  if (!std::isfinite(value)) {
    w.Null();
    return;
  }
  char text[32];  // the longest shortest form, -2.2250738585072014e-308, is 24
  char* end = std::to_chars(text, text + 28, value).ptr;
  if (std::none_of(text, end, [](char c) { return c == '.' || c == 'e'; })) {
    *end++ = '.';
    *end++ = '0';
  }
  w.RawValue(text, static_cast<std::size_t>(end - text), rapidjson::kNumberType);
}

// A name, whose value the caller then writes.
template <class W>
void key(W& w, std::string_view name) {
  w.Key(name.data(), static_cast<rapidjson::SizeType>(name.size()));
}

// One name and its value.
template <class W>
void field(W& w, std::string_view name, double value) {
  key(w, name);
  number(w, value);
}

template <class W>
void field(W& w, std::string_view name, std::string_view text) {
  key(w, name);
  w.String(text.data(), static_cast<rapidjson::SizeType>(text.size()));
}

// A string literal is a text, not a flag.
template <class W>
void field(W& w, std::string_view name, const char* text) {
  field(w, name, std::string_view(text));
}

template <class W>
void field(W& w, std::string_view name, bool flag) {
  key(w, name);
  w.Bool(flag);
}

template <class W>
void null_field(W& w, std::string_view name) {
  key(w, name);
  w.Null();
}

}  // namespace velmorand::json_fields
