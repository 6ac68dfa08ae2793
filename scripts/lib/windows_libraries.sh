# Builds the static libraries that Debian does not package for MinGW, once, in the user's cache folder.

cache=${XDG_CACHE_HOME:-$HOME/.cache}/zumiro/windows
prefix=$cache/prefix
toolchain=$PWD/cmake/mingw.cmake

# Unpacks a Debian source package into $cache/src, from wherever this machine takes its packages.
# The machine's own apt configuration is only read.
fetch_source() {
    local apt=$cache/apt file
    rm -rf "$apt/sources" "$cache/src/$1"-*/
    mkdir -p "$apt/sources" "$apt/lists/partial" "$cache/src"
    for file in /etc/apt/sources.list /etc/apt/sources.list.d/*.{list,sources}; do
        [[ -f $file ]] || continue
        sed -E -e '/^\s*deb-src\s/d' -e 's/^\s*deb\s/deb-src /' -e 's/^Types:.*/Types: deb-src/' \
            "$file" >"$apt/sources/${file##*/}"
    done
    local options=(-o Dir::Etc::sourcelist=/dev/null -o "Dir::Etc::sourceparts=$apt/sources"
        -o "Dir::State::lists=$apt/lists" -o "Dir::Cache=$apt")
    apt-get "${options[@]}" update
    (cd "$cache/src" && apt-get "${options[@]}" source "$1")
}

# cross_install SOURCES BUILD_FOLDER [arguments of cmake]
cross_install() {
    cmake -S "$1" -B "$2" -G Ninja --toolchain "$toolchain" --install-prefix "$prefix" \
        -DCMAKE_BUILD_TYPE=Release -DBUILD_SHARED_LIBS=OFF "${@:3}"
    cmake --build "$2"
    cmake --install "$2"
}

install_qt() {
    fetch_source qt6-base
    cross_install "$cache"/src/qt6-base-*/ "$1" \
        -DQT_HOST_PATH=/usr -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake \
        -DFEATURE_sql=OFF -DFEATURE_dbus=OFF -DINPUT_opengl=no -DFEATURE_opengl=OFF -DFEATURE_vulkan=OFF \
        -DFEATURE_pkg_config=OFF -DFEATURE_system_zlib=OFF -DFEATURE_tabletevent=OFF
}

install_sqlite() {
    fetch_source sqlite3
    (
        cd "$1"
        "$cache"/src/sqlite3-*/configure --disable-tcl
        make sqlite3.c
        x86_64-w64-mingw32-gcc-posix -O2 -DSQLITE_OMIT_LOAD_EXTENSION -c sqlite3.c
        x86_64-w64-mingw32-ar rcs libsqlite3.a sqlite3.o
        install -D -m 644 -t "$prefix/lib" libsqlite3.a
        install -D -m 644 -t "$prefix/include" sqlite3.h
    )
}

install_googletest() {
    cross_install /usr/src/googletest "$1"
}

# A library counts as installed only when its stamp is there, so an interrupted one starts afresh.
install_windows_libraries() {
    local library
    for library in qt sqlite googletest; do
        [[ ! -e $prefix/$library.installed ]] || continue
        rm -rf "$cache/$library-build"
        mkdir -p "$cache/$library-build"
        "install_$library" "$cache/$library-build"
        touch "$prefix/$library.installed"
        rm -rf "$cache/$library-build"
    done
}
