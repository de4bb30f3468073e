#!/usr/bin/env python3
"""Pipe the same seeded answer scripts into two builds of velmorand and compare.

    tools/compare-outputs.py OLD NEW COUNT SEED [--jobs N] [--include-outside | --passing]

Each script is a few passes of the dialog, the two continue waits and the
do-again wait, answered one per line as a pipe delivers them: plausible
observations and odd ones (junk bytes, numbers too large for a double, which
are refused and read again, dates and times that fail their checks and are
asked again, exponents, signs, long lines, empty lines that keep a default),
ended by N, by the end of input at the do-again wait, or by input that stops
in the middle of a pass.

By default every script belongs to the class of scripts whose output the
latitude check and the newer Delta T defaults leave alone: every latitude
group is within 90 degrees of the equator, and wherever Delta T is left to
its default, that default comes from a year before 2005 (by the table's own
rounding of the year to a row) that does not round into the next century
(1999.5 does), from a year outside 1620..2050, or is kept from the previous
pass of the same year. With --include-outside about half
of the scripts break that rule (a latitude beyond a pole, or the default
Delta T of a year from 2005 on) and are counted apart.

With --passing every reply of every script passes the dialog's checks: each
number is a number as a whole (or one too large for a double, refused alike
by both programs, before the reply that counts), the two letters of each
field in either case, whole dates and hours and minutes, no negative degrees
or minutes, latitudes within the poles, longitudes to 187 degrees (so that
the zone offered lies within -12..12) and zones within -12..12, at most 11
with daylight saving. Empty replies keep defaults that pass as well.

The two programs' standard output, standard error and exit status are
compared byte for byte. Both take the first pass's date default from today's
date, so both must run on the same day. Prints how many scripts were compared
and how many differ, and the first differing script; exits 1 when a script of
the class differs.
"""

import argparse
import concurrent.futures
import math
import random
import re
import subprocess
import sys

# Year replies and the value the program reads from each.
OLD_YEARS = [("2004", 2004), ("1987", 1987), ("1620", 1620), ("1619", 1619), ("1700", 1700),
             ("1800", 1800), ("1999.5", 1999.5), ("2004.5", 2004.5), ("2004.4", 2004.4),
             ("1", 1), ("-4712", -4712), ("1582", 1582), ("1e6", 1e6), ("1e300", 1e300),
             ("x", 0), ("2004x", 2004), ("  1990 ", 1990), ("1.9e3", 1900), ("1d3", 1000),
             ("0", 0), ("2051", 2051), ("2100", 2100), ("-1e300", -1e300), ("1960", 1960)]
NEW_YEARS = [("2005", 2005), ("2026", 2026), ("2050", 2050), ("2004.6", 2004.6),
             ("2030.5", 2030.5), ("2013", 2013), ("2.01e3", 2010)]

# Month and day pairs that pass for every year, and dates that fail.
PASSING_MONTH_DAYS = [("9", "30"), ("2", "28"), ("12", "31"), ("1", "0"), ("6", "15"),
                      ("3", "x"), ("6.5", "3"), ("12", "0.5"), ("7", "4"), ("10", "10")]
FAILING_MONTH_DAYS = [("4", "31"), ("13", "1"), ("2", "30"), ("March", "1"), ("0", "5"),
                      ("1", "32"), ("1", "-1"), ("12.5", "1"), ("-3", "3")]

PASSING_TIMES = [("12", "0", "0"), ("0", "0", "0"), ("24", "60", "60"), ("23", "59", "59.999"),
                 ("6.5", "30.25", "0"), ("x", "y", "z"), ("18", "0", "1e-300"), ("3", "4", "5")]
FAILING_TIMES = [("25", "0", "0"), ("-1", "0", "0"), ("12", "61", "0"), ("12", "0", "60.5"),
                 ("1e300", "0", "0"), ("24.5", "0", "0")]

