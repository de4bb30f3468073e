#include "app/sight_log_reader.hpp"

#include <csv.h>

#include <array>
#include <cctype>
#include <optional>

#include "app/dialog.hpp"
#include "app/option_table.hpp"
#include "app/option_values.hpp"
#include "text/shown_value.hpp"

namespace velmorand {

namespace {

// A column of the log: its name, the option whose reader (and, for the
// sextant's, whose part of the sight group's check) reads its fields, and
// whether every log needs it.
struct LogColumn {
  std::string_view name;
  OptionId reads_as;
  bool required;
};

constexpr std::array<LogColumn, 11> log_columns = {{
    {"date", OptionId::date, true},
    {"time", OptionId::time, true},
    {"hs", OptionId::hs, true},
    {"limb", OptionId::limb, false},
    {"index_error", OptionId::index_error, false},
    {"eye", OptionId::eye, false},
    {"horizon", OptionId::horizon, false},
    {"temperature", OptionId::temperature, false},
    {"pressure", OptionId::pressure, false},
    {"course", OptionId::course, false},
    {"speed", OptionId::speed, false},
}};

// The UTF-8 byte order mark a spreadsheet may write before the header.
constexpr std::string_view byte_order_mark = "\xEF\xBB\xBF";

// One record of the CSV: its fields and the line it begins on.
struct Record {
  int line = 0;
  std::vector<std::string> fields;
};

// What libcsv's callbacks collect.
struct Collector {
  std::vector<Record> records;
  std::vector<std::string> fields;
  int line = 0;         // the line being fed
  int record_line = 0;  // the line the open record began on; 0 when none is open
};

void end_field(void* text, std::size_t length, void* data) {
  Collector& c = *static_cast<Collector*>(data);
  c.fields.emplace_back(text != nullptr ? static_cast<const char*>(text) : "", length);
}

void end_record(int, void* data) {
  Collector& c = *static_cast<Collector*>(data);
  c.records.push_back({c.record_line != 0 ? c.record_line : c.line, std::move(c.fields)});
  c.fields.clear();
  c.record_line = 0;
}

// A record that is a blank line: one empty field (or none).
bool blank(const Record& r) {
  return r.fields.empty() || (r.fields.size() == 1 && r.fields[0].empty());
}

// Whether a line holds anything but blanks and tabs.
bool has_text(std::string_view line) {
  return line.find_first_not_of(" \t") != std::string_view::npos;
}

std::string line_refusal(int line, const std::string& check) {
  return "line " + std::to_string(line) + ": " + check;
}

// The records of the text, or the refusal of its quoting. The records past
// the first most_logged_sights + 2 are not read.
struct Records {
  std::vector<Record> records;
  std::string refusal;
};

Records csv_records(std::string_view text) {
  Records out;
  csv_parser parser;
  if (csv_init(&parser, CSV_STRICT | CSV_STRICT_FINI) != 0) {
    out.refusal = line_refusal(1, "the log cannot be read (out of memory)");
    return out;
  }
  Collector c;
  std::size_t at = 0;
  while (at < text.size() && c.records.size() < most_logged_sights + 2) {
    ++c.line;
    std::size_t end = at;
    while (end < text.size() && text[end] != '\n' && text[end] != '\r') ++end;
    std::size_t next = end;
    if (next < text.size())
      next += text[next] == '\r' && next + 1 < text.size() && text[next + 1] == '\n' ? 2 : 1;
    if (c.record_line == 0 && has_text(text.substr(at, end - at))) c.record_line = c.line;
    const std::size_t length = next - at;
    if (csv_parse(&parser, text.data() + at, length, end_field, end_record, &c) != length) {
      out.refusal =
          line_refusal(c.line,
                       "the quotes are not as CSV has them (a quote inside an unquoted field, or "
                       "text after a closing quote)");
      csv_free(&parser);
      return out;
    }
    at = next;
  }
  const int open_line = c.record_line != 0 ? c.record_line : c.line;
  if (csv_fini(&parser, end_field, end_record, &c) != 0)
    out.refusal = line_refusal(open_line, "a quoted field is not closed");
  csv_free(&parser);
  for (Record& r : c.records)
    if (!blank(r)) out.records.push_back(std::move(r));
  return out;
}

std::string folded(std::string text) {
  for (char& ch : text) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
  return text;
}

const LogColumn* column_named(std::string_view name) {
  for (const LogColumn& column : log_columns)
    if (column.name == name) return &column;
  return nullptr;
}

bool is_sextant_column(const LogColumn& column) {
  return option_row(column.reads_as).sextant_fields != nullptr;
}

// One line of sights read into a sight, or the refusal of its first field
// that fails.
struct SightRead {
  LoggedSight sight;
  std::string refusal;
};

SightRead read_sight(const Record& record, const std::vector<const LogColumn*>& header) {
  SightRead out;
  const auto refuse = [&](const std::string& check) {
    out.refusal = line_refusal(record.line, check);
    return out;
  };
  OptionsRead read;
  std::vector<std::size_t> sextant_given;  // fields of the sextant's columns, in the header's order
  for (std::size_t j = 0; j < header.size(); ++j) {
    const LogColumn& column = *header[j];
    const std::string& value = record.fields[j];
    if (value.empty()) {
      if (column.required)
        return refuse("the column " + std::string(column.name) +
                      " is empty (each sight needs date, time and hs)");
      continue;
    }
    try {
      option_row(column.reads_as).read(value, read);
    } catch (const OptionRefusal& refusal) {
      return refuse(std::string(column.name) + "=" + shown_value(value) + ": " + refusal.check);
    }
    if (is_sextant_column(column)) sextant_given.push_back(j);
  }
  // Each of the sextant's fields checked by the sight group's check on the
  // first defaults with the line's horizon (whose kind sets the range of
  // Hs), as the options are.
  const SextantSightAnswers& all = read.request.sight;
  SextantSightAnswers base;
  if (horizon_of(all.horizon)) base.horizon = all.horizon;
  for (const std::size_t j : sextant_given) {
    SextantSightAnswers one = base;
    option_row(header[j]->reads_as).sextant_fields(all, one);
    const std::string message = sextant_sight_check(one);
    if (!message.empty())
      return refuse(std::string(header[j]->name) + "=" + shown_value(record.fields[j]) + ": " +
                    lower(message));
  }
  LoggedSight& s = out.sight;
  s.entry = sextant_sight_entry(all);
  // The check of the degrees lets 90 degrees and 60 minutes through; no
  // altitude is above the zenith.
  const bool artificial = s.entry.horizon.kind == HorizonKind::artificial;
  if (!(s.entry.hs_deg <= (artificial ? 180 : 90))) {
    for (std::size_t j = 0; j < header.size(); ++j)
      if (header[j]->reads_as == OptionId::hs)
        return refuse("hs=" + shown_value(record.fields[j]) +
                      (artificial ? ": the reading must be at most 180 degrees"
                                  : ": the altitude must be at most 90 degrees"));
  }
  s.time = {*read.request.date, *read.request.time};
  s.course_deg = read.request.fix.course_deg;
  s.speed_kn = read.request.fix.speed_kn;
  return out;
}

}  // namespace

SightLogReading read_sight_log(std::string_view text) {
  SightLogReading out;
  const auto refuse = [&](const std::string& refusal) {
    out.sights.clear();
    out.lines.clear();
    out.refusal = refusal;
    return out;
  };
  if (text.starts_with(byte_order_mark)) text.remove_prefix(byte_order_mark.size());
  Records csv = csv_records(text);
  if (!csv.refusal.empty()) return refuse(csv.refusal);
  if (csv.records.empty())
    return refuse(line_refusal(1, "the log is empty (a header row, then a line a sight)"));

  // The header.
  const Record& head = csv.records.front();
  std::vector<const LogColumn*> header;
  for (const std::string& field : head.fields) {
    const std::string name = folded(field);
    const LogColumn* column = column_named(name);
    if (column == nullptr) {
      std::string names;
      for (const LogColumn& c : log_columns)
        names += (names.empty() ? "" : ", ") + std::string(c.name);
      return refuse(line_refusal(
          head.line, "unknown column " + shown_value(field) + " (the columns are " + names + ")"));
    }
    for (const LogColumn* before : header)
      if (before == column)
        return refuse(line_refusal(head.line, "the column " + name + " is named twice"));
    header.push_back(column);
  }
  for (const LogColumn& column : log_columns) {
    if (!column.required) continue;
    bool named = false;
    for (const LogColumn* c : header) named = named || c == &column;
    if (!named)
      return refuse(line_refusal(head.line, "the column " + std::string(column.name) +
                                                " is missing (a log needs date, time and hs)"));
  }

  // The sights.
  for (std::size_t k = 1; k < csv.records.size(); ++k) {
    const Record& record = csv.records[k];
    if (out.sights.size() == most_logged_sights)
      return refuse(
          line_refusal(record.line, "more than " + std::to_string(most_logged_sights) + " sights"));
    if (record.fields.size() != header.size())
      return refuse(
          line_refusal(record.line, std::to_string(record.fields.size()) +
                                        (record.fields.size() == 1 ? " field" : " fields") +
                                        " where the header has " + std::to_string(header.size())));
    SightRead read = read_sight(record, header);
    if (!read.refusal.empty()) return refuse(read.refusal);
    if (!out.sights.empty() && hours_between(out.sights.back().time, read.sight.time) < 0)
      return refuse(line_refusal(record.line, "the sight is earlier than the one before it (line " +
                                                  std::to_string(out.lines.back()) + ")"));
    out.sights.push_back(read.sight);
    out.lines.push_back(record.line);
  }
  if (out.sights.size() < 2)
    return refuse(line_refusal(
        out.lines.empty() ? head.line : out.lines.front(),
        out.lines.empty() ? "no sights: a fix needs two sights" : "a fix needs two sights"));
  return out;
}

}  // namespace velmorand
