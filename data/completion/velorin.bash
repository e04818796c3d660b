# SPDX-License-Identifier: MIT
# bash completion for velorin and velorin-gui.

_velorin() {
  local cur prev words cword
  _init_completion || return

  local command="" i
  for ((i = 1; i < cword; i++)); do
    case ${words[i]} in
      convert | convert-all | restore | text) command=${words[i]}; break ;;
    esac
  done

  case $prev in
    --mode)
      COMPREPLY=($(compgen -W 'full shape reverse' -- "$cur"))
      return
      ;;
    -o | --output)
      _filedir srt
      return
      ;;
  esac

  if [[ -z $command ]]; then
    COMPREPLY=($(compgen -W 'convert convert-all restore text --help --version' -- "$cur"))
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
        COMPREPLY=($(compgen -W '--mode --force --no-backup --help' -- "$cur"))
      else
        _filedir
      fi
      ;;
    restore)
      if [[ $cur == -* ]]; then
        COMPREPLY=($(compgen -W '--help' -- "$cur"))
      else
        _filedir srt
      fi
      ;;
    text)
      COMPREPLY=($(compgen -W '--mode --help' -- "$cur"))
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
