#!/usr/bin/env bash
# Installs what is missing, builds the web version and serves it on this machine; open the
# address it prints in a browser. PORT picks another port than 8080.
set -euo pipefail
cd "$(dirname "$0")"
./scripts/build-web.sh
port=${PORT:-8080}
echo "Pindo maths is served at http://localhost:$port/ (Ctrl+C stops it)"
exec python3 -m http.server --bind 127.0.0.1 --directory build-web/site "$port"
