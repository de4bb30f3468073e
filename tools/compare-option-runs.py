#!/usr/bin/env python3
"""Run the same seeded command lines through two builds of velmorand and compare.

    tools/compare-option-runs.py OLD NEW COUNT SEED [--jobs N] [--mixed]

Each command line is a run from options: a random place (lettered or signed
decimal degrees), a date from -3000 to 3000, a time on UT1 or TDT, Delta T
given or left to its default, a zone given, local (with a named TZ) or left
to the longitude's, daylight saving, either event method or the default,
the screens, the sextant sight with its values, one pass or a table of up to
40 days, text, JSON or CSV, and a chart to a file or to standard output.
About one line in twelve carries a value or a combination that is refused.
With --mixed each line is instead a few options drawn from a pool of good
and bad values, flags given twice, abbreviations, unknown options and stray
arguments, so that most lines break several rules at once and the order in
which the checks are made shows in which refusal is printed.
The two programs' standard output, standard error, exit status and chart
file are compared byte for byte; both take today's date as the default date,
so both must run on the same day. Prints how many runs were compared and how
many differ, with the first few that differ; exits 1 when any differs.
"""

import argparse
import concurrent.futures
import os
import random
import subprocess
import sys
import tempfile

ZONES = ["Europe/London", "America/New_York", "Australia/Sydney", "Asia/Kolkata",
         "Pacific/Auckland", "UTC", "America/St_Johns", "Europe/Oslo"]


def angle(rng, limit, positive, negative):
    value = rng.uniform(-limit, limit)
    form = rng.randrange(5)
    if form == 0:
        return f"{value:.4f}"
    if form == 1:
        return f"{abs(value):.2f}{rng.choice([positive, negative, positive.lower()])}"
    degrees = int(abs(value))
    minutes = (abs(value) - degrees) * 60
    letter = positive if value >= 0 else negative
    if form == 2:
        return f"{degrees}:{minutes:.1f}{letter}"
    if form == 3:
        return f"{degrees}:{int(minutes)}{letter.lower()}"
    return f"{degrees}{letter}"


def month_length(year, month):
    if month == 2:
        leap = (year % 4 == 0 and year % 100 != 0) or year % 400 == 0
        return 29 if leap else 28
    return 30 if month in (4, 6, 9, 11) else 31


def command_line(rng):
    """The arguments of one run and the TZ it runs under (or None)."""
    args = []
    args.append("--lat=" + angle(rng, 89.99 if rng.random() < 0.8 else 90, "N", "S"))
    args.append("--lon=" + angle(rng, 180, "E", "W"))
    if rng.random() < 0.9:
        year = rng.randint(-3000, 3000) if rng.random() < 0.5 else rng.randint(1900, 2100)
        month = rng.randint(1, 12)
        day = rng.randint(1, month_length(year, month))
        args.append(f"--date={year:04d}-{month:02d}-{day:02d}" if year >= 0 else
                    f"--date=-{-year:04d}-{month:02d}-{day:02d}")
    if rng.random() < 0.7:
        seconds = rng.choice(["", f":{rng.randint(0, 59)}", f":{rng.uniform(0, 60):.2f}"])
        args.append(f"--time={rng.randint(0, 23)}:{rng.randint(0, 59)}{seconds}")
    if rng.random() < 0.25:
        args.append("--tdt")
    if rng.random() < 0.3:
        args.append(f"--delta-t={rng.uniform(-100, 20000):.2f}")
    tz = None
    zone = rng.random()
    if zone < 0.4:
        args.append(f"--zone={rng.choice([rng.randint(-12, 14), round(rng.uniform(-12, 13), 2)])}")
        if rng.random() < 0.2:
            args.append("--dst")
    elif zone < 0.55:
        args.append("--zone=local")
        tz = rng.choice(ZONES)
    elif rng.random() < 0.2:
        args.append("--dst")
    method = rng.random()
    if method < 0.35:
        args.append("--events=greenwich")
    elif method < 0.6:
        args.append("--events=observer")
    days = 0
    if rng.random() < 0.35:
        days = rng.choice([1, 2, 3, rng.randint(4, 40)])
        args.append(f"--days={days}")
    fmt = rng.choice(["text", "text", "json", "csv", None])
    if fmt:
        args.append(f"--format={fmt}")
    if days == 0 and fmt != "csv" and rng.random() < 0.4:
        screens = sorted(rng.sample(["1", "2", "3"], rng.randint(1, 3)))
        args.append("--screens=" + ",".join(screens))
    if rng.random() < 0.3:
        args.append("--sight")
        if rng.random() < 0.8:
            args.append(f"--hs={rng.randint(0, 89)}:{rng.uniform(0, 59.9):.1f}")
        if rng.random() < 0.4:
            args.append("--limb=" + rng.choice(["lower", "upper"]))
        if rng.random() < 0.4:
            args.append(f"--index-error={rng.uniform(-5, 5):.1f}")
        if rng.random() < 0.4:
            args.append(f"--eye={rng.uniform(0, 30):.1f}")
        if rng.random() < 0.3:
            args.append("--horizon=" + rng.choice(["sea", "artificial", f"{rng.uniform(0.2, 8):.1f}"]))
        if rng.random() < 0.3:
            args.append(f"--temperature={rng.uniform(-30, 40):.0f}")
        if rng.random() < 0.3:
            args.append(f"--pressure={rng.uniform(950, 1050):.0f}")
    if days > 0 and rng.random() < 0.3:
        args.append("--chart=" + ("-" if rng.random() < 0.3 else "CHART"))
    if rng.random() < 1 / 12:
        # A refusal: a bad value, a missing place or an exclusion.
        bad = rng.choice(["--lat=95N", "--lon=200E", "--date=2026-02-30", "--time=25:00",
                          "--zone=15", "--days=0", "--screens=4", "--format=xml",
                          "--events=local", "--hs=1:2", "--now", "--bogus", "--limb=side"])
        if bad == "--now":
            args.append("--now")
            if not any(a.startswith("--date") for a in args):
                args.append("--date=2026-01-01")
        elif bad == "--hs=1:2":
            args.append(bad)
            args = [a for a in args if a != "--sight"]
        else:
            args.append(bad)
    rng.shuffle(args)
    return args, tz


