#!/usr/bin/env bash
# Formats the C++ sources (src/, tests/, bench/) with the repository's .clang-format.
#   tools/format.sh            formats every file in place
#   tools/format.sh --check    lists the files that would change; exits 1 when there are any
# Files given after the options limit the run to those files. The style is defined for
# clang-format 14 (Debian's clang-format); other versions break some lines differently.
set -euo pipefail

check=0
if [ "${1:-}" = "--check" ]; then
  check=1
  shift
fi
files=()
for f in "$@"; do files+=("$(realpath "$f")"); done
cd "$(dirname "$0")/.."

clang_format=${CLANG_FORMAT:-clang-format}
if ! command -v "$clang_format" >/dev/null; then
  echo "format.sh: $clang_format not found (apt-get install clang-format)" >&2
  exit 2
fi
if ! "$clang_format" --version | grep -q 'version 14\.'; then
  echo "format.sh: expected clang-format 14, found: $("$clang_format" --version)" >&2
fi

if ! "$clang_format" --style=file --dump-config >/dev/null; then
  echo "format.sh: .clang-format cannot be read" >&2
  exit 2
fi

if [ ${#files[@]} -eq 0 ]; then
  while IFS= read -r -d '' f; do files+=("$f"); done \
    < <(find src tests bench \( -name '*.h' -o -name '*.cpp' \) -print0 | sort -z)
fi
[ ${#files[@]} -gt 0 ] || exit 0

if [ $check -eq 0 ]; then
  printf '%s\0' "${files[@]}" | xargs -0 -n 32 -P 8 "$clang_format" -i --style=file
  exit 0
fi

# One clang-format per file so that each differing file is named exactly once.
differing=$(printf '%s\0' "${files[@]}" | xargs -0 -P 8 -I{} sh -c \
  '"$1" --style=file --dry-run --Werror "$2" >/dev/null 2>&1 || printf "%s\n" "$2"' _ "$clang_format" {} | sort)
if [ -n "$differing" ]; then
  printf '%s\n' "$differing"
  echo "format.sh: $(printf '%s\n' "$differing" | wc -l) file(s) differ from .clang-format; run tools/format.sh" >&2
  exit 1
fi
