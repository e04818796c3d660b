# SPDX-License-Identifier: MIT
# bash completion for velorin and velorin-gui.

_velorin() {
  local cur prev words cword
  _init_completion || return

  local command="" i
  for ((i = 1; i < cword; i++)); do
    case ${words[i]} in
      convert | convert-all | hook | watch | restore | text | extract | unconvert | unconvert-all | detect)
        command=${words[i]}
        break
        ;;
    esac
  done
  # hook takes the name of the program that runs it first.
  if [[ $command == hook ]]; then
    local j
    for ((j = i + 1; j < cword; j++)); do
      case ${words[j]} in
        bazarr | sonarr | radarr)
          command="hook ${words[j]}"
          break
          ;;
      esac
    done
  fi

  case $prev in
    --for)
      COMPREPLY=($(compgen -W 'tv player traditional plain' -- "$cur"))
      return
      ;;
    --from)
      COMPREPLY=($(compgen -W 'full shape reverse marked traditional plain' -- "$cur"))
      return
      ;;
    --mode)
      COMPREPLY=($(compgen -W 'full shape reverse' -- "$cur"))
      return
      ;;
    --encoding)
      if [[ $command == unconvert || $command == unconvert-all ]]; then
        COMPREPLY=($(compgen -W 'utf16 utf8-bom utf8' -- "$cur"))
      else
        COMPREPLY=($(compgen -W 'utf16 utf8-bom utf8 cp1256' -- "$cur"))
      fi
      return
      ;;
    --letters)
      COMPREPLY=($(compgen -W 'auto persian arabic' -- "$cur"))
      return
      ;;
    --digits)
      COMPREPLY=($(compgen -W 'arabic-indic persian keep' -- "$cur"))
      return
      ;;
    --lam-alef)
      COMPREPLY=($(compgen -W 'separate ligature' -- "$cur"))
      return
      ;;
    --format)
      COMPREPLY=($(compgen -W 'srt ass ssa vtt' -- "$cur"))
      return
      ;;
    --to)
      COMPREPLY=($(compgen -W 'srt vtt' -- "$cur"))
      return
      ;;
    --source-encoding)
      COMPREPLY=($(compgen -W 'auto cp1256 cp1255 iso-8859-8 utf8 utf16' -- "$cur"))
      return
      ;;
    --languages)
      COMPREPLY=($(compgen -W 'fa,ar,he fa ar he all' -- "$cur"))
      return
      ;;
    --lang)
      COMPREPLY=($(compgen -W 'fa ar he' -- "$cur"))
      return
      ;;
    --report)
      COMPREPLY=($(compgen -W 'json' -- "$cur"))
      return
      ;;
    -o | --output)
      _filedir
      return
      ;;
    --into)
      _filedir mkv
      return
      ;;
    --config)
      _filedir conf
      return
      ;;
    --dictionary-path)
      _filedir dic
      return
      ;;
    --match | --name)
      return
      ;;
  esac

  # What each command takes: its options, then what its arguments are (a subtitle, a film, a
  # folder or nothing).
  local options argument=subtitle
  case $command in
    "")
      COMPREPLY=($(compgen -W 'convert convert-all hook watch restore text extract unconvert
        unconvert-all detect --help --version' -- "$cur"))
      return
      ;;
    convert)
      options='-o --output --for --from --mode --encoding --letters --digits --lam-alef
        --format --to --source-encoding --force --no-backup --languages --beside --name -h --help'
      ;;
    convert-all)
      options='--for --from --mode --encoding --letters --digits --lam-alef --format --to
        --source-encoding --force --no-backup -r --recursive --cross-file-systems --match
        --dry-run --report --languages --beside --name -h --help'
      argument=any
      ;;
    hook)
      COMPREPLY=($(compgen -W 'bazarr sonarr radarr --help' -- "$cur"))
      return
      ;;
    "hook bazarr")
      options='--config -h --help'
      ;;
    "hook sonarr" | "hook radarr")
      options='--config -h --help'
      argument=none
      ;;
    watch)
      options='--config -h --help'
      argument=folder
      ;;
    restore)
      options='-r --recursive --cross-file-systems --match -h --help'
      argument=any
      ;;
    text)
      options='--for --from --mode --encoding --letters --digits --lam-alef -h --help'
      argument=none
      ;;
    extract)
      options='--lang --into --list --for --from --mode --encoding --letters --digits
        --lam-alef --format --to --source-encoding --force --no-backup -h --help'
      argument=film
      ;;
    unconvert)
      options='-o --output --from --encoding --keep-digits --force --no-backup
        --source-encoding --dictionary --dictionary-path -h --help'
      ;;
    unconvert-all)
      options='--from --encoding --keep-digits --force --no-backup --source-encoding -r
        --recursive --cross-file-systems --match --dry-run --report -h --help'
      argument=any
      ;;
    detect)
      options='--source-encoding -h --help'
      ;;
  esac
  if [[ $cur == -* || $argument == none ]]; then
    COMPREPLY=($(compgen -W "$options" -- "$cur"))
    return
  fi
  case $argument in
    subtitle) _filedir '@(srt|ass|ssa|vtt)' ;;
    film) _filedir '@(mkv|mka|mks)' ;;
    folder) _filedir -d ;;
    *) _filedir ;;
  esac
} && complete -F _velorin velorin

_velorin_gui() {
  local cur prev words cword
  _init_completion || return
  if [[ $cur == -* ]]; then
    COMPREPLY=($(compgen -W '-h --help --help-all -v --version' -- "$cur"))
  else
    _filedir '@(srt|ass|ssa|vtt)'
  fi
} && complete -F _velorin_gui velorin-gui
