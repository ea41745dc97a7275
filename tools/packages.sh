#!/bin/sh
# Installs what Kivro's build, its tests and its Debian package need on Debian 12.
# Run it as root, or as a user who may use sudo: only apt-get runs as root.
set -e
if [ "$(id -u)" -eq 0 ]; then
    as_root=
else
    as_root=sudo
fi
# sudo clears the environment: the variable goes on apt-get's command line.
$as_root env DEBIAN_FRONTEND=noninteractive apt-get update
$as_root env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends \
    cmake g++ ninja-build clang-format qt6-base-dev qt6-translations-l10n libexpat1-dev \
    fonts-dejavu-core fontconfig poppler-utils \
    librsvg2-bin dpkg-dev file desktop-file-utils appstream groff-base \
    shared-mime-info lintian python3-jsonschema python3-yaml
