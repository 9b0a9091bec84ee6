# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Zarvel team
# Sourced after tools/private-x.sh by the tests that read the editor as a screen reader does.
#   accessibility_bus_start  a private session bus (its accessibility bus starts on demand,
#                            on the private X server) and a Qt that shows itself on it;
#                            sets $python, Debian's interpreter that has pyatspi

accessibility_bus_start() {
  python=/usr/bin/python3
  command -v dbus-daemon >/dev/null && [ -x /usr/libexec/at-spi-bus-launcher ] &&
    "$python" -c 'import pyatspi' 2>/dev/null ||
    { echo "needs dbus, at-spi2-core and python3-pyatspi" >&2; exit 1; }
  dbus-daemon --session --nofork --nopidfile --address="unix:path=$work/bus" \
    --print-address=3 3>"$work/bus-address" >"$work/dbus.log" 2>&1 &
  private_x_track $!
  local _
  for _ in $(seq 100); do [[ -s "$work/bus-address" ]] && break; sleep 0.05; done
  [[ -s "$work/bus-address" ]] || { echo "the session bus did not start" >&2; exit 1; }
  DBUS_SESSION_BUS_ADDRESS=$(head -n 1 "$work/bus-address")
  export DBUS_SESSION_BUS_ADDRESS QT_ACCESSIBILITY=1 QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
}
