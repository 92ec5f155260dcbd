#!/usr/bin/env bash
# End-to-end test on a virtual X display: drive.sh clicks Start and saves the numbers
# table and the graph through the real dialogs; this script then checks the saved files
# against the final state and against the graph as it was shown on the screen.
# Usage: end_to_end.sh PATH-TO-VELTRANE. Prints one PASS or FAIL line.
set -euo pipefail

program=$(realpath "${1:?usage: end_to_end.sh PATH-TO-VELTRANE}")
here=$(dirname "$(realpath "$0")")
work=$(mktemp -d /tmp/veltrane-e2e.XXXXXX)
display_group=

fail() {
  echo "FAIL: end-to-end: $*"
  exit 1
}

# xvfb-run, its X server, drive.sh and the program share one process group; ending the
# group leaves no X server behind, whether the run ended or was interrupted.
end_display_group() {
  local tries
  kill -TERM -- "-$display_group" 2>/dev/null || return 0
  for ((tries = 0; tries < 50; tries++)); do
    kill -0 -- "-$display_group" 2>/dev/null || return 0
    sleep 0.1
  done
  kill -KILL -- "-$display_group" 2>/dev/null || true
}

clean_up() {
  local status=$?
  [[ -n "$display_group" ]] && end_display_group
  if ((status == 0)); then
    rm -rf "$work"
  else
    echo "The files of the failed run are kept in $work"
  fi
}

# The saved table ends in the final state, one CR LF line per logged state 0..32000.
check_table() {
  local table=$work/numbers.txt lines
  cmp -s <(head -n 1 "$table") <(printf 'Time\tRabbits\tFoxes\r\n') ||
    fail "the table's first line is $(head -n 1 "$table" | cat -A)"
  cmp -s <(tail -n 1 "$table") <(printf '160000\t98523\t36\r\n') ||
    fail "the table's last line is $(tail -n 1 "$table" | cat -A)"
  lines=$(wc -l <"$table")
  ((lines == 32002)) || fail "the table has $lines lines, not a header and 32001 states"
  if grep -q -v $'\r$' "$table"; then
    fail "a line of the table does not end in CR LF"
  fi
}

# $3 bytes of the file $1 from offset $2, read as little-endian int32s.
int32s_at() {
  od -An --endian=little -t d4 -j "$2" -N "$3" "$1" | xargs
}

check_emf() {
  local emf=$work/graph.emf
  [[ "$(int32s_at "$emf" 0 4)" == 1 ]] || fail "the EMF does not start with a header record"
  [[ "$(head -c 44 "$emf" | tail -c 4)" == " EMF" ]] || fail "the EMF header has no \" EMF\" signature"
  local frame
  frame=$(int32s_at "$emf" 24 16)
  [[ "$frame" == "0 0 96202 20002" ]] || fail "the EMF header frame is $frame, not 0 0 96202 20002"
}

size_of() {
  identify -format '%wx%h' "$1"
}

# The GIF holds the graph as shown: the 909 x 189 picture at (2,112) of the window capture
# drive.sh took once the run was over. Both are compared as RGB (PPM).
check_gif() {
  local gif=$work/picture.gif differing
  [[ "$(head -c 6 "$gif")" == GIF87a ]] || fail "the GIF does not start with GIF87a"
  [[ "$(size_of "$work/window.ppm")" == 913x303 ]] ||
    fail "the window capture is $(size_of "$work/window.ppm"), not 913x303"
  convert "$work/window.ppm" -crop 909x189+2+112 +repage "$work/shown-graph.ppm"
  convert "$gif" "$work/saved-graph.ppm"
  [[ "$(size_of "$work/saved-graph.ppm")" == 909x189 ]] ||
    fail "the GIF is $(size_of "$work/saved-graph.ppm"), not 909x189"
  differing=$(compare -metric AE "$work/shown-graph.ppm" "$work/saved-graph.ppm" null: 2>&1) || true
  [[ "$differing" == 0 ]] || fail "the GIF differs from the graph on the screen: $differing pixels"
}

main() {
  trap clean_up EXIT
  trap 'exit 143' TERM
  trap 'exit 130' INT

  # Qt wants a private runtime folder; the file dialog's history goes to a config folder
  # of the test's own rather than the user's.
  export QT_QPA_PLATFORM=xcb XDG_RUNTIME_DIR=$work/runtime XDG_CONFIG_HOME=$work/config
  mkdir -m 700 "$XDG_RUNTIME_DIR"

  # xvfb-run -a takes the first display number without a lock, and two runs starting at
  # once on a shared machine can both take it; each run starts its search elsewhere.
  setsid xvfb-run -a -n $((100 + RANDOM % 800)) -f "$work/Xauthority" -s "-screen 0 1024x768x24" \
    bash "$here/drive.sh" "$program" "$work" &
  display_group=$!
  wait "$display_group" || fail "the run on the virtual display failed"

  check_table
  check_emf
  check_gif
  # The keyboard walk saved the same full run.
  cmp -s "$work/numbers.txt" "$work/keys.txt" || fail "the table saved by Ctrl+S differs"
  cmp -s "$work/graph.emf" "$work/keys.emf" || fail "the graph saved by Ctrl+Shift+S differs"
  echo "PASS: end-to-end: Start, then the table, EMF and GIF saved through the dialogs are right;"
  echo "the same run and files by the keyboard alone"
}

main
