#pragma once
// Numbers as text: the plain form of the entry fields and the report masks.

#include <string>
#include <string_view>

#include "text/screen.hpp"

namespace velmorand {

// The plain form: "-" for a negative value or one blank, the shortest decimal
// form that reads back as the same double (16 significant digits when that
// needs 17), no trailing zeros, no point for a whole number, no 0 before the
// point below 1, then one blank. Magnitudes outside 1e-6 .. below 1e16 take an
// exponent form such as "1E+16" or "1.5E-07". Non-finite: " INF ", "-INF ", " NAN ".
std::string plain_number(double value);

// A value written through a mask such as "##.#" or "0#'": literals before and
// after one field of "#" positions with at most one point. |value| is rounded
// on its 16 significant digits at the field's last decimal, a half away from
// zero; the whole digits are right-aligned with the minus sign taking a
// position; a field too narrow gets "%" and all whole digits; a non-finite
// value shows "%NAN", "%INF" or "%-INF" between the literals.
std::string masked_number(std::string_view mask, double value);

// value rounded as a mask with `decimals` decimals rounds it (16 significant
// digits, a half away from zero), as a double.
double round_half_away(double value, int decimals);

// Appends the whole number n (0 <= n) with at least `width` digits, zeros in
// front (as %0*lld): the fields of dates and clock times.
void append_padded(std::string& out, long long n, std::size_t width);

void write_number_plain(Screen& screen, double value);
void write_number_with_mask(Screen& screen, std::string_view mask, double value);

}  // namespace velmorand
