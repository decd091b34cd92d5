"""The tool's verbs and options, as its --help lists them, are each in its
manual page and offered by its bash completion after the verb they belong
to; and the manual pages render without warnings.

  command_docs_test.py LETRIX_DESIGN MAN_DIR COMPLETION_FILE
"""

import glob
import os
import re
import shutil
import subprocess
import sys


OPTION = r"(?<![\w-])(--?[a-z]+)"
# bash-completion's helpers, reduced to what the completion uses, so that
# it runs without that package; then one completion per call.
COMPLETION_DRIVER = """
_init_completion() { words=("${COMP_WORDS[@]}"); cword=$COMP_CWORD; cur=${words[cword]}; prev=${words[cword-1]}; }
_filedir() { COMPREPLY=(FILE); }
source "$1"; shift
COMP_WORDS=("$@"); COMP_CWORD=$(($# - 1)); COMPREPLY=()
_letrix_design
printf '%s\\n' "${COMPREPLY[@]}"
"""


def usage_words(tool):
    """The verbs, each with the options its usage line names, and all options."""
    usage = subprocess.run([tool, "--help"], capture_output=True, text=True, check=True).stdout
    verbs = {verb: set(re.findall(OPTION, line)) for verb, line in re.findall(r"^  ([a-z]+)( .*)?$", usage, re.M)}
    options = set(re.findall(OPTION, usage)) - {"-"}
    return verbs, sorted(options)


def completed(completion_file, *words):
    result = subprocess.run(["bash", "-c", COMPLETION_DRIVER, "driver", completion_file, "letrix-design", *words],
                            capture_output=True, text=True, check=True)
    return set(result.stdout.split())


def roff_text(page):
    """The page's words with the font changes and escaped hyphens undone."""
    with open(page, encoding="utf-8") as f:
        text = f.read()
    return re.sub(r"\\f[BIRP]", "", text).replace("\\-", "-")


def man_warnings(page):
    if shutil.which("man") is None:
        return []
    result = subprocess.run(["man", "--warnings", "-l", page], capture_output=True, text=True,
                            env=dict(os.environ, MANWIDTH="80", LC_ALL="C.UTF-8"))
    return [line for line in result.stderr.splitlines() if line.strip()]


def problems(tool, man_dir, completion_file):
    verbs, options = usage_words(tool)
    if len(verbs) < 2:
        yield f"--help lists too few verbs to check: {verbs}"
    page = roff_text(os.path.join(man_dir, "letrix-design.1"))
    first = completed(completion_file, "")
    for verb, verb_options in verbs.items():
        if not re.search(rf"^\.BI? \"?{verb}\b", page, re.M):
            yield f"the manual page has no entry for the verb {verb}"
        if verb not in first:
            yield f"the completion does not offer the verb {verb}"
        missing = (verb_options | {"--help"}) - completed(completion_file, verb, "-")
        if missing:
            yield f"after {verb}, the completion does not offer {sorted(missing)}"
    for option in options:
        if option not in page:
            yield f"the manual page does not name the option {option}"
    if "--version" not in first:
        yield "the completion does not offer --version"
    if completed(completion_file, "convert", "--to", "") != {"text", "binary"}:
        yield "after --to, the completion does not offer text and binary"
    if completed(completion_file, "render", "--to", "") != {"png", "bmp"}:
        yield "after render --to, the completion does not offer png and bmp"
    for section in ("VERBS", "EXIT STATUS", "EXAMPLES"):
        if f".SH {section}" not in page:
            yield f"the manual page has no {section} section"
    for each in sorted(glob.glob(os.path.join(man_dir, "*.1"))):
        for warning in man_warnings(each):
            yield f"{os.path.basename(each)}: {warning}"


def main(argv):
    found = list(problems(*argv[1:4]))
    for problem in found:
        print(problem, file=sys.stderr)
    return 1 if found else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
