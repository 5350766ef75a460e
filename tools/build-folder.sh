# The build folder of a runner script: given by name (--build-dir DIR or --build-dir=DIR), found
# from the folder the script was called from, and never inside the sources, where CMake's files
# would end up in the repository or in the example a run copies along.
# Sourced by the runners: `take_build_dir CALLER DEFAULT "$@"` sets build_dir (an absolute path)
# and rest (the other arguments, in order); it stops the script with exit 2 on a bad folder.

take_build_dir() {
  local caller=$1 repo=$PWD
  build_dir=$repo/$2
  shift 2
  rest=()
  while [ $# -gt 0 ]; do
    case $1 in
      --build-dir)
        if [ $# -lt 2 ]; then
          echo "$(basename "$0"): --build-dir needs a folder" >&2
          exit 2
        fi
        build_dir=$(cd "$caller" && realpath -m -- "$2")
        shift 2
        ;;
      --build-dir=*)
        build_dir=$(cd "$caller" && realpath -m -- "${1#--build-dir=}")
        shift
        ;;
      *)
        rest+=("$1")
        shift
        ;;
    esac
  done
  local sources
  for sources in src platform tests examples; do
    case $build_dir/ in
      "$repo/$sources"/*)
        echo "$(basename "$0"): the build folder $build_dir lies in the sources ($sources/): name one outside them" >&2
        exit 2
        ;;
    esac
  done
}
