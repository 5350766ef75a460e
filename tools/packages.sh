# The Debian packages the build needs, and the step that installs those a machine lacks.
# Sourced by the scripts beside it: `ensure_packages "${build_packages[@]}" [more ...]`.

# Every configuration: the compilers and build tools, the test framework (the test and benchmark
# folders are always configured), the document codec's JSON library and the records' SQLite.
build_packages=(cmake ninja-build g++ lld libgtest-dev libgmock-dev nlohmann-json3-dev
                libsqlite3-dev ccache)

# The sanitized test build and the fuzz targets: clang 14 with its sanitizer runtimes (the shared
# one for the test build's shared libraries) and libFuzzer.
clang_packages=(clang-14 libclang-rt-14-dev)

# The check of the style (tools/format-code, the CTest entry `format`): one version, pinned, since
# each formats some lines its own way.
format_packages=(clang-format-14)

ensure_packages() {
  local missing=() p
  for p in "$@"; do
    dpkg -s "$p" >/dev/null 2>&1 || missing+=("$p")
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  echo "Installing: ${missing[*]}"
  apt-get update -qq
  DEBIAN_FRONTEND=noninteractive apt-get install -y -qq "${missing[@]}"
}
