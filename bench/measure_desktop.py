#!/usr/bin/env python3
"""Measures the whole program against the reference window, side by side in one run, under Xvfb.

The reference window (bench/reference-window, a project of its own built apart from the program:
see its README.md) has the same size, heart mask and 25 ms title timer, plus text, two edit boxes
and a date picker with a calendar. By default its binary is BUILD_DIR/reference-window/
reference_window, where its README builds it.

Prints, for each program, the median over repeated runs, and the ratio program / reference of:
  start-up   wall time from launch until its window is mapped and visible (painted: under Xvfb
             without a window manager Qt paints a window while it handles its first expose)
  memory     resident (RSS) and proportional (PSS) set size --settle seconds after start-up
  idle CPU   CPU time used over an idle period on the home screen
  after runs RSS and PSS of the program (bench/run_memory) after --runs-per match runs and as many
             reports driven through its window, beside the reference window's, which runs nothing

Start-ups alternate A B A B, and both programs sit idle over the same period, so that a machine
busy with other work slows both alike.

Figures only: nothing passes or fails.
Usage: bench/measure_desktop.py BUILD_DIR [REFERENCE_BINARY] [--runs N] [--idle SECONDS]
       [--settle SECONDS] [--memory-runs N]
"""
import argparse
import os
import shutil
import statistics
import subprocess
import sys
import time

DISPLAY = ":97"


def window_visible(pid):
    out = subprocess.run(["xdotool", "search", "--onlyvisible", "--pid", str(pid)],
                         capture_output=True, text=True, env=os.environ)
    return out.returncode == 0 and out.stdout.strip() != ""


