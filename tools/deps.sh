#!/usr/bin/env bash
# Installs the Debian packages the build needs, only those that are missing.
# `tools/deps.sh fuzz` adds what the fuzzing build needs (clang, libFuzzer, the symbolizer);
# `tools/deps.sh format` adds the formatter the style check uses; `tools/deps.sh package` what
# the Debian package is made with (dpkg-shlibdeps).
set -euo pipefail
packages=(
  g++ cmake ninja-build pkg-config make
  libsdl2-dev libsdl2-image-dev libsdl2-ttf-dev libsdl2-mixer-dev
  libbox2d-dev nlohmann-json3-dev libcurl4-openssl-dev libspdlog-dev libcli11-dev
  libgtest-dev libgmock-dev libbenchmark-dev libcpp-httplib-dev zlib1g-dev
  libavcodec-dev libavformat-dev libavutil-dev libswscale-dev libx264-164
  ffmpeg # ffprobe: the tests read recorded clips back
  fonts-wqy-microhei
  python3
)
if [ "${SCRAPFUR_DEPS_HEADLESS_TOOLS:-1}" = 1 ]; then
  packages+=(xvfb xdotool)
fi
if [ "${1:-}" = fuzz ]; then
  packages+=(clang libclang-rt-14-dev llvm-14)
fi
if [ "${1:-}" = format ]; then
  packages+=(clang-format)
fi
if [ "${1:-}" = package ]; then
  packages+=(dpkg-dev)
fi
missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done
[ ${#missing[@]} -eq 0 ] && exit 0
echo "Installing: ${missing[*]}"
sudo_cmd=()
[ "$(id -u)" -ne 0 ] && sudo_cmd=(sudo)
"${sudo_cmd[@]}" apt-get update -qq
DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y -qq "${missing[@]}"
