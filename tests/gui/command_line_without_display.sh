#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# velorin-gui answers its command line where there is no display at all (no DISPLAY,
# WAYLAND_DISPLAY or QT_QPA_PLATFORM): --version and --help print and exit 0 without opening the
# window system, also beside a file or an option of the window system's own.
# Usage: command_line_without_display.sh VELORIN_GUI "VERSION LINE"
set -u
gui=$1
version_line=$2
failed=0
# Arguments | a text the output (standard output and error) must hold
while IFS='|' read -r args text; do
  # shellcheck disable=SC2086  # the arguments are split on purpose
  output=$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$gui" $args 2>&1 </dev/null)
  got=$?
  if [[ $got -ne 0 ]] || ! grep -qF -- "$text" <<<"$output"; then
    echo "velorin-gui $args: status $got (expected 0); wanted \"$text\" in:"
    echo "$output"
    failed=1
  fi
done <<EOF_CASES
--version|$version_line
--help|--version  Displays version information.
--help|A subtitle file to open (optional).
-reverse film.srt --version|$version_line
-v|$version_line
EOF_CASES
exit $failed
