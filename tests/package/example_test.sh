#!/bin/sh
# Installs the build into a prefix of its own and builds the examples
# against it as a user would: examples/greeting (the window layer) with
# find_package and with pkg-config letrix, each run offscreen and its
# window's pixels checked; examples/headless (no Qt) with find_package and
# with pkg-config letrix-model, checked to name no Qt on its compile and link
# lines nor in its program, and run. Last, a program with a core/object.h
# of its own before ours on its include path still builds. Before all
# that, the installed tool renders a picture, which its verbs module does.
#   example_test.sh BUILD_DIR SOURCE_DIR CXX_COMPILER
set -eu
build=$1 source=$2 cxx=$3
work=$(mktemp -d "${TMPDIR:-/tmp}/letrix-example.XXXXXX")
trap 'rm -rf "$work"' EXIT
prefix=$work/prefix
fail() { echo "installed_example: $*" >&2; exit 1; }
check() { /usr/bin/python3 -B "$source/tests/package/check_greeting.py" "$1"; }
run() { QT_QPA_PLATFORM=offscreen XDG_RUNTIME_DIR=$work "$@"; }
configure() {
  cmake -S "$1" -B "$2" -G Ninja -DCMAKE_CXX_COMPILER="$cxx" -DCMAKE_PREFIX_PATH="$prefix" >"$work/configure.log" \
    || { cat "$work/configure.log"; exit 1; }
}
no_qt() {  # WHAT TEXT
  if printf '%s\n' "$2" | grep -i 'qt'; then fail "$1 names Qt"; fi
}
# Runs the headless example into a fresh folder and checks what it wrote.
run_headless() {  # PROGRAM
  out=$work/out.$$; rm -rf "$out"; mkdir "$out"
  "$1" "$out"
  [ "$(head -c 8 "$out/hello.png" | od -An -tx1 | tr -d ' \n')" = 89504e470d0a1a0a ] || fail "hello.png is no PNG file"
  "$prefix/bin/letrix-design" convert "$out/cards.bin" -o "$out/cards.txt"
  for picture in Hearts Spades; do
    grep -A12 "object $picture: TLetrix" "$out/cards.txt" | grep -q "Picture.Data = {" \
      || fail "cards.bin holds no rendered picture for $picture"
  done
  no_qt "the headless program's libraries" "$(readelf -d "$1" | grep NEEDED)"
}

cmake --install "$build" --prefix "$prefix" >"$work/install.log"
# In a prefix other than the configured one, the tool finds its verbs
# module from where it is itself.
"$prefix/bin/letrix-design" render "Titre='Installed'" -o "$work/installed.png" 2>"$work/render.log" \
  || { cat "$work/render.log"; fail "the installed tool does not render"; }
export PKG_CONFIG_PATH="$prefix/lib/pkgconfig"

echo "== pkg-config's flags"
for module in letrix-model letrix; do
  flags=$(pkg-config --cflags --libs "$module")
  echo "$module: $flags"
  case " $flags " in
    *" -std="*) fail "$module gives a language standard" ;;
    *"/../"* | *"/./"* | *"//"*) fail "$module gives an unnormalised path" ;;
    *" -I$prefix/include/letrix "*) fail "$module names include/letrix, not include/" ;;
  esac
done
no_qt "pkg-config letrix-model" "$(pkg-config --cflags --libs letrix-model)"

echo "== find_package(Letrix): greeting"
configure "$source/examples/greeting" "$work/cmake"
cmake --build "$work/cmake"
run "$work/cmake/greeting" --grab "$work/cmake.png"
check "$work/cmake.png"

echo "== find_package(Letrix COMPONENTS Designing): headless"
configure "$source/examples/headless" "$work/headless-cmake"
no_qt "the headless example's CMake build" "$(ninja -C "$work/headless-cmake" -t commands headless)"
cmake --build "$work/headless-cmake"
run_headless "$work/headless-cmake/headless"

echo "== pkg-config letrix: greeting"
cp -r "$source/examples/greeting" "$work/pc"
cd "$work/pc"
"$prefix/bin/letrix-design" build greeting.txt -o greeting.bin
"$(pkg-config --variable=libexecdir Qt6Core)/rcc" greeting.qrc -o greeting_qrc.cpp
# shellcheck disable=SC2046 # the flags are words
"$cxx" -std=c++20 main.cpp greeting_qrc.cpp $(pkg-config --cflags --libs letrix) -o greeting
run ./greeting --grab "$work/pc.png"
check "$work/pc.png"

echo "== pkg-config letrix-model: headless"
# shellcheck disable=SC2046
"$cxx" -std=c++20 "$source/examples/headless/main.cpp" $(pkg-config --cflags --libs letrix-model) -o "$work/headless-pc"
run_headless "$work/headless-pc"

echo "== a program's own core/object.h does not take the place of ours"
capture=$work/capture
for header in core/object.h core/component.h controls/image.h graphics/png.h Letrix.h design_host.h; do
  mkdir -p "$capture/$(dirname "$header")"
  echo "#error the program's own $header was included by Letrix's headers" >"$capture/$header"
done
# shellcheck disable=SC2046
"$cxx" -std=c++20 -I"$capture" -I"$capture/core" "$source/examples/headless/main.cpp" \
  $(pkg-config --cflags --libs letrix-model) -o "$work/captured"
echo "installed_example: every build and run as expected"
