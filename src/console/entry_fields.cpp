#include "console/entry_fields.hpp"

#include <cerrno>
#include <cmath>
#include <cstdlib>

#include "text/number_format.hpp"

namespace velmorand {

namespace {

bool is_digit(char c) {
  return c >= '0' && c <= '9';
}

// "? ", then one reply without its surrounding blanks.
std::string ask(Console& console, std::string_view field) {
  console.screen().write("? ");
  return std::string(trimmed_reply(console.read_reply(field)));
}

}  // namespace

std::optional<double> numeric_value(std::string_view reply) {
  std::size_t i = 0;
  std::string number;
  if (i < reply.size() && (reply[i] == '+' || reply[i] == '-')) number.push_back(reply[i++]);
  bool any_digit = false;
  while (i < reply.size() && is_digit(reply[i])) {
    number.push_back(reply[i++]);
    any_digit = true;
  }
  if (i < reply.size() && reply[i] == '.') {
    number.push_back(reply[i++]);
    while (i < reply.size() && is_digit(reply[i])) {
      number.push_back(reply[i++]);
      any_digit = true;
    }
  }
  if (!any_digit) return std::nullopt;
  if (i < reply.size() &&
      (reply[i] == 'E' || reply[i] == 'e' || reply[i] == 'D' || reply[i] == 'd')) {
    number.push_back('e');
    ++i;
    if (i < reply.size() && (reply[i] == '+' || reply[i] == '-')) number.push_back(reply[i++]);
    if (i == reply.size() || !is_digit(reply[i])) return std::nullopt;
    while (i < reply.size() && is_digit(reply[i])) number.push_back(reply[i++]);
  }
  if (i != reply.size()) return std::nullopt;  // the number is not the whole reply
  errno = 0;
  double value = std::strtod(number.c_str(), nullptr);
  if (errno == ERANGE && std::isinf(value)) return std::nullopt;
  return value;
}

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
    if (reply.empty()) return;
    std::optional<double> number = numeric_value(reply);
    if (number) {
      value = *number;
      return;
    }
    screen.write("Redo from start");
    screen.end_line();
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
