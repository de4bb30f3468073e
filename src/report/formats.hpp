#pragma once
// The output formats of a run from options, declared once, each behind one
// interface: the text before the first pass (or day), the text of each pass
// (or day), the text after the last. A run hands its passes to the writer of
// its format as they come, and sends the text on as it grows.

#include <array>
#include <memory>
#include <span>
#include <string>
#include <string_view>

#include "navigation/almanac.hpp"

namespace velmorand {

// Which of the three screens a report holds (screens 1, 2 and 3).
using ScreenChoice = std::array<bool, 3>;

// What a run's output is to hold, the same for every pass of the run.
struct ReportChoice {
  ScreenChoice screens{true, true, true};  // one pass: the screens asked for
  EventMethod method = EventMethod::greenwich;
  bool sextant = false;     // the passes reduce a sextant sight
  bool zone_local = false;  // the zone of a table's days follows TZ (it may change)
};

// A writer of one format.
class ReportWriter {
 public:
  virtual ~ReportWriter() = default;
  // Before the first pass, which it is given.
  virtual std::string head(const PassResult& first) = 0;
  // One pass, or one day of a table, in order.
  virtual std::string pass(const PassResult& pass) = 0;
  // After the last.
  virtual std::string tail() = 0;
};

enum class OutputFormat { text, json, csv };

struct FormatRow {
  OutputFormat format;
  std::string_view name;  // the value of --format
  // The writer of one pass, and of a table of days.
  std::unique_ptr<ReportWriter> (*one_pass)(const ReportChoice& choice);
  std::unique_ptr<ReportWriter> (*table)(const ReportChoice& choice);
};

// The formats, the first the default.
std::span<const FormatRow> output_formats();

// The format named `name`, or none.
const FormatRow* format_named(std::string_view name);
const FormatRow& format_row(OutputFormat format);

// The writers of the formats (text_report.cpp, json_report.cpp,
// csv_report.cpp): each described in reports.hpp.
std::unique_ptr<ReportWriter> text_screens_writer(const ReportChoice& choice);
std::unique_ptr<ReportWriter> text_table_writer(const ReportChoice& choice);
std::unique_ptr<ReportWriter> json_pass_writer(const ReportChoice& choice);
std::unique_ptr<ReportWriter> json_table_writer(const ReportChoice& choice);
std::unique_ptr<ReportWriter> csv_writer(const ReportChoice& choice);

}  // namespace velmorand
