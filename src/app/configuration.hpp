#pragma once
// The configuration file of the runs from options: `name = value` lines of
// long options without their dashes, read with inih (Debian's libinih-dev).
//
//   # home
//   lat = 51:28.6N
//   lon = 0
//   zone = local
//   events = observer
//
// Notes:
//  1. The file is $XDG_CONFIG_HOME/velmorand/config, else
//     $HOME/.config/velmorand/config, or the file that --config names.
//  2. A line is blank, a comment, or `name = value`. A comment line begins
//     with '#' or ';' (after blanks); a ';' after a blank ends a value, and
//     what follows is a comment (inih's inline comments): "lat = 51N ; home"
//     is lat = 51N. A '#' inside a value is part of it. Blanks around the
//     name and the value are dropped; a UTF-8 byte-order mark before the
//     first line is skipped; a CR before the line end is dropped.
//  3. Each line is read on its own (inih's continuation lines, which begin
//     with blanks, are not: an indented line is a line like any other).
//  4. Refused, with the line's number: a [section] line (the file has none);
//     a line that is not `name = value` (no '=', or a ':' before it, which
//     inih would take in its place; no name); a name that begins with '-';
//     an empty value; a line longer than configuration_line_limit bytes
//     (inih would cut it, and read its rest as another line); a NUL byte.
//     The first refused line ends the reading.
//  5. What the names and values mean, which are known and which may repeat,
//     is the command line's to check, with the line's number.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace velmorand {

// The longest line read, bytes without the line end (LF or CR LF): inih
// reads a line whole up to INI_MAX_LINE less its line end and terminator.
inline constexpr std::size_t configuration_line_limit = 197;

struct ConfigurationEntry {
  std::string name;   // the option's long name without dashes: "lat"
  std::string value;  // "51:28.6N"
  int line = 0;       // the line's number, from 1
};

struct Configuration {
  std::string file;                         // the file's path as it was opened
  std::vector<ConfigurationEntry> entries;  // in the file's order
};

struct ConfigurationReading {
  // The file's entries; nothing when there is no file to read (the default
  // file missing) or it was refused.
  std::optional<Configuration> configuration;
  // Empty, or the refusal's text for the command line to write after
  // "velmorand: " (status 2): "FILE:LINE: check", "--config=FILE: reason"
  // for a given file that cannot be read, "FILE: reason" for a default file
  // that exists and cannot be read.
  std::string refusal;
};

// The default file's path from the values of XDG_CONFIG_HOME and HOME
// (nullptr when unset): XDG_CONFIG_HOME + "/velmorand/config" when it is an
// absolute path (the XDG base directory rules ignore an empty or relative
// one), else HOME + "/.config/velmorand/config" when HOME is set and not
// empty; "" when neither gives one.
std::string default_configuration_path(const char* xdg_config_home, const char* home);

// Reads the file at `path`. A default file (`given` false) that does not
// exist (or whose folder does not) is no configuration and no refusal; any
// other failure to open or read it is refused. A given file (--config) that
// cannot be opened or read is refused. Standard input is not read: a path of
// "-" is a file named "-".
ConfigurationReading read_configuration_file(const std::string& path, bool given);

// The configuration of a run: the given file (--config=FILE), or the
// default file found from the environment.
ConfigurationReading read_configuration(const std::optional<std::string>& given);

// "FILE:LINE" of an entry, the path shown by shown_value (control bytes
// escaped, cut after 256 characters).
std::string configuration_line(std::string_view file, int line);

// The refusal of an entry by the command line's check, for writing after
// "velmorand: ": "FILE:LINE: check" (configuration_line).
std::string configuration_refusal(std::string_view file, int line, std::string_view check);

}  // namespace velmorand
