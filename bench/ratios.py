#!/usr/bin/env python3
"""Measures the library's paths against their floors, interleaved, and prints the ratios.

On a shared machine absolute times drift from minute to minute; a path and its floor run one
right after the other, round after round, so that both meet the same load, and the medians of
the rounds are compared. Everything runs on one core at a time.

    bench/ratios.py [--build build] [--rounds 5] [--only dialog,sql,list,activation]

Needs a build with the benchmarks (the default) and python3; strace, when it is installed,
adds the system calls per listed file. docs/PERFORMANCE.md tells what the figures mean.
"""

import argparse
import filecmp
import json
import os
import platform
import re
import shutil
import statistics
import subprocess
import sys
import tempfile
import time
from pathlib import Path

SOURCE = Path(__file__).resolve().parent.parent
FORM = SOURCE / "examples" / "forms" / "sample.json"


class Programs:
    def __init__(self, build):
        self.build = Path(build).resolve()
        self.korvex = self.build / "apps" / "korvex" / "korvex"
        self.make_reports = self.build / "bench" / "MakeReports"
        self.dialog = self.build / "bench" / "DialogOpenBench"
        self.names = self.build / "bench" / "ReportNamesBench"
        self.activation = self.build / "bench" / "ActivationBench"
        self.plain_rows = self.build / "bench" / "floors" / "PlainRowsFloor"
        self.sql_floor = self.build / "bench" / "floors" / "SqlFloor"
        self.listing_floor = self.build / "bench" / "floors" / "ListingFloor"
        missing = [p for p in vars(self).values() if isinstance(p, Path) and p != self.build
                   and not p.exists()]
        if missing:
            sys.exit("not built: " + ", ".join(str(p) for p in missing))


def benchmark(program, pattern, min_time=None):
    """The runs of a Google Benchmark program whose names match pattern, as JSON objects."""
    command = [str(program), "--benchmark_filter=" + pattern, "--benchmark_format=json"]
    if min_time is not None:
        command.append("--benchmark_min_time=%g" % min_time)
    env = dict(os.environ, QT_QPA_PLATFORM="offscreen")
    result = subprocess.run(command, capture_output=True, text=True, env=env, check=True)
    runs = json.loads(result.stdout)["benchmarks"]
    for run in runs:
        if run.get("error_occurred"):
            sys.exit("%s: %s" % (run["name"], run.get("error_message")))
    if not runs:
        sys.exit("%s: nothing matches %s" % (program.name, pattern))
    return runs


def seconds(run, key="real_time"):
    value = run[key]
    if key in ("real_time", "cpu_time"):
        value *= {"ns": 1e-9, "us": 1e-6, "ms": 1e-3, "s": 1.0}[run["time_unit"]]
    return value


GNU_TIME = "/usr/bin/time"


def process(command, work, stdout=subprocess.DEVNULL):
    """Wall time in seconds and peak resident memory in bytes (None without GNU time) of one
    run of a program. The peak comes from GNU time, which starts the program from its own
    small process: a child forked from this script would start with the script's peak."""
    report = work / "time.txt"
    wrapped = [GNU_TIME, "-f", "%M", "-o", str(report)] + command \
        if os.access(GNU_TIME, os.X_OK) else command
    start = time.perf_counter()
    result = subprocess.run(wrapped, stdout=stdout, stderr=subprocess.PIPE)
    wall = time.perf_counter() - start
    if result.returncode != 0:
        sys.exit("%s failed (%d): %s" % (" ".join(map(str, command)), result.returncode,
                                         result.stderr.decode(errors="replace")))
    peak = int(report.read_text().split()[-1]) * 1024 if wrapped is not command else None
    return wall, peak


def same_output(first, second, work):
    """Whether two programs print the same bytes; the outputs go to files, not to memory."""
    outputs = []
    for i, command in enumerate((first, second)):
        path = work / ("output%d.txt" % i)
        with open(path, "wb") as out:
            subprocess.run(command, stdout=out, check=True)
        outputs.append(path)
    return filecmp.cmp(outputs[0], outputs[1], shallow=False)


def median(values):
    return statistics.median(values)


def us(value):
    return "%.1f µs" % (value * 1e6) if value < 1e-3 else "%.2f ms" % (value * 1e3)


