#!/usr/bin/env python3
"""Processor time of kivro-pad commands against `xmllint --noout` on the same bytes.

    bench/process-ratio.py KIVRO_PAD FILE [ROUNDS]
    bench/process-ratio.py --many COUNT KIVRO_PAD FILE...

For check, show and set Program_Version=9, runs xmllint and the command in
alternating pairs on a fresh copy of the file, and prints the median
user+system time of each (to the microsecond, from getrusage) and their ratio.

With --many, copies the files in turn into COUNT files of a temporary folder
and times one `kivro-pad check` of all of them against one `xmllint --noout`
of all of them, in 5 alternating pairs: a CI job that checks a whole
catalogue of PAD files in one command.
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


def median_pair(first, second, rounds):
    """The median times of two commands run in alternating pairs."""
    first_times, second_times = [], []
    for _ in range(rounds):
        second_times.append(cpu(second))
        first_times.append(cpu(first))
    first_times.sort()
    second_times.sort()
    return first_times[rounds // 2], second_times[rounds // 2]


def many(arguments):
    count, pad, sources = int(arguments[0]), arguments[1], arguments[2:]
    if not sources:
        sys.exit("usage: process-ratio.py --many COUNT KIVRO_PAD FILE...")
    with tempfile.TemporaryDirectory() as folder:
        files = []
        for i in range(count):
            files.append(os.path.join(folder, "%05d.xml" % i))
            shutil.copyfile(sources[i % len(sources)], files[-1])
        pad_median, xml_median = median_pair([pad, "check"] + files, ["xmllint", "--noout"] + files, 5)
        print("check of %d files: kivro-pad %.3f s  xmllint %.3f s  ratio %.2f"
              % (count, pad_median, xml_median, pad_median / xml_median))


def main():
    if len(sys.argv) > 4 and sys.argv[1] == "--many":
        many(sys.argv[2:])
        return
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
            # A fresh copy before each run: set changes the file.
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
