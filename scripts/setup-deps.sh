#!/usr/bin/env bash
# Installs the Debian packages the build and the tests need; skips what is already there.
set -euo pipefail
pkgs=(build-essential cmake pkg-config
      qt6-base-dev qt6-base-dev-tools qt6-webengine-dev qt6-translations-l10n libqt6opengl6-dev
      libgl1-mesa-dev libxkbcommon-dev
      libgtest-dev libgmock-dev libbenchmark-dev
      libopencc-dev opencc liblunar-date-dev libglib2.0-dev libsodium-dev libgif-dev
      fonts-wqy-microhei xvfb xauth ninja-build
      libcpp-httplib-dev clang libclang-rt-14-dev)
missing=()
for p in "${pkgs[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0
sudo_cmd=()
[ "$(id -u)" -eq 0 ] || sudo_cmd=(sudo)
export DEBIAN_FRONTEND=noninteractive
"${sudo_cmd[@]}" apt-get update -q
"${sudo_cmd[@]}" apt-get install -y -q --no-install-recommends "${missing[@]}"
