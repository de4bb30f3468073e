#pragma once
// The pieces of the JSON writers (RapidJSON): numbers at full precision (the
// shortest digits that read back as the same double, null when not finite),
// names, texts, flags and nulls, and the sextant sight's group, for the
// writer of one pass and the table (json_report.cpp) and the fix's
// (fix_json.cpp) alike. The writer is a rapidjson::Writer (compact) or a
// rapidjson::PrettyWriter (indented) on a StringBuffer.

#include <rapidjson/prettywriter.h>
#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <string>
#include <string_view>
#include <variant>

#include "report/sextant_fields.hpp"

namespace velmorand::json {

using CompactWriter = rapidjson::Writer<rapidjson::StringBuffer>;
using IndentedWriter = rapidjson::PrettyWriter<rapidjson::StringBuffer>;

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

// A name, whose value the caller then writes. The writer is CompactWriter
// (the table's days) or IndentedWriter (one pass, two blanks an indent).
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

// The sextant sight: each field of sextant_fields by its name, in its order.
template <class W>
void sextant_group(W& w, const SextantSight& sight) {
  w.StartObject();
  for (const SextantField& f : sextant_fields()) {
    const SextantValue v = f.value(sight);
    if (const double* x = std::get_if<double>(&v))
      field(w, f.name, *x);
    else if (const std::string* t = std::get_if<std::string>(&v))
      field(w, f.name, std::string_view(*t));
    else if (const bool* b = std::get_if<bool>(&v))
      field(w, f.name, *b);
    else
      null_field(w, f.name);
  }
  w.EndObject();
}

// The text of a buffer.
inline std::string text_of(const rapidjson::StringBuffer& buffer) {
  return {buffer.GetString(), buffer.GetSize()};
}

}  // namespace velmorand::json
