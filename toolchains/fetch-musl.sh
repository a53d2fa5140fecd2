#!/usr/bin/env bash
# SPDX-License-Identifier: ISC
# Fetches Debian SUITE's musl-dev for ARCH into DIR with the host's apt
# sources, installing nothing: DIR/usr is the musl root, DIR/version its
# source version, DIR/origin where it came from, as apt-get --print-uris says.
# Usage: fetch-musl.sh ARCH SUITE DIR
set -euo pipefail
arch=$1 suite=$2 dir=$3
host=$(. /etc/os-release && echo "${VERSION_CODENAME:-}")
[ -n "$host" ] || { echo "not a Debian host: no apt sources to take" >&2; exit 1; }
rm -rf "$dir"
mkdir -p "$dir/apt/sources" "$dir/apt/lists/partial" "$dir/apt/cache"
for list in /etc/apt/sources.list /etc/apt/sources.list.d/*.list /etc/apt/sources.list.d/*.sources; do
	[ ! -f "$list" ] || sed "s/\\b$host\\b/$suite/g" "$list" >"$dir/apt/sources/${list##*/}"
done
[ -f "$dir/apt/sources/sources.list" ] || : >"$dir/apt/sources/sources.list"
apt() {
	apt-get -qq -o Dir::Etc::SourceList="$dir/apt/sources/sources.list" \
		-o Dir::Etc::SourceParts="$dir/apt/sources" -o Dir::State::Lists="$dir/apt/lists" \
		-o Dir::Cache="$dir/apt/cache" -o APT::Architecture="$arch" -o APT::Architectures::="$arch" \
		-o APT::Sandbox::User=root -o Debug::NoLocking=1 -o Acquire::Retries=3 "$@"
}
# A source that fails is no matter while musl-dev comes from another.
apt update >"$dir/apt/update.log" 2>&1 || true
(cd "$dir/apt" && apt download --print-uris musl-dev >"$dir/origin" && apt download musl-dev 2>/dev/null) ||
	{ grep -m1 . "$dir/apt/update.log" >&2 || echo "Debian $suite has no musl-dev for $arch" >&2; exit 1; }
deb=$(ls "$dir"/apt/musl-dev_*.deb)
dpkg-deb -x "$deb" "$dir"
dpkg-deb -W --showformat='${source:Version}\n' "$deb" | tee "$dir/version"
