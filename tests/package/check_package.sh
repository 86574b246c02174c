#!/usr/bin/env bash
# The Debian package as a user gets it: builds it with package.sh, unpacks it
# with dpkg-deb into a temporary folder and checks what is inside: the layout, the
# control fields, the unpacked zantle-cli (version, info and preview on a card),
# the desktop entry, the software centre's entry, the card file types (which
# files they claim and which they leave alone), the manual pages against
# `zantle-cli --help`, and lintian. Then it installs the package into a
# throwaway root (dpkg --root, never the machine's own database) and checks that
# `dpkg -r` leaves nothing behind.
# Usage: tests/package/check_package.sh
set -euo pipefail
cd "$(dirname "$0")/../.."

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0
pass() { echo "package: ok: $*"; }
fail() {
  echo "package: FAILED: $*" >&2
  failures=$((failures + 1))
}
# check WHAT COMMAND...: runs the command quietly; its output is shown on failure.
check() {
  local what=$1
  shift
  if "$@" >"$work/check.out" 2>&1; then
    pass "$what"
  else
    fail "$what"
    sed 's/^/    /' "$work/check.out" >&2
  fi
}

if ! ./package.sh >"$work/package.log" 2>&1; then
  tail -40 "$work/package.log" >&2
  echo "package: FAILED: package.sh" >&2
  exit 1
fi
deb=$(tail -n 1 "$work/package.log")
[[ $deb == dist/zantle_*_*.deb && -f $deb ]] || { echo "package: FAILED: no .deb: $deb" >&2; exit 1; }
pass "package.sh made $deb"

root=$work/root
dpkg-deb -x "$deb" "$root"

# Layout: the programs and their data in /usr/lib/zantle, links in /usr/bin, the
# desktop files, manual pages and documentation where Debian keeps them.
version=$(dpkg-deb -f "$deb" Version)
arch=$(dpkg-deb -f "$deb" Architecture)
check "file name is zantle_<version>_<arch>.deb" test "$deb" = "dist/zantle_${version}_${arch}.deb"
expected=(
  usr/lib/zantle/zantle usr/lib/zantle/zantle-cli usr/lib/zantle/emptymc.dat
  usr/lib/zantle/palette1.dat usr/lib/zantle/palette2.dat usr/lib/zantle/Zantle.html
  usr/share/applications/zantle.desktop usr/share/mime/packages/zantle.xml
  usr/share/doc/zantle/copyright usr/share/doc/zantle/changelog.gz
  usr/share/lintian/overrides/zantle usr/lib/udev/rules.d/70-zantle-ps3-card-adaptor.rules
)
for page in zantle.1.gz zantle-cli.1.gz; do
  expected+=(usr/share/man/man1/$page usr/share/man/ja/man1/$page)
done
for size in 16 24 32 48 64 128 256; do
  expected+=(usr/share/icons/hicolor/${size}x${size}/apps/zantle.png)
done
metainfo=$(find "$root/usr/share/metainfo" -name '*.metainfo.xml' 2>/dev/null | head -n 1)
[ -n "$metainfo" ] || fail "no metainfo file in usr/share/metainfo"
(cd "$root" && find . -type f -printf '%P\n' | LC_ALL=C sort) >"$work/files"
printf '%s\n' "${expected[@]}" "${metainfo#"$root"/}" | LC_ALL=C sort >"$work/expected"
check "the package holds exactly the expected files" diff -u "$work/expected" "$work/files"
for name in zantle zantle-cli; do
  check "usr/bin/$name links to ../lib/zantle/$name" \
    test "$(readlink "$root/usr/bin/$name")" = "../lib/zantle/$name"
  check "usr/lib/zantle/$name is a stripped executable" \
    bash -c "test -x '$root/usr/lib/zantle/$name' && file -b '$root/usr/lib/zantle/$name' | grep -q ', stripped'"
done
for size in 16 48 256; do
  check "the ${size}px icon is ${size} x ${size}" bash -c \
    "file -b '$root/usr/share/icons/hicolor/${size}x${size}/apps/zantle.png' | grep -q 'PNG image data, $size x $size'"
done
check "nothing outside /usr" test -z "$(cd "$root" && find . -mindepth 1 -maxdepth 1 ! -name usr)"

