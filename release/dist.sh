#!/usr/bin/env bash
# SPDX-License-Identifier: ISC
# Makes a release in dist/ (doc/packaging.md says what it holds); NAMEs,
# Debian architectures of release/targets.txt or windows, make those
# packages alone: a rebuild to compare, say.
# Usage: release/dist.sh [NAME...]
set -euo pipefail
cd "$(dirname "$0")/.."
export LC_ALL=C
# What goes into the bytes is the tree's and the buildinfo's: not the
# caller's flags, nor what a build folder's cache holds.
unset CFLAGS CXXFLAGS CPPFLAGS LDFLAGS
fail() { echo "dist: $*" >&2; exit 1; }

# The commit and its time: a clean checkout's, or what git archive wrote
# into a tarball's release/commit.
read -r commit epoch <release/commit
tarball=
if [ "$commit" = '$Format:%H' ]; then
	changed=$(git status --porcelain --untracked-files=no) || fail "neither a git checkout nor a release tarball"
	[ -z "$changed" ] || fail "the tree differs from the commit; commit or stash first:"$'\n'"$changed"
	read -r commit epoch < <(git log -1 --format='%H %ct')
	tarball=yes
fi
export SOURCE_DATE_EPOCH=$epoch
version=$(dpkg-parsechangelog -l packaging/debian/changelog -S Version)
version=${version%-*}
key=${KUCALC_SIGNING_KEY:-}
if [ -z "$key" ]; then
	echo "dist: KUCALC_SIGNING_KEY is not set: nothing is signed"
elif ! gpg --batch --local-user "$key" --detach-sign </dev/null >/dev/null; then
	fail "gpg cannot sign with '$key'"
fi

rm -rf dist build/dist
stage=$PWD/build/dist
mkdir -p "$stage"
# cpack's ar gives the .deb's members the modes of the umask.
umask 022
for name in "$@"; do
	[ "$name" = windows ] || grep -q "^$name " release/targets.txt || fail "$name is neither windows nor a row of release/targets.txt"
done
want=" ${*:-all} "
host=$(dpkg --print-architecture)
# The files whose Debian packages go into the bytes: compilers, C libraries, packers.
files=(cmake gzip tar xz dpkg-shlibdeps)
while read -r deb gnu musl _ rpm _; do
	[[ $want == " all " || $want == *" $deb "* ]] || continue
	preset=cross-release out=build/release-$gnu
	[ "$deb" != "$host" ] || preset=release out=build/release
	KUCALC_TARGET=$gnu cmake --workflow --preset "$preset" --fresh >/dev/null
	release/check-binary.sh "$out" "$deb"
	files+=("$gnu-gcc" "$gnu-as" "$gnu-ld" "$gnu-objcopy" "$("$gnu-gcc" -print-prog-name=cc1plus)"
		"$("$gnu-gcc" -print-libgcc-file-name)")
	[ "$rpm" = - ] || files+=(rpmbuild)
	# A musl that toolchains/fetch-musl.sh fetched is no package of this machine's.
	if [ -d "$out/musl" ]; then
		[ -s "$out/musl/origin" ] || fail "$out/musl/origin is empty: remove $out and run again"
		fetched+=$'\n'" $(cat "$out/musl/origin")"
	else
		files+=("/usr/lib/$musl/libc.a")
	fi
	# rpmbuild cannot work under a path with a space, as a clone's may have.
	packs=$(mktemp -d)
	(cd "$out" && cpack -G "DEB$([ "$rpm" = - ] || echo ';RPM')" -B "$packs") >"$packs.log" 2>&1 ||
		{ cat "$packs.log" >&2; fail "cpack failed for $deb"; }
	mv "$packs"/kucalc[-_]* "$stage"
	rm -rf "$packs" "$packs.log"
	dpkg-deb --fsys-tarfile "$stage/kucalc_${version}_$deb.deb" | tar -xO ./usr/bin/kucalc | cmp - "$out/kucalc"
	# For the distributions that take neither: one folder, in a fixed order, owner and time.
	folder=kucalc-$version-$deb
	install -D -m 755 "$out/kucalc" "$stage/$folder/kucalc"
	install -m 644 doc/kucalc.1 LICENSE README.md "$stage/$folder"
	tar -C "$stage" --sort=name --mtime="@$epoch" --owner=0 --group=0 --numeric-owner -c "$folder" |
		xz -9 -T1 >"$stage/$folder.tar.xz"
	rm -r "${stage:?}/$folder"
done < <(grep '^[a-z]' release/targets.txt)
if [[ $want == " all " || $want == *" windows "* ]]; then
	# The zip holds no folder (Explorer's Extract All makes one), its files
	# in order of name, their times SOURCE_DATE_EPOCH's in UTC.
	cmake --workflow --preset windows --fresh >/dev/null
	cmake --install build/windows --prefix "$stage/win64" --strip >/dev/null
	(cd "$stage/win64" && TZ=UTC cmake -E tar cf "$stage/kucalc-$version-win64.zip" --format=zip -- *)
	rm -r "$stage/win64"
	files+=(x86_64-w64-mingw32-g++-posix x86_64-w64-mingw32-as x86_64-w64-mingw32-ld x86_64-w64-mingw32-windres
		"$(x86_64-w64-mingw32-g++-posix -print-prog-name=cc1plus)" "$(x86_64-w64-mingw32-g++-posix -print-file-name=crt2.o)"
		"$(x86_64-w64-mingw32-g++-posix -print-libgcc-file-name)")
fi
if [ -n "$tarball" ]; then
	git archive --format=tar --prefix="kucalc-$version/" HEAD | xz -9 -T1 >"$stage/kucalc-$version.tar.xz"
	files+=(git)
fi
cd "$stage"
sha256sum -- * >SHA256SUMS

# dpkg knows a file by the path its package gives, before /usr was merged.
packages=$(for file in "${files[@]}"; do
	path=$(realpath -e "$(command -v "$file" || echo "$file")")
	dpkg -S "$path" 2>/dev/null || dpkg -S "${path#/usr}"
done | grep -v '^diversion ' | sed 's/: .*//; s/, /\n/g' | sort -u | xargs dpkg-query -W -f ' ${binary:Package} (= ${Version})\n')
[ -z "${fetched:-}" ] || packages+=$'\n'"Fetched:$fetched"
cat >"kucalc-$version.buildinfo" <<EOF
Source: kucalc
Version: $version
Commit: $commit
Source-Date-Epoch: $epoch
Build-Origin: $(. /etc/os-release && echo "$PRETTY_NAME")
Build-Architecture: $host
Installed-Build-Depends:
$packages
Checksums-Sha256:
$(sed 's/^/ /' SHA256SUMS)
EOF
if [ -n "$key" ]; then
	for file in SHA256SUMS "kucalc-$version.buildinfo" ${tarball:+"kucalc-$version.tar.xz"}; do
		gpg --batch --local-user "$key" --armor --detach-sign -o "$file.asc" "$file"
	done
fi
cd - >/dev/null
mv build/dist dist
ls -l dist
