#pragma once
// The two bracketed entry fields and the two key waits.

#include <string>
#include <string_view>

#include "console/console.hpp"

namespace velmorand {

// The reply without the blanks and tabs before it and the blanks after it.
std::string_view trimmed_reply(std::string_view reply);

// Shows `value` rounded to six decimals as the default in brackets and replaces
// it by the number typed, or keeps it when the reply is empty. A reply that is
// not a number as a whole, or one beyond a double's range, is refused with
// "Redo from start" and read again. `field` names the field for the line
// editor's history of replies (each field its own).
void read_number_field(Console& console, double& value, std::string_view field = {});

// Shows `text` as the default in brackets and replaces it by the reply, or keeps
// it when the reply is empty. No case change, no check. `field` as above.
void read_text_field(Console& console, std::string& text, std::string_view field = {});

// Writes the prompt, pauses, drops type-ahead and waits for Y or y.
// Throws InputEnded at end of input.
void continue_wait(Console& console, std::string_view prompt);

// Writes the prompt, drops type-ahead and waits for Y or y (true: do again) or
// N or n (false: quit). End of input counts as N.
bool do_again_wait(Console& console, std::string_view prompt);

}  // namespace velmorand
