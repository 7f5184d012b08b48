#!/usr/bin/env bash
# Runs clang-tidy (.clang-tidy) over src/ and tools/ with the build's compile database, and fails on any
# finding. Build first (cmake --build --preset default): the generated moc and resource files must exist.
#
#   tools/tidy.sh                 every file
#   tools/tidy.sh FILE...         only these
#   KELMO_JOBS=N tools/tidy.sh    N files at a time (default: the number of cores)
#   KELMO_TIDY_CHECKS=LIST ...    these checks as well as the file's (clang-tidy --checks)
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${KELMO_BUILD:-$root/build}"
out="$build/tidy"
jobs="${KELMO_JOBS:-$(nproc)}"
tidy="$(command -v clang-tidy-14 || command -v clang-tidy || true)"
[ -n "$tidy" ] || {
  echo "tools/tidy.sh: clang-tidy is not installed (apt-get install clang-tidy)" >&2
  exit 1
}
[ -f "$build/compile_commands.json" ] || {
  echo "tools/tidy.sh: no $build/compile_commands.json; configure and build first" >&2
  exit 1
}

# The build's precompiled header is GCC's and clang cannot read it: the database clang-tidy reads
# includes the same header as text instead, and leaves out GCC's warning about it.
mkdir -p "$out"
python3 - "$build" "$out" "$root" <<'PY'
import json, re, shutil, sys, os
build, out, root = sys.argv[1:4]
entries = json.load(open(os.path.join(build, "compile_commands.json")))
kept = []
for entry in entries:
    source = os.path.realpath(entry["file"])
    rel = os.path.relpath(source, root)
    if rel.startswith("..") or not (rel.startswith("src/") or rel.startswith("tools/")):
        continue
    command = entry["command"]
    for header in re.findall(r"-include (\S*cmake_pch\.hxx)", command):
        copy = os.path.join(out, os.path.basename(os.path.dirname(header)) + ".hxx")
        shutil.copyfile(header, copy)
        command = command.replace(header, copy)
    command = command.replace("-Winvalid-pch", "")
    kept.append(dict(entry, command=command))
json.dump(kept, open(os.path.join(out, "compile_commands.json"), "w"), indent=1)
PY

if (($#)); then
  files=("$@")
else
  mapfile -t files < <(python3 -c 'import json,sys; [print(e["file"]) for e in json.load(open(sys.argv[1]))]' \
    "$out/compile_commands.json" | sort -u)
fi
echo "clang-tidy over ${#files[@]} files, $jobs at a time"
log="$out/findings.txt"
extra=()
[ -z "${KELMO_TIDY_CHECKS:-}" ] || extra=(--checks="$KELMO_TIDY_CHECKS")
printf '%s\n' "${files[@]}" |
  xargs -P "$jobs" -n 4 "$tidy" -p "$out" --quiet "${extra[@]}" 2>/dev/null >"$log" || true
# Each finding once, however many files include the header it is in.
findings="$(grep -E '^[^ ]+:[0-9]+:[0-9]+: (warning|error):' "$log" | sort -u || true)"
if [ -n "$findings" ]; then
  echo "$findings"
  echo "$(wc -l <<<"$findings") finding(s); the full output is in $log"
  exit 1
fi
echo "clang-tidy: no findings"
