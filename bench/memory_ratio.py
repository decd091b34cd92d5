"""The tool's peak memory against the size of its input, for a generated
window of many pictures: convert (text to binary and back) and resave.
Each figure is the process's peak resident memory (ru_maxrss) divided by
the input's size, printed against its goal. Exits 1 when a goal is missed.

usage: memory_ratio.py LETRIX_DESIGN WORK_DIR [PICTURES]"""
import os
import subprocess
import sys


def many_pictures(path, n):
    """The same window as letrix_load_bench's ManyPictures."""
    with open(path, "w") as f:
        f.write("object Form1: TForm1\n")
        for i in range(1, n + 1):
            f.write(f"  object Letrix{i}: TLetrix\n    Left = {i % 500}\n    Top = {i % 700}\n"
                    f"    Titre = 'x{i}'\n  end\n")
        f.write("end\n")


def peak_kib(command):
    process = subprocess.Popen(command)
    _, status, usage = os.wait4(process.pid, 0)
    if os.waitstatus_to_exitcode(status) != 0:
        sys.exit(f"{' '.join(command)} failed")
    return usage.ru_maxrss


def main(tool, work, pictures):
    os.makedirs(work, exist_ok=True)
    text, binary = os.path.join(work, "many.txt"), os.path.join(work, "many.bin")
    many_pictures(text, pictures)
    runs = [
        ("convert text -> binary", [tool, "convert", text, "-o", binary], text, 2.0),
        ("convert binary -> text", [tool, "convert", binary, "-o", os.path.join(work, "back.txt")], binary, 2.0),
        ("resave text", [tool, "resave", text, "-o", os.path.join(work, "resaved.txt")], text, 4.0),
    ]
    print(f"\npeak memory / input size ({pictures:,} pictures):")
    all_met = True
    for name, command, source, most in runs:
        peak = peak_kib(command) * 1024
        size = os.path.getsize(source)
        ratio = peak / size
        met = ratio <= most
        all_met = all_met and met
        print(f"  {name}: {peak / 1e6:.1f} MB / {size / 1e6:.1f} MB = {ratio:.2f}  "
              f"(goal at most {most:.1f}: {'met' if met else 'MISSED'})")
    return 0 if all_met else 1


if __name__ == "__main__":
    if len(sys.argv) not in (3, 4):
        sys.exit(__doc__)
    sys.exit(main(sys.argv[1], sys.argv[2], int(sys.argv[3]) if len(sys.argv) == 4 else 1_000_000))
