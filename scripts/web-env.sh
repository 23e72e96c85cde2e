# Sourced by the web build's scripts: where the web build keeps what it makes outside the clone,
# and the environment Debian's emscripten needs to write its cache and run its JavaScript tools.
web_cache_root="${XDG_CACHE_HOME:-$HOME/.cache}/pindo-maths-web"
web_emscripten_version=$(dpkg-query -W -f='${Version}' emscripten 2>/dev/null || echo none)
# Debian freezes emscripten's own cache; the linker builds library variants into it, so it gets a
# writable copy, and a configuration of its own that points there.
export EM_CONFIG="$web_cache_root/emscripten-$web_emscripten_version/config"
export EM_CACHE="$web_cache_root/emscripten-$web_emscripten_version/cache"
# Debian's node does not look where Debian puts its JavaScript packages (acorn for the linker).
export NODE_PATH=/usr/share/nodejs

# Makes the private configuration and cache once per emscripten version.
web_prepare_emscripten() {
    [ -f "$EM_CONFIG" ] && return 0
    local dir
    dir=$(dirname "$EM_CONFIG")
    rm -rf "$dir"
    mkdir -p "$dir.partial"
    cp -r /usr/share/emscripten/cache "$dir.partial/cache"
    rm -f "$dir.partial/cache/cache.lock"
    sed -e "s|^FROZEN_CACHE = .*|FROZEN_CACHE = False|" /usr/share/emscripten/.emscripten \
        >"$dir.partial/config"
    printf "\nCACHE = '%s'\n" "$dir/cache" >>"$dir.partial/config"
    mv "$dir.partial" "$dir"
}
