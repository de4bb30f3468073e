/*
 * Holds the one table of output formats and finds its rows by name or by enum value.
 */
#include "report/formats.hpp"

namespace velmorand {

namespace {

constexpr std::array<FormatRow, 3> formats = {{
    {OutputFormat::text, "text", text_screens_writer, text_table_writer},
    {OutputFormat::json, "json", json_pass_writer, json_table_writer},
    {OutputFormat::csv, "csv", csv_writer, csv_writer},
}};

}  // namespace

std::span<const FormatRow> output_formats() {
  return formats;
}

// The match is exact, case included; the caller must test for null.
const FormatRow* format_named(std::string_view name) {
  for (const FormatRow& f : formats)
    if (f.name == name) return &f;
  return nullptr;
}

// A value without a row falls back to the first, the default.
const FormatRow& format_row(OutputFormat format) {
  for (const FormatRow& f : formats)
    if (f.format == format) return f;
  return formats.front();
}

}  // namespace velmorand
