#!/usr/bin/env bash
# Builds the release preset and runs the benchmarks in bench/, then prints the engine's figures
# against their goals (ratio = figure / goal; for the fight's speed, at least 1 meets it, for the rest
# at most 1 does).
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
"$root/scripts/setup.sh"
cmake --preset release -S "$root" >/dev/null
cmake --build "$root/build/release"
out="$(mktemp -d)"
trap 'rm -rf "$out"' EXIT
for b in "$root"/build/release/bench/bench_*; do
  [ -x "$b" ] || continue
  # The window benchmark needs a display: a virtual one of its own.
  display=()
  [ "$(basename "$b")" = bench_window ] && display=(xvfb-run -a -s "-screen 0 1280x1024x24")
  "${display[@]}" "$b" --benchmark_out="$out/$(basename "$b").json" --benchmark_out_format=json "$@"
done

# One line per figure: file, benchmark name, key (real_time in ms, or a counter), label, goal, unit.
figures() {
  cat <<'EOF'
bench_fire BM_FireFight/real_time game_s_per_wall_s|whole 5-vs-5 level-30 fight in "Fire"|10000|x real time
bench_fire_batched BM_FireFight_Batched/real_time game_s_per_wall_s|the same, 50 one-step frames per layout|10000|x real time
bench_screen_frames BM_HubFrame_Full real_time|hub frame, full redraw (1080x1920)|2|ms
bench_screen_frames BM_HubFrame_Unchanged real_time|hub frame, nothing changed|0.1|ms
bench_screen_frames BM_BagFrame_Full real_time|bag with 200 entries, full redraw|2|ms
bench_screen_frames BM_BagFrame_Unchanged real_time|bag with 200 entries, nothing changed|0.1|ms
bench_start BM_ProcessStartHeadless/iterations:20/real_time real_time|process start to the start screen, headless|50|ms
bench_start BM_ContentLoad real_time|content load|1|ms
bench_window BM_WindowStartScreen/iterations:1 core_pct|start screen in a window, untouched|5|% of a core
bench_window BM_WindowHub/iterations:1 core_pct|hub in a window, untouched|5|% of a core
bench_window BM_WindowHubLoop/iterations:1 core_pct|the same in the game's own loop|5|% of a core
bench_window BM_WindowFight/iterations:1 core_pct|a fight in a window|25|% of a core
bench_window BM_SmallWindowRmse/iterations:1 rmse|360x640 start screen vs area-averaged canvas|0.02|RMSE
EOF
}

echo
echo "== Engine figures (the whole-slot save prints its own ratio above)"
figures | while IFS='|' read -r key label goal unit; do
  read -r file name column <<<"$key"
  json="$out/$file.json"
  [ -f "$json" ] || { printf '%-48s  (not run)\n' "$label"; continue; }
  # The JSON report holds one "key": value pair a line; a benchmark's own lines follow its "name".
  awk -v name="$name" -v column="$column" -v label="$label" -v goal="$goal" -v unit="$unit" '
    function value(line) { sub(/^[^:]*: */, "", line); sub(/,$/, "", line); gsub(/"/, "", line); return line }
    /"name":/ { inside = (value($0) == name); v = ""; u = ""; next }
    inside && $0 ~ "\"" column "\":" { v = value($0) }
    inside && /"time_unit":/ { u = value($0) }
    inside && /^ *}/ {
      if (v == "") next
      v += 0
      if (column == "real_time") { if (u == "us") v /= 1000; else if (u == "ns") v /= 1e6; else if (u == "s") v *= 1000 }
      printf (v > 0 && v < 0.01 ? "%-48s %10.5f" : "%-48s %10.3f"), label, v
      printf " %s   goal %s   ratio %.2f\n", unit, goal, v / goal
      found = 1; exit
    }
    END { if (!found) printf "%-48s  (no result)\n", label }' "$json"
done
