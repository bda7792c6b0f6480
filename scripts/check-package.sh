#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the Debian package from a copy of the tree (so the tree stays
# clean), as whoever runs it (the package needs no root to build), without
# running the test suite again (DEB_BUILD_OPTIONS=nocheck), and the source
# package beside it. Checks both with lintian: any error or warning that is
# not overridden fails. Then checks the installed layout without
# installing: unpacks the package into a temporary root (dpkg-deb -x) and
# runs the smoke test and the Wayland session test against that tree's
# usr/bin/kelvaro, which finds its plugin and its sound relative to itself.
# A Kelvaro installed on the machine is neither used nor touched.
#
# With --install (CI, as root, on a machine without Kelvaro installed) it
# also installs the package, runs both tests against the installed program,
# purges it and checks that no file of it is left.
#
# Environment: PACKAGE_DIR, a folder to keep the built packages in (by
# default they go with the temporary folder).
set -euo pipefail
cd "$(dirname "$0")/.."

install=
case "${1:-}" in
    --install) install=yes ;;
    '') ;;
    *) echo "usage: $0 [--install]" >&2; exit 2 ;;
esac
if [ -n "$install" ]; then
    if [ "$(id -u)" -ne 0 ]; then
        echo "check-package.sh --install installs and purges the package: run it as root" >&2
        exit 2
    fi
    if dpkg-query -W -f='${Status}' kelvaro 2>/dev/null | grep -q 'ok installed'; then
        echo "kelvaro is installed already; --install leaves it alone and stops" >&2
        exit 2
    fi
fi

version=$(dpkg-parsechangelog -S Version)
upstream=${version%-*}
arch=$(dpkg-architecture -qDEB_HOST_ARCH)
multiarch=$(dpkg-architecture -qDEB_HOST_MULTIARCH)
deb=kelvaro_${version}_${arch}.deb

work=$(mktemp -d "${TMPDIR:-/tmp}/kelvaro-package.XXXXXX")
# apt reads the package as its own user.
chmod 755 "$work"
installed=
cleanup() {
    if [ -n "$installed" ]; then
        echo "== purging kelvaro after a failure"
        apt-get purge -y -qq kelvaro >/dev/null || true
    fi
    rm -rf "$work"
}
trap cleanup EXIT

echo "== copying the tree"
source=$work/kelvaro-$upstream
mkdir "$source"
if git rev-parse --is-inside-work-tree >/dev/null 2>&1; then
    # The files git knows or would add; not the build folders.
    git ls-files -z --cached --others --exclude-standard |
        while IFS= read -r -d '' file; do [ -e "$file" ] && printf '%s\0' "$file"; done |
        tar --null -T - -cf - | tar -xf - -C "$source"
else
    tar --exclude='./build' --exclude='./build-*' --exclude='./.git' -cf - . | tar -xf - -C "$source"
fi

echo "== the package's Build-Depends"
if ! (cd "$source" && dpkg-checkbuilddeps) >"$work/build-dep.log" 2>&1; then
    cat "$work/build-dep.log"
    echo "FAIL: the package's Build-Depends are missing (scripts/install-deps.sh installs them)"
    exit 1
fi

# The source package too, from an upstream tarball of the copy, so that
# lintian sees the source side (debian/source/lintian-overrides).
echo "== dpkg-source -b"
tar -C "$work" --exclude="kelvaro-$upstream/debian" -cJf "$work/kelvaro_$upstream.orig.tar.xz" "kelvaro-$upstream"
(cd "$source" && dpkg-source -b .) >"$work/source.log" 2>&1 || {
    cat "$work/source.log"
    echo "FAIL: the source package did not build"
    exit 1
}

