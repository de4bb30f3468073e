#pragma once
// The two bracketed entry fields and the two key waits.

#include <optional>
#include <string>
#include <string_view>

#include "console/console.hpp"

namespace velmorand {

// The number a reply begins with: blanks skipped, an optional sign, digits with
// at most one point, an optional exponent (E, e, D or d, optional sign, digits);
// the rest is ignored and a reply without a leading number gives 0. Nothing
// when the number is beyond the range of a double; too small a number gives 0.
std::optional<double> numeric_value(std::string_view reply);

// The reply without the blanks and tabs before it and the blanks after it.
std::string_view trimmed_reply(std::string_view reply);

// Shows `value` rounded to six decimals as the default in brackets and replaces
// it by the number typed, or keeps it when the reply is empty. A number beyond a
// double's range is refused with "Redo from start" and read again.
void read_number_field(Console& console, double& value);

// Shows `text` as the default in brackets and replaces it by the reply, or keeps
// it when the reply is empty. No case change, no check.
void read_text_field(Console& console, std::string& text);

// Writes the prompt, pauses, drops type-ahead and waits for Y or y.
// Throws InputEnded at end of input.
void continue_wait(Console& console, std::string_view prompt);

// Writes the prompt, drops type-ahead and waits for Y or y (true: do again) or
// N or n (false: quit). End of input counts as N.
bool do_again_wait(Console& console, std::string_view prompt);

}  // namespace velmorand
