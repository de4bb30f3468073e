#pragma once
// Test support: an observation typed into the real dialog, its computed pass,
// and the text of its screens.

#include <string>
#include <vector>

#include "app/driver.hpp"
#include "app/state.hpp"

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

// The state after the dialogs of `passes` (in one state, as successive passes)
// and the computations of the last pass.
AlmanacState computed_state(const std::vector<Answers>& passes);
inline AlmanacState computed_state(const Answers& answers) {
  return computed_state(std::vector<Answers>{answers});
}

// The text of screen n (1, 2 or 3) of a computed state, without the clear.
std::string screen_text(const AlmanacState& state, int n);

// The program's output split at its form feeds (the screen clears).
std::vector<std::string> pages_of(const std::string& output);

// The lines of a text, without their line ends.
std::vector<std::string> lines_of(const std::string& text);

}  // namespace velmorand::test
