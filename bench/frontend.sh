#!/usr/bin/env bash
# Measures the desktop front end as a player's machine runs it: a real X server (Xvfb) with the
# x11 video driver and the software renderer, with and without a sound server (PulseAudio on a
# null sink, started afresh for every run), and prints each figure beside its target:
#   - idle main menu: CPU share of one core for the game, the X server and the sound server,
#     and the sound server's share with a client that has no stream open (the baseline). The
#     menu plays its background music at any volume above 0, so the idle figures are taken at
#     volume 0 (nothing moves, nothing sounds) and the playing menu is measured beside them;
#   - a running level at 1280x720 (the timer counts, questions wait): game and X server CPU;
#   - resident memory (VmRSS, VmHWM) at the menu after 3 s and in a level run after 5 s;
#   - the first presented frame after start (median of 9 runs);
#   - the steady level-run frame at 1920x1080 drawing only what changed.
# CPU is utime+stime from /proc/PID/stat over a 20 s window that opens 3 s after the start; the
# figures are medians of --runs runs (min-max beside them).
#
# Without Xvfb (and no way to install it) the script falls back to the offscreen driver, which
# has no X server to pay for pixels: start-up, frame times, CPU and memory of the game alone.
#
# usage: bench/frontend.sh [--runs N] [--window S] [--answer] [--offscreen] [--first-frame] [BUILD_DIR]
#                                                                         (default: build)
#   --runs N      runs per CPU and memory figure (default 3)
#   --window S    seconds of each CPU window (default 20)
#   --answer      in the level runs, answer the question correctly every 2 s (9 answers, so the
#                 run stays in its questions), through the game's console
#   --offscreen   only the offscreen measurements (no X server, no sound server)
#   --first-frame only the first presented frames (a returning player's store and a fresh one)
set -euo pipefail

here=$(cd "$(dirname "$0")" && pwd)
runs=3
settle=3
window=20
answer=0
mode=x11
only_first=0
build=build
while (($#)); do
    case $1 in
        --runs)
            [[ $# -ge 2 && $2 =~ ^[1-9][0-9]*$ ]] || { echo "--runs needs a positive number" >&2; exit 2; }
            runs=$2
            shift
            ;;
        --window)
            [[ $# -ge 2 && $2 =~ ^[1-9][0-9]*$ ]] || { echo "--window needs a number of seconds" >&2; exit 2; }
            window=$2
            shift
            ;;
        --answer) answer=1 ;;
        --offscreen) mode=offscreen ;;
        --first-frame) only_first=1 ;;
        -h | --help)
            sed -n '2,/^set -euo/p' "$0" | sed '$d; s/^# \{0,1\}//'
            exit 0
            ;;
        -*)
            echo "unknown option $1 (see --help)" >&2
            exit 2
            ;;
        *) build=$1 ;;
    esac
    shift
done

game="$build/starsums"
console="$build/starsums-console"
if [[ ! -x "$game" ]]; then
    echo "no game executable at $game (build the starsums target first)" >&2
    exit 2
fi