# Control fields.
field() { dpkg-deb -f "$deb" "$1"; }
check "Package is zantle" test "$(field Package)" = zantle
check "Section and Priority" test "$(field Section)/$(field Priority)" = graphics/optional
check "Maintainer has a mail address" bash -c "[[ '$(field Maintainer)' == *'<'*@*'>' ]]"
for dep in libqt6widgets6 libqt6gui6 libqt6core6 libgif7 libc6 fonts-ipafont-gothic \
  qt6-translations-l10n; do
  check "Depends names $dep" bash -c "dpkg-deb -f '$deb' Depends | grep -q '\\b$dep\\b'"
done
# The editor changes Qt's window scale through Qt's private interface: it needs the
# very Qt it was built with.
qt_version=$(dpkg-query -W -f='${Version}' libqt6core6 | sed 's/[+-].*//')
check "Depends pins Qt's private interface to the Qt it was built with" \
  bash -c "dpkg-deb -f '$deb' Depends | grep -qF 'qt6-base-abi (= $qt_version)'"
check "the description has a summary and a body" \
  test "$(field Description | wc -l)" -ge 4
check "the changelog's newest entry is this version" \
  test "$(zcat "$root/usr/share/doc/zantle/changelog.gz" | head -n 1 | sed 's/.*(\(.*\)).*/\1/')" = "$version"
check "the copyright file carries the licence" \
  grep -q "^License: Expat" "$root/usr/share/doc/zantle/copyright"

# The unpacked programs, started through their links: one version everywhere,
# and the data files found beside the real executable.
cli=$root/usr/bin/zantle-cli
check "zantle-cli --version prints the package version" \
  test "$("$cli" --version)" = "zantle-cli $version"
check "the help document names the version" \
  grep -q "バージョン $version<" "$root/usr/lib/zantle/Zantle.html"
check "the software centre's entry names the version" \
  grep -q "<release version=\"$version\"" "$metainfo"
cp data/emptymc.dat "$work/card.mcd"
check "zantle-cli info on a card" bash -c "'$cli' info '$work/card.mcd' | grep -q 'block 1'"
check "zantle-cli preview finds the palette files beside itself" bash -c \
  "'$cli' preview '$work/card.mcd' '$work/preview.gif' && head -c 6 '$work/preview.gif' | grep -q GIF89a"

# Card adapters: the libraries come with the package's dependencies, and the udev
# rule opens the PS3 adaptor to the user at the screen.
depends=$(dpkg-deb -f "$deb" Depends)
check "Depends names the serial port and USB libraries" \
  bash -c "grep -q libqt6serialport6 <<<'$depends' && grep -q libusb-1.0-0 <<<'$depends'"
check "the udev rule gives the PS3 adaptor to the user at the screen" grep -q \
  'ATTRS{idVendor}=="054c", ATTRS{idProduct}=="02ea", TAG+="uaccess"' \
  "$root/usr/lib/udev/rules.d/70-zantle-ps3-card-adaptor.rules"

# Desktop entry and software centre entry.
desktop=$root/usr/share/applications/zantle.desktop
check "desktop-file-validate" desktop-file-validate "$desktop"
check "appstreamcli validate --no-net" appstreamcli validate --no-net "$metainfo"
check "the software centre's entry has a screenshot" grep -q "<screenshot" "$metainfo"

# Card file types: the definition is valid, each type the desktop entry and the
# software centre name is defined, and the types claim cards by magic and by the
# extensions only cards use, never PostScript's .ps nor a generic extension.
mime=$work/mime
mkdir -p "$mime/packages"
cp /usr/share/mime/packages/freedesktop.org.xml "$mime/packages/"
cp "$root/usr/share/mime/packages/zantle.xml" "$mime/packages/"
check "update-mime-database accepts the types" \
  bash -c "update-mime-database '$mime' >'$work/mime.log' 2>&1 && ! grep -qi 'error\\|warning' '$work/mime.log'"
