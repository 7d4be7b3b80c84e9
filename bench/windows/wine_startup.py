#!/usr/bin/env python3
"""Start-up of Windows programs under Wine, side by side in one run, on a private Xvfb.

Each program is started in turn, A B C A B C ..., with Wine's server and services already
running (as on a Windows machine, where they are the system), and timed from launch until its
window is mapped and visible. The first program is the yardstick for the ratios; a plain Win32
window (plain_window.c beside this file) shows what Wine itself costs any program.

Figures only: nothing passes or fails. Mapping is what this measures under Wine, not the first
painted pixel: Wine maps a window before its first paint reaches the X server.
Usage: bench/windows/wine_startup.py [--runs N] NAME=PROGRAM.exe [NAME=PROGRAM.exe ...]
       (WINEPREFIX names a prepared prefix)
"""
import argparse
import os
import statistics
import subprocess
import sys
import time


def visible(pid):
    # Wine marks each window with the process that made it, which is the one started here.
    out = subprocess.run(["xdotool", "search", "--onlyvisible", "--pid", str(pid)],
                         capture_output=True, text=True)
    return out.returncode == 0 and out.stdout.strip() != ""


def launch(program):
    start = time.perf_counter()
    proc = subprocess.Popen(["wine", program], stdout=subprocess.DEVNULL,
                            stderr=subprocess.DEVNULL)
    while not visible(proc.pid):
        if proc.poll() is not None:
            raise RuntimeError(f"{program} exited with {proc.returncode}")
        if time.perf_counter() - start > 60:
            proc.kill()
            raise RuntimeError(f"{program} showed no window within 60 s")
        time.sleep(0.002)
    return proc, time.perf_counter() - start


def stop(proc):
    proc.terminate()
    try:
        proc.wait(5)
    except subprocess.TimeoutExpired:
        proc.kill()
        proc.wait()


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("programs", nargs="+", metavar="NAME=PROGRAM.exe")
    parser.add_argument("--runs", type=int, default=9)
    args = parser.parse_args()
    programs = [p.split("=", 1) for p in args.programs]
    if any(len(p) != 2 for p in programs) or "WINEPREFIX" not in os.environ:
        parser.error("each program as NAME=PROGRAM.exe, and WINEPREFIX set")

    # Xvfb picks a free display and says which.
    read_end, write_end = os.pipe()
    xvfb = subprocess.Popen(["Xvfb", "-displayfd", str(write_end), "-screen", "0", "1920x1080x24",
                             "-nolisten", "tcp"], pass_fds=[write_end],
                            stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    os.close(write_end)
    with os.fdopen(read_end) as said:
        os.environ["DISPLAY"] = ":" + said.readline().strip()
    os.environ.pop("QT_QPA_PLATFORM", None)
    os.environ.setdefault("WINEDEBUG", "-all")
    try:
        for _ in range(100):
            if subprocess.run(["xdpyinfo"], capture_output=True).returncode == 0:
                break
            time.sleep(0.05)
        subprocess.run(["wineserver", "-p"], check=False)
        # Not counted: Wine's services start, and each program is read from disk once.
        for _, program in programs:
            proc, _ = launch(program)
            stop(proc)
        times = {name: [] for name, _ in programs}
        for _ in range(args.runs):
            for name, program in programs:
                proc, seconds = launch(program)
                times[name].append(seconds * 1000)
                stop(proc)
                time.sleep(0.2)
    finally:
        subprocess.run(["wineserver", "-k"], check=False)
        xvfb.terminate()
        xvfb.wait()

    load = os.getloadavg()[0]
    base_name = programs[0][0]
    base = statistics.median(times[base_name])
    print(f"start-up under Wine until the window is mapped, median of {args.runs} runs each "
          f"(load average {load:.1f}):")
    for name, _ in programs:
        median = statistics.median(times[name])
        print(f"  {name:24} {median:7.0f} ms   ratio to {base_name}: {median / base:.2f}   "
              f"(min {min(times[name]):.0f}, max {max(times[name]):.0f})")


if __name__ == "__main__":
    sys.exit(main())