# Latitude groups (degrees, minutes) within 90 degrees of the equator, and beyond.
PASSING_LATITUDES = [("40", "0"), ("90", "0"), ("-90", "0"), ("89", "60"), ("0", "5400"),
                     ("0", "-5400"), ("89.5", "30"), ("0", "0"), ("89.9999", "0"),
                     ("66.5", "0"), ("33.8", "12.5"), ("45", "-30"), ("x", "y"), ("NaN", "0"),
                     ("12abc", "0"), ("-0", "-0"), ("4.9e-324", "0"), ("51", "28.6")]
FAILING_LATITUDES = [("95", "0"), ("90.000001", "0"), ("90", "0.000001"), ("89", "61"),
                     ("0", "5401"), ("1e6", "0"), ("1e300", "0"), ("180", "0")]

PLAUSIBLE = ["40", "0", "-5", "64.57", "75", "12.5", "33.8", "151.2", "-0.25", "5", "8", "30",
             "45.5", "0.5", ".5", "+3", "-12", "66.5", "23.44", "180", "360", "-180", "120"]
ODD = ["1e6", "-1e6", "1e15", "1e300", "-1e300", "1.7976931348623157e308", "4.9e-324",
       "1e-400", "0.0000005", "12.0000004", "NaN", "inf", "0x1p3", "1,5", "1 5", "- 5", "1d3",
       "2E-3x", "   7   ", "\t8", "-0", "123456789012345678"]
OVERFLOWING = ["1e309", "-1e400", "1D999", "9" * 400]
LETTERS = ["N", "S", "n", "s", "E", "W", "e", "w", "Q", "", "NORTH", "X1", "Y", "y", "U", "u",
           "T", "t"]


