#!/usr/bin/env bash
# Installs the browser tests' npm packages from their lockfile (tests/web); does nothing when
# they are in place.
set -euo pipefail
cd "$(dirname "$0")/../tests/web"
if [ -f node_modules/.package-lock.json ] && [ node_modules/.package-lock.json -nt package-lock.json ]; then
    exit 0
fi
npm ci --no-audit --no-fund --loglevel=error
