#!/usr/bin/env bash
# Installs the Debian packages named in the arguments that are not installed yet.
set -euo pipefail
missing=()
for pkg in "$@"; do
  dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q "install ok installed" || missing+=("$pkg")
done
[ ${#missing[@]} -gt 0 ] || exit 0

sudo=""
[ "$(id -u)" -ne 0 ] && sudo="sudo"
wait_limit=900

# A fresh machine runs apt at boot (unattended upgrades, cloud set-up): wait
# for that run's lock rather than fail at it. dpkg's lock is waited for by apt
# itself; the package lists' lock, which apt-get update takes, is retried here.
apt_get() {
  local log waited=0
  log=$(mktemp)
  until $sudo env DEBIAN_FRONTEND=noninteractive apt-get -o DPkg::Lock::Timeout=$wait_limit "$@" 2>"$log"; do
    if ! grep -qE 'Could not get lock|Unable to (acquire|lock)' "$log" || [ "$waited" -ge "$wait_limit" ]; then
      cat "$log" >&2
      rm -f "$log"
      return 1
    fi
    [ "$waited" -eq 0 ] && echo "Waiting for another apt run to finish..."
    sleep 5
    waited=$((waited + 5))
  done
  cat "$log" >&2
  rm -f "$log"
}

echo "Installing: ${missing[*]}"
apt_get update -qq
apt_get install -y -qq "${missing[@]}"
