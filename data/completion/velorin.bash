# SPDX-License-Identifier: MIT
# bash completion for velorin and velorin-gui.

_velorin() {
  local cur prev words cword
  _init_completion || return

  local command="" i
  for ((i = 1; i < cword; i++)); do
    case ${words[i]} in
      convert | convert-all | restore | text | unconvert | unconvert-all | detect) command=${words[i]}; break ;;
    esac
  done

  case $prev in
    --mode | --from)
      COMPREPLY=($(compgen -W 'full shape reverse' -- "$cur"))
      return
      ;;
    -o | --output)
      _filedir srt
      return
      ;;
    --encoding)
      if [[ $command == unconvert || $command == unconvert-all ]]; then
        COMPREPLY=($(compgen -W 'utf8-bom utf8 utf16' -- "$cur"))
        return
      fi
      ;;
    --report)
      COMPREPLY=($(compgen -W 'json' -- "$cur"))
      return
      ;;
    --match)
      return
      ;;
  esac

  if [[ -z $command ]]; then
    COMPREPLY=($(compgen -W 'convert convert-all restore text unconvert unconvert-all detect --help --version' -- "$cur"))
    return
  fi
  case $command in
    convert)
      if [[ $cur == -* ]]; then
        COMPREPLY=($(compgen -W '-o --output --mode --force --no-backup --help' -- "$cur"))
      else
        _filedir srt
      fi
      ;;
    convert-all)
      if [[ $cur == -* ]]; then
        COMPREPLY=($(compgen -W '--mode --force --no-backup -r --recursive --match
          --cross-file-systems --dry-run --report --help' -- "$cur"))
      else
        _filedir
      fi
      ;;
    restore)
      if [[ $cur == -* ]]; then
        COMPREPLY=($(compgen -W '-r --recursive --match --cross-file-systems --help' -- "$cur"))
      else
        _filedir
      fi
      ;;
    text)
      COMPREPLY=($(compgen -W '--mode --help' -- "$cur"))
      ;;
    unconvert)
      if [[ $cur == -* ]]; then
        COMPREPLY=($(compgen -W '-o --output --from --encoding --keep-digits --dictionary --dictionary-path --force --no-backup --help' -- "$cur"))
      else
        _filedir srt
      fi
      ;;
    unconvert-all)
      if [[ $cur == -* ]]; then
        COMPREPLY=($(compgen -W '--from --encoding --keep-digits --force --no-backup -r --recursive
          --match --cross-file-systems --dry-run --report --help' -- "$cur"))
      else
        _filedir
      fi
      ;;
    detect)
      if [[ $cur == -* ]]; then
        COMPREPLY=($(compgen -W '--help' -- "$cur"))
      else
        _filedir srt
      fi
      ;;
  esac
} && complete -F _velorin velorin

_velorin_gui() {
  local cur prev words cword
  _init_completion || return
  if [[ $cur == -* ]]; then
    COMPREPLY=($(compgen -W '--help --version' -- "$cur"))
  else
    _filedir srt
  fi
} && complete -F _velorin_gui velorin-gui
