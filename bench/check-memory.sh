#!/bin/sh
# Peak memory of `kivro-pad check` on each file, against the file's size.
#
#   bench/check-memory.sh [--max RATIO] KIVRO_PAD FILE...
#
# Prints the size, the peak resident memory (GNU time's "maximum resident set
# size") and their ratio; the process's own floor, a check of a one-line file,
# comes first. Exits 1 when a ratio exceeds RATIO (4 unless told).
set -e
max=4
if [ "$1" = "--max" ]; then
    max=$2
    shift 2
fi
if [ $# -lt 2 ]; then
    echo "usage: $0 [--max RATIO] KIVRO_PAD FILE..." >&2
    exit 2
fi
pad=$1
shift
[ -x /usr/bin/time ] || { echo "$0: GNU time is needed (apt-get install time)" >&2; exit 2; }

tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT

# Peak resident memory in KiB of one check; its findings are not the point.
peak() {
    /usr/bin/time -f %M -o "$tmp/rss" "$pad" check "$1" >/dev/null 2>&1 || true
    tail -n 1 "$tmp/rss"
}

printf '<XML_DIZ_INFO></XML_DIZ_INFO>\r\n' >"$tmp/floor.xml"
printf '%-40s %12s %12s %7s\n' file bytes "peak KiB" ratio
printf '%-40s %12s %12s %7s\n' "(floor)" "-" "$(peak "$tmp/floor.xml")" "-"
status=0
for file in "$@"; do
    bytes=$(wc -c <"$file")
    kib=$(peak "$file")
    ratio=$(awk -v k="$kib" -v b="$bytes" 'BEGIN { printf "%.2f", k * 1024 / b }')
    printf '%-40s %12s %12s %7s\n' "$(basename "$file")" "$bytes" "$kib" "$ratio"
    if awk -v r="$ratio" -v m="$max" 'BEGIN { exit !(r > m) }'; then
        status=1
    fi
done
[ $status -eq 0 ] || echo "peak memory above ${max}x the file's size"
exit $status
