#!/usr/bin/env python3
"""Processor time of one `kivro-pad check` of many small files against `xmllint --noout` of the same files.

    bench/check-many.py KIVRO_PAD [COUNT] [ROUNDS] FILE...

Copies the files in turn into COUNT files (10000 unless told) of a temporary
folder, then runs xmllint and kivro-pad check on all of them, each in one
process, in alternating pairs, and prints the median user+system time of
each (getrusage) and their ratio. The figure CI users meet: a job that
checks a whole catalogue of PAD files in one command.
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
    arguments = sys.argv[1:]
    if not arguments:
        sys.exit("usage: check-many.py KIVRO_PAD [COUNT] [ROUNDS] FILE...")
    pad = arguments.pop(0)
    numbers = []
    while arguments and arguments[0].isdigit():
        numbers.append(int(arguments.pop(0)))
    count = numbers[0] if numbers else 10000
    rounds = numbers[1] if len(numbers) > 1 else 5
    if not arguments:
        sys.exit("check-many.py: no file to copy")
    with tempfile.TemporaryDirectory() as folder:
        files = []
        for i in range(count):
            copy = os.path.join(folder, "%05d.xml" % i)
            shutil.copyfile(arguments[i % len(arguments)], copy)
            files.append(copy)
        pad_times, xml_times = [], []
        for _ in range(rounds):
            xml_times.append(cpu(["xmllint", "--noout"] + files))
            pad_times.append(cpu([pad, "check"] + files))
        pad_times.sort()
        xml_times.sort()
        pad_median, xml_median = pad_times[rounds // 2], xml_times[rounds // 2]
        print("check of %d files: kivro-pad %.3f s  xmllint %.3f s  ratio %.2f"
              % (count, pad_median, xml_median, pad_median / xml_median))


main()
