#!/bin/sh
# Installs what Kivro's build, its tests and its Debian package need on Debian 12 (run as root).
set -e
export DEBIAN_FRONTEND=noninteractive
apt-get update
apt-get install -y --no-install-recommends \
    cmake g++ ninja-build clang-format qt6-base-dev qt6-translations-l10n \
    fonts-dejavu-core fontconfig poppler-utils \
    librsvg2-bin dpkg-dev file desktop-file-utils appstream groff-base
