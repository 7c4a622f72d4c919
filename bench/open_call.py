#!/usr/bin/env python3
"""Times the "--open" client from its start to its D-Bus call: a private session bus, no X
display, and bench/open's answerer, which notes when each Open arrives and answers at once.
Interleaved pairs of OURS and BEFORE (another build of the program), medians in ms; appended
to bench/out/results.tsv. Goal: at most 10 ms.

  open_call.py ANSWERER OURS [BEFORE] [RUNS]
"""
import os
import shutil
import statistics
import subprocess
import sys
import tempfile
import time


def main():
    answerer, ours = sys.argv[1:3]
    before = sys.argv[3] if len(sys.argv) > 3 and sys.argv[3] else None
    runs = int(sys.argv[4]) if len(sys.argv) > 4 else 20
    work = tempfile.mkdtemp(prefix="open-call-")
    picture = os.path.join(work, "photo.png")
    open(picture, "wb").write(b"\x89PNG\r\n\x1a\n")
    bus = subprocess.Popen(["dbus-daemon", "--session", "--nofork", "--print-address"],
                           stdout=subprocess.PIPE, text=True)
    address = bus.stdout.readline().strip()
    # No display: the client needs none (a build from before the modules made its QApplication
    # first where there was one, which this leaves out of its figure).
    env = dict(os.environ, DBUS_SESSION_BUS_ADDRESS=address)
    env.pop("DISPLAY", None)
    serving = subprocess.Popen([answerer], stdout=subprocess.PIPE, text=True, env=env)
    try:
        assert serving.stdout.readline().strip() == "ready"

        def timed(program):
            start = time.time_ns()
            done = subprocess.run([program, "--open", "--", picture], env=env,
                                  stdout=subprocess.DEVNULL, stderr=subprocess.PIPE, text=True)
            if done.returncode != 0:
                sys.exit(f"{program} --open ended with {done.returncode}: {done.stderr}")
            ended = time.time_ns()
            arrived = int(serving.stdout.readline())
            return (arrived - start) / 1e6, (ended - start) / 1e6

        programs = [ours] + ([before] if before else [])
        times = {program: [] for program in programs}
        for program in programs:
            timed(program)  # one warm-up each
        for run in range(runs):
            for program in programs if run % 2 == 0 else reversed(programs):
                times[program].append(timed(program))
        line = "--open to its D-Bus call"
        for name, program in zip(("ours", "before"), programs):
            call = statistics.median(t[0] for t in times[program])
            whole = statistics.median(t[1] for t in times[program])
            line += f"\t{name} {call:.1f} ms (whole run {whole:.1f} ms)"
        print(line)
        out = os.path.join(os.path.dirname(os.path.abspath(__file__)), "out")
        os.makedirs(out, exist_ok=True)
        with open(os.path.join(out, "results.tsv"), "a") as table:
            table.write(line + "\n")
    finally:
        serving.kill()
        bus.kill()
        shutil.rmtree(work)


if __name__ == "__main__":
    main()
