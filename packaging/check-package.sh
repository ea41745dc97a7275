#!/bin/sh
# Builds the Debian package of a build tree, unpacks it into a temporary root
# and checks what it holds: control fields, every file a desktop user needs,
# the desktop entry and AppStream data through their validators, the manual
# pages through groff, and the command line's version.
# Usage: check-package.sh BUILD_DIR VERSION APP_ID
set -eu
build=$1
version=$2
app_id=$3

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0
fail() {
    echo "FAIL: $*"
    failures=$((failures + 1))
}

if ! cpack --config "$build/CPackConfig.cmake" -G DEB -B "$work/out" >"$work/cpack.log" 2>&1; then
    cat "$work/cpack.log"
    echo "FAIL: cpack could not build the package"
    exit 1
fi
set -- "$work"/out/kivro_"$version"_*.deb
if [ $# -ne 1 ] || [ ! -f "$1" ]; then
    ls -l "$work/out"
    echo "FAIL: no single kivro_${version}_*.deb"
    exit 1
fi
deb=$1
echo "== $(basename "$deb")"
dpkg-deb --info "$deb"

field() { dpkg-deb --field "$deb" "$1"; }
[ "$(field Package)" = kivro ] || fail "Package is '$(field Package)'"
[ "$(field Version)" = "$version" ] || fail "Version is '$(field Version)', the project's is $version"
[ -n "$(field Maintainer)" ] || fail "no Maintainer"
depends=$(field Depends)
for library in libqt6core6 libqt6gui6 libqt6widgets6 libqt6printsupport6; do
    case "$depends" in
    *"$library "* | *"$library," | *"$library") ;;
    *) fail "Depends lacks $library: $depends" ;;
    esac
done
description=$(field Description)
for words in "Kivro edits PAD files" "Kivro édite les fichiers PAD"; do
    case "$description" in
    *"$words"*) ;;
    *) fail "the description lacks \"$words\"" ;;
    esac
done

root=$work/root
dpkg -x "$deb" "$root"
echo "== files"
(cd "$root" && find . ! -type d | sort)

expect() {
    [ -f "$root/$1" ] || fail "missing /$1"
}
expect usr/bin/kivro
expect usr/bin/kivro-pad
expect usr/share/applications/kivro.desktop
expect "usr/share/metainfo/$app_id.metainfo.xml"
expect usr/share/icons/hicolor/scalable/apps/kivro.svg
for size in 48 64 128 256; do
    png=usr/share/icons/hicolor/${size}x$size/apps/kivro.png
    expect "$png"
    if [ -f "$root/$png" ]; then
        file "$root/$png" | grep -q "PNG image data, $size x $size," || fail "/$png is not a $size x $size PNG"
    fi
done
expect usr/share/man/man1/kivro.1.gz
expect usr/share/man/man1/kivro-pad.1.gz

echo "== desktop-file-validate"
if [ -f "$root/usr/share/applications/kivro.desktop" ]; then
    desktop-file-validate "$root/usr/share/applications/kivro.desktop" || fail "desktop-file-validate"
fi

echo "== appstreamcli validate --no-net"
if [ -f "$root/usr/share/metainfo/$app_id.metainfo.xml" ]; then
    appstreamcli validate --no-net "$root/usr/share/metainfo/$app_id.metainfo.xml" || fail "appstreamcli validate"
fi

echo "== manual pages"
for page in kivro kivro-pad; do
    gz=$root/usr/share/man/man1/$page.1.gz
    [ -f "$gz" ] || continue
    warnings=$(gzip -dc "$gz" | LC_ALL=C.UTF-8 groff -K utf8 -man -ww -z 2>&1) || fail "groff could not read $page.1"
    [ -z "$warnings" ] || fail "$page.1: $warnings"
    gzip -dc "$gz" | grep -q "Kivro $version" || fail "$page.1 does not give version $version"
done

echo "== --version"
for program in kivro-pad; do
    [ -x "$root/usr/bin/$program" ] || continue
    # It needs no display to say its version.
    said=$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$root/usr/bin/$program" --version 2>&1) ||
        fail "$program --version failed: $said"
    [ "$said" = "$program $version" ] || fail "$program --version says '$said', not '$program $version'"
done

if [ "$failures" -ne 0 ]; then
    echo "$failures check(s) failed"
    exit 1
fi
echo "package checked"
