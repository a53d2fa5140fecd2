#!/usr/bin/env bash
# SPDX-License-Identifier: ISC
# Start-up benchmark (bench/README.md): hyperfine times the release binary,
# a dynamic glibc build, expr, awk and the floor in one run; then strace
# counts each one's system calls and callgrind its instructions.
set -euo pipefail
cd "$(dirname "$0")/.."
out=build/bench
mkdir -p "$out"
cmake --workflow --preset release >/dev/null
cmake -S . -B "$out/glibc" -G Ninja -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF >/dev/null
cmake --build "$out/glibc" >/dev/null
cc -O2 -static -nostdlib -o "$out/floor" bench/floor.c

# The long result: twelve one-byte writes, the newline among them.
runs_of=("floor|$out/floor" "kucalc, static PIE, musl|build/release/kucalc -2147483648 + 0"
	"kucalc, dynamic glibc|$out/glibc/kucalc -2147483648 + 0" "expr|expr -2147483648 + 0"
	"awk|awk BEGIN{print(-2147483648+0)}")
# The measuring tools get one environment, PATH alone, so the C locale:
# musl's start-up walks the variables, and expr and awk open locale files
# under any other.
fixed=(env -i PATH=/usr/bin:/bin)
args=()
for r in "${runs_of[@]}"; do args+=(-n "${r%%|*}" "${r#*|}"); done
"${fixed[@]}" hyperfine -N --style none --warmup 50 --runs 2000 --export-markdown "$out/times.md" "${args[@]}"
cat "$out/times.md"
echo
echo "| run | system calls | instructions |"
echo "|:---|---:|---:|"
for r in "${runs_of[@]:1}"; do
	read -ra cmd <<<"${r#*|}"
	calls=$("${fixed[@]}" strace -f -qq -o "$out/strace.log" "${cmd[@]}" >/dev/null && wc -l <"$out/strace.log")
	instr=$("${fixed[@]}" valgrind --tool=callgrind --callgrind-out-file=/dev/null "${cmd[@]}" 2>&1 >/dev/null |
		sed -n 's/.*Collected : //p')
	echo "| ${r%%|*} | $calls | $instr |"
done
