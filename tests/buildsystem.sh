#!/usr/bin/env bash
# SPDX-License-Identifier: ISC
# The build system's own checks, each on scratch builds in build/buildsystem:
# hostile builder's flags leave the release binary hardened; RELR
# relocations are refused where musl cannot apply them, or else run; a
# native build refuses Wine as its tests' emulator; the release layer
# installs what a plain build installs. Needs musl and gcc for this machine.
set -euo pipefail
src=$(cd "$(dirname "$0")/.." && pwd)
work=$src/build/buildsystem
rm -rf "$work" && mkdir -p "$work" && cd "$work"
unset CFLAGS CXXFLAGS CPPFLAGS LDFLAGS
fail() { echo "FAIL: $*" >&2; exit 1; }
release=(-DCMAKE_TOOLCHAIN_FILE="$src/toolchains/release.cmake" -DBUILD_TESTING=OFF)
# build DIR ARG...: configures and builds the tree in DIR, its log in DIR.log.
build() {
	local dir=$1
	shift
	{ cmake -S "$src" -B "$dir" "$@" && cmake --build "$dir"; } >"$dir.log" 2>&1
}

CXXFLAGS='-O2 -fno-stack-protector -fno-PIE' LDFLAGS='-Wl,-O1 -no-pie -Wl,-z,lazy -Wl,-z,norelro -Wl,-z,execstack' \
	build hostile "${release[@]}" || { cat hostile.log; fail "the release build with hostile flags"; }
"$src/release/check-binary.sh" hostile

if LDFLAGS=-Wl,-z,pack-relative-relocs build relr "${release[@]}"; then
	"$src/release/check-binary.sh" relr
	echo "RELR taken, and the binary runs"
else
	grep -q 'pack-relative-relocs asks for RELR' relr.log || { cat relr.log; fail "relr: another failure"; }
	echo "RELR refused at configure time"
fi

! cmake -S "$src" -B wine -DCMAKE_CROSSCOMPILING_EMULATOR=/usr/bin/wine >wine.log 2>&1 ||
	fail "a native build took Wine as the emulator of its tests"
tr -s ' \n' '  ' <wine.log | grep -q 'Wine would report every test as passed' || { cat wine.log; fail "wine: refused for another reason"; }
echo "a native build with Wine as its tests' emulator is refused"

build plain -DBUILD_TESTING=OFF || { cat plain.log; fail "the plain build"; }
for dir in plain hostile; do
	cmake --install "$dir" --prefix "$PWD/$dir-stage/usr" --strip >/dev/null
done
diff <(cd plain-stage && find . | sort) <(cd hostile-stage && find . | sort) ||
	fail "the release layer installs other files than a plain build"
echo "the release layer installs the plain build's $(find plain-stage -type f | wc -l) files"
