/*
 * Asks the user for values and keys through a Console. The two fields show the caller's variable
 * as the default and overwrite it in place; the two waits accept single keys. All four drop
 * typed-ahead keys before their first read, so an earlier keystroke does not answer a new
 * question.
 */
#include "console/entry_fields.hpp"

#include <cmath>
#include <optional>

#include "text/number_format.hpp"
#include "text/number_grammar.hpp"

namespace velmorand {

namespace {

// "? ", then one reply without its surrounding blanks.
std::string ask(Console& console, std::string_view field) {
  console.screen().write("? ");
  // trimmed_reply returns a view into the temporary string from read_reply, so the copy has to be
  // made within this same expression.
  return std::string(trimmed_reply(console.read_reply(field)));
}

}  // namespace

std::string_view trimmed_reply(std::string_view reply) {
  std::size_t first = 0;
  while (first < reply.size() && (reply[first] == ' ' || reply[first] == '\t')) ++first;
  reply.remove_prefix(first);
  while (!reply.empty() && reply.back() == ' ') reply.remove_suffix(1);
  return reply;
}

void read_number_field(Console& console, double& value, std::string_view field) {
  console.discard_waiting_keys();
  // Six decimals, halves of the sixth rounding up; beyond 1e302 the product
  // would overflow and there is no sixth decimal to round.
  if (std::fabs(value) <= 1e302) value = std::floor(value * 1000000 + 0.5) / 1000000;
  Screen& screen = console.screen();
  screen.write(" [");
  write_number_plain(screen, value);
  screen.write("] ");
  std::string reply = ask(console, field);
  for (;;) {
    // The variable already holds the rounded default, so an empty reply to 1.23456789 leaves
    // 1.234568.
    if (reply.empty()) return;
    std::optional<double> number = numeric_value(reply);
    if (number) {
      value = *number;
      return;
    }
    screen.write("Redo from start");
    screen.end_line();
    // Only "? " is shown again, and an empty reply still keeps the default.
    reply = ask(console, field);
  }
}

void read_text_field(Console& console, std::string& text, std::string_view field) {
  console.discard_waiting_keys();
  Screen& screen = console.screen();
  screen.write(" [ ");
  screen.write(text);
  screen.write(" ] ");
  std::string reply = ask(console, field);
  if (!reply.empty()) text = reply;
}

void continue_wait(Console& console, std::string_view prompt) {
  console.screen().write(prompt);
  console.pause_short();
  // Dropping keys after the pause also discards those typed during it.
  console.discard_waiting_keys();
  if (!console.read_accepted_key("Yy")) throw InputEnded{};
}

bool do_again_wait(Console& console, std::string_view prompt) {
  console.screen().write(prompt);
  console.discard_waiting_keys();
  std::optional<char> key = console.read_accepted_key("YyNn");
  return key && (*key == 'Y' || *key == 'y');
}

}  // namespace velmorand