def print_table(title, header, rows, text_columns=(0,)):
    print("\n### " + title + "\n")
    print("| " + " | ".join(header) + " |")
    print("|" + "|".join("---" if i in text_columns else "---:" for i in range(len(header)))
          + "|")
    for row in rows:
        print("| " + " | ".join(row) + " |")


# --- The selection dialog against the same rows in plain Qt ---

def dialog(programs, rounds):
    sizes = [100, 1000, 10000]
    figures = {(kind, n): {"open": [], "close": [], "total": []}
               for kind in ("dialog", "plain") for n in sizes}
    for r in range(rounds):
        for n in sizes:
            pair = [("dialog", programs.dialog), ("plain", programs.plain_rows)]
            for kind, program in pair if r % 2 == 0 else reversed(pair):
                run = benchmark(program, "rows:%d/" % n)[0]
                f = figures[(kind, n)]
                f["open"].append(run["open/row"])
                f["close"].append(run["close/row"])
                f["total"].append(seconds(run) / n)
        print("dialog: round %d of %d done" % (r + 1, rounds), file=sys.stderr)
    m = {key: {part: median(values) for part, values in f.items()} for key, f in figures.items()}
    rows = []
    for n in sizes:
        d, p = m[("dialog", n)], m[("plain", n)]
        rows.append(["%d rows" % n,
                     us(d["open"]), us(d["close"]), us(d["total"]),
                     us(p["open"]), us(p["close"]), us(p["total"]),
                     "%.2f" % (d["open"] / p["open"]), "%.2f" % (d["close"] / p["close"]),
                     "%.2f ×" % (d["total"] / p["total"])])
    print_table("Selection dialog, per row (median of %d rounds)" % rounds,
                ["rows", "dialog open", "dialog close", "dialog both", "plain Qt open",
                 "plain Qt close", "plain Qt both", "open ratio", "close ratio", "ratio"], rows)
    growth = []
    for a, b in zip(sizes, sizes[1:]):
        growth.append(["%d → %d rows" % (a, b),
                       "%.1f" % (m[("dialog", b)]["total"] * b / (m[("dialog", a)]["total"] * a)),
                       "%.1f" % (m[("dialog", b)]["open"] * b / (m[("dialog", a)]["open"] * a)),
                       "%.1f" % (m[("dialog", b)]["close"] * b / (m[("dialog", a)]["close"] * a)),
                       "%.1f" % (m[("plain", b)]["total"] * b / (m[("plain", a)]["total"] * a))])
    print_table("Selection dialog, growth of the whole time per 10 × rows",
                ["step", "dialog both", "dialog open", "dialog close", "plain Qt both"], growth)


# --- korvex sql against the single-pass program ---

def sql(programs, rounds, work):
    sizes = [100000, 1000000]
    dirs = {}
    for n in sizes:
        d = work / ("sql%d" % n)
        subprocess.run([str(programs.make_reports), str(d), str(n)], check=True)
        dirs[n] = d

    def command(kind, n):
        args = ["--form", str(FORM), "--dir", str(dirs[n]), "Report 1"]
        return [str(programs.korvex), "sql"] + args if kind == "korvex" else \
            [str(programs.sql_floor)] + args

    for n in sizes:
        if not same_output(command("korvex", n), command("floor", n), work):
            sys.exit("korvex sql and SqlFloor print different statements for %d lines" % n)
    figures = {(kind, n): {"time": [], "memory": []} for kind in ("korvex", "floor") for n in sizes}
    for r in range(rounds):
        for n in sizes:
            pair = ["korvex", "floor"]
            for kind in pair if r % 2 == 0 else reversed(pair):
                wall, peak = process(command(kind, n), work)
                figures[(kind, n)]["time"].append(wall)
                figures[(kind, n)]["memory"].append(peak)
        print("sql: round %d of %d done" % (r + 1, rounds), file=sys.stderr)
    if any(None in f["memory"] for f in figures.values()):
        print("\n(GNU time is not installed: no peak memory)")
        for f in figures.values():
            f["memory"] = [float("nan")]
    rows = []
    for n in sizes:
        k = {part: median(v) for part, v in figures[("korvex", n)].items()}
        f = {part: median(v) for part, v in figures[("floor", n)].items()}
        rows.append(["%d lines" % n,
                     "%.2f µs" % (k["time"] / n * 1e6), "%.0f B" % (k["memory"] / n),
                     "%.0f MiB" % (k["memory"] / 2**20),
                     "%.2f µs" % (f["time"] / n * 1e6), "%.0f B" % (f["memory"] / n),
                     "%.0f MiB" % (f["memory"] / 2**20),
                     "%.2f ×" % (k["time"] / f["time"]), "%.2f ×" % (k["memory"] / f["memory"])])
    print_table("korvex sql against a single pass over the file (median of %d rounds; memory "
                "is the peak resident set, per line)" % rounds,
                ["report", "korvex time/line", "korvex memory/line", "korvex peak",
                 "floor time/line", "floor memory/line", "floor peak", "time ratio",
                 "memory ratio"], rows)