defined=$(grep -o 'mime-type type="[^"]*"' "$mime/packages/zantle.xml" | cut -d'"' -f2 | sort)
named=$(sed -n 's/^MimeType=//p' "$desktop" | tr ';' '\n' | sed '/^$/d' | sort)
provided=$(grep -o '<mediatype>[^<]*' "$metainfo" | cut -d'>' -f2 | sort)
check "MimeType= names exactly the defined types" test "$defined" = "$named"
check "the software centre names exactly the defined types" test "$defined" = "$provided"
card=data/emptymc.dat
{
  printf '123-456-STD\0'
  head -c $((0xF40 - 12)) /dev/zero
  cat "$card"
} >"$work/dexdrive"
{
  printf 'VgsM\1\0\0\0\1\0\0\0\1\0\0\0\0\2\0\0'
  head -c 44 /dev/zero
  cat "$card"
} >"$work/vgs"
{
  printf '\0PMV\x80\0\0\0'
  head -c 120 /dev/zero
  cat "$card"
} >"$work/vmp"
files=$work/files.d
mkdir -p "$files"
cp "$card" "$files/CARD1.MCD"
cp "$card" "$files/epsxe000.mcr"
cp "$card" "$files/slot1.srm"
cp "$card" "$files/nameless"
cp "$card" "$files/winpsm.ps"
cp "$work/dexdrive" "$files/card.gme"
cp "$work/dexdrive" "$files/dexdrive-card"
cp "$work/vgs" "$files/card.mem"
cp "$work/vgs" "$files/card.vgs"
cp "$work/vmp" "$files/SCEVMC0.VMP"
printf '%%!PS-Adobe-3.0\n%%%%EOF\n' >"$files/page.ps"
printf 'not a card\n' >"$files/notes.mem"
head -c 4096 /dev/zero >"$files/zeros.srm"
while read -r name want; do
  got=$(XDG_DATA_HOME="$work/nowhere" XDG_DATA_DIRS="$work" \
    gio info -a standard::content-type "$files/$name" | sed -n 's/.*content-type: //p')
  check "$name is $want" test "$got" = "$want"
done <<'CASES'
CARD1.MCD application/x-playstation-memory-card
epsxe000.mcr application/x-playstation-memory-card
slot1.srm application/x-playstation-memory-card
nameless application/x-playstation-memory-card
winpsm.ps application/postscript
page.ps application/postscript
card.gme application/x-dexdrive-memory-card
dexdrive-card application/x-dexdrive-memory-card
card.mem application/x-vgs-memory-card
card.vgs application/x-vgs-memory-card
SCEVMC0.VMP application/x-psp-vita-memory-card
notes.mem text/plain
zeros.srm application/octet-stream
CASES
check "no generic extension is claimed" bash -c \
  "! grep -Eio 'pattern=\"\\*\\.(ps|sav|srm|bin|mem|psx|mc|vmc|psm|mcx|mcs)\"' '$mime/packages/zantle.xml'"

# Manual pages: they render without a warning, and zantle-cli's pages list every
# form of the command and every option that --help lists.
export MANWIDTH=200
for page in "$root"/usr/share/man/man1/*.gz "$root"/usr/share/man/ja/man1/*.gz; do
  check "${page#"$root"/} renders without warnings" bash -c \
    "! man --warnings -E UTF-8 -l -Tutf8 -Z '$page' 2>&1 >/dev/null | grep ."
done
"$cli" --help >"$work/help"
for page in man1 ja/man1; do
  man -E UTF-8 -l "$root/usr/share/man/$page/zantle-cli.1.gz" 2>/dev/null | col -b |
    tr -s ' ' >"$work/page"
  # Read from process substitution, not a pipe: a failure counted in a piped
  # loop's subshell would be lost.
  while read -r form; do
    check "$page/zantle-cli.1 shows: $form" grep -qF -- "$form" "$work/page"
  done < <(grep '^  zantle-cli ' "$work/help" | sed 's/^ *//' | tr -s ' ')
  while read -r option; do
    check "$page/zantle-cli.1 explains $option" grep -qE -- "(^| )$option([ ,=]|$)" "$work/page"
  done < <(grep -oE '(^| )--?[a-z][a-z-]*' "$work/help" | tr -d ' ' | sort -u)
done

# lintian: no error, no warning (the overrides shipped in the package say why).
check "lintian" lintian --fail-on error,warning "$deb"

# dpkg -r removes everything: install into a throwaway root, remove, look.
throwaway=$work/throwaway
mkdir -p "$throwaway/var/lib/dpkg/info" "$throwaway/var/lib/dpkg/updates"
touch "$throwaway/var/lib/dpkg/status"
if dpkg --root="$throwaway" --force-depends --force-script-chrootless -i "$deb" >"$work/dpkg.log" 2>&1; then
  check "dpkg installs the package files" test -x "$throwaway/usr/lib/zantle/zantle"
  dpkg --root="$throwaway" --force-script-chrootless -r zantle >>"$work/dpkg.log" 2>&1 ||
    fail "dpkg -r zantle"
  check "dpkg -r zantle leaves nothing behind" \
    test -z "$(cd "$throwaway" && find . -mindepth 1 -path ./var -prune -o -print)"
else
  cat "$work/dpkg.log" >&2
  fail "dpkg --root -i"
fi

if [ "$failures" -ne 0 ]; then
  echo "package: $failures check(s) failed" >&2
  exit 1
fi
echo "package: all checks passed"