class Script:
    def __init__(self, rng, allow_outside):
        self.rng = rng
        self.allow_outside = allow_outside
        self.lines = []
        self.inside = True  # the script belongs to the class compared by default
        # Some Delta T prompt offers a default that the newer table changed
        # (and the reply replaces it).
        self.newer_default_shown = False
        self.year = None  # the year field's current value (None: today's, 2026 or later)
        self.previous_year = 0.0  # the year of the previous pass, as the dialog keeps it

    def chance(self, p):
        return self.rng.random() < p

    def line(self, text):
        self.lines.append(text)

    def junk(self, length, excluded=""):
        # The first byte begins no number, so that the reply reads as 0.
        starts = [c for c in "abcdxyzABCDXYZ!#$%&()*/:;<=>?@[]^_`{|}~\x01\x02\x1b\x7f"
                  if c not in excluded]
        out = self.rng.choice(starts)
        while len(out) < length:
            c = chr(self.rng.randrange(1, 256))
            if c not in "\n\r\f" and c not in excluded:
                out += c
        return out

    def number(self, reply):
        """A reply with a known value, sometimes refused first as too large."""
        if self.chance(0.05):
            self.line(self.rng.choice(OVERFLOWING))
        self.line(reply)

    def free_number(self):
        """A reply to a field whose value no check and no default depends on."""
        k = self.rng.randrange(100)
        if k < 15:
            self.line("")
        elif k < 55:
            self.number(self.rng.choice(PLAUSIBLE))
        elif k < 85:
            self.number(self.rng.choice(ODD))
        elif k < 95:
            self.line(self.junk(1 + self.rng.randrange(30)))
        else:
            self.line(self.junk(1001 + self.rng.randrange(3000)))

    def letter(self):
        if self.chance(0.1):
            self.line(self.junk(1 + self.rng.randrange(12)))
        else:
            self.line(self.rng.choice(LETTERS))

    def year_reply(self, new):
        if not new and self.chance(0.2):
            self.line("")  # keeps the year default
            return
        text, value = self.rng.choice(NEW_YEARS if new else OLD_YEARS)
        self.number(text)
        self.year = value

    def dialog(self):
        outside = self.allow_outside and self.chance(0.5)
        new_year = outside and self.chance(0.5)
        for _ in range(self.rng.randrange(3) if self.chance(0.3) else 0):
            self.year_reply(self.chance(0.3))
            month, day = self.rng.choice(FAILING_MONTH_DAYS)
            self.number(month)
            self.number(day)
        self.year_reply(new_year)
        month, day = self.rng.choice(PASSING_MONTH_DAYS)
        self.number(month)
        self.number(day)

        failures = self.rng.randrange(1, 3) if self.chance(0.25) else 0
        for _ in range(failures):
            for field in self.rng.choice(FAILING_TIMES):
                self.number(field)
            self.letter()
        if not failures and self.chance(0.2):
            self.lines += ["", "", ""]  # 12:00:00 or the last passing time
        else:
            for field in self.rng.choice(PASSING_TIMES):
                self.number(field)
        self.letter()

        # Delta T: left to its default only where both programs offer the same.
        year = 2026 if self.year is None else self.year
        same_default = year == self.previous_year or not old_table_differs(year)
        if not same_default:
            self.newer_default_shown = True  # in the prompt's brackets
        if outside and new_year and year != self.previous_year:
            self.line("")  # the newer default of a year from 2005 on
            self.inside = False
        elif same_default and self.chance(0.3):
            self.line("")
        elif self.chance(0.8):
            self.number(self.rng.choice(PLAUSIBLE + ODD))
        else:
            self.line(self.junk(1 + self.rng.randrange(20), " \t"))
        self.previous_year = year

        if outside and not new_year:
            self.number(self.rng.choice(FAILING_LATITUDES)[0])
            self.number("0")
            self.letter()
            self.inside = False
        if self.chance(0.15) and not (outside and not new_year):
            self.lines += ["", "", ""]  # the previous pass's latitude, within 90
        else:
            if self.chance(0.5):
                degrees, minutes = self.rng.choice(PASSING_LATITUDES)
            else:
                degrees = str(self.rng.randrange(-89, 90))
                minutes = "%.1f" % self.rng.uniform(0, 59.9)
            self.number(degrees)
            self.number(minutes)
            self.letter()

        self.free_number()  # longitude
        self.free_number()
        self.letter()
        self.free_number()  # zone
        self.letter()  # daylight saving

    def wait(self, accepted, key):
        for _ in range(self.rng.randrange(1, 3) if self.chance(0.3) else 0):
            self.line("" if self.chance(0.3) else self.junk(1 + self.rng.randrange(40), accepted))
        answer = self.junk(1 + self.rng.randrange(5), accepted) if self.chance(0.3) else ""
        self.line(answer + key + (self.junk(3) if self.chance(0.2) else ""))

    def build(self):
        passes = self.rng.choice([1, 2, 2, 3, 4])
        self.passes = passes
        for p in range(passes):
            self.dialog()
            self.wait("Yy", self.rng.choice("Yy"))
            self.wait("Yy", self.rng.choice("Yy"))
            if p + 1 < passes:
                self.wait("YyNn", self.rng.choice("Yy"))
        how = self.rng.randrange(10)
        if how < 7:
            self.wait("YyNn", self.rng.choice("Nn"))
            for _ in range(self.rng.randrange(3)):
                self.line(self.junk(1 + self.rng.randrange(20)))  # never read
        text = "\n".join(self.lines) + "\n"
        if how == 9:  # the input stops anywhere, in the middle of a line too
            text = text[:self.rng.randrange(len(text) + 1)]
        return text


# Replies of the --passing scripts.
PASSING_YEARS = ["2004", "1987", "1620", "1619", "1700", "1800", "1", "-4712", "1582", "1e6",
                 "1e300", "  1990 ", "1.9e3", "1d3", "0", "2051", "2100", "-1e300", "1960",
                 "2005", "2026", "2050", "2013", "2.01e3", "+2000", "2024."]
ALWAYS_PASSING_MONTH_DAYS = [("9", "30"), ("2", "28"), ("12", "31"), ("1", "0"), ("6", "15"),
                             ("7", "4"), ("1e1", "10"), ("+3", "0031"), ("4", "30.")]
WHOLE_TIMES = [("12", "0", "0"), ("0", "0", "0"), ("24", "60", "60"), ("23", "59", "59.999"),
               ("6", "30", ".25"), ("18", "0", "1e-300"), ("3", "4", "5"), ("1.2e1", "3E1", "0")]
