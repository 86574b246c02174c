#!/usr/bin/env bash
# Builds the Debian package of Zantle: a Release build with Debian's hardening
# flags (in build-package/), installed into a staging tree under /usr, stripped,
# with the documentation files and the control file that Debian's tools compute,
# then packed by dpkg-deb. The last line of output is the path of the .deb:
#   dist/zantle_<version>_<arch>.deb
# Nothing is installed into the machine but the build tools (tools/install-deps.sh).
set -euo pipefail
cd "$(dirname "$0")"
tools/install-deps.sh package
umask 022

build=build-package
export DEB_BUILD_MAINT_OPTIONS=hardening=+all
# The binaries are stripped; debugging information would only cost build time.
export DEB_CXXFLAGS_MAINT_STRIP=-g
cxxflags="$(dpkg-buildflags --get CPPFLAGS) $(dpkg-buildflags --get CXXFLAGS)"
ldflags=$(dpkg-buildflags --get LDFLAGS)
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX=/usr \
  -DCMAKE_CXX_FLAGS="$cxxflags" -DCMAKE_EXE_LINKER_FLAGS="$ldflags" >/dev/null
cmake --build "$build"

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
stage=$work/stage
DESTDIR=$stage cmake --install "$build" >/dev/null

# The version is the one the program reports; the changelog must have its entry.
version=$("$stage/usr/lib/zantle/zantle-cli" --version | awk '{print $2}')
logged=$(dpkg-parsechangelog -l packaging/changelog -S Version)
if [ "$version" != "$logged" ]; then
  echo "package.sh: the program is version $version but packaging/changelog's newest entry is" \
    "$logged; add an entry for $version" >&2
  exit 1
fi

# Stripped as Debian's helpers strip them: symbols, comments and notes go.
for f in "$stage"/usr/lib/zantle/zantle "$stage"/usr/lib/zantle/zantle-cli; do
  strip --remove-section=.comment --remove-section=.note --strip-unneeded "$f"
done

# Manual pages and the changelog compressed, reproducibly; the licence as a
# machine-readable copyright file; the lintian notes on what is meant so.
find "$stage/usr/share/man" -type f -name '*.1' -exec gzip -9n {} +
doc=$stage/usr/share/doc/zantle
mkdir -p "$doc" "$stage/usr/share/lintian/overrides"
gzip -9n <packaging/changelog >"$doc/changelog.gz"
{
  echo "Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/"
  echo "Upstream-Name: Zantle"
  echo
  echo "Files: *"
  sed -n 's/^Copyright (c) /Copyright: /p' LICENSE
  echo "License: Expat"
  sed -n '/^Permission is hereby granted/,$p' LICENSE | sed 's/^$/./; s/^/ /'
} >"$doc/copyright"
install -m 644 packaging/lintian-overrides "$stage/usr/share/lintian/overrides/zantle"

# The control file: the package's dependencies computed from the binaries'
# libraries, its size computed from the tree.
mkdir -p "$work/debian" "$stage/DEBIAN"
cp "$build/packaging/debian/control" "$work/debian/control"
cp packaging/changelog "$work/debian/changelog"
(
  cd "$work"
  dpkg-shlibdeps -Tdebian/substvars stage/usr/lib/zantle/zantle stage/usr/lib/zantle/zantle-cli
  dpkg-gencontrol -pzantle -Pstage -Tdebian/substvars -fdebian/files
)
(cd "$stage" && find . -type f ! -path './DEBIAN/*' -printf '%P\0' | LC_ALL=C sort -z |
  xargs -0 md5sum) >"$stage/DEBIAN/md5sums"
chmod 644 "$stage/DEBIAN/control" "$stage/DEBIAN/md5sums"

arch=$(dpkg-architecture -qDEB_HOST_ARCH)
mkdir -p dist
deb=dist/zantle_${version}_${arch}.deb
# Time stamps of the archive from the changelog, so that a rebuild of the same
# sources gives the same package.
SOURCE_DATE_EPOCH=$(dpkg-parsechangelog -l packaging/changelog -S Timestamp) \
  dpkg-deb --root-owner-group -Zxz --build "$stage" "$deb" >/dev/null
echo "$deb"
