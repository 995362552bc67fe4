#!/usr/bin/env bash
# Retakes every screenshot: runs each other script in this folder, whoever added it, one after
# the other with the same arguments, and goes on past a script that fails (named at the end).
# Usage: tools/screenshots/all.sh [BUILD_DIR] [WxH] [OUT_DIR]
set -uo pipefail
here=$(cd "$(dirname "$0")" && pwd)
failed=()
for script in "$here"/*.sh; do
    [ "$(basename "$script")" = "$(basename "$0")" ] && continue
    echo "== $(basename "$script")"
    bash "$script" "$@" || failed+=("$(basename "$script")")
done
if [ ${#failed[@]} -gt 0 ]; then
    echo "all.sh: failed: ${failed[*]}" >&2
    exit 1
fi
