#!/usr/bin/env bash
# Resident memory of the running program holding programs of several sizes. For each size it
# writes a program of the Sarvento board (loops holding a light and a wait, then a buzzer, as the
# load benchmark opens), starts build/app/zuzadozo with it under Xvfb in a folder of its own, waits
# until the program sits idle and prints VmRSS with what each block adds to the Start block alone.
#   scripts/measure-memory.sh [runs] [sizes...]      (defaults: 3 runs of 1000 5000 10000)
set -euo pipefail
cd "$(dirname "$0")/.."
runs=${1:-3}
shift || true
sizes=("$@")
[ ${#sizes[@]} -gt 0 ] || sizes=(1000 5000 10000)
program=build/app/zuzadozo
[ -x "$program" ] || { echo "build $program first" >&2; exit 1; }

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

write_program() {  # blocks, file
    awk -v blocks="$1" 'BEGIN {
        printf "\xEF\xBB\xBFStart-Block;1\n"; previous = "Start-Block"; id = 1
        for (made = 0; made < blocks; made += 4) {
            loop = "REPEAT-Block#" id++; led = "Led-Block#" id++; wait = "Wait-Block#" id++; buzzer = "Buzzer-Block#" id++
            printf "%s;%s;TYPE_10;5;0\n", loop, previous
            printf "%s;%s;TYPE_11;1;ON FOR DURATION;0;0.5;0\n", led, loop
            printf "%s;%s;TYPE_10;0.5\n", wait, led
            printf "%s;%s;TYPE_10;ON FOR DURATION;880;0;1;0\n", buzzer, loop
            previous = buzzer
        }
        printf "END\n!--!\n" }' >"$2"
}

# The first-run questions answered, and every address this machine's own, so nothing leaves it.
write_settings() {
    cat >"$1/settings.json" <<'EOF'
{ "privacy_policy": 1, "License_Agreement": 1, "Language_Set": 1,
  "wifi_controller_host": "127.0.0.1", "robot_wifi_discovery_address": "127.0.0.1",
  "base_url": "http://127.0.0.1:9", "firmware_server": "127.0.0.1:9", "mail_server": "127.0.0.1",
  "cloud_compile_server": "127.0.0.1:9", "Arduino_Info_Address": "http://127.0.0.1:9" }
EOF
}

cpu_ticks() { awk '{ print $14 + $15 }' "/proc/$1/stat"; }

# Starts the program on the file and prints its VmRSS in KiB once it has spent less than a tenth
# of a second of processor time in two seconds, at least four seconds after it started.
rss_when_idle() {  # file
    local run="$work/run" pid="" last now waited=0
    rm -rf "$run"; mkdir -p "$run/data" "$run/documents" "$run/temp"
    write_settings "$run/data"
    ZUZADOZO_DATA_DIR="$run/data" ZUZADOZO_DOCUMENTS_DIR="$run/documents" ZUZADOZO_TEMP_DIR="$run/temp" \
        xvfb-run -a -s "-screen 0 1280x800x24" sh -c 'echo $$ >"$0/pid"; exec "$1" "$2"' "$run" "$program" "$1" \
        >"$run/log" 2>&1 &
    local runner=$!
    until [ -s "$run/pid" ]; do sleep 0.2; done
    pid=$(cat "$run/pid")
    sleep 4
    last=$(cpu_ticks "$pid")
    while :; do
        sleep 2; waited=$((waited + 2))
        now=$(cpu_ticks "$pid")
        [ $((now - last)) -lt 10 ] && break
        [ "$waited" -lt 300 ] || { echo "the program never came to rest" >&2; break; }
        last=$now
    done
    awk '/^VmRSS/ { print $2 }' "/proc/$pid/status"
    kill "$pid"; wait "$runner" || true
}

write_program 0 "$work/empty.qvtd"
for size in "${sizes[@]}"; do write_program "$size" "$work/blocks$size.qvtd"; done
for ((r = 1; r <= runs; r++)); do
    base=$(rss_when_idle "$work/empty.qvtd")
    line="run $r: Start block alone $((base / 1024)) MiB"
    for size in "${sizes[@]}"; do
        rss=$(rss_when_idle "$work/blocks$size.qvtd")
        line+="; $size blocks $((rss / 1024)) MiB ($(((rss - base) / size)) KiB a block)"
    done
    echo "$line"
done
