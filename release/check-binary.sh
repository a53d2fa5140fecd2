#!/usr/bin/env bash
# SPDX-License-Identifier: ISC
# Checks the release binary of BUILD, for ARCH (a row of release/targets.txt;
# this machine's by default): its hardening, as each failure names it, and
# that it computes 7 + 5, under ARCH's qemu-user if need be.
# Usage: release/check-binary.sh BUILD [ARCH]
set -euo pipefail
bin=$1/kucalc host=$(dpkg --print-architecture)
arch=${2:-$host}
fail() { echo "check-binary: $bin: $*" >&2; exit 1; }

segments=$(readelf -lW "$bin")
dynamic=$(readelf -dW "$bin")
grep -q 'Type: *DYN' <<<"$(readelf -hW "$bin")" || fail "not position-independent"
! grep -q INTERP <<<"$segments" || fail "has a program interpreter"
! grep -q NEEDED <<<"$dynamic" || fail "needs a shared library"
grep -q 'FLAGS_1.*PIE' <<<"$dynamic" || fail "not a PIE"
grep -q 'BIND_NOW' <<<"$dynamic" || fail "not linked with -z now"
grep -q GNU_RELRO <<<"$segments" || fail "no RELRO segment"
grep -qE 'GNU_STACK( +0x[0-9a-f]+){5} RW ' <<<"$segments" || fail "executable stack"
! grep -qE '^ +LOAD .* RWE ' <<<"$segments" || fail "a segment both writable and executable"
! grep -q '\.comment' <<<"$(readelf -SW "$bin")" || fail "has a .comment section"
# The binary is stripped; its objects still name the protector's handler.
find "$1/CMakeFiles" -path '*/kucalc*.dir/*.o' -exec nm -u {} + | grep __stack_chk_fail >/dev/null || fail "no stack protector"

run=("$bin")
if [ "$arch" != "$host" ]; then
	read -r _ _ _ qemu _ < <(grep "^$arch " "$(dirname "$0")/targets.txt") || fail "no row for $arch"
	run=("$(command -v "qemu-$qemu-static" || command -v "qemu-$qemu")" "$bin") || fail "no qemu-$qemu"
fi
out=$("${run[@]}" 7 + 5) || fail "7 + 5 ends with status $?"
[ "$out" = 12 ] || fail "7 + 5 prints '$out', not 12"
echo "$bin: static PIE, RELRO, BIND_NOW, non-executable stack, stack protector; runs"