work=$(mktemp -d)
started=()
cleanup() {
    local pid
    for pid in "${started[@]}"; do
        kill "$pid" 2>/dev/null || true
    done
    wait 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT
unset WAYLAND_DISPLAY

note() { echo "$*" >&2; }
median() { sort -n | awk '{a[NR]=$1} END {if (NR) print a[int((NR+1)/2)]; else print "-"}'; }
stat_field() { sed -n "s/.*$1 \([0-9.]*\) ms.*/\1/p"; }

# ---------------------------------------------------------------------------------------------
# Offscreen: no display at all. Start-up, frame times and the game's own CPU and memory.
offscreen_run() {
    export SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy
    local prefs="$work/prefs.sqlite" scene line short long script out
    echo "== offscreen driver (no X server, no sound server)"
    echo "== cold start to first presented frame (ms, median of 15)"
    for scene in 0 1; do
        for _ in $(seq 15); do
            "$game" --software --frames 1 --stats --scene "$scene" --prefs "$prefs" 2>&1 |
                stat_field "first frame presented"
        done | median | sed "s/^/scene $scene: /"
    done

    echo "== level run frame at 1920x1080, software renderer (ms, median over 600 frames)"
    line=$("$game" --software --size 1920x1080 --scene 1 --frames 600 --stats --prefs "$prefs" 2>&1 | grep stats:)
    echo "only what changed: $(echo "$line" | stat_field "draw+present median") ms; $(echo "$line" | sed -n 's/.*; \([0-9.]*% of the pixels drawn per frame\).*/\1/p')"
    line=$("$game" --software --size 1920x1080 --scene 1 --frames 600 --always-draw --stats --prefs "$prefs" 2>&1 | grep stats:)
    echo "whole frames:      $(echo "$line" | stat_field "draw+present median") ms"

    echo "== CPU while running (share of one core, 1280x720; a 30 s run less a 10 s run)"
    cpu_seconds() {
        /usr/bin/time -f "%U %S" "$game" --software --frames "$2" --scene "$1" --prefs "$prefs" 2>&1 >/dev/null |
            tail -1 | awk '{print $1 + $2}'
    }
    for scene in 0 1; do
        short=$(cpu_seconds "$scene" 600)
        long=$(cpu_seconds "$scene" 1800)
        awk -v s="$short" -v l="$long" -v n="$scene" 'BEGIN {printf "scene %d: %.1f %%\n", n, (l - s) / 20 * 100}'
    done

    echo "== resident memory after a won level run"
    script="$work/run.txt"
    {
        echo "prefs set modus int 4"
        for key in levellossub levelsub splevelsub; do echo "prefs set $key int 12"; done
        echo "prefs set s1sub int 1"
        echo "prefs set s2sub int 100"
        echo "prefs set sschwsub int 0"
        echo "prefs set nalter int 9"
        echo "load 1"
        echo "frame 180"
        # Each question comes from the same queued draws: "11 - 8 = ?", the answer on button 2.
        for _ in $(seq 10); do
            echo "rand 1 3 8 2 2 1 3 1 4 2"
            echo "frame 50"
            echo "press Canvas/Antworten/Answer2"
        done
        echo "frame 300"
        echo "get mmultip.geschafft"
    } >"$script"
    out=$(/usr/bin/time -f "maxrss %M" "$game" --software --frames 400 --script "$script" --prefs "$work/run.sqlite" 2>&1)
    echo "won panel shown: $(echo "$out" | grep -c '^active$')"
    echo "$out" | sed -n 's/^maxrss \([0-9]*\)/\1/p' | awk '{printf "max resident memory: %.1f MB\n", $1 / 1024}'
}

# deps.sh installs what is missing when it can and says what is missing when it cannot.
if [[ $mode == x11 ]]; then
    bash "$here/deps.sh" >&2 || true
    if ! command -v Xvfb >/dev/null 2>&1; then
        note "no Xvfb: measuring with the offscreen driver instead (no X server figures)"
        mode=offscreen
    fi
fi
if [[ $mode == offscreen ]]; then
    bash "$here/deps.sh" --offscreen >&2 || true
    offscreen_run
    exit 0
fi
# The peers' figures. TuxMath and GCompris are Debian packages, but this harness does not
# install or drive them (TuxMath's arcade game sits behind its menus): their figures are the
# ones measured beside the game under this harness's conditions, 5 runs each, medians.
peer_gcompris_menu=1.7
peer_tuxmath_arcade=1.6
peer_menu=$peer_gcompris_menu
peer_level=$(awk -v t="$peer_tuxmath_arcade" 'BEGIN {printf "%.2f", 0.7 * t}')
peer_note="peers not measured here: GCompris's idle menu with sound $peer_gcompris_menu %, TuxMath's arcade game $peer_tuxmath_arcade % (0.7 x = $peer_level %), as measured beside the game earlier"
have_pulse=1
if ! command -v pulseaudio >/dev/null 2>&1 || ! command -v pactl >/dev/null 2>&1; then
    note "no pulseaudio/pactl: the sound server's figures are left out"
    have_pulse=0
fi
if [[ ! -x "$console" ]]; then
    echo "no console executable at $console (build the starsums-console target too)" >&2
    exit 2
fi

# ---------------------------------------------------------------------------------------------
# Xvfb and PulseAudio, one of each per run, so no run inherits another's state.

# Starts an X server of W x H pixels; sets xpid and DISPLAY.
start_x() {
    local fd_file="$work/display.$BASHPID.$RANDOM"
    : >"$fd_file"
    Xvfb -displayfd 3 -screen 0 "${1}x${2}x24" -nolisten tcp -noreset 3>"$fd_file" 2>>"$work/xvfb.log" &
    xpid=$!
    started+=("$xpid")
    local i
    for i in $(seq 200); do
        [[ -s "$fd_file" ]] && break
        kill -0 "$xpid" 2>/dev/null || { note "Xvfb did not start (see its log):"; cat "$work/xvfb.log" >&2; exit 1; }
        sleep 0.05
    done
    [[ -s "$fd_file" ]] || { note "Xvfb did not report its display"; exit 1; }
    export DISPLAY=":$(head -1 "$fd_file")"
}

# Starts PulseAudio with a null sink and a private socket, as a desktop session loads it (the
# sink is suspended while no stream plays); sets papid and PULSE_SERVER.
start_pulse() {
    local dir="$work/pulse.$RANDOM"
    mkdir -p "$dir"
    HOME="$dir" XDG_RUNTIME_DIR="$dir" XDG_CONFIG_HOME="$dir" \
        pulseaudio --daemonize=no --exit-idle-time=-1 -n --use-pid-file=no --realtime=no \
        --log-target=stderr --log-level=error \
        -L "module-null-sink sink_name=bench" \
        -L "module-native-protocol-unix auth-anonymous=1 socket=$dir/native" \
        -L "module-suspend-on-idle" 2>>"$work/pulse.log" &
    papid=$!
    started+=("$papid")
    export PULSE_SERVER="unix:$dir/native"
    local i
    for i in $(seq 100); do
        pactl info >/dev/null 2>&1 && return 0
        kill -0 "$papid" 2>/dev/null || break
        sleep 0.05
    done
    note "PulseAudio did not start (see its log):"
    cat "$work/pulse.log" >&2
    exit 1
}

# Forgets a process that has ended, so the exit trap never signals a reused process id.
forget() {
    local keep=() p
    for p in "${started[@]}"; do [[ $p == "$1" ]] || keep+=("$p"); done
    started=("${keep[@]}")
}

stop() {
    local pid
    for pid in "$@"; do
        [[ -n "$pid" ]] || continue
        kill "$pid" 2>/dev/null || true
        wait "$pid" 2>/dev/null || true
        forget "$pid"
    done
}

# utime+stime of a process in clock ticks (every thread, finished ones included).
cpu_ticks() {
    local s
    [[ -r "/proc/$1/stat" ]] || { note "process $1 ended before its measurement did"; return 1; }
    s=$(<"/proc/$1/stat")
    s=${s##*) }
    # shellcheck disable=SC2086
    set -- $s
    echo $((${12} + ${13}))
}
tck=$(getconf CLK_TCK)
status_mib() { awk -v f="$2:" '$1 == f {printf "%.1f", $2 / 1024}' "/proc/$1/status"; }

# The real-time run option, once the game has one: an option whose help line speaks of
# seconds. Without it a run is ended with SIGTERM (SDL turns it into a quit, stats included).
rt_opt=$("$game" --help 2>&1 | awk '
    function done() { if (opt != "" && opt != "--frames" && text ~ /second/) { print opt; opt = ""; exit } }
    /^ *--[a-z-]+ [A-Z]+( |$)/ { done(); opt = $1; text = $0; next }
    /^ *--/ { done(); opt = ""; next }
    { text = text " " $0 }
    END { done() }' || true)

# Ends a game run: waits for it if it quits by itself, else sends SIGTERM (SIGINT would do the
# same, but a shell without job control starts background programs with SIGINT ignored); then
# SIGKILL.
end_game() {
    local pid=$1 i
    if [[ -z "$rt_opt" ]]; then kill -TERM "$pid" 2>/dev/null || true; fi
    for i in $(seq 100); do
        kill -0 "$pid" 2>/dev/null || break
        [[ $i -eq 60 ]] && kill -TERM "$pid" 2>/dev/null
        sleep 0.1
    done
    kill -KILL "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
    forget "$pid"
}

run_args=(--software --size 1280x720)
[[ -n "$rt_opt" ]] && run_args+=("$rt_opt" $((settle + window + 2)))

# Two stores: a returning player's (onboarding done, so the menu shows no name panel) and the
# same player with the first addition level picked on the level map (what scene 1 plays).
"$console" --prefs "$work/menu.sqlite" >"$work/prepare.txt" <<'EOF'
load 0
frame 10
set name.Spielername "Ada"
call anfang.value
call anfang.fertig
frame 10
prefs get anfang3
EOF
cp "$work/menu.sqlite" "$work/level.sqlite"
cp "$work/menu.sqlite" "$work/quiet.sqlite"
"$console" --prefs "$work/quiet.sqlite" >>"$work/prepare.txt" <<'EOF'
prefs set volume float 0
EOF
"$console" --prefs "$work/level.sqlite" >>"$work/prepare.txt" <<'EOF'
prefs set modus int 2
load 2
press Canvas/Tiers/Easy/Levels/1
frame
scene
EOF
if ! grep -qx 'anfang3=2' "$work/prepare.txt" || [[ $(tail -1 "$work/prepare.txt") != 1 ]]; then
    note "could not prepare the stores with the console:"
    cat "$work/prepare.txt" >&2
    exit 1
fi
fresh_store() { cp "$work/$1.sqlite" "$work/run.sqlite"; echo "$work/run.sqlite"; }

declare -A fig
add() { fig[$1]="${fig[$1]:-} $2"; }
pct() { awk -v a="$1" -v b="$2" -v t0="$3" -v t1="$4" -v k="$tck" 'BEGIN {printf "%.2f", (b - a) / k / (t1 - t0) * 100}'; }
# Frames and drawn frames a second over a run from its stats line, and the pixels sent to the
# window where the game counts them.
frames_per_second() { # stats line, seconds run
    local sent
    sent=$(echo "$1" | sed -n 's/.*; \([0-9.]*\) pixels sent per frame.*/\1/p')
    echo "$1" | sed -n 's/.*; \([0-9]*\) frames, \([0-9]*\) drawn.*/\1 \2/p' |
        awk -v s="$2" -v p="$sent" '{
            printf "%.0f frames/s, %.0f drawn/s", $1 / s, $2 / s
            if (p != "") printf ", %.2f Mpx/s sent", p * $1 / s / 1e6
        }'
}
sound_state() {
    [[ $1 == pulse ]] || return 0
    local sink inputs corked
    sink=$(pactl list short sinks 2>/dev/null | awk '$2 == "bench" {print $NF}')
    inputs=$(pactl list short sink-inputs 2>/dev/null | wc -l)
    corked=$(pactl list sink-inputs 2>/dev/null | grep -c 'Corked: yes' || true)
    echo "; sink $sink, $inputs stream(s), $corked corked"
}


# One menu or level run at 1280x720: KIND (quiet: the menu at volume 0; menu: the menu
# playing its music; level) AUDIO (dummy|pulse) RUN.
# A level run reads console commands from a pipe, so it can show that its timer counts (and
# answer, with --answer); a menu run has no console, so nothing but the game wakes it.
measure_run() {
    local kind=$1 audio=$2 scene store pid t_start t0 t1 g0 g1 x0 x1 p0 p1 second
    local checks="" answered=0 h state ran line gp xp pp=""
    local -a env_audio=(SDL_AUDIODRIVER=dummy)
    scene=$([[ $kind == level ]] && echo 1 || echo 0)
    start_x 1280 720
    papid=
    if [[ $audio == pulse ]]; then
        start_pulse
        env_audio=(SDL_AUDIODRIVER=pulseaudio)
    fi
    store=$(fresh_store "$kind")
    t_start=$EPOCHREALTIME
    if [[ $kind != level ]]; then
        env SDL_VIDEODRIVER=x11 "${env_audio[@]}" "$game" "${run_args[@]}" \
            --scene "$scene" --prefs "$store" --stats </dev/null >/dev/null 2>"$work/game.err" &
        pid=$!
    else
        coproc GAME { exec env SDL_VIDEODRIVER=x11 "${env_audio[@]}" "$game" "${run_args[@]}" \
            --scene "$scene" --prefs "$store" --stats --console 2>"$work/game.err"; }
        pid=$GAME_PID
        game_in=${GAME[1]}
        game_out=${GAME[0]}
    fi
    started+=("$pid")
    sleep "$settle"
    t0=$EPOCHREALTIME
    g0=$(cpu_ticks "$pid")
    x0=$(cpu_ticks "$xpid")
    [[ -n "$papid" ]] && p0=$(cpu_ticks "$papid")
    # The menu's memory as a player meets it: with its music playing.
    if [[ $kind == menu ]]; then
        add "rss.menu.$audio" "$(status_mib "$pid" VmRSS)"
        add "hwm.menu.$audio" "$(status_mib "$pid" VmHWM)"
    fi
    for second in $(seq "$window"); do
        sleep 1
        [[ $kind == level ]] || continue
        if [[ $((settle + second)) -eq 5 ]]; then
            add "rss.level.$audio" "$(status_mib "$pid" VmRSS)"
            add "hwm.level.$audio" "$(status_mib "$pid" VmHWM)"
            checks="scene $(ask scene), timer.los $(ask 'get timer.los') at 5 s"
        fi
        if [[ $answer == 1 && $((second % 2)) -eq 0 && $answered -lt 9 ]]; then
            h=$(ask "get mmultip.h")
            [[ $h =~ ^[1-4]$ ]] && ask "press Answer$h" >/dev/null
            answered=$((answered + 1))
        fi
    done
    t1=$EPOCHREALTIME
    g1=$(cpu_ticks "$pid")
    x1=$(cpu_ticks "$xpid")
    [[ -n "$papid" ]] && p1=$(cpu_ticks "$papid")
    if [[ $kind == level ]]; then
        # zeit runs from -3 (the countdown) with the level's clock; correct answers give time
        # back to the budget, not to it.
        checks="$checks; level clock at $(ask 'get timer.zeit') s, question $(ask 'get mmultip.vonxzahl')/10 at the end"
    fi
    state=$(sound_state "$audio")
    end_game "$pid"
    ran=$(awk -v a="$t_start" -v b="$EPOCHREALTIME" 'BEGIN {print b - a}')
    line=$(grep stats: "$work/game.err" || true)

    gp=$(pct "$g0" "$g1" "$t0" "$t1")
    xp=$(pct "$x0" "$x1" "$t0" "$t1")
    add "cpu.$kind.$audio.game" "$gp"
    add "cpu.$kind.$audio.x" "$xp"
    if [[ -n "$papid" ]]; then
        pp=$(pct "$p0" "$p1" "$t0" "$t1")
        add "cpu.$kind.$audio.pulse" "$pp"
        add "cpu.$kind.$audio.all" "$(awk -v g="$gp" -v x="$xp" -v p="$pp" 'BEGIN {printf "%.2f", g + x + p}')"
    fi
    note "  $kind, $audio audio, run $3: game $gp %, Xvfb $xp %${pp:+, PulseAudio $pp %}$state; $(frames_per_second "$line" "$ran")${checks:+; $checks}"
    stop "$papid" "$xpid"
    unset PULSE_SERVER
}

# Asks the running game's console one question and prints its one-line answer.
ask() {
    local reply
    echo "$1" >&"$game_in"
    IFS= read -r -t 3 reply <&"$game_out" || reply="(no answer)"
    echo "$reply"
}

# The sound server's share with a client that keeps a connection but opens no stream.
measure_pulse_baseline() {
    local client p0 p1 t0 t1 pp
    start_pulse
    pactl subscribe >/dev/null 2>&1 &
    client=$!
    started+=("$client")
    sleep "$settle"
    t0=$EPOCHREALTIME
    p0=$(cpu_ticks "$papid")
    sleep "$window"
    t1=$EPOCHREALTIME
    p1=$(cpu_ticks "$papid")
    pp=$(pct "$p0" "$p1" "$t0" "$t1")
    add cpu.baseline.pulse "$pp"
    note "  PulseAudio with a client and no stream, run $1: $pp %"
    stop "$client" "$papid"
    unset PULSE_SERVER
}

# Start to first presented frame at the menu, 9 runs on one X server: on the returning
# player's store (KEY first) or, with fresh, on a store that does not exist yet (the first-run
# card; KEY fresh).
measure_first_frame() {
    local audio=$1 key=${2:-first} ms store
    start_x 1280 720
    papid=
    [[ $audio == pulse ]] && start_pulse
    for _ in $(seq 9); do
        if [[ $key == fresh ]]; then
            store="$work/fresh.sqlite"
            rm -f "$store" "$store"-*
        else
            store=$(fresh_store menu)
        fi
        ms=$(SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=$([[ $audio == pulse ]] && echo pulseaudio || echo dummy) \
            "$game" --software --size 1280x720 --frames 1 --stats --scene 0 \
            --prefs "$store" 2>&1 | stat_field "first frame presented")
        [[ -n "$ms" ]] && add "$key.$audio" "$ms"
    done
    ms=${fig[$key.$audio]:-(no stats line)}
    note "  first frame ($key store), $audio audio: ${ms# } ms"
    stop "$papid" "$xpid"
    unset PULSE_SERVER
}

# How soon an answer chime is heard after its play() through the game's sound device, with
# the tune playing under it: bench_chime records the null sink's monitor (median and worst
# of 40 presses), with the short pieces of runs and drills and with the menus' long ones.
measure_chime() {
    local out key flag
    start_pulse
    for key in chime chime.menu; do
        flag=
        [[ $key == chime.menu ]] && flag=--menu
        out=$(PULSE_SOURCE=bench.monitor SDL_AUDIODRIVER=pulseaudio "$chime" --record $flag 40 2>&1 || true)
        note "  $key, run $1: $(echo "$out" | tr '\n' ';')"
        add $key.mixed "$(echo "$out" | sed -n 's/^press to mixed: .* max \([0-9.]*\) ms.*/\1/p')"
        add $key.heard "$(echo "$out" | sed -n 's/^press to heard: median \([0-9.]*\) ms.*/\1/p')"
        add $key.worst "$(echo "$out" | sed -n 's/^press to heard: .* max \([0-9.]*\) ms.*/\1/p')"
    done
    stop "$papid"
    unset PULSE_SERVER
}

# The level run's steady frame at 1920x1080: draw+present median over 600 frames.
measure_steady() {
    local line ms share extra=()
    [[ $2 == whole ]] && extra=(--always-draw)
    start_x 1920 1080
    line=$(SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=dummy "$game" --software --size 1920x1080 \
        --scene 1 --frames 600 --stats "${extra[@]}" --prefs "$(fresh_store level)" 2>&1 | grep stats: || true)
    ms=$(echo "$line" | stat_field "draw+present median")
    share=$(echo "$line" | sed -n 's/.*; \([0-9.]*\)% of the pixels drawn per frame.*/\1/p')
    [[ -n "$ms" ]] && add "steady.$2" "$ms"
    note "  steady frame 1920x1080 ($2), run $1: ${ms:-?} ms, ${share:-?} % of the pixels drawn"
    stop "$xpid"
}

ending="with ${rt_opt:-SIGTERM}"
note "measuring under Xvfb, $runs run(s) per figure, each run's CPU over ${window} s after ${settle} s;" \
    "runs end $ending"
audios=(dummy)
[[ $have_pulse == 1 ]] && audios+=(pulse)
load_before=$(cut -d' ' -f1 /proc/loadavg)
if [[ $only_first == 0 ]]; then
    for audio in "${audios[@]}"; do
        for n in $(seq "$runs"); do measure_run quiet "$audio" "$n"; done
        for n in $(seq "$runs"); do measure_run menu "$audio" "$n"; done
    done
    if [[ $have_pulse == 1 ]]; then
        for n in $(seq "$runs"); do measure_pulse_baseline "$n"; done
    fi
    for audio in "${audios[@]}"; do
        for n in $(seq "$runs"); do measure_run level "$audio" "$n"; done
    done
fi
for audio in "${audios[@]}"; do measure_first_frame "$audio"; done
measure_first_frame dummy fresh
if [[ $only_first == 0 ]]; then
    chime="$build/bench/bench_chime"
    if [[ $have_pulse == 1 && -x $chime ]]; then
        for n in $(seq "$runs"); do measure_chime "$n"; done
    else
        note "no bench_chime in $build/bench or no PulseAudio: the answer chime's delay is left out"
    fi
    for n in $(seq "$runs"); do measure_steady "$n" changes; done
    measure_steady 1 whole
fi
load_after=$(cut -d' ' -f1 /proc/loadavg)

# ---------------------------------------------------------------------------------------------
# The table: median (min-max over the runs), the target, and whether the median meets it.
med() { tr ' ' '\n' <<<"${fig[$1]:-}" | { grep . || true; } | median; }
range() {
    tr ' ' '\n' <<<"${fig[$1]:-}" | grep . | sort -n | awk '{a[NR]=$1} END {if (NR > 1) printf "(%s-%s)", a[1], a[NR]}'
}
# row LABEL KEY UNIT TARGET-TEXT LIMIT
row() {
    local m verdict="-"
    m=$(med "$2")
    if [[ $m == - && $only_first == 1 ]]; then
        return
    elif [[ $m == - ]]; then
        printf '%-44s %-24s %-14s %s\n' "$1" "not measured" "${4:-}" "-"
        return
    fi
    if [[ -n "${5:-}" ]]; then
        verdict=$(awk -v m="$m" -v l="$5" 'BEGIN {print (m <= l + 1e-9) ? "ok" : "over"}')
    fi
    printf '%-44s %-24s %-14s %s\n' "$1" "$m $3 $(range "$2")" "${4:--}" "$verdict"
}
base=$(med cpu.baseline.pulse)
echo
# The commit the measured game was built from: the build directory's source tree.
src=$(sed -n 's/^CMAKE_HOME_DIRECTORY:INTERNAL=//p' "$build/CMakeCache.txt" 2>/dev/null || true)
commit=$(git -C "${src:-$here}" describe --always --dirty 2>/dev/null || echo "unknown commit")
echo "Front end under Xvfb, $(date -u '+%Y-%m-%d %H:%M UTC'), $build built from ${src:-?} at $commit"
echo "CPU: share of one core, utime+stime over ${window} s after ${settle} s (resolution $(awk -v k="$tck" -v w="$window" 'BEGIN {printf "%.2f", 100 / k / w}') %); medians of $runs run(s)"
echo "Each run has its own Xvfb (1280x720x24; 1920x1080 for the steady frame) and, with PulseAudio,"
echo "its own server (null sink, suspend-on-idle); the game runs with SDL_VIDEODRIVER=x11 --software."
echo "Level: scene 1 on the first addition level, $([[ $answer == 1 ]] && echo "answered every 2 s" || echo "questions left waiting");" \
    "runs end $ending."
echo "Machine load (1 min average): $load_before before, $load_after after (other programs slow every figure)."
printf '%-44s %-24s %-14s %s\n' "figure" "measured" "target" "verdict"
row "idle menu (volume 0), no sound server: game" cpu.quiet.dummy.game % "<= 0.3 %" 0.3
row "idle menu (volume 0), no sound server: Xvfb" cpu.quiet.dummy.x % "~ 0" 0.1
if [[ $have_pulse == 1 ]]; then
    row "idle menu (volume 0), PulseAudio: game" cpu.quiet.pulse.game % "<= 0.3 %" 0.3
    row "idle menu (volume 0), PulseAudio: Xvfb" cpu.quiet.pulse.x % "~ 0" 0.1
    row "idle menu (volume 0), PulseAudio: pulseaudio" cpu.quiet.pulse.pulse % "<= baseline" "$(awk -v b="$base" 'BEGIN {print b + 0.1}')"
    row "pulseaudio, a client with no stream" cpu.baseline.pulse % "(baseline)"
fi
row "menu playing music, no sound server: game" cpu.menu.dummy.game % "(reference)"
if [[ $have_pulse == 1 ]]; then
    row "menu playing music, PulseAudio: game" cpu.menu.pulse.game % "(reference)"
    row "menu playing music, PulseAudio: pulseaudio" cpu.menu.pulse.pulse % "(reference)"
fi
row "level 1280x720, no sound server: game" cpu.level.dummy.game % "<= 2 %" 2
row "level 1280x720, no sound server: Xvfb" cpu.level.dummy.x % "<= 1 %" 1
if [[ $have_pulse == 1 ]]; then
    row "level 1280x720, PulseAudio: game" cpu.level.pulse.game % "<= 2 %" 2
    row "level 1280x720, PulseAudio: Xvfb" cpu.level.pulse.x % "<= 1 %" 1
    row "level 1280x720, PulseAudio: pulseaudio" cpu.level.pulse.pulse %
    # Beside the peers' figures, measured side by side in this harness's way (5 runs each,
    # medians): GCompris's idle menu with its sound, TuxMath's arcade game with its comets.
    row "menu playing music: game + Xvfb + pulseaudio" cpu.menu.pulse.all % "<= $peer_menu % *" "$peer_menu"
    row "level: game + Xvfb + pulseaudio" cpu.level.pulse.all % "<= $peer_level % *" "$peer_level"
    row "answer chime, play to mixed (worst of 40)" chime.mixed ms "(reference)"
    row "answer chime, play to heard (median of 40)" chime.heard ms "<= 60 ms" 60
    row "answer chime, play to heard (worst of 40)" chime.worst ms "<= 60 ms" 60
    row "menu press sound, play to heard (median)" chime.menu.heard ms "(reference)"
    row "menu press sound, play to heard (worst)" chime.menu.worst ms "(reference)"
fi
for audio in "${audios[@]}"; do
    row "menu after 3 s ($audio audio): VmRSS" "rss.menu.$audio" MiB "<= 32 MiB" 32
    row "menu after 3 s ($audio audio): VmHWM" "hwm.menu.$audio" MiB "<= 32 MiB" 32
    row "level after 5 s ($audio audio): VmRSS" "rss.level.$audio" MiB "<= 40 MiB" 40
    row "level after 5 s ($audio audio): VmHWM" "hwm.level.$audio" MiB "<= 40 MiB" 40
done
for audio in "${audios[@]}"; do
    row "first presented frame ($audio audio, of 9)" "first.$audio" ms "<= 120 ms" 120
done
row "first presented frame, fresh store (of 9)" fresh.dummy ms "<= 100 ms" 100
row "steady frame 1920x1080, changes only" steady.changes ms "<= 4 ms" 4
row "steady frame 1920x1080, whole frames" steady.whole ms "(reference)"
if [[ $have_pulse == 1 && $only_first == 0 ]]; then
    echo "* $peer_note"
fi