# --- korvex list against open, read 4 KiB, close ---

def syscalls(command, work):
    """System calls of one run by name, counted by strace; None without strace."""
    if not shutil.which("strace"):
        return None
    out = work / "strace.txt"
    subprocess.run(["strace", "-f", "-c", "-o", str(out)] + command,
                   stdout=subprocess.DEVNULL, check=True)
    calls = {}
    for line in out.read_text().splitlines():
        parts = line.split()
        # % time, seconds, usecs/call, calls, [errors], syscall
        if len(parts) >= 5 and parts[0][0].isdigit() and parts[-1] != "total":
            calls[parts[-1]] = int(parts[3])
    return calls


def listing(programs, rounds, work):
    sizes = [1000, 10000]
    dirs = {}
    for n in sizes:
        d = work / ("list%d" % n)
        subprocess.run([str(programs.make_reports), str(d), "10", str(n)], check=True)
        dirs[n] = d

    def command(kind, n):
        if kind == "korvex":
            return [str(programs.korvex), "list", "--form", str(FORM), "--dir", str(dirs[n])]
        return [str(programs.listing_floor), str(dirs[n]), "Korvex1"]

    for n in sizes:
        if not same_output(command("korvex", n), command("floor", n), work):
            sys.exit("korvex list and ListingFloor list different names for %d files" % n)
    figures = {(kind, n): [] for kind in ("korvex", "floor", "GetReportNames", "in-process floor")
               for n in sizes}
    for r in range(rounds):
        for n in sizes:
            pair = ["korvex", "floor"]
            for kind in pair if r % 2 == 0 else reversed(pair):
                figures[(kind, n)].append(process(command(kind, n), work)[0] / n)
            pair = [("GetReportNames", "BM_GetReportNames"),
                    ("in-process floor", "BM_ListingFloor")]
            for kind, name in pair if r % 2 == 0 else reversed(pair):
                run = benchmark(programs.names, "%s/files:%d/lines:10$" % (name, n))[0]
                figures[(kind, n)].append(run["time/file"])
        print("list: round %d of %d done" % (r + 1, rounds), file=sys.stderr)
    m = {key: median(v) for key, v in figures.items()}
    rows = []
    for n in sizes:
        rows.append(["%d files" % n,
                     us(m[("korvex", n)]), us(m[("floor", n)]),
                     "%.2f ×" % (m[("korvex", n)] / m[("floor", n)]),
                     us(m[("GetReportNames", n)]), us(m[("in-process floor", n)]),
                     "%.2f ×" % (m[("GetReportNames", n)] / m[("in-process floor", n)])])
    # Each added file, without the start-up of the process and the fixed part of a listing.
    a, b = sizes
    added = {kind: (m[(kind, b)] * b - m[(kind, a)] * a) / (b - a)
             for kind in ("korvex", "floor", "GetReportNames", "in-process floor")}
    rows.append(["each file from %d to %d" % (a, b),
                 us(added["korvex"]), us(added["floor"]),
                 "%.2f ×" % (added["korvex"] / added["floor"]),
                 us(added["GetReportNames"]), us(added["in-process floor"]),
                 "%.2f ×" % (added["GetReportNames"] / added["in-process floor"])])
    print_table("Listing, per file (median of %d rounds; reports of 10 lines)" % rounds,
                ["directory", "korvex list", "ListingFloor", "ratio", "GetReportNames",
                 "floor in the same process", "ratio"], rows)

    counts = {(kind, n): syscalls(command(kind, n), work) for kind in ("korvex", "floor")
              for n in sizes}
    if counts[("korvex", sizes[0])] is None:
        print("\n(strace is not installed: no system call counts)")
        return
    rows = []
    for kind in ("korvex", "floor"):
        small, large = counts[(kind, sizes[0])], counts[(kind, sizes[1])]
        per_file = {name: (large.get(name, 0) - small.get(name, 0)) / (sizes[1] - sizes[0])
                    for name in set(small) | set(large)}
        per_file = {name: v for name, v in per_file.items() if v >= 0.05}
        total = sum(per_file.values())
        detail = ", ".join("%s %.2g" % (name, v)
                           for name, v in sorted(per_file.items(), key=lambda item: -item[1]))
        rows.append(["korvex list" if kind == "korvex" else "ListingFloor", "%.1f" % total, detail])
    print_table("System calls per listed file (strace -f -c; the difference between %d and %d "
                "files, so start-up does not count)" % tuple(sizes),
                ["program", "calls/file", "by call"], rows, text_columns=(0, 2))