NUMBERS = ["40", "0", "-5", "64.57", "75", "12.5", "33.8", "151.2", "-0.25", "5", "8", "30",
           "45.5", "0.5", ".5", "+3", "-12", "66.5", "23.44", "180", "360", "-180", "120",
           "1e6", "-1e6", "1e15", "1e300", "-1e300", "1.7976931348623157e308", "4.9e-324",
           "1e-400", "0.0000005", "12.0000004", "1d3", "   7   ", "\t8", "-0",
           "123456789012345678", "5.", "-.5", "1D-2"]
PASSING_LATITUDES_NEW = [("40", "0"), ("90", "0"), ("89", "60"), ("0", "5400"), ("89.5", "30"),
                         ("0", "0"), ("89.9999", "0"), ("66.5", "0"), ("33.8", "12.5"),
                         ("-0", "-0"), ("4.9e-324", "0"), ("51", "28.6"), ("36", "51")]
PASSING_LONGITUDES = [("75", "0"), ("0", "0"), ("180", "0"), ("187", "0"), ("179", "60"),
                      ("174", "46"), ("151.2", "0"), ("0", "5400"), ("-0", "0"), ("7.5", "0"),
                      ("172.5", "0"), ("120", "30.5")]
PASSING_ZONES = ["-12", "-5", "0", "5.5", "12", "8", "-0", "1e-400", "9.75", "+11", "-3.5"]


def value_of(reply):
    """The number a passing reply stands for."""
    return float(reply.strip().replace("d", "e").replace("D", "e"))


class PassingScript(Script):
    """A script whose replies all pass the checks (see --passing)."""

    def __init__(self, rng):
        super().__init__(rng, False)
        self.longitude = 0.0  # previous_longitude
        self.zone = 0.0       # zone_entry
        self.dst = "N"

    def one(self, choices):
        return self.rng.choice(choices)

    def group(self, numbers, letter=None, keep=0.15):
        """The replies of a group, or all empty (the defaults, which pass)."""
        if self.chance(keep):
            self.lines += [""] * (len(numbers) + (letter is not None))
            return
        for r in numbers:
            self.number(r)
        if letter is not None:
            self.line(letter)

    def dialog(self):
        month, day = self.one(ALWAYS_PASSING_MONTH_DAYS)
        self.group([self.one(PASSING_YEARS), month, day])
        hour, minute, second = self.one(WHOLE_TIMES)
        self.group([hour, minute, second], self.one(["U", "u", "T", "t", ""]))
        if self.chance(0.2):
            self.line("")  # Delta T
        else:
            self.number(self.one(NUMBERS))
        degrees, minutes = self.one(PASSING_LATITUDES_NEW)
        self.group([degrees, minutes], self.one(["N", "n", "S", "s", ""]))
        if self.chance(0.15):
            self.lines += ["", "", ""]
            longitude = self.longitude
        else:
            degrees, minutes = self.one(PASSING_LONGITUDES)
            sign = self.one(["E", "e", "W", "w"])
            self.number(degrees)
            self.number(minutes)
            self.line(sign)
            longitude = abs(value_of(degrees)) + abs(value_of(minutes) / 60)
            if sign in "Ww":
                longitude = -longitude
        if longitude != self.longitude:
            self.zone = math.floor(longitude / 15 + 0.5)
        self.longitude = longitude
        dst = self.one(["Y", "y", "N", "n", ""])
        if dst:
            self.dst = dst.upper()
        if self.chance(0.6) or (self.dst == "Y" and self.zone > 11):
            zones = [z for z in PASSING_ZONES if self.dst == "N" or value_of(z) <= 11]
            zone = self.one(zones)
            self.number(zone)
            self.zone = value_of(zone)
        else:
            self.line("")
        self.line(dst)

    def build(self):
        text = super().build()
        if not text.endswith("\n"):  # cut at a line end: a cut reply need not pass
            text = text[:text.rfind("\n") + 1]
        return text


def old_table_differs(year):
    """Whether the Delta T default of `year` may differ between the two builds:
    a table row redrawn from 2005 on, or a year whose year of the century
    rounds to 100 (1999.5), which the older lookup read from the table's empty
    row (0 s) and the newer one from the first row of the next century."""
    if not 1620 <= year <= 2050:
        return False  # 0 in both programs
    century = math.floor(year / 100)
    row = round(year - 100 * century)  # a half goes to the even row, as the older lookup does
    return row == 100 or 100 * century + row >= 2005


