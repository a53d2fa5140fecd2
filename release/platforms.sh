#!/usr/bin/env bash
# SPDX-License-Identifier: ISC
# Prints doc/platforms.md's table: a row for each target of
# release/targets.txt, read off its .deb in dist/, and one for Windows,
# read off the zip; plain char as each target's compiler takes it. The
# sizes are bounds, which only a real change moves.
# Usage: release/platforms.sh
set -euo pipefail
cd "$(dirname "$0")/.."
# row SIZE CELLS...: a row, with SIZE as a power-of-two bound.
row() {
	local kib=1
	while [ $((kib * 1024)) -le "$1" ]; do kib=$((kib * 2)); done
	echo "| $2 | under $kib KiB | $3 |"
}
# plain_char COMPILER: how it takes a plain char.
plain_char() { [[ $("$1" -dM -E -x c++ /dev/null) == *__CHAR_UNSIGNED__* ]] && echo unsigned || echo signed; }

echo '| architecture | `KUCALC_TARGET` | endianness | plain `char` | `.rpm` | size | tested |'
echo '|---|---|---|---|---|---:|---|'
host=$(dpkg --print-architecture)
bin=$(mktemp)
trap 'rm -f "$bin"' EXIT
grep '^[a-z]' release/targets.txt | while read -r deb gnu _ qemu rpm; do
	tested="the suite under qemu-$qemu"
	[ "$deb" != "$host" ] || tested="natively: the whole suite, sanitizers, sweeps, fuzzing, strace"
	dpkg-deb --fsys-tarfile dist/kucalc_*_"$deb".deb | tar -xO ./usr/bin/kucalc >"$bin"
	endian=$(readelf -h "$bin" | sed -n 's/.*complement, \([a-z]*\) endian/\1/p')
	row "$(wc -c <"$bin")" "$deb | \`$gnu\` | $endian | $(plain_char "$gnu-g++") | ${rpm/-/none}" "$tested"
done
unzip -p dist/kucalc-*-win64.zip kucalc.exe >"$bin"
row "$(wc -c <"$bin")" "Windows x86-64 | (the \`windows\` preset) | little | $(plain_char x86_64-w64-mingw32-g++-posix) | none" "the suite under Wine"
