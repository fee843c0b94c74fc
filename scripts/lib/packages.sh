# Installs the Debian 12 packages that a script lacks. Sourced, not run.

as_root() {
  if [ "$(id -u)" = 0 ]; then "$@"; else sudo "$@"; fi
}

is_installed() {
  dpkg-query -W -f '${db:Status-Status}\n' "$1" 2>/dev/null | grep -qx installed
}

# apt_install [APT-OPTION...] PACKAGE...; quiet unless it fails.
apt_install() {
  local log
  log=$(mktemp)
  {
    as_root apt-get update || true  # an unrelated source that is down need not stop us
    as_root env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends "$@"
  } >"$log" 2>&1 </dev/null || { cat "$log" >&2; return 1; }
  rm -f "$log"
}

# need_packages PACKAGE...
need_packages() {
  local package missing=()
  for package; do
    is_installed "$package" || missing+=("$package")
  done
  [ ${#missing[@]} -gt 0 ] || return 0
  echo "Installing ${missing[*]}" >&2
  if [[ "${missing[*]}" = *:i386* ]]; then as_root dpkg --add-architecture i386; fi
  apt_install "${missing[@]}"
}

# need_backport PACKAGE MINIMUM-VERSION; takes it from the mirror that already serves bookworm.
need_backport() {
  if is_installed "$1" && dpkg --compare-versions "$(dpkg-query -W -f '${Version}' "$1")" ge "$2"; then return 0; fi
  echo "Installing $1 from bookworm-backports" >&2
  if [ -z "$(apt_sources bookworm-backports)" ]; then
    printf 'Types: deb\nURIs: %s\nSuites: bookworm-backports\nComponents: main\nSigned-By: %s\n' \
      "$(apt_sources bookworm | sed -n 1p)" /usr/share/keyrings/debian-archive-keyring.gpg |
      as_root tee /etc/apt/sources.list.d/bookworm-backports.sources >/dev/null
  fi
  apt_install -t bookworm-backports "$1"
}

# apt_sources SUITE: the addresses that this machine has for a suite.
apt_sources() {
  apt-get indextargets --no-release-info --format '$(REPO_URI)' "Release: $1" 'Component: main'
}