# --- Activation by name in large directories ---

def activation(programs, rounds, work):
    figures = {}
    for r in range(rounds):
        for run in benchmark(programs.activation, "BM_SetActiveReport/"):
            name = run["run_name"] if "run_name" in run else run["name"]
            # (a benchmark with a fixed number of iterations says so in its name)
            name = re.sub(r"/iterations:\d+$", "", name)
            figures.setdefault(name, []).append(seconds(run))
        print("activation: round %d of %d done" % (r + 1, rounds), file=sys.stderr)
    changes = {0: "none", 1: "new/deleted file", 2: "renumbered files", 3: "rewritten in place"}
    rows = []
    for change, label in changes.items():
        a = median(figures["BM_SetActiveReport/reports:1000/change:%d" % change])
        b = median(figures["BM_SetActiveReport/reports:10000/change:%d" % change])
        rows.append([label, us(a), us(b), "%.1f" % (b / a)])
    print_table("SetActiveReport by name, per activation (median of %d rounds)" % rounds,
                ["change between activations", "1,000 reports", "10,000 reports",
                 "growth"], rows)

    # The tool in its own process: nothing can be kept from one run to the next.
    times = {}
    for n in (1000, 10000):
        d = work / ("activation%d" % n)
        subprocess.run([str(programs.make_reports), str(d), "10", str(n)], check=True)
        command = [str(programs.korvex), "sql", "--form", str(FORM), "--dir", str(d),
                   "Report %d" % n]
        times[n] = median([process(command, work)[0] for _ in range(rounds)])
    print_table("korvex sql by name, the last report of the directory (median of %d runs)" % rounds,
                ["1,000 reports", "10,000 reports", "growth"],
                [[us(times[1000]), us(times[10000]), "%.1f" % (times[10000] / times[1000])]])


def machine():
    cpu = "unknown"
    try:
        for line in Path("/proc/cpuinfo").read_text().splitlines():
            if line.startswith("model name"):
                cpu = line.split(":", 1)[1].strip()
                break
        memory = int(Path("/proc/meminfo").read_text().split()[1]) / 2**20
    except OSError:
        memory = 0
    return "%s, %d cores, %.1f GiB, %s %s, load %.2f %.2f %.2f" % (
        cpu, os.cpu_count(), memory, platform.system(), platform.release(), *os.getloadavg())


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    parser.add_argument("--build", default=str(SOURCE / "build"))
    parser.add_argument("--rounds", type=int, default=5)
    parser.add_argument("--only", default="dialog,sql,list,activation")
    args = parser.parse_args()
    programs = Programs(args.build)
    parts = args.only.split(",")
    print("Machine: " + machine())
    with tempfile.TemporaryDirectory(prefix="korvex-ratios-") as temp:
        work = Path(temp)
        if "sql" in parts:
            sql(programs, args.rounds, work)
        if "list" in parts:
            listing(programs, args.rounds, work)
        if "dialog" in parts:
            dialog(programs, args.rounds)
        if "activation" in parts:
            activation(programs, args.rounds, work)
    print("\nMachine afterwards: " + machine())


if __name__ == "__main__":
    main()
