#!/usr/bin/env bash
# Renders a manual page with groff and, where it is installed, with man as lintian's
# manual-page check runs it, every warning on. Any warning fails; it is printed.
# Usage: check_manual_page.sh PAGE
set -euo pipefail
page=${1:?usage: check_manual_page.sh PAGE}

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
