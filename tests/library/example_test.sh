#!/bin/sh
# SPDX-License-Identifier: MIT
# The C example converts a subtitle to the bytes `velorin convert --digits persian -o -` writes.
#   example_test.sh EXAMPLE VELORIN SUBTITLE
set -eu
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
"$1" "$3" >"$scratch/example.srt"
"$2" convert "$3" --digits persian -o - >"$scratch/cli.srt"
cmp "$scratch/example.srt" "$scratch/cli.srt"
