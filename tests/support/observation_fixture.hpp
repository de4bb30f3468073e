#pragma once
// Test support: an observation typed into the real dialog, its computed pass,
// and the text of its screens.

#include <string>
#include <vector>

#include "app/driver.hpp"
#include "navigation/almanac.hpp"

namespace velmorand::test {

// Answers of one dialog, one per field in order; an empty answer keeps the default.
struct Answers {
  std::string year = "2004", month = "9", day = "30";
  std::string hour = "12", minute = "0", second = "0", scale = "U";
  std::string delta_t = "64.57";
  std::string lat_deg = "40", lat_min = "0", lat_sign = "N";
  std::string lon_deg = "75", lon_min = "0", lon_sign = "W";
  std::string zone = "-5", dst = "N";
  // The sixteen answers as input lines.
  std::string script() const;
};

// The outcome of the last of `passes`, run as successive passes of one program
// (the observation, the dialog's memory and the carry kept between them),
// each computed with `settings`.
PassOutcome computed_outcome(const std::vector<Answers>& passes, const PassSettings& settings = {});

// The result of the last of `passes`.
inline PassResult computed_pass(const std::vector<Answers>& passes) {
  return computed_outcome(passes).result;
}
inline PassResult computed_pass(const Answers& answers) {
  return computed_pass(std::vector<Answers>{answers});
}

// The text of screen n (1, 2 or 3) of a pass's result, without the clear.
std::string screen_text(const PassResult& pass, int n);

// The program's output split at its form feeds (the screen clears).
std::vector<std::string> pages_of(const std::string& output);

// The lines of a text, without their line ends.
std::vector<std::string> lines_of(const std::string& text);

}  // namespace velmorand::test