echo "== dpkg-buildpackage -us -uc -b (DEB_BUILD_OPTIONS=nocheck)"
(cd "$source" && DEB_BUILD_OPTIONS="nocheck parallel=$(nproc)" dpkg-buildpackage -us -uc -b) \
    >"$work/build.log" 2>&1 || {
    tail -n 60 "$work/build.log"
    echo "FAIL: the package did not build (the whole log was $work/build.log)"
    exit 1
}
[ -f "$work/$deb" ] || { echo "FAIL: no $deb"; exit 1; }
if [ -n "${PACKAGE_DIR:-}" ]; then
    mkdir -p "$PACKAGE_DIR"
    cp "$work"/*.deb "$work"/*.changes "$work"/*.buildinfo "$work/build.log" "$PACKAGE_DIR"/
    echo "The packages are in $PACKAGE_DIR"
fi

echo "== lintian --pedantic --display-info --display-experimental"
lintian --pedantic --display-info --display-experimental --fail-on error,warning \
    "$work/kelvaro_$version.dsc" "$work/kelvaro_${version}_${arch}.changes" || {
    echo "FAIL: lintian found errors or warnings"
    exit 1
}

echo "== what the package holds"
failures=0
fail() {
    echo "FAIL: $*"
    failures=$((failures + 1))
}
dpkg-deb -c "$work/$deb" | awk '{ print $6 }' | sed 's|^\./|/|' >"$work/contents"
for file in \
    /usr/bin/kelvaro \
    "/usr/lib/$multiarch/kelvaro/kelvaro_tick_player.so" \
    /usr/share/applications/org.kelvaro.Kelvaro.desktop \
    /usr/share/metainfo/org.kelvaro.Kelvaro.metainfo.xml \
    /usr/share/icons/hicolor/16x16/apps/org.kelvaro.Kelvaro.png \
    /usr/share/icons/hicolor/32x32/apps/org.kelvaro.Kelvaro.png \
    /usr/share/icons/hicolor/128x128/apps/org.kelvaro.Kelvaro.png \
    /usr/share/kelvaro/sounds/tick.wav \
    /usr/share/doc/kelvaro/help/contents.html \
    /usr/share/doc/kelvaro/help/index.html \
    /usr/share/doc/kelvaro/help/de/contents.html \
    /usr/share/doc/kelvaro/help/fr/index.html \
    /usr/share/doc/kelvaro/help/es/contents.html \
    /usr/share/doc/kelvaro/copyright \
    /usr/share/man/man6/kelvaro.6.gz; do
    grep -qxF "$file" "$work/contents" || fail "the package lacks $file"
done
# The teacher's program, in a package of its own; Qt Print Support goes
# with it alone.
classDeb=kelvaro-class_${version}_${arch}.deb
[ -f "$work/$classDeb" ] || fail "no $classDeb"
dpkg-deb -c "$work/$classDeb" | awk '{ print $6 }' | sed 's|^\./|/|' >"$work/class-contents"
for file in \
    /usr/bin/kelvaro-class \
    /usr/share/applications/org.kelvaro.Kelvaro.Class.desktop \
    /usr/share/icons/hicolor/16x16/apps/org.kelvaro.Kelvaro.Class.png \
    /usr/share/icons/hicolor/32x32/apps/org.kelvaro.Kelvaro.Class.png \
    /usr/share/icons/hicolor/128x128/apps/org.kelvaro.Kelvaro.Class.png \
    /usr/share/doc/kelvaro-class/copyright \
    /usr/share/man/man1/kelvaro-class.1.gz; do
    grep -qxF "$file" "$work/class-contents" || fail "the package kelvaro-class lacks $file"
done
grep -q kelvaro-class "$work/contents" && fail "the package kelvaro holds files of kelvaro-class"
dpkg-deb -f "$work/$classDeb" Depends | grep -q libqt6sql6-psql || fail "kelvaro-class does not depend on libqt6sql6-psql"
dpkg-deb -f "$work/$deb" Depends | grep -q printsupport && fail "kelvaro depends on Qt Print Support"
[ "$failures" -eq 0 ] || exit 1

# The smoke test and the Wayland session test against the program under
# ROOT (empty: the installed one).
play_program() {
    local program=$1/usr/bin/kelvaro said
    echo "== smoke test (debian/tests/smoke) of $program"
    said=$(KELVARO=$program "$source/debian/tests/smoke" 2>&1) || fail "the smoke test of $program failed"
    echo "$said"
    # The plugin the timed test loaded is the one of the same tree.
    grep -q "ticks through $1/usr/lib/$multiarch/kelvaro/kelvaro_tick_player.so\$" <<<"$said" ||
        fail "$program did not load the tick plugin beside it"
    echo "== $program on a Wayland desktop"
    tests/check_wayland_session.sh "$program" || fail "the Wayland session test of $program failed"
}

echo "== the package unpacked into a temporary root (dpkg-deb -x)"
root=$work/root
dpkg-deb -x "$work/$deb" "$root"
play_program "$root"
man -l "$root/usr/share/man/man6/kelvaro.6.gz" >/dev/null 2>"$work/man.log" && [ ! -s "$work/man.log" ] ||
    fail "the manual page does not render: $(cat "$work/man.log")"

if [ -z "$install" ]; then
    if [ "$failures" -ne 0 ]; then
        echo "$failures check(s) failed"
        exit 1
    fi
    echo "PASS: the package builds, is lintian-clean, and its program runs from the unpacked tree"
    exit 0
fi

echo "== apt-get install ./$deb"
installed=yes
apt-get install -y -qq "$work/$deb" >"$work/install.log" 2>&1 || {
    cat "$work/install.log"
    echo "FAIL: the package did not install"
    exit 1
}
dpkg-query -L kelvaro | sort >"$work/files"
while IFS= read -r path; do
    if [ "$path" = /. ]; then
        continue
    elif [ -d "$path" ] && [ ! -L "$path" ]; then
        echo "$path" >>"$work/folders"
    else
        echo "$path" >>"$work/plain"
    fi
done <"$work/files"

play_program ''
echo "== man kelvaro"
man -w kelvaro | grep -qx /usr/share/man/man6/kelvaro.6.gz || fail "man does not find kelvaro(6)"

echo "== apt-get purge kelvaro"
apt-get purge -y -qq kelvaro >"$work/purge.log" 2>&1 || {
    cat "$work/purge.log"
    fail "the package did not purge"
}
installed=
status=$(dpkg-query -W -f='${Status}' kelvaro 2>/dev/null || true)
[ -z "$status" ] || [ "${status##* }" = not-installed ] || fail "dpkg still holds kelvaro: $status"
while IFS= read -r path; do
    if [ -e "$path" ] || [ -L "$path" ]; then fail "left behind: $path"; fi
done <"$work/plain"
# A folder may stay only while another package owns it.
while IFS= read -r path; do
    [ ! -d "$path" ] || dpkg-query -S "$path" >/dev/null 2>&1 || fail "left behind: the folder $path"
done <"$work/folders"

if [ "$failures" -ne 0 ]; then
    echo "$failures check(s) failed"
    exit 1
fi
echo "PASS: the package builds, is lintian-clean, installs, runs and purges without a trace"