def run(program, text):
    r = subprocess.run([program], input=text.encode("latin-1"), capture_output=True, timeout=60)
    return r.returncode, r.stdout, r.stderr


def first_difference(a, b):
    n = next((i for i, (x, y) in enumerate(zip(a, b)) if x != y), min(len(a), len(b)))
    return n, a[max(0, n - 200):n + 200], b[max(0, n - 200):n + 200]


DELTA_T_BRACKETS = re.compile(rb"(  ENTER SECONDS \(####\.#\) \[)[^\]\n]*(\] \? )")


def without_delta_t_default(result):
    """The result with the bracketed default of every Delta T prompt blanked."""
    status, out, err = result
    return status, DELTA_T_BRACKETS.sub(rb"\1...\2", out), err


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("old")
    parser.add_argument("new")
    parser.add_argument("count", type=int)
    parser.add_argument("seed", type=int)
    parser.add_argument("--jobs", type=int, default=4)
    parser.add_argument("--include-outside", action="store_true",
                        help="also make scripts outside the class, counted apart")
    parser.add_argument("--passing", action="store_true",
                        help="only scripts whose replies all pass the dialog's checks")
    args = parser.parse_args()

    scripts = []
    passes = lines = 0
    for i in range(args.count):
        rng = random.Random(args.seed * 1000003 + i)
        s = PassingScript(rng) if args.passing else Script(rng, args.include_outside)
        text = s.build()
        passes += s.passes
        lines += text.count("\n")
        kind = "outside" if not s.inside else "typed" if s.newer_default_shown else "same"
        scripts.append((i, text, kind))

    def compare(item):
        i, text, kind = item
        return i, text, kind, run(args.old, text), run(args.new, text)

    compared = {"same": 0, "typed": 0, "outside": 0}
    differ = dict(compared)
    differ_masked = dict(compared)
    statuses = {}
    first = {}
    with concurrent.futures.ThreadPoolExecutor(args.jobs) as pool:
        for i, text, kind, a, b in pool.map(compare, scripts):
            compared[kind] += 1
            statuses[a[0]] = statuses.get(a[0], 0) + 1
            if a != b:
                differ[kind] += 1
            if without_delta_t_default(a) != without_delta_t_default(b):
                differ_masked[kind] += 1
                first.setdefault(kind, (i, text, a, b))

    faults = differ["same"] + differ_masked["typed"]
    print("seed %d, %d scripts of %d passes and %d lines in all" %
          (args.seed, args.count, passes, lines))
    if args.passing:
        print("  every reply passes the checks: %d compared, %d differ" %
              (compared["same"], differ["same"]))
    else:
        print("  every Delta T default from a year before 2005 (or kept): %d compared, %d differ"
              % (compared["same"], differ["same"]))
        print("  Delta T typed where the newer default differs: %d compared, "
              "%d differ byte for byte, %d apart from the Delta T prompt's bracketed default" %
              (compared["typed"], differ["typed"], differ_masked["typed"]))
    if args.include_outside:
        print("  outside the class: %d compared, %d differ" %
              (compared["outside"], differ_masked["outside"]))
    print("  exit statuses of the first program: %s" % ", ".join(
        "%d: %d" % (k, v) for k, v in sorted(statuses.items())))
    for kind in ("same", "typed", "outside"):
        if kind not in first:
            continue
        i, text, a, b = first[kind]
        print("\nfirst differing script (%s): number %d, %d lines" %
              ("outside the class" if kind == "outside" else "in the class", i, text.count("\n")))
        print("input: %r" % text[:3000])
        for name, x, y in (("status", a[0], b[0]), ("stdout", a[1], b[1]), ("stderr", a[2], b[2])):
            if x != y:
                if name == "status":
                    print("status: %d against %d" % (x, y))
                else:
                    at, xa, yb = first_difference(x, y)
                    print("%s differs at byte %d:\n  old: %r\n  new: %r" % (name, at, xa, yb))
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
