#!/usr/bin/env bash
# Installs the Debian packages named as arguments that are missing: directly when
# run as root, otherwise prints the exact apt-get line and fails. Another apt-get or
# unattended upgrades holding the package lists or dpkg is waited for, up to
# APT_LOCK_TIMEOUT seconds (default 600).
set -euo pipefail
missing=()
for pkg in "$@"; do
  if ! dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$pkg")
  fi
done
[ ${#missing[@]} -eq 0 ] && exit 0
if [ "$(id -u)" -ne 0 ]; then
  echo "Missing Debian packages. Install them with:"
  echo "  sudo apt-get install -y ${missing[*]}"
  exit 1
fi

lock_timeout=${APT_LOCK_TIMEOUT:-600}
apt=(apt-get -o "DPkg::Lock::Timeout=$lock_timeout")
export DEBIAN_FRONTEND=noninteractive
export LC_ALL=C  # apt-get's messages are read below

# apt-get update does not wait for the lock of the package lists: while another
# update holds it, try again every few seconds until the deadline.
update_lists() {
  local deadline=$((SECONDS + lock_timeout)) output told=
  until output=$("${apt[@]}" update -qq 2>&1); do
    if ! grep -q "Could not get lock" <<<"$output" || [ "$SECONDS" -ge "$deadline" ]; then
      echo "$output" >&2
      return 1
    fi
    [ -n "$told" ] || echo "Waiting for another apt-get to release the package lists"
    told=yes
    sleep 2
  done
  [ -z "$output" ] || echo "$output"
}

echo "Installing missing packages: ${missing[*]}"
update_lists
"${apt[@]}" install -y -qq --no-install-recommends "${missing[@]}"
