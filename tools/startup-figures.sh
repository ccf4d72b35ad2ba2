#!/usr/bin/env bash
# Start-up figures: starts VQ_RK8 under a virtual display with a given data
# file as the last file (or none: the factory data) and prints, per run and as
# medians, the time from the start of the process to its main window being
# visible and the process's peak resident memory (VmHWM) once the window is up.
# Not a test: the figures vary with the machine and its load.
#
#   tools/startup-figures.sh [--runs N] [--full | --factory | FILE.rdt]
#
# --full (the default) writes a data file with every list at capacity
# (build/tools/fullfile) and uses it. The program runs on a temporary program
# folder and settings folder, so nothing of the user's is read or changed.
set -euo pipefail
# --help prints the comment above.
if [[ ${1:-} == --help ]]; then sed -n '2,/^set -/{/^#/s/^# \{0,1\}//p}' "$0"; exit 0; fi
cd "$(dirname "$0")/.."
root=$PWD

runs=5
mode=full
file=
while [[ $# -gt 0 ]]; do
  case $1 in
    --runs) runs=$2; shift 2 ;;
    --full) mode=full; shift ;;
    --factory) mode=factory; shift ;;
    *) mode=file; file=$(realpath "$1"); shift ;;
  esac
done

cmake -S . -B build -G Ninja >/dev/null
cmake --build build --target VQ_RK8 fullfile >/dev/null

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/folder/language" "$work/config"
cp build/bin/CountryData.ini "$work/folder/"
cp build/bin/language/*.ini "$work/folder/language/"
if [[ $mode == full ]]; then
  file=$work/full.rdt
  build/tools/fullfile "$file" >/dev/null
fi
if [[ -n $file ]]; then
  printf '[language]\nLastFile=%s\n' "$file" >"$work/folder/language/mysetup.ini"
  echo "last file: $file ($(stat -c %s "$file") bytes)"
else
  echo "last file: none (factory data)"
fi
echo "load average: $(cut -d' ' -f1-3 /proc/loadavg)"

cat >"$work/measure.sh" <<'EOF'
#!/usr/bin/env bash
# One run: prints "<ms to a visible window> <peak RSS in kB>".
set -euo pipefail
program=$1 folder=$2 config=$3
start=$(date +%s%N)
XDG_CONFIG_HOME=$config "$program" --folder "$folder" >/dev/null 2>&1 &
pid=$!
while :; do
  if ! kill -0 "$pid" 2>/dev/null; then echo "the program ended before showing its window" >&2; exit 1; fi
  if (($(date +%s%N) - start > 60000000000)); then
    echo "no window after 60 s" >&2
    kill "$pid"
    exit 1
  fi
  id=$(xwininfo -root -tree 2>/dev/null | awk '/^ *0x[0-9a-f]+ "VQ_RK8\[/ {print $1; exit}')
  if [[ -n $id ]] && xwininfo -id "$id" 2>/dev/null | grep -q 'Map State: IsViewable'; then break; fi
  sleep 0.005
done
end=$(date +%s%N)
sleep 0.5
peak=$(awk '/^VmHWM:/ {print $2}' "/proc/$pid/status")
kill "$pid"
wait "$pid" 2>/dev/null || true
echo "$(((end - start) / 1000000)) $peak"
EOF
chmod +x "$work/measure.sh"

results=$work/results
: >"$results"
for i in $(seq "$runs"); do
  xvfb-run -a -s "-screen 0 1400x900x24" "$work/measure.sh" "$root/build/bin/VQ_RK8" "$work/folder" "$work/config" \
    >>"$results"
  read -r ms kb < <(tail -n 1 "$results")
  echo "run $i: visible after $ms ms, peak RSS $((kb / 1024)) MB"
done

median() { sort -n | awk '{v[NR] = $1} END {print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2}'; }
echo "median: visible after $(cut -d' ' -f1 "$results" | median) ms," \
  "peak RSS $(cut -d' ' -f2 "$results" | median | awk '{printf "%.1f", $1 / 1024}') MB"
