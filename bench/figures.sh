#!/usr/bin/env bash
# Prints the figures a user feels most, each the best of several runs (default 3):
# the link ratios to the wire time at 921600 baud, the language switch with every page, the
# row operations in the full channel table and the CSV import of a full table and of long fields.
#   bash bench/figures.sh [runs] [build dir]
set -euo pipefail
runs=${1:-3}
build=${2:-"$(dirname "$0")/../build"}
bench="$build/bench"
export QT_QPA_PLATFORM=offscreen LANG=C.UTF-8
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
for ((i = 1; i <= runs; ++i)); do
  (cd "$bench" && ./bench_link >"$out/link.$i" 2>/dev/null)
  (cd "$bench" && ./kvr27p_bench >"$out/app.$i" 2>/dev/null)
done
best() {  # best <files glob> <awk pattern> <field after which the figure stands>
  local files=$1 pattern=$2 word=$3
  awk -v w="$word" "/$pattern/"' { for (f = 1; f < NF; ++f) if ($f == w) print $(f + 1) }' $files | sort -g | head -1
}
row() { printf '%-34s %10s %8s\n' "$1" "$2" "$3"; }
row "figure (best of $runs)" "value" "target"
row "bare read, ratio" "$(best "$out/link.*" '^read +paced' ratio)" "1.04"
row "bare write, ratio" "$(best "$out/link.*" '^write +paced' ratio)" "1.05"
row "F5 every page, ratio" "$(best "$out/link.*" '^F5 ' ratio)" "1.10"
row "F6 every page, ratio" "$(best "$out/link.*" '^F6 ' ratio)" "1.10"
row "language switch every page, ms" "$(awk '/^language switch/ { print $3 }' "$out"/app.* | sort -g | head -1)" "150"
row "delete row 1 of 1000, ms" "$(awk '/^delete row 1 of 1000/ { print $6 }' "$out"/app.* | sort -g | head -1)" "30"
row "insert at row 1 of 1000, ms" "$(awk '/^insert at row 1 of 1000/ { print $7 }' "$out"/app.* | sort -g | head -1)" "30"
row "CSV import 999 lines, ms" "$(awk '/^CSV import, 999 lines/ { print $5 }' "$out"/app.* | sort -g | head -1)" "300"
row "CSV import 1 MB name, ms" "$(awk '/^CSV import, 1 MB name/ { print $6 }' "$out"/app.* | sort -g | head -1)" "100"
row "CSV import 4 MB of fields, ms" "$(awk '/^CSV import, 4 MB of fields/ { print $7 }' "$out"/app.* | sort -g | head -1)" "300"
