#!/usr/bin/env bash
# Pictures of pages and dialogs at the main window's default size, on the offscreen platform:
#
#   bash tools/screenshots.sh [--language=ENGLISH|CHINESE] [--switch-to=ENGLISH|CHINESE] [--longest-items]
#                             [--size=<w>x<h>] [<out folder>] [<page or dialog>...]
#
# By default the function settings and key settings pages in English, into build/screenshots.
# --longest-items shows every combo box of a page with its widest item chosen; --size resizes the
# window first; --switch-to switches the language after the window's kept dialogs have opened once.
# A dialog (protection, optional-functions, about, ...) is pictured as its window mask shows it.
# The program runs in a fresh copy of the run folder, so the build's own settings stay as they are.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
language=--language=ENGLISH
options=()
while [[ "${1:-}" == --* ]]; do
  case "$1" in
    --language=*) language="$1" ;;
    *) options+=("$1") ;;
  esac
  shift
done
out="$(realpath -m "${1:-$root/build/screenshots}")"
shift || true
pages=("$@")
[ ${#pages[@]} -gt 0 ] || pages=(function keys)

cmake --build "$root/build" --target page-screenshots kvr27p >/dev/null
run="$(mktemp -d)"
trap 'rm -rf "$run"' EXIT
mkdir -p "$run/Config" "$run/Data Files"
cp "$root/resources/Config/SYS_CONFIG.ini" "$run/Config/"
cp -r "$root/build/app/Default" "$run/"
cd "$run"
QT_QPA_PLATFORM=offscreen LANG=C.UTF-8 "$root/build/tools/page-screenshots" "$language" ${options[@]+"${options[@]}"} \
  --out="$out" "${pages[@]}"
