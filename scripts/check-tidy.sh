#!/usr/bin/env bash
# Fails when clang-tidy, with the checks of .clang-tidy, finds anything in the sources of the
# product, the tests' shared support or the benchmarks. The test cases themselves are left out:
# they are over half the files, and parsing GoogleTest and Qt for each would double the time
# of the check on a two-core machine. Reads build/compile_commands.json, which configuring
# writes: build/ is configured first when it has none. Prints each finding once (a finding in
# a header is reported by every file that includes it) and a count per check.
set -euo pipefail
top="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="$top/build"
for tool in run-clang-tidy clang-tidy; do
  command -v "$tool" >/dev/null || { echo "$tool is not installed (scripts/setup.sh installs it)" >&2; exit 1; }
done
if [ ! -f "$build/compile_commands.json" ]; then
  cmake -S "$top" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
fi

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

# The files to check, as run-clang-tidy's path patterns: one list for the files that include
# qpdf and one for the rest. qpdf 11.3's JSON.hh defines a vector of a class still incomplete,
# which clang rejects in C++20 (where vector's destructor is constexpr) and g++ accepts; those
# files are checked as C++17, the one standard before, so that clang can read them at all.
python3 - "$top" "$build/compile_commands.json" "$work" <<'EOF'
import json, pathlib, re, sys
top, database, work = pathlib.Path(sys.argv[1]), sys.argv[2], pathlib.Path(sys.argv[3])
folders = ("engine", "wheel", "triggers", "app", "platform", "tests/support", "bench")
files = set()
for entry in json.load(open(database)):
    path = (pathlib.Path(entry["directory"]) / entry["file"]).resolve()
    try:
        relative = path.relative_to(top)
    except ValueError:
        continue
    if path.suffix == ".cpp" and any(relative.as_posix().startswith(f + "/") for f in folders):
        files.add(path)
qpdf = re.compile(r"^\s*#\s*include\s*<qpdf/", re.MULTILINE)
lists = {"qpdf": [], "rest": []}
for path in sorted(files):
    lists["qpdf" if qpdf.search(path.read_text(errors="replace")) else "rest"].append(path)
if not lists["rest"]:
    sys.exit(f"no product, test or benchmark sources in {database}")
for name, paths in lists.items():
    (work / name).write_text("".join("^" + re.escape(str(p)) + "$\n" for p in paths))
EOF

mapfile -t rest <"$work/rest"
mapfile -t qpdf <"$work/qpdf"
status=0
run-clang-tidy -p "$build" -j "$(nproc)" -quiet "${rest[@]}" >"$work/rest.out" 2>"$work/rest.err" &
rest_run=$!
if [ "${#qpdf[@]}" -gt 0 ]; then
  run-clang-tidy -p "$build" -j "${#qpdf[@]}" -quiet -extra-arg=-std=c++17 "${qpdf[@]}" \
    >"$work/qpdf.out" 2>"$work/qpdf.err" || status=1
fi
wait "$rest_run" || status=1

# clang-tidy colours its output and echoes each command; the findings are what is left.
python3 - "$top" "$status" "${#rest[@]}" "${#qpdf[@]}" "$work"/*.out "$work"/*.err <<'EOF'
import collections, re, sys
top, status, counts, outputs = sys.argv[1], int(sys.argv[2]), sys.argv[3:5], sys.argv[5:]
colour = re.compile(r"\x1b\[[0-9;]*m")
heading = re.compile(r"^(\S+):\d+:\d+: (warning|error): .*?(?: \[([^\]]+)\])?$")
chatter = re.compile(r"^(clang-tidy\S* |\d+ warnings? (and \d+ errors? )?generated\.|"
                     r"Suppressed \d+ warnings|Use -header-filter|$)")
findings = {}
current = None
for name in outputs:
    for line in open(name, errors="replace"):
        line = colour.sub("", line.rstrip("\n"))
        if chatter.match(line):
            current = None
            continue
        found = heading.match(line)
        if found and line in findings:
            current = []  # the same finding again, from another file: its notes are known
        elif found:
            current = [line]
            findings[line] = (found.group(3) or "error", current)
        elif current is not None:
            current.append(line)
        else:
            findings.setdefault(line, ("clang-tidy", [line]))


def place(line):  # file, line and column, for printing in the order of the sources
    parts = line.split(":", 3)
    return (parts[0], *(int(part) if part.isdigit() else 0 for part in parts[1:3]))


per_check = collections.Counter(check for check, _ in findings.values())
for heading_line in sorted(findings, key=place):
    print("\n".join(findings[heading_line][1]).replace(top + "/", ""))
checked = int(counts[0]) + int(counts[1])
if findings:
    print(f"\nclang-tidy: {len(findings)} findings in {checked} files:")
    for check, count in per_check.most_common():
        print(f"  {count:4} {check}")
    sys.exit(1)
if status != 0:
    sys.exit("clang-tidy failed without a finding to show")
print(f"clang-tidy: {checked} files, no findings")
EOF
