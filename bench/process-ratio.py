#!/usr/bin/env python3
"""Processor time of kivro-pad commands against `xmllint --noout` on the same bytes.

    bench/process-ratio.py KIVRO_PAD FILE [ROUNDS]

For check, show and set Program_Version=9, runs xmllint and the command in
alternating pairs on a fresh copy of the file, and prints the median
user+system time of each (to the microsecond, from getrusage) and their ratio.
"""
import os
import resource
import shutil
import subprocess
import sys
import tempfile


def cpu(command):
    before = resource.getrusage(resource.RUSAGE_CHILDREN)
    subprocess.run(command, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, check=False)
    after = resource.getrusage(resource.RUSAGE_CHILDREN)
    return after.ru_utime + after.ru_stime - before.ru_utime - before.ru_stime


def main():
    if len(sys.argv) < 3:
        sys.exit("usage: process-ratio.py KIVRO_PAD FILE [ROUNDS]")
    pad, source = sys.argv[1], sys.argv[2]
    rounds = int(sys.argv[3]) if len(sys.argv) > 3 else 15
    with tempfile.TemporaryDirectory() as folder:
        copy = os.path.join(folder, "pad.xml")
        commands = {
            "check": [pad, "check", copy],
            "show": [pad, "show", copy],
            "set": [pad, "set", copy, "Program_Version=9"],
        }
        for name, command in commands.items():
            pad_times, xml_times = [], []
            for _ in range(rounds):
                shutil.copyfile(source, copy)
                xml_times.append(cpu(["xmllint", "--noout", copy]))
                pad_times.append(cpu(command))
            pad_times.sort()
            xml_times.sort()
            pad_median, xml_median = pad_times[rounds // 2], xml_times[rounds // 2]
            print("%-6s kivro-pad %.4f s  xmllint %.4f s  ratio %.2f"
                  % (name, pad_median, xml_median, pad_median / xml_median))


main()
