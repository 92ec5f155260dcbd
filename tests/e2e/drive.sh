#!/usr/bin/env bash
# The part of the end-to-end test that runs on the virtual display (end_to_end.sh starts
# it under xvfb-run): starts Veltrane, runs the model with a real click, captures the
# window once the run is over, then saves the numbers table and the graph (EMF and GIF)
# through the real dialogs. Everything lands in WORK-DIR; end_to_end.sh checks it.
set -euo pipefail

program=${1:?usage: drive.sh PATH-TO-VELTRANE WORK-DIR}
work=${2:?usage: drive.sh PATH-TO-VELTRANE WORK-DIR}
app=
window=

# Window coordinates of the controls; with no window manager there is no frame, so they
# are the client area's.
readonly START_X=265 START_Y=17
readonly NUMBERS_SAVE_X=574 GRAPH_SAVE_X=630 SAVE_Y=23
# A root position off the window and off the dialogs, where the pointer raises no tooltip.
readonly ASIDE_X=1000 ASIDE_Y=740

fail() {
  echo "drive.sh: $*" >&2
  exit 1
}

stop_program() {
  if [[ -n "$app" ]]; then
    kill "$app" 2>/dev/null || true
    wait "$app" 2>/dev/null || true
  fi
}

# The id of the visible window titled exactly $1, waiting at most 30 s for it. A window
# that goes while xdotool walks the window tree (a menu closing) ends that search with an
# X error, so each search that fails is made again until the time is up.
find_window() {
  local ids deadline=$((SECONDS + 30))
  while ((SECONDS < deadline)); do
    if ids=$(xdotool search --onlyvisible --name "^$1\$" 2>/dev/null) && [[ -n "$ids" ]]; then
      echo "${ids%%$'\n'*}"
      return 0
    fi
    sleep 0.1
  done
  return 1
}

click() {
  xdotool mousemove --window "$window" "$1" "$2" click 1 mousemove "$ASIDE_X" "$ASIDE_Y"
}

capture() {
  import -window "$window" -depth 8 "$1"
}

# Waits until three captures in a row are equal, none of them equal to the file $1 if
# given, and leaves the last in window.ppm. While the model runs, every frame shown has a
# new Time read-out, so a still window after Start means the run is over.
wait_for_still_window() {
  local unlike=${1:-} still=0 tries
  capture "$work/previous.ppm"
  for ((tries = 0; tries < 300; tries++)); do
    sleep 0.2
    capture "$work/window.ppm"
    if cmp -s "$work/window.ppm" "$work/previous.ppm" &&
      { [[ -z "$unlike" ]] || ! cmp -s "$work/window.ppm" "$unlike"; }; then
      ((++still >= 2)) && return 0
    else
      still=0
    fi
    mv "$work/window.ppm" "$work/previous.ppm"
  done
  return 1
}

wait_for_file() {
  local tries
  for ((tries = 0; tries < 300; tries++)); do
    [[ -e "$1" ]] && return 0
    sleep 0.1
  done
  return 1
}

# Clicks the save button at x = $1, types the path $3 into the dialog titled $2 in place
# of its prefilled name and waits for the file $4 to be written.
save_through_dialog() {
  local button_x=$1 title=$2 typed=$3 written=$4 dialog
  click "$button_x" "$SAVE_Y"
  dialog=$(find_window "$title") || fail "the \"$title\" dialog did not open"
  # Keys go to the focused window; the dialog may not have taken the focus yet.
  timeout 30 xdotool windowfocus --sync "$dialog" || fail "the \"$title\" dialog took no focus"
  xdotool key ctrl+a
  xdotool type "$typed"
  xdotool key Return
  wait_for_file "$written" || fail "\"$title\" did not write $written"
}

# Types the path $2 into the dialog titled $1, opened by the keys just pressed, in place of
# its prefilled name, and waits for the file $3 to be written.
name_in_dialog() {
  local title=$1 typed=$2 written=$3 dialog
  dialog=$(find_window "$title") || fail "the \"$title\" dialog did not open from the keyboard"
  timeout 30 xdotool windowfocus --sync "$dialog" || fail "the \"$title\" dialog took no focus"
  xdotool key ctrl+a
  xdotool type "$typed"
  xdotool key Return
  wait_for_file "$written" || fail "\"$title\" did not write $written"
}

# The same work with the keyboard alone, not one mouse event: Start has the focus when the
# window opens; Ctrl+S and Ctrl+Shift+S save; Shift+F10 opens the graph's menu, P the
# Explorer, Escape closes it again.
keyboard_walk() {
  local plane
  "$program" &
  app=$!
  window=$(find_window Veltrane) || fail "no window titled Veltrane appeared for the keyboard walk"
  wait_for_still_window || fail "the window did not settle after it opened"
  mv "$work/window.ppm" "$work/before.ppm"
  # Without a window manager the keyboard follows the focus set here, not the pointer.
  timeout 30 xdotool windowfocus --sync "$window" || fail "the window took no focus"
  xdotool key space
  wait_for_still_window "$work/before.ppm" || fail "Space on Start did not run the model"
  xdotool key --clearmodifiers ctrl+s
  name_in_dialog "Save Numbers" "$work/keys.txt" "$work/keys.txt"
  timeout 30 xdotool windowfocus --sync "$window"
  xdotool key --clearmodifiers ctrl+shift+s
  name_in_dialog "Save Graph" "$work/keys.emf" "$work/keys.emf"
  timeout 30 xdotool windowfocus --sync "$window"
  xdotool key --clearmodifiers shift+F10
  sleep 0.5
  xdotool key p
  plane=$(find_window "Veltrane Explorer") || fail "Shift+F10 then P opened no Explorer"
  timeout 30 xdotool windowfocus --sync "$plane"
  xdotool key Escape
  for ((tries = 0; tries < 100; tries++)); do
    xdotool search --onlyvisible --name "^Veltrane Explorer\$" >/dev/null 2>&1 || return 0
    sleep 0.1
  done
  fail "Escape did not close the Explorer"
}

main() {
  trap stop_program EXIT
  "$program" &
  app=$!
  window=$(find_window Veltrane) || fail "no window titled Veltrane appeared"

  wait_for_still_window || fail "the window did not settle after it opened"
  mv "$work/window.ppm" "$work/before.ppm"
  click "$START_X" "$START_Y"
  wait_for_still_window "$work/before.ppm" || fail "the run did not come to an end"

  # No extension typed: the dialog adds .txt.
  save_through_dialog "$NUMBERS_SAVE_X" "Save Numbers" "$work/numbers" "$work/numbers.txt"
  save_through_dialog "$GRAPH_SAVE_X" "Save Graph" "$work/graph.emf" "$work/graph.emf"
  save_through_dialog "$GRAPH_SAVE_X" "Save Graph" "$work/picture.gif" "$work/picture.gif"
  stop_program
  keyboard_walk
}

main
