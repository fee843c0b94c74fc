# Runs 32-bit Windows programs in code page 936, in a Wine prefix and on a display of the project's own.
# Sourced after packages.sh, from the project's root. Call start_wine once, then run_windows as often as needed.

wine_home=$PWD/build/wine
wine_server=/usr/lib/wine/wineserver64
wine_loader=(/usr/lib/wine/wine)
background_pids=()  # ended together with Wine

# For kernels that cannot run 32-bit programs. Wine starts its child processes through the wine-preloader
# beside its loader, and finds that folder from where ntdll.so lies; a private tree slips QEMU in there.
use_qemu() {
  need_backport qemu-user 1:8  # QEMU 7.2 takes 40 s to start each Wine process
  local tree=$wine_home/qemu system=/usr/lib/i386-linux-gnu/wine
  local modules=$tree/lib/i386-linux-gnu/wine
  rm -rf "$tree"
  mkdir -p "$tree/lib/wine" "$modules/i386-unix"
  cp /usr/lib/wine/wine "$tree/lib/wine/"
  printf '#!/bin/sh\nexec qemu-i386 "$@"\n' >"$tree/lib/wine/wine-preloader"
  chmod +x "$tree/lib/wine/wine-preloader"
  ln -s "$wine_server" "$tree/lib/wine/wineserver"
  ln -s "$system"/i386-unix/* "$modules/i386-unix/"
  cp --remove-destination "$system/i386-unix/ntdll.so" "$modules/i386-unix/"
  ln -s "$system/i386-windows" "$modules/"
  ln -s /usr/share "$tree/share"
  wine_loader=(qemu-i386 "$tree/lib/wine/wine")
}

# wait_for_file FILE PID: until the process has written the file, or has died.
wait_for_file() {
  until [ -s "$1" ]; do
    kill -0 "$2" 2>/dev/null || { echo "The process that should write $1 has ended." >&2; return 1; }
    sleep 0.1
  done
}

start_display() {
  rm -f "$wine_home/display"
  Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp -noreset 3>"$wine_home/display" >/dev/null 2>&1 &
  background_pids+=($!)
  wait_for_file "$wine_home/display" $!
  export DISPLAY=":$(cat "$wine_home/display")"
}

wine_command() {
  env -u http_proxy LOCPATH="$wine_home/locale" LC_ALL=zh_CN.UTF-8 \
    timeout --foreground "${WINE_TIME_LIMIT:-900}" "${wine_loader[@]}" "$@" </dev/null
}

stop_wine() {
  "$wine_server" -k 2>/dev/null || true
  "$wine_server" -w 2>/dev/null || true
  kill "${background_pids[@]}" 2>/dev/null || true
}

start_wine() {
  need_packages wine wine64 wine32:i386 xvfb locales fonts-wqy-microhei
  mkdir -p "$wine_home/locale" "$wine_home/prefix"
  exec 9>"$wine_home/lock"
  flock 9  # one script at a time: the first to end would stop the other's Wine
  "${wine_loader[@]}" --version >/dev/null 2>&1 || use_qemu
  [ -d "$wine_home/locale/zh_CN.UTF-8" ] || localedef -i zh_CN -f UTF-8 "$wine_home/locale/zh_CN.UTF-8"

  export WINEPREFIX=$wine_home/prefix WINEARCH=win32 WINEDEBUG=${WINEDEBUG:--all}
  export WINEDLLOVERRIDES='mscoree,mshtml,winedbg.exe,winemenubuilder.exe='
  trap stop_wine EXIT
  start_display
  # Wine's background processes inherit the streams of the first program and would hold a pipe open.
  {
    "$wine_server" -p
    wine_command wineboot
    wine_command regedit /S scripts/lib/wine.reg
  } >"$wine_home/boot.log" 2>&1 || { cat "$wine_home/boot.log" >&2; return 1; }
  rm -rf build/run
  mkdir -p build/run
}

# run_windows PROGRAM [ARGUMENT...], with its GBK output made readable.
run_windows() {
  wine_command "$@" 2>&1 | { iconv -c -f GBK -t UTF-8 || true; } | tr -d '\r'
}

# build_programs TARGET...: the DLLs, and programs of the project's that use them. Quiet unless it fails.
build_programs() {
  need_packages doctest-dev
  mkdir -p build
  { scripts/build && cmake --build --preset release --target "$@"; } >build/build.log ||
    { cat build/build.log >&2; return 1; }
}