def launch(binary):
    start = time.perf_counter()
    proc = subprocess.Popen([binary], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    while not window_visible(proc.pid):
        if proc.poll() is not None:
            raise RuntimeError(f"{binary} exited with {proc.returncode}")
        if time.perf_counter() - start > 20:
            raise RuntimeError(f"{binary} showed no window within 20 s")
        time.sleep(0.002)
    return proc, time.perf_counter() - start


def memory_kib(pid):
    values = {}
    with open(f"/proc/{pid}/smaps_rollup") as f:
        for line in f:
            parts = line.split()
            if parts[0] in ("Rss:", "Pss:"):
                values[parts[0][:-1]] = int(parts[1])
    return values["Rss"], values["Pss"]


def cpu_seconds(pid):
    with open(f"/proc/{pid}/stat") as f:
        fields = f.read().rsplit(")", 1)[1].split()
    ticks = int(fields[11]) + int(fields[12])  # utime + stime
    return ticks / os.sysconf("SC_CLK_TCK")


def stop(proc):
    proc.terminate()
    try:
        proc.wait(timeout=5)
    except subprocess.TimeoutExpired:
        proc.kill()
        proc.wait()


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("build_dir")
    parser.add_argument("reference", nargs="?",
                        help="the reference window's binary (default: "
                             "BUILD_DIR/reference-window/reference_window)")
    parser.add_argument("--runs", type=int, default=12)
    parser.add_argument("--settle", type=float, default=3.0,
                        help="seconds after start-up at which memory is read")
    parser.add_argument("--idle", type=float, default=30.0)
    parser.add_argument("--idle-runs", type=int, default=3)
    parser.add_argument("--memory-runs", type=int, default=3,
                        help="repetitions of the memory-after-runs measurement (0: skip)")
    parser.add_argument("--runs-per", type=int, default=1000)
    args = parser.parse_args()
    run_memory = os.path.join(args.build_dir, "bench", "run_memory")
    if args.reference is None:
        args.reference = os.path.join(args.build_dir, "reference-window", "reference_window")
        if not os.access(args.reference, os.X_OK):
            sys.exit(f"missing {args.reference}: build the reference window as "
                     "bench/reference-window/README.md says")

    programs = {
        "kalandra-amorine": os.path.join(args.build_dir, "app", "kalandra-amorine"),
        "reference window": args.reference,
    }
    for path in programs.values():
        if not os.access(path, os.X_OK):
            sys.exit(f"missing {path}: build the release tree first")

    xvfb = subprocess.Popen(["Xvfb", DISPLAY, "-screen", "0", "1024x768x24", "-nolisten", "tcp"],
                            stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    os.environ["DISPLAY"] = DISPLAY
    os.environ.pop("QT_QPA_PLATFORM", None)
    os.environ.pop("WAYLAND_DISPLAY", None)
    time.sleep(1.0)
    try:
        startup = {name: [] for name in programs}
        rss = {name: [] for name in programs}
        pss = {name: [] for name in programs}
        idle = {name: [] for name in programs}

        # Alternate the two programs so that both see the same machine conditions.
        for _ in range(args.runs):
            for name, path in programs.items():
                proc, seconds = launch(path)
                startup[name].append(seconds)
                time.sleep(args.settle)
                r, p = memory_kib(proc.pid)
                rss[name].append(r)
                pss[name].append(p)
                stop(proc)

        # Both sit idle at the same time, over the same wall-clock period.
        for _ in range(args.idle_runs):
            procs = {name: launch(path)[0] for name, path in programs.items()}
            time.sleep(2.0)
            before = {name: cpu_seconds(p.pid) for name, p in procs.items()}
            time.sleep(args.idle)
            for name, p in procs.items():
                idle[name].append(cpu_seconds(p.pid) - before[name])
                stop(p)

        # The program's own window driven through many runs in-process, then measured.
        after = {"rss": [], "pss": []}
        if args.memory_runs > 0 and os.access(run_memory, os.X_OK):
            for _ in range(args.memory_runs):
                out = subprocess.run([run_memory, str(args.runs_per)], capture_output=True,
                                     text=True, timeout=3600, env=os.environ)
                for line in out.stdout.splitlines():
                    parts = line.split()
                    if parts and parts[0] == "after-runs":
                        after["rss"].append(int(parts[1]))
                        after["pss"].append(int(parts[2]))
    finally:
        xvfb.terminate()
        xvfb.wait()

    med = statistics.median
    base = "reference window"
    prog = "kalandra-amorine"

    def paired(series):
        """Median of the ratios of runs made side by side: robust to the machine's drift."""
        ratios = [a / b for a, b in zip(series[prog], series[base]) if b]
        return med(ratios) if ratios else float("nan")  # a reference that used no time at all

    print(f"{'':18}{prog:>18}{base:>18}{'ratio':>8}{'paired':>8}")
    rows = [
        ("start-up (ms)", {n: med(v) * 1000 for n, v in startup.items()}, paired(startup)),
        (f"RSS {args.settle:.0f}s (KiB)", {n: med(v) for n, v in rss.items()}, paired(rss)),
        (f"PSS {args.settle:.0f}s (KiB)", {n: med(v) for n, v in pss.items()}, paired(pss)),
        (f"idle CPU {args.idle:.0f}s (ms)", {n: med(v) * 1000 for n, v in idle.items()},
         paired(idle)),
    ]
    if after["rss"]:
        rows.append((f"RSS {args.runs_per} runs", {prog: med(after["rss"]), base: med(rss[base])},
                     None))
        rows.append((f"PSS {args.runs_per} runs", {prog: med(after["pss"]), base: med(pss[base])},
                     None))
    for label, values, pair in rows:
        a, b = values[prog], values[base]
        ratio = a / b if b else float("nan")
        pair_text = f"{pair:8.2f}" if pair is not None else ""
        print(f"{label:18}{a:18.1f}{b:18.1f}{ratio:8.2f}{pair_text}")
    print(f"(medians of {args.runs} start-ups and {args.idle_runs} idle periods", end="")
    if after["rss"]:
        print(f"; after {args.runs_per} match runs and {args.runs_per} reports through the window,"
              f" median of {len(after['rss'])}; the reference window runs nothing)")
    else:
        print(")")


if __name__ == "__main__":
    if not shutil.which("Xvfb") or not shutil.which("xdotool"):
        sys.exit("needs Xvfb and xdotool (scripts/setup installs them)")
    main()
