#!/bin/sh
# Processor time of kivro-pad commands against `xmllint --noout` on the same
# bytes, in alternating runs on a quiet copy of the file.
#
#   bench/process-ratio.sh KIVRO_PAD FILE [ROUNDS]
#
# Prints, for check, show and set Program_Version=9, the median of the
# user+system time of each and of xmllint, and their ratio.
set -e
if [ $# -lt 2 ]; then
    echo "usage: $0 KIVRO_PAD FILE [ROUNDS]" >&2
    exit 2
fi
pad=$1
file=$2
rounds=${3:-11}
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT

# user+system seconds of one run of the command given, to the microsecond.
cpu() {
    python3 -c 'import resource, subprocess, sys
subprocess.run(sys.argv[1:], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
r = resource.getrusage(resource.RUSAGE_CHILDREN)
print(r.ru_utime + r.ru_stime)' "$@"
}
median() { sort -n | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'; }

for command in check show set; do
    : >"$tmp/pad.times"
    : >"$tmp/xml.times"
    i=0
    while [ $i -lt "$rounds" ]; do
        cp "$file" "$tmp/pad.xml"
        cpu xmllint --noout "$tmp/pad.xml" >>"$tmp/xml.times"
        case $command in
        set) cpu "$pad" set "$tmp/pad.xml" Program_Version=9 >>"$tmp/pad.times" ;;
        *) cpu "$pad" "$command" "$tmp/pad.xml" >>"$tmp/pad.times" ;;
        esac
        i=$((i + 1))
    done
    padTime=$(median <"$tmp/pad.times")
    xmlTime=$(median <"$tmp/xml.times")
    awk -v c="$command" -v p="$padTime" -v x="$xmlTime" \
        'BEGIN { printf "%-6s kivro-pad %.3f s  xmllint %.3f s  ratio %.2f\n", c, p, x, (x > 0 ? p / x : 0) }'
done
