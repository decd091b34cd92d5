#!/bin/sh
# Installs the build into a prefix of its own, builds examples/greeting
# against it as a user would (find_package, then pkg-config), runs each
# offscreen and checks its window's pixels.
#   example_test.sh BUILD_DIR SOURCE_DIR CXX_COMPILER
set -eu
build=$1 source=$2 cxx=$3
work=$(mktemp -d "${TMPDIR:-/tmp}/letrix-example.XXXXXX")
trap 'rm -rf "$work"' EXIT
prefix=$work/prefix
check() { /usr/bin/python3 -B "$source/tests/package/check_greeting.py" "$1"; }
run() { QT_QPA_PLATFORM=offscreen XDG_RUNTIME_DIR=$work "$@"; }

cmake --install "$build" --prefix "$prefix" >"$work/install.log"

echo "== find_package(Letrix)"
cmake -S "$source/examples/greeting" -B "$work/cmake" -G Ninja -DCMAKE_CXX_COMPILER="$cxx" \
  -DCMAKE_PREFIX_PATH="$prefix" >"$work/configure.log" || { cat "$work/configure.log"; exit 1; }
cmake --build "$work/cmake"
run "$work/cmake/greeting" --grab "$work/cmake.png"
check "$work/cmake.png"

echo "== pkg-config letrix"
cp -r "$source/examples/greeting" "$work/pc"
cd "$work/pc"
export PKG_CONFIG_PATH="$(dirname "$(find "$prefix" -name letrix.pc)")"
"$prefix/bin/letrix-design" build greeting.txt -o greeting.bin
"$(pkg-config --variable=libexecdir Qt6Core)/rcc" greeting.qrc -o greeting_qrc.cpp
# shellcheck disable=SC2046 # the flags are words
"$cxx" main.cpp greeting_qrc.cpp $(pkg-config --cflags --libs letrix) -o greeting
run ./greeting --grab "$work/pc.png"
check "$work/pc.png"