MIXED_POOL = [
    "--lat=40N", "--lat=95N", "--lat=40:61N", "--lat=x", "--lon=75W", "--lon=181E", "--lon=-0",
    "--date=2004-09-30", "--date=2004-02-30", "--date=2004-9", "--time=12:00", "--time=25:00",
    "--tdt", "--now", "--delta-t=64.5", "--delta-t=1e999", "--zone=-5", "--zone=local",
    "--zone=15", "--zone=13.5", "--dst", "--screens=1,3", "--screens=4", "--format=csv",
    "--format=json", "--format=xml", "--days=3", "--days=0", "--days=x", "--chart=c.svg",
    "--chart=", "--events=observer", "--events=greenwich", "--events=x", "--sight",
    "--hs=30:05.5", "--hs=95", "--hs=x", "--limb=upper", "--limb=side", "--index-error=1.5",
    "--index-error=x", "--eye=-1", "--eye=3", "--horizon=artificial", "--horizon=0",
    "--horizon=2.5", "--temperature=-300", "--pressure=0", "--pressure=990", "--help",
    "--version", "--bogus", "-x", "stray", "--la=40N", "--lo=75W", "--d=3", "--help=x",
    "--tdt=1", "--", "--lat", "--now=x", "--sigh"]


def mixed_line(rng):
    return [rng.choice(MIXED_POOL) for _ in range(rng.randint(1, 7))], None


def run(binary, args, tz, folder):
    chart = os.path.join(folder, "chart.svg")
    argv = [binary] + [a.replace("CHART", chart) for a in args]
    env = dict(os.environ)
    env.pop("TZ", None)
    if tz:
        env["TZ"] = tz
    result = subprocess.run(argv, stdin=subprocess.DEVNULL, capture_output=True, env=env,
                            cwd=folder, timeout=120)
    text = b""
    if os.path.exists(chart):
        with open(chart, "rb") as f:
            text = f.read()
        os.remove(chart)
    err = result.stderr.replace(folder.encode(), b"FOLDER")
    return result.returncode, result.stdout, err, text


def compare(old, new, args, tz):
    """Whether both runs agree, and the old run's exit status."""
    with tempfile.TemporaryDirectory() as a, tempfile.TemporaryDirectory() as b:
        first = run(old, args, tz, a)
        return first == run(new, args, tz, b), first[0]


def main():
    p = argparse.ArgumentParser()
    p.add_argument("old")
    p.add_argument("new")
    p.add_argument("count", type=int)
    p.add_argument("seed", type=int)
    p.add_argument("--jobs", type=int, default=os.cpu_count() or 2)
    p.add_argument("--mixed", action="store_true")
    o = p.parse_args()
    rng = random.Random(o.seed)
    make = mixed_line if o.mixed else command_line
    lines = [make(rng) for _ in range(o.count)]
    for fixed in (["--help"], ["--version"]):
        lines.append((fixed, None))
    old, new = os.path.abspath(o.old), os.path.abspath(o.new)
    differ = []
    with concurrent.futures.ThreadPoolExecutor(o.jobs) as pool:
        outcomes = list(pool.map(lambda line: compare(old, new, *line), lines))
    statuses = {}
    for line, (equal, status) in zip(lines, outcomes):
        statuses[status] = statuses.get(status, 0) + 1
        if not equal:
            differ.append(line)
    by_status = ", ".join(f"{n} with status {s}" for s, n in sorted(statuses.items()))
    print(f"{len(lines)} runs compared ({by_status}), {len(differ)} differ")
    for args, tz in differ[:5]:
        print("  " + ("TZ=" + tz + " " if tz else "") + " ".join(args))
    return 1 if differ else 0


if __name__ == "__main__":
    sys.exit(main())
