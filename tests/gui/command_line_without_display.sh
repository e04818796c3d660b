#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# velorin-gui answers its command line where there is no display at all (no DISPLAY,
# WAYLAND_DISPLAY or QT_QPA_PLATFORM): --version and --help print and exit 0, an unknown option
# is refused with status 1, and none of them tries to open the window system.
# Usage: command_line_without_display.sh VELORIN_GUI "VERSION LINE"
set -u
gui=$1
version_line=$2
failed=0
# Arguments | expected status | a line the output (standard output and error) must hold
while IFS='|' read -r args status line; do
  # shellcheck disable=SC2086  # the arguments are split on purpose
  output=$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$gui" $args 2>&1 </dev/null)
  got=$?
  if [[ $got -ne $status ]] || ! grep -qxF -- "$line" <<<"$output"; then
    echo "velorin-gui $args: status $got (expected $status); wanted the line \"$line\" in:"
    echo "$output"
    failed=1
  fi
done <<EOF_CASES
--version|0|$version_line
--help|0|  --version                  Displays version information.
--help|0|  file                       A subtitle file to open (optional).
--bogus|1|Unknown option 'bogus'.
EOF_CASES
exit $failed
