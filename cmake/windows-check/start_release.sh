#!/usr/bin/env bash
# Unpacks the release zip into an empty folder and starts zemta.exe from it
# under wine on a virtual screen, without the build's paths; passes when the
# main window shows, and keeps a screenshot of it beside the zip:
#   start_release.sh ZIP FOLDER
set -euo pipefail
zip=$1 folder=$2
rm -rf "$folder"
mkdir -p "$folder"
unzip -q "$zip" -d "$folder"
screenshot=${zip%.zip}.png
export ZEMTA_START_FOLDER=$folder/zemta ZEMTA_SCREENSHOT=$screenshot
# A wine server still serving an earlier command started without a display
# would start the program without one too: it shows no window then.
wineserver -w
xvfb-run -a -s "-screen 0 1280x800x24" bash -c '
  cd "$ZEMTA_START_FOLDER"
  wine zemta.exe >zemta.log 2>&1 &
  for _ in $(seq 120); do
    if xwininfo -root -tree | grep -q "Zemta"; then
      sleep 3  # the tree fills and the window paints after it maps
      import -window root "$ZEMTA_SCREENSHOT"
      wineserver -k
      exit 0
    fi
    sleep 0.5
  done
  wineserver -k
  echo "zemta.exe from the release zip showed no window in 60 s:" >&2
  cat zemta.log >&2
  exit 1'
echo "The release zip starts; screenshot: $screenshot"
