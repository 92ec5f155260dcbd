#!/usr/bin/env bash
# Renders a manual page with groff and, where it is installed, with man as lintian's
# manual-page check runs it, every warning on. Any warning fails; it is printed.
# Given the program too, the rendered page must name every option its --help lists, and a
# word is never followed by a space before its comma or full stop, as a stray space in the
# source renders it (".bmp , .jpg").
# Usage: check_manual_page.sh PAGE [PROGRAM]
set -euo pipefail
page=${1:?usage: check_manual_page.sh PAGE [PROGRAM]}
program=${2:-}

warnings=$(groff -man -ww -Tutf8 "$page" 2>&1 >/dev/null)
if command -v man >/dev/null; then
  from_man=$(LC_ALL=C.UTF-8 MANROFFSEQ='' MANWIDTH=80 \
    man --warnings -E UTF-8 -l -Tutf8 -Z "$page" 2>&1 >/dev/null)
  warnings+=${from_man:+${warnings:+$'\n'}$from_man}
fi
if [[ -n "$warnings" ]]; then
  printf '%s\n' "$warnings"
  exit 1
fi

rendered=$(groff -man -Tutf8 -P-cbou "$page" 2>/dev/null)
if stray=$(grep -nE '[[:alnum:])] +[,.;:]( |$)' <<<"$rendered"); then
  printf 'a space before punctuation:\n%s\n' "$stray"
  exit 1
fi
if [[ -n "$program" ]]; then
  missing=()
  for option in $("$program" --help | grep -oE '^  (-h, )?--[a-z-]+' | grep -oE -- '--[a-z-]+'); do
    grep -qF -- "$option" <<<"$rendered" || missing+=("$option")
  done
  if ((${#missing[@]})); then
    echo "the manual page does not describe: ${missing[*]}"
    exit 1
  fi
fi
