#!/usr/bin/env bash
# Regenerates every sound and music file under assets/, then checks the result.
# Needs python3, espeak-ng and sox: apt-get install -y espeak-ng sox libsox-fmt-all
set -euo pipefail
cd "$(dirname "$0")"
python3 generate.py
python3 check.py
