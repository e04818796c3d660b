#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""The shell completions offer exactly the commands, options and choices of `velorin --help`.

Usage: completion_test.py VELORIN COMPLETION_FOLDER

The bash completion is run (with stand-ins for bash-completion's helpers) for every command;
the zsh completion, which needs zsh to run, is read: every option of a command must be in that
command's function, with its choices.
"""
import re
import subprocess
import sys

VELORIN, FOLDER = sys.argv[1], sys.argv[2]

COMMANDS = [["convert"], ["convert-all"], ["hook", "bazarr"], ["hook", "sonarr"],
            ["hook", "radarr"], ["watch"], ["restore"], ["text"], ["extract"], ["unconvert"],
            ["unconvert-all"], ["detect"]]


def help_of(path):
    return subprocess.run([VELORIN, *path, "--help"], capture_output=True, text=True,
                          check=True).stdout


def subcommands(path):
    text = help_of(path)
    part = text.split("Subcommands:\n", 1)[1].split("\n\n", 1)[0]
    return {line.split()[0] for line in part.splitlines() if line.startswith("  ")
            and not line.startswith("   ")}


def options(path):
    """{option: [choices]} of a command, short and long names alike."""
    text = help_of(path)
    part = text.split("Options:\n", 1)[1].split("\n\n", 1)[0]
    found = {}
    for line in part.splitlines():
        match = re.match(r"  (-[\w-]+(?:,--[\w-]+)?)(?: \S+)?", line)
        if not match:
            continue
        choices = re.search(r"\{([^}]*)\}", line.split("  ", 2)[1] if "  " in line[2:] else line)
        names = match.group(1).split(",")
        for name in names:
            found[name] = choices.group(1).split(",") if choices else []
    return found


BASH_STUBS = r"""
_init_completion() {
  words=("${COMP_WORDS[@]}"); cword=$COMP_CWORD
  cur=${words[cword]}; prev=${words[cword-1]}
}
_filedir() { COMPREPLY=(FILES); }
complete() { :; }
"""


def bash_offers(words):
    script = BASH_STUBS + open(f"{FOLDER}/velorin.bash").read() + """
COMP_WORDS=(%s)
COMP_CWORD=$((${#COMP_WORDS[@]} - 1))
_velorin
printf '%%s\\n' "${COMPREPLY[@]}"
""" % " ".join("'%s'" % w for w in words)
    out = subprocess.run(["bash", "-c", script], capture_output=True, text=True, check=True)
    return set(out.stdout.split())


def zsh_function(text, name):
    match = re.search(r"^%s\(\) \{\n(.*?)^\}" % re.escape(name), text, re.S | re.M)
    assert match, f"_velorin has no function {name}"
    body = match.group(1)
    # The option arrays it names, written out.
    for array in set(re.findall(r"\$(_velorin_\w+)", body)):
        definition = re.search(r"^%s=\((.*?)^\)" % array, text, re.S | re.M)
        assert definition, f"_velorin has no array {array}"
        body += definition.group(1)
    return body


failures = []


def check(condition, message):
    if not condition:
        failures.append(message)


top = subcommands([])
check(bash_offers(["velorin", ""]) == top | {"--help", "--version"},
      f"bash: velorin offers {sorted(bash_offers(['velorin', '']))}, --help lists {sorted(top)}")
hook = subcommands(["hook"])
check(bash_offers(["velorin", "hook", ""]) == hook | {"--help"}, "bash: velorin hook")
check({c[0] for c in COMMANDS} == top, f"the test knows {COMMANDS}, --help lists {sorted(top)}")
check({c[1] for c in COMMANDS if c[0] == "hook"} == hook, "the test's hooks")

zsh = open(f"{FOLDER}/_velorin").read()
command_line = re.search(r"'1:command:\(\((.*)\)\)'", zsh).group(1)
check({m for m in re.findall(r"([\w-]+)\\:", command_line)} == top, "zsh: the commands")

for path in COMMANDS:
    known = options(path)
    name = " ".join(path)
    offered = bash_offers(["velorin", *path, "-"])
    check(offered == set(known), f"bash: velorin {name} offers {sorted(offered)}, "
          f"--help lists {sorted(known)}")
    function = "_velorin_" + ("hook_arr" if path[-1] in ("sonarr", "radarr")
                               else "_".join(path).replace("-", "_"))
    body = zsh_function(zsh, function)
    for option, choices in known.items():
        if option in ("-h", "--help"):
            continue
        listed = [line for line in body.splitlines()
                if re.search(r"(^|[^\w-])%s([=+\[,'}]|$)" % re.escape(option), line)]
        check(listed, f"zsh: {function} lacks {option}")
        if not choices:
            continue
        given = bash_offers(["velorin", *path, option, ""])
        check(given == set(choices), f"bash: velorin {name} {option} offers {sorted(given)}, "
              f"--help lists {choices}")
        words = set(re.findall(r"[\w-]+", " ".join(listed)))
        check(set(choices) <= words, f"zsh: {function} {option} lacks some of {choices}")

if failures:
    print("\n".join(failures))
    sys.exit(1)
print(f"completion_test: {len(COMMANDS)} commands checked")
