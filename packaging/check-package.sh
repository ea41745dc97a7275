#!/bin/sh
# Builds the Debian package of a build tree, unpacks it into a temporary root
# and checks what it holds: control fields, every file a desktop user needs,
# the desktop entry, the MIME types of .pml and .cml and the AppStream data
# through their tools, the manual pages through groff, both programs'
# --version, and lintian's verdict on the whole package.
# Usage: check-package.sh BUILD_DIR VERSION DEBIAN_VERSION APP_ID
set -eu
build=$1
version=$2
debian_version=$3
app_id=$4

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
set -- "$work"/out/kivro_"$debian_version"_*.deb
if [ $# -ne 1 ] || [ ! -f "$1" ]; then
    ls -l "$work/out"
    echo "FAIL: no single kivro_${debian_version}_*.deb"
    exit 1
fi
deb=$1
echo "== $(basename "$deb")"
dpkg-deb --info "$deb"

field() { dpkg-deb --field "$deb" "$1"; }
[ "$(field Package)" = kivro ] || fail "Package is '$(field Package)'"
[ "$(field Version)" = "$debian_version" ] || fail "Version is '$(field Version)', not $debian_version"
[ -n "$(field Maintainer)" ] || fail "no Maintainer"
depends=$(field Depends)
for library in libqt6core6 libqt6gui6 libqt6widgets6 libqt6printsupport6 libqt6network6; do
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
# The online check's module, loaded from beside the programs' libraries.
modules=$(cd "$root" && find usr/lib -name kivro_net.so)
[ -n "$modules" ] || fail "missing kivro_net.so"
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
expect usr/share/mime/packages/kivro.xml
expect usr/share/doc/kivro/copyright
expect usr/share/doc/kivro/changelog.Debian.gz

echo "== licence and changelog"
copyright=$root/usr/share/doc/kivro/copyright
if [ -f "$copyright" ]; then
    head -n 1 "$copyright" | grep -qx 'Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/' ||
        fail "the copyright file is not in the machine-readable format"
    grep -qx 'License: Expat' "$copyright" || fail "the copyright file does not give the MIT (Expat) licence"
fi
changelog=$root/usr/share/doc/kivro/changelog.Debian.gz
if [ -f "$changelog" ]; then
    gzip -dc "$changelog" | head -n 1 | grep -q "^kivro ($debian_version) " ||
        fail "changelog.Debian.gz does not start with version $debian_version"
fi

echo "== desktop-file-validate"
desktop=$root/usr/share/applications/kivro.desktop
if [ -f "$desktop" ]; then
    desktop-file-validate "$desktop" || fail "desktop-file-validate"
    # A file manager hands the files chosen to the program.
    grep -qx 'Exec=kivro %F' "$desktop" || fail "the desktop entry's Exec is not 'kivro %F'"
fi

echo "== MIME types"
# The package's MIME database alone, built as the system builds its own.
mime=$work/mime
if [ -f "$root/usr/share/mime/packages/kivro.xml" ]; then
    mkdir -p "$mime/packages"
    cp "$root/usr/share/mime/packages/kivro.xml" "$mime/packages/"
    # Its note that this folder is not searched says nothing here.
    said=$(update-mime-database "$mime" 2>&1) || fail "update-mime-database cannot read kivro.xml: $said"
    for glob in application/x-kivro-program:*.pml application/x-kivro-publisher:*.cml; do
        grep -qxF "50:$glob" "$mime/globs2" 2>/dev/null || fail "the MIME database lacks $glob"
        type=${glob%%:*}
        grep -q "^MimeType=.*$type;" "$desktop" 2>/dev/null || fail "the desktop entry's MimeType lacks $type"
    done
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

echo "== --help"
# Answered on standard output, in French, with no display and no window.
help=$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$root/usr/bin/kivro" --help 2>&1) ||
    fail "kivro --help failed: $help"
case "$help" in
"Usage : kivro "*) ;;
*) fail "kivro --help says: $help" ;;
esac

echo "== lintian"
# An error or a warning fails the check.
lintian --fail-on error,warning "$deb" || fail "lintian reports errors or warnings"

echo "== --version"
for program in kivro kivro-pad; do
    [ -x "$root/usr/bin/$program" ] || continue
    # It needs no display to say its version.
    said=$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$root/usr/bin/$program" --version 2>&1) ||
        fail "$program --version failed: $said"
    [ "$said" = "$program $version" ] || fail "$program --version says '$said', not '$program $version'"
done

echo "== check --online"
# The installed program loads its network module (a document without addresses asks nothing).
printf '<?xml version="1.0"?>\n<XML_DIZ_INFO><Program_Info><Program_Name>A</Program_Name></Program_Info></XML_DIZ_INFO>\n' >"$work/bare.xml"
# Its findings make the status 1: only the message counts.
said=$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$root/usr/bin/kivro-pad" check --online "$work/bare.xml" 2>&1) || true
case "$said" in
*"module réseau"*) fail "kivro-pad check --online: $said" ;;
esac

if [ "$failures" -ne 0 ]; then
    echo "$failures check(s) failed"
    exit 1
fi
echo "package checked"
